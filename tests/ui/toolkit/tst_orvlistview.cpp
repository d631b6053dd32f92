#include "core/orvapplication.h"
#include "fakeuptimeclock.h"
#include "orvlogcapture.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvlistview_p.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvviewscontext.h"

#include <QtGui/QKeyEvent>

#include <functional>

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Items of one size (or of a size per row); records what the view asks of
// it per row and whether input was held back while it painted.
class RecordingRender : public OrvRender
{
public:
    QSize hint = QSize(100, 40);
    QHash<int, QSize> rowHints;
    mutable QList<int> painted;
    mutable QList<QRect> paintedRects;
    mutable QList<bool> suspendedWhilePainting;
    QList<int> fetched;
    QList<int> cleared;
    int clearAll = 0;
    std::function<void()> onPaint;

    QSize sizeHint(const OrvRenderOption &, const QModelIndex &index) const override
    {
        return index.isValid() ? rowHints.value(index.row(), hint) : hint;
    }
    void paint(QPainter *, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        painted << index.row();
        if (onPaint)
            onPaint();
        paintedRects << option.rect;
        if (OrvApplication::instance())
            suspendedWhilePainting << OrvApplication::instance()->isRCUSuspended();
    }
    void fetchMore(const OrvRenderOption &, const QModelIndex &index) override { fetched << index.row(); }
    void clearCache() override { ++clearAll; }
    void clearCache(const QModelIndex &index) override { cleared << index.row(); }
    QRegion selectionRegion(const OrvRenderOption &option) const override { return option.rect; }
};

class FrameDecorator : public OrvDecorator
{
public:
    QRect boundingRect(const OrvRenderOption &option) const override { return option.rect.adjusted(-2, -2, 2, 2); }
    void paint(QPainter *, const OrvRenderOption &) const override { }
};

class TestListView : public OrvListView
{
    Q_OBJECT
public:
    using OrvListView::fetchMoreForVisibleItems;
    using OrvListView::moveCursor;
    using OrvListView::viewOptions;
    int layouts = 0;
    OrvListViewPrivate *priv() { return static_cast<OrvListViewPrivate *>(d_ptr.get()); }
    void doItemsLayout() override
    {
        ++layouts;
        OrvListView::doItemsLayout();
    }
};

class TestContext : public OrvViewsContext
{
public:
    QStringList calls;
    void lockAnimation() override { calls << "lock"; }
    void unlockAnimation() override { calls << "unlock"; }
    void releaseResources(QWidget *) override { }
};

// Takes the keys the view leaves ignored.
class KeyCatcher : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

QStandardItemModel *makeModel(int rows, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int i = 0; i < rows; ++i)
        model->appendRow(new QStandardItem(QString::number(i)));
    return model;
}

using RectList = QList<QRect>;

} // namespace

class tst_OrvListView : public QObject
{
    Q_OBJECT

    // The window system's path: the key goes to the window, which hands it
    // to its focus widget; the application drops it while input is held.
    void platformKey(QWidget *window, int key, bool autoRepeat = false)
    {
        QWindowSystemInterface::handleExtendedKeyEvent(window->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, 0, 0, 0,
                                                       QString(), autoRepeat);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    void waitInputResumed() { QTRY_VERIFY(!OrvApplication::instance()->isRCUSuspended()); }

    struct Rig
    {
        KeyCatcher window;
        TestListView *view = nullptr;
        QStandardItemModel *model = nullptr;
        RecordingRender *render = nullptr;
        Rig(int rows, QSize viewSize)
        {
            view = new TestListView;
            view->setParent(&window);
            model = makeModel(rows, view);
            render = new RecordingRender;
            render->setParent(view);
            view->setModel(model);
            view->setItemRender(render);
            view->setGeometry(QRect(QPoint(0, 0), viewSize));
            window.resize(viewSize);
        }
        bool showFocused()
        {
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return false;
            window.activateWindow();
            view->setFocus();
            return QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([this] { return view->hasFocus(); });
        }
        QModelIndex row(int r) const { return model->index(r, 0); }
    };

private Q_SLOTS:
    void init() { OrvAbstractItemView::setContext(nullptr); }

    void layout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("wrapping");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<RectList>("rects");
        QTest::addColumn<QRect>("bounds");

        const int left = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("list expands across")
            << int(OrvListView::ListMode) << false << 4 << -1 << QSize() << left << QSize(300, 200) << 3 << QSize(100, 40)
            << RectList{{4, 4, 292, 40}, {4, 48, 292, 40}, {4, 92, 292, 40}} << QRect(QPoint(0, 0), QPoint(299, 135));
        QTest::newRow("wrap when the line is full")
            << int(OrvListView::IconMode) << true << 10 << 0 << QSize() << left << QSize(300, 200) << 3 << QSize(100, 40)
            << RectList{{0, 0, 100, 40}, {110, 0, 100, 40}, {0, 50, 100, 40}} << QRect(QPoint(0, 0), QPoint(209, 89));
        QTest::newRow("grid without spacing")
            << int(OrvListView::IconMode) << true << 10 << 0 << QSize(120, 60) << left << QSize(300, 200) << 4 << QSize(100, 40)
            << RectList{{0, 0, 120, 60}, {120, 0, 120, 60}, {0, 60, 120, 60}, {120, 60, 120, 60}} << QRect(0, 0, 240, 120);
        QTest::newRow("first line centred") << int(OrvListView::IconMode) << false << 10 << 0 << QSize() << int(Qt::AlignHCenter)
                                            << QSize(400, 100) << 4 << QSize(50, 30)
                                            << RectList{{84, 0, 50, 30}, {144, 0, 50, 30}, {204, 0, 50, 30}, {264, 0, 50, 30}}
                                            << QRect(84, 0, 230, 30);
        QTest::newRow("grid line centred") << int(OrvListView::IconMode) << false << 10 << 0 << QSize(120, 60)
                                           << int(Qt::AlignHCenter) << QSize(400, 100) << 3 << QSize(100, 40)
                                           << RectList{{19, 0, 120, 60}, {139, 0, 120, 60}, {259, 0, 120, 60}}
                                           << QRect(19, 0, 360, 60);
        QTest::newRow("margin 0 spacing 8") << int(OrvListView::ListMode) << false << 8 << 0 << QSize() << left << QSize(300, 200)
                                            << 2 << QSize(100, 40) << RectList{{0, 0, 300, 40}, {0, 48, 300, 40}}
                                            << QRect(0, 0, 300, 88);
        QTest::newRow("margin -1 spacing 8")
            << int(OrvListView::ListMode) << false << 8 << -1 << QSize() << left << QSize(300, 200) << 2 << QSize(100, 40)
            << RectList{{8, 8, 284, 40}, {8, 56, 284, 40}} << QRect(0, 0, 300, 104);
        QTest::newRow("no rows") << int(OrvListView::ListMode) << false << 4 << -1 << QSize() << left << QSize(300, 200) << 0
                                 << QSize(100, 40) << RectList{} << QRect(0, 0, 0, 0);
    }
    void layout()
    {
        QFETCH(int, mode);
        QFETCH(bool, wrapping);
        QFETCH(int, spacing);
        QFETCH(int, margin);
        QFETCH(QSize, grid);
        QFETCH(int, alignment);
        QFETCH(QSize, viewSize);
        QFETCH(int, rows);
        QFETCH(QSize, hint);
        QFETCH(RectList, rects);
        QFETCH(QRect, bounds);

        Rig rig(rows, viewSize);
        QAbstractItemModelTester tester(rig.model);
        rig.render->hint = hint;
        rig.view->setViewMode(OrvListView::ViewMode(mode));
        rig.view->setWrapping(wrapping);
        rig.view->setSpacing(spacing);
        rig.view->setMargin(margin);
        rig.view->setGridSize(grid);
        rig.view->setItemAlignment(Qt::Alignment(alignment));
        RectList got;
        for (int r = 0; r < rows; ++r)
            got << rig.view->rectForIndex(rig.row(r));
        QCOMPARE(got, rects);
        QCOMPARE(rig.view->priv()->layoutBounds, bounds);
        QCOMPARE(rig.view->sizeHint(), bounds.size());
        QCOMPARE(rig.view->rectForIndex(QModelIndex()), QRect());
        QCOMPARE(rig.view->priv()->layoutSpacing(), grid.isValid() ? 0 : spacing);
    }

    void viewModeSetsFlowAndWrappingOnce()
    {
        OrvListView view;
        QCOMPARE(view.flow(), OrvListView::TopToBottom);
        QVERIFY(!view.isWrapping());
        view.setViewMode(OrvListView::IconMode);
        QCOMPARE(view.flow(), OrvListView::LeftToRight);
        QVERIFY(view.isWrapping());
        view.setFlow(OrvListView::TopToBottom);
        view.setViewMode(OrvListView::IconMode);
        QCOMPARE(view.flow(), OrvListView::TopToBottom);
        view.setViewMode(OrvListView::ListMode);
        QCOMPARE(view.flow(), OrvListView::TopToBottom);
        QVERIFY(!view.isWrapping());
    }

    void scrollTo_data()
    {
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("autoScrollMargin");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("scrollHint");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        // Rows 40 high, one more row kept visible below the current one.
        QTest::newRow("whole steps") << 200 << QSize(100, 40) << 0 << -1 << 5 << 0 << 0 << 80;
        QTest::newRow("rounded down to a step") << 190 << QSize(100, 40) << 0 << -1 << 5 << 0 << 0 << 120;
        QTest::newRow("per pixel") << 190 << QSize(100, 40) << 1 << -1 << 5 << 0 << 0 << 90;
        QTest::newRow("visible already") << 200 << QSize(100, 40) << 0 << -1 << 2 << 0 << 0 << 0;
        QTest::newRow("above") << 200 << QSize(100, 40) << 0 << -1 << 3 << 0 << 200 << 80;
        QTest::newRow("last row has no margin") << 200 << QSize(100, 40) << 0 << -1 << 9 << 0 << 0 << 200;
        // A margin taller than the rows above the current one stops at the
        // list's start: no empty gap above the first row.
        QTest::newRow("margin stops at the start") << 200 << QSize(100, 40) << 0 << 60 << 1 << 0 << 0 << 0;
        QTest::newRow("margin stops at the start from below") << 200 << QSize(100, 40) << 0 << 60 << 1 << 0 << 120 << 0;
        QTest::newRow("at top") << 200 << QSize(100, 40) << 0 << -1 << 5 << 1 << 0 << 160;
        QTest::newRow("centre hint ignored") << 200 << QSize(100, 40) << 0 << -1 << 5 << 3 << 0 << 0;
        QTest::newRow("tall item aligned at top") << 200 << QSize(100, 300) << 0 << 0 << 1 << 0 << 0 << 300;
        QTest::newRow("tall item per pixel") << 200 << QSize(100, 300) << 1 << 0 << 1 << 0 << 0 << 300;
    }
    void scrollTo()
    {
        QFETCH(int, viewHeight);
        QFETCH(QSize, hint);
        QFETCH(int, mode);
        QFETCH(int, autoScrollMargin);
        QFETCH(int, row);
        QFETCH(int, scrollHint);
        QFETCH(int, start);
        QFETCH(int, expected);
        Rig rig(10, QSize(300, viewHeight));
        rig.render->hint = hint;
        rig.view->setVerticalScrollMode(OrvAbstractItemView::ScrollMode(mode));
        rig.view->setAutoScrollMargin(autoScrollMargin);
        rig.view->setAutoScroll(false);
        rig.view->doItemsLayout();
        rig.view->priv()->setValueToScrollBar(Qt::Vertical, start);
        rig.view->scrollTo(rig.row(row), OrvAbstractItemView::ScrollHint(scrollHint));
        QCOMPARE(rig.view->verticalScrollBar()->value, expected);
        QCOMPARE(rig.view->horizontalScrollBar()->value, 0);
        // Another model's index is ignored.
        QStandardItemModel other(3, 1);
        rig.view->scrollTo(other.index(2, 0));
        QCOMPARE(rig.view->verticalScrollBar()->value, expected);
    }

    // A short first row (a date heading over taller rows) stays at the top
    // when the row under it becomes current: the row kept visible above the
    // current one never scrolls the list back past its start.
    void shortFirstRowKeepsTheListAtItsStart()
    {
        Rig rig(10, QSize(300, 400));
        rig.view->setUniformItemSizes(false);
        rig.render->hint = QSize(300, 90);
        rig.render->rowHints = {{0, QSize(300, 50)}, {4, QSize(300, 50)}};
        rig.view->setAutoScroll(false);
        rig.view->doItemsLayout();
        const int top = rig.view->visualRect(rig.row(0)).top();
        rig.view->scrollTo(rig.row(1));
        QCOMPARE(rig.view->verticalScrollBar()->value, 0);
        QCOMPARE(rig.view->visualRect(rig.row(0)).top(), top);
        // Further down the list still scrolls to keep a row under the current one.
        rig.view->scrollTo(rig.row(6));
        QVERIFY(rig.view->verticalScrollBar()->value > 0);
        const int scrolled = rig.view->verticalScrollBar()->value;
        // Back up, at most to the start.
        rig.view->scrollTo(rig.row(1));
        QVERIFY(rig.view->verticalScrollBar()->value < scrolled);
        QCOMPARE(rig.view->verticalScrollBar()->value, 0);
    }

    // Room after a row: the rows after it move on by it, the scroll range
    // takes it in, scrollTo() brings it into view with its row, and closed
    // the rows close up again.
    void roomAfterARow()
    {
        Rig rig(10, QSize(300, 200));
        rig.render->hint = QSize(100, 40);
        rig.view->setAutoScroll(false);
        rig.view->doItemsLayout();
        rig.view->setRoomAfter(rig.row(3), 70);
        QCOMPARE(rig.view->visualRect(rig.row(3)), QRect(0, 120, 300, 40));
        QCOMPARE(rig.view->visualRect(rig.row(4)).top(), 230);
        QCOMPARE(rig.view->visualRect(rig.row(9)).bottom(), 469);
        QCOMPARE(rig.view->verticalScrollBar()->maximum, 270);
        rig.view->scrollTo(rig.row(3));
        QVERIFY(rig.view->visualRect(rig.row(3)).top() >= 0);
        QVERIFY2(rig.view->visualRect(rig.row(3)).bottom() + 70 < 200,
                 qPrintable(QString::number(rig.view->verticalScrollBar()->value)));
        // Another model's index closes it.
        QStandardItemModel other(5, 1);
        rig.view->setRoomAfter(other.index(3, 0), 70);
        rig.view->scrollToTop();
        QCOMPARE(rig.view->visualRect(rig.row(4)).top(), 160);
        QCOMPARE(rig.view->verticalScrollBar()->maximum, 200);
    }

    void scrollRangesAndTopBottom()
    {
        Rig rig(10, QSize(300, 200));
        QSignalSpy ranges(rig.view, &OrvAbstractItemView::verticalScrollBarRangeChanged);
        rig.view->scrollToBottom();
        QCOMPARE(ranges.last(), (QList<QVariant>{0, 200}));
        QCOMPARE(rig.view->verticalScrollBar()->value, 200);
        rig.view->scrollToTop();
        QCOMPARE(rig.view->verticalScrollBar()->value, 0);
    }

    // A row of covers as wide as its whole cells and both margins paints
    // nothing of the covers lying in its margins, before and after it
    // scrolls a cover at a time.
    void rowOfCoversPaintsNothingInItsMargins()
    {
        Rig rig(20, QSize(3 * 104 + 2 * 3, 140));
        rig.view->setViewMode(OrvListView::IconMode);
        rig.view->setWrapping(false);
        rig.view->setGridSize(QSize(104, 140));
        rig.view->setSpacing(13);
        rig.view->setMargin(3);
        QVERIFY(rig.showFocused());
        rig.view->setCurrentIndex(rig.row(0));
        rig.render->painted.clear();
        rig.view->repaint();
        QCOMPARE(rig.render->painted, (QList<int>{0, 1, 2}));
        rig.view->setCurrentIndex(rig.row(5));
        QTRY_COMPARE(rig.view->visualRect(rig.row(5)).right(), rig.view->width() - 3 - 1);
        rig.render->painted.clear();
        rig.view->repaint();
        QCOMPARE(rig.render->painted, (QList<int>{3, 4, 5}));
    }

    void paintsOnlyVisibleRows()
    {
        Rig rig(100, QSize(300, 200));
        rig.view->setAutoScroll(false);
        QVERIFY(rig.showFocused());
        rig.render->painted.clear();
        rig.view->repaint();
        QCOMPARE(rig.view->firstVisibleIndex().row(), 0);
        QCOMPARE(rig.view->lastVisibleIndex().row(), 4);
        QCOMPARE(rig.render->painted, (QList<int>{0, 1, 2, 3, 4}));

        rig.view->priv()->setValueToScrollBar(Qt::Vertical, 420);
        QCOMPARE(rig.view->firstVisibleIndex().row(), 10);
        QCOMPARE(rig.view->lastVisibleIndex().row(), 15);
        rig.render->painted.clear();
        rig.render->paintedRects.clear();
        rig.view->repaint();
        QCOMPARE(rig.render->painted, (QList<int>{10, 11, 12, 13, 14, 15}));
        QCOMPARE(rig.render->paintedRects.first(), QRect(0, -20, 300, 40));

        rig.render->fetched.clear();
        rig.view->fetchMoreForVisibleItems();
        QCOMPARE(rig.render->fetched, (QList<int>{10, 11, 12, 13, 14, 15}));
    }

    void currentItemHiddenAndGridLines()
    {
        Rig rig(4, QSize(300, 200));
        rig.view->setSpacing(4);
        rig.view->setMargin(0);
        rig.view->setShowGrid(true);
        rig.view->setGridPen(QPen(Qt::red));
        rig.view->setAutoScroll(false);
        QVERIFY(rig.showFocused());
        rig.view->setCurrentIndex(rig.row(1));
        rig.view->setCurrentItemVisible(false);
        rig.render->painted.clear();
        const QImage image = rig.view->grab().toImage();
        QCOMPARE(rig.render->painted, (QList<int>{0, 2, 3}));
        // Lines below every row from the first painted row up to the last
        // one; rows lie 44 apart.
        QList<int> redRows;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(150, y) == QColor(Qt::red))
                redRows << y;
        QCOMPARE(redRows, (QList<int>{42, 86, 130}));
    }

    void imageArrivalRepaintsTheImageOnly()
    {
        Rig rig(3, QSize(300, 200));
        rig.view->setImageRect(QRect(10, 5, 20, 20));
        QVERIFY(rig.showFocused());
        QRegion painted;
        struct Filter : QObject
        {
            QRegion *out;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    *out += static_cast<QPaintEvent *>(e)->region();
                return false;
            }
        } filter;
        filter.out = &painted;
        rig.view->installEventFilter(&filter);
        rig.view->updateImageRect(rig.row(1));
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(painted.boundingRect(), QRect(10, 45, 20, 20));
        QCOMPARE(rig.render->cleared, (QList<int>{1}));

        // An image rectangle outside the view: the cache is still cleared.
        rig.view->setImageRect(QRect(400, 0, 20, 20));
        painted = QRegion();
        rig.view->updateImageRect(rig.row(2));
        rig.view->update(QRect(0, 199, 1, 1));
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(painted.boundingRect(), QRect(0, 199, 1, 1));
        QCOMPARE(rig.render->cleared, (QList<int>{1, 2}));

        // The rows reset while a picture loaded: its row may stand anywhere,
        // so the whole view is drawn again from a cleared cache.
        const QPersistentModelIndex stale(rig.row(1));
        rig.model->setRowCount(0);
        rig.model->setRowCount(3);
        QVERIFY(!stale.isValid());
        const int clearedAll = rig.render->clearAll;
        painted = QRegion();
        rig.view->updateImageRect(stale);
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(painted.boundingRect(), rig.view->rect());
        QVERIFY(rig.render->clearAll > clearedAll);
    }

    void resizesAreCoalesced()
    {
        Rig rig(3, QSize(300, 200));
        QVERIFY(rig.showFocused());
        QTRY_VERIFY(!rig.view->priv()->layoutPending);
        const int before = rig.view->layouts;
        rig.view->resize(280, 200);
        rig.view->resize(260, 200);
        QVERIFY(rig.view->priv()->layoutPending);
        QTRY_COMPARE(rig.view->layouts, before + 1);
        QCOMPARE(rig.view->rectForIndex(rig.row(0)).width(), 260);
        QCOMPARE(rig.view->layouts, before + 1);
    }

    void navigation_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("disabledRow");
        QTest::addColumn<int>("expected");
        const int H = OrvListView::WrapHorizontally;
        const int V = OrvListView::WrapVertically;
        // A list of 10 rows 40 high in a view three rows high.
        QTest::newRow("list down") << false << 0 << 0 << int(OrvListView::MoveDown) << -1 << 1;
        QTest::newRow("list down skips disabled") << false << 0 << 1 << int(OrvListView::MoveDown) << 2 << 3;
        QTest::newRow("list up at top") << false << 0 << 0 << int(OrvListView::MoveUp) << -1 << -1;
        QTest::newRow("list up wraps") << false << V << 0 << int(OrvListView::MoveUp) << -1 << 9;
        QTest::newRow("list down at end") << false << 0 << 9 << int(OrvListView::MoveDown) << -1 << -1;
        QTest::newRow("list down wraps") << false << V << 9 << int(OrvListView::MoveDown) << 0 << 1;
        QTest::newRow("list left") << false << 0 << 2 << int(OrvListView::MoveLeft) << -1 << -1;
        QTest::newRow("list left wraps") << false << H << 2 << int(OrvListView::MoveLeft) << -1 << 1;
        QTest::newRow("list right wraps") << false << H << 2 << int(OrvListView::MoveRight) << -1 << 3;
        QTest::newRow("list page down") << false << 0 << 0 << int(OrvListView::MovePageDown) << -1 << 3;
        QTest::newRow("list page up near top") << false << 0 << 1 << int(OrvListView::MovePageUp) << -1 << 0;
        QTest::newRow("list page up at top") << false << 0 << 0 << int(OrvListView::MovePageUp) << -1 << 0;
        QTest::newRow("list page up wraps") << false << V << 0 << int(OrvListView::MovePageUp) << -1 << 9;
        // A grid of 3 columns and 8 items: the last line holds rows 6 and 7.
        QTest::newRow("grid right at edge") << true << 0 << 2 << int(OrvListView::MoveRight) << -1 << -1;
        QTest::newRow("grid right wraps") << true << H << 2 << int(OrvListView::MoveRight) << -1 << 3;
        QTest::newRow("grid down") << true << 0 << 1 << int(OrvListView::MoveDown) << -1 << 4;
        QTest::newRow("grid down to nearest") << true << 0 << 5 << int(OrvListView::MoveDown) << -1 << 7;
        QTest::newRow("grid down nearest enabled") << true << 0 << 5 << int(OrvListView::MoveDown) << 7 << 6;
        QTest::newRow("grid down wraps") << true << V << 5 << int(OrvListView::MoveDown) << -1 << 0;
        QTest::newRow("grid up") << true << 0 << 4 << int(OrvListView::MoveUp) << -1 << 1;
        QTest::newRow("grid up at top") << true << 0 << 1 << int(OrvListView::MoveUp) << -1 << -1;
        QTest::newRow("grid left") << true << 0 << 4 << int(OrvListView::MoveLeft) << -1 << 3;
        QTest::newRow("grid left skips disabled") << true << 0 << 5 << int(OrvListView::MoveLeft) << 4 << 3;
    }
    void navigation()
    {
        QFETCH(bool, grid);
        QFETCH(int, wrap);
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, disabledRow);
        QFETCH(int, expected);
        Rig rig(grid ? 8 : 10, QSize(300, 120));
        if (grid) {
            rig.view->setViewMode(OrvListView::IconMode);
            rig.view->setGridSize(QSize(100, 50));
        }
        if (disabledRow >= 0)
            rig.model->item(disabledRow)->setEnabled(false);
        rig.view->setKeyNavigationWrap(OrvListView::KeyNavigationWrap(wrap));
        rig.view->setCurrentIndex(rig.row(start));
        const QModelIndex target = rig.view->moveCursor(OrvListView::CursorAction(action));
        QCOMPARE(target.isValid() ? target.row() : -1, expected);
    }

    // Items of their own sizes wrapping in a view 300 wide: a banner line
    // (row 0, 300x60), then rows 1-3 with row 2 90 high, rows 4-6, row 7.
    void mixedSizesNavigation_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("up into the tall item") << 5 << int(OrvListView::MoveUp) << 2;
        QTest::newRow("up past the tall item's line") << 4 << int(OrvListView::MoveUp) << 1;
        QTest::newRow("up to the banner") << 1 << int(OrvListView::MoveUp) << 0;
        QTest::newRow("down from the banner") << 0 << int(OrvListView::MoveDown) << 1;
        QTest::newRow("down from the tall item") << 2 << int(OrvListView::MoveDown) << 5;
        QTest::newRow("down to the nearest of the last line") << 6 << int(OrvListView::MoveDown) << 7;
        QTest::newRow("right at the line's end") << 3 << int(OrvListView::MoveRight) << -1;
        QTest::newRow("right along the line") << 4 << int(OrvListView::MoveRight) << 5;
        QTest::newRow("left at the line's start") << 4 << int(OrvListView::MoveLeft) << -1;
    }
    void mixedSizesNavigation()
    {
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, expected);
        Rig rig(8, QSize(300, 120));
        rig.view->setViewMode(OrvListView::IconMode);
        rig.view->setUniformItemSizes(false);
        rig.render->rowHints = {{0, QSize(300, 60)}, {2, QSize(100, 90)}};
        rig.view->setCurrentIndex(rig.row(start));
        const QModelIndex target = rig.view->moveCursor(OrvListView::CursorAction(action));
        QCOMPARE(target.isValid() ? target.row() : -1, expected);
        if (start != 0)
            return;
        // Scrolled to 100: the tall item of the line above still shows, its
        // shorter neighbours do not.
        rig.view->doItemsLayout();
        rig.view->priv()->setValueToScrollBar(Qt::Vertical, 100);
        QCOMPARE(rig.view->verticalScrollBar()->value, 100);
        QCOMPARE(rig.view->firstVisibleIndex().row(), 2);
        QCOMPARE(rig.view->lastVisibleIndex().row(), 7);
    }

    void navigationWithoutCurrentOrModel()
    {
        Rig rig(3, QSize(300, 120));
        rig.model->item(0)->setEnabled(false);
        rig.view->setCurrentIndex(QModelIndex());
        QCOMPARE(rig.view->moveCursor(OrvListView::MoveUp).row(), 1);
        // Zero-height grid cells never stall the search: every move goes to
        // the first enabled item.
        rig.view->setViewMode(OrvListView::IconMode);
        rig.view->setGridSize(QSize(100, 0));
        rig.view->setCurrentIndex(rig.row(2));
        QCOMPARE(rig.view->moveCursor(OrvListView::MoveDown).row(), 1);
        QCOMPARE(rig.view->moveCursor(OrvListView::MoveRight).row(), 1);
        TestListView empty;
        QCOMPARE(empty.moveCursor(OrvListView::MoveDown), QModelIndex());
    }

    void keysThroughTheWindow()
    {
        Rig rig(10, QSize(300, 120));
        QVERIFY(rig.showFocused());
        QSignalSpy activated(rig.view, &OrvAbstractItemView::activated);
        rig.view->setCurrentIndex(rig.row(0));
        platformKey(&rig.window, Qt::Key_Down);
        QCOMPARE(rig.view->currentIndex().row(), 1);
        QVERIFY(rig.window.keys.isEmpty());
        platformKey(&rig.window, Qt::Key_Left);
        QCOMPARE(rig.window.keys, (QList<int>{Qt::Key_Left}));
        platformKey(&rig.window, 0x01010007); // channel down pages
        QCOMPARE(rig.view->currentIndex().row(), 4);
        platformKey(&rig.window, Qt::Key_Return);
        platformKey(&rig.window, Qt::Key_Enter);
        QCOMPARE(activated.count(), 2);
        QCOMPARE(rig.view->selectedIndex().row(), 4);
        QCOMPARE(rig.window.keys, (QList<int>{Qt::Key_Left, Qt::Key_Return, Qt::Key_Enter}));
        // The view keeps its current row visible, one more row below it.
        QCOMPARE(rig.view->verticalScrollBar()->value, 120);
    }

    void continuousScrollDelay_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("delay");
        QTest::newRow("pressed") << 0 << 150;
        QTest::newRow("one second") << 1000 << 112;
        QTest::newRow("interval") << 2000 << 0;
        QTest::newRow("longer") << 2001 << 0;
    }
    void continuousScrollDelay()
    {
        QFETCH(int, held);
        QFETCH(int, delay);
        OrvListView view;
        QCOMPARE(view.continiousScrollDelay(held), delay);
    }

    void heldKeyRepeatsAfterPaintAndStopsOnRelease()
    {
        FakeUptimeClock clock;
        TestContext *context = new TestContext;
        context->setParent(OrvApplication::instance());
        OrvAbstractItemView::setContext(context);
        Rig rig(200, QSize(300, 120));
        QVERIFY(rig.showFocused());
        rig.view->setCurrentIndex(rig.row(0));
        rig.render->suspendedWhilePainting.clear();
        platformKey(&rig.window, Qt::Key_Down);
        QCOMPARE(rig.view->currentIndex().row(), 1);
        // The highlight was repainted with input held back, then resumed.
        QVERIFY(rig.render->suspendedWhilePainting.contains(true));
        waitInputResumed();

        // The first auto-repeat moves at once; the next move would come
        // 150 ms after the paint, but 120 ms without repeats release the key.
        platformKey(&rig.window, Qt::Key_Down, true);
        QCOMPARE(rig.view->currentIndex().row(), 2);
        QVERIFY(rig.view->priv()->keyReleaseTimer.isActive());
        QVERIFY(rig.view->priv()->repeatMoveTimer.isActive());
        QTRY_COMPARE(rig.view->priv()->lastCursorAction, 0);
        QVERIFY(!rig.view->priv()->repeatMoveTimer.isActive());
        QCOMPARE(rig.view->currentIndex().row(), 2);
        waitInputResumed();

        // Held beyond the acceleration interval when the view paints: the
        // next move follows on the next pass, and so on until the release.
        bool advanced = false;
        rig.render->onPaint = [&] {
            if (!advanced)
                clock.advance(2001);
            advanced = true;
        };
        platformKey(&rig.window, Qt::Key_Down, true);
        QCOMPARE(rig.view->currentIndex().row(), 3);
        QTRY_COMPARE(rig.view->priv()->lastCursorAction, 0);
        QVERIFY(rig.view->currentIndex().row() > 3);
        QVERIFY(!rig.view->priv()->repeatMoveTimer.isActive());
        const int stoppedAt = rig.view->currentIndex().row();
        QCoreApplication::processEvents();
        QCOMPARE(rig.view->currentIndex().row(), stoppedAt);
        OrvAbstractItemView::setContext(nullptr);
        delete context;
    }

    void inputResumedByTimerWithoutPaint()
    {
        TestContext *context = new TestContext;
        OrvAbstractItemView::setContext(context);
        Rig rig(20, QSize(300, 120));
        rig.view->setAutoScroll(false);
        QVERIFY(rig.showFocused());
        rig.view->setCurrentIndex(rig.row(10));
        waitInputResumed();
        OrvLogCapture log(OrvLog::Warning);
        // Both highlight rectangles lie outside the view: nothing paints.
        rig.view->setCurrentIndex(rig.row(12));
        QVERIFY(OrvApplication::instance()->isRCUSuspended());
        QTRY_VERIFY_WITH_TIMEOUT(!OrvApplication::instance()->isRCUSuspended(), 5000);
        QVERIFY(log.lines().join('\n').contains("Resume by timer"));
        OrvAbstractItemView::setContext(nullptr);
        delete context;
    }

    void viewDestroyedWhileHoldingInputGivesItBack()
    {
        TestContext *context = new TestContext;
        OrvAbstractItemView::setContext(context);
        Rig rig(20, QSize(300, 120));
        rig.view->setAutoScroll(false);
        QVERIFY(rig.showFocused());
        rig.view->setCurrentIndex(rig.row(10));
        waitInputResumed();
        // Nothing paints, so only the view's own timer would resume.
        rig.view->setCurrentIndex(rig.row(12));
        QVERIFY(OrvApplication::instance()->isRCUSuspended());
        delete rig.view;
        rig.view = nullptr;
        waitInputResumed();

        // The remote reaches the window again.
        rig.window.keys.clear();
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
            platformKey(&rig.window, key);
        QTRY_COMPARE(rig.window.keys, (QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}));
        OrvAbstractItemView::setContext(nullptr);
        delete context;
    }

    // A list of rows, or a grid of tiles, of one height is trimmed to the
    // rows that fit whole between its margins: before any row arrives (from
    // the render), with rows, and only when they overflow if asked so.
    void wholeRowsHeight_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("trim");
        QTest::addColumn<int>("scrollMode");
        QTest::addColumn<int>("expected");
        const int always = OrvListView::TrimAlways;
        const int overflow = OrvListView::TrimWhenRowsOverflow;
        const int perItem = OrvAbstractItemView::ScrollPerItem;
        // Rows 40 high, 4 apart, 8 from the edges: 4 rows take 188.
        for (bool grid : {false, true}) {
            const char *kind = grid ? "grid" : "list";
            QTest::addRow("%s without rows", kind) << grid << 0 << 200 << always << perItem << 188;
            QTest::addRow("%s, rows overflow", kind) << grid << 60 << 200 << overflow << perItem << 188;
            QTest::addRow("%s, rows fit", kind) << grid << 4 << 200 << overflow << perItem << 200;
            QTest::addRow("%s, rows fit, trimmed anyway", kind) << grid << 4 << 200 << always << perItem << 188;
            QTest::addRow("%s, whole rows already", kind) << grid << 60 << 188 << always << perItem << 188;
            QTest::addRow("%s, one row just fits", kind) << grid << 60 << 56 << always << perItem << 56;
            QTest::addRow("%s, short of one row", kind) << grid << 60 << 55 << always << perItem << 55;
            QTest::addRow("%s scrolled by pixels", kind)
                << grid << 60 << 200 << always << int(OrvAbstractItemView::ScrollPerPixel) << 200;
        }
    }
    void wholeRowsHeight()
    {
        QFETCH(bool, grid);
        QFETCH(int, rows);
        QFETCH(int, height);
        QFETCH(int, trim);
        QFETCH(int, scrollMode);
        QFETCH(int, expected);
        Rig rig(rows, QSize(320, height));
        rig.view->setSpacing(4);
        rig.view->setMargin(8);
        if (grid)
            rig.view->setViewMode(OrvListView::IconMode);
        rig.view->setVerticalScrollMode(OrvAbstractItemView::ScrollMode(scrollMode));
        QCOMPARE(rig.view->wholeRowsHeight(height, OrvListView::WholeRowsTrim(trim)), expected);
        if (rows == 0 || expected == height || scrollMode != OrvAbstractItemView::ScrollPerItem)
            return;
        // Trimmed, the list shows whole rows only, nothing of the next in
        // its margins, at the top and scrolled down a row at a time.
        rig.view->resize(320, expected);
        rig.window.resize(320, expected);
        QVERIFY(rig.showFocused());
        for (int row : {0, 13, 35, 59}) {
            if (row >= rows)
                break;
            rig.view->setCurrentIndex(rig.row(row));
            rig.render->paintedRects.clear();
            rig.view->repaint();
            QVERIFY(!rig.render->paintedRects.isEmpty());
            for (const QRect &r : std::as_const(rig.render->paintedRects))
                QVERIFY2(rig.view->rect().contains(r), qPrintable(QStringLiteral("row %1: a row painted at %2..%3 of %4")
                                                                      .arg(row)
                                                                      .arg(r.top())
                                                                      .arg(r.bottom())
                                                                      .arg(expected)));
        }
    }

    // The focus bar lies on its row, as painted, at the guide's row sizes,
    // before and after the list scrolls a row at a time.
    void focusFrameLiesOnItsRow_data()
    {
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("outline");
        QTest::newRow("1280x720 guide") << 48 << 4 << 8 << 3;
        QTest::newRow("720x576 guide") << 40 << 3 << 6 << 2;
    }
    void focusFrameLiesOnItsRow()
    {
        QFETCH(int, rowHeight);
        QFETCH(int, spacing);
        QFETCH(int, margin);
        QFETCH(int, outline);
        // The view does not own its frame: it must outlive the view.
        OrvRectDecorator frame;
        frame.setOutlineWidth(outline);
        frame.setFillingRole(QPalette::Highlight);
        Rig rig(30, QSize(400, 300));
        rig.render->hint = QSize(100, rowHeight);
        rig.view->setSpacing(spacing);
        rig.view->setMargin(margin);
        rig.view->setSelectionFrame(&frame);
        QVERIFY(rig.showFocused());
        for (int row : {0, 3, 20, 29}) {
            rig.view->setCurrentIndex(rig.row(row));
            rig.render->painted.clear();
            rig.render->paintedRects.clear();
            rig.view->repaint();
            const int at = rig.render->painted.indexOf(row);
            QVERIFY(at >= 0);
            const QRect painted = rig.render->paintedRects.at(at);
            QCOMPARE(painted.height(), rowHeight);
            QVERIFY(rig.view->rect().contains(painted));
            OrvRenderOption option = rig.view->viewOptions();
            option.rect = rig.view->priv()->visualRectForSelectionFrame();
            option.index = rig.row(row);
            QCOMPARE(frame.boundingRect(option), painted.adjusted(-outline, -outline, outline, outline));
        }
    }

    void animatedMoveTakesAndReleasesTheLock()
    {
        TestContext *context = new TestContext;
        OrvAbstractItemView::setContext(context);
        // The view does not own its frame: it must outlive the view.
        FrameDecorator frame;
        Rig rig(20, QSize(300, 120));
        rig.view->setAnimationEnabled(true);
        rig.view->setSelectionFrame(&frame);
        QVERIFY(rig.showFocused());
        rig.view->setCurrentIndex(rig.row(1));
        waitInputResumed();
        QSignalSpy values(rig.view, &OrvAbstractItemView::verticalScrollBarValueChanged);
        platformKey(&rig.window, Qt::Key_Down);
        QCOMPARE(rig.view->currentIndex().row(), 2);
        QCOMPARE(rig.view->state(), OrvAbstractItemView::AnimatingState);
        QCOMPARE(context->calls, QStringList{"lock"});
        QCOMPARE(rig.view->priv()->scrollAnimation.duration(), 300);
        // A further press during the animation moves at once.
        waitInputResumed();
        platformKey(&rig.window, Qt::Key_Down);
        QCOMPARE(rig.view->currentIndex().row(), 3);
        QTRY_COMPARE(rig.view->state(), OrvAbstractItemView::AnimationFinishedState);
        QCOMPARE(context->calls, (QStringList{"lock", "unlock"}));
        QCOMPARE(rig.view->verticalScrollBar()->value, 80);
        QVERIFY(values.count() > 1);
        // The frame followed the scroll as its slave.
        QCOMPARE(rig.view->priv()->selectionRect, rig.view->rectForIndex(rig.row(3)));

        // A move within the view animates the frame only; hiding stops it.
        rig.view->setAutoScrollMargin(0);
        rig.view->setCurrentIndex(rig.row(2));
        QCOMPARE(rig.view->verticalScrollBar()->value, 80);
        waitInputResumed();
        platformKey(&rig.window, Qt::Key_Down);
        QCOMPARE(rig.view->priv()->scrollAnimation.state(), QTimeLine::NotRunning);
        QCOMPARE(rig.view->priv()->selectionAnimation.state(), QTimeLine::Running);
        QCOMPARE(rig.view->priv()->selectionAnimation.duration(), 200);
        rig.window.hide();
        QCOMPARE(rig.view->priv()->selectionAnimation.state(), QTimeLine::NotRunning);
        QCOMPARE(rig.view->priv()->scrollAnimation.state(), QTimeLine::NotRunning);
        OrvAbstractItemView::setContext(nullptr);
        delete context;
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_OrvListView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvlistview.moc"
