#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvtextbrowser.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QTest>

static QString longTextWindowText()
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Строка %1: условия подписки on the package, line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

class tst_OrvTextBrowserWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxesAreMadeOnFirstUse()
    {
        OrvTextBrowserWindow window;
        QVERIFY(window.hasButtonBox(0));
        QVERIFY(!window.hasButtonBox(2));
        OrvButtonBox *box = window.buttonBox(2);
        QVERIFY(window.hasButtonBox(2));
        QCOMPARE(window.buttonBox(2), box);
        window.setButtonMode(OrvButtonBox::Mode_IconAndText);
        QCOMPARE(box->mode(), OrvButtonBox::Mode_IconAndText);
        QCOMPARE(window.buttonBox(3)->mode(), OrvButtonBox::Mode_IconAndText);
        QCOMPARE(window.text(), QString());
    }

    void buttonsReportIdAndData()
    {
        QWidget top;
        top.resize(800, 500);
        auto *window = new OrvTextBrowserWindow(&top);
        window->resize(800, 500);
        window->setText(QStringLiteral("<b>Пакет «Кино»</b>"));
        window->setStandardButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::LIKE}, 0);
        QSignalSpy plain(window, qOverload<int>(&OrvTextBrowserWindow::buttonClicked));
        QSignalSpy withData(window, qOverload<int, const QVariant &>(&OrvTextBrowserWindow::buttonClicked));
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->setFocus();
        QTRY_VERIFY(window->buttonBox(0)->hasFocus());
        WindowKeys::press(window, Qt::Key_Right);
        WindowKeys::press(window, Qt::Key_Return);
        QTRY_COMPARE(plain.count(), 1);
        QCOMPARE(plain.first().first().toInt(), int(OrvZuStandardButtons::LIKE));
        QCOMPARE(withData.count(), 1);
        QCOMPARE(withData.first().first().toInt(), int(OrvZuStandardButtons::LIKE));
        // The text keeps clear of the buttons.
        QVERIFY(window->textBrowser()->geometry().bottom() < window->buttonBox(0)->geometry().top());
    }

    // The buttons' room starts and ends where the text does, the box's
    // margins (room for the focus frame) in the window's own margins.
    void buttonsLineUpWithTheText()
    {
        QWidget top;
        top.resize(1280, 720);
        auto *window = new OrvTextBrowserWindow(&top);
        window->setContentsMargins(24, 24, 24, 24);
        window->setGeometry(100, 50, 800, 500);
        window->setText(QStringLiteral("Документальный цикл о людях, изменивших мир."));
        window->setStandardButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::LIKE}, 0);
        OrvButtonBox *box = window->buttonBox(0);
        box->setContentsMargins(4, 4, 4, 4);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QTRY_VERIFY(box->buttonRect(0).isValid());
        QCOMPARE(window->textBrowser()->x(), 24);
        QCOMPARE(box->x() + box->buttonRect(0).left(), window->textBrowser()->x());
        QCOMPARE(box->contentsRect().translated(box->pos()).right(), window->textBrowser()->geometry().right());
        // A window whose text ends at the safe area's edge keeps its box inside it.
        auto *atEdge = new OrvTextBrowserWindow(&top);
        atEdge->setContentsMargins(24, 24, 24, 24);
        atEdge->setStandardButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::LIKE}, 0);
        atEdge->buttonBox(0)->setContentsMargins(4, 4, 4, 4);
        atEdge->setGeometry(1216 + 24 - 800, 50, 800, 500);
        atEdge->show();
        const OrvButtonBox *edgeBox = atEdge->buttonBox(0);
        QTRY_COMPARE(edgeBox->mapTo(&top, edgeBox->rect().bottomRight()).x(), 1215);
    }

    // A row of long captions too wide for the window is stacked, each
    // caption whole, and Down walks the stack; a wide window keeps the row.
    void narrowWindowStacksItsButtons_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::newRow("narrow") << true;
        QTest::newRow("wide") << false;
    }
    void narrowWindowStacksItsButtons()
    {
        QFETCH(bool, narrow);
        QWidget top;
        top.resize(1000, 500);
        auto *window = new OrvTextBrowserWindow(&top);
        window->setButtonMode(OrvButtonBox::Mode_TextForSelected);
        window->setButtonsStackedWhenNarrow(true);
        window->setText(QStringLiteral("Фильмы и сериалы без рекламы"));
        window->setStandardButtons({OrvZuStandardButtons::SELECT_PURCHASE_METHOD, OrvZuStandardButtons::CHANNEL_LIST}, 0);
        OrvButtonBox *box = window->buttonBox(0);
        const QFontMetrics metrics(box->font());
        const QStringList captions = box->buttonCaptions();
        QCOMPARE(captions.size(), 2);
        const int widest = qMax(metrics.horizontalAdvance(captions.at(0)), metrics.horizontalAdvance(captions.at(1)));
        const int row = box->minimumSizeHintFor(Qt::Horizontal).width();
        QVERIFY(row > widest);
        // A parent laying the window out learns the width of the widest caption.
        QVERIFY(window->minimumSizeHint().width() >= widest);
        // Narrow: room for the widest caption, not for the row.
        window->resize(narrow ? (widest + row) / 2 : row + 40, 400);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        QCOMPARE(box->orientation(), narrow ? Qt::Vertical : Qt::Horizontal);
        const QRect first = box->buttonRect(0);
        const QRect second = box->buttonRect(1);
        for (int i = 0; i < 2; ++i) {
            const QRect button = box->buttonRect(i);
            QVERIFY2(button.width() >= metrics.horizontalAdvance(captions.at(i)), qPrintable(captions.at(i)));
            QVERIFY(box->contentsRect().contains(button));
        }
        if (narrow)
            QVERIFY(second.top() > first.bottom());
        else
            QCOMPARE(second.top(), first.top());
        QVERIFY(box->geometry().bottom() <= window->contentsRect().bottom());
        QVERIFY(window->textBrowser()->geometry().bottom() < box->geometry().top());
        window->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->currentIndex(), 0);
        WindowKeys::press(window, narrow ? Qt::Key_Down : Qt::Key_Right);
        QTRY_COMPARE(box->currentIndex(), 1);
    }

    void pagesFollowTheText()
    {
        QWidget top;
        top.resize(800, 400);
        auto *window = new OrvTextBrowserWindow(&top);
        window->resize(800, 400);
        window->setText(longTextWindowText());
        window->setStandardButtons({OrvZuStandardButtons::PLAY}, 0);
        window->setStandardButtons({OrvZuStandardButtons::LIKE}, 1);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->setFocus();
        QTRY_VERIFY(window->buttonBox(0)->hasFocus());
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(!window->buttonBox(1)->isVisible());
        QVERIFY(window->textBrowser()->isScrollingAvailable(OrvTextBrowser::Forward));
        WindowKeys::press(window, Qt::Key_Down);
        QTRY_COMPARE(window->currentPage(), 1);
        const int page = window->currentPage();
        QVERIFY(window->buttonBox(1)->isVisible());
        QVERIFY(window->buttonBox(1)->hasFocus());
        QVERIFY(!window->buttonBox(0)->isVisible());
        // The same text again keeps the place; a new one starts over.
        window->setText(longTextWindowText());
        QCOMPARE(window->currentPage(), page);
        window->setText(QStringLiteral("Коротко"));
        QTRY_COMPARE(window->currentPage(), 0);
        QVERIFY(window->buttonBox(0)->isVisible());
    }

    // A page without buttons (a notification's text) keeps the focus on
    // the window, where its frame shows it and Down pages the text; a
    // page with buttons gives it to its box, back once they go.
    void focusWithoutButtonsStaysOnTheWindow()
    {
        QWidget top;
        top.resize(800, 400);
        auto *window = new OrvTextBrowserWindow(&top);
        window->resize(800, 400);
        window->setFocusFrameWidth(3);
        window->setText(longTextWindowText());
        window->setStandardButtons({OrvZuStandardButtons::LIKE}, 1);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), window);
        QVERIFY(window->hasFocus());
        QVERIFY(!window->focusProxy());
        WindowKeys::press(window, Qt::Key_Down);
        QTRY_COMPARE(window->currentPage(), 1);
        QTRY_VERIFY(window->buttonBox(1)->hasFocus());
        WindowKeys::press(window, Qt::Key_Up);
        QTRY_COMPARE(window->currentPage(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), window);
        window->setStandardButtons({OrvZuStandardButtons::PLAY}, 0);
        QTRY_VERIFY(window->buttonBox(0)->hasFocus());
        window->setStandardButtons({}, 0);
        QTRY_COMPARE(QApplication::focusWidget(), window);
    }

    void textComesFromTheRole()
    {
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("Карусель"));
        item->setData(QStringLiteral("Описание канала"), 32);
        model.appendRow(item);
        OrvTextBrowserWindow window;
        window.setTextRole(32);
        window.setContentIndex(model.index(0, 0));
        QCOMPARE(window.text(), QStringLiteral("Описание канала"));
        QCOMPARE(window.contentIndex(), model.index(0, 0));
        window.setTextWidgetObjectName(QStringLiteral("PopupBannerWindow_TextBrowser"));
        QCOMPARE(window.textBrowser()->objectName(), QStringLiteral("PopupBannerWindow_TextBrowser"));
    }
};

QTEST_MAIN(tst_OrvTextBrowserWindow)
#include "tst_orvtextbrowserwindow.moc"
