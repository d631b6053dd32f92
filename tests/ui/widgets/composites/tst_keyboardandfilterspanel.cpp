// The keyboard panel with its filter list, offscreen, with keys through the
// window system: the list under the keys as tall as its rows, or as the
// whole rows a short panel has room for; Up and Down through keys, filters
// and buttons, OK turning a filter over.

#include "widgets/composites/keyboardandfilterspanel.h"

#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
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
};

QTEST_MAIN(tst_KeyboardAndFiltersPanel)
#include "tst_keyboardandfilterspanel.moc"
