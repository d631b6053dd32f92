// From a refused request to the screen: a profile deletion the platform
// refuses queues the error text, which the offscreen main window shows; a
// tool tip opens as a dialog with the Up key, which reaches the presenter
// through the shell's notification access. Keys go through the window system.

#include "account/orvprofileerrornotifier.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationaccess.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "core/orvapplication.h"
#include "core/orvid.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "operations/notificationcontroller.h"
#include "operations/notificationscollection.h"
#include "operations/orverrornotificationengine.h"
#include "operations/presenternotificationaccess.h"
#include "platform/client/orvsdp.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzutooltip.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "testsettingsstb.h"

#include <QtTest/QTest>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// Only the presenter among the services.
class PresenterServices : public Zu::ApplicationServices
{
public:
    Zu::NotificationController *presenter = nullptr;
    Zu::NotificationController *notificationController() const override { return presenter; }
};

} // namespace

class tst_PresenterNotificationAccess : public QObject
{
    Q_OBJECT

    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvUserProfileEngine> profiles;
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<Zu::NotificationController> presenter;
    std::unique_ptr<Zu::PresenterNotificationAccess> access;
    PresenterServices services;
    std::unique_ptr<OrvZuUIBase> window;

    // To the window that has the keys, as the window system sends them.
    void press(int key)
    {
        QWindow *handle = QGuiApplication::focusWindow();
        QVERIFY(handle);
        QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(handle, false, key, Qt::NoModifier, QString(), false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        stb.reset(new TestSettingsStb);
        factory.reset(new TestSubsystemFactory);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleProfiles();
        client.reset(new OrvSDP(factory.get()));
        OrvPlatformClient::setInstance(client.get());
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        profiles.reset(new OrvUserProfileEngine(client.get()));
        profiles->load();
        QVERIFY(profiles->currentProfile());

        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        engine.reset(new OrvNotificationEngine);
        OrvNotificationEngine::setInstance(engine.get());
        engine->enableNotifications();
        presenter.reset(new Zu::NotificationController);
        services.presenter = presenter.get();
        Zu::ApplicationServices::setInstance(&services);
        access.reset(new Zu::PresenterNotificationAccess(presenter.get()));
        Zu::NotificationAccess::setInstance(access.get());
        OrvProfileErrorNotifier::setInstance(OrvErrorNotificationEngine::instance());

        window.reset(new OrvZuUIBase);
        window->resize(1280, 720);
        window->initStyle();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->controller()->installAppEventFilter();
    }
    void cleanupTestCase()
    {
        window.reset();
        OrvProfileErrorNotifier::setInstance(nullptr);
        Zu::NotificationAccess::setInstance(nullptr);
        access.reset();
        Zu::ApplicationServices::setInstance(nullptr);
        presenter.reset();
        OrvNotificationEngine::setInstance(nullptr);
        engine.reset();
        setGlobalApplicationContext(nullptr);
        profiles.reset();
        OrvPlatformClient::setInstance(nullptr);
        client.reset();
        sim.reset();
        factory.reset();
        stb.reset();
        orv_unfreezeTime();
    }

    void refusedProfileDeletionShowsItsErrorText()
    {
        sim->setAnswer(QStringLiteral("Profile/delete_new"), SdpSimulator::errorAnswer(7, QStringLiteral("busy")));
        QVERIFY(!profiles->deleteProfile(OrvId(9)));
        OrvZuMessageDialog *dialog = presenter->dialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->headerText(), QStringLiteral("PROFILE_DELETE_ERROR"));
        QCOMPARE(dialog->messageText(), QStringLiteral("ERROR_CODE: 7, busy"));
        QCOMPARE(dialog->parentWidget(), window.get());
        QVERIFY(window->rect().contains(dialog->geometry()));
        // The dialog takes the keys, its buttons the focus: the remote's OK
        // reaches them at once.
        QTRY_VERIFY(dialog->isActiveWindow());
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        // OK closes it and takes it off the queue.
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(engine->notifications().isEmpty());
    }

    void upOpensTheToolTipAsDialog()
    {
        Zu::NotificationsCollection collection(client.get());
        collection.notifyTimeToWatchVideoExpired();
        OrvZuToolTip *toolTip = presenter->toolTip();
        QTRY_VERIFY(toolTip->isVisible());
        QVERIFY(!presenter->isDialogVisible());
        QVERIFY(!access->isDialogVisible());
        QVERIFY(window->rect().contains(toolTip->geometry()));
        // The offscreen platform does not hand the keys back to the main
        // window when a dialog closes; the device's does.
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        press(Qt::Key_Up);
        QTRY_VERIFY(presenter->isDialogVisible());
        // The shell sees the dialog through its seam.
        QVERIFY(access->isDialogVisible());
        QCOMPARE(presenter->dialog()->headerText(), QStringLiteral("NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_HEADER"));
        QCOMPARE(presenter->dialog()->messageText(), QStringLiteral("NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_TEXT"));
        QVERIFY(!toolTip->isVisible());
        QTRY_VERIFY(presenter->dialog()->isActiveWindow());
        press(Qt::Key_Return);
        QTRY_VERIFY(!presenter->isDialogVisible());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, new OrvZuFrameworkFactory);
    tst_PresenterNotificationAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presenternotificationaccess.moc"
