// The card entry of payments by any bank card, keys through the window
// system: the checks of the typed card (first failure only), the two
// commands and any other, leaving with Back or Home, the fill time-out,
// and payments at the bank on loopback TLS through the real gateway, with
// the busy state ending on every path and no card data in the log.

#include "settings/account/arbitrarycardpaymentmodule.h"
#include "settings/account/arbitrarycardpaymentwindow.h"

#include "commerce/sberbankcardprocessinggateway.h"
#include "core/orvapplication.h"
#include "core/orvtime.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/frontbankcardwidget.h"

#include "accountshellrig.h"
#include "cardservicedouble.h"
#include "fakecardprocessor.h"
#include "orvlogcapture.h"
#include "sdptestca.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

constexpr int CardScreenBackKey = 0x0101000C;

QString cardInstructions(const QString &command, const QString &amount, const QString &orderId,
                         const QString &confirmText = QString())
{
    QUrlQuery query;
    auto add = [&query](const char *name, const QString &value) {
        query.addQueryItem(QLatin1String(name), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add("cmd", command);
    if (!amount.isNull())
        add("amount", amount);
    if (!orderId.isNull())
        add("orderId", orderId);
    if (!confirmText.isNull())
        add("confirmButtonText", confirmText);
    return QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}

} // namespace

class tst_ArbitraryCardPaymentModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SdpTestCa> ca;
    std::unique_ptr<AccountScreenRig> rig;
    std::unique_ptr<CardServiceDouble> cards;
    Zu::ArbitraryCardPaymentModule *module = nullptr;
    Zu::ArbitraryCardPaymentWindow *window = nullptr;

    OrvLineEdit *numberField() const { return window->frontCardWidget()->cardNumberLineEdit(); }
    OrvLineEdit *monthField() const { return window->frontCardWidget()->expirationMonthLineEdit(); }
    OrvLineEdit *yearField() const { return window->frontCardWidget()->expirationYearLineEdit(); }
    OrvLineEdit *cvcField() const { return window->backCardWidget()->cvcLineEdit(); }

    // One key at a time, each handled before the next, as the remote sends them.
    void typeKeys(const QString &text)
    {
        for (const QChar c : text) {
            rig->type(QString(c));
            QCoreApplication::processEvents();
        }
    }
    bool typeInto(QWidget *field, const QString &text)
    {
        QCoreApplication::processEvents();
        field->setFocus();
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 5000))
            return false;
        typeKeys(text);
        return true;
    }
    bool fill(const QString &number, const QString &month, const QString &year, const QString &cvc)
    {
        return typeInto(numberField(), number) && typeInto(monthField(), month) && typeInto(yearField(), year)
               && typeInto(cvcField(), cvc);
    }
    // Return on the first button, as the focus leaves the last field.
    bool pressFirstButton()
    {
        QCoreApplication::processEvents();
        window->buttonBox()->setFocus();
        window->buttonBox()->setCurrentIndex(0);
        if (!QTest::qWaitFor([this] { return window->buttonBox()->hasFocus(); }, 5000))
            return false;
        rig->key(Qt::Key_Return);
        return true;
    }
    QStringList noticeTexts() const
    {
        QStringList texts;
        for (const OrvUiNotification &n : rig->shell.notifications)
            texts << n.header + QLatin1Char(':') + n.text;
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ca = std::make_unique<SdpTestCa>();
        QVERIFY2(ca->generate(), qPrintable(ca->errorString()));
    }

    void init()
    {
        cards.reset(new CardServiceDouble);
        rig.reset(new AccountScreenRig);
        module = rig->add(new Zu::ArbitraryCardPaymentModule(cards.get(), nullptr), QStringLiteral("ArbitraryCardPayment"));
        window = module->window();
        QVERIFY(window);
        QCOMPARE(module->view(), static_cast<QWidget *>(window));
        QVERIFY(module->blackoutEnabled());
        QVERIFY(rig->show());
    }
    void cleanup()
    {
        rig->results.wipeCards();
        rig.reset();
        cards.reset();
        orv_setFastTimeMultiplyer(0);
    }

    // The first failing check, in the order number, month, year, CVC.
    void validation_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("cvc");
        QTest::addColumn<QString>("failure"); // empty: the card is taken

        QTest::newRow("valid, leading zero kept") << "4111222233334444"
                                                  << "08"
                                                  << "29"
                                                  << "042"
                                                  << "";
        QTest::newRow("year 15 passes") << "4111222233334444"
                                        << "1"
                                        << "15"
                                        << "999"
                                        << "";
        QTest::newRow("fifteen digits") << "411122223333444"
                                        << "08"
                                        << "29"
                                        << "042"
                                        << "WRONG_CARD_NUMBER";
        QTest::newRow("a letter among sixteen") << "411122223333444x"
                                                << "08"
                                                << "29"
                                                << "042"
                                                << "WRONG_CARD_NUMBER";
        QTest::newRow("empty number") << ""
                                      << "08"
                                      << "29"
                                      << "042"
                                      << "WRONG_CARD_NUMBER";
        QTest::newRow("month 0") << "4111222233334444"
                                 << "0"
                                 << "29"
                                 << "042"
                                 << "WRONG_MONTH";
        QTest::newRow("month 13") << "4111222233334444"
                                  << "13"
                                  << "29"
                                  << "042"
                                  << "WRONG_MONTH";
        QTest::newRow("month letters") << "4111222233334444"
                                       << "ab"
                                       << "29"
                                       << "042"
                                       << "WRONG_MONTH";
        QTest::newRow("month signed") << "4111222233334444"
                                      << "+1"
                                      << "29"
                                      << "042"
                                      << "WRONG_MONTH";
        QTest::newRow("year 14") << "4111222233334444"
                                 << "08"
                                 << "14"
                                 << "042"
                                 << "WRONG_YEAR";
        QTest::newRow("year with a blank") << "4111222233334444"
                                           << "08"
                                           << " 2"
                                           << "042"
                                           << "WRONG_YEAR";
        QTest::newRow("two-digit CVC") << "4111222233334444"
                                       << "08"
                                       << "29"
                                       << "42"
                                       << "WRONG_CVV";
        QTest::newRow("signed CVC") << "4111222233334444"
                                    << "08"
                                    << "29"
                                    << "+12"
                                    << "WRONG_CVV";
        QTest::newRow("CVC with a blank") << "4111222233334444"
                                          << "08"
                                          << "29"
                                          << " 12"
                                          << "WRONG_CVV";
        QTest::newRow("all wrong: the number only") << "4111"
                                                    << "13"
                                                    << "14"
                                                    << "1"
                                                    << "WRONG_CARD_NUMBER";
        QTest::newRow("month and CVC wrong: the month") << "4111222233334444"
                                                        << "00"
                                                        << "29"
                                                        << "1"
                                                        << "WRONG_MONTH";
    }
    void validation()
    {
        QFETCH(QString, number);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, cvc);
        QFETCH(QString, failure);
        QVERIFY(
            rig->open(QStringLiteral("ArbitraryCardPayment"), "onCard",
                      cardInstructions(QStringLiteral("CollectBankInfo"), QString(), QString(), QStringLiteral("ПРИВЯЗАТЬ"))));
        QVERIFY(fill(number, month, year, cvc));
        QVERIFY(pressFirstButton());
        if (!failure.isEmpty()) {
            QCOMPARE(noticeTexts(), QStringList{QStringLiteral("VALIDATION_FAILED_HEADER:") + failure});
            QCOMPARE(rig->results.reports(), 0);
            QCOMPARE(rig->active(), QStringLiteral("ArbitraryCardPayment"));
            // The data stay as typed.
            QCOMPARE(cvcField()->text(), cvc);
            return;
        }
        QVERIFY(rig->shell.notifications.isEmpty());
        QCOMPARE(rig->results.cards.size(), 1);
        const Sberbank::BankCardInfo &card = rig->results.cards.first();
        QCOMPARE(card.number, number);
        QCOMPARE(card.month, month.toInt());
        QCOMPARE(card.year, 2000 + year.toInt());
        QCOMPARE(card.cvv, cvc);
        QCOMPARE(rig->active(), QString());
        for (OrvLineEdit *field : {numberField(), monthField(), yearField(), cvcField()})
            QCOMPARE(field->text(), QString());
    }

    void buttonsByCommand_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QList<int>>("buttons");
        const int close = OrvZuStandardButtons::CLOSE;
        const int pay = OrvZuStandardButtons::PERFORM_PAYMENT;
        QTest::newRow("payment") << cardInstructions("DoPayment", "15000", "a&b#1") << QList<int>{pay, close};
        QTest::newRow("collect") << cardInstructions("CollectBankInfo", QString(), QString(), "OK") << QList<int>{125, close};
        QTest::newRow("other command") << cardInstructions("Refund", "15000", "1") << QList<int>{close};
        QTest::newRow("no command") << QStringLiteral("?amount=15000") << QList<int>{close};
        QTest::newRow("amount 0") << cardInstructions("DoPayment", "0", "1") << QList<int>{close};
        QTest::newRow("amount -5") << cardInstructions("DoPayment", "-5", "1") << QList<int>{close};
        QTest::newRow("amount of 20 digits") << cardInstructions("DoPayment", "12345678901234567890", "1") << QList<int>{close};
        QTest::newRow("amount signed") << cardInstructions("DoPayment", "+100", "1") << QList<int>{close};
        QTest::newRow("amount 10001") << cardInstructions("DoPayment", "10001", "1") << QList<int>{pay, close};
    }
    void buttonsByCommand()
    {
        QFETCH(QString, instructions);
        QFETCH(QList<int>, buttons);
        QVERIFY(rig->open(QStringLiteral("ArbitraryCardPayment"), "onPayment", instructions));
        OrvButtonBox *box = window->buttonBox();
        QCOMPARE(box->buttonCount(), buttons.size());
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(box->indexOfButton(buttons.at(i)), i);
        if (buttons.first() == 125)
            QCOMPARE(box->buttonCaptions().first(), QStringLiteral("OK"));
        // The fields start on the card's number.
        QTRY_VERIFY(numberField()->hasFocus());
    }

    // Back, Home and CLOSE leave with the command's empty report.
    void leaving_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key"); // 0: CLOSE pressed
        QTest::addColumn<int>("nullPayments");
        QTest::addColumn<int>("emptyCards");
        for (int key : {CardScreenBackKey, int(Qt::Key_Home), 0}) {
            const QByteArray how = key == 0 ? "close" : key == Qt::Key_Home ? "home" : "back";
            QTest::newRow(QByteArray("payment, " + how).constData()) << "DoPayment" << key << 1 << 0;
            QTest::newRow(QByteArray("collect, " + how).constData()) << "CollectBankInfo" << key << 0 << 1;
            QTest::newRow(QByteArray("other, " + how).constData()) << "Refund" << key << 0 << 0;
        }
    }
    void leaving()
    {
        QFETCH(QString, command);
        QFETCH(int, key);
        QFETCH(int, nullPayments);
        QFETCH(int, emptyCards);
        QVERIFY(rig->open(QStringLiteral("ArbitraryCardPayment"), command == QLatin1String("DoPayment") ? "onPayment" : "onCard",
                          cardInstructions(command, QStringLiteral("15000"), QStringLiteral("7"))));
        QVERIFY(typeInto(numberField(), QStringLiteral("41112222")));
        if (key) {
            rig->key(key);
        } else {
            window->buttonBox()->setFocus();
            window->buttonBox()->setCurrentButton(OrvZuStandardButtons::CLOSE);
            QTRY_VERIFY(window->buttonBox()->hasFocus());
            rig->key(Qt::Key_Return);
        }
        QCOMPARE(rig->active(), QString());
        QCOMPARE(rig->results.nullPayments, nullPayments);
        QCOMPARE(rig->results.cards.size(), emptyCards);
        if (emptyCards)
            QVERIFY(!rig->results.cards.first().isValid() && rig->results.cards.first().number.isEmpty());
        QCOMPARE(rig->results.reports(), nullPayments + emptyCards);
        QCOMPARE(numberField()->text(), QString());
        QVERIFY(cards->payments.isEmpty());
    }

    // Fifteen minutes of application time cancel a shown form; a hidden one
    // is left alone.
    void fillTimeOut_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void fillTimeOut()
    {
        QFETCH(bool, shown);
        if (shown)
            orv_setFastTimeMultiplyer(Zu::ArbitraryCardPaymentModule::FillFormTimeoutMs / 10);
        QVERIFY(rig->open(QStringLiteral("ArbitraryCardPayment"), "onPayment",
                          cardInstructions(QStringLiteral("DoPayment"), QStringLiteral("15000"), QStringLiteral("7"))));
        if (!shown) {
            rig->window.hide();
            QVERIFY(QMetaObject::invokeMethod(module, "onFillFormTimeout"));
            QCOMPARE(rig->results.reports(), 0);
            QCOMPARE(rig->active(), QStringLiteral("ArbitraryCardPayment"));
            QVERIFY(rig->shell.notifications.isEmpty());
            return;
        }
        QTRY_COMPARE(rig->results.nullPayments, 1);
        QCOMPARE(rig->active(), QString());
        QCOMPARE(rig->shell.notifications.size(), 1);
        QCOMPARE(rig->shell.notifications.first().header, QStringLiteral("WARNING"));
        QCOMPARE(rig->shell.notifications.first().text, QStringLiteral("CARD_INFO_TIMEOUT"));
        QCOMPARE(rig->shell.notifications.first().priority, 4);
    }

    // Without a payment service nothing is sent and the form stays.
    void noPaymentService()
    {
        cards->available = false;
        QVERIFY(rig->open(QStringLiteral("ArbitraryCardPayment"), "onPayment",
                          cardInstructions(QStringLiteral("DoPayment"), QStringLiteral("15000"), QStringLiteral("7"))));
        QVERIFY(fill(QStringLiteral("4111222233334444"), QStringLiteral("08"), QStringLiteral("29"), QStringLiteral("042")));
        QVERIFY(pressFirstButton());
        QCOMPARE(rig->results.reports(), 0);
        QCOMPARE(rig->active(), QStringLiteral("ArbitraryCardPayment"));
        QCOMPARE(noticeTexts(), QStringList{QStringLiteral("WARNING:PAYMENT_SERVICE_UNAVAILABLE")});
    }

    // A payment at the bank, typed key by key with the focus moving on by
    // itself: one report whatever the bank answers, the busy state ended,
    // the order intact, and no card data in the log.
    void paymentAtTheBank_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reqStatus");
        QTest::newRow("confirmed") << int(FakeCardProcessor::PayStatus) << true << 1 << 0;
        QTest::newRow("refused") << int(FakeCardProcessor::RequestRefused) << false << int(Sberbank::SBPaymentFailed) << 5;
        QTest::newRow("server error") << int(FakeCardProcessor::ServerError) << false << int(Sberbank::SBPaymentFailed)
                                      << int(Sberbank::CardPaymentAnswer::Missing);
    }
    void paymentAtTheBank()
    {
        QFETCH(int, script);
        QFETCH(bool, confirmed);
        QFETCH(int, status);
        QFETCH(int, reqStatus);
        OrvLogCapture logs;
        FakeCardProcessor processor;
        QVERIFY2(processor.start(ca.get()), qPrintable(processor.errorString()));
        processor.setScript(FakeCardProcessor::Script(script), 1);
        processor.setExpectedAmount(15000);
        Sberbank::CardProcessingGateway gateway;
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = processor.port();
        settings.caCertificatesFile = ca->path(QStringLiteral("ca.pem"));
        gateway.setSettings(settings);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        gateway.setSslConfig(tls);
        cards->gateway = &gateway;

        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        QVERIFY(rig->open(QStringLiteral("ArbitraryCardPayment"), "onPayment",
                          cardInstructions(QStringLiteral("DoPayment"), QStringLiteral("15000"), QStringLiteral("a&b#1"))));
        QTRY_VERIFY(numberField()->hasFocus());
        typeKeys(QStringLiteral("4111222233334444"));
        QTRY_VERIFY(monthField()->hasFocus());
        typeKeys(QStringLiteral("08"));
        QTRY_VERIFY(yearField()->hasFocus());
        typeKeys(QStringLiteral("29"));
        QTRY_VERIFY(cvcField()->hasFocus());
        typeKeys(QStringLiteral("042"));
        QTRY_VERIFY(window->buttonBox()->hasFocus());
        QCOMPARE(window->buttonBox()->currentButton(), int(OrvZuStandardButtons::PERFORM_PAYMENT));
        rig->key(Qt::Key_Return);
        QCOMPARE(cards->amounts, QList<int>{15000});
        QCOMPARE(cards->orderIds, QStringList{QStringLiteral("a&b#1")});
        // Back while the bank answers does not abandon the payment.
        rig->key(CardScreenBackKey);
        QCOMPARE(rig->results.nullPayments, 0);

        QTRY_COMPARE_WITH_TIMEOUT(rig->results.payments.size(), 1, 20000);
        Sberbank::CardPayment *payment = rig->results.payments.first();
        QVERIFY(payment);
        QCOMPARE(payment->isConfirmed(), confirmed);
        QCOMPARE(payment->status(), status);
        QCOMPARE(payment->reqStatus(), reqStatus);
        QCOMPARE(payment->orderId(), QStringLiteral("a&b#1"));
        QCOMPARE(payment->parent(), module);
        QCOMPARE(rig->results.reports(), 1);
        QCOMPARE(rig->active(), QString());
        QCOMPARE(busy.size(), 2);
        QCOMPARE(busy.at(0).at(0).toBool(), true);
        QCOMPARE(busy.at(1).at(0).toBool(), false);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        if (script != FakeCardProcessor::ServerError)
            QVERIFY2(processor.bodyFaults().isEmpty(), qPrintable(processor.bodyFaults().join(QLatin1Char('\n'))));
        QCOMPARE(processor.requestCount(), 1);
        for (OrvLineEdit *field : {numberField(), monthField(), yearField(), cvcField()})
            QCOMPARE(field->text(), QString());

        // Whole runs of digits: a port or an address may hold the same ones.
        const QRegularExpression cardData(
            QStringLiteral("(?<![0-9])(4111|2222|3333|4444|4111222233334444|0829|2029|042)(?![0-9])|08/29"));
        for (const QString &line : logs.lines())
            QVERIFY2(!cardData.match(line).hasMatch(), qPrintable(line));
        cards->gateway = nullptr;
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_ArbitraryCardPaymentModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_arbitrarycardpaymentmodule.moc"
