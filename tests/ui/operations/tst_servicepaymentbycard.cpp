// Paying for a service by card and subscribing with the order: the order
// from the payment system routes, the bank's processing on loopback TLS
// behind the real processing gateway, the subscription on the real service
// controller.

#include "app/core/applicationservices.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "operations/bankstatusguard.h"
#include "operations/servicepaymentbycard.h"
#include "operations/vodpurchasebycardbase.h"

#include "fakecardprocessor.h"
#include "sdptestca.h"
#include "subscriptionrig.h"

#include <QtCore/QPointer>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const int PaidServiceId = 100;

class PaymentServices : public Zu::ApplicationServices
{
public:
    Zu::NotificationsCollection *collection = nullptr;
    Zu::NotificationsCollection *notificationsCollection() const override { return collection; }
};

} // namespace

class tst_ServicePaymentByCard : public QObject
{
    Q_OBJECT

    SdpTestCa ca;
    std::unique_ptr<SubscriptionRig> rig;
    std::unique_ptr<FakeCardProcessor> processor;
    std::unique_ptr<Sberbank::CardProcessingGateway> bank;
    PaymentServices services;
    // Order ids the payment system hands out, in turn.
    QStringList orderIds;
    int orderCode = 0;

    Orv::SdpService paidService() const { return Orv::SdpService(rig->platform.services()->service(PaidServiceId)); }
    QList<SdpSimulator::Request> subscriptions() const
    {
        return rig->platform.sim.requestsFor(QStringLiteral("ServiceAccount/subscribe_on"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
    }

    void init()
    {
        rig.reset(new SubscriptionRig);
        SdpServiceRoutes &routes = rig->platform.routes;
        routes.add(PaidServiceId, QStringLiteral("CHANNELPACKAGE"),
                   {{QStringLiteral("price"), QStringLiteral("10000")}, {QStringLiteral("subscribeMode"), QStringLiteral("1")}});
        QVERIFY(rig->start());
        orderIds = QStringList{QStringLiteral("a&b #1")};
        orderCode = 0;
        rig->platform.sim.setHandler(QStringLiteral("PaymentSystem/createSubscribePayment"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            if (orderCode)
                response.body = SdpSimulator::errorAnswer(orderCode, QStringLiteral("no order"));
            else
                response.body = SdpSimulator::rowsAnswer("<row><orderId>" + orderIds.takeFirst().toHtmlEscaped().toUtf8()
                                                         + "</orderId></row>");
            return response;
        });
        processor.reset(new FakeCardProcessor);
        QVERIFY2(processor->start(&ca), qPrintable(processor->errorString()));
        processor->setExpectedAmount(10000);
        bank.reset(new Sberbank::CardProcessingGateway);
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = processor->port();
        settings.caCertificatesFile = ca.path(QStringLiteral("ca.pem"));
        bank->setSettings(settings);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        bank->setSslConfig(tls);
        rig->cards.holdCard();
        Sberbank::CardProcessingGateway *gateway = bank.get();
        rig->cards.maker = [gateway](int amount, const Sberbank::BankCardInfo &card, const QString &orderId) {
            auto *payment = new Sberbank::CardPayment(gateway);
            payment->setCard(card);
            payment->setAmount(amount);
            payment->setOrderId(orderId);
            return payment;
        };
        services.collection = rig->notices.get();
        Zu::ApplicationServices::setInstance(&services);
        Zu::VodPurchaseByCardBase::setRegistrationRetryInterval(0);
    }
    void cleanup()
    {
        Zu::VodPurchaseByCardBase::setRegistrationRetryInterval(Zu::VodPurchaseByCardBase::DefaultRegistrationRetryIntervalMsecs);
        Zu::ApplicationServices::setInstance(nullptr);
        rig.reset();
        bank.reset();
        processor.reset();
    }

    void chains_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("payStatus");
        QTest::addColumn<int>("orderError");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<int>("bankRequests");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("cardHeld");

        const int pay = FakeCardProcessor::PayStatus;
        QTest::newRow("confirmed") << pay << 1 << 0 << false << true << 1 << QStringList{} << true;
        QTest::newRow("confirmed later") << pay << 3 << 0 << false << true << 1 << QStringList{} << true;
        QTest::newRow("declined") << pay << 2 << 0 << false << false << 1 << QStringList{"PAYMENT_FAILED_HEADER"} << true;
        // Nobody entered a card for a silent payment: nothing is ordered or charged.
        QTest::newRow("declined, silent") << pay << 2 << 0 << true << false << 0 << QStringList{} << true;
        QTest::newRow("confirmed, silent") << pay << 1 << 0 << true << false << 0 << QStringList{} << true;
        QTest::newRow("refused by the bank")
            << int(FakeCardProcessor::RequestRefused) << 0 << 0 << false << false << 1 << QStringList{"PAYMENT_FAILED_HEADER"} << true;
        QTest::newRow("order refused") << pay << 1 << 7 << false << false << 0 << QStringList{"SDP_ERROR"} << true;
        QTest::newRow("order refused, silent") << pay << 1 << 7 << true << false << 0 << QStringList{} << true;
        QTest::newRow("bank silent: the guard ends it")
            << int(FakeCardProcessor::Stall) << 0 << 0 << false << false << 1 << QStringList{"PAYMENT_FAILED_HEADER"} << true;
        // Nothing to pay with: no bank, and a notice says why.
        QTest::newRow("no card held") << pay << 1 << 0 << false << false << 0 << QStringList{"WARNING"} << false;
        QTest::newRow("no card held, silent") << pay << 1 << 0 << true << false << 0 << QStringList{} << false;
    }
    void chains()
    {
        QFETCH(int, script);
        QFETCH(int, payStatus);
        QFETCH(int, orderError);
        QFETCH(bool, silent);
        QFETCH(bool, subscribed);
        QFETCH(int, bankRequests);
        QFETCH(QStringList, headers);
        QFETCH(bool, cardHeld);

        if (!cardHeld)
            rig->cards.clearCardInfo();
        processor->setScript(FakeCardProcessor::Script(script), payStatus);
        orderCode = orderError;
        Zu::ServicePaymentByCard payment(paidService(), &rig->operations->context);
        payment.setSilent(silent);
        payment.setBankStatusTimeout(500);
        QSignalSpy finished(&payment, &Zu::ServicePaymentByCard::finished);
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        payment.run();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished.first().first().toBool(), subscribed);
        QCOMPARE(processor->requestCount(), bankRequests);
        QVERIFY(processor->bodyFaults().isEmpty());
        QCOMPARE(subscriptions().size(), subscribed ? 1 : 0);
        QCOMPARE(rig->platform.services()->isActive(OrvId(PaidServiceId)), subscribed);
        QStringList shown;
        for (const OrvNotificationPtr &n : rig->engine().notifications())
            shown << n->header();
        QCOMPARE(shown, headers);
        // Entered once and left once, only when not silent.
        QCOMPARE(busy.size(), silent || !cardHeld ? 0 : 2);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        // The card served this payment only, whatever its end; a silent one
        // leaves alone a card nobody entered for it.
        QCOMPARE(rig->cards.hasRegisteredCard(), silent && cardHeld);
        QCOMPARE(rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).size(),
                 silent || !cardHeld ? 0 : 1);
        QTest::qWait(0);
        QCOMPARE(finished.size(), 1);
    }

    // The order id travels encoded once and reads back as the platform gave it.
    void orderIdOnTheWire()
    {
        orderIds = QStringList{QStringLiteral("a&b #1 %2")};
        processor->setScript(FakeCardProcessor::PayStatus, 1);
        Zu::ServicePaymentByCard payment(paidService(), &rig->operations->context);
        QSignalSpy finished(&payment, &Zu::ServicePaymentByCard::finished);
        payment.run();
        QVERIFY(finished.wait(20000));
        QCOMPARE(payment.orderId(), QStringLiteral("a&b #1 %2"));
        // Taken over at the start: no other payment can use it meanwhile.
        QCOMPARE(rig->cards.journal, (QStringList{"clear", "payment 10000 a&b #1 %2"}));
        const QList<SdpSimulator::Request> sent = subscriptions();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("orderId")), QStringLiteral("a&b #1 %2"));
        QVERIFY(sent.first().rawQuery.contains("orderId=a%26b%20%231%20%252"));
        QCOMPARE(sent.first().item(QStringLiteral("serviceSpecId")), QString::number(PaidServiceId));
        const QList<SdpSimulator::Request> orders =
            rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment"));
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders.first().item(QStringLiteral("serviceSpecId")), QString::number(PaidServiceId));
    }

    // Disposed while the bank has not answered: nothing is subscribed, the
    // busy state is left, and the late answer reaches nobody.
    void disposedWhileTheBankWaits()
    {
        processor->setScript(FakeCardProcessor::Stall);
        QPointer<Zu::ServicePaymentByCard> payment =
            new Zu::ServicePaymentByCard(paidService(), &rig->operations->context);
        QSignalSpy finished(payment.data(), &Zu::ServicePaymentByCard::finished);
        payment->run();
        QTRY_COMPARE_WITH_TIMEOUT(processor->requestCount(), 1, 20000);
        QVERIFY(OrvApplication::instance()->inHourGlassState());
        payment->dispose();
        QTRY_VERIFY(!payment);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QVERIFY(finished.isEmpty());
        QVERIFY(subscriptions().isEmpty());
    }

    // Disposed before the order arrives: the answer is not written anywhere.
    void disposedWhileTheOrderWaits()
    {
        QPointer<Zu::ServicePaymentByCard> payment =
            new Zu::ServicePaymentByCard(paidService(), &rig->operations->context);
        payment->run();
        payment->dispose();
        QTRY_VERIFY(!payment);
        QTRY_COMPARE(rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).size(), 1);
        QTest::qWait(50);
        QCOMPARE(rig->cards.journal, QStringList{"clear"});
        QVERIFY(!rig->cards.hasRegisteredCard());
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }

    // No card held: nothing is ordered, nothing charged.
    void noCardNoOrder()
    {
        rig->cards.held.wipe();
        Zu::ServicePaymentByCard payment(paidService(), &rig->operations->context);
        QSignalSpy finished(&payment, &Zu::ServicePaymentByCard::finished);
        payment.run();
        QVERIFY(finished.isEmpty());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).isEmpty());
        QCOMPARE(processor->requestCount(), 0);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }

    // The bank confirmed, the platform refuses the subscription: tried
    // again, and when it never takes the user gets the order id.
    void chargedButRefused_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("subscribed");
        QTest::newRow("subscribed on the second try") << 1 << true;
        QTest::newRow("subscribed on the last try") << 3 << true;
        QTest::newRow("never subscribed") << 99 << false;
    }
    void chargedButRefused()
    {
        QFETCH(int, refusals);
        QFETCH(bool, subscribed);
        processor->setScript(FakeCardProcessor::PayStatus, 1);
        rig->platform.routes.subscribeCodes.insert(PaidServiceId, 500);
        int seen = 0;
        connect(&rig->platform.sim, &SdpSimulator::requestReceived, this, [&](const SdpSimulator::Request &request) {
            if (request.service == QLatin1String("ServiceAccount/subscribe_on") && ++seen > refusals)
                rig->platform.routes.subscribeCodes.remove(PaidServiceId);
        });
        Zu::ServicePaymentByCard payment(paidService(), &rig->operations->context);
        QSignalSpy finished(&payment, &Zu::ServicePaymentByCard::finished);
        payment.run();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), subscribed);
        QCOMPARE(processor->requestCount(), 1);
        QCOMPARE(subscriptions().size(), subscribed ? refusals + 1 : 4);
        QCOMPARE(rig->platform.services()->isActive(OrvId(PaidServiceId)), subscribed);
        QStringList shown;
        for (const OrvNotificationPtr &n : rig->engine().notifications())
            shown << n->header() + QLatin1Char('|') + n->text();
        QCOMPARE(shown,
                 subscribed ? QStringList() : QStringList{QStringLiteral("SDP_ERROR|CARD_PURCHASE_NOT_REGISTERED_ORDER_a&b #1")});
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_ServicePaymentByCard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_servicepaymentbycard.moc"
