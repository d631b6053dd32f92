#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/sdpmessage.h"
#include "platform/typed/sdppromolinkedcontent.h"
#include "platform/typed/sdppromotionlink.h"

#include <QtCore/QModelIndex>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QTest>

namespace {

class BannerTestContent : public Sdp::Promo::LinkedContent
{
public:
    QSet<int> movies;
    bool isMovieExists(int movieId) const override { return movies.contains(movieId); }
    QString movieDescription(int movieId, const QModelIndex &) const override
    {
        return movies.contains(movieId) ? QStringLiteral("About movie %1").arg(movieId) : QString();
    }
    bool hasChannel(int) const override { return false; }
    bool hasForm(int) const override { return false; }
};

OrvDataStorageItem bannerRecord(int id, const QString &discr, int objectId)
{
    OrvDataStorageItem record;
    record.insert("id", id);
    if (!discr.isNull())
        record.insert("discr", discr);
    if (objectId != -1)
        record.insert("c_id", objectId);
    return record;
}

// The link's query items in order, values decoded once.
QList<QPair<QString, QString>> linkItems(const QString &link)
{
    return QUrlQuery(QUrl(link)).queryItems(QUrl::FullyDecoded);
}

} // namespace

class tst_OrvSdpBanner : public QObject
{
    Q_OBJECT

    BannerTestContent m_content;

private Q_SLOTS:
    void initTestCase()
    {
        m_content.movies = {930};
        Sdp::Promo::LinkedContent::setInstance(&m_content);
    }
    void cleanupTestCase() { Sdp::Promo::LinkedContent::setInstance(nullptr); }

    void types_data()
    {
        QTest::addColumn<QString>("discr");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<int>("objectType");
        QTest::addColumn<QString>("key");
        QTest::newRow("movie") << "VideoMovie" << 1 << 1 << "movieId";
        QTest::newRow("movie, lower case") << "videomovie" << 0 << 1 << "";
        QTest::newRow("channel") << "BroadcastChannel" << 2 << 2 << "";
        QTest::newRow("channel package") << "ChannelPackage" << 3 << 3 << "serviceId";
        QTest::newRow("bundle, any case") << "bundlePackage" << 3 << 3 << "serviceId";
        QTest::newRow("genre") << "GenreDictionary" << 4 << 5 << "vodGenreId";
        QTest::newRow("form") << "Form" << 5 << 4 << "formId";
        QTest::newRow("form, upper case") << "FORM" << 0 << 4 << "";
        QTest::newRow("menu") << "GOTO" << 6 << 0 << "menuId";
        QTest::newRow("series") << "Series" << 7 << 6 << "serialId";
        QTest::newRow("karaoke genre") << "KaraokeGenreDictionary" << 8 << 7 << "karaokeGenreId";
        QTest::newRow("unknown") << "Questionnaire" << 0 << 0 << "";
        QTest::newRow("none") << QString() << 0 << 0 << "";
    }

    void types()
    {
        QFETCH(QString, discr);
        QFETCH(int, contentType);
        QFETCH(int, objectType);
        QFETCH(QString, key);
        const OrvSdpBanner banner(bannerRecord(17, discr, 40), QStringLiteral("interfaceId=VodStart"));
        QCOMPARE(int(banner.contentType()), contentType);
        QCOMPARE(int(banner.linkedObjectType()), objectType);
        QCOMPARE(OrvSdpBanner::contentTypeAndIdForLink(banner.contentType()), key);
    }

    void fieldsAndDefaults()
    {
        const OrvSdpBanner empty;
        QVERIFY(empty.isEmpty());
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.id(), -1);
        QCOMPARE(empty.linkedObjectId(), -1);
        QVERIFY(!empty.hasContentTime());
        QCOMPARE(empty.contentTime(), 0u);
        QCOMPARE(empty.linkToContent(), QString());

        OrvDataStorageItem record = bannerRecord(17, QStringLiteral("VideoMovie"), 930);
        record.insert("name", QStringLiteral("Премьера"));
        record.insert("logo6", QStringLiteral("img/17.png"));
        record.insert("eventDate", 1772000000u);
        const OrvSdpBanner banner(record, QStringLiteral("interfaceId=VodStart"));
        QVERIFY(banner.isValid());
        QCOMPARE(banner.name(), QStringLiteral("Премьера"));
        QCOMPARE(banner.imageUrl(), QStringLiteral("img/17.png"));
        QVERIFY(banner.hasContentTime());
        QCOMPARE(banner.contentTime(), 1772000000u);
        QCOMPARE(banner.analyticLink(),
                 QStringLiteral("promotionType=2&promotionId=17&interfaceId=VodStart&contentType=1&contentId=930&location=banner"));
        // Without its own description a movie banner shows the movie's.
        QCOMPARE(banner.bannerOrContentDescription(QModelIndex()), QStringLiteral("About movie 930"));
        record.insert("dsc", QStringLiteral("Own text"));
        QCOMPARE(OrvSdpBanner(record, QString()).bannerOrContentDescription(QModelIndex()), QStringLiteral("Own text"));
        const OrvSdpBanner unknownMovie(bannerRecord(18, QStringLiteral("VideoMovie"), 12), QString());
        QCOMPARE(unknownMovie.descriptionOfLinkedMovie(QModelIndex()), QString());
        const OrvSdpBanner service(bannerRecord(19, QStringLiteral("ChannelPackage"), 930), QString());
        QCOMPARE(service.bannerOrContentDescription(QModelIndex()), QString());
    }

    void links_data()
    {
        QTest::addColumn<QString>("discr");
        QTest::addColumn<int>("objectId");
        QTest::addColumn<QVariant>("eventDate");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("items");
        const QVariant none;
        QTest::newRow("movie") << "VideoMovie" << 930 << none << "" << "/linkTo"
                               << QStringList{"linkSource=4", "movieId=930"};
        QTest::newRow("unknown movie") << "VideoMovie" << 12 << none << "" << "" << QStringList();
        QTest::newRow("channel") << "BroadcastChannel" << 5 << none << "" << "/playChannel" << QStringList{"id=5"};
        QTest::newRow("channel at 0") << "BroadcastChannel" << 5 << QVariant(0u) << "" << "/playChannel"
                                      << QStringList{"id=5", "time=0"};
        QTest::newRow("programme") << "BroadcastChannel" << 5 << QVariant(4000000000u) << "" << "/playChannel"
                                   << QStringList{"id=5", "time=4000000000"};
        QTest::newRow("service") << "ChannelPackage" << 40 << none << "" << "/linkTo"
                                 << QStringList{"discr=ChannelPackage", "serviceId=40"};
        QTest::newRow("menu") << "GOTO" << -1 << none << "/vod/new?x=1" << "/linkTo" << QStringList{"x=1", "menuId=/vod/new"};
        QTest::newRow("genre") << "GenreDictionary" << 3 << none << "" << "/linkTo" << QStringList{"vodGenreId=3"};
        QTest::newRow("form") << "Form" << 8 << none << "" << "/linkTo" << QStringList{"formId=8"};
        QTest::newRow("series") << "Series" << 9 << none << "" << "/linkTo" << QStringList{"serialId=9"};
        QTest::newRow("karaoke") << "KaraokeGenreDictionary" << 2 << none << "" << "/linkTo"
                                 << QStringList{"karaokeGenreId=2"};
        QTest::newRow("lower-case movie") << "videomovie" << 930 << none << "" << "" << QStringList();
        QTest::newRow("unknown kind") << "Poster" << 1 << none << "" << "" << QStringList();
    }

    void links()
    {
        QFETCH(QString, discr);
        QFETCH(int, objectId);
        QFETCH(QVariant, eventDate);
        QFETCH(QString, link);
        QFETCH(QString, path);
        QFETCH(QStringList, items);
        OrvDataStorageItem record = bannerRecord(17, discr, objectId);
        if (eventDate.isValid())
            record.insert("eventDate", eventDate);
        if (!link.isEmpty())
            record.insert("link", link);
        const OrvSdpBanner banner(record, QStringLiteral("interfaceId=Vod&Start"));
        const QString text = banner.linkToContent();
        QCOMPARE(banner.hasValidLink(), !path.isEmpty());
        if (path.isEmpty()) {
            QCOMPARE(text, QString());
            return;
        }
        QCOMPARE(QUrl(text).path(), path);
        QStringList got;
        const QList<QPair<QString, QString>> pairs = linkItems(text);
        for (int i = 0; i + 1 < pairs.size(); ++i)
            got << pairs.at(i).first + QLatin1Char('=') + pairs.at(i).second;
        QCOMPARE(got, items);
        // The analytics text is the last item and comes back whole, with its
        // own "&" and "=" inside the one item.
        QCOMPARE(pairs.last().first, QStringLiteral("analyticLink"));
        QCOMPARE(pairs.last().second, banner.analyticLink());
        QVERIFY2(text.contains(QStringLiteral("analyticLink=promotionType%3D2%26promotionId%3D17%26interfaceId%3DVod%26Start")),
                 qPrintable(text));
    }

    void promotionLinkFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<int>("sourceId");
        QTest::addColumn<int>("objectType");
        QTest::addColumn<int>("objectId");
        QTest::newRow("banner") << "promotionType=2&promotionId=5&interfaceId=VodStart&contentType=3&contentId=40&location=banner"
                                << 2 << 5 << 3 << 40;
        QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
        QTest::newRow("not numbers") << "promotionType=x&promotionId=&contentId=4a" << 0 << 0 << 0 << 0;
        QTest::newRow("encoded") << "promotionType=%32&contentId=%34%30" << 2 << 0 << 0 << 40;
    }

    void promotionLinkFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, sourceType);
        QFETCH(int, sourceId);
        QFETCH(int, objectType);
        QFETCH(int, objectId);
        const Sdp::Analytics::PromotionLink link(text);
        QCOMPARE(int(link.sourceType()), sourceType);
        QCOMPARE(link.sourceId(), sourceId);
        QCOMPARE(int(link.objectType()), objectType);
        QCOMPARE(link.objectId(), objectId);
        QCOMPARE(link.analyticLink(), text);
        QVERIFY(link.isValid());
    }

    void promotionLinkValues()
    {
        Sdp::Analytics::PromotionLink link;
        QVERIFY(!link.isValid());
        QCOMPARE(link.sourceId(), -1);
        QCOMPARE(link.objectId(), -1);

        const OrvSdpBanner banner(bannerRecord(17, QStringLiteral("VideoMovie"), 930), QStringLiteral("interfaceId=VodStart"));
        const Sdp::Analytics::PromotionLink fromBanner(banner.analyticLink());
        QCOMPARE(fromBanner.sourceType(), Sdp::Analytics::PromotionLink::BannerSource);
        QCOMPARE(fromBanner.sourceId(), 17);
        QCOMPARE(fromBanner.objectType(), Sdp::LinkedMovie);
        QCOMPARE(fromBanner.objectId(), 930);
        QVERIFY(fromBanner != Sdp::Analytics::PromotionLink(Sdp::Analytics::PromotionLink::BannerSource, 17,
                                                            Sdp::LinkedMovie, 930));
        link = fromBanner;
        QVERIFY(link == fromBanner);
        link.clear();
        QVERIFY(link == Sdp::Analytics::PromotionLink());

        OrvDataStorageItem messageRecord;
        messageRecord.insert("id", 12);
        messageRecord.insert("linkedId", 930);
        messageRecord.insert("linkedDescriminator", QStringLiteral("VideoMovie"));
        const Sdp::Analytics::PromotionLink fromMessage{Orv::SDPMessage(messageRecord)};
        QCOMPARE(fromMessage, Sdp::Analytics::PromotionLink(Sdp::Analytics::PromotionLink::MessageSource, 12,
                                                           Sdp::LinkedMovie, 930));
        QVERIFY(fromMessage.analyticLink().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpBanner)
#include "tst_orvsdpbanner.moc"
