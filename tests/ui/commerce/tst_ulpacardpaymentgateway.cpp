// The operator's payment system gateway and its payments against the
// payment-system routes on the platform simulator, with a real client.

#include "account/orvuserprofileengine.h"
#include "commerce/ulpacardpayment.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "core/orvtime.h"
#include "fakepaymentsystem.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// Nominal intervals of the status requests, read from the timer's log lines.
QList<int> loggedIntervals(const OrvLogCapture &log)
{
    static const QRegularExpression line(QStringLiteral("Start timer for getStatus. Interval (\\d+) msec"));
    QList<int> intervals;
    for (const QString &text : log.lines()) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            intervals << match.captured(1).toInt();
    }
    return intervals;
}

} // namespace

class tst_UlpaCardPaymentGateway : public QObject
{
    Q_OBJECT

    PlatformTestStb m_stb;
    TestSubsystemFactory m_factory;
    std::unique_ptr<MemoryRegistry> m_registry;
    std::unique_ptr<SdpSimulator> m_sim;
    std::unique_ptr<FakePaymentSystem> m_payments;
    std::unique_ptr<OrvSDP> m_client;
    std::unique_ptr<Ulpa::CardPaymentGateway> m_gateway;

    int requests(const char *service) const { return int(m_sim->requestsFor(QLatin1String(service)).size()); }

private Q_SLOTS:
    void init()
    {
        // Timers run a hundred times faster; the log keeps the nominal delays.
        orv_setFastTimeMultiplyer(100);
        m_registry = std::make_unique<MemoryRegistry>();
        m_sim = std::make_unique<SdpSimulator>();
        QVERIFY(m_sim->listen());
        m_sim->loadSampleData();
        m_payments = std::make_unique<FakePaymentSystem>(m_sim.get());
        // The typed layer brings the data loader that the availability check uses.
        m_factory.typedLayer = &Sdp::ClientTypedLayer::create;
        m_client = std::make_unique<OrvSDP>(&m_factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(m_sim->address());
        settings.setCacheAddress(m_sim->cacheAddress());
        m_client->setupConnection(settings);
        m_client->setInsecureApiConnectionEnabled(false);
        m_client->setSyncRequestTimeout(10000);
        QVERIFY(m_client->connectToSDP(true));
        QSignalSpy authorized(m_client.get(), &OrvSDP::authorizationCompleted);
        m_client->authorize();
        QVERIFY(authorized.wait(10000) || !authorized.isEmpty());
        QVERIFY(!m_client->accountNumber().isEmpty());
        m_sim->clearRequests();
        m_gateway = std::make_unique<Ulpa::CardPaymentGateway>(m_client.get());
    }

    void cleanup()
    {
        m_gateway.reset();
        m_client.reset();
        m_payments.reset();
        m_sim.reset();
        m_registry.reset();
        orv_setFastTimeMultiplyer(0);
    }

    void availability_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("open") << true;
        QTest::newRow("closed") << false;
    }
    void availability()
    {
        QFETCH(bool, open);
        m_payments->available = open;
        OrvLogCapture log(OrvLog::Info);
        QSignalSpy checked(m_gateway.get(), &Ulpa::CardPaymentGateway::availabilityChecked);
        QVERIFY(!m_gateway->paymentsAvailable());
        m_gateway->checkAvailability();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 10000);
        QCOMPARE(m_gateway->paymentsAvailable(), open);
        const QList<SdpSimulator::Request> sent = m_sim->requestsFor(QStringLiteral("PaymentSystem/checkPayment"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("serviceAccountNumber")), m_client->accountNumber());
        QCOMPARE(log.contains(QStringLiteral("Received error. Code = 2")), !open);
    }

    // A check whose answer never arrives still ends, with payments closed.
    void availabilityAfterNetworkFailure()
    {
        m_sim->setFault(QStringLiteral("PaymentSystem/checkPayment"), SdpSimulator::ConnectionReset);
        QSignalSpy checked(m_gateway.get(), &Ulpa::CardPaymentGateway::availabilityChecked);
        m_gateway->checkAvailability();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 10000);
        QVERIFY(!m_gateway->paymentsAvailable());
    }

    void createAnswerRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("created");
        QTest::newRow("no row") << 0 << false;
        QTest::newRow("one row") << 1 << true;
        QTest::newRow("two rows") << 2 << false;
    }
    void createAnswerRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, created);
        m_payments->createRows = rows;
        m_payments->statuses = {2};
        OrvLogCapture log(OrvLog::Info);
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(15000);
        QSignalSpy stable(&payment, &Ulpa::CardPayment::stableStatusReached);
        QCOMPARE(payment.create(), created);
        QCOMPARE(payment.id(), created ? QStringLiteral("PAY-1") : QString());
        const SdpSimulator::Request request = m_sim->requestsFor(QStringLiteral("PaymentSystem/createPayment")).value(0);
        QCOMPARE(request.item(QStringLiteral("amount")), QStringLiteral("15000"));
        QCOMPARE(request.item(QStringLiteral("serviceAccountNumber")), m_client->accountNumber());
        if (created) {
            QVERIFY(stable.wait(10000));
            QCOMPARE(payment.status(), int(Ulpa::PaymentAccepted));
            return;
        }
        QCOMPARE(payment.status(), int(Ulpa::PaymentRequestFailed));
        QVERIFY(log.contains(QStringLiteral("Field < srcPayId > not found in answer")));
        QVERIFY(!stable.wait(300));
        QCOMPARE(m_payments->statusRequests(), 0);
    }

    // The platform refusing the amount: no payment, no polling.
    void createRefused()
    {
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(0);
        QVERIFY(!payment.create());
        QCOMPARE(payment.status(), int(Ulpa::PaymentRequestFailed));
        QVERIFY(payment.id().isEmpty());
    }

    // 0, 0, 0 with the defaults: requests 1, 3 and 7 seconds after creation,
    // then the round ends on the last status read.
    void pollingRound_data()
    {
        QTest::addColumn<int>("initialInterval");
        QTest::addColumn<int>("maxAttempts");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QList<int>>("intervals");
        QTest::addColumn<int>("status");
        QTest::newRow("never stable") << 1000 << 3 << QList<int>{0, 0, 0, 2} << QList<int>{1000, 2000, 4000} << 0;
        QTest::newRow("hung") << 1000 << 3 << QList<int>{102, 103, 102} << QList<int>{1000, 2000, 4000} << 102;
        QTest::newRow("accepted second") << 1000 << 3 << QList<int>{1, 2} << QList<int>{1000, 2000} << 2;
        QTest::newRow("failed request is not stable") << 1000 << 3 << QList<int>{} << QList<int>{1000, 2000, 4000} << -2;
        QTest::newRow("no attempts still asks once") << 1000 << 0 << QList<int>{0, 2} << QList<int>{1000} << 0;
        QTest::newRow("configured 500") << 500 << 3 << QList<int>{0, 0, 0} << QList<int>{500, 1000, 2000} << 0;
    }
    void pollingRound()
    {
        QFETCH(int, initialInterval);
        QFETCH(int, maxAttempts);
        QFETCH(QList<int>, statuses);
        QFETCH(QList<int>, intervals);
        QFETCH(int, status);
        Ulpa::MultiRequestParams params = m_gateway->paramsForGetStatus();
        QCOMPARE(params.initialInterval, 1000);
        QCOMPARE(params.intervalMultiplier, 2);
        QCOMPARE(params.maxAttempts, 3);
        params.initialInterval = initialInterval;
        params.maxAttempts = maxAttempts;
        m_gateway->setParamsForGetStatus(params);
        m_payments->statuses = statuses;
        OrvLogCapture log(OrvLog::Info);
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(500);
        QSignalSpy stable(&payment, &Ulpa::CardPayment::stableStatusReached);
        QVERIFY(payment.create());
        QVERIFY(stable.wait(10000));
        QCOMPARE(payment.status(), status);
        QCOMPARE(loggedIntervals(log), intervals);
        QCOMPARE(m_payments->statusRequests(), int(intervals.size()));
        QVERIFY(!stable.wait(200));
        QCOMPARE(stable.size(), 1);
    }

    // 0 then 101: the code is asked for, sent as a form, and a fresh round
    // of three requests follows.
    void confirmationStartsAFreshRound()
    {
        m_payments->statuses = {0, 101, 0, 0, 0};
        OrvLogCapture log(OrvLog::Debug);
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(15000);
        QSignalSpy stable(&payment, &Ulpa::CardPayment::stableStatusReached);
        QVERIFY(payment.create());
        QVERIFY(stable.wait(10000));
        QCOMPARE(payment.status(), int(Ulpa::PaymentWaitingForCode));
        QCOMPARE(m_payments->statusRequests(), 2);

        QVERIFY(payment.confirm(918273));
        QTRY_COMPARE_WITH_TIMEOUT(stable.size(), 2, 10000);
        QCOMPARE(m_payments->statusRequests(), 5);
        QCOMPARE(payment.status(), 0);
        QCOMPARE(m_payments->confirmedCodes, QStringList{QStringLiteral("918273")});

        // The code goes in a form body, never in an address or a log line.
        const QList<SdpSimulator::Request> confirms = m_sim->requestsFor(QStringLiteral("PaymentSystem/confirmPayment"));
        QCOMPARE(confirms.size(), 1);
        QCOMPARE(confirms.first().method, QByteArray("POST"));
        QVERIFY(!confirms.first().rawQuery.contains("918273"));
        QVERIFY(confirms.first().body.contains("code=918273"));
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("918273")), qPrintable(line));
    }

    void codeWithLeadingZeros()
    {
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(100);
        QVERIFY(payment.create());
        QVERIFY(payment.confirm(QStringLiteral("0042").toInt()));
        QCOMPARE(m_payments->confirmedCodes, QStringList{QStringLiteral("42")});
    }

    void confirmationRefused()
    {
        m_payments->confirmAccepted = false;
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(100);
        QSignalSpy stable(&payment, &Ulpa::CardPayment::stableStatusReached);
        QVERIFY(payment.create());
        QVERIFY(stable.wait(10000));
        const int before = m_payments->statusRequests();
        QVERIFY(!payment.confirm(1234));
        QCOMPARE(payment.status(), int(Ulpa::PaymentRequestFailed));
        QVERIFY(!stable.wait(300));
        QCOMPARE(m_payments->statusRequests(), before);
    }

    // The receipt e-mail and phone ride along when set, and no log line
    // shows them (nor the code of a confirmation).
    void receiptsAddedAndNeverLogged_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::newRow("both") << "buyer+tv@example.org" << "+79001234567";
        QTest::newRow("none") << QString() << QString();
    }
    void receiptsAddedAndNeverLogged()
    {
        QFETCH(QString, email);
        QFETCH(QString, phone);
        OrvUserProfileEngine profiles(m_client.get());
        profiles.setReceiptEmail(email);
        profiles.setReceiptPhone(phone);
        OrvLogCapture log(OrvLog::Debug);
        Ulpa::CardPayment payment(m_gateway.get());
        payment.setAmount(15000);
        QVERIFY(payment.create());
        const SdpSimulator::Request request = m_sim->requestsFor(QStringLiteral("PaymentSystem/createPayment")).value(0);
        QCOMPARE(request.item(QStringLiteral("clientEmail")), email);
        QCOMPARE(request.item(QStringLiteral("clientPhone")), phone);
        QCOMPARE(request.query.hasQueryItem(QStringLiteral("clientEmail")), !email.isEmpty());
        QCOMPARE(request.query.hasQueryItem(QStringLiteral("clientPhone")), !phone.isEmpty());
        if (email.isEmpty())
            return;
        QVERIFY(!log.lines().isEmpty());
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(QLatin1String("example.org")) && !line.contains(QLatin1String("example%40org"))
                         && !line.contains(QLatin1String("1234567")),
                     qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(tst_UlpaCardPaymentGateway)
#include "tst_ulpacardpaymentgateway.moc"
