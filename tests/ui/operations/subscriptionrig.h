#ifndef SUBSCRIPTIONRIG_H
#define SUBSCRIPTIONRIG_H

// The subscription operations' world: a platform client authorized on the
// simulator whose service controller is the real one (service-matrix
// routes) and whose typed gateway talks to the same simulator, the
// account's profiles, the real standard notices on the rig's engine, a
// scripted PIN prompt and a card-payment double.

#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/cardpaymentaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "core/orvapplication.h"
#include "operations/notificationscollection.h"
#include "operations/operationbase.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpclienttypedlayer.h"

#include "operationsrig.h"
#include "servicematrixplatform.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <optional>

// Answers with the scripted entries in turn; none left means cancel.
// whileAsked runs as the prompt's nested loop would run other events.
class SubscriptionPinPrompt : public OrvPinPrompt
{
public:
    QStringList entries;
    int asked = 0;
    std::function<void()> whileAsked;
    std::optional<QString> askPin(const QString &, bool) override
    {
        ++asked;
        if (whileAsked)
            whileAsked();
        if (entries.isEmpty())
            return std::nullopt;
        return entries.takeFirst();
    }
};

// The card held for the payment at hand, and payments made by a maker the
// test sets (none: no payment).
class TestCardPayments : public Zu::CardPaymentAccess
{
public:
    bool canPay = false;
    Sberbank::BankCardInfo held;
    std::function<Sberbank::CardPayment *(int, const Sberbank::BankCardInfo &, const QString &)> maker;
    QStringList journal;

    TestCardPayments() { setInstance(this); }
    ~TestCardPayments() override { setInstance(nullptr); }

    void holdCard()
    {
        held.number = QStringLiteral("4111111111111111");
        held.month = 12;
        held.year = 2030;
        held.cvv = QStringLiteral("123");
    }
    bool hasRegisteredCard() const override { return held.isValid(); }
    Sberbank::BankCardInfo loadCardInfo() const override { return held; }
    void saveCardInfo(const Sberbank::BankCardInfo &card) override { held = card; }
    void clearCardInfo() override
    {
        journal << QStringLiteral("clear");
        held.wipe();
    }
    Sberbank::CardPayment *createPayment(int amount, const Sberbank::BankCardInfo &card, const QString &orderId) override
    {
        journal << QStringLiteral("payment %1 %2").arg(amount).arg(orderId);
        return maker ? maker(amount, card, orderId) : nullptr;
    }
    bool canPayForSubscriptionByCard() const override { return canPay; }
    bool shouldPayByCardFor(const Orv::PurchaseOption &) const override { return false; }
};

class SubscriptionRig
{
public:
    ServiceMatrixPlatform platform;
    std::unique_ptr<OrvUserProfileEngine> profiles;
    std::unique_ptr<OperationsRig> operations;
    std::unique_ptr<Zu::NotificationsCollection> notices;
    SubscriptionPinPrompt prompt;
    TestCardPayments cards;

    SubscriptionRig() { platform.factory.typedLayer = &Sdp::ClientTypedLayer::create; }

    // The routes are set up by the caller before; false when the client,
    // the profiles or the matrix failed.
    bool start()
    {
        OrvPinCheck::resetForTest();
        platform.sim.loadSampleProfiles();
        if (!platform.connect())
            return false;
        // connect() loads the sample data again: the profiles go on top.
        platform.sim.loadSampleProfiles();
        OrvSDP *client = platform.client.get();
        client->account().state = OrvSDPAccount::Active;
        client->account().isOss = true;
        profiles.reset(new OrvUserProfileEngine(client));
        profiles->load();
        if (!profile() || !platform.load())
            return false;
        profile()->setSubscribeAllow(OrvUserProfile::PurchaseAllowed);
        operations.reset(new OperationsRig);
        notices.reset(new Zu::NotificationsCollection(client));
        Zu::NotificationsCollectionAccess::setInstance(notices.get());
        OrvPinPrompt::setInstance(&prompt);
        if (OrvApplication::instance())
            OrvApplication::instance()->resumeRCU();
        platform.sim.clearRequests();
        return true;
    }

    ~SubscriptionRig()
    {
        OrvPinPrompt::setInstance(nullptr);
        OrvPinCheck::resetForTest();
        Zu::NotificationsCollectionAccess::setInstance(nullptr);
        notices.reset();
        operations.reset();
        profiles.reset();
    }

    OrvUserProfile *profile() const { return profiles ? profiles->currentProfile() : nullptr; }
    OrvSDP *client() const { return platform.client.get(); }
    OrvNotificationEngine &engine() { return operations->engine; }
    // "id|header|text" of every queued notification, in queue order.
    QStringList queued() const
    {
        QStringList list;
        for (const OrvNotificationPtr &n : operations->engine.notifications())
            list << n->id() + QLatin1Char('|') + n->header() + QLatin1Char('|') + n->text();
        return list;
    }
    int requests(const char *service) const { return platform.requests(service); }

    // Runs the operation (taken over) with the PIN asked and entered right,
    // while its owner deletes it or disposes of it during the prompt;
    // what is left of it once deferred deletes ran.
    QPointer<Zu::OperationBase> runReplacedDuringPinPrompt(Zu::OperationBase *operation, bool deleted)
    {
        profile()->setSubscribeAllow(OrvUserProfile::PurchaseWithPin);
        prompt.entries = QStringList{QStringLiteral("1111")};
        const QPointer<Zu::OperationBase> watched(operation);
        prompt.whileAsked = [watched, deleted] {
            if (deleted)
                delete watched.data();
            else if (watched)
                watched->dispose();
        };
        operation->run();
        prompt.whileAsked = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched;
    }
};

#endif // SUBSCRIPTIONRIG_H
