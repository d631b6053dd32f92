// The news detail window: the text role into the browser below the header
// band, indexes without a model ignored, and the browser paged by real keys.

#include "tvscreens/widgets/newsdetailwindow.h"

#include "detailrecords.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvtextbrowser.h"
#include "windowkeys.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

class tst_NewsDetailWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textBelowTheHeader()
    {
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("Сборная вышла в финал"));
        item->setData(DetailRecords::longCyrillicText(), 35);
        item->setData(QStringLiteral("<b>not markup</b> %1"), 36);
        model.appendRow(item);
        model.appendRow(new QStandardItem(QStringLiteral("Без текста")));

        QWidget top;
        top.resize(1280, 720);
        auto *window = new Zu::NewsDetailWindow(&top);
        window->setTextRole(35);
        QCOMPARE(window->textRole(), 35);
        window->setGeometry(100, 50, 800, 600);
        window->setContentsMargins(20, 10, 20, 10);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));

        OrvTextBrowser *browser = window->textBrowser();
        QCOMPARE(window->focusProxy(), browser);
        QCOMPARE(browser->geometry(), QRect(20, 10 + 100, 760, 580 - 100));
        window->setContentIndex(model.index(0, 0));
        QCOMPARE(browser->text(), DetailRecords::longCyrillicText());
        // An index without a model keeps the text.
        window->setContentIndex(QModelIndex());
        QCOMPARE(browser->text(), DetailRecords::longCyrillicText());

        window->setFocus();
        QTRY_VERIFY(browser->hasFocus());
        QTRY_VERIFY(browser->scrollBar()->maximum() > 0);
        WindowKeys::press(window, Qt::Key_Down);
        QVERIFY(browser->scrollBar()->value() > 0);

        // Plain text, as the feed gives it; a row without the role empties.
        window->setTextRole(36);
        window->setContentIndex(model.index(0, 0));
        QCOMPARE(browser->text(), QStringLiteral("<b>not markup</b> %1"));
        window->setContentIndex(model.index(1, 0));
        QVERIFY(browser->text().isEmpty());

        // A window lower than the header band leaves the browser no room.
        window->resize(800, 60);
        QCOMPARE(browser->height(), 0);
        QCOMPARE(browser->y(), 10 + 40);
    }
};

QTEST_MAIN(tst_NewsDetailWindow)
#include "tst_newsdetailwindow.moc"
