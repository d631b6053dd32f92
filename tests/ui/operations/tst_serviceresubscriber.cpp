// Renewing card-paid services: the queue of renewals with the bank on
// loopback TLS and the real service controller, the offer to renew expired
// services, and a changed price accepted or refused.

#include "app/core/applicationservices.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "fakecardprocessor.h"
#include "operations/cardoperationsfactory.h"
#include "operations/expiredservicesresubscription.h"
#include "operations/serviceresubscriber.h"
#include "operations/servicepaymentbycard.h"
#include "operations/servicewithchangedpriceresubscription.h"
#include "sdptestca.h"
#include "subscriptionrig.h"

#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class ResubscriberServices : public Zu::ApplicationServices
{
public:
    Zu::NotificationsCollection *collection = nullptr;
    Zu::NotificationsCollection *notificationsCollection() const override { return collection; }
};

const char kResubscriberAutoPayments[] = "ServiceAccount/set_autopayments_enabled";

} // namespace

class TestServiceResubscriber : public QObject
{
    Q_OBJECT

    SdpTestCa m_ca;
    std::unique_ptr<SubscriptionRig> m_rig;
    std::unique_ptr<FakeCardProcessor> m_processor;
    std::unique_ptr<Sberbank::CardProcessingGateway> m_bank;
    std::unique_ptr<Zu::CardPayments::OperationsFactory> m_factory;
    ResubscriberServices m_services;
    int m_orders = 0;
    int m_orderCode = 0;

    QList<int> subscribedIds() const
    {
        QList<int> ids;
        for (const SdpSimulator::Request &request : m_rig->platform.sim.requestsFor(QStringLiteral("ServiceAccount/subscribe_on")))
            ids << request.item(QStringLiteral("serviceSpecId")).toInt();
        return ids;
    }
    // "id=enabled" of every auto-payment switch sent.
    QStringList autoPaymentSwitches() const
    {
        QStringList list;
        for (const SdpSimulator::Request &request : m_rig->platform.sim.requestsFor(QString::fromLatin1(kResubscriberAutoPayments)))
            list << request.item(QStringLiteral("serviceSpecId")) + QLatin1Char('=') + request.item(QStringLiteral("enabled"));
        return list;
    }
    Orv::SdpService service(int id) const { return Orv::SdpService(m_rig->platform.services()->service(id)); }

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_ca.generate())
            QSKIP(qPrintable(m_ca.errorString()));
    }

    void init()
    {
        m_rig.reset(new SubscriptionRig);
        SdpServiceRoutes &routes = m_rig->platform.routes;
        for (int id : {60, 61, 62})
            routes.add(id, QStringLiteral("CHANNELPACKAGE"),
                       {{QStringLiteral("price"), QStringLiteral("10000")}, {QStringLiteral("subscribeMode"), QStringLiteral("1")}});
        QVERIFY(m_rig->start());
        m_orders = 0;
        m_orderCode = 0;
        m_rig->platform.sim.setHandler(
            QStringLiteral("PaymentSystem/createSubscribePayment"), [this](const SdpSimulator::Request &) {
                SdpSimulator::Response response;
                if (m_orderCode)
                    response.body = SdpSimulator::errorAnswer(m_orderCode, QStringLiteral("no order"));
                else
                    response.body =
                        SdpSimulator::rowsAnswer("<row><orderId>R-" + QByteArray::number(++m_orders) + "</orderId></row>");
                return response;
            });
        m_rig->platform.sim.setAnswer(QString::fromLatin1(kResubscriberAutoPayments), SdpSimulator::okAnswer({}));
        m_processor.reset(new FakeCardProcessor);
        QVERIFY2(m_processor->start(&m_ca), qPrintable(m_processor->errorString()));
        m_processor->setExpectedAmount(10000);
        m_bank.reset(new Sberbank::CardProcessingGateway);
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = m_processor->port();
        settings.caCertificatesFile = m_ca.path(QStringLiteral("ca.pem"));
        m_bank->setSettings(settings);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        m_bank->setSslConfig(tls);
        m_rig->cards.holdCard();
        Sberbank::CardProcessingGateway *gateway = m_bank.get();
        m_rig->cards.maker = [gateway](int amount, const Sberbank::BankCardInfo &card, const QString &orderId) {
            auto *payment = new Sberbank::CardPayment(gateway);
            payment->setCard(card);
            payment->setAmount(amount);
            payment->setOrderId(orderId);
            return payment;
        };
        m_services.collection = m_rig->notices.get();
        Zu::ApplicationServices::setInstance(&m_services);
        m_factory = std::make_unique<Zu::CardPayments::OperationsFactory>(m_rig->client(), &m_rig->cards);
    }
    void cleanup()
    {
        Zu::ApplicationServices::setInstance(nullptr);
        m_factory.reset();
        m_rig.reset();
        m_bank.reset();
        m_processor.reset();
    }

    // Silent renewals have had no card entered for them: even with a card
    // held they order and charge nothing, one after another, and all fail.
    void silentRenewalsChargeNothing()
    {
        m_rig->platform.routes.subscribeCodes.insert(61, 20);
        Zu::CardPayments::ServiceResubscriber resubscriber(m_factory.get(), &m_rig->cards, m_rig->platform.services());
        QSignalSpy finished(&resubscriber, &Zu::CardPayments::ServiceResubscriber::finished);
        QVERIFY(resubscriber.resubscribe(60, false));
        QVERIFY(resubscriber.resubscribe(61, false));
        // Asked while busy: waits, and the failed ids are not cleared.
        QVERIFY(resubscriber.isBusy());
        QVERIFY(resubscriber.resubscribe(62, false));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(subscribedIds(), QList<int>());
        QVERIFY(m_rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).isEmpty());
        QCOMPARE(m_processor->requestCount(), 0);
        QCOMPARE(resubscriber.failedServiceIds(), QVector<int>({60, 61, 62}));
        QVERIFY(!resubscriber.isBusy());
        // Silent renewals: nothing shown.
        QVERIFY(m_rig->queued().isEmpty());
        QTest::qWait(0);
        QCOMPARE(finished.count(), 1);
    }

    // A payment the user started ends without a charge: its card goes with
    // it, so the renewal pushed next charges nothing.
    void renewalAfterAnEndedPaymentChargesNothing_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("order refused") << "refused";
        QTest::newRow("cancelled while the order waits") << "cancelled";
    }
    void renewalAfterAnEndedPaymentChargesNothing()
    {
        QFETCH(QString, end);
        QPointer<Zu::ServicePaymentByCard> payment = new Zu::ServicePaymentByCard(service(60), &m_rig->operations->context);
        QSignalSpy paid(payment.data(), &Zu::ServicePaymentByCard::finished);
        if (end == QLatin1String("refused")) {
            m_orderCode = 7;
            payment->run();
            QVERIFY(paid.wait(20000));
            delete payment.data();
        } else {
            payment->run();
            payment->dispose();
            QTRY_VERIFY(!payment);
        }
        QTRY_COMPARE(m_rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).size(), 1);
        QVERIFY(!m_rig->cards.hasRegisteredCard());
        m_orderCode = 0;
        Zu::CardPayments::ServiceResubscriber resubscriber(m_factory.get(), &m_rig->cards, m_rig->platform.services());
        QVERIFY(!resubscriber.resubscribe(61, false));
        QCOMPARE(resubscriber.failedServiceIds(), QVector<int>{61});
        QCOMPARE(m_rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).size(), 1);
        QCOMPARE(m_processor->requestCount(), 0);
        QVERIFY(subscribedIds().isEmpty());
    }

    void noCardNoRenewal()
    {
        m_rig->cards.held.wipe();
        Zu::CardPayments::ServiceResubscriber resubscriber(m_factory.get(), &m_rig->cards, m_rig->platform.services());
        QSignalSpy finished(&resubscriber, &Zu::CardPayments::ServiceResubscriber::finished);
        QVERIFY(!resubscriber.resubscribe(60, false));
        QCOMPARE(resubscriber.failedServiceIds(), QVector<int>{60});
        QVERIFY(!resubscriber.isBusy());
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_rig->platform.sim.requestsFor(QStringLiteral("PaymentSystem/createSubscribePayment")).isEmpty());
    }

    void changedPriceAsksFirst_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("switchCode");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QStringList>("switches");
        QTest::newRow("refused, switched off") << "REFUSE" << 0 << false << QStringList{"60=0"};
        QTest::newRow("refused, switch failed") << "REFUSE" << 9 << true << QStringList{"60=0"};
        QTest::newRow("accepted") << "ACCEPT" << 0 << false << QStringList();
    }
    void changedPriceAsksFirst()
    {
        QFETCH(QString, choice);
        QFETCH(int, switchCode);
        QFETCH(bool, failed);
        QFETCH(QStringList, switches);
        if (switchCode)
            m_rig->platform.sim.setAnswer(QString::fromLatin1(kResubscriberAutoPayments),
                                          SdpSimulator::errorAnswer(switchCode, QStringLiteral("cannot %1")));
        Zu::CardPayments::ServiceResubscriber resubscriber(m_factory.get(), &m_rig->cards, m_rig->platform.services());
        QSignalSpy finished(&resubscriber, &Zu::CardPayments::ServiceResubscriber::finished);
        QVERIFY(resubscriber.resubscribe(60, true));
        QVERIFY(resubscriber.resubscribe(61, false));
        const QString id = QString::fromLatin1(
            Zu::CardPayments::ServiceWithChangedPriceResubscription::NotifyServicePriceChangedNotificationId);
        QTRY_VERIFY_WITH_TIMEOUT(m_rig->operations->find(id), 5000);
        QCOMPARE(m_rig->operations->actionTexts(id), QStringList({"ACCEPT*", "REFUSE"}));
        QVERIFY(!m_rig->operations->find(id)->rejectWithoutActionEnabled());
        QVERIFY(m_rig->operations->choose(id, choice));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(autoPaymentSwitches(), switches);
        // The queue moved on to the next renewal either way; the silent one
        // charges nothing.
        QCOMPARE(resubscriber.failedServiceIds(), failed ? QVector<int>({60, 61}) : QVector<int>{61});
        QCOMPARE(subscribedIds(), choice == QLatin1String("ACCEPT") ? QList<int>({60}) : QList<int>());
        QCOMPARE(m_processor->requestCount(), choice == QLatin1String("ACCEPT") ? 1 : 0);
        if (switchCode)
            QVERIFY(m_rig->queued().contains(QStringLiteral("|SDP_ERROR|cannot %1")));
    }

    void expiredServicesOffer_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("card");
        QTest::addColumn<QList<int>>("renewed");
        QTest::addColumn<QStringList>("switches");
        QTest::newRow("cancel switches all off") << "CANCEL" << true << QList<int>() << QStringList{"60=0", "61=0", "62=0"};
        QTest::newRow("ok, no renewal charges a card") << "OK" << true << QList<int>() << QStringList{"60=0", "61=0", "62=0"};
        QTest::newRow("ok, card gone") << "OK" << false << QList<int>() << QStringList{"60=0", "61=0", "62=0"};
    }
    void expiredServicesOffer()
    {
        QFETCH(QString, choice);
        QFETCH(bool, card);
        QFETCH(QList<int>, renewed);
        QFETCH(QStringList, switches);
        m_rig->platform.routes.subscribeCodes.insert(61, 20);
        auto *offer = new Zu::CardPayments::ExpiredServicesResubscription({service(60), service(61), service(62)},
                                                                         m_factory.get(), &m_rig->cards,
                                                                         m_rig->platform.services());
        offer->setAutoDelete(true);
        QPointer<Zu::CardPayments::ExpiredServicesResubscription> watched(offer);
        QSignalSpy finished(offer, &Zu::CardPayments::ExpiredServicesResubscription::finished);
        QSignalSpy busy(orvApp, &OrvApplication::hourGlassedStateChanged);
        offer->run();
        const QString id = QString::fromLatin1(
            Zu::CardPayments::ExpiredServicesResubscription::OfferResubscribeServicesNotificationId);
        QCOMPARE(m_rig->operations->actionTexts(id), QStringList({"OK*", "CANCEL"}));
        if (!card)
            m_rig->cards.held.wipe();
        QVERIFY(m_rig->operations->choose(id, choice));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(subscribedIds(), renewed);
        QCOMPARE(autoPaymentSwitches(), switches);
        // Entered once and left once, whatever became of the renewals.
        QCOMPARE(busy.count(), 2);
        QVERIFY(!orvApp->isRCUSuspended());
        QTRY_VERIFY_WITH_TIMEOUT(!watched, 5000);
    }

    void offerGoneWhileSwitchingOff()
    {
        // The owner deletes the operation while a switch waits for its answer.
        auto *offer = new Zu::CardPayments::ExpiredServicesResubscription({service(60), service(61)}, m_factory.get(),
                                                                         &m_rig->cards, m_rig->platform.services());
        QPointer<Zu::CardPayments::ExpiredServicesResubscription> watched(offer);
        m_rig->platform.sim.setHandler(QString::fromLatin1(kResubscriberAutoPayments), [&watched](const SdpSimulator::Request &) {
            delete watched.data();
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer({});
            return response;
        });
        QSignalSpy busy(orvApp, &OrvApplication::hourGlassedStateChanged);
        offer->run();
        QVERIFY(m_rig->operations->choose(
            QString::fromLatin1(Zu::CardPayments::ExpiredServicesResubscription::OfferResubscribeServicesNotificationId),
            QStringLiteral("CANCEL")));
        QVERIFY(!watched);
        QCOMPARE(autoPaymentSwitches(), QStringList{QStringLiteral("60=0")});
        QCOMPARE(busy.count(), 2);
        QVERIFY(!orvApp->isRCUSuspended());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    TestServiceResubscriber test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serviceresubscriber.moc"
