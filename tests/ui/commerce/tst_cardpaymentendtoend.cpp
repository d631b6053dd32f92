// A card payment from entry to answer the way the program makes one: the
// settings from the configuration, the TLS configuration the configurator
// gives the card payment service, the card held by the keeper.

#include "app/core/orvappconfigurator.h"
#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankcardpersistenter.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "core/orvconfig.h"
#include "core/orvregistry.h"
#include "fakecardprocessor.h"
#include "orvlogcapture.h"
#include "sdptestca.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// Every value written to the registry, in any domain.
class RecordingRegistry : public OrvRegistry
{
public:
    QStringList written;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override
    {
        written << key + QLatin1Char('=') + value.toString();
        OrvRegistry::setValue(key, value, domain);
    }
};

void endToEndConfig(quint16 port, const QString &caFile)
{
    QByteArray text = "[CardProcessing]\nhost = 127.0.0.1\nport = " + QByteArray::number(port) + "\ncaCertificates = "
                      + caFile.toUtf8() + "\ntransferTimeout = 20\n";
    QBuffer buffer(&text);
    OrvConfig::init(&buffer);
}

} // namespace

class tst_CardPaymentEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paymentAtTheBankAndAtAnImpostor()
    {
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        RecordingRegistry registry;
        OrvLogCapture log(OrvLog::Debug);
        const QString number = QStringLiteral("5469380041234321");
        const QString cvv = QStringLiteral("613");

        struct Outcome
        {
            int status;
            int requests;
        };
        const auto payAt = [&](FakeCardProcessor::Identity identity) {
            FakeCardProcessor processor;
            processor.setScript(FakeCardProcessor::PayStatus, 1);
            if (!processor.start(&ca, identity))
                return Outcome{0, -1};
            endToEndConfig(processor.port(), ca.path(QStringLiteral("ca.pem")));
            Sberbank::CardProcessingGateway gateway;
            gateway.setSslConfig(OrvAppConfigurator::cardPaymentSslConfiguration());
            Sberbank::CardPersistenter keeper;
            Sberbank::BankCardInfo card;
            card.number = number;
            card.month = 4;
            card.year = 2029;
            card.cvv = cvv;
            keeper.save(card);
            Sberbank::CardPayment payment(&gateway);
            payment.setCard(keeper.load());
            payment.setAmount(15000);
            payment.setOrderId(QStringLiteral("ORDER-15000"));
            keeper.clearWhenSent(&payment);
            QSignalSpy changed(&payment, &Sberbank::CardPayment::statusChanged);
            payment.requestToProcessing();
            if (!changed.wait(30000) && changed.isEmpty())
                return Outcome{0, -2};
            if (keeper.hasCard() || payment.card().isValid() || !processor.bodyFaults().isEmpty())
                return Outcome{0, -3};
            return Outcome{payment.status(), processor.requestCount()};
        };

        const Outcome bank = payAt(FakeCardProcessor::TrustedIdentity);
        QCOMPARE(bank.requests, 1);
        QCOMPARE(bank.status, int(Sberbank::SBPaymentConfirmed));

        const Outcome impostor = payAt(FakeCardProcessor::ForeignIdentity);
        QCOMPARE(impostor.requests, 0);
        QCOMPARE(impostor.status, int(Sberbank::SBPaymentFailed));

        QVERIFY(!log.lines().isEmpty());
        // Whole digit runs only: the bank's random port may hold the same digits.
        const QStringList cardFields = {number, number.right(12), cvv, QStringLiteral("2029")};
        for (const QString &line : log.lines() + registry.written)
            for (const QString &field : cardFields)
                QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(field))),
                         qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(tst_CardPaymentEndToEnd)
#include "tst_cardpaymentendtoend.moc"
