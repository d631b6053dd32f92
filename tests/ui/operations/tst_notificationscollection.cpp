// The standard notifications: the record each builds from the platform's
// state, the device's stereo modes and the VOD lookups, and the feed.

#include "app/core/applicationcontext.h"
#include "app/core/notificationscollectionaccess.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationfeed.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "linux/orvwirelesscontrol.h"
#include "network/control/orvnetworkcontroller.h"
#include "network/orvnetworktester.h"
#include "vod/orvnewepisodesinwatchedserialstracker.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "memoryregistry.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "testnetworkstb.h"
#include "testsettingsstb.h"
#include "typedplatformfixture.h"
#include "vodsourcedouble.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

class CollectionStb : public TestSettingsStb
{
};

QStringList collectionActionTexts(const OrvNotificationPtr &n)
{
    QStringList list;
    for (const OrvNotification::Action &action : n->actions())
        list << action.text + (action.isDefault ? QStringLiteral("*") : QString());
    return list;
}

// Serials 1 and 2, each with one season (100 + serial) holding the
// episodes setEpisodes() puts there; a VOD source that names them and
// gives the tracker over them.
class CollectionSerials : public VodSourceDouble
{
public:
    CollectionSerials()
        : movies(nullptr)
        , seasonStorage(nullptr)
        , serialStorage(nullptr)
        , hierarchy(&serialStorage, &seasonStorage, &movies)
    {
        movies.createSchema();
        movies.createIndexes();
        seasonStorage.createSchema();
        seasonStorage.createIndexes();
        serialStorage.createSchema();
        for (int serial = 1; serial <= 2; ++serial) {
            OrvDataStorageItem season(seasonStorage.dataStorage());
            season.insert("id", 100 + serial);
            season.insertNoSqueeze("series", QList<int>{serial});
            seasonStorage.addSeason(season);
        }
        serials << record("serial", 1, QStringLiteral("Тайны следствия")) << record("serial", 2, QStringLiteral("Friends"));
    }
    void setEpisodes(int serial, int count)
    {
        QList<int> ids;
        for (int i = 0; i < 50; ++i)
            ids << serial * 1000 + i;
        movies.removeMoviesByIds(ids);
        for (int i = 0; i < count; ++i) {
            OrvDataStorageItem episode(movies.dataStorage());
            episode.insert("id", serial * 1000 + i);
            episode.insertNoSqueeze("bundles", QList<int>{100 + serial});
            movies.addMovie(episode);
        }
    }
    Orv::NewEpisodesInWatchedSerialsTracker *newEpisodesTracker() const override { return tracker.get(); }

    OrvSdpMovieStorage movies;
    Sdp::SeasonStorage seasonStorage;
    Sdp::SerialStorage serialStorage;
    Orv::SerialHierarchy hierarchy;
    std::unique_ptr<Orv::NewEpisodesInWatchedSerialsTracker> tracker;
};

} // namespace

class tst_NotificationsCollection : public QObject
{
    Q_OBJECT

    std::unique_ptr<CollectionStb> stb;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<Zu::NotificationsCollection> collection;

    OrvNotificationPtr only() const
    {
        const QList<OrvNotificationPtr> queued = engine->notifications();
        return queued.size() == 1 ? queued.first() : OrvNotificationPtr();
    }
    void failLastRequest(int code, const QString &message)
    {
        sim->setAnswer(QStringLiteral("Op/fail"), SdpSimulator::errorAnswer(code, message));
        QVERIFY(!client->execCommand(QStringLiteral("Op/fail")));
    }

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        stb.reset(new CollectionStb);
        OrvStb::resetBoardTypeCache();
        factory.reset(new TestSubsystemFactory);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        context.reset(new Zu::ApplicationContext);
        setGlobalApplicationContext(context.get());
        engine.reset(new OrvNotificationEngine);
        OrvNotificationEngine::setInstance(engine.get());
        collection.reset(new Zu::NotificationsCollection(client.get()));
    }
    void cleanup()
    {
        collection.reset();
        OrvNotificationEngine::setInstance(nullptr);
        engine.reset();
        setGlobalApplicationContext(nullptr);
        context.reset();
        client.reset();
        sim.reset();
        factory.reset();
        stb.reset();
        OrvStb::resetBoardTypeCache();
        orv_unfreezeTime();
    }

    void plainNotices_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("endInSeconds"); // -1: no end
        QTest::newRow("profile denies video") << 0 << "NOTIFICATION_ALLOW_PLAY_VIDEO_HEADER"
                                              << "NOTIFICATION_ALLOW_PLAY_VIDEO_TEXT" << 4 << 60;
        QTest::newRow("watching time expired: tool tip") << 1 << "NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_HEADER"
                                                         << "NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_TEXT" << 2 << 60;
        QTest::newRow("quota") << 2 << "QUOTA_ERROR_CAPTION" << "HAVE_NOT_ENOUGH_QUOTA" << 4 << -1;
        QTest::newRow("movie not available") << 3 << "INFORMATION" << "NO MOVIE AVAILABLE. TRY AGAIN LATER" << 4 << -1;
        QTest::newRow("subscription not available") << 4 << "ATTENTION" << "NOT_AVAILABLE_SUBSCRIPTION_TEXT" << 4 << -1;
        QTest::newRow("HDMI") << 5 << "INFORMATION" << "HDMI_REQUIRED_FOR_WATCHING" << 4 << -1;
        QTest::newRow("subscription forbidden") << 6 << "WARNING" << "SUBSCRIPTION_FORBIDDEN" << 4 << -1;
        QTest::newRow("payment failed") << 7 << "PAYMENT_FAILED_HEADER"
                                        << "PAYMENT_FAILED_STATUS_5_REQ_STATUS_-2_REQ_NOTE_declined" << 4 << -1;
        QTest::newRow("preorder succeeded") << 8 << "INFORMATION" << "PREORDER_SUCCEEDED_07.05.2026" << 4 << -1;
        QTest::newRow("error saving profile") << 9 << "SDP_ERROR" << "ERROR_SAVING_PROFILE_MESSAGE_busy" << 4 << -1;
    }
    void plainNotices()
    {
        QFETCH(int, which);
        QFETCH(QString, header);
        QFETCH(QString, text);
        QFETCH(int, priority);
        QFETCH(int, endInSeconds);
        failLastRequest(7, QStringLiteral("busy"));
        switch (which) {
        case 0: collection->notifyProfileDeniesVideo(); break;
        case 1: collection->notifyTimeToWatchVideoExpired(); break;
        case 2: collection->notifyNotEnoughQuota(); break;
        case 3: collection->notifyMovieNotAvailable(); break;
        case 4: collection->notifyCurrentSubscriptionNotAvailable(); break;
        case 5: collection->notifyHdmiRequired(); break;
        case 6: collection->notifySubscriptionNotAllowed(); break;
        case 7: collection->notifyPaymentFailed(5, -2, QStringLiteral("declined")); break;
        case 8: collection->notifyPreorderSucceeded(QDateTime(QDate(2026, 5, 7), QTime(3, 0))); break;
        case 9: collection->notifyErrorSavingProfile(); break;
        }
        const OrvNotificationPtr n = only();
        QVERIFY(n);
        QCOMPARE(n->header(), header);
        QCOMPARE(n->text(), text);
        QCOMPARE(int(n->priority()), priority);
        QVERIFY(!n->hasActions());
        QVERIFY(n->needDefaultConfirmButton());
        QCOMPARE(n->endTime(), endInSeconds < 0 ? QDateTime() : orv_currentDateTime().addSecs(endInSeconds));
    }

    void accountAndPreorderErrors_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("preorder");
        QTest::newRow("blocked with reason") << 2 << "debt" << 10301 << "ACCOUNT_BLOCKED_HEADER|ACCOUNT_BLOCKED_TEXT BLOCK_REASON: debt."
                                             << "SDP_ERROR|taken";
        QTest::newRow("blocked, no reason") << 2 << "" << 30 << "ACCOUNT_BLOCKED_HEADER|ACCOUNT_BLOCKED_TEXT"
                                            << "SDP_ERROR|PREORDER_FAILED_30_taken";
        QTest::newRow("self-blocked") << 3 << "debt" << 30 << "SELF_BLOCKED_HEADER|ACCOUNT_SELFBLOCKED_TEXT"
                                      << "SDP_ERROR|PREORDER_FAILED_30_taken";
    }
    void accountAndPreorderErrors()
    {
        QFETCH(int, state);
        QFETCH(QString, reason);
        QFETCH(int, code);
        QFETCH(QString, blocked);
        QFETCH(QString, preorder);
        client->account().state = OrvSDPAccount::State(state);
        client->account().reason = reason;
        failLastRequest(code, QStringLiteral("taken"));
        collection->notifyAccountBlocked();
        collection->notifyPreorderFailed();
        QStringList got;
        for (const OrvNotificationPtr &n : engine->notifications())
            got << n->header() + QLatin1Char('|') + n->text();
        QCOMPARE(got, (QStringList{blocked, preorder}));
    }

    void rebootOffer()
    {
        // Another board never offers the network settings.
        stb->board = QStringLiteral("orv-a100");
        collection->notifyForReboot(QStringLiteral("H"), QStringLiteral("T"), true);
        const OrvNotificationPtr n = only();
        QVERIFY(n);
        QCOMPARE(n->id(), QStringLiteral("rebootDialog"));
        QCOMPARE(int(n->priority()), 4);
        QVERIFY(!n->rejectWithoutActionEnabled());
        QCOMPARE(collectionActionTexts(n), QStringList{"REBOOT*"});
        QCOMPARE(n->actions().first().slot, QByteArray("rebootSTB"));
    }

    // On a board of type 4 the network settings are offered, as default,
    // when the caller asks and the box has a static address or a wireless
    // interface.
    void rebootOfferNetworkSettings_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("wiredMode");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<QStringList>("actions");
        const QStringList offered{"REBOOT", "CONFIGURE*"};
        const QStringList rebootOnly{"REBOOT*"};
        QTest::newRow("static address") << "orv-b200" << true << int(OrvStb::ModeManual) << false << offered;
        QTest::newRow("wireless interface") << "orv-b200" << true << int(OrvStb::ModeDhcp) << true << offered;
        QTest::newRow("DHCP, wired only") << "orv-b200" << true << int(OrvStb::ModeDhcp) << false << rebootOnly;
        QTest::newRow("PPPoE, wired only") << "orv-b200" << true << int(OrvStb::ModePppoe) << false << rebootOnly;
        QTest::newRow("not asked") << "orv-b200" << false << int(OrvStb::ModeManual) << true << rebootOnly;
        QTest::newRow("board of type 2") << "orv-a100" << true << int(OrvStb::ModeManual) << true << rebootOnly;
    }
    void rebootOfferNetworkSettings()
    {
        QFETCH(QString, board);
        QFETCH(bool, asked);
        QFETCH(int, wiredMode);
        QFETCH(bool, wireless);
        QFETCH(QStringList, actions);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        OrvWirelessControl::Environment env;
        env.ctrlDir = dir.filePath(QStringLiteral("ctrl"));
        env.globalCtrlPath = dir.filePath(QStringLiteral("no-global"));
        env.sysfsNetRoot = dir.filePath(QStringLiteral("sys"));
        env.clientSocketDir = dir.filePath(QStringLiteral("clients"));
        env.runProgram = [](const QString &, const QStringList &) { return 0; };
        env.boardType = [] { return 4u; };
        env.wirelessInterfaces = [wireless] { return wireless ? QStringList{QStringLiteral("wlan0")} : QStringList(); };
        OrvWirelessControl::setDefaultEnvironment(env);

        stb.reset();
        MemoryRegistry registry;
        TestNetworkStb device;
        device.board = board;
        OrvStb::resetBoardTypeCache();
        device
            .addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("192.168.1.10"),
                          QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"))
            .mode = OrvStb::NetworkInterfaceMode(wiredMode);
        if (wireless)
            device.addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateUp, QStringLiteral("10.1.1.5"),
                                QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
        {
            OrvNetworkController network;
            network.tester()->setInitialNetworkStates();
            collection->setNetworkControllerSource([&network] { return &network; });
            collection->notifyForReboot(QStringLiteral("H"), QStringLiteral("T"), asked);
            collection->setNetworkControllerSource({});
        }
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        const OrvNotificationPtr n = only();
        QVERIFY(n);
        QCOMPARE(collectionActionTexts(n), actions);
        QCOMPARE(n->actions().first().slot, QByteArray("rebootSTB"));
        if (actions.size() > 1)
            QCOMPARE(n->actions().at(1).slot, QByteArray("configureNetwork"));
    }

    void stereoMode_data()
    {
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("id");   // empty: no question
        QTest::addColumn<int>("modeNow"); // the device's mode afterwards
        const QList<int> all{1, 2, 4};
        QTest::newRow("to 3D asks") << all << 1 << 2 << "TURN_ON_3D" << 1;
        QTest::newRow("to 2D asks") << all << 4 << 1 << "TURN_OFF_3D" << 4;
        QTest::newRow("3D to 3D switches") << all << 2 << 4 << "" << 4;
        QTest::newRow("current does nothing") << all << 2 << 2 << "" << 2;
        QTest::newRow("unsupported does nothing") << QList<int>{1} << 1 << 2 << "" << 1;
    }
    void stereoMode()
    {
        QFETCH(QList<int>, supported);
        QFETCH(int, current);
        QFETCH(int, wanted);
        QFETCH(QString, id);
        QFETCH(int, modeNow);
        stb->stereoModes.clear();
        for (int mode : supported)
            stb->stereoModes << OrvStb::StereoMode(mode);
        stb->stereo = OrvStb::StereoMode(current);
        collection->askUserToChangeStereoModeIfNeeded(wanted);
        QCOMPARE(int(stb->stereo), modeNow);
        if (id.isEmpty()) {
            QVERIFY(engine->notifications().isEmpty());
            return;
        }
        const OrvNotificationPtr n = only();
        QVERIFY(n);
        QCOMPARE(n->id(), id);
        QCOMPARE(n->header(), QStringLiteral("CONFIRMATION_3D"));
        // "OK" sets the mode through the settings facade.
        engine->submit(n, n->actions().first());
        QCOMPARE(int(stb->stereo), wanted);
    }

    void preorderResults()
    {
        // Without the VOD lookups a name is unknown: the id stands in.
        collection->notifyPreorderPurchaseFailed(11, 5, Sdp::ContentSeason);
        collection->notifyPreorderPurchaseFailed(10, 6, Sdp::ContentMovie);
        collection->notifyPreorderPurchaseFailed(99, 7, Sdp::ContentFranchise);
        collection->notifyPreorderPurchased({}, {});
        collection->notifyPreorderPurchased({3, 4}, {9});
        const QList<OrvNotificationPtr> queued = engine->notifications();
        QCOMPARE(queued.size(), 5);
        QCOMPARE(queued.at(0)->text(), QStringLiteral("PREORDERED_CONTENT_PURCHASE_ERROR_INSUFFICIENT_FUNDS_ID = 5"));
        QCOMPARE(queued.at(1)->text(), QStringLiteral("PREORDERED_CONTENT_PURCHASE_ERROR_ACCOUNT_BLOCKED_ID = 6"));
        QCOMPARE(queued.at(2)->text(), QStringLiteral("PREORDERED_CONTENT_PURCHASE_ERROR_OTHER_ID = 7"));
        QCOMPARE(queued.at(2)->header(), QStringLiteral("PREORDER"));
        QVERIFY(queued.at(3)->text().isEmpty());
        QCOMPARE(collectionActionTexts(queued.at(3)), QStringList{"CLOSE"});
        QCOMPARE(queued.at(4)->text(), QStringLiteral("CONTENTS_PURCHASED_\"\", \"\", \"\""));
        QCOMPARE(collectionActionTexts(queued.at(4)), (QStringList{"GOTO*", "CLOSE"}));
        QCOMPARE(queued.at(4)->actions().first().slot, QByteArray("openPurchaseModule"));
    }

    void onePurchasedContentLinksToIt_data()
    {
        QTest::addColumn<bool>("season");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::newRow("movie") << false << "MOVIE_PURCHASED_\"\"." << "linkTo?movieId=3";
        QTest::newRow("season") << true << "SEASON_PURCHASED_\"\"." << "linkTo?seasonId=3";
    }
    void onePurchasedContentLinksToIt()
    {
        QFETCH(bool, season);
        QFETCH(QString, text);
        QFETCH(QString, command);
        collection->notifyPreorderPurchased(season ? QVector<int>{} : QVector<int>{3}, season ? QVector<int>{3} : QVector<int>{});
        const OrvNotificationPtr n = only();
        QVERIFY(n);
        QCOMPARE(n->text(), text);
        QCOMPARE(n->actions().first().command, command);
        QVERIFY(n->actions().first().isDefault);
        // The command reaches the controller through the engine's signal.
        QSignalSpy submitted(engine.get(), &OrvNotificationEngine::submited);
        engine->submit(n, n->actions().first());
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.first().at(1).toString(), command);
    }

    void messageNotice_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("textStart");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("access forced") << true << "NEW_MESSAGE_MESSAGE" << QStringList{"GOTO_MESSAGES*", "DISMISS"};
        // No messages module to ask: the access level is not known to allow it.
        QTest::newRow("access unknown") << false << "NEW_MESSAGE_MESSAGE_ACCESS_LEVEL=" << QStringList{"OK"};
    }
    void messageNotice()
    {
        QFETCH(bool, forced);
        QFETCH(QString, textStart);
        QFETCH(QStringList, actions);
        OrvNotificationPtr n(new OrvNotification);
        n->addAction(QStringLiteral("old"), QString());
        collection->prepareMessageNotification(n.data(), forced, QStringLiteral("openMessages"), 42, false);
        QCOMPARE(n->header(), QStringLiteral("NEW_MESSAGE_HEADER"));
        QCOMPARE(n->id(), QStringLiteral("MESSAGE_42"));
        QVERIFY2(n->text().startsWith(textStart), qPrintable(n->text()));
        QCOMPARE(collectionActionTexts(n), actions);
        if (forced) {
            QCOMPARE(n->actions().first().command, QStringLiteral("openMessages"));
            QCOMPARE(n->actions().first().slot, QByteArray("gotoFavouriteModule"));
        }
        // Filled, not queued.
        QVERIFY(engine->notifications().isEmpty());
    }

    // With the VOD lookups and the account's purchase records: quoted names,
    // and the end of a rental.
    void purchasedNamesAndRentals_data()
    {
        QTest::addColumn<bool>("rented");
        QTest::addColumn<QString>("text");
        QTest::newRow("bought for good") << false << "MOVIE_PURCHASED_\"Белое солнце пустыни\".";
        QTest::newRow("rented") << true << "MOVIE_PURCHASED_\"Белое солнце пустыни\"_TO_03.05.2026.";
    }
    void purchasedNamesAndRentals()
    {
        QFETCH(bool, rented);
        QFETCH(QString, text);
        VodSourceDouble vod;
        vod.movieById.insert(3, VodSourceDouble::record("film", 3, QStringLiteral("Белое солнце пустыни")));
        TypedPlatformFixture platform;
        Sdp::PurchaseModule purchases(platform.gateway.get());
        Sdp::PurchaseRecord::Builder record;
        record.contentId(3).contentType(Sdp::ContentMovie).startTimeNow();
        if (rented)
            record.duration(48 * 3600);
        else
            record.isForever(true);
        purchases.records()->addRecord(record.build());
        collection->notifyPreorderPurchased({3}, {});
        collection->notifyPreorderPurchaseFailed(11, 3, Sdp::ContentMovie);
        const QList<OrvNotificationPtr> queued = engine->notifications();
        QCOMPARE(queued.size(), 2);
        QCOMPARE(queued.at(0)->text(), text);
        QCOMPARE(queued.at(1)->text(),
                 QStringLiteral("PREORDERED_CONTENT_PURCHASE_ERROR_INSUFFICIENT_FUNDS_\"Белое солнце пустыни\""));
    }

    // The watched serials that grew are told in one tool tip that can be
    // opened; "don't show again" acknowledges them.
    void newEpisodes()
    {
        CollectionSerials vod;
        vod.setEpisodes(1, 10);
        vod.setEpisodes(2, 4);
        vod.tracker = std::make_unique<Orv::NewEpisodesInWatchedSerialsTracker>(&vod.hierarchy);
        vod.tracker->setTrackedSerialIds({1, 2});
        // Nothing new: nothing told.
        collection->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
        QVERIFY(engine->notifications().isEmpty());

        vod.setEpisodes(1, 12);
        vod.tracker->markDirty();
        collection->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
        OrvNotificationPtr n = only();
        QVERIFY(n);
        QCOMPARE(n->header(), QStringLiteral("NEW_EPISODES_HEADER"));
        QCOMPARE(n->text(), QStringLiteral("NEW_EPISODES_IN_SERIAL: \"Тайны следствия\""));
        QCOMPARE(int(n->priority()), 1);
        QCOMPARE(collectionActionTexts(n), (QStringList{"OK*", "DONT_SHOW_AGAIN"}));
        engine->remove(n);

        vod.setEpisodes(2, 5);
        vod.tracker->markDirty();
        collection->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
        n = only();
        QVERIFY(n);
        QCOMPARE(n->text(), QStringLiteral("NEW_EPISODES_IN_SERIALS: \"Тайны следствия\", \"Friends\""));
        engine->submit(n, n->actions().at(1));
        QCOMPARE(vod.tracker->savedCounters(), (QMap<int, int>{{1, 12}, {2, 5}}));
        QVERIFY(engine->notifications().isEmpty());
        vod.tracker->markDirty();
        collection->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
        QVERIFY(engine->notifications().isEmpty());
    }

    // One line per service, in Russian as the program shows it.
    void servicesWithFee()
    {
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/core/ZuUI_lang_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        OrvDataStorageItem month;
        month.insert("id", 7);
        month.insert("name", QStringLiteral("Кино"));
        month.insert("type", QStringLiteral("VODABONEMENT"));
        month.insert("plType", QStringLiteral("subscribe"));
        month.insert("duration", 2592000);
        OrvDataStorageItem daily;
        daily.insert("id", 8);
        daily.insert("name", QStringLiteral("Sport HD"));
        daily.insert("type", QStringLiteral("CHANNELPACKAGE"));
        daily.insert("plType", QStringLiteral("daily"));
        factory->services->prices.insert(OrvId(7), 19900);
        factory->services->prices.insert(OrvId(8), 500);
        const QString text = Zu::NotificationsCollection::servicesWithFee({Orv::SdpService(month), Orv::SdpService(daily)});
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(text, QStringLiteral("\nКино - 199 руб. - раз в 1 месяц\nSport HD - 5 руб. - раз в 24 часа"));
        QVERIFY(Zu::NotificationsCollection::servicesWithFee({}).isEmpty());
    }

    void installedForTheLayersBelow()
    {
        Zu::NotificationsCollectionAccess::setInstance(collection.get());
        Zu::NotificationsCollectionAccess::instance()->notifyHdmiRequired();
        QVERIFY(only());
        collection.reset();
        QVERIFY(!Zu::NotificationsCollectionAccess::instance());
    }

    void feed()
    {
        Zu::NotificationFeed feed;
        QSignalSpy changed(&feed, &Zu::NotificationFeed::changed);
        const Zu::NotificationFeedItem first(QStringLiteral("H1"), QStringLiteral("T1"));
        const Zu::NotificationFeedItem second(QStringLiteral("H2"), QStringLiteral("T2"));
        const Zu::NotificationFeedItem copy(first);
        QCOMPARE(second.id, first.id + 1);
        QCOMPARE(copy.id, first.id);
        QCOMPARE(first.time, orv_currentDateTime());
        feed.add(first);
        feed.add(second);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(feed.items().size(), 2);
        QCOMPARE(feed.items().at(0).header, QStringLiteral("H2"));
        QCOMPARE(feed.items().at(1).text, QStringLiteral("T1"));
        // Numbers keep growing across feeds.
        Zu::NotificationFeed other;
        other.add(Zu::NotificationFeedItem());
        QCOMPARE(other.items().first().id, second.id + 1);
    }
};

QTEST_MAIN(tst_NotificationsCollection)
#include "tst_notificationscollection.moc"
