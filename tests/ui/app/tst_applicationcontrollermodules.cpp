#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationaccess.h"
#include "app/core/vodcatalogaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/moduletable.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "app/programsdpparts.h"
#include "app/translationfiles.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvscheduletask.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "logcapture.h"
#include "operations/notificationcontroller.h"
#include "operations/presenternotificationaccess.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdptaskmanager.h"
#include "recordingmodule.h"
#include "services/plimmodule.h"
#include "services/zukaraokemodule.h"
#include "services/zulanguageselector.h"
#include "settings/system/devicesmenumodule.h"
#include "settings/system/diagnosticsmodule.h"
#include "settings/system/multiscreenmodule.h"
#include "settings/system/orvzuscreensavermodule.h"
#include "settings/system/zigbeepairingmodule.h"
#include "settings/account/offerbrowsermodule.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "teststbbase.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzutooltip.h"
#include "vodscreens/preorderoptionsmodule.h"
#include "vodscreens/purchaseoptionsmodule.h"

#include <QtCore/QDateTime>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimeZone>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <algorithm>

#include <memory>

namespace {

// A module that counts the language-change events it gets.
class LanguageModule : public RecordingModule
{
    Q_OBJECT
public:
    using RecordingModule::RecordingModule;
    int languageEvents = 0;
    void updateTranslatedText() override { ++languageEvents; }
};

// Takes the offer browser's answer.
class OfferAnswers : public QObject
{
    Q_OBJECT
public:
    QList<bool> answers;
public Q_SLOTS:
    void onOfferAnswer(bool accepted) { answers << accepted; }
};

// Keeps the keyboard layout the controller sets.
class LayoutStb : public TestStbBase
{
public:
    using TestStbBase::TestStbBase;
    QString keyboardLayout;
    void setKeyboardLayout(const QString &name) override { keyboardLayout = name; }
};

} // namespace

// The controller's module table, the style-and-profile gate, the periodic
// tasks and the interface language, on the program's own platform client
// without a platform behind it.
class tst_ApplicationControllerModules : public QObject
{
    Q_OBJECT

    Zu::ProgramSdpParts parts;
    LayoutStb *stb = nullptr;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;
    QStringList built; // names in the order their factories ran

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }
    OrvApplicationModuleController *modulesOf() { return controller()->moduleController(); }

    Zu::ModuleTableRow::Factory recording()
    {
        return [this](const Zu::ModuleFactoryArgs &args) -> OrvApplicationModule * {
            auto *module = new LanguageModule(QString(), &journal, args.controller);
            built << QString::number(built.size());
            return module;
        };
    }

    // The program's table with a recording module in every row.
    Zu::ModuleTable recordingTable()
    {
        Zu::ModuleTable table = Zu::programModuleTable();
        for (Zu::ModuleTableRow &row : table) {
            const QString name = row.name;
            row.factory = [this, name](const Zu::ModuleFactoryArgs &args) -> OrvApplicationModule * {
                built << name;
                return new LanguageModule(name, &journal, args.controller);
            };
        }
        return table;
    }

    void setBoard(const QString &board)
    {
        stb->board = board;
        OrvStb::resetBoardTypeCache();
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&parts);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("all"));
        stb = new LayoutStb(this);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvSdpSubsystemFactory::setInstance(nullptr);
    }

    void init()
    {
        journal.clear();
        built.clear();
        window = std::make_unique<OrvZuUIBase>();
    }

    void cleanup()
    {
        window.reset();
        // The client's loader outlives each controller: what the data
        // modules queued goes with them.
        if (vesk::DataLoader *loader = OrvSDP::instance()->loader())
            loader->clear();
        OrvSDP::instance()->setDeviceType(1);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), QVariant());
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("splashScreenEnabled"), QVariant());
        setBoard(QString());
        orv_unfreezeTime();
    }

    // The rows a device gets: radio on type 1, devices menu unless the
    // board has no USB, DLNA only with the menu on an over-the-top box.
    void tableConditions_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("dlnaAllowed");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("type 1: radio") << 1 << QString() << true << QStringList{"RadioPoints", "Devices", "FileBrowser"}
                                       << QStringList{"DlnaBrowser"};
        QTest::newRow("type 2: no radio, DLNA") << 2 << QString() << true
                                                << QStringList{"Devices", "FileBrowser", "DlnaBrowser"}
                                                << QStringList{"RadioPoints"};
        QTest::newRow("type 2 without DLNA") << 2 << QString() << false << QStringList{"Devices", "FileBrowser"}
                                             << QStringList{"RadioPoints", "DlnaBrowser"};
        QTest::newRow("no USB: no devices menu") << 2 << QStringLiteral("ext-m09") << true << QStringList{"Splash"}
                                                 << QStringList{"Devices", "FileBrowser", "DlnaBrowser"};
    }

    void tableConditions()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, board);
        QFETCH(bool, dlnaAllowed);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        OrvSDP::instance()->setDeviceType(deviceType);
        setBoard(board);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), dlnaAllowed);

        d()->fillModules(recordingTable());
        for (const QString &name : std::as_const(present))
            QVERIFY2(modulesOf()->module(name), qPrintable(name));
        for (const QString &name : std::as_const(absent)) {
            QVERIFY2(!modulesOf()->module(name), qPrintable(name));
            QVERIFY(!built.contains(name));
        }
        QCOMPARE(d()->heldModules.contains(QStringLiteral("RadioPoints")), deviceType == 1);
        // 61 rows, the loading screen and the network settings registered before.
        QCOMPARE(modulesOf()->moduleNames().size(), 2 + built.size());
        QVERIFY(modulesOf()->module(QStringLiteral("NetworkSettings")));
    }

    // Held modules first in their own order, then the table's order; the
    // root is "MainWindow"; "FileBrowser" is refused while blocked; only
    // built modules carry the back and OK hints.
    void buildOrderRootAndHints()
    {
        OrvSDP::instance()->setDeviceType(1);
        d()->fillModules(recordingTable());
        const QStringList heldOrder = {"Adult",         "TV",            "Karaoke",        "RadioPoints",     "ProgramCard",
                                       "VideoPlayback", "TutorialBanner", "ZigbeePairing", "MovieRoulette",  "OfferBrowser",
                                       "PreorderOptions", "ScreenSaver",  "PurchaseOptions"};
        QCOMPARE(built.mid(0, heldOrder.size()), heldOrder);
        QCOMPARE(built.at(heldOrder.size()), QStringLiteral("MainWindow"));
        QCOMPARE(built.last(), QStringLiteral("Splash"));
        // DLNA needs an over-the-top box: 60 of the 61 rows.
        QCOMPARE(built.size(), 60);
        QCOMPARE(modulesOf()->rootModuleName(), QStringLiteral("MainWindow"));
        QCOMPARE(d()->modulesRefusedWhileBlocked, QStringList{"FileBrowser"});
        const QList<QPair<int, QString>> hints = {{0x0101000C, QStringLiteral("TOOLTIP_BACK")},
                                                  {0x01000004, QStringLiteral("TOOLTIP_OK")}};
        for (OrvApplicationModule *module : modulesOf()->modules())
            QCOMPARE(module->tooltip(), hints);
        // A view for every module, on the main window.
        QCOMPARE(modulesOf()->module(QStringLiteral("EPG"))->view()->parentWidget(), static_cast<QWidget *>(window.get()));
    }

    // The program's table builds every screen; a row without one (here the
    // picture grade's, its factory taken away) stays out, named once in the
    // log; its name finds no module and activates nothing.
    void programTableLogsMissingScreens()
    {
        LogCapture capture;
        Zu::ModuleTable table = Zu::programModuleTable();
        for (Zu::ModuleTableRow &row : table) {
            if (row.name == QLatin1String("AssetQuality"))
                row.factory = nullptr;
        }
        d()->fillModules(table);
        QVERIFY(modulesOf()->module(QStringLiteral("MainWindow")));
        QVERIFY(modulesOf()->module(QStringLiteral("Splash")));
        QVERIFY(modulesOf()->module(QStringLiteral("MessageCard")));
        QVERIFY(modulesOf()->module(QStringLiteral("EPG")));
        QVERIFY(modulesOf()->module(QStringLiteral("ProgramCard")));
        QVERIFY(modulesOf()->module(QStringLiteral("TvQuality")));
        QVERIFY(qobject_cast<Zu::Vod::Presentation::PurchaseOptionsModule *>(modulesOf()->module(QStringLiteral("PurchaseOptions"))));
        QVERIFY(qobject_cast<Zu::Vod::Presentation::PreorderOptionsModule *>(modulesOf()->module(QStringLiteral("PreorderOptions"))));
        QVERIFY(qobject_cast<PlimModule *>(modulesOf()->module(QStringLiteral("Plim"))));
        auto *karaoke = qobject_cast<ZuKaraokeModule *>(modulesOf()->module(QStringLiteral("Karaoke")));
        QVERIFY(karaoke);
        QCOMPARE(Zu::KaraokeModuleAccess::instance(), static_cast<Zu::KaraokeModuleAccess *>(karaoke));
        QVERIFY(!modulesOf()->module(QStringLiteral("AssetQuality")));
        QVERIFY(qobject_cast<Zu::DevicesMenuModule *>(modulesOf()->module(QStringLiteral("Devices"))));
        QVERIFY(qobject_cast<Zu::MultiScreenModule *>(modulesOf()->module(QStringLiteral("MultiScreen"))));
        QVERIFY(qobject_cast<Zu::DiagnosticsModule *>(modulesOf()->module(QStringLiteral("Diagnostics"))));
        QVERIFY(qobject_cast<OrvZuScreenSaverModule *>(modulesOf()->module(QStringLiteral("ScreenSaver"))));
        // The pairing screen takes the remote's keys through the controller's seam.
        auto *pairing = qobject_cast<Zu::ZigbeePairingModule *>(modulesOf()->module(QStringLiteral("ZigbeePairing")));
        QVERIFY(pairing);
        QCOMPARE(Zu::ZigbeePairingAccess::instance(), static_cast<Zu::ZigbeePairingAccess *>(pairing));
        QCOMPARE(capture.count(QStringLiteral("screen modules not in the program yet:")), 1);
        QVERIFY(capture.contains(QStringLiteral("AssetQuality")));
        QVERIFY(!modulesOf()->activateModule(QStringLiteral("AssetQuality"), QString(), nullptr));
        QCOMPARE(modulesOf()->activeModuleName(), QString());
    }

    // The offer browser is opened for a result and asked to load the
    // offer; without the screen nothing opens and no answer ever comes.
    void offerBrowserForAResult()
    {
        OfferAnswers receiver;
        QVERIFY(!controller()->openOfferBrowser(QStringLiteral("PAYMENT_OFFER"), OrvCallback(&receiver, "onOfferAnswer")));
        d()->fillModules(Zu::programModuleTable());
        QVERIFY(modulesOf()->module(QStringLiteral("PromoCode")));
        auto *browser = qobject_cast<Zu::OfferBrowserModule *>(modulesOf()->module(QStringLiteral("OfferBrowser")));
        QVERIFY(browser);
        QVERIFY(controller()->openOfferBrowser(QStringLiteral("PAYMENT_OFFER"), OrvCallback(&receiver, "onOfferAnswer")));
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("OfferBrowser"));
        QCOMPARE(browser->window()->text(), QStringLiteral("OFFER_TEXT_LOADING"));
        browser->onButtonPressed(OrvZuStandardButtons::CANCEL);
        QCOMPARE(receiver.answers, QList<bool>{false});
    }

    // Whichever of style and profile comes last makes the modules, once; a
    // second style signal only reloads the bundle's style.
    void styleAndProfileGate_data()
    {
        QTest::addColumn<bool>("styleFirst");
        QTest::newRow("style first") << true;
        QTest::newRow("profile first") << false;
    }

    void styleAndProfileGate()
    {
        QFETCH(bool, styleFirst);
        d()->moduleTable = {{1, QStringLiteral("MainWindow"), Zu::ModuleTableRow::Always, 0, recording()}};
        if (styleFirst)
            controller()->onStyleLoaded();
        else
            controller()->onProfileLoaded();
        QVERIFY(built.isEmpty());
        QVERIFY(!d()->modulesCreated);
        if (styleFirst)
            controller()->onProfileLoaded();
        else
            controller()->onStyleLoaded();
        QCOMPARE(built.size(), 1);
        QVERIFY(d()->modulesCreated);
        controller()->onStyleLoaded();
        controller()->onProfileLoaded();
        QCOMPARE(built.size(), 1);
    }

    // The all-loaded step waits for both modules and the screens, in any
    // order, then runs the program and shows the first screen.
    void allLoaded_data()
    {
        QTest::addColumn<QString>("order"); // b: TV module, v: VOD module, m: modules made
        QTest::newRow("b v m") << "bvm";
        QTest::newRow("m v b") << "mvb";
        QTest::newRow("v m b") << "vmb";
    }

    void allLoaded()
    {
        QFETCH(QString, order);
        d()->fillModules(recordingTable());
        modulesOf()->activateModule(QStringLiteral("loadingScreen"), QString(), nullptr);
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(controller()->appLoadState(), 0);
            const QChar step = order.at(i);
            if (step == QLatin1Char('b'))
                controller()->onSDPBTVModuleInitialyLoaded();
            else if (step == QLatin1Char('v'))
                controller()->onSDPVODModuleInitialyLoaded();
            else {
                d()->modulesCreated = true;
                controller()->onSDPModulesChange();
            }
        }
        QCOMPARE(controller()->appLoadState(), 10);
        QCOMPARE(controller()->appState(), 1);
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("MainWindow"));
        QVERIFY(d()->initialScreenShown);
        QVERIFY(d()->discountNoticesEnabled && d()->promoNoticesEnabled);
        // The loading screen goes once the first screen is up.
        QVERIFY(!modulesOf()->module(QStringLiteral("loadingScreen")));
        // With the weather off, the town choice is not kept.
        QVERIFY(!modulesOf()->module(QStringLiteral("TownSelect")));
        // Once: a later load report changes nothing.
        journal.clear();
        controller()->onSDPBTVModuleInitialyLoaded();
        QVERIFY(journal.isEmpty());
    }

    // A while after the first screen the catalogue looks for the premieres
    // released while the program was off, once per start.
    void premiereCheckAfterFirstScreen()
    {
        struct Catalog : Zu::VodCatalogAccess
        {
            int checks = 0;
            bool inOpenedFolder() const override { return false; }
            bool openedFolderContains(int) const override { return false; }
            QList<OrvDataStorageItem> moviesFromOpenedFolder() const override { return {}; }
            Sdp::MovieFolders *movieFolders() const override { return nullptr; }
            void checkIfExpectedMovieReleasedWhileAppWasOff() override { ++checks; }
        } catalog;
        struct Services : Zu::ApplicationServices
        {
            Zu::VodCatalogAccess *catalog = nullptr;
            Zu::VodCatalogAccess *vodCatalog() const override { return catalog; }
        } services;
        services.catalog = &catalog;
        Zu::ApplicationServices *before = Zu::ApplicationServices::instance();
        Zu::ApplicationServices::setInstance(&services);
        d()->fillModules(recordingTable());
        d()->modulesCreated = true;
        QVERIFY(!d()->premiereCheckTimer.isActive());
        controller()->onSDPVODModuleInitialyLoaded();
        controller()->onSDPBTVModuleInitialyLoaded();
        QVERIFY(d()->premiereCheckTimer.isActive());
        QVERIFY(d()->premiereCheckTimer.isSingleShot());
        QCOMPARE(d()->premiereCheckTimer.interval(), 30000);
        QCOMPARE(catalog.checks, 0);
        // The timer's time comes: stepped, not waited for.
        d()->premiereCheckTimer.stop();
        QVERIFY(QMetaObject::invokeMethod(&d()->premiereCheckTimer, "timeout", Qt::DirectConnection));
        Zu::ApplicationServices::setInstance(before);
        QCOMPARE(catalog.checks, 1);
        QVERIFY(!d()->premiereCheckTimer.isActive());
    }

    void splashWhenEnabled()
    {
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("splashScreenEnabled"), true);
        d()->fillModules(recordingTable());
        d()->modulesCreated = true;
        controller()->onSDPVODModuleInitialyLoaded();
        controller()->onSDPBTVModuleInitialyLoaded();
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("Splash"));
    }

    // Once the program has loaded, a notice in the tool tip opens with Up on
    // the TV screen too: the key goes through the window system to whatever
    // has the focus.
    void upOpensTheToolTipNoticeOnTheTvScreen()
    {
        OrvNotificationEngine engine;
        OrvNotificationEngine::setInstance(&engine);
        Zu::NotificationController presenter;
        Zu::PresenterNotificationAccess access(&presenter);
        Zu::NotificationAccess::setInstance(&access);
        struct Services : Zu::ApplicationServices
        {
            Zu::NotificationController *presenter = nullptr;
            Zu::NotificationController *notificationController() const override { return presenter; }
        } services;
        services.presenter = &presenter;
        Zu::ApplicationServices *before = Zu::ApplicationServices::instance();
        Zu::ApplicationServices::setInstance(&services);
        const auto restore = qScopeGuard([this, before] {
            window.reset();
            Zu::ApplicationServices::setInstance(before);
            Zu::NotificationAccess::setInstance(nullptr);
            OrvNotificationEngine::setInstance(nullptr);
        });
        // The controller finds the presenter as it is made.
        window = std::make_unique<OrvZuUIBase>();
        presenter.init(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        d()->fillModules(recordingTable());
        d()->modulesCreated = true;
        controller()->onSDPVODModuleInitialyLoaded();
        controller()->onSDPBTVModuleInitialyLoaded();
        QCOMPARE(controller()->appLoadState(), int(Zu::ApplicationController::Loaded));
        modulesOf()->switchTo(QStringLiteral("TV"), QString());
        QCOMPARE(modulesOf()->activeModuleName(), QStringLiteral("TV"));

        auto *notice = new OrvNotification(QStringLiteral("HEADER"), QStringLiteral("TEXT"), OrvNotification::Normal);
        notice->setStartTime(orv_currentDateTime());
        engine.enableNotifications();
        QVERIFY(engine.addNotification(notice));
        engine.tick();
        QTRY_VERIFY(presenter.toolTip()->isVisible());
        QVERIFY(!presenter.dialog()->isVisible());

        QWindow *handle = window->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyPress, Qt::Key_Up,
                                                                                            Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyRelease,
                                                                                            Qt::Key_Up, Qt::NoModifier);
        QTRY_VERIFY(presenter.dialog()->isVisible());
        QCOMPARE(presenter.dialog()->headerText(), QStringLiteral("HEADER"));
    }

    // The main window's "forceToSelectProfile" answer shows the first screen.
    void firstScreenAfterProfileChoice()
    {
        d()->fillModules(recordingTable());
        QVERIFY(!d()->initialScreenShown);
        QVERIFY(d()->handleInstructionCompleted(
            QStringLiteral("instructionCompleted?instruction=forceToSelectProfile&status=cancel")));
        QVERIFY(!d()->initialScreenShown);
        QVERIFY(d()->handleInstructionCompleted(QStringLiteral("instructionCompleted?instruction=forceToSelectProfile&status=ok")));
        QVERIFY(d()->initialScreenShown);
        QVERIFY(!d()->handleInstructionCompleted(QStringLiteral("showBackground")));
    }

    // The scheduler's tasks on a set clock: the daily clean-up at the next
    // 03:00, the favourites' checks an hour (and ten minutes) on and five
    // minutes on; the platform windows only when configured.
    void periodicTasks_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QDateTime>("cleanUp");
        const QDate day(2026, 12, 15);
        QTest::newRow("02:59") << QTime(2, 59) << QDateTime(day, QTime(3, 0));
        QTest::newRow("03:01") << QTime(3, 1) << QDateTime(day.addDays(1), QTime(3, 0));
    }

    void periodicTasks()
    {
        QFETCH(QTime, start);
        QFETCH(QDateTime, cleanUp);
        const QDateTime now(QDate(2026, 12, 15), start);
        orv_freezeTime(now);
        OrvSDPVodModule vod(OrvSDP::instance());
        OrvTaskScheduler *scheduler = context->scheduler();
        scheduler->clear();
        d()->fillModules(recordingTable());
        LogCapture capture;
        d()->initPeriodicTasks();

        QList<QDateTime> times;
        for (OrvScheduleTask *task : scheduler->tasks())
            times << QDateTime::fromSecsSinceEpoch(task->time());
        // The first notice check five minutes on, then the hourly ones.
        QList<QDateTime> expected = {now.addSecs(300), now.addSecs(3600), now.addSecs(4200)};
        expected << cleanUp;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(times, expected);
        scheduler->clear();
        // No window configured: no banner, bonus or karaoke reload.
        QVERIFY(capture.contains(QStringLiteral("bannerRefreshInterval disabled")));
        QVERIFY(capture.contains(QStringLiteral("bonusRefreshInterval disabled")));
    }

    void periodicTasksWithoutFavourites()
    {
        orv_freezeTime(QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
        context->scheduler()->clear();
        d()->initPeriodicTasks();
        // The favourites' screen is not in the program: only the clean-up,
        // with a VOD module.
        QCOMPARE(context->scheduler()->tasks().size(), OrvSDPVodModule::instance() ? 1 : 0);
    }

    // Switching the language sends each module the language event once.
    void languageChangeRetranslatesOnce()
    {
        OrvSDP::instance()->setDeviceType(2);
        d()->fillModules(recordingTable());
        QVERIFY(d()->setupLocale(QLocale(QStringLiteral("ru_RU"))));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QList<OrvApplicationModule *> modules = modulesOf()->modules();
        QList<int> before;
        for (OrvApplicationModule *module : modules) {
            if (auto *counted = qobject_cast<LanguageModule *>(module))
                before << counted->languageEvents;
        }
        QVERIFY(d()->setupLocale(QLocale(QStringLiteral("en_US"))));
        QCOMPARE(stb->keyboardLayout, QStringLiteral("EN"));
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        QTRY_VERIFY([&] {
            for (OrvApplicationModule *module : modules) {
                auto *counted = qobject_cast<LanguageModule *>(module);
                if (counted && counted->languageEvents == 0)
                    return false;
            }
            return true;
        }());
        QCoreApplication::processEvents();
        int index = 0;
        for (OrvApplicationModule *module : modules) {
            if (auto *counted = qobject_cast<LanguageModule *>(module)) {
                QCOMPARE(counted->languageEvents - before.at(index), 1);
                ++index;
            }
        }
        QCOMPARE(QCoreApplication::translate("Zu::ApplicationController", "TOOLTIP_OK"), QStringLiteral("OK"));
    }

    // A hotel guest chooses the interface language before the start goes
    // on: the choice is installed, then the styles and services load.
    void hotelGuestChoosesLanguage()
    {
        OrvSDPAccount &account = OrvSDP::instance()->account();
        const QString before = account.accountType;
        account.accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        LogCapture capture;
        controller()->onOfferAccepted();
        QVERIFY(!capture.contains(QStringLiteral("loading styles and services")));
        OrvTextBrowserWindow *selector = d()->languageSelector->window();
        QVERIFY(selector);
        QVERIFY(!selector->isHidden());
        QCOMPARE(selector->parentWidget(), static_cast<QWidget *>(window.get()));
        d()->languageSelector->processButton(OrvZuStandardButtons::RUSSIAN);
        account.accountType = before;
        QVERIFY(selector->isHidden());
        QVERIFY(capture.contains(QStringLiteral("Use language for temporary purpose: \"ru_RU\"")));
        QVERIFY(capture.contains(QStringLiteral("loading styles and services")));
    }

    // Bad and repeated locale names change nothing.
    void localeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("logged");
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("underscore") << "_" << false << "locale is wrong";
        QTest::newRow("no translation") << "xx_YY" << false << "locale is wrong";
        QTest::newRow("same again") << "en_GB" << false << "Try to set same local, call will be ignored";
        QTest::newRow("other language") << "ru_RU" << true << QString();
    }

    void localeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, applied);
        QFETCH(QString, logged);
        QVERIFY(d()->setupLocale(QLocale(QStringLiteral("en_GB"))) || orvApp->locale().name() == QLatin1String("en_GB"));
        LogCapture capture;
        controller()->setLocale(name);
        QCOMPARE(orvApp->locale().name() != QLatin1String("en_GB"), applied);
        if (!logged.isEmpty())
            QVERIFY2(capture.contains(logged), qPrintable(capture.lines().join(QLatin1Char('\n'))));
        if (name.isEmpty())
            QVERIFY(capture.lines().isEmpty());
    }

    // The translation of a locale name, else of its language code.
    void translationFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("hotelFile");
        QTest::newRow("code") << "ru" << ":/core/ZuUI_lang_ru.qm" << ":/core/zuui_hotel_ru.qm";
        QTest::newRow("name") << "en_US" << ":/core/ZuUI_lang_en.qm" << ":/core/zuui_hotel_en.qm";
        QTest::newRow("unknown") << "xx_YY" << ":/core/ZuUI_lang_xx.qm" << ":/core/zuui_hotel_xx.qm";
        QTest::newRow("empty") << "" << ":/core/ZuUI_lang_.qm" << ":/core/zuui_hotel_.qm";
    }

    void translationFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, hotelFile);
        QCOMPARE(Zu::interfaceTranslationFile(name), file);
        QCOMPARE(Zu::hotelTranslationFile(name), hotelFile);
    }

    // The weather city: absent, junk, foreign or valid.
    void weatherCity_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("choiceNeeded");
        QTest::addColumn<QString>("logged");
        QTest::newRow("absent") << QVariant() << true << "registry value \"weatherCity\" is invalid:";
        QTest::newRow("junk") << QVariant(QStringLiteral("Moscow")) << true << "registry value \"weatherCity\" is invalid:";
        QTest::newRow("foreign") << QVariant(42) << true << "is not presented in current MRF:";
        QTest::newRow("valid") << QVariant(QStringLiteral("7")) << false << QString();
    }

    void weatherCity()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, choiceNeeded);
        QFETCH(QString, logged);
        LogCapture capture;
        QCOMPARE(Zu::ApplicationControllerPrivate::weatherCityNeedsChoice(value, {3, 7, 11}, QStringLiteral("77")),
                 choiceNeeded);
        if (!logged.isEmpty())
            QVERIFY(capture.contains(logged));
    }
};

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(core_translations);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvApplication app(argc, argv, nullptr, false, true, new OrvZuFrameworkFactory);
    tst_ApplicationControllerModules test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationcontrollermodules.moc"
