// The bank's card-processing gateway against the loopback card processor:
// the request body, every kind of answer, the peer's identity and what may
// reach a log or a journal.

#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankcardpersistenter.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "fakecardprocessor.h"
#include "network/orvnetworkrequestjournal.h"
#include "orvlogcapture.h"
#include "sdptestca.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <ctime>
#include <memory>

namespace {

const char TestCardNumber[] = "4276380012345678";
const char TestCvv[] = "907";

Sberbank::BankCardInfo testCard()
{
    Sberbank::BankCardInfo card;
    card.number = QString::fromLatin1(TestCardNumber);
    card.month = 11;
    card.year = 2031;
    card.cvv = QString::fromLatin1(TestCvv);
    return card;
}

class SberbankZoneGuard
{
public:
    explicit SberbankZoneGuard(const QByteArray &zone) : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~SberbankZoneGuard()
    {
        if (m_saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

// Everything any access manager hands to the request journal.
class RecordingJournal : public OrvNetworkRequestJournal
{
public:
    QStringList entries;
    void logRequest(QNetworkReply *, const QString &subsystem, const QUrl &url) override
    {
        entries << subsystem + QLatin1Char(' ') + url.toString();
    }
    void logRequestWithData(QNetworkReply *, const QString &subsystem, const QUrl &url, const QByteArray &body) override
    {
        entries << subsystem + QLatin1Char(' ') + url.toString() + QLatin1Char(' ') + QString::fromUtf8(body);
    }
    void logReplyMetadata(QNetworkReply *, const QUrl &url) override { entries << url.toString(); }
};

// Whether the peer completes a TLS 1.1 handshake: refusing an old-TLS peer
// proves something only when that peer really speaks TLS 1.1.
bool speaksTls11(quint16 port)
{
    QSslSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    tls.setProtocol(QSsl::TlsV1_1);
    QT_WARNING_POP
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setBackendConfigurationOption("MinProtocol", QByteArrayLiteral("TLSv1.1"));
    tls.setBackendConfigurationOption("CipherString", QByteArrayLiteral("DEFAULT:@SECLEVEL=0"));
    socket.setSslConfiguration(tls);
    QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    const bool ok = encrypted.wait(10000) || !encrypted.isEmpty();
    const QSsl::SslProtocol protocol = socket.sessionProtocol();
    socket.abort();
    return ok && protocol != QSsl::TlsV1_2 && protocol != QSsl::TlsV1_3;
}

} // namespace

class tst_SberbankCardProcessingGateway : public QObject
{
    Q_OBJECT

    std::unique_ptr<SdpTestCa> m_ca;
    std::unique_ptr<FakeCardProcessor> m_processor;
    std::unique_ptr<Sberbank::CardProcessingGateway> m_gateway;

    // A gateway pointed at the processor, trusting the test authority only.
    std::unique_ptr<Sberbank::CardProcessingGateway> gatewayFor(quint16 port, int transferTimeoutMs = 60000)
    {
        auto gateway = std::make_unique<Sberbank::CardProcessingGateway>();
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = port;
        settings.caCertificatesFile = m_ca->path(QStringLiteral("ca.pem"));
        settings.transferTimeoutMs = transferTimeoutMs;
        gateway->setSettings(settings);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        gateway->setSslConfig(tls);
        return gateway;
    }

    // Sends a 15000-kopeck payment and waits for its one status signal.
    std::unique_ptr<Sberbank::CardPayment> pay(Sberbank::CardProcessingGateway *gateway, int *emitted = nullptr)
    {
        auto payment = std::make_unique<Sberbank::CardPayment>(gateway);
        payment->setCard(testCard());
        payment->setAmount(15000);
        payment->setOrderId(QStringLiteral("ORD-77"));
        QSignalSpy changed(payment.get(), &Sberbank::CardPayment::statusChanged);
        payment->requestToProcessing();
        if (!changed.wait(20000) && changed.isEmpty())
            return payment;
        // Nothing more follows.
        changed.wait(100);
        if (emitted)
            *emitted = int(changed.size());
        return payment;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ca = std::make_unique<SdpTestCa>();
        if (!m_ca->generate())
            QSKIP(qPrintable(m_ca->errorString()));
    }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC));
        m_processor = std::make_unique<FakeCardProcessor>();
        QVERIFY2(m_processor->start(m_ca.get()), qPrintable(m_processor->errorString()));
        m_gateway = gatewayFor(m_processor->port());
    }

    void cleanup()
    {
        m_gateway.reset();
        m_processor.reset();
        orv_unfreezeTime();
    }

    void cardValidity_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("cvv");
        QTest::addColumn<bool>("valid");
        QTest::newRow("new") << QString() << 0 << 0 << QString() << false;
        QTest::newRow("complete") << "4276" << 12 << 2030 << "123" << true;
        QTest::newRow("no code") << "4276" << 12 << 2030 << QString() << false;
        QTest::newRow("no month") << "4276" << 0 << 2030 << "123" << false;
        QTest::newRow("no year") << "4276" << 12 << 0 << "123" << false;
        QTest::newRow("no number") << QString() << 12 << 2030 << "123" << false;
    }
    void cardValidity()
    {
        QFETCH(QString, number);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, cvv);
        QFETCH(bool, valid);
        Sberbank::BankCardInfo card;
        card.number = number;
        card.month = month;
        card.year = year;
        card.cvv = cvv;
        QCOMPARE(card.isValid(), valid);
        card.wipe();
        QVERIFY(!card.isValid());
        QVERIFY(card.number.isEmpty() && card.cvv.isEmpty());
    }

    // The exact body, keys in order, numbers as numbers, the time with its
    // offset in the device's zone.
    void body_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("payTime");
        QTest::newRow("UTC") << QByteArray("UTC") << "2026-03-02T12:00:00+00:00";
        QTest::newRow("Moscow") << QByteArray("Europe/Moscow") << "2026-03-02T15:00:00+03:00";
    }
    void body()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, payTime);
        SberbankZoneGuard guard(zone);
        m_processor->setScript(FakeCardProcessor::PayStatus, 1);
        int emitted = 0;
        const auto payment = pay(m_gateway.get(), &emitted);
        QCOMPARE(m_processor->requestCount(), 1);
        QVERIFY2(m_processor->bodyFaults().isEmpty(), qPrintable(m_processor->bodyFaults().join(QStringLiteral("; "))));
        const QByteArray expected = "{ \"cardCvc\" : \"907\", \"cardExpMonth\" : 11, \"cardExpYear\" : 2031, "
                                    "\"cardHolder\" : \"CARD HOLDER\", \"cardNumber\" : \"4276380012345678\", \"delay\" : 1, "
                                    "\"orderId\" : \"ORD-77\", \"payAmount\" : 15000, \"payCurrId\" : \"RUB\", \"payTime\" : \""
                                    + payTime.toLatin1() + "\", \"reqType\" : \"createPayment\" }";
        QCOMPARE(m_processor->requests().first().body, expected);
        QCOMPARE(m_processor->requests().first().header("Accept"), QByteArray("application/json"));
        QCOMPARE(m_processor->requests().first().header("Accept-Charset"), QByteArray("UTF-8"));
        QCOMPARE(payment->status(), 1);
        QCOMPARE(emitted, 1);
    }

    void answers_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("payStatus");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("reqStatus");
        QTest::addColumn<QString>("reqNote");
        QTest::addColumn<bool>("networkError");
        const QString none;
        QTest::newRow("paid") << int(FakeCardProcessor::PayStatus) << 1 << 1 << true << 0 << none << false;
        QTest::newRow("paid later") << int(FakeCardProcessor::PayStatus) << 3 << 3 << true << 0 << none << false;
        QTest::newRow("declined") << int(FakeCardProcessor::PayStatus) << 7 << 7 << false << 0 << none << false;
        QTest::newRow("the bank's 'no answer'") << int(FakeCardProcessor::PayStatus) << -1000 << -1001 << false << 0 << none
                                                << false;
        QTest::newRow("refused with a note") << int(FakeCardProcessor::RequestRefused) << 0 << -1001 << false << 5
                                             << FakeCardProcessor::refusalNote() << false;
        QTest::newRow("empty object") << int(FakeCardProcessor::EmptyObject) << 0 << -1001 << false << -1000 << none << false;
        QTest::newRow("malformed") << int(FakeCardProcessor::Malformed) << 0 << -1001 << false << -1000 << none << false;
        QTest::newRow("zero byte") << int(FakeCardProcessor::ZeroByte) << 0 << 3 << true << -1000 << none << false;
        QTest::newRow("HTTP 500") << int(FakeCardProcessor::ServerError) << 0 << -1001 << false << -1000 << none << true;
        QTest::newRow("reset") << int(FakeCardProcessor::Reset) << 0 << -1001 << false << -1000 << none << true;
        QTest::newRow("stall") << int(FakeCardProcessor::Stall) << 0 << -1001 << false << -1000 << none << true;
    }
    void answers()
    {
        QFETCH(int, script);
        QFETCH(int, payStatus);
        QFETCH(int, status);
        QFETCH(bool, confirmed);
        QFETCH(int, reqStatus);
        QFETCH(QString, reqNote);
        QFETCH(bool, networkError);
        m_processor->setScript(FakeCardProcessor::Script(script), payStatus);
        // The stall ends at the transfer time-out.
        m_gateway = gatewayFor(m_processor->port(), 500);
        int emitted = 0;
        const auto payment = pay(m_gateway.get(), &emitted);
        QCOMPARE(emitted, 1);
        QCOMPARE(payment->status(), status);
        QCOMPARE(payment->isConfirmed(), confirmed);
        QCOMPARE(payment->reqStatus(), reqStatus);
        QCOMPARE(payment->reqNote(), reqNote);
        QCOMPARE(payment->asyncTaskResult()->hasNetworkError(), networkError);
        QCOMPARE(m_processor->requestCount(), 1);
        QVERIFY2(m_processor->bodyFaults().isEmpty(), qPrintable(m_processor->bodyFaults().join(QStringLiteral("; "))));
    }

    // A peer that cannot prove it is the bank gets nothing: the handshake
    // fails before any request, whatever protocol was handed in.
    void untrustedPeersGetNothing_data()
    {
        QTest::addColumn<int>("identity");
        QTest::addColumn<bool>("oldTlsOnly");
        QTest::addColumn<bool>("configuredOldTls");
        QTest::newRow("other authority") << int(FakeCardProcessor::ForeignIdentity) << false << false;
        QTest::newRow("TLS 1.1 only") << int(FakeCardProcessor::TrustedIdentity) << true << false;
        QTest::newRow("TLS 1.1 only, configured for it") << int(FakeCardProcessor::TrustedIdentity) << true << true;
    }
    void untrustedPeersGetNothing()
    {
        QFETCH(int, identity);
        QFETCH(bool, oldTlsOnly);
        QFETCH(bool, configuredOldTls);
        FakeCardProcessor peer;
        QVERIFY2(peer.start(m_ca.get(), FakeCardProcessor::Identity(identity), oldTlsOnly), qPrintable(peer.errorString()));
        if (oldTlsOnly && !speaksTls11(peer.port()))
            QSKIP("The TLS library here cannot speak TLS 1.1 at all");
        m_gateway = gatewayFor(peer.port());
        if (configuredOldTls) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            tls.setProtocol(QSsl::TlsV1_1);
            QT_WARNING_POP
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);
            m_gateway->setSslConfig(tls);
        }
        OrvLogCapture log(OrvLog::Debug);
        int emitted = 0;
        const auto payment = pay(m_gateway.get(), &emitted);
        QCOMPARE(emitted, 1);
        QCOMPARE(payment->status(), int(Sberbank::SBPaymentFailed));
        QVERIFY(payment->asyncTaskResult()->hasNetworkError());
        QCOMPARE(peer.requestCount(), 0);
        QVERIFY(!payment->card().isValid());
        if (identity == FakeCardProcessor::ForeignIdentity)
            QVERIFY(log.contains(QStringLiteral("CARD_PROCESSING_GATEWAY: TLS error:")));
    }

    // A configured authority file that gives no certificate sends nothing.
    void missingAuthorityFileSendsNothing()
    {
        Sberbank::CardProcessingSettings settings = m_gateway->settings();
        settings.caCertificatesFile = m_ca->path(QStringLiteral("no-such.pem"));
        m_gateway->setSettings(settings);
        int emitted = 0;
        const auto payment = pay(m_gateway.get(), &emitted);
        QCOMPARE(emitted, 1);
        QCOMPARE(payment->status(), int(Sberbank::SBPaymentFailed));
        QCOMPARE(m_processor->requestCount(), 0);
    }

    void invalidCardSendsNothing()
    {
        Sberbank::CardPayment payment(m_gateway.get());
        Sberbank::BankCardInfo card = testCard();
        card.cvv.clear();
        payment.setCard(card);
        payment.setAmount(15000);
        QSignalSpy changed(&payment, &Sberbank::CardPayment::statusChanged);
        payment.requestToProcessing();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(payment.status(), int(Sberbank::SBPaymentFailed));
        // Sent once more (nothing of the card left): still one signal each time.
        payment.requestToProcessing();
        QCOMPARE(changed.size(), 2);
        QVERIFY(!changed.wait(200));
        QCOMPARE(m_processor->requestCount(), 0);
    }

    // The card leaves the payment and the keeper as soon as it is sent.
    void cardWipedOnceSent()
    {
        m_processor->setScript(FakeCardProcessor::PayStatus, 3);
        Sberbank::CardPersistenter keeper;
        QVERIFY(!keeper.hasCard());
        keeper.save(testCard());
        QVERIFY(keeper.hasCard());
        QCOMPARE(keeper.load().number, QString::fromLatin1(TestCardNumber));
        Sberbank::CardPayment payment(m_gateway.get());
        payment.setCard(keeper.load());
        payment.setAmount(15000);
        payment.setOrderId(QStringLiteral("ORD-1"));
        keeper.clearWhenSent(&payment);
        QSignalSpy changed(&payment, &Sberbank::CardPayment::statusChanged);
        payment.requestToProcessing();
        QVERIFY(!payment.card().isValid());
        QVERIFY(!keeper.hasCard());
        QVERIFY(!keeper.load().isValid());
        QVERIFY(changed.wait(20000));
        QVERIFY(payment.isConfirmed());
    }

    void keeperClear()
    {
        Sberbank::CardPersistenter keeper;
        keeper.save(testCard());
        keeper.clear();
        QVERIFY(!keeper.load().isValid());
        QVERIFY(!keeper.hasCard());
    }

    // The same answer twice: one change, one signal.
    void repeatedAnswerSignalsOnce()
    {
        Sberbank::CardPayment payment(nullptr);
        QSignalSpy changed(&payment, &Sberbank::CardPayment::statusChanged);
        Sberbank::CardPaymentAnswer answer;
        answer.payStatus = 3;
        payment.setAnswer(answer);
        payment.setAnswer(answer);
        QCOMPARE(changed.size(), 1);
        QVERIFY(payment.isConfirmed());
    }

    void paymentGoneBeforeTheAnswer()
    {
        m_processor->setScript(FakeCardProcessor::PayStatus, 1);
        LogCapture log;
        auto payment = std::make_unique<Sberbank::CardPayment>(m_gateway.get());
        payment->setCard(testCard());
        payment->setAmount(15000);
        payment->requestToProcessing();
        payment.reset();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("critical: CARD_PROCESSING_GATEWAY: No linked payment for reply")),
                                 20000);
    }

    // With every module at Debug and a request journal installed, no line
    // and no journal entry holds the card's number, code or expiry.
    void noCardDataInLogsOrJournal()
    {
        RecordingJournal journal;
        OrvNetworkRequestJournal::setInstance(&journal);
        OrvLogCapture log(OrvLog::Debug);
        for (int script : {int(FakeCardProcessor::PayStatus), int(FakeCardProcessor::RequestRefused),
                           int(FakeCardProcessor::Malformed), int(FakeCardProcessor::ServerError)}) {
            m_processor->setScript(FakeCardProcessor::Script(script), 1);
            pay(m_gateway.get());
        }
        OrvNetworkRequestJournal::setInstance(nullptr);
        QCOMPARE(m_processor->requestCount(), 4);
        QVERIFY(journal.entries.isEmpty());
        QVERIFY(log.contains(QStringLiteral("Processing answer: payStatus 1 reqStatus 0 orderId \"ORD-77\"")));
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(QLatin1String(TestCardNumber)) && !line.contains(QLatin1String("380012345678"))
                         && !line.contains(QLatin1String(TestCvv)) && !line.contains(QLatin1String("2031"))
                         && !line.contains(QLatin1String("cardExp")) && !line.contains(FakeCardProcessor::refusalNote()),
                     qPrintable(line));
        }
    }

    void settingsFromConfiguration_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<int>("timeoutMs");
        const QString defaultHost = Sberbank::CardProcessingSettings().host;
        QTest::newRow("defaults") << QByteArray() << defaultHost << 9001 << QString() << 60000;
        QTest::newRow("all set") << QByteArray("host = pay.test\nport = 443\ncaCertificates = /etc/bank.pem\ntransferTimeout = 5\n")
                                 << "pay.test" << 443 << "/etc/bank.pem" << 5000;
        QTest::newRow("unusable values") << QByteArray("host = \nport = 70000\ntransferTimeout = x\n") << defaultHost << 9001
                                         << QString() << 60000;
    }
    void settingsFromConfiguration()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, caFile);
        QFETCH(int, timeoutMs);
        for (const char *key : {"host", "port", "caCertificates", "transferTimeout"})
            OrvConfig::instance()->insert(QStringLiteral("CardProcessing"), QLatin1String(key), QVariant());
        QByteArray text = "[CardProcessing]\n" + config;
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
        const Sberbank::CardProcessingSettings settings = Sberbank::CardProcessingSettings::fromConfig(OrvConfig::instance());
        QCOMPARE(settings.host, host);
        QCOMPARE(settings.port, port);
        QCOMPARE(settings.caCertificatesFile, caFile);
        QCOMPARE(settings.transferTimeoutMs, timeoutMs);
        QCOMPARE(settings.requestUrl().toString(), QStringLiteral("https://%1:%2/fermtv/request").arg(host).arg(port));
    }
};

QTEST_GUILESS_MAIN(tst_SberbankCardProcessingGateway)
#include "tst_sberbankcardprocessinggateway.moc"
