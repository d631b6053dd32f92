#include "windowkeys.h"
#include "core/orvkeycodes.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/orvzucombobox.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QTest>

// Stands for the dialog's focus chain: counts the Up and Down keys it gets.
class ComboChainRecorder : public QObject
{
public:
    int moves = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                ++moves;
        }
        return QObject::eventFilter(watched, event);
    }
};

static void fillAuthentication(OrvZuComboBox *box)
{
    box->addItem(QStringLiteral("OPEN"), 0);
    box->addItem(QStringLiteral("WEP"), 1);
    box->addItem(QStringLiteral("WPA PSK"), 4);
    box->addItem(QStringLiteral("WPA2 PSK"), 6);
}

class tst_OrvZuComboBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsKeepTextAndValue()
    {
        OrvZuComboBox box;
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(box.currentText().isEmpty());
        fillAuthentication(&box);
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.itemData(2, Qt::UserRole).toInt(), 4);
        QCOMPARE(box.itemData(3).toInt(), 6);
        QCOMPARE(box.itemData(1, Qt::DisplayRole).toString(), QStringLiteral("WEP"));
        QVERIFY(!box.itemData(4).isValid());
        QVERIFY(!box.itemData(-1).isValid());
    }

    void currentIndexStaysInTheList_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("current");
        QTest::newRow("last") << 3 << 3;
        QTest::newRow("past the end") << 4 << 0;
        QTest::newRow("minus one") << -1 << 0;
        QTest::newRow("far below") << -100 << 0;
    }
    void currentIndexStaysInTheList()
    {
        QFETCH(int, row);
        QFETCH(int, current);
        OrvZuComboBox box;
        fillAuthentication(&box);
        box.setCurrentIndex(row);
        QCOMPARE(box.currentIndex(), current);
        QCOMPARE(box.currentText(), box.itemData(current, Qt::DisplayRole).toString());
        const auto *label = box.findChild<QLabel *>(QStringLiteral("OrvZuComboBox_Label"));
        QCOMPARE(label->text(), box.currentText());
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void okOpensTheListAndTakesARow()
    {
        QWidget dialog;
        dialog.resize(600, 400);
        auto *box = new OrvZuComboBox(&dialog);
        box->setGeometry(100, 100, 300, 40);
        box->setViewObjectName(QStringLiteral("OrvWiFiLoginDialog_AuthComboBoxView"));
        fillAuthentication(box);
        ComboChainRecorder chain;
        dialog.installEventFilter(&chain);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());

        // Closed, Up and Down belong to the dialog.
        WindowKeys::press(box, Qt::Key_Down);
        QCOMPARE(chain.moves, 1);
        QCOMPARE(box->currentIndex(), 0);

        WindowKeys::press(box, Qt::Key_Return);
        QVERIFY(box->isPopupVisible());
        QCOMPARE(box->view()->objectName(), QStringLiteral("OrvWiFiLoginDialog_AuthComboBoxView"));
        QTRY_VERIFY(box->view()->hasFocus());
        QVERIFY(box->view()->mapTo(&dialog, QPoint(0, 0)).y() >= box->geometry().bottom());
        for (int i = 0; i < 6; ++i)
            WindowKeys::press(box, Qt::Key_Down);
        // Open, none of them reach the dialog, even past the last row.
        QCOMPARE(chain.moves, 1);
        WindowKeys::press(box, Qt::Key_Up);
        WindowKeys::press(box, Qt::Key_Return);
        QVERIFY(!box->isPopupVisible());
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(box->currentText(), QStringLiteral("WPA PSK"));
        QTRY_VERIFY(box->hasFocus());
    }

    void closeKeysLeaveTheRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("back") << int(Orv::Key_Back);
        QTest::newRow("home") << int(Qt::Key_Home);
        QTest::newRow("left") << int(Qt::Key_Left);
    }
    void closeKeysLeaveTheRow()
    {
        QFETCH(int, key);
        QWidget dialog;
        dialog.resize(600, 400);
        auto *box = new OrvZuComboBox(&dialog);
        box->setGeometry(100, 300, 300, 40);
        fillAuthentication(box);
        box->setCurrentIndex(1);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        WindowKeys::press(box, Qt::Key_Return);
        QTRY_VERIFY(box->view()->hasFocus());
        QCOMPARE(box->view()->currentIndex().row(), 1);
        // Near the bottom the list stays inside the window.
        QVERIFY(dialog.rect().contains(box->view()->parentWidget()->geometry()));
        WindowKeys::press(box, Qt::Key_Down);
        WindowKeys::press(box, key);
        QVERIFY(!box->isPopupVisible());
        QCOMPARE(box->currentIndex(), 1);
        QTRY_VERIFY(box->hasFocus());
    }

    void anEmptyBoxDoesNotOpen()
    {
        QWidget dialog;
        auto *box = new OrvZuComboBox(&dialog);
        box->showPopup();
        QVERIFY(!box->isPopupVisible());
        QVERIFY(!box->view());
    }
};

QTEST_MAIN(tst_OrvZuComboBox)
#include "tst_orvzucombobox.moc"
