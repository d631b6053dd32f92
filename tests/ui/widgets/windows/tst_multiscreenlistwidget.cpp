#include "windowkeys.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/multiscreenlistwidget.h"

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
};

QTEST_MAIN(tst_MultiScreenListWidget)
#include "tst_multiscreenlistwidget.moc"
