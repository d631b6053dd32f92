#include "platform/typed/sdpservice.h"

#include "core/orvid.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace {

QPointer<OrvSdpServiceControl> &controllerSlot()
{
    static QPointer<OrvSdpServiceControl> controller;
    return controller;
}

// The type strings by value; index 0 is no type.
const char *const TypeStrings[] = {"",
                                   "CHANNELPACKAGE",
                                   "PAUSELIFECHANNELPACKAGE",
                                   "TSTVCHANNELPACKAGE",
                                   "NPVRCHANNELPACKAGE",
                                   "PPVCHANNELPACKAGEFIXEDPRICE",
                                   "VODPACKAGE",
                                   "ESTVODPACKAGE",
                                   "CONTENTBUNDLEPACKAGE",
                                   "ESTCONTENTBUNDLEPACKAGE",
                                   "SERIESPACKAGE",
                                   "KARAOKEPACKAGE",
                                   "VODABONEMENT",
                                   "KARAOKEABONEMENT",
                                   "PPVCHANPACKFIXPRICEFORSUBSC",
                                   "DISCOUNTPACKAGE",
                                   "BUNDLEPACKAGE",
                                   "INTERNETRADIOCHANNELPACKAGE",
                                   "ACTIVATIONSERVICE",
                                   "EXTERNALVODSERVICE",
                                   "FRANCHISEPACKAGE",
                                   "ZUUGCQUOTA"};
const int TypeCount = int(sizeof(TypeStrings) / sizeof(TypeStrings[0]));

} // namespace

namespace Orv {

void SdpService::setController(OrvSdpServiceControl *controller)
{
    controllerSlot() = controller;
}

OrvSdpServiceControl *SdpService::controller()
{
    if (OrvSdpServiceControl *own = controllerSlot().data())
        return own;
    return OrvSDP::instance()->serviceController();
}

SdpService::PriceListType SdpService::priceListType() const
{
    static const char *const kinds[] = {"purchase", "subscribe", "daily", "forever"};
    const QString kind = m_item.valueAsString("plType");
    for (int i = 0; i < 4; ++i) {
        if (kind == QLatin1String(kinds[i]))
            return PriceListType(i + 1);
    }
    return NoPriceList;
}

bool SdpService::isAbonement() const
{
    const SdpServiceType code = typeCode();
    return code == VodAbonementServiceType || code == KaraokeAbonementType || code == PpvAbonementServiceType;
}

bool SdpService::hasDuration() const
{
    return m_item.contains("duration") && m_item.value("duration").isValid();
}

int SdpService::duration() const
{
    const PriceListType kind = priceListType();
    if (kind == ForeverPriceList)
        return DurationForever;
    if (hasDuration() && isAbonement())
        return m_item.valueAsInt("duration", 0);
    if (kind == DailyPriceList)
        return SecsPerDay;
    return DaysPerMonth * SecsPerDay;
}

Sdp::ProductOfferService SdpService::productOfferService() const
{
    return Sdp::ProductOfferService(m_item);
}

Sdp::ServiceStateInAccount SdpService::serviceState() const
{
    if (m_item.isEmpty())
        return Sdp::ServiceStateInAccount();
    OrvSdpServiceControl *services = controller();
    return Sdp::ServiceStateInAccount(services ? services->serviceStateItem(id()) : OrvDataStorageItem());
}

int SdpService::price() const
{
    OrvSdpServiceControl *services = controller();
    return services ? services->priceForService(OrvId(qint64(id()))) : -1;
}

int SdpService::priceForAccount() const
{
    return serviceState().price();
}

int SdpService::bonusId() const
{
    return serviceState().bonusId();
}

bool SdpService::isActive() const
{
    const Sdp::ServiceStateInAccount state = serviceState();
    if (state.isValid() && state.state() == Sdp::ServiceStateInAccount::Subscribed)
        return !state.isEndTimeExpired();
    return isMandatory();
}

bool SdpService::isLoadable() const
{
    return isVisible() || isMandatory() || inAccountList();
}

bool SdpService::isDisplayable() const
{
    const Sdp::ServiceStateInAccount state = serviceState();
    if (isOptional() && state.state() == Sdp::ServiceStateInAccount::SetAside)
        return false;
    return isVisible() || state.inAccountList();
}

bool SdpService::isAvailForSubscription() const
{
    return subscriptionMode() != 0 && isDisplayable();
}

bool SdpService::inAccountList() const
{
    return serviceState().inAccountList();
}

bool SdpService::hidesLinkedPackage() const
{
    return !isVisible() && subscriptionMode() == 0 && !inAccountList();
}

bool SdpService::isAutoPaymentsEnabled() const
{
    return serviceState().isAutoPaymentsEnabled();
}

bool SdpService::isAutoPaymentsAvailable() const
{
    return serviceState().isAutoPaymentsAvailable() && requiresPeriodicPayments();
}

bool SdpService::isResubscriptionRequired() const
{
    const Sdp::ServiceStateInAccount state = serviceState();
    return state.isAutoPaymentsEnabled() && state.state() == Sdp::ServiceStateInAccount::Subscribed
           && state.isEndTimeExpired();
}

int SdpService::isAutoProlongation() const
{
    return serviceState().isAutoProlongation();
}

bool SdpService::isGoingToBeProlonged() const
{
    return isAutoProlongation() == Sdp::ServiceStateInAccount::AutoProlongationOn && isSubscribedForBonuses();
}

int SdpService::subscribedViaParentId() const
{
    return serviceState().subscribedViaParentId();
}

unsigned int SdpService::activeEndTime_t() const
{
    return serviceState().activeEndTime_t();
}

QDateTime SdpService::activeEndTime() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(activeEndTime_t()));
}

QDateTime SdpService::activeStartTime() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(serviceState().activeStartTime_t()));
}

bool SdpService::hasActiveDiscount() const
{
    OrvSdpServiceControl *services = controller();
    return services && services->hasActiveDiscount(OrvId(qint64(id())));
}

bool SdpService::hasActivePromotion() const
{
    OrvSdpServiceControl *services = controller();
    return services && services->hasActivePromotion(OrvId(qint64(id())));
}

bool SdpService::isPriceIgnoredForTotal() const
{
    return typeCode() == DiscountServiceType || priceListType() == ForeverPriceList || isOneTime() || isSubscribedForBonuses();
}

QList<SdpService> SdpService::children() const
{
    QList<SdpService> result;
    if (OrvSdpServiceControl *services = controller()) {
        for (const OrvDataStorageItem &item : services->childrenForService(id()))
            result << SdpService(item);
    }
    return result;
}

QList<SdpService> SdpService::parents() const
{
    QList<SdpService> result;
    OrvSdpServiceControl *services = controller();
    for (int parentId : parentIds())
        result << SdpService(services ? services->service(parentId) : OrvDataStorageItem());
    return result;
}

bool SdpService::canBeSubscribedViaParent() const
{
    const QList<SdpService> all = parents();
    for (const SdpService &parent : all) {
        if (parent.isAvailForSubscription())
            return true;
    }
    return false;
}

bool SdpService::isAvailableAbonement() const
{
    return isAvailForSubscription() || canBeSubscribedViaParent() || inAccountList();
}

QList<SdpService> SdpService::recommendations(const char *field) const
{
    QList<SdpService> result;
    OrvSdpServiceControl *services = controller();
    if (!services)
        return result;
    for (const OrvDataStorageItem &item : services->servicesByIds(m_item.valueAsIntVector(field))) {
        const SdpService service(item);
        if (service.isDisplayable() && !service.isActive())
            result << service;
    }
    return result;
}

QList<SdpService> SdpService::recommendationsOnSubscription() const
{
    return recommendations("recommendOn");
}

QList<SdpService> SdpService::recommendationsOnUnsubscription() const
{
    return recommendations("recommendOff");
}

QString SdpService::typeString(SdpServiceType type)
{
    const int value = int(type);
    if (value <= 0 || value >= TypeCount)
        return QString();
    return QLatin1String(TypeStrings[value]);
}

SdpServiceType SdpService::typeFromString(const QString &type)
{
    static const QHash<QString, SdpServiceType> types = [] {
        QHash<QString, SdpServiceType> map;
        for (int i = 1; i < TypeCount; ++i)
            map.insert(QLatin1String(TypeStrings[i]), SdpServiceType(i));
        return map;
    }();
    return types.value(type, NoServiceType);
}

} // namespace Orv
