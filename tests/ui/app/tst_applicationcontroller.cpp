#include "app/applicationcontroller.h"
#include "network/control/orvnetworkcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "app/orvzuuiloadingmodule.h"
#include "applicationservicesdouble.h"
#include "core/orvregistry.h"
#include "core/orvlog.h"
#include "logcapture.h"
#include "platform/client/orvsdp.h"
#include "recordingmodule.h"
#include "testnetworkstb.h"
#include "toolkit/providerlogodownloader.h"
#include "widgets/orvzuuiloadingscreen.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtCore/QFile>
#include <QTest>

#include <memory>

namespace {

class ResultReceiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    void onResult() { ++calls; }
};

} // namespace

// Module switching through the controller, its states, and the loading
// screen it registers.
class tst_ApplicationController : public QObject
{
    Q_OBJECT
private:
    TestNetworkStb *stb = nullptr;
    std::unique_ptr<OrvRegistry> registry;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;
    std::vector<std::unique_ptr<RecordingModule>> modules;

    Zu::ApplicationController *controller() { return window->controller(); }
    OrvApplicationModuleController *modulesOf() { return controller()->moduleController(); }

    RecordingModule *addModule(const QString &name)
    {
        modules.push_back(std::make_unique<RecordingModule>(name, &journal));
        modules.back()->initView(window.get());
        modulesOf()->addModule(modules.back().get(), name);
        return modules.back().get();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A wired box with an address: the start goes on past the network check.
        stb = new TestNetworkStb(this);
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("192.168.1.20"),
                          QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"));
        registry.reset(new OrvRegistry);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void init()
    {
        journal.clear();
        window.reset(new OrvZuUIBase);
        window->show();
    }

    void cleanup()
    {
        window.reset();
        modules.clear();
    }

    void cleanupTestCase() { setGlobalApplicationContext(nullptr); }

    void startsInStartingStateWithLoadingScreen()
    {
        QCOMPARE(controller()->appState(), 0);
        QCOMPARE(controller()->appLoadState(), 0);
        QCOMPARE(controller()->runState(), Zu::Unknown);
        QCOMPARE(controller()->view(), static_cast<QWidget *>(window.get()));
        QCOMPARE(context->appWindow(), static_cast<QWidget *>(window.get()));
        QVERIFY(controller()->dataModules());
        QVERIFY(modulesOf()->module(QStringLiteral("loadingScreen")));
        // The screens follow the style and the profile.
        QVERIFY(!modulesOf()->module(QStringLiteral("Splash")));
        QVERIFY(!modulesOf()->module(QStringLiteral("MainWindow")));

        OrvLog::instance()->setLogLevel(OrvLog::Info);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
        LogCapture capture;
        controller()->start();
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("loadingScreen"));
        auto *loading = qobject_cast<OrvZuUILoadingModule *>(modulesOf()->activeModule());
        QVERIFY(loading);
        QVERIFY(!loading->view()->isHidden());
        QCOMPARE(loading->view()->geometry(), QRect(QPoint(0, 0), window->size()));
        QVERIFY(capture.contains(QStringLiteral("APP_CONTROLLER:")));
        QVERIFY(capture.contains(QStringLiteral("load state")));
    }

    void servicesOfLaterPartsComeFromTheirSeam()
    {
        // Nothing installed: null, and cancelling a preview only logs.
        // The controller's own authorization controller, not the seam's.
        QVERIFY(controller()->authController());
        QVERIFY(controller()->authController() != TestApplicationServices::marker<OrvZuAuthorizationController>(8));
        QVERIFY(!controller()->tvQualityController());
        QVERIFY(!controller()->notificationController());
        QVERIFY(!controller()->cardOperationsFactory());
        QVERIFY(!controller()->vodPurchaseService());
        QVERIFY(!controller()->vodPlaybackService());
        QVERIFY(!controller()->promoCodeService());
        controller()->cancelPreviewVod(7);
        // The start chain's initialisation makes the network controller.
        QVERIFY(controller()->networkController());
        QCOMPARE(controller()->networkTester(), controller()->networkController()->tester());

        TestApplicationServices services;
        services.presenter = TestApplicationServices::marker<Zu::NotificationController>(10); // compared only
        services.playbackServiceObject = TestApplicationServices::marker<Zu::Vod::Presentation::PlaybackService>(13);
        QVERIFY(controller()->authController() != services.authController());
        QCOMPARE(controller()->tvQualityController(), services.tvQualityController());
        QCOMPARE(controller()->notificationController(), services.notificationController());
        QCOMPARE(controller()->cardOperationsFactory(), services.cardOperationsFactory());
        QCOMPARE(controller()->vodPurchaseService(), services.vodPurchaseService());
        QCOMPARE(controller()->vodPlaybackService(), services.vodPlaybackService());
        QCOMPARE(controller()->promoCodeService(), services.promoCodeService());
        QCOMPARE(context->authController(), controller()->authController());
        QCOMPARE(context->tvQualityController(), services.tvQualityController());
        controller()->cancelPreviewVod(7);
        QCOMPARE(services.journal, QStringList({QStringLiteral("cancelPreview 7")}));
    }

    void runStateNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("0") << 0 << QByteArray("Unknown");
        QTest::newRow("1") << 1 << QByteArray("TvPlayback");
        QTest::newRow("2") << 2 << QByteArray("SerialPlaylist");
        QTest::newRow("3") << 3 << QByteArray("TryToPlayNextEpisode");
        QTest::newRow("other") << 4 << QByteArray();
    }

    void runStateNames()
    {
        QFETCH(int, state);
        QFETCH(QByteArray, name);
        QCOMPARE(Zu::ApplicationController::nameForState(state), name);
    }

    void switching()
    {
        RecordingModule *a = addModule(QStringLiteral("A"));
        addModule(QStringLiteral("B"));
        controller()->switchToModule(QStringLiteral("A"), QStringLiteral("first"));
        // The active module: nothing, not even the instructions.
        controller()->switchToModule(QStringLiteral("A"), QStringLiteral("second"));
        QCOMPARE(a->instructions, QStringList({"first"}));

        controller()->activateModule(QStringLiteral("B"), QString());
        QCOMPARE(modulesOf()->activeStack(), QStringList({"A", "B"}));
        controller()->switchToPreviousModule();
        QCOMPARE(modulesOf()->activeStack(), QStringList({"A"}));
        QCOMPARE(a->state(), OrvApplicationModule::Active);

        // Inactive, not activated, stack unchanged.
        controller()->deActivateModule(QStringLiteral("A"));
        controller()->executeInstruction(QStringLiteral("A"), QStringLiteral("later"));
        controller()->executeInstruction(QStringLiteral("Nobody"), QStringLiteral("lost"));
        QCOMPARE(a->instructions.last(), QStringLiteral("later"));
        QCOMPARE(a->state(), OrvApplicationModule::Inactive);
        QCOMPARE(modulesOf()->activeStack(), QStringList({"A"}));

        controller()->activateModule(QStringLiteral("A"), QString());
        controller()->closeModule(QStringLiteral("A"));
        QVERIFY(modulesOf()->activeStack().isEmpty());
        QCOMPARE(a->state(), OrvApplicationModule::Inactive);
    }

    void activationForResult()
    {
        RecordingModule *a = addModule(QStringLiteral("A"));
        ResultReceiver receiver;
        QVERIFY(!controller()->activateModuleForResult(QStringLiteral("Nobody"), OrvCallback(&receiver, "onResult"), QString()));
        QVERIFY(modulesOf()->activeStack().isEmpty());
        QVERIFY(controller()->activateModuleForResult(QStringLiteral("A"), OrvCallback(&receiver, "onResult"),
                                                      QStringLiteral("pick")));
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("A"));
        QCOMPARE(a->instructions, QStringList({"pick"}));
        QVERIFY(a->callbackForResult().invoke());
        QCOMPARE(receiver.calls, 1);
        // Through the context as well.
        QVERIFY(context->activateModuleForResult(QStringLiteral("A"), OrvCallback(&receiver, "onResult")));
    }

    void withoutAnimationRestoresTheSetting()
    {
        RecordingModule *a = addModule(QStringLiteral("A"));
        a->setAppearanceAnimationEnabled(true);
        controller()->activateModuleWithoutAnimation(QStringLiteral("A"));
        QVERIFY(a->appearanceAnimationEnabled());
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("A"));
        QVERIFY(!a->view()->isHidden());

        LogCapture capture;
        controller()->activateModuleWithoutAnimation(QStringLiteral("Nobody"));
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("A"));
    }

    void backgroundActions()
    {
        RecordingModule *a = addModule(QStringLiteral("A"));
        a->setBackgroundVisible(false);
        QCOMPARE(window->backgroundRole(), QPalette::AlternateBase);
        a->setBackgroundVisible(true);
        QCOMPARE(window->backgroundRole(), QPalette::Base);
    }

    void loadingPictureFollowsTheProvider()
    {
        QTemporaryDir persistent;
        QVERIFY(persistent.isValid());
        Zu::B2B::ProviderLogoDownloader downloader(OrvSDP::instance());
        downloader.setPersistentDirectory(persistent.path());
        OrvZuUILoadingModule module(&downloader);
        QWidget parent;
        parent.resize(640, 360);
        module.initView(&parent);
        OrvZuUILoadingScreen *screen = module.loadingScreen();
        QCOMPARE(screen->logoPath(), OrvZuUILoadingModule::builtInPicture());
        QVERIFY(!screen->ignoreLogoTop());
        QCOMPARE(screen->geometry(), QRect(0, 0, 640, 360));
        QVERIFY(!downloader.isLoadingScreenOnDisk());

        // The provider's picture arrives while the loading screen shows.
        QFile picture(downloader.loadingScreenPath());
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("not really a picture");
        picture.close();
        registry->setValue(QStringLiteral("provider-loading_screen-etag"), QStringLiteral("\"1\""));
        QVERIFY(downloader.isLoadingScreenOnDisk());
        Q_EMIT downloader.loadingScreenUpdated();
        QCOMPARE(screen->logoPath(), QStringLiteral("file://") + downloader.loadingScreenPath());
        QVERIFY(screen->ignoreLogoTop());

        // Gone again: the built-in picture, the logo position stays ignored.
        QVERIFY(picture.remove());
        Q_EMIT downloader.loadingScreenUpdated();
        QCOMPARE(screen->logoPath(), OrvZuUILoadingModule::builtInPicture());
        QVERIFY(screen->ignoreLogoTop());
        registry->remove(QStringLiteral("provider-loading_screen-etag"));
    }
};

QTEST_MAIN(tst_ApplicationController)
#include "tst_applicationcontroller.moc"
