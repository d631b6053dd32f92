// The offers the controller starts: a channel's subscription (one at a
// time, the pending-request notice, the hotel fallback), the channel
// re-check, the pause and rewind offer, the service card, the TV packages
// and the offer screens, over the channels of a loaded TV module.
#include "../livetv/livetvplatform.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/preorderoptionsmoduleaccess.h"
#include "app/core/purchaseoptionsmoduleaccess.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "logcapture.h"
#include "memoryregistry.h"
#include "operations/channelsubscribeandplayoperation.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdppricelist.h"
#include "playback/offer/playbackmanagementoffering.h"
#include "recordingmodule.h"
#include "screenmoduledoubles.h"
#include "shellaccessdoubles.h"
#include "vod/orvpurchaseoption.h"

#include <QTest>

#include <memory>

// The options screens as the controller finds them among its modules.
class OptionsScreen : public RecordingModule, public Zu::PurchaseOptionsModuleAccess, public Zu::PreorderOptionsModuleAccess
{
public:
    using RecordingModule::RecordingModule;
    QStringList given;
    void setOptions(const QList<Orv::PurchaseOption> &) override { given << QStringLiteral("purchase options"); }
    void setOptions(const QList<Sdp::PriceList> &) override { given << QStringLiteral("preorder options"); }
    void setStartTime(const QDateTime &startTime) override
    {
        given << QStringLiteral("preorder from ") + startTime.toString(Qt::ISODate);
    }
};

class tst_ApplicationControllerOffers : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    Zu::ApplicationContext *context = nullptr;
    OrvNotificationEngine engine;
    QList<int> channels;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;

    Zu::ApplicationController *controller() const { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() const { return Zu::ApplicationControllerPrivate::get(controller()); }

    RecordingModule *addModule(const QString &name)
    {
        auto *module = new RecordingModule(name, &journal, controller());
        d()->addModule(name, module);
        return module;
    }

    QStringList notices() const
    {
        QStringList lines;
        for (const OrvNotificationPtr &n : engine.notifications())
            lines << n->header() + QLatin1Char('|') + n->text();
        return lines;
    }

    int channelOperations() const
    {
        return controller()->findChildren<Zu::ChannelSubscribeAndPlayOperation *>().size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        registry.reset(new MemoryRegistry);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 3, 4);
        tv = loadTvModule(*platform, {QStringLiteral("1")});
        QVERIFY(tv);
        channels = platform->routes.packages.value(QStringLiteral("1"));
        QCOMPARE(channels.size(), 3);
        OrvNotificationEngine::setInstance(&engine);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
        tv.reset();
        platform.reset();
        registry.reset();
        orv_unfreezeTime();
    }

    void init()
    {
        journal.clear();
        window = std::make_unique<OrvZuUIBase>();
    }

    void cleanup()
    {
        window.reset();
        for (const OrvNotificationPtr &n : engine.notifications())
            engine.remove(n);
        platform->factory.services->availableForPackage.clear();
        platform->factory.services->delayed.clear();
        platform->client->account().accountType.clear();
    }

    // A second offer replaces the first: one operation lives, and it is the
    // second, with the second's text.
    void secondChannelOfferReplacesTheFirst()
    {
        RecordingModule *packages = addModule(QStringLiteral("ChannelPackages"));
        LogCapture capture;
        controller()->offerToSubscribeChannel(QVariant(channels.at(0)));
        QPointer<Zu::ChannelSubscribeAndPlayOperation> first = d()->channelSubscription;
        QVERIFY(first);
        controller()->offerToSubscribeChannel(QVariant(channels.at(1)), QStringLiteral("Sport & more"),
                                              QStringLiteral("ProgramCard"));
        QVERIFY(first.isNull());
        QVERIFY(d()->channelSubscription);
        QCOMPARE(channelOperations(), 1);
        QCOMPARE(packages->instructions.size(), 2);
        QVERIFY(packages->instructions.at(0).contains(QStringLiteral("channelId=%1").arg(channels.at(0))));
        QVERIFY(packages->instructions.at(1).contains(QStringLiteral("channelId=%1").arg(channels.at(1))));
        QVERIFY(packages->instructions.at(1).contains(QStringLiteral("Sport")));
        QVERIFY(capture.contains(QStringLiteral("ProgramCard")));
        QVERIFY(notices().isEmpty());
    }

    // The channel's package has a request the platform keeps for later: the
    // notice instead of a second attempt; a channel nobody knows still gets
    // its operation, which fails by itself.
    void pendingRequestShowsTheNotice_data()
    {
        QTest::addColumn<bool>("delayed");
        QTest::addColumn<int>("channel"); // index; -1 an id nobody has
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("operations");
        QTest::newRow("pending request") << true << 0 << QStringList{"INFORMATION|SUBSCRIPTION_IS_PROCESSING"} << 0;
        QTest::newRow("nothing pending") << false << 0 << QStringList() << 1;
        QTest::newRow("unknown channel") << true << -1 << QStringList() << 1;
    }

    void pendingRequestShowsTheNotice()
    {
        QFETCH(bool, delayed);
        QFETCH(int, channel);
        QFETCH(QStringList, notices);
        QFETCH(int, operations);
        OrvDataStorageItem service;
        service.insert("id", 100);
        platform->factory.services->availableForPackage.insert(1, {service});
        if (delayed)
            platform->factory.services->delayed.insert(OrvId(100));
        controller()->offerToSubscribeChannel(QVariant(channel < 0 ? 999 : channels.at(channel)));
        QCOMPARE(this->notices(), notices);
        QCOMPARE(channelOperations(), operations);
    }

    // A hotel account whose package offer finds no service falls back to
    // the ordinary offer.
    void hotelWithoutServiceFallsBack()
    {
        platform->client->account().accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        QVERIFY(platform->client->account().isHotel());
        controller()->offerToSubscribeChannel(QVariant(channels.at(2)));
        QCOMPARE(channelOperations(), 1);
        QVERIFY(notices().isEmpty());
    }

    // The verdict comes back unchanged; only "not subscribed, no preview"
    // starts the offer.
    void channelCheck_data()
    {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("operations");
        QTest::newRow("subscribed") << int(Orv::AllowedAsSubscribed) << 0;
        QTest::newRow("forbidden in the profile") << int(Orv::ForbiddenInProfile) << 0;
        QTest::newRow("account blocked") << int(Orv::AccountBlocked) << 0;
        QTest::newRow("not subscribed") << int(Orv::NotSubscribedNoPreview) << 1;
    }

    void channelCheck()
    {
        QFETCH(int, verdict);
        QFETCH(int, operations);
        TestPlayerFacadeAccess facade;
        const int id = channels.at(0);
        facade.verdicts.insert(id, Orv::PlayerAccess(verdict));
        const OrvDataStorageItem channel = tv->channelForId(OrvId(qint64(id)));
        QCOMPARE(int(d()->checkChannelIsPermittedAndOfferToSubscribe(channel)), verdict);
        QCOMPARE(facade.journal, QStringList{QStringLiteral("check %1").arg(id)});
        QCOMPARE(channelOperations(), operations);
    }

    void pauseAndRewindOfferReplacesTheLast()
    {
        controller()->offerToSubscribePlaybackManagement(QStringLiteral("TV"), 0);
        QPointer<Zu::Tv::PlaybackManagementOffering> first = d()->playbackManagementOffering;
        QVERIFY(first);
        controller()->offerToSubscribePlaybackManagement(QStringLiteral("ProgramCard"), 1);
        QVERIFY(first.isNull());
        QCOMPARE(controller()->findChildren<Zu::Tv::PlaybackManagementOffering *>().size(), 1);
    }

    // The service card opens once; while it is up a second request passes
    // nothing. The TV packages open over whatever is active.
    void serviceCardAndPackages()
    {
        addModule(QStringLiteral("TV"));
        RecordingModule *service = addModule(QStringLiteral("Service"));
        d()->moduleController->activateModule(QStringLiteral("TV"), QString(), nullptr);
        controller()->openService(QVariant(5));
        controller()->openService(QVariant(QStringLiteral("6")));
        QCOMPARE(service->instructions, QStringList{"linkTo?serviceId=5"});
        QCOMPARE(d()->moduleController->activeModuleName(), QStringLiteral("Service"));
        QVERIFY(journal.contains(QStringLiteral("TV:deactivate")));

        d()->moduleController->exitActive();
        d()->moduleController->activateModule(QStringLiteral("TV"), QString(), nullptr);
        journal.clear();
        controller()->openTvPackagesList();
        QCOMPARE(service->instructions.last(), QStringLiteral("linkTo?categoryId=20"));
        QVERIFY(journal.indexOf(QStringLiteral("TV:deactivate")) >= 0);
        QVERIFY(journal.indexOf(QStringLiteral("TV:deactivate")) < journal.indexOf(QStringLiteral("Service:activate")));
    }

    // The options screens get their data, then open.
    void offerScreens()
    {
        auto *purchase = new OptionsScreen(QStringLiteral("PurchaseOptions"), &journal, controller());
        d()->addModule(QStringLiteral("PurchaseOptions"), purchase);
        controller()->showPurchaseOptions({}, OrvCallback());
        QCOMPARE(purchase->given, QStringList{"purchase options"});
        QCOMPARE(d()->moduleController->activeModuleName(), QStringLiteral("PurchaseOptions"));
        auto *preorder = new OptionsScreen(QStringLiteral("PreorderOptions"), &journal, controller());
        d()->addModule(QStringLiteral("PreorderOptions"), preorder);
        controller()->showPreorderOptions({}, QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC), OrvCallback());
        QCOMPARE(preorder->given, (QStringList{"preorder options", "preorder from 2026-04-01T00:00:00Z"}));
        QCOMPARE(d()->moduleController->activeModuleName(), QStringLiteral("PreorderOptions"));
    }

    void purchasesOpen()
    {
        addModule(QStringLiteral("PurchasedMovies"));
        controller()->openPurchaseModule();
        QCOMPARE(d()->moduleController->activeModuleName(), QStringLiteral("PurchasedMovies"));
    }
};

QTEST_MAIN(tst_ApplicationControllerOffers)
#include "tst_applicationcontrolleroffers.moc"
