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
        const auto *information = page->findChild<QLabel *>(QStringLiteral("MultiScreenInputActivationWidget_InformationLabel"));
        QVERIFY(page->pictures()->geometry().top() > information->geometry().bottom());
        QCOMPARE(information->textFormat(), Qt::PlainText);
        QVERIFY(page->rect().contains(page->buttonBox()->geometry()));
        page->hide();
        QCOMPARE(page->activationNumber(), QString());
        QCOMPARE(page->activationCode(), QString());
    }

    // The pictures stand beside the fields at their styled size, in the
    // room the multiscreen panel leaves the page at each resolution; the
    // fields keep the rest of the width, and nothing leaves the page.
    void picturesBesideTheFields_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("device");
        QTest::addColumn<QSize>("code");
        QTest::addColumn<int>("spacing");
        QTest::newRow("hd") << QSize(936, 480) << QSize(240, 160) << QSize(200, 200) << 24;
        QTest::newRow("sd") << QSize(620, 380) << QSize(192, 128) << QSize(160, 160) << 19;
    }
    void picturesBesideTheFields()
    {
        QFETCH(QSize, room);
        QFETCH(QSize, device);
        QFETCH(QSize, code);
        QFETCH(int, spacing);
        QWidget top;
        top.resize(room);
        auto *page = new Zu::MultiScreenInputActivationWidget(&top);
        page->setDescription(QStringLiteral("Номер и код активации показаны на планшете в разделе «Настройки»"));
        page->setInformationText(QStringLiteral("Введите номер и код активации аккаунта, к которому переходит приставка"));
        page->setActivationText(QStringLiteral("Номер активации"));
        page->setPasswordText(QStringLiteral("Код активации"));
        page->pictures()->setContentsSpacing(spacing);
        page->pictures()->setDeviceImageSize(device);
        page->pictures()->setActivationImageSize(code);
        page->setDeviceImageUrl(QStringLiteral(":/no/such/device.png"));
        page->setActivationImageUrl(QStringLiteral(":/no/such/screen.png"));
        page->setButtons({OrvZuStandardButtons::CONNECT, OrvZuStandardButtons::CANCEL});
        page->setGeometry(top.rect());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        const Zu::ActivationImageWidget *pictures = page->pictures();
        QCOMPARE(pictures->deviceImageRect().size(), device);
        QCOMPARE(pictures->activationImageRect().size(), code);
        const QRect strip = pictures->geometry();
        const QRect number = page->activationNumberLineEdit()->geometry();
        const QRect code2 = page->activationCodeLineEdit()->geometry();
        QVERIFY(strip.left() > number.right());
        QVERIFY(strip.left() > code2.right());
        QVERIFY(number.width() >= room.width() / 4);
        QVERIFY(strip.top() <= code2.bottom() && strip.bottom() >= number.top());
        QVERIFY(page->buttonBox()->geometry().top() > qMax(strip.bottom(), code2.bottom()));
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
};

QTEST_MAIN(tst_MultiScreenInputActivationWidget)
#include "tst_multiscreeninputactivationwidget.moc"
