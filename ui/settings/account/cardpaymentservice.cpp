#include "settings/account/cardpaymentservice.h"

#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankcardpersistenter.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "operations/detachablerequest_p.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpcontenttype.h"
#include "social/keychain/orvkeychain.h"
#include "vod/orvpurchaseoption.h"

#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslConfiguration>

namespace {

const char CardPaymentServiceTag[] = "CARD_PAYMENT_SERVICE:";

} // namespace

namespace Zu {

const char CardPaymentService::LegacyKeyChainName[] = "sberbank";
const char CardPaymentService::LegacyCardsKey[] = "cards";

CardPaymentService::CardPaymentService(OrvSDP *sdp)
    : CardPaymentService(sdp, OrvRegistry::instance(), OrvKeyChain::defaultKeyFolder())
{ }

CardPaymentService::CardPaymentService(OrvSDP *sdp, OrvRegistry *registry, const QString &keyFolder)
    : m_sdp(sdp)
    , m_cards(new Sberbank::CardPersistenter)
    , m_gateway(new Sberbank::CardProcessingGateway)
{
    removeLegacyCardRecord(registry, keyFolder);
}

CardPaymentService::~CardPaymentService()
{
    if (m_contentCheck)
        m_contentCheck->detach();
    if (m_subscriptionCheck)
        m_subscriptionCheck->detach();
}

void CardPaymentService::removeLegacyCardRecord(OrvRegistry *registry, const QString &keyFolder)
{
    if (!registry)
        return;
    OrvKeyChain chain(QLatin1String(LegacyKeyChainName), nullptr, registry);
    // A chain that was never made holds no card and has no key to open it
    // with: left alone, nothing is read or written.
    if (chain.dataFormatVersion() == 0)
        return;
    chain.setKeyFolder(keyFolder);
    chain.remove(QLatin1String(LegacyCardsKey));
    chain.lock();
}

void CardPaymentService::checkAvailability()
{
    Sdp::BackendGateway *gateway = m_sdp ? m_sdp->gateway() : nullptr;
    if (!gateway) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << CardPaymentServiceTag << "no platform gateway to ask";
        return;
    }
    ask(gateway->checkContentPaymentByCard(), ContentCheck, &m_contentCheck);
    ask(gateway->checkSubscribePaymentByCard(), SubscriptionCheck, &m_subscriptionCheck);
}

void CardPaymentService::ask(Orv::AsyncTaskResult *task, int id, DetachableRequest<int> **pending)
{
    if (!task)
        return;
    // An earlier check still waiting is answered by this one.
    if (*pending)
        (*pending)->detach();
    auto *request = new DetachableRequest<int>(pending, [this](Orv::AsyncTaskResult *result, int &) { onReady(result); });
    task->setId(id)->ownListener(request);
}

void CardPaymentService::onReady(Orv::AsyncTaskResult *result)
{
    if (!result)
        return;
    const bool available = !result->hasError();
    const char *word = available ? "" : "NOT";
    switch (result->id()) {
    case ContentCheck:
        m_contentPaymentsByCard = available;
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << CardPaymentServiceTag << "Content payments is" << word << "available";
        break;
    case SubscriptionCheck:
        m_subscriptionPaymentsByCard = available;
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << CardPaymentServiceTag << "Subscribe payments is" << word << "available";
        break;
    default: break;
    }
}

bool CardPaymentService::hasFinancialAccount() const
{
    return m_sdp && m_sdp->account().hasFinancialAccount();
}

bool CardPaymentService::canPayForSubscriptionByCard() const
{
    return m_subscriptionPaymentsByCard;
}

bool CardPaymentService::replenishAccountByArbCardAvailable() const
{
    return hasFinancialAccount() && m_contentPaymentsByCard;
}

bool CardPaymentService::shouldPayForContentByCard() const
{
    return !hasFinancialAccount() && m_contentPaymentsByCard;
}

bool CardPaymentService::shouldPayByCardFor(const Orv::PurchaseOption &option) const
{
    return shouldPayForContentByCard() && option.type() == Orv::PurchaseOption::ByPriceList
           && option.contentType() != Sdp::ContentFranchise && !option.isFree();
}

bool CardPaymentService::hasRegisteredCard() const
{
    return m_cards->hasCard();
}

Sberbank::BankCardInfo CardPaymentService::loadCardInfo() const
{
    return m_cards->load();
}

void CardPaymentService::saveCardInfo(const Sberbank::BankCardInfo &card)
{
    m_cards->save(card);
}

void CardPaymentService::clearCardInfo()
{
    m_cards->clear();
}

Sberbank::CardPayment *CardPaymentService::createPayment(int amount, const Sberbank::BankCardInfo &card, const QString &orderId)
{
    auto *payment = new Sberbank::CardPayment(m_gateway.get());
    payment->setAmount(amount);
    payment->setCard(card);
    payment->setOrderId(orderId);
    return payment;
}

void CardPaymentService::setProxy(const QNetworkProxy &proxy)
{
    m_gateway->setProxy(proxy);
}

void CardPaymentService::setSslConfig(const QSslConfiguration &configuration)
{
    m_gateway->setSslConfig(configuration);
}

Sberbank::CardProcessingGateway *CardPaymentService::gateway() const
{
    return m_gateway.get();
}

} // namespace Zu
