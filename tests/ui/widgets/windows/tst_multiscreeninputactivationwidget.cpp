#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/activationimagewidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

static void typeActivationDigits(QWidget *widget, const QString &digits)
{
    for (const QChar c : digits)
        WindowKeys::press(widget, Qt::Key_0 + (c.unicode() - '0'), QString(c));
}

class tst_MultiScreenInputActivationWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fieldsButtonsAndKeys_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("keptNumber");
        QTest::newRow("short") << QStringLiteral("7700") << QStringLiteral("1234") << QStringLiteral("7700");
        QTest::newRow("forty digits") << QStringLiteral("1234567890123456789012345678901234567890") << QStringLiteral("9")
                                      << QStringLiteral("12345678901234567890123456789012");
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void fieldsButtonsAndKeys()
    {
        QFETCH(QString, number);
        QFETCH(QString, code);
        QFETCH(QString, keptNumber);
        QWidget top;
        top.resize(1000, 700);
        auto *page = new Zu::MultiScreenInputActivationWidget(&top);
        page->resize(900, 650);
        page->setActivationText(QStringLiteral("ACTIVATION_LOGIN_TEXT"));
        page->setPasswordText(QStringLiteral("ACTIVATION_PASSWORD_TEXT"));
        page->setInformationText(QStringLiteral("INFORMATION_ACTIVATION_TEXT <b>"));
        // A picture not had yet keeps its place.
        page->setDeviceImageUrl(QStringLiteral(":/no/such/picture.png"));
        page->setArrowImageUrl(QString());
        page->setButtons({OrvZuStandardButtons::CONNECT, OrvZuStandardButtons::CANCEL});
        QSignalSpy pressed(page, &Zu::MultiScreenInputActivationWidget::buttonPressed);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        page->setFocus();
        QTRY_VERIFY(page->activationNumberLineEdit()->hasFocus());
        typeActivationDigits(page, number);
        WindowKeys::press(page, Qt::Key_Return);
        QTRY_VERIFY(page->activationCodeLineEdit()->hasFocus());
        typeActivationDigits(page, code);
        QCOMPARE(page->activationNumber(), keptNumber);
        QCOMPARE(page->activationCode(), code);
        QCOMPARE(page->activationCodeLineEdit()->displayText(), QString(code.size(), QLatin1Char('*')));
        WindowKeys::press(page, Qt::Key_Down);
        QTRY_VERIFY(page->buttonBox()->hasFocus());
        WindowKeys::press(page, Qt::Key_Down);
        QVERIFY(page->buttonBox()->hasFocus());
        WindowKeys::press(page, Qt::Key_Up);
        QTRY_VERIFY(page->activationCodeLineEdit()->hasFocus());
        WindowKeys::press(page, Qt::Key_Up);
        QTRY_VERIFY(page->activationNumberLineEdit()->hasFocus());
        WindowKeys::press(page, Qt::Key_Up);
        QVERIFY(page->activationNumberLineEdit()->hasFocus());
        WindowKeys::press(page, Qt::Key_Down);
        WindowKeys::press(page, Qt::Key_Down);
        QTRY_VERIFY(page->buttonBox()->hasFocus());
        WindowKeys::press(page, Qt::Key_Right);
        WindowKeys::press(page, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(OrvZuStandardButtons::CANCEL));
        QVERIFY(page->pictures()->isVisible());
        QVERIFY(
            page->pictures()->geometry().bottom()
            < page->findChild<QLabel *>(QStringLiteral("MultiScreenInputActivationWidget_InformationLabel"))->geometry().top());
        const auto *information = page->findChild<QLabel *>(QStringLiteral("MultiScreenInputActivationWidget_InformationLabel"));
        QCOMPARE(information->textFormat(), Qt::PlainText);
        QVERIFY(page->rect().contains(page->buttonBox()->geometry()));
        page->hide();
        QCOMPARE(page->activationNumber(), QString());
        QCOMPARE(page->activationCode(), QString());
    }
};

QTEST_MAIN(tst_MultiScreenInputActivationWidget)
#include "tst_multiscreeninputactivationwidget.moc"
