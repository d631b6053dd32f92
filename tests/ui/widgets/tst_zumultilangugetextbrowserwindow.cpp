#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvscrolltextwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvtextlayout.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include <QtGui/QFontMetrics>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QTest>

using Zu::ZuMultilangugeTextBrowserWindow;

namespace {

QString lines(const QString &word, int count)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts << word + QLatin1Char(' ') + QString::number(i);
    return parts.join(QLatin1Char('\n'));
}

void press(QWidget *widget, int key)
{
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                          Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                          Qt::NoModifier);
}

} // namespace

class tst_ZuMultilangugeTextBrowserWindow : public QObject
{
    Q_OBJECT

    QWidget *top = nullptr;
    ZuMultilangugeTextBrowserWindow *window = nullptr;

private Q_SLOTS:
    void init()
    {
        top = new QWidget;
        top->setGeometry(0, 0, 1280, 720);
        window = new ZuMultilangugeTextBrowserWindow(top);
        window->setGeometry(140, 60, 1000, 600);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        top->activateWindow();
        QTRY_VERIFY(top->isActiveWindow());
    }
    void cleanup() { delete top; }

    void heightsAreEvened_data()
    {
        QTest::addColumn<int>("firstLines");
        QTest::addColumn<int>("secondLines");
        QTest::newRow("Russian longer") << 60 << 20;
        QTest::newRow("English longer") << 3 << 45;
        QTest::newRow("alike") << 10 << 10;
    }
    void heightsAreEvened()
    {
        QFETCH(int, firstLines);
        QFETCH(int, secondLines);
        const QString first = lines(QStringLiteral("Публичная оферта, пункт"), firstLines);
        const QString second = lines(QStringLiteral("Public offer, clause"), secondLines);
        window->setText(first, second);
        QCOMPARE(window->firstText(), first);
        QCOMPARE(window->secondText(), second);
        QVERIFY(window->secondBrowser()->isVisible());
        const int spacing = QFontMetrics(window->firstBrowser()->font()).lineSpacing();
        const int a = window->firstBrowser()->textFullHeight();
        const int b = window->secondBrowser()->textFullHeight();
        QVERIFY2(qAbs(a - b) < spacing, qPrintable(QStringLiteral("%1 vs %2").arg(a).arg(b)));
        // A narrower window wraps anew and evens again from the given texts.
        window->resize(600, 450);
        // The text widget keeps line breaks as line separators.
        QVERIFY(window->firstBrowser()->text().replace(QChar(0x2028), QLatin1Char('\n')).startsWith(first));
        QVERIFY(qAbs(window->firstBrowser()->textFullHeight() - window->secondBrowser()->textFullHeight()) < spacing);
    }

    void panesShowWholeLines_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("600") << 600;
        QTest::newRow("451") << 451;
        QTest::newRow("333") << 333;
    }
    void panesShowWholeLines()
    {
        QFETCH(int, height);
        window->setText(lines(QStringLiteral("Пункт"), 80), lines(QStringLiteral("Clause"), 80));
        window->setStandardButtons({OrvZuStandardButtons::ACCEPT});
        window->resize(1000, height);
        QCoreApplication::sendPostedEvents(); // the layout's request
        const int buttonsTop = window->buttonBox()->geometry().top();
        for (OrvTextBrowser *pane : {window->firstBrowser(), window->secondBrowser()}) {
            const QFont font = pane->textWidget()->font();
            int whole = 0;
            while (multilineTextHeight(font, whole + 1) <= pane->height())
                ++whole;
            QVERIFY(whole > 0);
            QCOMPARE(pane->height(), multilineTextHeight(font, whole));
            // No further whole line would have fitted above the buttons,
            // which keep the panes' own gap below the text.
            QVERIFY(pane->y() + multilineTextHeight(font, whole + 1) + window->paneSpacing() > buttonsTop);
            QVERIFY2(buttonsTop - (pane->y() + pane->height()) >= window->paneSpacing(),
                     qPrintable(QStringLiteral("text ends at %1, buttons at %2").arg(pane->geometry().bottom()).arg(buttonsTop)));
        }
    }

    void oneTextFillsTheWindow()
    {
        window->setText(QStringLiteral("OFFER_TEXT_LOADING"), QString());
        QVERIFY(!window->secondBrowser()->isVisible());
        QCOMPARE(window->firstBrowser()->text(), QStringLiteral("OFFER_TEXT_LOADING"));
        QVERIFY(window->firstBrowser()->width() > window->width() / 2);
        window->setText(QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(window->secondBrowser()->isVisible());
    }

    // Up and Down reach the window through the button row and scroll both
    // panes; Return presses the current button.
    void keysScrollBothPanesAndPressButtons()
    {
        window->setText(lines(QStringLiteral("Пункт"), 200), lines(QStringLiteral("Clause"), 150));
        window->setStandardButtons({OrvZuStandardButtons::Ok, OrvZuStandardButtons::CANCEL});
        window->setStandardButtons({OrvZuStandardButtons::ACCEPT});
        QCOMPARE(window->buttonBox()->buttonCount(), 1);
        window->setFocus();
        QTRY_VERIFY(window->buttonBox()->hasFocus());
        QSignalSpy clicked(window, &ZuMultilangugeTextBrowserWindow::buttonClicked);

        press(window, Qt::Key_Down);
        const int first = window->firstBrowser()->scrollBar()->value();
        QVERIFY(first > 0);
        QCOMPARE(window->secondBrowser()->scrollBar()->value(), first);
        press(window, Qt::Key_PageDown);
        QVERIFY(window->firstBrowser()->scrollBar()->value() > first);
        press(window, Qt::Key_Up);
        press(window, Qt::Key_PageUp);
        QCOMPARE(window->firstBrowser()->scrollBar()->value(), 0);
        QCOMPARE(window->secondBrowser()->scrollBar()->value(), 0);
        QCOMPARE(clicked.count(), 0);

        press(window, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), int(OrvZuStandardButtons::ACCEPT));
    }
};

QTEST_MAIN(tst_ZuMultilangugeTextBrowserWindow)
#include "tst_zumultilangugetextbrowserwindow.moc"
