#include "windowkeys.h"
#include "orvlogcapture.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/cardnumbervalidator.h"
#include "widgets/windows/frontbankcardwidget.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QTest>

// The card front in a shown window, the number formatted as the payment
// screen installs it.
class FrontCardRig
{
public:
    FrontCardRig()
    {
        top.resize(800, 500);
        card = new Zu::FrontBankCardWidget(&top);
        card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        card->resize(card->sizeHint());
        card->cardNumberLineEdit()->setValidator(&validator);
        card->setCardNumberText(QStringLiteral("НОМЕР КАРТЫ"));
        card->setExpirationDateText(QStringLiteral("<i>СРОК ДЕЙСТВИЯ</i>"));
    }
    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        return QTest::qWaitForWindowActive(&top);
    }

    Zu::CardNumberValidator validator;
    QWidget top;
    Zu::FrontBankCardWidget *card = nullptr;
};

class tst_FrontBankCardWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedCardNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sixteen digits") << QStringLiteral("5536913812345678") << QStringLiteral("5536 9138 1234 5678");
        QTest::newRow("thirty digits") << QStringLiteral("553691381234567855369138123456")
                                       << QStringLiteral("5536 9138 1234 5678");
        QTest::newRow("letters") << QStringLiteral("55x36qq91") << QStringLiteral("5536 91");
        QTest::newRow("blanks") << QStringLiteral(" 5536 9 ") << QStringLiteral("5536 9");
        QTest::newRow("letters only") << QStringLiteral("visa") << QString();
    }
    void typedCardNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FrontCardRig rig;
        QVERIFY(rig.show());
        rig.card->setFocus();
        QTRY_VERIFY(rig.card->cardNumberLineEdit()->hasFocus());
        WindowKeys::type(rig.card, typed);
        QCOMPARE(rig.card->cardNumberLineEdit()->text(), shown);
        // The whole number stays inside the card.
        QVERIFY(rig.card->rect().contains(rig.card->cardNumberLineEdit()->geometry()));
        const QFontMetrics metrics(rig.card->cardNumberLineEdit()->font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("0000 0000 0000 0000"))
                <= rig.card->cardNumberLineEdit()->contentsRect().width());
    }

    void cardFollowsTheStyledFieldFont()
    {
        FrontCardRig rig;
        QVBoxLayout layout(&rig.top);
        layout.addWidget(rig.card, 0, Qt::AlignCenter);
        rig.card->cardNumberLineEdit()->setText(QStringLiteral("5536913812345678"));
        QVERIFY(rig.show());
        // A style gives the fields a bigger font and wider margins.
        QFont big = rig.card->cardNumberLineEdit()->font();
        big.setPixelSize(29);
        for (OrvLineEdit *field : {rig.card->cardNumberLineEdit(), rig.card->expirationMonthLineEdit(),
                                   rig.card->expirationYearLineEdit()}) {
            field->setFont(big);
            field->setContentsMargins(18, 0, 18, 0);
        }
        const QFontMetrics metrics(big);
        QTRY_VERIFY(metrics.horizontalAdvance(QStringLiteral("5536 9138 1234 5678"))
                    <= rig.card->cardNumberLineEdit()->contentsRect().width());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("00"))
                <= rig.card->expirationMonthLineEdit()->contentsRect().width());
        QVERIFY(rig.card->rect().contains(rig.card->expirationYearLineEdit()->geometry()));
    }

    void deletingADigitTakesItsBlank()
    {
        FrontCardRig rig;
        QVERIFY(rig.show());
        rig.card->setFocus();
        QTRY_VERIFY(rig.card->cardNumberLineEdit()->hasFocus());
        WindowKeys::type(rig.card, QStringLiteral("12345"));
        QCOMPARE(rig.card->cardNumberLineEdit()->text(), QStringLiteral("1234 5"));
        WindowKeys::press(rig.card, Qt::Key_Left);
        QCOMPARE(rig.card->cardNumberLineEdit()->text(), QStringLiteral("1234"));
        WindowKeys::press(rig.card, Qt::Key_Left);
        QCOMPARE(rig.card->cardNumberLineEdit()->text(), QStringLiteral("123"));
    }

    void typedExpiry_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("shownMonth");
        QTest::addColumn<QString>("shownYear");
        QTest::addColumn<int>("monthFinished");
        QTest::newRow("two digits each") << QStringLiteral("07") << QStringLiteral("29") << QStringLiteral("07")
                                         << QStringLiteral("29") << 1;
        QTest::newRow("too long") << QStringLiteral("123") << QStringLiteral("20291") << QStringLiteral("12")
                                  << QStringLiteral("20") << 1;
        QTest::newRow("one digit") << QStringLiteral("7") << QStringLiteral("5") << QStringLiteral("7")
                                   << QStringLiteral("5") << 0;
        // Letters are kept as typed; the payment screen refuses them.
        QTest::newRow("letters") << QStringLiteral("ab") << QStringLiteral("x") << QStringLiteral("ab")
                                 << QStringLiteral("x") << 1;
    }
    void typedExpiry()
    {
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, shownMonth);
        QFETCH(QString, shownYear);
        QFETCH(int, monthFinished);
        FrontCardRig rig;
        QSignalSpy finished(rig.card->expirationMonthLineEdit(), &OrvLineEdit::lastSymbolEntered);
        QVERIFY(rig.show());
        rig.card->expirationMonthLineEdit()->setFocus();
        QTRY_VERIFY(rig.card->expirationMonthLineEdit()->hasFocus());
        WindowKeys::type(rig.card, month);
        rig.card->expirationYearLineEdit()->setFocus();
        QTRY_VERIFY(rig.card->expirationYearLineEdit()->hasFocus());
        WindowKeys::type(rig.card, year);
        QCOMPARE(rig.card->expirationMonthLineEdit()->text(), shownMonth);
        QCOMPARE(rig.card->expirationYearLineEdit()->text(), shownYear);
        QCOMPARE(finished.count(), monthFinished);
        const QRect month2 = rig.card->expirationMonthLineEdit()->geometry();
        const QRect year2 = rig.card->expirationYearLineEdit()->geometry();
        QVERIFY(month2.right() < year2.left());
        QVERIFY(rig.card->rect().contains(year2));
    }

    void cardDataGoneAfterCloseAndNeverLogged()
    {
        OrvLogCapture logs;
        const QString number = QStringLiteral("4111222233334444");
        {
            FrontCardRig rig;
            QVERIFY(rig.show());
            rig.card->setFocus();
            QTRY_VERIFY(rig.card->cardNumberLineEdit()->hasFocus());
            WindowKeys::type(rig.card, number);
            rig.card->expirationMonthLineEdit()->setFocus();
            WindowKeys::type(rig.card, QStringLiteral("08"));
            rig.card->expirationYearLineEdit()->setFocus();
            WindowKeys::type(rig.card, QStringLiteral("31"));
            QCOMPARE(rig.card->cardNumberLineEdit()->text(), QStringLiteral("4111 2222 3333 4444"));
            rig.top.close();
            for (OrvLineEdit *field : {rig.card->cardNumberLineEdit(), rig.card->expirationMonthLineEdit(),
                                       rig.card->expirationYearLineEdit()})
                QCOMPARE(field->text(), QString());
            // Captions are plain text.
            const auto *caption = rig.card->findChild<QLabel *>(QStringLiteral("FrontBankCardWidget_ExpirationDateLabel"));
            QVERIFY(caption);
            QCOMPARE(caption->textFormat(), Qt::PlainText);
        }
        // Whole runs of digits: a port or an address may hold the same ones.
        const QRegularExpression cardRun(QStringLiteral("(?<![0-9])(4111|2222|3333|4444|4111222233334444)(?![0-9])"));
        for (const QString &line : logs.lines())
            QVERIFY2(!cardRun.match(line).hasMatch(), qPrintable(line));
    }
};

QTEST_MAIN(tst_FrontBankCardWidget)
#include "tst_frontbankcardwidget.moc"
