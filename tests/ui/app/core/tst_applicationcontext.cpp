#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/keyboardcontext.h"
#include "app/core/orvfirmwaremessagecontroller.h"
#include "app/core/orvmodulefade.h"
#include "fakemodulefade.h"
#include "applicationservicesdouble.h"
#include "teststbbase.h"
#include "testnotificationengine.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvanimationmanager.h"
#include "toolkit/orvfadeeffect.h"
#include "toolkit/orvimagestorage.h"

#include <QSignalSpy>
#include <QTest>
#include <QtWidgets/QWidget>

namespace {

class WindowController : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    ZuTvQualityController *tvQualityController() const override
    {
        return TestApplicationServices::marker<ZuTvQualityController>(20);
    }
    OrvZuAuthorizationController *authController() const override
    {
        return TestApplicationServices::marker<OrvZuAuthorizationController>(21);
    }
};

class RecordingKeyboard : public Zu::KeyboardContext
{
public:
    QStringList calls;
    void openKeyboard() override { calls << QStringLiteral("open"); }
    void closeKeyboard() override { calls << QStringLiteral("close"); }
};

} // namespace

// The context's services: the ones it makes, the singletons it forwards to,
// and those of parts not in the program yet, which stay null until
// installed.
class tst_ApplicationContext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(core_config);
        new TestStbBase(this);
    }

    void singletonsAndOwnServices()
    {
        TestNotificationEngine engine;
        Zu::ApplicationContext context;
        QCOMPARE(context.animationLock(), OrvAnimationLock::instance());
        QCOMPARE(context.imageStorage(), OrvImageStorage::instance());
        // Stored as it was at construction.
        QCOMPARE(context.notificationEngine(), static_cast<OrvNotificationEngine *>(&engine));
        // The firmware announcements are the context's own.
        QVERIFY(context.firmwareMessageController());
        QCOMPARE(context.firmwareMessageController()->parent(), static_cast<QObject *>(&context));
        // No live-TV module exists in this test.
        QVERIFY(!context.tvModule());

        // The fade effect lives in the main window once the controller is set.
        QVERIFY(context.animationManager());
        OrvFadeEffect *fade = context.animationManager()->fadeEffect();
        QVERIFY(fade);
        QWidget window;
        WindowController controller;
        controller.window = &window;
        context.setAppController(&controller);
        QCOMPARE(fade->parent(), &window);
        context.setAppController(nullptr);
        QVERIFY(!fade->parent());
    }

    void moduleViewsFadeInWithTheSharedEffect()
    {
        qRegisterMetaType<QWidget *>();
        Zu::ApplicationContext context;
        OrvModuleFade *fade = context.fadeEffect();
        QVERIFY(fade);
        QWidget window;
        window.resize(200, 100);
        WindowController controller;
        controller.window = &window;
        context.setAppController(&controller);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *view = new QWidget(&window);
        view->resize(50, 50);
        view->hide();
        QSignalSpy finished(fade, &OrvModuleFade::finished);
        fade->start(view, 50);
        QVERIFY(fade->isRunning());
        QCOMPARE(fade->widget(), view);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QWidget *>(), view);
        QVERIFY(!fade->isRunning());
        QVERIFY(view->isVisible());

        // A fade finished early ends at once, with its signal.
        view->hide();
        fade->start(view, 10000);
        fade->finish();
        QCOMPARE(finished.count(), 2);
        QVERIFY(view->isVisible());

        // An installed fade goes first.
        FakeModuleFade installed;
        OrvModuleFade::setInstance(&installed);
        QCOMPARE(context.fadeEffect(), static_cast<OrvModuleFade *>(&installed));
        OrvModuleFade::setInstance(nullptr);
        QCOMPARE(context.fadeEffect(), fade);
    }

    void servicesOfLaterPartsAreNullUntilInstalled()
    {
        Zu::ApplicationContext context;
        WindowController controller;
        QVERIFY(!context.tvQualityController());
        QVERIFY(!context.authController());
        QVERIFY(!context.vodModule());
        QVERIFY(!context.playerManager());

        TestApplicationServices services;
        context.setAppController(&controller);
        QCOMPARE(context.vodModule(), services.vodModule());
        QCOMPARE(context.socialModule(), services.socialModule());
        QCOMPARE(context.hlsQualityMonitor(), services.hlsQualityMonitor());
        services.collectionObject = TestApplicationServices::marker<Zu::NotificationsCollection>(3);
        QCOMPARE(context.notificationsCollection(), services.notificationsCollection());
        QCOMPARE(context.channelPreviewController(), services.channelPreviewController());
        QCOMPARE(context.playerFacade(), services.playerFacade());
        services.playerManagerObject = TestApplicationServices::marker<OrvPlayerManager>(6);
        QCOMPARE(context.playerManager(), services.playerManager());
        // These two are the controller's.
        QCOMPARE(context.tvQualityController(), controller.tvQualityController());
        QCOMPARE(context.authController(), controller.authController());
    }

    void keyboardCallsGoToTheInputContext()
    {
        Zu::ApplicationContext context;
        // None set: nothing happens.
        context.openKeyboard();
        context.closeKeyboard();
        RecordingKeyboard keyboard;
        context.setKeyboardContext(&keyboard);
        QCOMPARE(context.keyboardContext(), &keyboard);
        context.openKeyboard();
        context.closeKeyboard();
        QCOMPARE(keyboard.calls, QStringList({QStringLiteral("open"), QStringLiteral("close")}));
    }
};

QTEST_MAIN(tst_ApplicationContext)
#include "tst_applicationcontext.moc"
