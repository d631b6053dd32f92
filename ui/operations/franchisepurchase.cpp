#include "operations/franchisepurchase.h"

#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/core/notificationscollectionaccess.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

QString franchisePurchaseText(const char *id)
{
    return QCoreApplication::translate("Zu::FranchisePurchase", id);
}

} // namespace

namespace Zu {

const char FranchisePurchase::AskConfirmationNotificationId[] = "FranchisePurchase_AskConfirmationNotificationId";

FranchisePurchase::FranchisePurchase(const Orv::PurchaseOption &option, QObject *parent) : VodPurchaseBase(option, parent)
{
    setLogTag("[FranchisePurchase]");
    ApplicationContext *context = appContext();
    DataModules *modules = context ? context->dataModules() : nullptr;
    m_franchiseModule = modules ? modules->franchiseModule() : nullptr;
}

void FranchisePurchase::run()
{
    const Sdp::FranchisePtr franchise =
        m_franchiseModule ? m_franchiseModule->franchise(purchaseOption().franchiseId()) : Sdp::FranchisePtr();
    if (!franchise) {
        info() << "unknown franchise" << purchaseOption().franchiseId();
        return;
    }
    m_franchise = *franchise;
    if (sdp() && sdp()->account().hasFinancialAccount()) {
        askConfirmation();
        return;
    }
    if (offerPaymentOptionsIfNoFinancialAccount(m_franchise.name))
        return;
    // Neither a financial account nor the earlier account's offer: the
    // franchise cannot be paid from this account.
    info() << "no way to pay franchise" << m_franchise.id;
    if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
        notices->notifyCurrentSubscriptionNotAvailable();
}

void FranchisePurchase::askConfirmation()
{
    const bool forever = purchaseOption().purchaseLevel() == Sdp::ForeverLevel;
    OrvNotification *notification =
        makeConfirmation(franchisePurchaseText(forever ? "PURCHASE_HEADER" : "RENT_HEADER"), m_franchise.dsc,
                         franchisePurchaseText(forever ? "PURCHASE" : "RENT"), "purchaseFranchise");
    notification->setId(QLatin1String(AskConfirmationNotificationId));
    addCancellableNotification(notification);
}

void FranchisePurchase::purchaseFranchise()
{
    if (!m_franchiseModule)
        return;
    const QPointer<FranchisePurchase> self(this);
    const bool bought = m_franchiseModule->purchaseFranchise(m_franchise, purchaseOption().id(), currentProfileId());
    if (!self)
        return;
    if (!bought) {
        info() << "purchase of franchise" << m_franchise.id << "not made";
        notifyPurchaseNotBought(m_franchise.id, Sdp::ContentFranchise);
        return;
    }
    const bool forever = purchaseOption().purchaseLevel() == Sdp::ForeverLevel;
    addLowestNotification(franchisePurchaseText(forever ? "FRANCHISE_PURCHASED" : "FRANCHISE_RENTED"));
    Q_EMIT success();
}

void FranchisePurchase::startPurchaseByCard() { }

} // namespace Zu

#include "moc_franchisepurchase.cpp"
