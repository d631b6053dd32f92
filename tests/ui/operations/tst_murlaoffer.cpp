// The payment choice without a financial account: card or the earlier
// video account, or the sign-in alone.

#include "operations/murlaauthorization.h"
#include "operations/murlaoffer.h"

#include "subscriptionrig.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QString ChoiceId = QStringLiteral("MurlaOffer_CardOrMurlaNotificationId");
const QString SignInId = QStringLiteral("MurlaOffer_AuthorizeInMurlaNotificationId");

} // namespace

class tst_MurlaOffer : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;

private Q_SLOTS:
    void init()
    {
        rig.reset(new SubscriptionRig);
        QVERIFY(rig->start());
    }
    void cleanup() { rig.reset(); }

    void cardChosen()
    {
        Zu::MurlaOffer offer(rig->client());
        offer.setCanPayByCard(true);
        offer.setContentName(QStringLiteral("Kino & %1"));
        QSignalSpy card(&offer, &Zu::MurlaOffer::payByCardSelected);
        offer.run();
        QCOMPARE(rig->queued(), QStringList{ChoiceId + "|PAYMENT_OPTIONS|PAYMENT_OPTIONS_TEXT_Kino & %1"});
        QCOMPARE(rig->operations->actionTexts(ChoiceId), (QStringList{"BANK_CARD*", "PERSONAL_ACCOUNT"}));
        QVERIFY(rig->operations->choose(ChoiceId, QStringLiteral("BANK_CARD")));
        QCOMPARE(card.size(), 1);
    }

    // The account chosen (or no card possible): the sign-in offer, whose
    // "LOGIN" starts an authorization as the offer's child.
    void accountChosen()
    {
        Zu::MurlaOffer offer(rig->client());
        offer.setCanPayByCard(true);
        offer.run();
        QVERIFY(rig->operations->choose(ChoiceId, QStringLiteral("PERSONAL_ACCOUNT")));
        QCOMPARE(rig->queued(), QStringList{SignInId + "|PERSONAL_ACCOUNT|OFFER_AUTHORIZE"});
        QCOMPARE(rig->operations->actionTexts(SignInId), (QStringList{"LOGIN*"}));
        // A held card makes the authorization warn first, without a modal dialog.
        rig->cards.holdCard();
        QVERIFY(rig->operations->choose(SignInId, QStringLiteral("LOGIN")));
        QCOMPARE(offer.findChildren<Zu::MurlaAuthorization *>().size(), 1);
        QVERIFY(rig->operations->find(QStringLiteral("NotifyDisableAutoPaymentsNotificationId")));
        // Going with the offer takes the child's warning back too.
        offer.cancel();
        qDeleteAll(offer.findChildren<Zu::MurlaAuthorization *>());
        QVERIFY(rig->queued().isEmpty());
    }

    void noCard()
    {
        Zu::MurlaOffer offer(rig->client());
        offer.run();
        QCOMPARE(rig->queued(), QStringList{SignInId + "|PERSONAL_ACCOUNT|OFFER_AUTHORIZE"});
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_MurlaOffer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_murlaoffer.moc"
