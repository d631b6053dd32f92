#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

// A model that announces single changed fields, as the program's do.
class FieldModel : public QStandardItemModel
{
    Q_OBJECT
Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);
};

class InfoPanel : public QWidget
{
    Q_OBJECT
public:
    QList<QModelIndex> shown;
    QAbstractItemModel *model = nullptr;
public Q_SLOTS:
    void setContentIndex(const QModelIndex &index) { shown << index; }
    void setModel(QAbstractItemModel *m) { model = m; }
};

class tst_OrvZuContentFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void forwardsTheListAndTheModel()
    {
        FieldModel model;
        for (const char *name : {"Первый", "Discovery", "Карусель"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        OrvZuContentFrame frame;
        frame.resize(400, 300);
        frame.setModel(&model);
        QCOMPARE(frame.model(), &model);
        QCOMPARE(frame.listView()->model(), &model);
        QCOMPARE(frame.focusProxy(), frame.listView());
        QSignalSpy current(&frame, &OrvZuContentFrame::currentChanged);
        QSignalSpy data(&frame, &OrvZuContentFrame::dataChanged);
        QSignalSpy field(&frame, &OrvZuContentFrame::dataFieldChanged);
        frame.setCurrentIndex(model.index(2, 0));
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.last().first().toModelIndex(), model.index(2, 0));
        frame.setCurrentIndexToFirst();
        QCOMPARE(frame.currentIndex(), model.index(0, 0));
        QCOMPARE(current.last().first().toModelIndex(), model.index(0, 0));
        model.item(1)->setText(QStringLiteral("Discovery HD"));
        QCOMPARE(data.size(), 1);
        Q_EMIT model.dataFieldChanged(model.index(1, 0), 33);
        QCOMPARE(field.size(), 1);
        QCOMPARE(field.first().at(1).toInt(), 33);

        // A replaced view takes the model and forwards in its turn.
        auto *view = new OrvListView;
        frame.setListView(view);
        QCOMPARE(frame.listView(), view);
        QCOMPARE(view->parentWidget(), &frame);
        QCOMPARE(view->model(), &model);
        view->setCurrentIndex(model.index(1, 0));
        QCOMPARE(current.last().first().toModelIndex(), model.index(1, 0));

        auto *detail = new QWidget;
        frame.setDetailWidget(detail);
        QCOMPARE(detail->parentWidget(), &frame);
        QVERIFY(detail->isHidden());
        frame.resetCurrentAndSelectedIndex();
        QVERIFY(!frame.currentIndex().isValid());
    }

    void infoFrameFeedsItsPanel()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("A")));
        model.appendRow(new QStandardItem(QStringLiteral("B")));
        OrvZuContentInfoFrame frame;
        frame.resize(1000, 400);
        frame.setModel(&model);
        auto *panel = new InfoPanel;
        frame.setInfoWidgetWidth(300);
        frame.setInfoWidget(panel);
        QCOMPARE(frame.infoWidget(), panel);
        QCOMPARE(panel->model, &model);
        QCOMPARE(panel->geometry(), QRect(700, 0, 300, 400));
        QCOMPARE(frame.listView()->geometry(), QRect(0, 0, 700, 400));
        frame.listView()->setSelectedIndex(model.index(1, 0));
        QCOMPARE(panel->shown.last(), model.index(1, 0));
        frame.setDataToInfoWidget(model.index(0, 0));
        QCOMPARE(panel->shown.last(), model.index(0, 0));

        // Without a selection delay the list never selects on its own: the
        // panel follows the current row, and is given it when attached.
        QCOMPARE(frame.listView()->autoSelectionDelay(), -1);
        frame.setCurrentIndex(model.index(0, 0));
        auto *follower = new InfoPanel;
        frame.setInfoWidget(follower);
        QCOMPARE(follower->shown, QList<QModelIndex>{model.index(0, 0)});
        frame.setCurrentIndex(model.index(1, 0));
        QCOMPARE(follower->shown.last(), model.index(1, 0));
        // With a delay the selection alone feeds it, once per move.
        frame.listView()->setAutoSelectionDelay(0);
        follower->shown.clear();
        frame.setCurrentIndex(model.index(0, 0));
        QCOMPARE(follower->shown, QList<QModelIndex>{model.index(0, 0)});

        auto *render = new OrvRenderWidget;
        frame.setInfoRenderWidget(render);
        QCOMPARE(frame.infoRenderWidget(), render);
        QCOMPARE(frame.infoWidget(), render);
        frame.enableInfoAnimation();
    }

    // The panel is put away where the list would keep less than its least
    // width; the list then takes the whole frame. A styled gap between the
    // list and its panel comes out of the list's side.
    void infoPanelLeavesTheListItsLeastWidth_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("least");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no least width") << 0 << 0 << true;
        QTest::newRow("the list keeps enough") << 0 << 700 << true;
        QTest::newRow("the list would keep too little") << 0 << 701 << false;
        QTest::newRow("beside a gap, the list keeps enough") << 16 << 684 << true;
        QTest::newRow("the gap would leave too little") << 16 << 685 << false;
    }
    void infoPanelLeavesTheListItsLeastWidth()
    {
        QFETCH(int, spacing);
        QFETCH(int, least);
        QFETCH(bool, shown);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("A")));
        OrvZuContentInfoFrame frame;
        frame.resize(1000, 400);
        frame.setModel(&model);
        auto *panel = new InfoPanel;
        frame.setInfoWidget(panel);
        frame.setInfoWidgetWidth(300);
        frame.setInfoWidgetSpacing(spacing);
        frame.setMinimumListWidth(least);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(panel->isVisible(), shown);
        QCOMPARE(frame.listView()->geometry(), QRect(0, 0, shown ? 700 - spacing : 1000, 400));
        if (shown)
            QCOMPARE(panel->geometry(), QRect(700, 0, 300, 400));
        // A wider frame gives the panel its room back.
        frame.resize(1400, 400);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), QRect(1100, 0, 300, 400));
    }

    // An empty list says so in its place, the information panel put away;
    // the first row takes the text away again. No text, no label.
    void emptyListSaysSo()
    {
        QStandardItemModel model;
        OrvZuContentInfoFrame frame;
        frame.resize(1000, 400);
        auto *panel = new InfoPanel;
        frame.setInfoWidget(panel);
        frame.setModel(&model);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(!frame.emptyLabel());
        QVERIFY(panel->isVisible());

        frame.setEmptyText(QStringLiteral("Каналов нет"));
        QVERIFY(frame.emptyLabel());
        QVERIFY(frame.emptyLabel()->isVisible());
        QCOMPARE(frame.emptyLabel()->text(), QStringLiteral("Каналов нет"));
        QCOMPARE(frame.emptyLabel()->geometry(), frame.listView()->geometry());
        QVERIFY(!panel->isVisible());

        model.appendRow(new QStandardItem(QStringLiteral("A")));
        QVERIFY(!frame.emptyLabel()->isVisible());
        QVERIFY(panel->isVisible());
        model.clear();
        QVERIFY(frame.emptyLabel()->isVisible());
        QVERIFY(!panel->isVisible());
        frame.setEmptyText(QString());
        QVERIFY(!frame.emptyLabel()->isVisible());
        QVERIFY(panel->isVisible());
    }

    // Rows of their own sizes, in a list or a grid, end on the last laid-out
    // line that fits whole: no line shows cut at the bottom, and no whole
    // line is given up. A first line too tall, or a next line wholly out
    // of sight, leaves the room as it was.
    void ownSizedRowsEndOnAWholeLine_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<int>("wholeLines");
        QTest::addColumn<bool>("trimmed");
        QTest::addColumn<int>("margin");
        // Spacing 10; the grid takes two tiles of 100 a line.
        const QList<int> mixed{220, 100, 140, 140, 100, 100, 180, 60};
        QTest::newRow("grid, banner and tiles, third line cut") << true << mixed << 500 << 2 << true << 10;
        QTest::newRow("grid, the line's tallest tile cut") << true << mixed << 660 << 3 << true << 10;
        QTest::newRow("grid, all lines whole") << true << mixed << 900 << 5 << false << 10;
        QTest::newRow("grid, first line too tall") << true << mixed << 200 << 0 << false << 10;
        // A margin wider than the spacing: the cut line must not peep in.
        QTest::newRow("grid, margin wider than the spacing") << true << mixed << 530 << 2 << true << 20;
        QTest::newRow("list, rows of many heights") << false << mixed << 560 << 3 << true << 10;
        QTest::newRow("list, next row out of sight") << false << QList<int>{190, 190, 50} << 410 << 2 << false << 10;
    }
    void ownSizedRowsEndOnAWholeLine()
    {
        QFETCH(bool, grid);
        QFETCH(QList<int>, heights);
        QFETCH(int, frameHeight);
        QFETCH(int, wholeLines);
        QFETCH(bool, trimmed);
        QFETCH(int, margin);
        QStandardItemModel model;
        for (int i = 0; i < heights.size(); ++i) {
            auto *item = new QStandardItem(QStringLiteral("Фильм %1").arg(i));
            // The grid's first row is a banner across it.
            const int width = grid && i == 0 ? 210 : 100;
            item->setData(QSize(width, heights.at(i)), Qt::SizeHintRole);
            model.appendRow(item);
        }
        OrvZuContentFrame frame;
        frame.setItemRender(new OrvItemRender(&frame));
        OrvListView *list = frame.listView();
        list->setUniformItemSizes(false);
        list->setSpacing(10);
        list->setMargin(margin);
        if (grid)
            frame.setViewMode(OrvListView::IconMode);
        frame.setModel(&model);
        const QRect room(0, 0, 210 + 2 * margin, frameHeight);
        frame.setGeometry(room);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.setGeometry(frame.wholeRowsGeometry(room));
        QCOMPARE(frame.geometry().top(), room.top());
        QCOMPARE(frame.geometry().height() < room.height(), trimmed);

        QSet<int> whole;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect r = list->visualRect(model.index(row, 0));
            QVERIFY2(
                wholeLines == 0 || !r.intersects(list->rect()) || list->rect().contains(r),
                qPrintable(QStringLiteral("row %1 at %2..%3 of %4").arg(row).arg(r.top()).arg(r.bottom()).arg(list->height())));
            if (list->rect().contains(r))
                whole << r.top();
        }
        QCOMPARE(whole.size(), wholeLines);
        if (trimmed) {
            // The last whole line keeps the margin below it, or the spacing
            // where that is less, and no more.
            int lowest = 0;
            for (int row = 0; row < model.rowCount(); ++row) {
                const QRect r = list->visualRect(model.index(row, 0));
                if (list->rect().contains(r))
                    lowest = qMax(lowest, r.bottom() + 1);
            }
            QCOMPARE(list->height() - lowest, qMin(margin, 10));
        }
    }
};

QTEST_MAIN(tst_OrvZuContentFrame)
#include "tst_orvzucontentframe.moc"
