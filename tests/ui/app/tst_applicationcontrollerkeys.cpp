#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvtime.h"
#include "app/core/notificationaccess.h"
#include "recordingmodule.h"
#include "shellaccessdoubles.h"
#include "testsettingsstb.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzuchannelswitchcontroller.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzutooltip.h"

#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

const int KeysTestChannelNext = 0x01010006;
const int KeysTestBack = 0x0101000C;
const int KeysTestSettings = 0x01010002;
const int KeysTestFavorites = 0x01000091;
const int KeysTestVod = 0x01010005;
const int KeysTestHome = 0x01000010;
const int KeysTestMenu = 0x01000055;
const int KeysTestToggle = 0x0101000D;
const int KeysTestMediaLast = 0x0100FFFF;
const int KeysTestOk = 0x01000004;
const int KeysTestTv = 0x01010004;
const int KeysTestSearch = 0x01000092;

} // namespace

// The shell's navigation and channel keys, sent through the window system.
class tst_ApplicationControllerKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSettingsStb> stb;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuChannelSwitchController> channels;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;
    std::vector<std::unique_ptr<RecordingModule>> modules;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

    void addModule(const QString &name)
    {
        modules.push_back(std::make_unique<RecordingModule>(name, &journal));
        modules.back()->initView(window.get());
        controller()->moduleController()->addModule(modules.back().get(), name);
    }

    void press(int key)
    {
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, QString(), false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase() { setGlobalApplicationContext(nullptr); }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        stb.reset(new TestSettingsStb);
        channels.reset(new OrvZuChannelSwitchController);
        window.reset(new OrvZuUIBase);
        window->show();
        window->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const char *name : {"TV", "Settings", "Favourite", "Video", "EPG", "Search", "MainWindow", "ChannelCard",
                                 "PurchaseOptions", "TvQuality", "VideoPlayback", "Karaoke", "RadioPoints", "MoodList"})
            addModule(QLatin1String(name));
        // Every screen names a key in its hints, so a shown tool tip has a row.
        for (const auto &module : modules)
            module->addToolTipItem(KeysTestOk, QStringLiteral("OK"));
        journal.clear();
    }

    void cleanup()
    {
        window.reset();
        modules.clear();
        channels.reset();
        stb.reset();
        orv_unfreezeTime();
    }

    void keys_data()
    {
        QTest::addColumn<int>("appState");
        QTest::addColumn<bool>("initialScreenShown");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QString>("typed");

        QTest::newRow("loading swallows navigation") << 0 << false << "TV" << KeysTestSettings << "TV" << "";
        QTest::newRow("settings") << 1 << true << "TV" << KeysTestSettings << "Settings" << "";
        QTest::newRow("favourites") << 1 << true << "EPG" << KeysTestFavorites << "Favourite" << "";
        QTest::newRow("vod") << 1 << true << "TV" << KeysTestVod << "Video" << "";
        QTest::newRow("tv opens the guide") << 1 << true << "TV" << KeysTestTv << "EPG"
                                            << "";
        QTest::newRow("tv from the settings") << 1 << true << "Settings" << KeysTestTv << "EPG"
                                              << "";
        QTest::newRow("search") << 1 << true << "TV" << KeysTestSearch << "Search"
                                << "";
        QTest::newRow("digit before the first screen") << 1 << false << "TV" << int(Qt::Key_4) << "TV" << "";
        QTest::newRow("digit") << 1 << true << "TV" << int(Qt::Key_4) << "TV" << "4";
        QTest::newRow("digit while starting") << 0 << true << "TV" << int(Qt::Key_4) << "TV" << "";
        QTest::newRow("back closes a card") << 1 << true << "ChannelCard" << KeysTestBack << "TV" << "";
        QTest::newRow("back in Settings stays") << 1 << true << "Settings" << KeysTestBack << "Settings" << "";
    }

    void keys()
    {
        QFETCH(int, appState);
        QFETCH(bool, initialScreenShown);
        QFETCH(QString, active);
        QFETCH(int, key);
        controller()->moduleController()->switchTo(QStringLiteral("TV"), QString());
        if (active != QLatin1String("TV"))
            controller()->moduleController()->activateModule(active, QString(), nullptr);
        QCOMPARE(controller()->moduleController()->activeModuleName(), active);
        d()->appState = appState;
        d()->initialScreenShown = initialScreenShown;
        press(key);
        QTEST(controller()->moduleController()->activeModuleName(), "activeAfter");
        QTEST(channels->typedNumber(), "typed");
    }

    void digitsShowInTheLabelAndCatchOk()
    {
        d()->appState = Zu::ApplicationController::Running;
        d()->initialScreenShown = true;
        press(Qt::Key_1);
        QVERIFY(d()->channelNumberLabel);
        QCOMPARE(d()->channelNumberLabel->text(), QStringLiteral("1"));
        // The first digit installs the application-wide filter, so "ok"
        // ends the entry wherever the focus is.
        QVERIFY(d()->appEventFilterInstalled);
        press(Qt::Key_Return);
        QCOMPARE(channels->typedNumber(), QString());
        QVERIFY(!d()->appEventFilterInstalled);
    }

    // The box of the typed number sits in the middle of the screen, clear of
    // the screens' bars, in the size the style gives it, whenever the style
    // came.
    // The remote's digits carry no text. A focused field takes them before
    // the shell; with no field the digit starts a channel number.
    void digitGoesToTheFocusedField_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("field");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fieldText");

        QTest::newRow("PIN field") << "PurchaseOptions" << true << true << ""
                                   << "37";
        QTest::newRow("amount field") << "Settings" << true << false << ""
                                      << "37";
        QTest::newRow("home screen zaps") << "MainWindow" << false << false << "37"
                                          << "";
    }

    void digitGoesToTheFocusedField()
    {
        QFETCH(QString, active);
        QFETCH(bool, field);
        QFETCH(bool, password);
        controller()->moduleController()->switchTo(QStringLiteral("TV"), QString());
        controller()->moduleController()->activateModule(active, QString(), nullptr);
        d()->appState = Zu::ApplicationController::Running;
        d()->initialScreenShown = true;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        OrvLineEdit edit(window.get());
        edit.setPasswordMode(password);
        if (field) {
            edit.show();
            edit.setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(edit.hasFocus(), 5000);
        }
        press(Qt::Key_3);
        press(Qt::Key_7);
        QTEST(channels->typedNumber(), "typed");
        QTEST(edit.text(), "fieldText");
        QCOMPARE(d()->channelNumberLabel->isVisible(), !field);
    }

    void channelNumberBoxInTheMiddle()
    {
        d()->appState = Zu::ApplicationController::Running;
        d()->initialScreenShown = true;
        window->resize(1280, 720);
        OrvStyleManager styles;
        styles.addObjectRoot(window.get());
        QVERIFY(styles.loadStyle(coreStylePrefix() + QStringLiteral("data/style.xml")));
        press(Qt::Key_7);
        QLabel *box = d()->channelNumberLabel;
        QVERIFY(box && box->isVisible());
        QVERIFY(box->width() >= box->sizeHint().width() && box->height() >= box->sizeHint().height());
        QCOMPARE(box->geometry().center(), window->contentsRect().center());
    }

    void channelUpSuspendsTheRemote()
    {
        d()->appState = Zu::ApplicationController::Running;
        d()->initialScreenShown = true;
        press(KeysTestChannelNext);
        QVERIFY(d()->rcuResumeTimer.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!d()->rcuResumeTimer.isActive(), 5000);
    }

    // Sends the key as the window system does; true when something took it.
    bool send(int key)
    {
        QWindow *handle = window->windowHandle();
        const bool taken = QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle, QEvent::KeyPress, key, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyRelease, key,
                                                                                              Qt::NoModifier);
        return taken;
    }

    // The key x state table of the shell's routing: what takes the key and
    // what it does. "%info" stands for the login answer's extended text.
    void routing_data()
    {
        QTest::addColumn<int>("appState");
        QTest::addColumn<bool>("loginVisible");
        QTest::addColumn<bool>("dialogVisible");
        QTest::addColumn<bool>("pendingDialog");
        QTest::addColumn<QString>("shownId");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("toolTip");

        const QString pl = QLatin1String(Zu::NotificationId_LiveOrPLDialog);
        const QStringList none;
        QTest::newRow("menu with a dialog: extended mode")
            << 1 << false << true << false << "" << "TV" << 1 << KeysTestMenu << true << "TV" << QStringList{"ext mode"}
            << false;
        QTest::newRow("F11 with a dialog while loading: extended mode")
            << 0 << false << true << false << "" << "TV" << 1 << int(Qt::Key_F11) << true << "TV"
            << QStringList{"ext mode"} << false;
        QTest::newRow("F11 with the login dialog: its information")
            << 0 << true << false << false << "" << "TV" << 0 << int(Qt::Key_F11) << true << "TV"
            << QStringList{"add INFORMATION: %info"} << false;
        QTest::newRow("loading swallows navigation")
            << 0 << false << false << false << "" << "TV" << 1 << KeysTestSettings << true << "TV" << none << false;
        QTest::newRow("volume before the login dialog")
            << 1 << true << false << false << "" << "TV" << 1 << int(Qt::Key_VolumeUp) << true << "TV"
            << QStringList{"volume 0.1"} << false;
        QTest::newRow("login dialog swallows navigation")
            << 1 << true << false << false << "" << "TV" << 1 << KeysTestSettings << true << "TV" << none << false;
        QTest::newRow("channel key answers the pause-live question")
            << 1 << false << true << false << pl << "TV" << 1 << KeysTestChannelNext << true << "TV"
            << QStringList{"remove " + pl} << false;
        QTest::newRow("other key with the pause-live question: the dialog keeps it")
            << 1 << false << true << false << pl << "TV" << 1 << KeysTestSettings << true << "TV" << none << false;
        QTest::newRow("dialog swallows navigation")
            << 1 << false << true << false << "other" << "TV" << 1 << KeysTestSettings << true << "TV" << none << false;
        QTest::newRow("TvQuality: back closes it and passes")
            << 1 << false << false << false << "" << "TvQuality" << 1 << KeysTestBack << false << "TV" << none << false;
        QTest::newRow("TvQuality: home closes it and passes")
            << 1 << false << false << false << "" << "TvQuality" << 1 << KeysTestHome << false << "TV" << none << false;
        QTest::newRow("TvQuality: favourites shows the hints and passes")
            << 1 << false << false << false << "" << "TvQuality" << 1 << KeysTestFavorites << false << "TvQuality" << none
            << true;
        QTest::newRow("settings") << 1 << false << false << false << "" << "TV" << 1 << KeysTestSettings << true
                                  << "Settings" << none << false;
        QTest::newRow("menu opens the main window")
            << 1 << false << false << false << "" << "Settings" << 1 << KeysTestMenu << true << "MainWindow" << none
            << false;
        QTest::newRow("menu in the main window stays")
            << 1 << false << false << false << "" << "MainWindow" << 1 << KeysTestMenu << true << "MainWindow" << none
            << false;
        QTest::newRow("toggle with live TV opens TV")
            << 1 << false << false << false << "" << "Settings" << 1 << KeysTestToggle << true << "TV" << none << false;
        QTest::newRow("toggle with a movie opens the video screen")
            << 1 << false << false << false << "" << "TV" << 7 << KeysTestToggle << true << "VideoPlayback" << none
            << false;
        QTest::newRow("toggle with nothing playing stays")
            << 1 << false << false << false << "" << "Settings" << 0 << KeysTestToggle << true << "Settings" << none
            << false;
        QTest::newRow("back in the main window: the pending dialog")
            << 1 << false << false << true << "" << "MainWindow" << 1 << KeysTestBack << true << "MainWindow"
            << QStringList{"fallback"} << false;
        QTest::newRow("back in the main window: what plays")
            << 1 << false << false << false << "" << "MainWindow" << 1 << KeysTestBack << true << "TV"
            << QStringList{"fallback"} << false;
        QTest::newRow("last channel key opens TV")
            << 1 << false << false << false << "" << "Settings" << 1 << KeysTestMediaLast << true << "TV" << none << false;
        QTest::newRow("ok while karaoke plays: the playlist")
            << 1 << false << false << false << "" << "VideoPlayback" << 13 << KeysTestOk << true << "Karaoke" << none
            << false;
        QTest::newRow("ok while radio plays: the station list")
            << 1 << false << false << false << "" << "VideoPlayback" << 14 << KeysTestOk << true << "RadioPoints" << none
            << false;
        QTest::newRow("ok with a movie: the hints, passed on")
            << 1 << false << false << false << "" << "VideoPlayback" << 7 << KeysTestOk << false << "VideoPlayback" << none
            << true;
        QTest::newRow("any other key: the hints, passed on")
            << 1 << false << false << false << "" << "TV" << 1 << int(Qt::Key_A) << false << "TV" << none << true;
    }

    void routing()
    {
        QFETCH(int, appState);
        QFETCH(bool, loginVisible);
        QFETCH(bool, dialogVisible);
        QFETCH(bool, pendingDialog);
        QFETCH(QString, shownId);
        QFETCH(QString, active);
        QFETCH(int, mediaType);
        QFETCH(int, key);
        QFETCH(QStringList, calls);

        TestNotificationAccess notifications;
        TestPlayerManagerAccess player;
        notifications.dialogVisible = dialogVisible;
        notifications.hasPendingDialog = pendingDialog;
        notifications.shownId = shownId;
        player.mediaType = mediaType;
        OrvApplicationModuleController *screens = controller()->moduleController();
        screens->switchTo(QStringLiteral("TV"), QString());
        if (active != QLatin1String("TV"))
            screens->activateModule(active, QString(), nullptr);
        QCOMPARE(screens->activeModuleName(), active);
        d()->appState = appState;
        d()->initialScreenShown = true;
        std::unique_ptr<OrvZuLoginDialog> login;
        if (loginVisible) {
            login = std::make_unique<OrvZuLoginDialog>(window.get());
            d()->loginDialog = login.get();
            login->show();
            window->setFocus();
        }
        OrvZuToolTip *hints = window->keyHintToolTip()->toolTip();
        QVERIFY(!hints->isVisible());

        QTEST(send(key), "consumed");
        QTEST(screens->activeModuleName(), "activeAfter");
        calls.replaceInStrings(QStringLiteral("%info"), d()->authSdpAnswerExtInfo());
        QCOMPARE(notifications.journal + player.journal, calls);
        QTEST(hints->isVisible(), "toolTip");
    }

    // The key hints belong to the screen they were shown for: they go when
    // it leaves the top, by its exit or under another screen.
    void hintsGoWithTheirScreen_data()
    {
        QTest::addColumn<bool>("covered");
        QTest::newRow("the screen exits") << false;
        QTest::newRow("another screen over it") << true;
    }

    void hintsGoWithTheirScreen()
    {
        QFETCH(bool, covered);
        OrvApplicationModuleController *screens = controller()->moduleController();
        screens->switchTo(QStringLiteral("TV"), QString());
        screens->activateModule(QStringLiteral("TvQuality"), QString(), nullptr);
        d()->appState = 1;
        d()->initialScreenShown = true;
        OrvZuToolTip *hints = window->keyHintToolTip()->toolTip();
        send(KeysTestFavorites);
        QVERIFY(hints->isVisible());
        if (covered)
            screens->activateModule(QStringLiteral("Settings"), QString(), nullptr);
        else
            screens->exitActive();
        QVERIFY(screens->activeModuleName() != QLatin1String("TvQuality"));
        QVERIFY(!hints->isVisible());
    }

    // Back by the active module.
    void escape_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("runState");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("channel card closes") << "ChannelCard" << 1 << "TV" << QStringList();
        QTest::newRow("TvQuality closes") << "TvQuality" << 1 << "TV" << QStringList();
        QTest::newRow("mood list closes") << "MoodList" << 1 << "TV" << QStringList();
        QTest::newRow("settings stay") << "Settings" << 1 << "Settings" << QStringList();
        QTest::newRow("purchase options close") << "PurchaseOptions" << 2 << "TV" << QStringList();
        // Without a TV module the last channel's record is empty: channel 0.
        QTest::newRow("purchase options after a failed next episode: live TV")
            << "PurchaseOptions" << 3 << "TV" << QStringList{"play 0"};
    }

    void escape()
    {
        QFETCH(QString, active);
        QFETCH(int, runState);
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        player.lastChannel = 5;
        controller()->moduleController()->switchTo(QStringLiteral("TV"), QString());
        controller()->moduleController()->activateModule(active, QString(), nullptr);
        d()->appState = Zu::ApplicationController::Running;
        d()->runState = Zu::AppRunState(runState);
        press(KeysTestBack);
        QTEST(controller()->moduleController()->activeModuleName(), "activeAfter");
        QTEST(facade.journal, "played");
    }

    // A second suspension restarts the timer with its own time.
    void suspensionRestarts()
    {
        controller()->suspendRCU(60000);
        controller()->suspendRCU(50);
        QVERIFY(d()->rcuResumeTimer.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!d()->rcuResumeTimer.isActive(), 5000);
    }

    void backInPurchaseOptionsClosesThem()
    {
        controller()->moduleController()->switchTo(QStringLiteral("TV"), QString());
        controller()->moduleController()->activateModule(QStringLiteral("PurchaseOptions"), QString(), nullptr);
        d()->appState = Zu::ApplicationController::Running;
        press(KeysTestBack);
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("TV"));
    }
};

QTEST_MAIN(tst_ApplicationControllerKeys)
#include "tst_applicationcontrollerkeys.moc"
