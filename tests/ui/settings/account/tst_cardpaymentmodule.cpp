// The top-up through the operator's payment system, against the payment
// routes on the platform simulator with a real client and gateway: the
// amount in kopecks, the SMS code, every result page, and the busy state
// ending on every path.

#include "settings/account/cardpaymentmodule.h"

#include "commerce/ulpacardpayment.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "core/orvapplication.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/cardpaymentwindow.h"

#include "accountshellrig.h"
#include "fakepaymentsystem.h"
#include "memoryregistry.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class tst_CardPaymentModule : public QObject
{
    Q_OBJECT

    PlatformTestStb stb;
    TestSubsystemFactory factory;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<FakePaymentSystem> payments;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<Ulpa::CardPaymentGateway> gateway;
    std::unique_ptr<AccountScreenRig> rig;
    Zu::CardPaymentModule *module = nullptr;
    Zu::CardPaymentWindow *window = nullptr;

    // Typed into the field, then OK twice: the field hands over to the
    // buttons, whose current one is pressed.
    bool enter(const QString &text)
    {
        if (!QTest::qWaitFor([this] { return window->lineEdit()->hasFocus(); }, 5000))
            return false;
        rig->type(text);
        rig->key(Qt::Key_Return);
        if (!window->buttonBox()->hasFocus())
            return false;
        rig->key(Qt::Key_Return);
        return true;
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(100);
        registry = std::make_unique<MemoryRegistry>();
        sim = std::make_unique<SdpSimulator>();
        QVERIFY(sim->listen());
        sim->loadSampleData();
        payments = std::make_unique<FakePaymentSystem>(sim.get());
        factory.typedLayer = &Sdp::ClientTypedLayer::create;
        client = std::make_unique<OrvSDP>(&factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        client->setupConnection(settings);
        client->setInsecureApiConnectionEnabled(false);
        client->setSyncRequestTimeout(10000);
        QVERIFY(client->connectToSDP(true));
        QSignalSpy authorized(client.get(), &OrvSDP::authorizationCompleted);
        client->authorize();
        QVERIFY(authorized.wait(10000) || !authorized.isEmpty());
        gateway = std::make_unique<Ulpa::CardPaymentGateway>(client.get());
        Ulpa::MultiRequestParams polling;
        polling.initialInterval = 1000;
        polling.intervalMultiplier = 1;
        polling.maxAttempts = 3;
        gateway->setParamsForGetStatus(polling);
        rig = std::make_unique<AccountScreenRig>();
        module = rig->add(new Zu::CardPaymentModule(gateway.get(), nullptr), QStringLiteral("CardPayment"));
        window = qobject_cast<Zu::CardPaymentWindow *>(module->view());
        QVERIFY(window);
        QVERIFY(rig->show());
    }
    void cleanup()
    {
        rig.reset();
        gateway.reset();
        client.reset();
        payments.reset();
        sim.reset();
        registry.reset();
        orv_setFastTimeMultiplyer(0);
    }

    void results_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QString>("code"); // typed once the SMS page shows; empty: no SMS page
        QTest::addColumn<int>("createRows");
        QTest::addColumn<bool>("confirmAccepted");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");

        const QString accepted =
            QStringLiteral("PAYMENT_%1_ACCEPTED_TEXT").arg(priceToText(15000, QLocale::ShortFormat, Nominative));
        QTest::newRow("accepted") << QList<int>{2} << "" << 1 << true << "PAYMENT_ACCEPTED_HEADER" << accepted;
        QTest::newRow("abandoned") << QList<int>{3} << "" << 1 << true << "PAYMENT_ABANDONED_HEADER"
                                   << "PAYMENT_ABANDONED_TEXT";
        QTest::newRow("denied") << QList<int>{4} << "" << 1 << true << "PAYMENT_DENIED_HEADER"
                                << "PAYMENT_DENIED_TEXT";
        QTest::newRow("sms code, then accepted")
            << QList<int>{101, 2} << "4321" << 1 << true << "PAYMENT_ACCEPTED_HEADER" << accepted;
        QTest::newRow("still in progress (102)") << QList<int>{102, 102, 102} << "" << 1 << true << "PAYMENT_HANGED_HEADER"
                                                 << "PAYMENT_HANGED_TEXT_LAST_STATUS_102";
        QTest::newRow("still in progress (103)") << QList<int>{103, 103, 103} << "" << 1 << true << "PAYMENT_HANGED_HEADER"
                                                 << "PAYMENT_HANGED_TEXT_LAST_STATUS_103";
        QTest::newRow("create refused") << QList<int>{} << "" << 0 << true << "PAYMENT_ERROR_HEADER"
                                        << "";
        QTest::newRow("confirm refused") << QList<int>{101} << "7" << 1 << false << "PAYMENT_ERROR_HEADER"
                                         << "";
    }
    void results()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QString, code);
        QFETCH(int, createRows);
        QFETCH(bool, confirmAccepted);
        QFETCH(QString, header);
        QFETCH(QString, text);
        payments->statuses = statuses;
        payments->createRows = createRows;
        payments->confirmAccepted = confirmAccepted;
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        QVERIFY(rig->open(QStringLiteral("CardPayment"), QByteArray(), QString()));
        QCOMPARE(window->mode(), Zu::CardPaymentWindow::AmountInputMode);
        QVERIFY(!window->buttonBox()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        QVERIFY(enter(QStringLiteral("150")));
        if (!code.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(window->mode(), Zu::CardPaymentWindow::SmsCodeInputMode, 10000);
            QCOMPARE(window->headerText(), QStringLiteral("SMS_CONFIRMATION_HEADER"));
            QVERIFY(!window->buttonBox()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
            QTRY_VERIFY(!OrvApplication::instance()->inHourGlassState());
            QVERIFY(enter(code));
        }
        QTRY_COMPARE_WITH_TIMEOUT(window->mode(), Zu::CardPaymentWindow::InformationMode, 10000);
        QCOMPARE(window->headerText(), header);
        if (header == QLatin1String("PAYMENT_ERROR_HEADER"))
            text = paymentErrorText(client->lastErrorCode(), client->lastErrorMessage());
        QCOMPARE(window->infoText(), text);
        QCOMPARE(window->buttonBox()->buttonCount(), 1);
        QVERIFY(window->buttonBox()->containsButton(OrvZuStandardButtons::CLOSE));
        const QList<SdpSimulator::Request> created = sim->requestsFor(QStringLiteral("PaymentSystem/createPayment"));
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().item(QStringLiteral("amount")), QStringLiteral("15000"));
        if (!code.isEmpty() && confirmAccepted)
            QCOMPARE(payments->confirmedCodes, QStringList{code});
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QVERIFY(!busy.isEmpty());
        QCOMPARE(busy.last().first().toBool(), false);
        // CLOSE ends the screen.
        rig->key(Qt::Key_Return);
        QCOMPARE(rig->active(), QString());
    }

    // The payment system asking for the code again keeps the SMS page; the
    // busy state ends all the same.
    void smsCodeAskedAgain()
    {
        payments->statuses = {101, 101};
        QVERIFY(rig->open(QStringLiteral("CardPayment"), QByteArray(), QString()));
        QVERIFY(enter(QStringLiteral("150")));
        QTRY_COMPARE_WITH_TIMEOUT(window->mode(), Zu::CardPaymentWindow::SmsCodeInputMode, 10000);
        QTRY_VERIFY(!OrvApplication::instance()->inHourGlassState());
        QVERIFY(enter(QStringLiteral("1111")));
        QTRY_COMPARE_WITH_TIMEOUT(payments->statusRequests(), 2, 10000);
        QTRY_VERIFY(!OrvApplication::instance()->inHourGlassState());
        QCOMPARE(window->mode(), Zu::CardPaymentWindow::SmsCodeInputMode);
        QCOMPARE(payments->confirmedCodes, QStringList{QStringLiteral("1111")});
        QCOMPARE(rig->active(), QStringLiteral("CardPayment"));
    }

    // Outside 5 to 10000 roubles CONTINUE stays off; CLOSE leaves the
    // amount and the SMS pages.
    void amountsAndClose_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("4") << "4" << false;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("10000") << "10000" << true;
        QTest::newRow("10001") << "10001" << false;
        QTest::newRow("20 digits") << "12345678901234567890" << false;
    }
    void amountsAndClose()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QVERIFY(rig->open(QStringLiteral("CardPayment"), QByteArray(), QString()));
        QTRY_VERIFY(window->lineEdit()->hasFocus());
        rig->type(typed);
        QCOMPARE(window->buttonBox()->isButtonEnabled(OrvZuStandardButtons::CONTINUE), enabled);
        window->buttonBox()->setFocus();
        window->buttonBox()->setCurrentButton(OrvZuStandardButtons::CLOSE);
        QTRY_VERIFY(window->buttonBox()->hasFocus());
        rig->key(Qt::Key_Return);
        QCOMPARE(rig->active(), QString());
        QVERIFY(sim->requestsFor(QStringLiteral("PaymentSystem/createPayment")).isEmpty());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_CardPaymentModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cardpaymentmodule.moc"
