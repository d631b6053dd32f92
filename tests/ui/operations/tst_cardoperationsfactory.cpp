// The card operations the factory makes, on the real service controller:
// collecting a card for the payment at hand only, switching the account's
// auto payments off, and switching them on for one or several services.

#include "commerce/orvsdpservicecontroller.h"
#include "operations/autopaymentactivation.h"
#include "operations/autopaymentsoffer.h"
#include "operations/carddeletion.h"
#include "operations/cardoperationsfactory.h"
#include "operations/cardregistration.h"
#include "operations/expiredservicesresubscription.h"
#include "subscriptionrig.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const char kCardOpsAutoPayments[] = "ServiceAccount/set_autopayments_enabled";

} // namespace

class TestCardOperationsFactory : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> m_rig;
    std::unique_ptr<Zu::CardPayments::OperationsFactory> m_factory;
    QList<int> m_refusedServices;

    QList<SdpSimulator::Request> autoPaymentRequests() const
    {
        return m_rig->platform.sim.requestsFor(QString::fromLatin1(kCardOpsAutoPayments));
    }
    Orv::SdpService service(int id) const { return Orv::SdpService(m_rig->platform.services()->service(id)); }

private Q_SLOTS:
    void init()
    {
        m_rig = std::make_unique<SubscriptionRig>();
        m_rig->platform.routes.generate();
        QVERIFY(m_rig->start());
        m_refusedServices.clear();
        m_rig->platform.sim.setHandler(QString::fromLatin1(kCardOpsAutoPayments), [this](const SdpSimulator::Request &request) {
            SdpSimulator::Response response;
            const int id = request.item(QStringLiteral("serviceSpecId")).toInt();
            response.body = m_refusedServices.contains(id) ? SdpSimulator::errorAnswer(31, QStringLiteral("refused %1 %2"))
                                                           : SdpSimulator::okAnswer({});
            return response;
        });
        m_factory = std::make_unique<Zu::CardPayments::OperationsFactory>(m_rig->client(), &m_rig->cards);
    }
    void cleanup()
    {
        m_factory.reset();
        m_rig.reset();
    }

    void registrationCollectsForThePaymentAtHand()
    {
        std::unique_ptr<Zu::CardPayments::CardRegistration> registration(m_factory->createCardRegistration());
        QVERIFY(!registration->parent());
        registration->setPaymentAtHand(true);
        QSignalSpy success(registration.get(), &Zu::OperationBase::success);
        OperationsControllerDouble &controller = m_rig->operations->controller;
        controller.offerBrowser = true;
        registration->run();
        const QString offerId = QString::fromLatin1(Zu::CardPayments::CardRegistration::OfferRegistrationNotificationId);
        QCOMPARE(m_rig->operations->actionTexts(offerId), QStringList({"START_REGISTRATION*", "CANCEL"}));
        QVERIFY(m_rig->operations->choose(offerId, QStringLiteral("START_REGISTRATION")));
        QCOMPARE(controller.calls, QStringList{QStringLiteral("offerBrowser PAYMENT_OFFER")});

        // The document refused: no card entry.
        QVERIFY(controller.lastCallback.invoke(Q_ARG(bool, false)));
        QVERIFY(controller.opened.isEmpty());
        QVERIFY(controller.lastCallback.invoke(Q_ARG(bool, true)));
        QCOMPARE(controller.opened, QStringList{QStringLiteral("ArbitraryCardPayment")});
        const QUrlQuery instructions(controller.instructions.first().mid(1));
        QCOMPARE(instructions.queryItemValue(QStringLiteral("cmd")), QStringLiteral("CollectBankInfo"));
        QCOMPARE(instructions.queryItemValue(QStringLiteral("confirmButtonText"), QUrl::FullyDecoded),
                 QStringLiteral("REGISTER"));

        Sberbank::BankCardInfo invalid;
        invalid.number = QStringLiteral("4111111111111111");
        QVERIFY(controller.lastCallback.invoke(Q_ARG(Sberbank::BankCardInfo, invalid)));
        QCOMPARE(success.count(), 0);
        QVERIFY(!m_rig->cards.hasRegisteredCard());

        Sberbank::BankCardInfo card = invalid;
        card.month = 1;
        card.year = 2031;
        card.cvv = QStringLiteral("999");
        QVERIFY(controller.lastCallback.invoke(Q_ARG(Sberbank::BankCardInfo, card)));
        QCOMPARE(success.count(), 1);
        QVERIFY(m_rig->cards.hasRegisteredCard());
        QCOMPARE(m_rig->cards.held.number, card.number);
    }

    void registrationWithoutPaymentCollectsNothing()
    {
        std::unique_ptr<Zu::CardPayments::CardRegistration> registration(m_factory->createCardRegistration());
        QSignalSpy success(registration.get(), &Zu::OperationBase::success);
        m_rig->operations->controller.offerBrowser = true;
        registration->run();
        const QStringList queued = m_rig->queued();
        QCOMPARE(queued.size(), 1);
        QVERIFY2(queued.first().startsWith(QStringLiteral("CardPerPaymentNotificationId|CARD_REGISTRATION|CARD_ENTERED_PER_PAYMENT")),
                 qPrintable(queued.first()));
        QVERIFY(m_rig->operations->controller.calls.isEmpty());
        QVERIFY(m_rig->operations->controller.opened.isEmpty());
        QCOMPARE(success.count(), 0);
        QCOMPARE(m_rig->platform.sim.requests().size(), 0);
        // Deleting the operation takes its notice back.
        registration.reset();
        QVERIFY(m_rig->queued().isEmpty());
    }

    // The held card is forgotten at the confirmation; success() only when
    // the platform switched the auto payments off, else its error shows.
    void deletionForgetsTheCardAndSwitchesAutoPaymentsOff_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("answered") << false;
        QTest::newRow("refused") << true;
    }
    void deletionForgetsTheCardAndSwitchesAutoPaymentsOff()
    {
        QFETCH(bool, refused);
        if (refused)
            m_rig->platform.sim.setHandler(QString::fromLatin1(kCardOpsAutoPayments), [](const SdpSimulator::Request &) {
                SdpSimulator::Response response;
                response.body = SdpSimulator::errorAnswer(5, QStringLiteral("no"));
                return response;
            });
        m_rig->cards.holdCard();
        std::unique_ptr<Zu::CardPayments::CardDeletion> deletion(m_factory->createCardDeletion());
        QSignalSpy success(deletion.get(), &Zu::OperationBase::success);
        QSignalSpy forgotten(deletion.get(), &Zu::CardPayments::CardDeletion::cardForgotten);
        deletion->run();
        QVERIFY(m_rig->operations->choose(QStringLiteral("OfferDeleteNotificationId"), QStringLiteral("DELETE")));
        QCOMPARE(m_rig->operations->actionTexts(QStringLiteral("ConfirmDeleteNotificationId")), QStringList({"YES", "NO*"}));
        QVERIFY(m_rig->cards.hasRegisteredCard());
        QVERIFY(m_rig->operations->choose(QStringLiteral("ConfirmDeleteNotificationId"), QStringLiteral("YES")));
        // Gone before the platform answers, and the screens told.
        QVERIFY(!m_rig->cards.hasRegisteredCard());
        QCOMPARE(forgotten.count(), 1);
        QCOMPARE(m_rig->cards.journal, QStringList{QStringLiteral("clear")});
        QTRY_COMPARE_WITH_TIMEOUT(autoPaymentRequests().size(), 1, 10000);
        QCOMPARE(autoPaymentRequests().first().item(QStringLiteral("disableAll")), QStringLiteral("1"));
        if (refused) {
            QTRY_COMPARE_WITH_TIMEOUT(m_rig->queued(), QStringList{QStringLiteral("|SDP_ERROR|no")}, 10000);
            QCOMPARE(success.count(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 10000);
            QVERIFY(m_rig->queued().isEmpty());
        }
        QVERIFY(!m_rig->cards.hasRegisteredCard());
    }

    void activationForOneService_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("enabled") << false;
        QTest::newRow("refused") << true;
    }
    void activationForOneService()
    {
        QFETCH(bool, refused);
        if (refused)
            m_refusedServices << 12;
        m_rig->cards.holdCard();
        std::unique_ptr<Zu::CardPayments::AutoPaymentActivation> activation(m_factory->createAutoPaymentActivation(service(12)));
        QSignalSpy success(activation.get(), &Zu::OperationBase::success);
        QSignalSpy busy(orvApp, &OrvApplication::hourGlassedStateChanged);
        activation->run();
        const OrvNotificationPtr offer = m_rig->operations->find(QStringLiteral("OfferEnableAutoPaymentNotificationId"));
        QVERIFY(offer);
        QVERIFY2(offer->text().contains(QStringLiteral("4111 **** **** 1111")), qPrintable(offer->text()));
        QVERIFY(m_rig->operations->choose(QStringLiteral("OfferEnableAutoPaymentNotificationId"),
                                          QStringLiteral("ENABLE_AUTO_PAYMENT")));
        QCOMPARE(success.count(), refused ? 0 : 1);
        QCOMPARE(busy.count(), 2);
        QCOMPARE(autoPaymentRequests().size(), 1);
        QCOMPARE(autoPaymentRequests().first().item(QStringLiteral("enabled")), QStringLiteral("1"));
        QCOMPARE(m_rig->queued().size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(m_rig->queued().first(), QStringLiteral("|SDP_ERROR|refused %1 %2"));
    }

    void offerForSeveralServices_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("also");
        QTest::newRow("context 0") << 0 << QString();
        QTest::newRow("context 1") << 1 << QStringLiteral("ALSO");
    }
    void offerForSeveralServices()
    {
        QFETCH(int, context);
        QFETCH(QString, also);
        m_refusedServices << 2;
        Zu::CardPayments::AutoPaymentsOffer offer({service(1), service(2), service(12)}, m_rig->client());
        offer.setContext(Zu::CardPayments::AutoPaymentsOffer::Context(context));
        offer.run();
        const QString id = QStringLiteral("OfferEnableAutoPaymentsNotificationId");
        const OrvNotificationPtr shown = m_rig->operations->find(id);
        QVERIFY(shown);
        // The untranslated text keeps its id, filled in: "ALSO" or nothing first.
        QVERIFY2(shown->text().startsWith(QStringLiteral("AUTO_PAYMENTS_TEXT_") + also + QLatin1Char('_')),
                 qPrintable(shown->text()));
        QVERIFY(m_rig->operations->choose(id, QStringLiteral("ENABLE_AUTO_PAYMENT")));
        QList<int> asked;
        for (const SdpSimulator::Request &request : autoPaymentRequests())
            asked << request.item(QStringLiteral("serviceSpecId")).toInt();
        QCOMPARE(asked, QList<int>({1, 2, 12}));
        QCOMPARE(m_rig->queued(), QStringList{QStringLiteral("|SDP_ERROR|refused %1 %2")});
    }

    void factoryMakesNothingWithoutCause()
    {
        // No card held: no renewal of expired services is offered.
        QVERIFY(!m_rig->cards.hasRegisteredCard());
        QVERIFY(!m_factory->createExpiredServicesResubscriptionIfNeeded());
        m_rig->cards.holdCard();
        // The standard matrix has no service waiting for a renewal.
        QVERIFY(m_rig->platform.services()->servicesWhichRequireResubscription().isEmpty());
        QVERIFY(!m_factory->createExpiredServicesResubscriptionIfNeeded());
        const bool offered = !m_rig->platform.services()->servicesOfferedForAutoPayments().isEmpty();
        std::unique_ptr<Zu::CardPayments::AutoPaymentsOffer> offer(m_factory->createAutoPaymentsOfferIfNeeded());
        QCOMPARE(bool(offer), offered);
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    TestCardOperationsFactory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cardoperationsfactory.moc"
