#include "commerce/analyticslogger.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/sdpservice.h"
#include "servicematrixplatform.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QTest>

#include <functional>

namespace {

using Items = QList<QPair<QString, QString>>;

// One request as the collector reads it: path and decoded query items.
struct CollectedRequest
{
    QString path;
    Items items;
};

CollectedRequest collected(const SdpSimulator::Request &request)
{
    return {request.path, QUrlQuery(QString::fromLatin1(request.rawQuery)).queryItems(QUrl::FullyDecoded)};
}

Items items(std::initializer_list<QPair<QString, QString>> pairs)
{
    return Items(pairs);
}

Sdp::Analytics::PromotionLink bannerLink()
{
    OrvDataStorageItem record;
    record.insert("id", 17);
    record.insert("discr", QStringLiteral("VideoMovie"));
    record.insert("c_id", 930);
    return Sdp::Analytics::PromotionLink(OrvSdpBanner(record, QStringLiteral("interfaceId=VodStart")).analyticLink());
}

} // namespace

class tst_AnalyticsLogger : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceMatrixPlatform> m_platform;
    int m_markers = 0;

    // The requests that reached the collector since the last marker, after
    // at least count of them arrived; a marker then closes the batch, so a
    // call that should send nothing is seen to send nothing.
    QList<CollectedRequest> take(int count)
    {
        SdpSimulator &sim = m_platform->sim;
        if (!QTest::qWaitFor([&sim, count] { return sim.requests().size() >= count; }, 10000))
            qWarning("fewer requests than expected arrived");
        const int marker = ++m_markers;
        Zu::Analytics::Logger::logTrailerOfExpectedContentStarted(-marker);
        const auto markerArrived = [&sim, marker]() {
            for (const SdpSimulator::Request &request : sim.requests()) {
                if (request.item(QStringLiteral("id")) == QString::number(-marker))
                    return true;
            }
            return false;
        };
        if (!QTest::qWaitFor(markerArrived, 10000))
            qWarning("the marker request did not arrive");
        QList<CollectedRequest> result;
        for (const SdpSimulator::Request &request : sim.requests()) {
            if (!request.item(QStringLiteral("id")).startsWith(QLatin1Char('-')))
                result << collected(request);
        }
        sim.clearRequests();
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_platform = std::make_unique<ServiceMatrixPlatform>();
        QVERIFY(m_platform->connect());
        QCOMPARE(OrvSDPAPI::san(), QStringLiteral("100200300"));
        Zu::Analytics::Logger::setSDP(m_platform->client.get());
    }

    void cleanupTestCase()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        m_platform.reset();
    }

    void cleanup() { OrvSDPAPI::setAnalyticsPath(QStringLiteral("spyStat")); }

    void requests_data()
    {
        QTest::addColumn<std::function<void()>>("event");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Items>("expected");

        using Zu::Analytics::Logger;
        const Sdp::Analytics::PromotionLink message(Sdp::Analytics::PromotionLink::MessageSource, 12, Sdp::LinkedMovie, 930);
        const QPair<QString, QString> san{"serviceAccountNumber", "100200300"};

        QTest::newRow("barker 0") << std::function<void()>([] { Logger::logBarkerEvent(77, Zu::Analytics::NoBarkerEvent); })
                                  << QString() << Items();
        QTest::newRow("barker 2") << std::function<void()>(
            [] { Logger::logBarkerEvent(77, Zu::Analytics::MoreMovieButtonClick); })
                                  << "/spyStat/collect"
                                  << items({{"type", "moreMovieButtonClick"}, {"location", "barker"}, {"id", "77"}});
        QTest::newRow("bookmarked") << std::function<void()>([] { Logger::logExpectedMovieBookmarked(55); })
                                    << "/spyStat/collect" << items({{"type", "heldMovieAdd"}, {"location", "skoro"}, {"id", "55"}});
        QTest::newRow("no source") << std::function<void()>([] {
            Logger::logLinkedContentOpened(Sdp::Analytics::PromotionLink());
        }) << QString() << Items();
        QTest::newRow("message closed") << std::function<void()>([message] { Logger::logMessageClosed(message); })
                                        << "/spyStat/collect"
                                        << items({{"type", "ContentPromotionUsed"},
                                                  {"promotionType", "1"},
                                                  {"promotionId", "12"},
                                                  {"action", "4"},
                                                  {"contentType", "1"},
                                                  {"contentId", "930"},
                                                  {"location", "message"},
                                                  san});
        QTest::newRow("in-place purchase") << std::function<void()>([message] { Logger::logInPlacePurchaseFinished(message); })
                                           << "/spyStat/collect"
                                           << items({{"type", "ContentPromotionUsed"},
                                                     {"promotionType", "1"},
                                                     {"promotionId", "12"},
                                                     {"action", "7"},
                                                     {"contentType", "1"},
                                                     {"contentId", "930"},
                                                     {"location", "message"},
                                                     san});
        const Items bannerItems = items({{"promotionType", "2"},
                                         {"promotionId", "17"},
                                         {"interfaceId", "VodStart"},
                                         {"contentType", "1"},
                                         {"contentId", "930"},
                                         {"location", "banner"}});
        QTest::newRow("banner opened") << std::function<void()>([] { Logger::logClickedLinkFromPromotion(bannerLink(), true); })
                                       << "/spyStat/collect"
                                       << items({{"type", "ContentPromotionUsed"}, {"action", "2"}}) + bannerItems + items({san});
        QTest::newRow("banner ignored") << std::function<void()>([] {
            Logger::logClickedLinkFromPromotion(bannerLink(), false);
        }) << "/spyStat/collect" << items({{"type", "ContentPromotionUsed"}, {"action", "5"}}) + bannerItems + items({san});
        QTest::newRow("banner bought") << std::function<void()>([] { Logger::logLinkedContentPurchased(bannerLink()); })
                                       << "/spyStat/collect"
                                       << items({{"type", "ContentPromotionUsed"}, {"action", "3"}}) + bannerItems + items({san});
        QTest::newRow("banner viewed") << std::function<void()>([] {
            OrvDataStorageItem record;
            record.insert("id", 17);
            record.insert("discr", QStringLiteral("VideoMovie"));
            record.insert("c_id", 930);
            Logger::logBannerViewed(OrvSdpBanner(record, QStringLiteral("interfaceId=VodStart")));
        }) << "/spyStat/collect_big"
                                       << items({{"type", "ContentPromotionUsed"}, {"action", "1"}, {"count", "1"}}) + bannerItems
                + items({san});
        QTest::newRow("path configured") << std::function<void()>([] {
            OrvSDPAPI::setAnalyticsPath(QStringLiteral("stats"));
            Logger::logTrailerOfExpectedContentStarted(31);
        }) << "/stats/collect" << items({{"type", "contentTrailerView"}, {"location", "skoro"}, {"id", "31"}});
        QTest::newRow("checkpoint keeps its path") << std::function<void()>([] {
            OrvSDPAPI::setAnalyticsPath(QStringLiteral("stats"));
            Logger::logContentCardOpened(QStringLiteral("kids & family"), 930, QStringLiteral("7"));
        }) << "/spyStat/collect"
                                                   << items({{"type", "checkpoint"},
                                                             {"location", "kids & family"},
                                                             {"event", "ContentCardOpened"},
                                                             {"contentId", "930"},
                                                             {"categoryId", "7"}});
        QTest::newRow("programme started") << std::function<void()>([] {
            Logger::logChannelFromProgramStarted(QStringLiteral("epg"), 400, 5);
        }) << "/spyStat/collect"
                                           << items({{"type", "checkpoint"},
                                                     {"location", "epg"},
                                                     {"event", "ChannelFromProgramStarted"},
                                                     {"programId", "400"},
                                                     {"channelId", "5"}});
        QTest::newRow("service subscribed") << std::function<void()>([] {
            OrvDataStorageItem record;
            record.insert("id", 40);
            record.insert("type", QStringLiteral("CHANNELPACKAGE"));
            // A fragment with a space, a Cyrillic word, an encoded "&" and
            // a stray "#": each item stays whole and the text adds none.
            Logger::logServiceSubscribed(Orv::SdpService(record),
                                         QStringLiteral("source=channel offer&place=Меню%26дня&note=a#b"));
        }) << "/spyStat/collect"
                                            << items({{"type", "ServiceSubscribed"},
                                                      {"serviceId", "40"},
                                                      {"serviceDiscr", "CHANNELPACKAGE"},
                                                      {"source", "channel offer"},
                                                      {"place", "Меню&дня"},
                                                      {"note", "a#b"}});
        QTest::newRow("bought to own") << std::function<void()>([] {
            OrvDataStorageItem movie;
            movie.insert("id", 930);
            movie.insert("name", QStringLiteral("Tom & Jerry: #1=best?"));
            Logger::logWatchingMoviePurchasedByEst(movie);
        }) << "/sdp/ncdxml/DraloStat/saveEstView"
                                       << items({{"contentId", "930"}, {"contentName", "Tom & Jerry: #1=best?"}, san});
    }

    void requests()
    {
        QFETCH(std::function<void()>, event);
        QFETCH(QString, path);
        QFETCH(Items, expected);
        event();
        const QList<CollectedRequest> got = take(path.isEmpty() ? 0 : 1);
        QCOMPARE(got.size(), path.isEmpty() ? 0 : 1);
        if (path.isEmpty())
            return;
        QCOMPARE(got.first().path, path);
        QCOMPARE(got.first().items, expected);
    }

    void withoutAccountNumber()
    {
        OrvSDPAPI::setSan(QString());
        Zu::Analytics::Logger::logMessageClosed(
            Sdp::Analytics::PromotionLink(Sdp::Analytics::PromotionLink::MessageSource, 12, Sdp::LinkedService, 40));
        const QList<CollectedRequest> got = take(1);
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().items.last(), qMakePair(QStringLiteral("location"), QStringLiteral("message")));
    }

    void nothingWithoutClient()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        Zu::Analytics::Logger::logMessageClosed(
            Sdp::Analytics::PromotionLink(Sdp::Analytics::PromotionLink::MessageSource, 12, Sdp::LinkedService, 40));
        Zu::Analytics::Logger::setSDP(m_platform->client.get());
        QCOMPARE(take(0).size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_AnalyticsLogger)
#include "tst_analyticslogger.moc"
