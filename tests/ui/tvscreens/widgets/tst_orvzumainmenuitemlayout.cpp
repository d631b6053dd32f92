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
        // 830 wide, the strip fits: it slides no further than its first
        // tile's edge at the view's (-420 would cut it).
        QTest::newRow("four, first current") << 4 << 0 << 30 << -350;
        // With the last current, 210 would still cut the first tile.
        QTest::newRow("four, last current") << 4 << 3 << 30 << 280;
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

    // A strip no wider than the view shows every tile whole, whichever is
    // current: the band's six entries on either screen.
    void stripThatFitsStaysWhole_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<QSize>("itemSize");
        QTest::addColumn<QSize>("selectedSize");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("margin");
        QTest::newRow("1280x720") << 1152 << QSize(150, 90) << QSize(200, 120) << 24 << 160;
        QTest::newRow("720x576") << 648 << QSize(96, 58) << QSize(128, 77) << 8 << 48;
    }
    void stripThatFitsStaysWhole()
    {
        QFETCH(int, viewWidth);
        QFETCH(QSize, itemSize);
        QFETCH(QSize, selectedSize);
        QFETCH(int, spacing);
        QFETCH(int, margin);
        const int rows = 6;
        QStandardItemModel model;
        for (int row = 0; row < rows; ++row)
            model.appendRow(new QStandardItem(QStringLiteral("Пункт %1").arg(row)));
        OrvCenteredItemView view;
        view.resize(viewWidth, 200);
        auto *layout = new OrvZuMainMenuItemLayout(&view);
        layout->setItemSize(itemSize);
        layout->setSelectedItemSize(selectedSize);
        layout->setSpacing(spacing);
        layout->setMargin(margin);
        view.setAutoCorrectionCurrentEnabled(false);
        view.setModel(&model);
        for (int current = 0; current < rows; ++current) {
            view.setCurrentIndex(model.index(current, 0));
            int previousRight = -1;
            for (int position = -current; position < rows - current; ++position) {
                const QRect tile = layout->itemRect(position);
                QVERIFY2(view.rect().contains(tile), qPrintable(QStringLiteral("current %1, position %2 at %3..%4")
                                                                    .arg(current)
                                                                    .arg(position)
                                                                    .arg(tile.left())
                                                                    .arg(tile.right())));
                QVERIFY(tile.left() > previousRight);
                previousRight = tile.right();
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
