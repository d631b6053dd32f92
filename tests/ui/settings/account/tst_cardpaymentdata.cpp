// A card entered for a payment goes to the bank on loopback TLS and
// nowhere else: not into the log (every module at Debug), the request
// journal, the registry or any file the program writes. A registration
// outside a payment only tells the user that cards are entered with each
// payment, and sends nothing.

#include "settings/account/cardpaymentservice.h"

#include "app/core/orvappconfigurator.h"
#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "core/orvlog.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "network/orvnetworklogger.h"
#include "network/orvnetworkrequestjournal.h"
#include "operations/cardregistration.h"

#include "fakecardprocessor.h"
#include "fileregistry.h"
#include "orvlogcapture.h"
#include "sdptestca.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// A field as it may be written: not part of a longer run of letters or
// digits (random ports and addresses hold digits too).
QRegularExpression cardDataPattern(const QString &field)
{
    return QRegularExpression(QStringLiteral("(?<![0-9A-Za-z])%1(?![0-9A-Za-z])").arg(QRegularExpression::escape(field)));
}

} // namespace

class tst_CardPaymentData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paymentAndRegistrationLeaveNoTrace()
    {
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        OrvNetworkLogger journal(dir.filePath(QStringLiteral("journal")));
        OrvNetworkRequestJournal::setInstance(&journal);
        FileRegistry registry(dir.filePath(QStringLiteral("registry.json")));
        OrvLogCapture log(OrvLog::Debug);

        FakeCardProcessor processor;
        processor.setScript(FakeCardProcessor::PayStatus, 1);
        processor.setExpectedAmount(15000);
        QVERIFY2(processor.start(&ca), qPrintable(processor.errorString()));
        Zu::CardPaymentService service(nullptr, &registry, dir.filePath(QStringLiteral("keys")));
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = processor.port();
        settings.caCertificatesFile = ca.path(QStringLiteral("ca.pem"));
        service.gateway()->setSettings(settings);
        service.setSslConfig(OrvAppConfigurator::cardPaymentSslConfiguration());

        Sberbank::BankCardInfo card;
        card.number = QStringLiteral("4276380012345678");
        card.month = 7;
        card.year = 2029;
        card.cvv = QStringLiteral("042");
        service.saveCardInfo(card);
        card.wipe();
        std::unique_ptr<Sberbank::CardPayment> payment(
            service.createPayment(15000, service.loadCardInfo(), QStringLiteral("a&b#1")));
        service.clearCardInfo();
        QSignalSpy changed(payment.get(), &Sberbank::CardPayment::statusChanged);
        payment->requestToProcessing();
        QVERIFY(changed.wait(30000) || !changed.isEmpty());
        QCOMPARE(payment->status(), int(Sberbank::SBPaymentConfirmed));
        QCOMPARE(processor.requestCount(), 1);
        QCOMPARE(processor.bodyFaults(), QStringList());
        QVERIFY(!payment->card().isValid());
        payment.reset();

        OrvNotificationEngine engine;
        OrvNotificationEngine::setInstance(&engine);
        Zu::CardPayments::CardRegistration registration(&service);
        QSignalSpy registered(&registration, &Zu::OperationBase::success);
        registration.run();
        QVERIFY(engine.notificationById(QLatin1String(Zu::CardPayments::CardRegistration::CardPerPaymentNotificationId)));
        OrvNotificationEngine::setInstance(nullptr);
        QVERIFY(registered.isEmpty());
        QVERIFY(!service.hasRegisteredCard());
        QCOMPARE(processor.requestCount(), 1);

        registry.flush();
        OrvNetworkRequestJournal::setInstance(nullptr);
        QStringList written = log.lines();
        QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            written << QString::fromLatin1(file.readAll());
        }
        QVERIFY(!log.lines().isEmpty());
        const QStringList fields = {QStringLiteral("4276380012345678"), QStringLiteral("4276 3800 1234 5678"),
                                    QStringLiteral("380012345678"),     QStringLiteral("07/29"),
                                    QStringLiteral("0729"),             QStringLiteral("2029"),
                                    QStringLiteral("07/2029"),          QStringLiteral("042")};
        for (const QString &text : std::as_const(written)) {
            for (const QString &field : fields)
                QVERIFY2(!text.contains(cardDataPattern(field)), qPrintable(field + QLatin1String(" in: ") + text.left(400)));
        }
    }
};

QTEST_MAIN(tst_CardPaymentData)
#include "tst_cardpaymentdata.moc"
