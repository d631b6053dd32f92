#include "rendertesthelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvabstractitemview_p.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistcontroller.h"
#include "toolkit/orvrenderanimation.h"
#include "toolkit/orvviewscontext.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// A list of rows 20 pixels high that records what the base asks of it.
class TestView : public OrvAbstractItemView
{
    Q_OBJECT
public:
    using OrvAbstractItemView::OrvAbstractItemView;
    using OrvAbstractItemView::setState;
    int layouts = 0;
    int fetches = 0;
    QList<QModelIndex> scrolls;

    void scrollTo(const QModelIndex &index, ScrollHint) override { scrolls << index; }
    QRect visualRect(const QModelIndex &index) const override
    {
        return index.isValid() ? QRect(0, index.row() * 20, width(), 20) : QRect();
    }
    void doItemsLayout() override
    {
        ++layouts;
        OrvAbstractItemView::doItemsLayout();
    }
    OrvAbstractItemViewPrivate *priv() const { return d_ptr.get(); }
    void scrollBy(Qt::Orientation orientation, int value) { d_ptr->setValueToScrollBar(orientation, value); }

protected:
    void fetchMoreForVisibleItems() override { ++fetches; }
};

// Rows that can be asked for more, recording the parents asked with.
class PortionModel : public QStandardItemModel
{
public:
    mutable QList<QModelIndex> asked;
    bool more = true;
    bool canFetchMore(const QModelIndex &) const override { return more; }
    void fetchMore(const QModelIndex &parent) override { asked << parent; }
};

class TestContext : public OrvViewsContext
{
public:
    QStringList calls;
    void lockAnimation() override { calls << "lock"; }
    void unlockAnimation() override { calls << "unlock"; }
    void releaseResources(QWidget *) override { calls << "release"; }
};

class CountingRender : public OrvItemRender
{
public:
    int clears = 0;
    int reInits = 0;
    void clearCache() override { ++clears; }
    void reInit() override { ++reInits; }
};

class AlwaysAnimated : public OrvRenderAnimation
{
public:
    using OrvRenderAnimation::OrvRenderAnimation;
    bool isAnimated(const OrvRenderOption &, const QModelIndex &) const override { return true; }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { }
};

void fill(QStandardItemModel *model, int rows)
{
    for (int i = 0; i < rows; ++i)
        model->appendRow(new QStandardItem(QString("row %1").arg(i)));
}

} // namespace

class tst_OrvAbstractItemView : public QObject
{
    Q_OBJECT

    TestContext context;

private Q_SLOTS:
    void initTestCase() { OrvAbstractItemView::setContext(&context); }
    void cleanupTestCase() { OrvAbstractItemView::setContext(nullptr); }
    void init() { context.calls.clear(); }

    void defaults()
    {
        TestView view;
        QVERIFY(view.controller());
        QCOMPARE(view.controller()->parent(), &view);
        QCOMPARE(view.focusPolicy(), Qt::TabFocus);
        QCOMPARE(view.autoSelectionDelay(), -1);
        QCOMPARE(view.imageLoadingDelay(), 400);
        QCOMPARE(view.itemAnimationDelay(), 400);
        QVERIFY(view.hasAutoScroll());
        QVERIFY(view.testOptimizationFlag(OrvAbstractItemView::OpaqueScroll));
        QVERIFY(!view.testOptimizationFlag(OrvAbstractItemView::RepaintSelectedOnFocus));
        view.setOptimizationFlag(OrvAbstractItemView::OpaqueScroll, false);
        QVERIFY(!view.testOptimizationFlag(OrvAbstractItemView::OpaqueScroll));
        QVERIFY(!view.isFocusable());
        QVERIFY(view.setProperty("highlightRepaintMode", "RepaintEntireCell"));
        QCOMPARE(view.highlightRepaintMode(), OrvAbstractItemView::RepaintEntireCell);
    }

    void layoutsAreCoalesced()
    {
        QStandardItemModel model;
        fill(&model, 3);
        TestView view;
        view.setModel(&model);
        view.resize(100, 100);
        QCOMPARE(view.layouts, 0); // the first layout waits for the first show
        view.show();
        QCOMPARE(view.layouts, 1);
        for (int i = 0; i < 3; ++i)
            model.appendRow(new QStandardItem("more"));
        QTRY_COMPARE(view.layouts, 2);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(view.layouts, 2);
        QVERIFY(view.isFocusable());

        // A hidden view keeps its layout pending until shown.
        view.hide();
        model.appendRow(new QStandardItem("hidden"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(view.layouts, 2);
        QVERIFY(view.priv()->layoutPending);
        view.show();
        QCOMPARE(view.layouts, 3);
    }

    void currentIndexAndAutoScroll()
    {
        QStandardItemModel model;
        fill(&model, 5);
        QStandardItemModel other;
        fill(&other, 1);
        TestView view;
        view.setModel(&model);
        QCOMPARE(view.currentIndex(), model.index(0, 0)); // the controller's default
        QSignalSpy current(&view, &OrvAbstractItemView::currentChanged);
        QSignalSpy selection(&view, &OrvAbstractItemView::itemSelectionChanged);
        view.setCurrentIndex(model.index(3, 0));
        QCOMPARE(current.count(), 1);
        QCOMPARE(selection.count(), 1);
        QVERIFY(view.scrolls.isEmpty()); // hidden: scrolled when shown
        view.setCurrentIndex(model.index(3, 0));
        QCOMPARE(current.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, "void OrvAbstractItemView::setCurrentIndex(const QModelIndex&) index must be "
                                           "from the currently set model");
        view.setCurrentIndex(other.index(0, 0));
        QCOMPARE(view.currentIndex(), model.index(3, 0));
        QTest::ignoreMessage(QtWarningMsg,
                             "OrvAbstractItemView::setRootIndex failed : index must be from the currently set model");
        view.setRootIndex(other.index(0, 0));
        view.show();
        QVERIFY(view.scrolls.contains(model.index(3, 0)));
        QCOMPARE(view.inputMethodQuery(Qt::ImSurroundingText).toString(), QString("row 3"));
    }

    void autoSelection_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("follows");
        QTest::newRow("never") << -1 << true << false;
        QTest::newRow("next pass") << 0 << true << true;
        QTest::newRow("hidden at once") << 0 << false << true;
        QTest::newRow("delayed") << 5 << true << true;
    }

    void autoSelection()
    {
        QFETCH(int, delay);
        QFETCH(bool, visible);
        QFETCH(bool, follows);
        QStandardItemModel model;
        fill(&model, 4);
        TestView view;
        view.setModel(&model);
        view.selectCurrentIndex();
        view.setAutoSelectionDelay(delay);
        if (visible)
            view.show();
        QSignalSpy selected(&view, &OrvAbstractItemView::selectionChanged);
        view.setCurrentIndex(model.index(2, 0));
        if (!follows) {
            QCoreApplication::processEvents();
            QCOMPARE(view.selectedIndex(), model.index(0, 0));
            QCOMPARE(selected.count(), 0);
            return;
        }
        if (!visible)
            QCOMPARE(view.selectedIndex(), model.index(2, 0));
        QTRY_COMPARE(view.selectedIndex(), model.index(2, 0));
        QCOMPARE(selected.count(), 1);
    }

    void animationStateGatesThenCatchesUp()
    {
        PortionModel model;
        fill(&model, 4);
        TestView view;
        view.setModel(&model);
        view.setAutoSelectionDelay(0);
        view.setFetchMoreEnabled(true);
        view.show();
        QTRY_COMPARE(view.selectedIndex(), model.index(0, 0));
        view.scrolls.clear();
        model.asked.clear();
        context.calls.clear();

        view.setState(OrvAbstractItemView::AnimatingState);
        QCOMPARE(context.calls, QStringList{"lock"});
        QSignalSpy current(&view, &OrvAbstractItemView::currentChanged);
        QSignalSpy selection(&view, &OrvAbstractItemView::itemSelectionChanged);
        view.setCurrentIndex(model.index(3, 0));
        QCOMPARE(current.count(), 1);
        QCOMPARE(selection.count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(view.scrolls.isEmpty());
        QVERIFY(model.asked.isEmpty());
        QCOMPARE(view.selectedIndex(), model.index(0, 0));

        view.setState(OrvAbstractItemView::AnimationFinishedState);
        QCOMPARE(context.calls, QStringList({"lock", "unlock"}));
        QCOMPARE(model.asked, QList<QModelIndex>{QModelIndex()}); // the last leaf was reached
        QTRY_COMPARE(view.selectedIndex(), model.index(3, 0));
        QTRY_COMPARE(view.state(), OrvAbstractItemView::IdleState);
    }

    void rowsRemovedAroundCurrent_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("row after") << 2 << 1 << 2 << "row 3";
        QTest::newRow("row before") << 4 << 3 << 2 << "row 2";
        QTest::newRow("all") << 1 << 0 << 5 << "";
        QTest::newRow("outside") << 4 << 0 << 2 << "row 4";
    }

    void rowsRemovedAroundCurrent()
    {
        QFETCH(int, current);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QStandardItemModel model;
        fill(&model, 5);
        QAbstractItemModelTester tester(&model);
        TestView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(current, 0));
        model.removeRows(first, count);
        QCOMPARE(view.currentIndex().data().toString(), expected);
        if (current >= first && current < first + count)
            QCOMPARE(view.selectedIndex(), view.currentIndex());
    }

    void rowsOfAnotherParentChangeNothing()
    {
        QStandardItemModel model;
        fill(&model, 3);
        model.item(0)->appendRow(new QStandardItem("child"));
        TestView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(1, 0));
        model.item(0)->removeRow(0);
        QCOMPARE(view.currentIndex(), model.index(1, 0));
    }

    void replacedModelIsDisconnected()
    {
        QStandardItemModel first;
        fill(&first, 3);
        QStandardItemModel second;
        fill(&second, 2);
        TestView view;
        view.setModel(&first);
        view.show();
        view.setModel(&second);
        QTRY_VERIFY(!view.priv()->layoutPending);
        const int layouts = view.layouts;
        first.appendRow(new QStandardItem("late"));
        first.removeRows(0, 3);
        QVERIFY(!view.priv()->layoutPending);
        QCoreApplication::processEvents();
        QCOMPARE(view.layouts, layouts);
        QCOMPARE(view.currentIndex().model(), &second);
        QCOMPARE(context.calls.count("release"), 2); // each reset releases the images
    }

    void fetchMoreAtBothEnds()
    {
        PortionModel model;
        fill(&model, 4);
        model.item(0)->setEnabled(false);
        TestView view;
        view.setModel(&model);
        view.setFetchMoreEnabled(true);
        view.show();
        view.setCurrentIndex(model.index(3, 0));
        QCOMPARE(model.asked, QList<QModelIndex>{QModelIndex()});
        view.setCurrentIndex(model.index(1, 0)); // the first enabled item
        QCOMPARE(model.asked.last(), model.index(0, 0));
        view.setCurrentIndex(model.index(2, 0));
        QCOMPARE(model.asked.size(), 2);

        model.asked.clear();
        view.verticalScrollBar()->maximum = 100;
        view.verticalScrollBar()->minimum = 0;
        QSignalSpy values(&view, &OrvAbstractItemView::verticalScrollBarValueChanged);
        view.scrollBy(Qt::Vertical, 50);
        QVERIFY(model.asked.isEmpty());
        view.scrollBy(Qt::Vertical, 100);
        QCOMPARE(model.asked, QList<QModelIndex>{QModelIndex()});
        view.scrollBy(Qt::Vertical, 0);
        QCOMPARE(model.asked.last(), model.index(0, 0));
        QCOMPARE(values.count(), 3);
        view.scrollBy(Qt::Vertical, 0); // no change, no announcement
        QCOMPARE(values.count(), 3);
    }

    void customEvents()
    {
        QStandardItemModel model;
        fill(&model, 3);
        TestView view;
        CountingRender render;
        view.setModel(&model);
        view.setItemRender(&render);
        view.setAutoSelectionDelay(0);
        view.show();
        QTRY_VERIFY(!view.priv()->layoutPending);
        const int layouts = view.layouts;

        QEvent stylesApplied{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(&view, &stylesApplied);
        QCOMPARE(render.reInits, 1);
        QVERIFY(render.clears >= 1);
        QTRY_COMPARE(view.layouts, layouts + 1);

        view.setCurrentIndex(model.index(2, 0));
        QVERIFY(view.priv()->autoSelectionTimer.isActive());
        QEvent suspend{QEvent::Type(OrvAbstractItemView::SuspendEvent)};
        QCoreApplication::sendEvent(&view, &suspend);
        QVERIFY(!view.priv()->autoSelectionTimer.isActive());
        QVERIFY(!view.priv()->fetchForItemsTimer.isActive());
        const int fetches = view.fetches;
        QEvent resume{QEvent::Type(OrvAbstractItemView::ResumeEvent)};
        QCoreApplication::sendEvent(&view, &resume);
        QCOMPARE(view.fetches, fetches + 1);
        QTRY_COMPARE(view.selectedIndex(), model.index(2, 0));

        view.priv()->doDelayedItemsLayout(0);
        QEvent prepare{QEvent::Type(OrvAbstractItemView::PrepareToRenderEvent)};
        QCoreApplication::sendEvent(&view, &prepare);
        QVERIFY(view.priv()->preparedToRender);
        QVERIFY(!view.priv()->layoutPending); // laid out at once
    }

    void imagesLoadAfterTheDelay()
    {
        QStandardItemModel model;
        fill(&model, 3);
        TestView view;
        view.setImageLoadingDelay(1);
        view.setModel(&model);
        view.show();
        QTRY_VERIFY(view.fetches >= 1);
        const int fetches = view.fetches;
        model.setData(model.index(1, 0), "changed");
        QTRY_COMPARE(view.fetches, fetches + 1);
    }

    void selectedItemAnimatesWhileFocused()
    {
        QStandardItemModel model;
        fill(&model, 3);
        TestView view;
        OrvItemRender render;
        auto *item = new RecordingItem(QRect(0, 0, 10, 10));
        render.addItem(item);
        render.setAnimation(new AlwaysAnimated(item));
        view.setItemRender(&render);
        view.setModel(&model);
        view.setItemAnimationDelay(1);
        view.setAutoSelectionDelay(0);
        view.resize(100, 100);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        QTRY_VERIFY(view.priv()->animator.inProgress());
        // A new current index stops it until the selection follows again.
        view.setCurrentIndex(model.index(1, 0));
        QVERIFY(!view.priv()->animator.inProgress());
        QTRY_VERIFY(view.priv()->animator.inProgress());
        QCOMPARE(view.selectedIndex(), model.index(1, 0));
        view.clearFocus();
        QVERIFY(!view.priv()->animator.inProgress());
    }

    void listControllerKeys()
    {
        QStandardItemModel model;
        fill(&model, 3);
        model.item(0)->setEnabled(false);
        model.item(1)->setCheckable(true);
        model.item(1)->setCheckState(Qt::Unchecked);
        TestView view;
        view.setModel(&model);
        QCOMPARE(view.currentIndex(), model.index(1, 0)); // the first enabled row
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(model.index(1, 0).data(Qt::CheckStateRole).toBool());
        QTest::keyClick(&view, Qt::Key_Enter);
        QVERIFY(model.index(1, 0).data(Qt::CheckStateRole).toBool());
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(!model.index(1, 0).data(Qt::CheckStateRole).toBool());

        // Not checkable: passed on.
        view.setCurrentIndex(model.index(2, 0));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QVERIFY(!view.controller()->keyPressEvent(&key));

        for (int row = 0; row < 3; ++row)
            model.item(row)->setEnabled(false);
        QVERIFY(!view.controller()->defaultCurrentIndex().isValid());
        TestView empty;
        QVERIFY(!empty.controller()->defaultCurrentIndex().isValid());
        empty.controller()->resetCurrentIndex();
        QVERIFY(!empty.currentIndex().isValid());

        // A replaced controller goes at once.
        QPointer<OrvListController> old = view.controller();
        view.setController(new OrvListController);
        QVERIFY(old.isNull());
        QCOMPARE(view.controller()->view(), &view);
    }
};

QTEST_MAIN(tst_OrvAbstractItemView)
#include "tst_orvabstractitemview.moc"
