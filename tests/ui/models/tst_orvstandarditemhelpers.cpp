#include "recordinguishell.h"
#include "socialsourcedouble.h"
#include "vodsourcedouble.h"

#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvcontactfilter.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "platform/typed/orvsdpbanner.h"

#include <QtCore/QBuffer>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QAbstractItemModelTester>
#include <QTest>

namespace {
class RecordingContacts : public OrvContactFilter
{
public:
    QStringList calls;
    void setFilter(const QString &text, Qt::MatchFlags flags) override
    {
        calls << QStringLiteral("filter:%1:%2").arg(text).arg(int(flags));
    }
    void applyFilter() override { calls << "apply"; }
};
} // namespace

class tst_OrvStandardItemHelpers : public QObject
{
    Q_OBJECT

    QTranslator m_translator;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_translator.load(QStringLiteral(":/core/ZuUI_lang_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }

    void itemsCarryTheirRoles()
    {
        OrvStandardItemModel model;
        QAbstractItemModelTester tester(&model);
        addStandardItem(&model, 5);
        addStandardItem(&model, "Text", "v");
        addSeparatorItem(&model);
        addStandardItem(&model, "Menu", 7, ":/icon.png", ":/icon_selected.png");
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(0, 0), 32), QVariant(5));
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole), QVariant("Text"));
        QCOMPARE(model.data(model.index(1, 0), 32), QVariant("v"));
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole), QVariant("separator"));
        QCOMPARE(model.flags(model.index(2, 0)) & (Qt::ItemIsEnabled | Qt::ItemIsSelectable), Qt::ItemFlags());
        QVERIFY(model.flags(model.index(3, 0)) & Qt::ItemIsEnabled);
        QCOMPARE(model.data(model.index(3, 0), Qt::DecorationRole), QVariant(":/icon.png"));
        QCOMPARE(model.data(model.index(3, 0), 540), QVariant(":/icon_selected.png"));
    }

    void alphabetFiltersContacts_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("filter");
        QTest::newRow("all") << "ALL"
                             << "";
        QTest::newRow("digits") << "123"
                                << "1234567890";
        QTest::newRow("letter") << "Б"
                                << "Б";
    }
    void alphabetFiltersContacts()
    {
        QFETCH(QString, letter);
        QFETCH(QString, filter);
        OrvStandardItemModel letters;
        addStandardItem(&letters, letter, 0);
        RecordingContacts contacts;
        filterModelByAlphabet(&contacts, letters.index(0, 0));
        QCOMPARE(contacts.calls,
                 (QStringList{QStringLiteral("filter:%1:%2").arg(filter).arg(int(Qt::MatchStartsWith)), "apply"}));
    }

    void bannerReplacesTheRows()
    {
        QByteArray text = "[Server]\nbannerImagePrefix = http://banners/\n";
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
        OrvStandardItemModel model;
        QAbstractItemModelTester tester(&model);
        addStandardItem(&model, "old", 1);
        addStandardItem(&model, "older", 2);
        OrvDataStorageItem record;
        record.insert("id", 9);
        record.insert("name", "Spring sale");
        record.insert("dsc", "Movies at half price");
        record.insert("logo6", "spring.png");
        OrvSdpBanner banner(record, "interfaceId=main");
        insertBannerIntoModel(&banner, &model);
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(row.data(Qt::DisplayRole), QVariant("Spring sale"));
        QCOMPARE(row.data(32), QVariant("Movies at half price"));
        QCOMPARE(row.data(Qt::DecorationRole), QVariant("http://banners/spring.png"));
        insertBannerIntoModel(nullptr, &model);
        QCOMPARE(model.rowCount(), 1);
    }

    void giftNotification_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("text");
        QTest::newRow("movie and friend") << "zu://gift?contentId=12&profileId=abc" << true
                                          << QString::fromUtf8("Фильм \"Up\", который подарил Вам друг \"Anna\", можно "
                                                               "посмотреть в разделе \"Моё\" —> \"Покупки\".");
        // A name holding a place marker is shown as it is.
        QTest::newRow("marker in a name") << "zu://gift?contentId=13&profileId=p2" << true
                                          << QString::fromUtf8("Фильм \"%1 %2\", который подарил Вам друг \"p2\", можно "
                                                               "посмотреть в разделе \"Моё\" —> \"Покупки\".");
        QTest::newRow("no friend") << "zu://gift?contentId=12" << false << "";
        QTest::newRow("empty movie") << "zu://gift?contentId=&profileId=abc" << false << "";
        QTest::newRow("no query") << "zu://gift" << false << "";
    }
    void giftNotification()
    {
        QFETCH(QString, url);
        QFETCH(bool, queued);
        QFETCH(QString, text);
        RecordingUiShell shell;
        VodSourceDouble vod;
        vod.movieById.insert(12, VodSourceDouble::record("film", 12, "Up"));
        vod.movieById.insert(13, VodSourceDouble::record("film", 13, "%1 %2"));
        SocialSourceDouble social;
        social.names.insert("abc", "Anna");
        giftMovieToFriendNotification(QUrl(url));
        QCOMPARE(shell.notifications.size(), queued ? 1 : 0);
        if (!queued)
            return;
        const OrvUiNotification &n = shell.notifications.first();
        QCOMPARE(n.priority, 3);
        QCOMPARE(n.endSeconds, 300);
        QCOMPARE(n.header, QString::fromUtf8("Вам подарили фильм!"));
        QCOMPARE(n.text, text);
    }

    void socialRecordsErasedInOrder()
    {
        QList<OrvDataStorageItem> items;
        for (int network : {1, 2, 1, 3}) {
            OrvDataStorageItem item;
            item.insert("social_network", network);
            item.insert("n", items.size());
            items << item;
        }
        QCOMPARE(networkFromSocialItem(items[3]), 3);
        eraseItemsForSocialNetwork(items, 1);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].valueAsInt("n"), 1);
        QCOMPARE(items[1].valueAsInt("n"), 3);
    }
};

QTEST_MAIN(tst_OrvStandardItemHelpers)
#include "tst_orvstandarditemhelpers.moc"
