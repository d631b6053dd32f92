#include "windowkeys.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/multiscreenlistwidget.h"

#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_MultiScreenListWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modesAndRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("captionShown");
        QTest::addColumn<int>("activatedRow");
        QTest::newRow("group, first") << int(Zu::MultiScreenListWidget::GroupListMode) << 3 << 0 << true << 0;
        QTest::newRow("group, last") << int(Zu::MultiScreenListWidget::GroupListMode) << 3 << 5 << true << 2;
        QTest::newRow("kinds") << int(Zu::MultiScreenListWidget::DeviceKindListMode) << 3 << 1 << false << 1;
        QTest::newRow("empty group") << int(Zu::MultiScreenListWidget::GroupListMode) << 0 << 1 << true << -1;
    }
    void modesAndRows()
    {
        QFETCH(int, mode);
        QFETCH(int, rows);
        QFETCH(int, rights);
        QFETCH(bool, captionShown);
        QFETCH(int, activatedRow);
        QStandardItemModel model;
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Устройство <i>%1</i>").arg(i)));
        QWidget top;
        top.resize(1000, 500);
        auto *page = new Zu::MultiScreenListWidget(&top);
        page->resize(900, 400);
        page->setMode(Zu::MultiScreenListWidget::Mode(mode));
        page->setModel(&model);
        page->setDescription(QStringLiteral("LIST_GROUP_DESCRIPTION"));
        QSignalSpy activated(page, &Zu::MultiScreenListWidget::activated);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        page->setFocus();
        QTRY_VERIFY(page->listView()->hasFocus());
        QCOMPARE(page->currentIndex().row(), rows > 0 ? 0 : -1);
        for (int i = 0; i < rights; ++i)
            WindowKeys::press(page, Qt::Key_Right);
        WindowKeys::press(page, Qt::Key_Return);
        if (activatedRow < 0) {
            QCOMPARE(activated.count(), 0);
        } else {
            QTRY_COMPARE(page->currentIndex().row(), activatedRow);
            QCOMPARE(activated.count(), 1);
            QCOMPARE(activated.first().first().toModelIndex().row(), activatedRow);
        }
        const auto *caption = page->findChild<QLabel *>(QStringLiteral("MultiScreenListWidget_CaptionLabel"));
        QVERIFY(caption);
        QCOMPARE(caption->isVisible(), captionShown);
        QCOMPARE(page->mode(), Zu::MultiScreenListWidget::Mode(mode));
        QVERIFY(page->rect().contains(page->listView()->geometry()));
        if (captionShown)
            QVERIFY(caption->geometry().bottom() < page->listView()->geometry().top());
    }

    // A group longer than the page: the strip keeps whole tiles between two
    // arrows, each shown while tiles lie beyond its end, and Right reaches
    // every tile whole. A group that fits shows no arrows.
    void longGroupShowsArrows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("arrows");
        QTest::newRow("fits") << 4 << false;
        QTest::newRow("one more than fits") << 5 << true;
        QTest::newRow("long") << 12 << true;
    }
    void longGroupShowsArrows()
    {
        QFETCH(int, rows);
        QFETCH(bool, arrows);
        QWidget top;
        top.resize(900, 500);
        auto *page = new Zu::MultiScreenListWidget(&top);
        // Room for four tiles of the unstyled size, not for five.
        page->setGeometry(0, 0, 800, 400);
        QPixmap arrow(32, 32);
        arrow.fill(Qt::white);
        page->setArrowIcons(arrow, arrow);
        QStandardItemModel model;
        page->setModel(&model);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        // The group arrives after the page is shown, as the platform's answer does.
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Устройство %1").arg(i)));
        OrvListView *list = page->listView();
        list->setCurrentIndex(model.index(0, 0));
        page->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // The page lays itself out again.
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(list->visualRect(model.index(0, 0)).isValid());
        QCOMPARE(page->arrowRect(Qt::LeftEdge), QRect());
        QTRY_COMPARE(page->arrowRect(Qt::RightEdge).isValid(), arrows);

        for (int row = 0; row < rows; ++row) {
            if (row > 0)
                WindowKeys::press(page, Qt::Key_Right);
            QTRY_COMPARE(list->currentIndex().row(), row);
            // The current tile whole in the strip, the arrows beside it.
            QTRY_VERIFY(list->rect().contains(list->visualRect(list->currentIndex())));
            for (Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge}) {
                const QRect rect = page->arrowRect(edge);
                if (!rect.isValid())
                    continue;
                QVERIFY(arrows);
                QVERIFY(page->rect().contains(rect));
                QVERIFY(!rect.intersects(list->geometry()));
                QCOMPARE(edge == Qt::LeftEdge ? rect.right() + 1 : rect.left() - 1,
                         edge == Qt::LeftEdge ? list->geometry().left() : list->geometry().right());
            }
        }
        // At the last tile nothing lies to the right; the first ones lie to the left.
        QCOMPARE(page->arrowRect(Qt::RightEdge), QRect());
        QCOMPARE(page->arrowRect(Qt::LeftEdge).isValid(), arrows);
        QVERIFY(list->geometry().right() < page->width());
    }
};

QTEST_MAIN(tst_MultiScreenListWidget)
#include "tst_multiscreenlistwidget.moc"
