// The search screen offscreen with keys through the window system, over a
// movie and a programme source: typed texts, the key table's transitions,
// the hints and notices of each state, the category counts, the details
// of each kind, and with the program's styles the help and the results
// reached from the keyboard by keys.

#include "services/orvzusearchmodule.h"

#include "programstyles.h"
#include "servicesrig.h"
#include "windowkeys.h"

#include "btvsourcedouble.h"
#include "vodsourcedouble.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvzusearchcategorymodel.h"
#include "models/orvzusearchmodel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvkeyboard.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/orvzukeyboardcontroller.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

const int Back = Orv::Key_Back;
const int Ok = Qt::Key_Return;

struct SearchRig
{
    VodSourceDouble movies;
    BtvSourceDouble programs;
    ServicesHost host;
    OrvZuSearchModule module;

    SearchRig()
    {
        movies.allMovies = {VodSourceDouble::record("movie", 11, QStringLiteral("Москва слезам не верит")),
                            VodSourceDouble::record("movie", 12, QStringLiteral("Ёжик в тумане"))};
        programs.guides.insert(QStringLiteral("4"), {BtvSourceDouble::program(41, 4, 0, 60, QStringLiteral("Новости. Москва")),
                                                     BtvSourceDouble::program(42, 4, 60, 120, QStringLiteral("Ералаш"))});
        opened = host.open(&module);
    }
    // The window goes before the models it shows.
    ~SearchRig() { delete module.view(); }

    bool opened = false;

    OrvZuCategorizedContentWindow *window() const { return module.window(); }
    OrvZuContentSearchFrame *frame() const { return module.searchFrame(); }
    int state() const { return module.controller()->currentState(); }
    // Focus on the first result, as Right from the keyboard's last column
    // puts it.
    void toResults()
    {
        frame()->setCurrentIndexToFirst();
        frame()->listView()->setFocus();
    }
};

} // namespace

class tst_OrvZuSearchModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        OrvZuKeyboardController::setDelayScaleForTest(0);
    }
    void cleanupTestCase() { OrvZuKeyboardController::setDelayScaleForTest(1); }

    void keysReachTheResults_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    // With the program's styles, in the module's own window as the program
    // shows it: typed on the keyboard, the results are reached by Right from
    // the keys' last column, and OK on a result opens its details.
    void keysReachTheResults()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        VodSourceDouble movies;
        movies.allMovies = {VodSourceDouble::record("movie", 11, QStringLiteral("Москва слезам не верит"))};
        BtvSourceDouble programs;
        OrvZuSearchModule module;
        // The window goes before the module's models.
        QWidget screen;
        module.initView(&screen);
        QWidget *view = module.view();
        QVERIFY(look.apply(&screen, size));
        view->setGeometry(screen.rect());
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        view->show();
        module.activate();
        OrvKeyboard *keyboard = module.searchFrame()->keyboardPanel()->keyboard();
        QTRY_VERIFY(keyboard->hasFocus());
        for (const QString &letter : {QStringLiteral("м"), QStringLiteral("о")}) {
            const QList<ButtonItem> &items = keyboard->buttonItems();
            const auto item = std::find_if(items.cbegin(), items.cend(),
                                           [&letter](const ButtonItem &key) { return key.button.text() == letter; });
            QVERIFY(item != items.cend());
            keyboard->setCurrentButton(item->row, item->column);
            WindowKeys::press(keyboard, Ok);
        }
        QTRY_COMPARE(module.searchModel()->rowCount(), 1);
        OrvListView *list = module.searchFrame()->listView();
        QTRY_VERIFY(list->isVisible());
        for (int guard = 0; keyboard->hasFocus() && guard < keyboard->columnCount(keyboard->currentRow()); ++guard)
            WindowKeys::press(keyboard, Qt::Key_Right);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(module.controller()->currentState(), int(OrvZuSearchModule::ResultListState));
        WindowKeys::press(list, Ok);
        QCOMPARE(module.controller()->currentState(), int(OrvZuSearchModule::DetailsState));
        QTRY_VERIFY(module.movieDetailsWindow()->isVisible());
        QTRY_VERIFY(module.movieDetailsWindow()->isAncestorOf(QApplication::focusWidget()));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("noticeShown");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("one letter") << "м" << 0 << "HOW_TO_USE_A_SEARCH" << true << QList<int>{0, 0, 0};
        QTest::newRow("blanks and one letter") << "    м" << 0 << "HOW_TO_USE_A_SEARCH" << true << QList<int>{0, 0, 0};
        QTest::newRow("blanks only") << "   " << 0 << "HOW_TO_USE_A_SEARCH" << true << QList<int>{0, 0, 0};
        QTest::newRow("second letter searches") << "мо" << 2 << "NOT_FOUND" << false << QList<int>{2, 1, 1};
        QTest::newRow("е finds ё") << "еж" << 1 << "NOT_FOUND" << false << QList<int>{1, 0, 1};
        QTest::newRow("word start only") << "осква" << 0 << "NOT_FOUND" << true << QList<int>{0, 0, 0};
        QTest::newRow("expression characters") << "[*" << 0 << "NOT_FOUND" << true << QList<int>{0, 0, 0};
    }

    // Each text searches at once; the notice and the counts follow.
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(QString, notice);
        QFETCH(bool, noticeShown);
        QFETCH(QList<int>, counts);
        SearchRig rig;
        QVERIFY(rig.opened);
        rig.frame()->setText(text);
        QCOMPARE(rig.module.searchModel()->rowCount(), rows);
        QCOMPARE(rig.frame()->infoText(), notice);
        QCOMPARE(rig.frame()->isInfoVisible(), noticeShown);
        QList<int> shown;
        for (int row = 0; row < rig.module.categoryModel()->rowCount(); ++row)
            shown << rig.module.categoryModel()->index(row, 0).data(OrvZuSearchCategoryModel::CountRole).toInt();
        QCOMPARE(shown, counts);
        QCOMPARE(rig.state(), int(OrvZuSearchModule::ResultListState));
        if (!rows)
            QCOMPARE(rig.window()->headerWidget()->subHeaderText(), QString());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("windowState");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<int>("exits");
        const QStringList resultHints{"TOOLTIP_BACK", "TOOLTIP_OK", "TOOLTIP_GO_TO_CATEGORY"};
        const QStringList plainHints{"TOOLTIP_BACK", "TOOLTIP_OK"};
        const QStringList detailHints{"TOOLTIP_BACK_TO_SEARCH_LIST", "TOOLTIP_OK"};
        QTest::newRow("opened: the results") << "" << QList<int>{} << 2 << 1 << resultHints << 0;
        QTest::newRow("Back on the results leaves") << "мо" << QList<int>{Back} << 0 << 1 << plainHints << 1;
        QTest::newRow("Home on the results leaves") << "мо" << QList<int>{Qt::Key_Home} << 0 << 1 << plainHints << 1;
        QTest::newRow("OK on a result: details") << "мо" << QList<int>{Ok} << 3 << 2 << detailHints << 0;
        QTest::newRow("Back on the details: results")
            << "мо" << QList<int>{Ok, Back} << 2 << 1 << resultHints << 0;
        QTest::newRow("Home on the details: results")
            << "мо" << QList<int>{Ok, Qt::Key_Home} << 2 << 1 << resultHints << 0;
    }

    void keys()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, windowState);
        QFETCH(QStringList, hints);
        QFETCH(int, exits);
        SearchRig rig;
        QVERIFY(rig.opened);
        QSignalSpy exited(&rig.module, &OrvApplicationModule::exit);
        if (!text.isEmpty()) {
            rig.frame()->setText(text);
            rig.toResults();
        }
        for (int key : keys)
            WindowKeys::press(rig.host.focusOrHost(), key);
        QCOMPARE(rig.state(), state);
        QCOMPARE(rig.window()->state(), windowState);
        QCOMPARE(rig.window()->activeViewIndex(), 0);
        QCOMPARE(rig.window()->categoryPanel()->headerWidget()->headerText(), QStringLiteral("SEARCH"));
        QCOMPARE(rig.window()->categoryPanel()->headerWidget()->subHeaderText(), QStringLiteral("Categories"));
        QCOMPARE(ServicesHost::hintTexts(rig.module.tooltip()), hints);
        QCOMPARE(exited.count(), exits);
    }

    // Back from the results forgets the search: the next visit starts empty
    // with all categories; leaving otherwise keeps text, results and details.
    void nextVisit()
    {
        SearchRig rig;
        QVERIFY(rig.opened);
        rig.frame()->setText(QStringLiteral("мо"));
        rig.window()->setCurrentCategoryIndex(rig.module.categoryModel()->index(2, 0));
        rig.window()->selectCurrentCategory();
        QCOMPARE(rig.module.searchModel()->rowCount(), 1);
        rig.module.deactivate();
        rig.module.activate();
        QCOMPARE(rig.frame()->text(), QStringLiteral("мо"));
        QCOMPARE(rig.module.searchModel()->rowCount(), 1);

        WindowKeys::press(rig.host.focusOrHost(), Back);
        rig.module.deactivate();
        rig.module.activate();
        QCOMPARE(rig.frame()->text(), QString());
        QCOMPARE(rig.module.searchModel()->rowCount(), 0);
        QCOMPARE(rig.window()->currentCategoryIndex().row(), 0);
        QCOMPARE(rig.frame()->infoText(), QStringLiteral("HOW_TO_USE_A_SEARCH"));
        QCOMPARE(rig.state(), int(OrvZuSearchModule::ResultListState));
    }

    // The details widget by the result's kind; a new result set while the
    // details are open returns to the list.
    void detailsPerKind_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("movie");
        QTest::newRow("programme") << 1 << false;
        QTest::newRow("movie") << 2 << true;
    }

    void detailsPerKind()
    {
        QFETCH(int, category);
        QFETCH(bool, movie);
        SearchRig rig;
        QVERIFY(rig.opened);
        rig.frame()->setText(QStringLiteral("мо"));
        rig.window()->setCurrentCategoryIndex(rig.module.categoryModel()->index(category, 0));
        rig.window()->selectCurrentCategory();
        rig.toResults();
        WindowKeys::press(rig.host.focusOrHost(), Ok);
        QCOMPARE(rig.state(), int(OrvZuSearchModule::DetailsState));
        QWidget *shown = movie ? rig.module.movieDetailsWindow() : rig.module.programDetailsWindow();
        QWidget *hidden = movie ? rig.module.programDetailsWindow() : rig.module.movieDetailsWindow();
        QTRY_VERIFY(shown->isVisible());
        QVERIFY(!hidden->isVisible());
        QCOMPARE(rig.window()->detailWidgetOfActiveView(), shown);

        rig.frame()->setText(QStringLiteral("ёж"));
        QCOMPARE(rig.state(), int(OrvZuSearchModule::ResultListState));
        QCOMPARE(rig.window()->state(), 1);
        QVERIFY(!shown->isVisible());
    }

    // Left from the keyboard reaches the categories; OK there narrows the
    // results to the category and returns to them.
    void categories()
    {
        SearchRig rig;
        QVERIFY(rig.opened);
        rig.frame()->setText(QStringLiteral("мо"));
        rig.module.controller()->processKey(Qt::Key_Left);
        QCOMPARE(rig.state(), int(OrvZuSearchModule::CategoryState));
        QCOMPARE(rig.window()->state(), 0);
        QCOMPARE(ServicesHost::hintTexts(rig.module.tooltip()), (QStringList{"TOOLTIP_BACK", "TOOLTIP_OK"}));
        WindowKeys::press(rig.host.focusOrHost(), Qt::Key_Down);
        WindowKeys::press(rig.host.focusOrHost(), Ok);
        QCOMPARE(rig.state(), int(OrvZuSearchModule::ResultListState));
        QCOMPARE(rig.module.searchModel()->kindMask(), int(OrvZuSearchModel::ProgramKind));
        QCOMPARE(rig.module.searchModel()->rowCount(), 1);
        QCOMPARE(rig.module.searchModel()->index(0, 0).data(32).toInt(), 41);
        rig.module.controller()->processKey(Qt::Key_Left);
        WindowKeys::press(rig.host.focusOrHost(), Back);
        QCOMPARE(rig.state(), int(OrvZuSearchModule::ResultListState));
    }

    void helpReadsWholeWithProgramStyles_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    // With the program's styles and Russian texts the help before a search,
    // beside the keys or under them, shows whole inside the safe area.
    void helpReadsWholeWithProgramStyles()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        VodSourceDouble movies;
        BtvSourceDouble programs;
        OrvZuSearchModule module;
        // The window goes before the module's models.
        QWidget screen;
        module.initView(&screen);
        QVERIFY(look.apply(&screen, size));
        module.view()->setGeometry(screen.rect());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        module.view()->show();
        module.activate();
        module.searchFrame()->setText(QStringLiteral("м"));
        QLabel *info = module.searchFrame()->infoLabel();
        QTRY_VERIFY(info->isVisible());
        QVERIFY2(module.searchFrame()->infoText().startsWith(QStringLiteral("Начните")),
                 qPrintable(module.searchFrame()->infoText()));
        QTRY_COMPARE(info->text(), module.searchFrame()->infoText());
        const QRect shown(info->mapTo(&screen, info->contentsRect().topLeft()), info->contentsRect().size());
        QVERIFY2(safeAreaRect(size).contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(shown.x())
                                                                    .arg(shown.y())
                                                                    .arg(shown.width())
                                                                    .arg(shown.height())));
    }
};

QTEST_MAIN(tst_OrvZuSearchModule)
#include "tst_orvzusearchmodule.moc"
