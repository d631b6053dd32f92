// The main menu strip's item layout: every item slides by the current
// item's share of the width inside the margins; a logo the view's edge
// would cut is left out.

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
            QPoint expected = plain.itemPosition(position) + QPoint(shift, 0);
            // A logo (the tile's centred 100 x 100 square) that the view's
            // edge would cut goes just past that edge instead.
            const int centre = expected.x() + 100;
            if (centre - 50 < 0 && centre + 50 > 0)
                expected.setX(-200);
            else if (centre - 50 < 900 && centre + 50 > 900)
                expected.setX(900);
            QCOMPARE(layout->itemPosition(position), expected);
        }
        delete layout;
    }

    // Along a strip wider than the view, every logo is drawn whole or not
    // at all, and the current one always.
    void logosAtTheEdgesAreLeftOut()
    {
        QStandardItemModel model;
        for (int row = 0; row < 8; ++row)
            model.appendRow(new QStandardItem(QStringLiteral("Пункт %1").arg(row)));
        OrvCenteredItemView view;
        view.resize(1152, 200);
        auto *layout = new OrvZuMainMenuItemLayout(&view);
        layout->setItemSize(QSize(150, 90));
        layout->setSpacing(24);
        layout->setMargin(160);
        view.setAutoCorrectionCurrentEnabled(false);
        view.setModel(&model);
        for (int current = 0; current < 8; ++current) {
            view.setCurrentIndex(model.index(current, 0));
            for (int position = -current; position < 8 - current; ++position) {
                const QRect tile = layout->itemRect(position);
                const QRect logo(tile.center().x() - 45, tile.y(), 90, 90);
                QVERIFY2(!logo.intersects(view.rect()) || view.rect().contains(logo),
                         qPrintable(QStringLiteral("current %1, position %2").arg(current).arg(position)));
                if (position == 0)
                    QVERIFY(view.rect().contains(logo));
            }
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
