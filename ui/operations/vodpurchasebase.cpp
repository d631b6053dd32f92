#include "operations/vodpurchasebase.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/datamodules.h"
#include "operations/cardoperationsfactory.h"
#include "operations/cardregistration.h"
#include "operations/murlaoffer.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdppurchasemodule.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>

namespace {

// The platform's answer code for a price above the balance.
const int kNotEnoughMoney = 11;

} // namespace

namespace Zu {

VodPurchaseBase::VodPurchaseBase(const Orv::PurchaseOption &option, QObject *parent)
    : OperationBase(parent)
    , m_option(option)
    , m_cardService(CardPaymentAccess::instance())
    , m_cardOperationsFactory(nullptr)
{
    ApplicationContext *context = appContext();
    m_sdp = context ? context->sdp() : nullptr;
    DataModules *modules = context ? context->dataModules() : nullptr;
    m_bonuses = modules ? modules->bonuses() : nullptr;
    if (ApplicationServices *services = ApplicationServices::instance())
        m_cardOperationsFactory = services->cardOperationsFactory();
}

VodPurchaseBase::~VodPurchaseBase() = default;

bool VodPurchaseBase::checkForSufficientBonusesAndNotifyIfNot(const QString &contentName)
{
    if (m_option.type() != Orv::PurchaseOption::ByBonus)
        return true;
    const int balance = m_bonuses ? m_bonuses->balance() : 0;
    if (balance >= m_option.price())
        return true;
    info() << "bonus balance" << balance << "below the price" << m_option.price();
    OrvZuUIDialogs::notifyInsufficientBonusesForContent(contentName);
    return false;
}

bool VodPurchaseBase::offerPaymentOptionsIfNoFinancialAccount(const QString &contentName)
{
    if (m_option.isFree())
        return false;
    const bool byCard = m_cardService && m_cardService->shouldPayByCardFor(m_option);
    if (m_sdp && m_sdp->isOtt() && !m_sdp->account().hasFinancialAccount() && !m_sdp->murlaBound()) {
        auto *offer = new MurlaOffer(m_sdp, this);
        connect(offer, &MurlaOffer::payByCardSelected, this, &VodPurchaseBase::registerCardOrStartPurchaseByCard);
        offer->setCanPayByCard(byCard);
        offer->setContentName(contentName);
        offer->run();
        return true;
    }
    if (!byCard)
        return false;
    registerCardOrStartPurchaseByCard();
    return true;
}

void VodPurchaseBase::registerCardOrStartPurchaseByCard()
{
    if (m_cardService && m_cardService->hasRegisteredCard()) {
        startPurchaseByCard();
        return;
    }
    CardPayments::CardRegistration *registration =
        m_cardOperationsFactory ? m_cardOperationsFactory->createCardRegistration() : nullptr;
    if (!registration) {
        warn() << "no card operations: the card cannot be entered";
        return;
    }
    registration->setParent(this);
    registration->setPaymentAtHand(true);
    connect(registration, &OperationBase::success, this, &VodPurchaseBase::startPurchaseByCard);
    registration->run();
}

OrvNotification *VodPurchaseBase::makeConfirmation(const QString &header, const QString &text,
                                                   const QString &defaultText, const char *slot)
{
    auto *notification = new OrvNotification(header, text, OrvNotification::Highest);
    notification->addAction(defaultText, this, slot, true);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    return notification;
}

void VodPurchaseBase::queueDirectly(OrvNotification *notification)
{
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(notification);
    else
        delete notification;
}

QString VodPurchaseBase::priceText() const
{
    return priceText(m_option);
}

QString VodPurchaseBase::durationText() const
{
    return durationText(m_option);
}

QString VodPurchaseBase::priceText(const Orv::PurchaseOption &option)
{
    switch (option.type()) {
    case Orv::PurchaseOption::ByPriceList:
    case Orv::PurchaseOption::SubscribeToService: return priceToText(option.price(), QLocale::LongFormat, Nominative);
    case Orv::PurchaseOption::ByBonus: return bonusPriceToText(option.price());
    default: return QString();
    }
}

QString VodPurchaseBase::durationText(const Orv::PurchaseOption &option)
{
    return durationToText(option.duration(), QLocale::LongFormat, Genitive);
}

int VodPurchaseBase::purchaseVodPermission() const
{
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    return profile ? int(profile->purchaseVodAllow()) : -1;
}

int VodPurchaseBase::currentProfileId() const
{
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    return profile ? profile->id().toInt() : -1;
}

void VodPurchaseBase::notifyPurchaseRefused() const
{
    // Not enough money for a price in roubles: the notice names the price
    // and the balance as the platform has it now.
    const bool bonus = m_option.type() == Orv::PurchaseOption::ByBonus;
    const bool roubles = m_option.type() == Orv::PurchaseOption::ByPriceList;
    const QPointer<OrvSDP> sdp = m_sdp;
    if (roubles && sdp && sdp->lastErrorCode() == kNotEnoughMoney) {
        const qint64 price = m_option.price();
        // The request waits in an event loop: this operation may be gone after.
        sdp->refreshBillingInfo();
        if (sdp && sdp->account().billingInfoValid) {
            OrvZuUIDialogs::notifyNotEnoughBalanceForPurchase(price, sdp->account().balance);
            return;
        }
    }
    OrvZuUIDialogs::notifyErrorVodPurchase(bonus);
}

void VodPurchaseBase::notifyPurchaseNotBought(int contentId, Sdp::ContentType contentType) const
{
    if (!notifyIfPurchaseUnsettled(contentId, contentType))
        notifyPurchaseRefused();
}

bool VodPurchaseBase::notifyIfPurchaseUnsettled(int contentId, Sdp::ContentType contentType)
{
    Sdp::PurchaseModule *gate = Sdp::PurchaseModule::instance();
    if (gate && gate->isPurchaseBeingChecked(contentId, contentType)) {
        notifyPurchaseBeingChecked();
        return true;
    }
    return gate && gate->isPurchaseWaiting();
}

void VodPurchaseBase::notifyPurchaseBeingChecked()
{
    addLowestNotification(QCoreApplication::translate("Zu::VodPurchaseBase", "PURCHASE_IS_BEING_CHECKED"));
}

} // namespace Zu

#include "moc_vodpurchasebase.cpp"
