#include "orvlogcapture.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvcentereditemview_p.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QTimeLine>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

class RecordingRender : public OrvRender
{
public:
    mutable QList<int> painted;
    QList<int> fetched;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(100, 60); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &index) const override { painted << index.row(); }
    void fetchMore(const OrvRenderOption &, const QModelIndex &index) override { fetched << index.row(); }
    int clearedAll = 0;
    QList<int> cleared;
    void clearCache() override { ++clearedAll; }
    void clearCache(const QModelIndex &index) override { cleared << index.row(); }
};

class PortionModel : public QStandardItemModel
{
public:
    QList<int> asked;
    bool canFetchMore(const QModelIndex &) const override { return true; }
    void fetchMore(const QModelIndex &index) override { asked << index.row(); }
};

class TestView : public OrvCenteredItemView
{
public:
    OrvCenteredItemViewPrivate *priv() { return static_cast<OrvCenteredItemViewPrivate *>(d_ptr.get()); }
};

class KeyCatcher : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace

class tst_OrvCenteredItemView : public QObject
{
    Q_OBJECT

    struct Rig
    {
        KeyCatcher window;
        TestView *view = nullptr;
        PortionModel *model = nullptr;
        RecordingRender *render = nullptr;
        explicit Rig(int rows)
        {
            view = new TestView;
            view->setParent(&window);
            model = new PortionModel;
            model->setParent(view);
            for (int i = 0; i < rows; ++i) {
                auto *item = new QStandardItem(QString::number(i));
                item->setData(QStringLiteral("v%1").arg(i), Qt::UserRole);
                model->appendRow(item);
            }
            render = new RecordingRender;
            render->setParent(view);
            view->setModel(model);
            view->setItemRender(render);
            view->setGeometry(0, 0, 1000, 120);
            view->setItemSize(QSize(100, 60));
            view->setSelectedItemSize(QSize(200, 100));
            view->setSpacing(10);
            window.resize(1000, 120);
        }
        QModelIndex row(int r) const { return model->index(r, 0); }
    };

private Q_SLOTS:
    void positions_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("overlaps");
        QTest::addColumn<int>("position");
        QTest::addColumn<QRect>("rect");
        const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
        QTest::newRow("centre") << centred << false << 0 << QRect(400, 10, 200, 100);
        QTest::newRow("next") << centred << false << 1 << QRect(610, 30, 100, 60);
        QTest::newRow("previous") << centred << false << -1 << QRect(290, 30, 100, 60);
        QTest::newRow("next overlapping") << centred << true << 1 << QRect(560, 30, 100, 60);
        QTest::newRow("left aligned centre") << int(Qt::AlignTop) << false << 0 << QRect(0, 0, 200, 100);
        QTest::newRow("left aligned next") << int(Qt::AlignTop) << false << 1 << QRect(110, 0, 100, 60);
        QTest::newRow("left aligned second") << int(Qt::AlignTop) << false << 2 << QRect(220, 0, 100, 60);
        QTest::newRow("bottom") << int(Qt::AlignBottom) << false << -1 << QRect(-110, 60, 100, 60);
    }
    void positions()
    {
        QFETCH(int, alignment);
        QFETCH(bool, overlaps);
        QFETCH(int, position);
        QFETCH(QRect, rect);
        Rig rig(5);
        rig.view->setAlignment(Qt::Alignment(alignment));
        rig.view->itemLayout()->setSelectedItemOverlaps(overlaps);
        QCOMPARE(rig.view->itemLayout()->itemRect(position), rect);
        rig.view->itemLayout()->setOffset(3, 4);
        QCOMPARE(rig.view->itemLayout()->itemRect(position), rect.translated(3, 4));
    }

    void cyclicMovesTakeTheShorterWay()
    {
        Rig rig(5);
        QAbstractItemModelTester tester(rig.model);
        rig.view->setAnimationDuration(60000);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.view->setCurrentIndex(rig.row(4));
        QVERIFY(rig.view->moveForward());
        QCOMPARE(rig.view->currentIndex().row(), 0);
        QCOMPARE(rig.view->priv()->moveOffset, 1);
        QCOMPARE(rig.view->state(), OrvAbstractItemView::AnimatingState);
        // A move during a move completes it and starts none.
        QVERIFY(!rig.view->moveForward());
        QCOMPARE(rig.view->currentIndex().row(), 0);
        QCOMPARE(rig.view->priv()->moveOffset, 0);
        QCOMPARE(rig.view->state(), OrvAbstractItemView::AnimationFinishedState);

        rig.view->setDefaultMovePositionCount(4);
        QVERIFY(rig.view->moveForward());
        QCOMPARE(rig.view->currentIndex().row(), 4);
        QCOMPARE(rig.view->priv()->moveOffset, -1);
        // Mid-move the item that was current slides from the centre.
        rig.view->priv()->timeLine->setCurrentTime(30000);
        QVERIFY(rig.view->visualRect(rig.row(0)).isValid());
        rig.view->priv()->timeLine->setCurrentTime(60000);
        QCOMPARE(rig.view->visualRect(rig.row(4)), QRect(400, 10, 200, 100));
    }

    void endOfANonCyclicViewFetchesMore()
    {
        Rig rig(3);
        rig.view->setCyclic(false);
        rig.view->setAnimationEnabled(false);
        rig.view->setCurrentIndex(rig.row(2));
        QVERIFY(!rig.view->moveForward());
        QCOMPARE(rig.model->asked, QList<int>{2});
        rig.view->setCurrentIndex(rig.row(0));
        QVERIFY(!rig.view->moveBackward());
        QCOMPARE(rig.model->asked, (QList<int>{2, 0}));
        rig.model->item(1)->setEnabled(false);
        QVERIFY(rig.view->moveForward());
        QCOMPARE(rig.view->currentIndex().row(), 2);
        QCOMPARE(rig.view->state(), OrvAbstractItemView::AnimationFinishedState);
    }

    void keys()
    {
        Rig rig(5);
        rig.view->setAnimationEnabled(false);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.view->setFocus();
        QTRY_VERIFY(rig.view->hasFocus());
        rig.view->setCurrentIndex(rig.row(0));
        QSignalSpy activated(rig.view, &OrvAbstractItemView::activated);
        QTest::keyClick(rig.view, Qt::Key_Right);
        QCOMPARE(rig.view->currentIndex().row(), 1);
        QTest::keyClick(rig.view, Qt::Key_Left);
        QTest::keyClick(rig.view, Qt::Key_Left);
        QCOMPARE(rig.view->currentIndex().row(), 4);
        QTest::keyClick(rig.view, Qt::Key_Return);
        QTest::keyClick(rig.view, Qt::Key_Enter);
        QTest::keyClick(rig.view, Qt::Key_Down);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(rig.window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}));
    }

    void stickyRoleFollowsTheValue()
    {
        Rig rig(5);
        rig.view->setAnimationEnabled(false);
        rig.view->setStickyRole(Qt::UserRole);
        rig.view->setCurrentIndex(rig.row(1));
        QVERIFY(rig.view->moveForward());
        QCOMPARE(rig.view->currentIndex().row(), 2);
        // The model is rebuilt with the sticky value on another row.
        rig.model->clear();
        QList<QStandardItem *> rows;
        for (const char *value : {"x", "v2", "y"}) {
            rows << new QStandardItem(value);
            rows.last()->setData(QString::fromLatin1(value), Qt::UserRole);
        }
        rig.model->invisibleRootItem()->appendRows(rows);
        QCOMPARE(rig.view->currentIndex().row(), 1);
        // A value no longer there is dropped and the current row stays.
        rig.model->item(1)->setData("gone", Qt::UserRole);
        rig.model->insertRow(0, new QStandardItem("z"));
        QCOMPARE(rig.view->currentIndex().data().toString(), QString("v2"));
    }

    void paintsOutwardsFromTheCentre()
    {
        Rig rig(5);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.view->setCurrentIndex(rig.row(0));
        rig.render->painted.clear();
        rig.view->repaint();
        // Fewer rows than positions: rows come round again.
        QCOMPARE(rig.render->painted, (QList<int>{0, 1, 2, 3, 4, 4, 3, 2, 1}));
        rig.view->setCyclic(false);
        rig.render->painted.clear();
        rig.view->repaint();
        QCOMPARE(rig.render->painted, (QList<int>{0, 1, 2, 3, 4}));
        rig.render->fetched.clear();
        rig.view->setCurrentIndex(rig.row(2));
        rig.view->setImageLoadingDelay(0);
        rig.view->priv()->startFetchMoreForItemsTimer();
        QTRY_COMPARE(rig.render->fetched, (QList<int>{2, 3, 4, 1, 0}));
    }

    // A picture's arrival draws the view again, its row's cache cleared;
    // after the rows were reset while it loaded, the whole cache.
    void arrivingPictureRedrawsTheView()
    {
        Rig rig(5);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.view->setCurrentIndex(rig.row(0));
        const QPersistentModelIndex stale(rig.row(2));
        rig.render->painted.clear();
        rig.view->updateImageRect(rig.row(1));
        QCOMPARE(rig.render->cleared, QList<int>{1});
        QTRY_VERIFY(!rig.render->painted.isEmpty());
        rig.model->removeRows(0, 5);
        rig.model->appendRow(new QStandardItem(QStringLiteral("0")));
        QVERIFY(!stale.isValid());
        const int clearedAll = rig.render->clearedAll;
        rig.render->painted.clear();
        rig.view->updateImageRect(stale);
        QVERIFY(rig.render->clearedAll > clearedAll);
        QTRY_VERIFY(!rig.render->painted.isEmpty());
    }

    // Asked to, the view leaves out the items its edges would cut; the
    // whole ones around the centre stay.
    void wholeItemsOnlyLeavesOutCutItems_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QList<int>>("painted");
        QTest::newRow("cut items painted") << false << QList<int>{0, 1, 2, 3, 4, 4, 3, 2, 1};
        QTest::newRow("whole items only") << true << QList<int>{0, 1, 2, 3, 4, 3, 2};
    }

    void wholeItemsOnlyLeavesOutCutItems()
    {
        QFETCH(bool, whole);
        Rig rig(5);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.view->setCurrentIndex(rig.row(0));
        rig.view->setPaintsWholeItemsOnly(whole);
        QCOMPARE(rig.view->paintsWholeItemsOnly(), whole);
        rig.render->painted.clear();
        rig.view->repaint();
        QTEST(rig.render->painted, "painted");
    }

    void sizeWithoutStepPaintsNothing()
    {
        Rig rig(5);
        rig.view->setItemSize(QSize(0, 60));
        rig.view->setSpacing(0);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        OrvLogCapture log(OrvLog::Warning);
        rig.render->painted.clear();
        rig.view->repaint();
        QVERIFY(rig.render->painted.isEmpty());
        QVERIFY(!rig.view->moveForward());
        QVERIFY(log.lines().join('\n').contains("item size plus spacing must be positive"));
    }

    // An empty carousel (cyclic by default) paints nothing and refuses
    // moves; rows added later are painted.
    void emptyModelPaintsNothing()
    {
        Rig rig(0);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.view->repaint();
        QVERIFY(rig.render->painted.isEmpty());
        QVERIFY(!rig.view->moveForward());
        QVERIFY(!rig.view->moveBackward());
        rig.model->appendRow(new QStandardItem(QStringLiteral("0")));
        rig.view->setCurrentIndex(rig.row(0));
        rig.view->repaint();
        QVERIFY(rig.render->painted.contains(0));
    }
};

QTEST_MAIN(tst_OrvCenteredItemView)
#include "tst_orvcentereditemview.moc"
