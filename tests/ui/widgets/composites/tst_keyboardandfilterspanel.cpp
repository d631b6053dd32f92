// The keyboard panel with its filter list, offscreen, with keys through the
// window system: the list under the keys as tall as its rows, or as the
// whole rows a short panel has room for; Up and Down through keys, filters
// and buttons, OK turning a filter over; every row whole in the search
// screen's window with the program's styles.

#include "widgets/composites/keyboardandfilterspanel.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvsubwindowmanager.h"
#include "programstyles.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class FiltersScreen : public QWidget
{
public:
    FiltersScreen() { resize(1280, 720); }

    // The panel down the left half of a subwindow filling the screen.
    Zu::KeyboardAndFiltersPanel *addPanel()
    {
        auto *subwindow = new QWidget(this, Qt::SubWindow);
        subwindow->setGeometry(rect());
        auto *panel = new Zu::KeyboardAndFiltersPanel(subwindow);
        panel->setGeometry(0, 0, 640, 720);
        return panel;
    }

    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

// Filter rows as the movie search makes them: checkable, checked.
void addFilter(OrvStandardItemModel *model, const QString &name, bool checkable = true)
{
    OrvStandardItem item(name);
    item.insert(Qt::CheckStateRole, true);
    if (checkable)
        item.setFlags(item.flags() | Qt::ItemIsUserCheckable);
    model->addItemWithSignal(item);
}

// Result tiles taller than a third of the screen: the room under the
// header is not a whole number of them.
class TallTileRender : public OrvRender
{
public:
    using OrvRender::OrvRender;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(150, 300); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { }
};

} // namespace

class tst_KeyboardAndFiltersPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filtersUnderTheKeys()
    {
        FiltersScreen screen;
        Zu::KeyboardAndFiltersPanel *panel = screen.addPanel();
        OrvListView *filters = panel->filtersView();
        QCOMPARE(panel->objectName(), QStringLiteral("KeyboardAndFiltersPanel"));
        QCOMPARE(panel->keyboard()->objectName(), QStringLiteral("ZuKeyboard"));
        QCOMPARE(filters->parentWidget(), panel);
        QVERIFY(filters->itemRender());
        QCOMPARE(filters->itemRender()->objectName(), QStringLiteral("CheckboxFilterRender"));

        // The rows come after the model, as the movie search adds them.
        OrvStandardItemModel model;
        panel->setFiltersModel(&model);
        QCOMPARE(panel->filtersModel(), &model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QVERIFY(!filters->isVisible());
        addFilter(&model, QStringLiteral("Актёры"));
        addFilter(&model, QStringLiteral("Director"));
        addFilter(&model, QStringLiteral("Название фильма или сериала"), false);
        QVERIFY(filters->isVisible());
        QTRY_VERIFY(filters->geometry().top() > panel->keyboard()->geometry().bottom());
        // As tall as its rows of the render's height, not growing with itself.
        QCOMPARE(filters->height(), filters->sizeHint().height());
        const int rowHeight = filters->visualRect(model.index(0, 0)).height();
        QVERIFY(rowHeight > 0);
        QCOMPARE(rowHeight, static_cast<OrvItemRender *>(filters->itemRender())->size().height());
        QVERIFY(filters->height() < 4 * rowHeight);
        QCOMPARE(filters->currentIndex(), model.index(0, 0));

        // Down from the last keys reaches the filters, then the buttons.
        OrvButton search(77, QStringLiteral("Найти"));
        panel->addControlButton(&search);
        panel->setFocus();
        QTRY_VERIFY(panel->keyboard()->hasFocus());
        const ButtonItem last = panel->keyboard()->buttonItems().last();
        panel->keyboard()->setCurrentButton(last.row, last.column);
        WindowKeys::press(panel->keyboard(), Qt::Key_Down);
        QTRY_VERIFY(filters->hasFocus());

        // OK turns the current filter over; the model tells.
        QSignalSpy changed(&model, &OrvStandardItemModel::dataFieldChanged);
        WindowKeys::press(filters, Qt::Key_Return);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toBool(), false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(1).toInt(), int(Qt::CheckStateRole));
        WindowKeys::press(filters, Qt::Key_Return);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toBool(), true);
        QVERIFY(screen.passedKeys.isEmpty());

        // A row the user may not check lets OK go on.
        WindowKeys::press(filters, Qt::Key_Down);
        WindowKeys::press(filters, Qt::Key_Down);
        QCOMPARE(filters->currentIndex(), model.index(2, 0));
        WindowKeys::press(filters, Qt::Key_Return);
        QCOMPARE(model.index(2, 0).data(Qt::CheckStateRole).toBool(), true);
        QCOMPARE(screen.passedKeys, QList<int>{Qt::Key_Return});

        WindowKeys::press(filters, Qt::Key_Down);
        QTRY_VERIFY(panel->buttonBox()->hasFocus());
        WindowKeys::press(panel->buttonBox(), Qt::Key_Up);
        QTRY_VERIFY(filters->hasFocus());
        WindowKeys::press(filters, Qt::Key_Up);
        WindowKeys::press(filters, Qt::Key_Up);
        WindowKeys::press(filters, Qt::Key_Up);
        QTRY_VERIFY(panel->keyboard()->hasFocus());

        // Without rows the list goes and Down skips it.
        model.clear();
        QVERIFY(!filters->isVisible());
        panel->keyboard()->setCurrentButton(last.row, last.column);
        WindowKeys::press(panel->keyboard(), Qt::Key_Down);
        QTRY_VERIFY(panel->buttonBox()->hasFocus());
        panel->setFiltersModel(nullptr);
        QCOMPARE(panel->filtersModel(), nullptr);
        QVERIFY(!filters->isVisible());
    }

    // In a module's own window, which is no sub-window, Down from the last
    // keys still reaches the filters and the buttons, and Up comes back.
    void filtersReachedOutsideASubwindow()
    {
        FiltersScreen screen;
        auto *panel = new Zu::KeyboardAndFiltersPanel(&screen);
        panel->setGeometry(0, 0, 640, 720);
        OrvListView *filters = panel->filtersView();
        OrvStandardItemModel model;
        panel->setFiltersModel(&model);
        addFilter(&model, QStringLiteral("Актёры"));
        addFilter(&model, QStringLiteral("Режиссёр"));
        OrvButton search(77, QStringLiteral("Найти"));
        panel->addControlButton(&search);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QVERIFY(!OrvSubwindowManager::subwindowOf(panel));
        panel->keyboard()->setFocus();
        QTRY_VERIFY(panel->keyboard()->hasFocus());
        const ButtonItem last = panel->keyboard()->buttonItems().last();
        panel->keyboard()->setCurrentButton(last.row, last.column);
        WindowKeys::press(panel->keyboard(), Qt::Key_Down);
        QTRY_VERIFY(filters->hasFocus());
        WindowKeys::press(filters, Qt::Key_Down);
        QCOMPARE(filters->currentIndex(), model.index(1, 0));
        WindowKeys::press(filters, Qt::Key_Down);
        QTRY_VERIFY(panel->buttonBox()->hasFocus());
        WindowKeys::press(panel->buttonBox(), Qt::Key_Up);
        QTRY_VERIFY(filters->hasFocus());
        WindowKeys::press(filters, Qt::Key_Up);
        WindowKeys::press(filters, Qt::Key_Up);
        QTRY_VERIFY(panel->keyboard()->hasFocus());
        QVERIFY(screen.passedKeys.isEmpty());
    }

    // A panel shorter than its parts keeps the keys whole and shows the
    // filter rows that fit, scrolling to the current one; it still asks for
    // every row, and shows them all again once it has the room.
    void shortPanelShowsWholeFilterRows_data()
    {
        QTest::addColumn<int>("rowsCut");
        QTest::newRow("one row short") << 1;
        QTest::newRow("two rows short") << 2;
    }

    void shortPanelShowsWholeFilterRows()
    {
        QFETCH(int, rowsCut);
        FiltersScreen screen;
        Zu::KeyboardAndFiltersPanel *panel = screen.addPanel();
        OrvStandardItemModel model;
        panel->setFiltersModel(&model);
        for (const char *name : {"Актёры", "Режиссёр", "Название"})
            addFilter(&model, QString::fromUtf8(name));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        OrvListView *filters = panel->filtersView();
        QTRY_COMPARE(filters->height(), filters->sizeHint().height());
        const int full = panel->partsHeight();
        const int rowHeight = filters->visualRect(model.index(0, 0)).height();
        QVERIFY(rowHeight > 0);

        panel->resize(640, full - rowsCut * rowHeight);
        QTRY_VERIFY(filters->geometry().top() > panel->keyboard()->geometry().bottom());
        QVERIFY(filters->geometry().bottom() <= panel->contentsRect().bottom());
        const int shown = 3 - rowsCut;
        QCOMPARE(filters->lastVisibleIndex(), model.index(shown - 1, 0));
        QVERIFY(filters->visualRect(model.index(shown - 1, 0)).bottom() < filters->contentsRect().bottom() + 1);
        QCOMPARE(panel->partsHeight(), full);

        // Down reaches the last filter, which scrolls into sight.
        panel->setFocus();
        QTRY_VERIFY(panel->keyboard()->hasFocus());
        const ButtonItem last = panel->keyboard()->buttonItems().last();
        panel->keyboard()->setCurrentButton(last.row, last.column);
        WindowKeys::press(panel->keyboard(), Qt::Key_Down);
        QTRY_VERIFY(filters->hasFocus());
        WindowKeys::press(filters, Qt::Key_Down);
        WindowKeys::press(filters, Qt::Key_Down);
        QCOMPARE(filters->currentIndex(), model.index(2, 0));
        const QRect current = filters->visualRect(model.index(2, 0));
        QVERIFY(filters->contentsRect().contains(current));

        panel->resize(640, full);
        QTRY_COMPARE(filters->height(), filters->sizeHint().height());
    }

    // The movie search's window at 720x576 with the program's styles: a
    // header with its count line, the panel and a grid of tall results
    // beside it. The frame keeps the room under the header though the grid
    // fills only whole tiles of it, so every filter shows whole under whole
    // keys.
    void everyFilterRowInTheStandardDefinitionSearchWindow()
    {
        const bool highDefinition = false;
        const QSize size(720, 576);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        QWidget screen;
        auto *window = new OrvZuCategorizedContentWindow(&screen);
        auto *panel = new Zu::KeyboardAndFiltersPanel;
        OrvStandardItemModel model;
        panel->setFiltersModel(&model);
        for (const char *name : {"Актёры", "Режиссёр", "Название"})
            addFilter(&model, QString::fromUtf8(name));
        auto *frame = new OrvZuContentSearchFrame(panel, window);
        frame->setViewMode(OrvListView::IconMode);
        frame->listView()->setItemRender(new TallTileRender(frame));
        QStandardItemModel results;
        for (int i = 0; i < 6; ++i)
            results.appendRow(new QStandardItem(QStringLiteral("Фильм %1").arg(i + 1)));
        window->setView(0, frame);
        window->setContentModel(0, &results);
        window->setActiveViewIndex(0);
        window->categoryPanel()->hide();
        window->setContentHeader(QStringLiteral("Поиск"));
        window->setShowCounterInSubHeader(true);
        window->setCurrentContentIndex(results.index(0, 0));
        QVERIFY(look.apply(&screen, size));
        window->setGeometry(screen.rect());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        window->setState(1);

        OrvListView *filters = panel->filtersView();
        QTRY_COMPARE(filters->lastVisibleIndex(), model.index(2, 0));
        QVERIFY(filters->contentsRect().contains(filters->visualRect(model.index(2, 0))));
        QVERIFY(filters->geometry().top() > panel->keyboard()->geometry().bottom());
        QVERIFY(panel->contentsRect().contains(filters->geometry()));
        QVERIFY(panel->contentsRect().contains(panel->keyboard()->geometry()));
        const QRect shown(panel->mapTo(&screen, QPoint(0, 0)), panel->size());
        QVERIFY(safeAreaRect(size).contains(shown));
        // The grid beside the panel shows its first tile whole.
        OrvListView *grid = frame->listView();
        QVERIFY(grid->geometry().left() > panel->geometry().right());
        QVERIFY(grid->rect().contains(grid->visualRect(results.index(0, 0))));
    }
};

QTEST_MAIN(tst_KeyboardAndFiltersPanel)
#include "tst_keyboardandfilterspanel.moc"
