// The program's home screen as the composition root builds it: the main
// window module over the real menu, promo band and shelves, inside the
// main window with every screen module registered. Keys go through the
// window system; OK on a menu entry must make that entry's screen the
// module controller's active module, and each screen opened so must fill
// the main window with its title and content.

#include "orvzuwiring.h"

#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationservices.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/modules/orvzumenumodule.h"
#include "app/orvzumainwindowmodule.h"
#include "app/orvzuuibase.h"
#include "core/orvconfig.h"
#include "core/orvregistry.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "models/orvzuuimainmenumodel.h"
#include "platform/client/orvsdp.h"
#include "services/orvzusearchmodule.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"
#include "widgets/orvzumainwindow.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzuuidialogs.h"
#include "infrastructure/helpers/orvnotificationengine.h"

#include "programstyles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "teststbbase.h"
#include "windowkeys.h"

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtGui/QStandardItemModel>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

#include <algorithm>
#include <memory>

namespace {

QHash<QString, QString> profile(const QString &id, const QString &name, bool current, const QString &pin = QString())
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("isMaster"), current ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isCurrent"), current ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("pin"), pin},
            {QStringLiteral("pinEnable"), pin.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")},
            {QStringLiteral("maxAllow"), QStringLiteral("4")}};
}

const char SetCurrentProfile[] = "ServiceAccount/set_current_profile";

} // namespace

class tst_ProgramHomeScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestStbBase> stb;
    std::unique_ptr<OrvRegistry> registry;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvZuUIBase> window;
    OrvApplicationModuleController *modules = nullptr;
    OrvZuMainWindowModule *home = nullptr;
    OrvZuMainWindow *view = nullptr;
    OrvZuMainMenuWindow *band = nullptr;
    OrvZuUIMainMenuModel *menu = nullptr;

    void showHome()
    {
        // Whatever a screen left open, the home screen alone.
        modules->deactivateAllActive();
        modules->activateModule(QStringLiteral("MainWindow"));
        QTRY_COMPARE_WITH_TIMEOUT(modules->activeModuleName(), QStringLiteral("MainWindow"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(home->currentState(), int(OrvZuMainWindowModule::MenuState), 5000);
        // The state's entry action runs from the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(band->mode(), OrvZuMainMenuWindow::MainMenuFocused, 5000);
        QWidget *strip = band->findChild<QWidget *>(QStringLiteral("MainMenu"));
        // Where the keys go.
        QTRY_VERIFY_WITH_TIMEOUT(strip && strip->hasFocus(), 5000);
    }

    // The screen's view, once it is the active module's and shown; null
    // when it is not.
    void shownScreen(const QString &name, QWidget **shown)
    {
        *shown = nullptr;
        OrvApplicationModule *screen = modules->module(name);
        QVERIFY(screen);
        QWidget *view = screen->view();
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(modules->activeModuleName(), name, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 5000);
        // Past the fade-in.
        QTRY_VERIFY_WITH_TIMEOUT(!view->graphicsEffect() || !view->graphicsEffect()->isEnabled(), 5000);
        *shown = view;
    }

    // Opens the screen by name, as the links of other screens do.
    template<typename View> View *openScreen(const QString &name, const QString &instructions = QString())
    {
        modules->activateModule(name, instructions);
        QWidget *shown = nullptr;
        shownScreen(name, &shown);
        return qobject_cast<View *>(shown);
    }

    // Shown on the screen: visible, inside the window, wide enough for what
    // it says.
    static bool isShown(QWidget *widget, QWidget *window)
    {
        if (!widget || !widget->isVisibleTo(window))
            return false;
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (area.isEmpty() || !window->rect().contains(area))
            return false;
        const auto *label = qobject_cast<QLabel *>(widget);
        return !label || label->wordWrap() || area.width() >= label->sizeHint().width();
    }

    static QLabel *labelSaying(QWidget *view, const QString &text)
    {
        const QList<QLabel *> labels = view->findChildren<QLabel *>();
        const auto found = std::find_if(labels.begin(), labels.end(), [&text](QLabel *label) { return label->text() == text; });
        return found == labels.end() ? nullptr : *found;
    }

    // The strips slide for a moment; a key while they slide only ends the
    // slide, as on the box.
    void press(int key)
    {
        WindowKeys::press(window.get(), key);
        const QList<QTimeLine *> slides = band->findChildren<QTimeLine *>();
        QTRY_VERIFY_WITH_TIMEOUT(
            std::none_of(slides.begin(), slides.end(), [](QTimeLine *slide) { return slide->state() == QTimeLine::Running; }),
            5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb = std::make_unique<TestStbBase>();
        stb->resolution = OrvStb::HD720;
        stb->board = QStringLiteral("orv-b200");
        OrvStb::resetBoardTypeCache();
        registry = std::make_unique<OrvRegistry>();
        sim = std::make_unique<SdpSimulator>();
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->setAnswer(
            QStringLiteral("ServiceAccount/list_profiles"),
            SdpSimulator::okAnswer({profile(QStringLiteral("5"), QStringLiteral("Основной"), true),
                                    profile(QStringLiteral("9"), QStringLiteral("Дети"), false, QStringLiteral("2468"))}));
        sim->setAnswer(QLatin1String(SetCurrentProfile), SdpSimulator::okAnswer({}));
        // The program's client, with its profile engine, before anything asks for it.
        Zu::installServices();
        context = std::make_unique<Zu::ApplicationContext>();
        setGlobalApplicationContext(context.get());
        OrvSDP *client = OrvSDP::instance();
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        auto *profiles = qobject_cast<OrvUserProfileEngine *>(client->profiles());
        QVERIFY(profiles);
        profiles->load();
        QTRY_COMPARE_WITH_TIMEOUT(profiles->profileIds().size(), 2, 10000);

        window = std::make_unique<OrvZuUIBase>();
        window->resize(1280, 720);
        Zu::ApplicationControllerPrivate *controller = Zu::ApplicationControllerPrivate::get(window->controller());
        controller->fillModules(controller->moduleTable);
        modules = window->controller()->moduleController();
        home = qobject_cast<OrvZuMainWindowModule *>(modules->module(QStringLiteral("MainWindow")));
        QVERIFY(home);
        view = qobject_cast<OrvZuMainWindow *>(home->view());
        QVERIFY(view);
        band = qobject_cast<OrvZuMainMenuWindow *>(view->menuAndPromoWidget());
        QVERIFY(band);
        menu = home->findChild<OrvZuUIMainMenuModel *>();
        QVERIFY(menu);
        // As the style gate does: the styles, then the configuration.
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true);
        QVERIFY(QResource::registerResource(bundle));
        QString failed;
        // The program's shared dialogs over the window, the PIN prompt among them.
        QVERIFY(Zu::ApplicationServices::instance()->createDialogs(window.get()));
        QVERIFY2(applyProgramStyles(window.get(), true, &failed), qPrintable(failed));
        home->readConfig(OrvConfig::instance());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        showHome();
    }

    void cleanupTestCase()
    {
        window.reset();
        Zu::uninstallServices();
        setGlobalApplicationContext(nullptr);
        sim.reset();
        context.reset();
        registry.reset();
        stb.reset();
    }

    void leftAndRightMoveAlongTheMenu()
    {
        showHome();
        QCOMPARE(band->currentMainMenuIndex().row(), menu->defaultMenuItem());
        const int last = menu->rowCount() - 1;
        auto *strip = band->findChild<OrvCenteredItemView *>(QStringLiteral("MainMenu"));
        QVERIFY(strip);
        // Each entry's logo, the centred square of its tile, is drawn whole
        // inside the strip or not at all.
        const auto wholeLogos = [strip, this, last] {
            for (int row = 0; row <= last; ++row) {
                const QRect tile = strip->visualRect(menu->index(row, 0));
                const int side = qMin(tile.width(), tile.height());
                const QRect logo(tile.center().x() - side / 2, tile.y(), side, tile.height());
                if (logo.intersects(strip->rect()) && !strip->rect().contains(logo))
                    return false;
            }
            return true;
        };
        QVERIFY(wholeLogos());
        for (int row = 1; row <= last; ++row) {
            press(Qt::Key_Right);
            QCOMPARE(band->currentMainMenuIndex().row(), row);
            QVERIFY2(wholeLogos(), qPrintable(QString::number(row)));
        }
        // The strip does not wrap.
        press(Qt::Key_Right);
        QCOMPARE(band->currentMainMenuIndex().row(), last);
        press(Qt::Key_Left);
        QCOMPARE(band->currentMainMenuIndex().row(), last - 1);
        band->setCurrentIndexToMainMenu(menu->index(menu->defaultMenuItem()));
    }

    void downToBandAndShelvesUpToProfiles()
    {
        showHome();
        press(Qt::Key_Down);
        QCOMPARE(home->currentState(), int(OrvZuMainWindowModule::PromoState));
        QTRY_COMPARE_WITH_TIMEOUT(band->mode(), OrvZuMainMenuWindow::PromoFocused, 5000);
        press(Qt::Key_Down);
        QCOMPARE(home->currentState(), int(OrvZuMainWindowModule::ShelvesState));
        QTRY_COMPARE_WITH_TIMEOUT(view->currentVodShelf(), 0, 5000);
        QCOMPARE(view->vodShelfCount(), 2);
        // Down moves between the shelves; Up on the first goes back to the band.
        press(Qt::Key_Down);
        QCOMPARE(view->currentVodShelf(), 1);
        press(Qt::Key_Up);
        QCOMPARE(view->currentVodShelf(), 0);
        press(Qt::Key_Up);
        QCOMPARE(home->currentState(), int(OrvZuMainWindowModule::PromoState));
        press(Qt::Key_Up);
        QCOMPARE(home->currentState(), int(OrvZuMainWindowModule::MenuState));
        // Two profiles: Up opens the choice; Back closes it.
        press(Qt::Key_Up);
        QCOMPARE(home->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState));
        QTRY_VERIFY_WITH_TIMEOUT(view->isUserProfileWindowVisible(), 5000);
        QCOMPARE(view->currentProfileIndex().row(), 0);
        press(Qt::Key_Down);
        QCOMPARE(home->currentState(), int(OrvZuMainWindowModule::MenuState));
        QTRY_VERIFY_WITH_TIMEOUT(!view->isUserProfileWindowVisible(), 5000);
    }

    void profileWithAPin_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("switched") << false;
        QTest::newRow("refused by the platform") << true;
    }

    // The children's profile asks its PIN, typed with the remote's digits.
    // Once the prompt is gone the home screen has the keys again: on the
    // menu when the profile changed, on the choice with a notice when the
    // platform refused.
    void profileWithAPin()
    {
        QFETCH(bool, refused);
        showHome();
        auto *profiles = qobject_cast<OrvUserProfileEngine *>(OrvSDP::instance()->profiles());
        QVERIFY(profiles);
        OrvNotificationEngine *notices = OrvNotificationEngine::instance();
        QVERIFY(notices);
        const qsizetype noticesBefore = notices->notifications().size();
        if (refused)
            sim->setAnswer(QLatin1String(SetCurrentProfile), SdpSimulator::errorAnswer(7, QStringLiteral("Busy")));
        const auto restore = qScopeGuard([this, profiles] {
            sim->setAnswer(QLatin1String(SetCurrentProfile), SdpSimulator::okAnswer({}));
            profiles->setCurrentProfileNoPinCheck(profiles->profile(OrvId(5)));
        });
        press(Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(view->isUserProfileWindowVisible(), 5000);
        press(Qt::Key_Right);
        QCOMPARE(view->currentProfileIndex().row(), 1);

        // The prompt runs its own event loop: the digits go from there.
        OrvZuPinDialog *pin = OrvZuUIDialogs::pinDialog();
        QVERIFY(pin);
        QTimer typist;
        typist.setInterval(10);
        connect(&typist, &QTimer::timeout, this, [&typist, pin] {
            if (QApplication::activeWindow() != pin)
                return;
            typist.stop();
            WindowKeys::type(pin, QStringLiteral("2468"));
            // Queued, as the remote's keys arrive: the prompt closes from
            // the window system's own turn of the event loop.
            QWindow *target = pin->windowHandle();
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QWindowSystemInterface::handleKeyEvent(target, type, Qt::Key_Return, Qt::NoModifier);
        });
        typist.start();
        WindowKeys::press(window.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!typist.isActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!pin->isVisible(), 10000);
        // Activations the platform still holds for the prompt come first.
        QWindowSystemInterface::flushWindowSystemEvents();

        if (!refused) {
            QTRY_COMPARE_WITH_TIMEOUT(home->currentState(), int(OrvZuMainWindowModule::MenuState), 5000);
            QCOMPARE(profiles->currentProfile()->id(), OrvId(9));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window.get(), 5000);
            QWidget *strip = band->findChild<QWidget *>(QStringLiteral("MainMenu"));
            QTRY_VERIFY_WITH_TIMEOUT(strip && strip->hasFocus(), 5000);
            QCOMPARE(band->mode(), OrvZuMainMenuWindow::MainMenuFocused);
            // And the keys reach it.
            const int row = band->currentMainMenuIndex().row();
            press(Qt::Key_Right);
            QCOMPARE(band->currentMainMenuIndex().row(), row + 1);
            press(Qt::Key_Left);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(home->currentState(), int(OrvZuMainWindowModule::ProfileSelectionState), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(view->isUserProfileWindowVisible(), 5000);
        QCOMPARE(profiles->currentProfile()->id(), OrvId(5));
        const QList<OrvNotificationPtr> shown = notices->notifications();
        QCOMPARE(shown.size(), noticesBefore + 1);
        const OrvNotificationPtr refusal = shown.last();
        QCOMPARE(refusal->header(), QCoreApplication::translate("QObject", "PROFILE_CHANGE_ERROR"));
        QVERIFY2(refusal->text().contains(QLatin1String("Busy")), qPrintable(refusal->text()));
        notices->remove(refusal);
        press(Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(home->currentState(), int(OrvZuMainWindowModule::MenuState), 5000);
        QWidget *strip = band->findChild<QWidget *>(QStringLiteral("MainMenu"));
        QTRY_VERIFY_WITH_TIMEOUT(strip && strip->hasFocus(), 5000);
    }

    // Each shelf row ends after its last whole cover inside the safe area,
    // also when its covers run on past the screen; the focused cover is
    // framed above the covers.
    void shelvesShowWholeCoversAndFrameTheFocusedOne()
    {
        showHome();
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentVodShelf(), 0, 5000);
        OrvListView *list = view->shelfList(0);
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 5000);
        // More covers than the screen is wide; the sample account has none.
        QAbstractItemModel *own = list->model();
        QStandardItemModel covers;
        for (int i = 0; i < 30; ++i)
            covers.appendRow(new QStandardItem(QStringLiteral("Фильм %1").arg(i)));
        list->setModel(&covers);
        list->setCurrentIndex(covers.index(0, 0));
        const auto restore = qScopeGuard([list, own] { list->setModel(own); });
        const QRect safe = safeAreaRect(view->size());
        const QRect row(list->mapTo(view, QPoint(0, 0)), list->size());
        QVERIFY2(safe.contains(row),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(row.x()).arg(row.y()).arg(row.width()).arg(row.height())));
        const auto *frame = dynamic_cast<const OrvRectDecorator *>(list->selectionFrame());
        QVERIFY(frame);
        QCOMPARE(frame->drawingType(), OrvRectDecorator::Outline);
        QVERIFY(frame->outlineWidth() > 0);
        QCOMPARE(list->selectionFrameOrder(), OrvListView::SelectionFrameAboveItems);
        // Along the row to its end: every cover drawn is drawn whole, once
        // the row has slid to its place.
        const int rows = list->model()->rowCount();
        const auto wholeCovers = [list, rows] {
            for (int r = 0; r < rows; ++r) {
                const QRect cover = list->visualRect(list->model()->index(r, 0));
                if (cover.intersects(list->rect()) && !list->rect().contains(cover))
                    return false;
            }
            return true;
        };
        for (int step = 0; step < rows; ++step) {
            QTRY_VERIFY2_WITH_TIMEOUT(wholeCovers(), qPrintable(QStringLiteral("step %1").arg(step)), 5000);
            press(Qt::Key_Right);
        }
        QCOMPARE(list->currentIndex().row(), rows - 1);
        QTRY_VERIFY_WITH_TIMEOUT(list->rect().contains(list->visualRect(list->currentIndex())), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(wholeCovers(), 5000);
        showHome();
    }

    void okOpensEachEntrysScreen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::newRow("TV") << "tv"
                            << "TV";
        QTest::newRow("guide") << "epg"
                               << "EPG";
        QTest::newRow("video") << "video"
                               << "VideoMenu";
        QTest::newRow("services and account") << "services"
                                              << "Service";
        QTest::newRow("internet services") << "internet"
                                           << "Internet";
        QTest::newRow("media") << "media"
                               << "Devices";
        QTest::newRow("settings") << "settings"
                                  << "Settings";
    }

    void okOpensEachEntrysScreen()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QVERIFY(modules->module(screen));
        showHome();
        band->setCurrentIndexToMainMenu(menu->index(menu->defaultMenuItem()));
        const int row = menu->rowOf(entry);
        QVERIFY(row >= 0);
        for (int step = menu->defaultMenuItem(); step < row; ++step)
            press(Qt::Key_Right);
        QCOMPARE(band->currentMainMenuIndex().row(), row);
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(modules->activeModuleName(), screen, 5000);
        // The screen takes the whole window, not a corner of it.
        QWidget *opened = nullptr;
        shownScreen(screen, &opened);
        QVERIFY(opened);
        if (opened != window.get() && opened->parentWidget() == window.get())
            QCOMPARE(opened->geometry(), window->contentsRect());
    }

    // The search: its title, the keyboard with its field, and the hint
    // while nothing is typed; typed letters go to the field.
    void searchShowsItsFieldAndTakesLetters()
    {
        showHome();
        auto *view = openScreen<QWidget>(QStringLiteral("Search"));
        QVERIFY(view);
        QCOMPARE(view->geometry(), window->contentsRect());
        auto *search = qobject_cast<OrvZuSearchModule *>(modules->module(QStringLiteral("Search")));
        QVERIFY(search);
        QVERIFY(isShown(labelSaying(view, OrvZuSearchModule::tr("SEARCH")), window.get()));
        OrvZuContentSearchFrame *frame = search->searchFrame();
        QVERIFY(isShown(frame, window.get()));
        QVERIFY(isShown(frame->keyboardPanel(), window.get()));
        QVERIFY(isShown(frame->infoLabel(), window.get()));
        QCOMPARE(frame->infoText(), OrvZuSearchModule::tr("HOW_TO_USE_A_SEARCH"));
        QSignalSpy typed(frame, &OrvZuContentSearchFrame::textChanged);
        WindowKeys::type(window.get(), QStringLiteral("ab"));
        QTRY_COMPARE_WITH_TIMEOUT(typed.size(), 1, 5000);
        QCOMPARE(frame->text(), QStringLiteral("ab"));
        QVERIFY(isShown(frame->infoLabel(), window.get()));
        press(Orv::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(modules->activeModuleName() != QLatin1String("Search"), 5000);
    }

    // The guide and the bills: the category column and the header over the
    // whole window, and the guide's channel frame beside them.
    void categoryScreensFillTheWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("contentShown");
        QTest::newRow("guide") << "EPG" << true;
        // The sample platform's bill list names no period.
        QTest::newRow("bills") << "Bills" << false;
    }

    void categoryScreensFillTheWindow()
    {
        QFETCH(QString, screen);
        QFETCH(bool, contentShown);
        showHome();
        auto *view = openScreen<OrvZuCategorizedContentWindow>(screen);
        QVERIFY(view);
        QCOMPARE(view->geometry(), window->contentsRect());
        QVERIFY(isShown(view->categoryPanel(), window.get()));
        QVERIFY(isShown(view->headerWidget(), window.get()));
        if (contentShown)
            QVERIFY(isShown(view->view(view->activeViewIndex()), window.get()));
        press(Orv::Key_Back);
    }

    // The video menu shows its whole title and its entries, and OK opens
    // the first one.
    void videoMenuShowsItsTitleAndEntries()
    {
        showHome();
        auto *view = openScreen<OrvZuMenuWindow>(QStringLiteral("VideoMenu"));
        QVERIFY(view);
        QCOMPARE(view->geometry(), window->contentsRect());
        QVERIFY(!view->headerText().isEmpty());
        QVERIFY(isShown(labelSaying(view, view->headerText()), window.get()));
        QVERIFY(isShown(view->listView(), window.get()));
        QVERIFY(view->listView()->model()->rowCount() > 0);
        const QModelIndex first = view->listView()->model()->index(0, 0);
        QVERIFY(view->listView()->visualRect(first).isValid());
        // Its entries are tiles side by side.
        const QRect second = view->listView()->visualRect(view->listView()->model()->index(1, 0));
        QCOMPARE(second.top(), view->listView()->visualRect(first).top());
        QVERIFY(second.left() > view->listView()->visualRect(first).right());
        // The first entry stands on the highlight from the start: OK opens it.
        QCOMPARE(view->currentIndex(), first);
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(modules->activeModuleName(), first.data(OrvZuMenuModule::ModuleNameRole).toString(), 5000);
    }

    // The service card opened by a link: a card centred over the screen,
    // with room for its text and buttons.
    void serviceCardIsACentredCard()
    {
        showHome();
        auto *card = openScreen<OrvTextBrowserWindow>(QStringLiteral("ServiceCard"), QStringLiteral("linkTo?serviceId=1"));
        QVERIFY(card);
        const QRect area = window->contentsRect();
        QVERIFY(area.contains(card->geometry()));
        QVERIFY(card->width() >= area.width() / 3);
        QVERIFY(card->height() >= area.height() / 3);
        QVERIFY(qAbs(card->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(card->geometry().center().y() - area.center().y()) <= 1);
        QVERIFY(isShown(card->textBrowser(), window.get()));
        modules->deactivateAllActive();
    }
};

QTEST_MAIN(tst_ProgramHomeScreen)
#include "tst_programhomescreen.moc"
