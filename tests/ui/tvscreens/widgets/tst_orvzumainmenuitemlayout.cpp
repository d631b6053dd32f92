// The main menu strip's item layout: every item slides by the current
// item's share of the width inside the margins.

#include "tvscreens/widgets/orvzumainmenuitemlayout.h"

#include "toolkit/orvcentereditemview.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

class tst_OrvZuMainMenuItemLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shiftByCurrentItem_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("shift");
        // Usable width 900 - 2 * 30 = 840 (850 with a margin of 25).
        QTest::newRow("three, second current") << 3 << 1 << 30 << 0;
        QTest::newRow("three, first current") << 3 << 0 << 30 << -280;
        QTest::newRow("three, last current") << 3 << 2 << 30 << 280;
        QTest::newRow("four, first current") << 4 << 0 << 30 << -420;
        QTest::newRow("seven, fifth current") << 7 << 4 << 30 << 120;
        QTest::newRow("truncated toward zero") << 7 << 2 << 25 << -121;
        QTest::newRow("no margin") << 3 << 0 << 0 << -300;
        QTest::newRow("none current") << 3 << -1 << 30 << -560;
        QTest::newRow("no rows") << 0 << -1 << 30 << 0;
    }
    void shiftByCurrentItem()
    {
        QFETCH(int, rows);
        QFETCH(int, current);
        QFETCH(int, margin);
        QFETCH(int, shift);
        QStandardItemModel model;
        for (int row = 0; row < rows; ++row)
            model.appendRow(new QStandardItem(QStringLiteral("Пункт %1").arg(row)));
        OrvCenteredItemView view;
        view.resize(900, 200);
        auto *layout = new OrvZuMainMenuItemLayout(&view);
        layout->setItemSize(QSize(200, 100));
        layout->setSpacing(10);
        layout->setMargin(margin);
        QCOMPARE(layout->margin(), margin);
        OrvItemBoxLayout plain(&view);
        plain.setItemSize(QSize(200, 100));
        plain.setSpacing(10);
        view.setAutoCorrectionCurrentEnabled(false);
        view.setModel(&model);
        view.setCurrentIndex(current >= 0 ? model.index(current, 0) : QModelIndex());
        QCOMPARE(view.currentIndex().row(), current);
        for (const int position : {-1, 0, 1}) {
            const QPoint expected = plain.itemPosition(position) + QPoint(shift, 0);
            QCOMPARE(layout->itemPosition(position), expected);
        }
        delete layout;
    }

    void withoutAViewNoShift()
    {
        OrvZuMainMenuItemLayout layout(nullptr);
        layout.setItemSize(QSize(100, 50));
        OrvItemBoxLayout plain(nullptr);
        plain.setItemSize(QSize(100, 50));
        QCOMPARE(layout.itemPosition(1), plain.itemPosition(1));
    }
};

QTEST_MAIN(tst_OrvZuMainMenuItemLayout)
#include "tst_orvzumainmenuitemlayout.moc"
