#ifndef SDPSERVICE_H
#define SDPSERVICE_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpproductofferservice.h"
#include "platform/typed/sdpservicestateinaccount.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class OrvSdpServiceControl;

namespace Orv {

// The kind of a service, from its type string (whole, case-sensitive).
enum SdpServiceType {
    NoServiceType = 0,
    TvChannelServiceType = 1,
    PauseLiveServiceType = 2,
    TimeShiftServiceType = 3,
    NPVRServiceType = 4,
    PpvServiceType = 5,
    VodMovieServiceType = 6,
    EstVodPackageType = 7,
    ContentBundlePackageType = 8,
    EstContentBundlePackageType = 9,
    SerialPackageType = 10,
    KaraokePackageType = 11,
    VodAbonementServiceType = 12,
    KaraokeAbonementType = 13,
    PpvAbonementServiceType = 14,
    DiscountServiceType = 15,
    BundleServiceType = 16,
    RadioServiceType = 17,
    ActivationPackageType = 18,
    ExternalVodServiceType = 19,
    FranchisePackageType = 20,
    QuotaServiceType = 21
};

// The value view of one service record of the service controller: the
// fields read straight from the record, and what the account's state of the
// service, its price for the account and its relations make of them, asked
// of the service controller (setController(), else the program client's).
// Copies share the record.
class SdpService
{
public:
    // The duration of a service bought for good.
    static constexpr int DurationForever = -2;
    static constexpr int SecsPerDay = 86400;
    static constexpr int DaysPerMonth = 30;

    // How the price list of the service charges, from its "plType".
    enum PriceListType {
        NoPriceList = 0,
        PurchasePriceList = 1,
        SubscribePriceList = 2,
        DailyPriceList = 3,
        ForeverPriceList = 4
    };

    SdpService() = default;
    explicit SdpService(const OrvDataStorageItem &item) : m_item(item) { }

    // The controller the account-dependent accessors ask; not owned, null
    // to fall back on the program client's.
    static void setController(OrvSdpServiceControl *controller);
    static OrvSdpServiceControl *controller();

    OrvDataStorageItem item() const { return m_item; }
    bool isEmpty() const { return m_item.isEmpty(); }
    bool isValid() const { return !m_item.isEmpty(); }

    // Fields of the record.
    int id() const { return m_item.valueAsInt("id", 0); }
    QString externalId() const { return m_item.valueAsString("externalId"); }
    QString name() const { return m_item.valueAsString("name"); }
    QString type() const { return m_item.valueAsString("type"); }
    SdpServiceType typeCode() const { return typeFromString(type()); }
    QString label() const { return m_item.valueAsString("ssType"); }
    QString subscriptionText() const { return m_item.valueAsString("textOn"); }
    QString unsubscriptionText() const { return m_item.valueAsString("textOff"); }
    // The list price in kopecks, before account prices.
    int originalPrice() const { return m_item.valueAsInt("price", 0); }
    int packageId() const { return m_item.valueAsInt("packageId", 0); }
    int recurrentSubscribePeriod() const { return m_item.valueAsInt("recurrentSubscribePeriod", 0); }
    QString logo() const { return m_item.valueAsString("logo"); }
    QString logo2() const { return m_item.valueAsString("logo2"); }
    bool isVisible() const { return !m_item.valueAsBool("isInvisible"); }
    bool isOneTime() const { return m_item.valueAsBool("oneTime"); }
    bool tarificationMethodDemandsAccessInLock() const { return isOneTime(); }
    bool isSubscriptionAbonement() const { return !isOneTime(); }
    bool isUnlimited() const { return m_item.valueAsBool("unlimited"); }
    bool isLimited() const { return !isUnlimited(); }
    bool isMandatory() const { return m_item.valueAsBool("mandatory"); }
    bool isOptional() const { return !isMandatory(); }
    bool isReplayDenied() const { return m_item.valueAsBool("replayDenied"); }
    bool isChannelPreviewEnabled() const { return m_item.valueAsBool("channelPreviewEnabled"); }
    bool needsUnsubscribeWhenReachedLimit() const { return m_item.valueAsBool("unsubscribeByLimit"); }
    bool isPriorityVisibleAmongInactive() const { return m_item.valueAsBool("priorityVisibleAmongInactive"); }
    bool showIfInvisibleAndDependent() const { return m_item.valueAsBool("showIfInvisibleAndDepends"); }
    bool useNameAndDescriptionOverrideForDiscounted() const { return m_item.valueAsBool("useOverride"); }
    QString overridenNameForDiscounted() const { return m_item.valueAsString("overrideName"); }
    QString overridenDescriptionForDiscounted() const { return m_item.valueAsString("overrideDescription"); }
    QVector<int> parentIds() const { return m_item.valueAsIntVector("parent"); }
    bool hasParents() const { return m_item.contains("parent"); }
    QVector<int> dependentIds() const { return m_item.valueAsIntVector("depends"); }
    QVector<int> requiredIds() const { return m_item.valueAsIntVector("required"); }
    QVector<int> providerIds() const { return m_item.valueAsIntVector("providers"); }
    int subscriptionMode() const { return m_item.valueAsInt("subscribeMode", 0); }
    unsigned int startTime_t() const { return m_item.valueAsUInt("startDate", 0); }
    QByteArray bonusPriceGroup() const { return m_item.valueAsString("bpriceGroup").toUtf8(); }
    bool hasBonusPrice() const { return !bonusPriceGroup().isEmpty(); }
    int sortOrder(bool enabled) const { return m_item.valueAsInt(enabled ? "sortIfEnabled" : "sortIfDisabled", 0); }
    PriceListType priceListType() const;
    bool requiresPeriodicPayments() const { return priceListType() != ForeverPriceList; }
    bool hasDailyPriceList() const { return priceListType() == DailyPriceList; }
    // VOD, karaoke and pay-per-view subscriptions.
    bool isAbonement() const;
    bool isLimitedAbonement() const { return isLimited() && isAbonement(); }
    bool hasDuration() const;
    // Seconds: DurationForever for a forever price list, the record's own
    // "duration" for a subscription, else a day for a daily price list and
    // a month of 30 days otherwise.
    int duration() const;

    // The record read as a service of the product offer.
    Sdp::ProductOfferService productOfferService() const;
    QString offerId() const { return m_item.valueAsString("offerId"); }
    bool hasOffer() const { return !offerId().isEmpty(); }
    bool isBasic() const { return m_item.valueAsBool("isBasic"); }
    unsigned int publishEndTime_t() const { return m_item.valueAsUInt("endDate", 0); }

    // The account's side.
    Sdp::ServiceStateInAccount serviceState() const;
    // Kopecks for this account as the service controller prices it; -1
    // when there is no price or no controller.
    int price() const;
    // The price recorded in the account's state; -1 without one.
    int priceForAccount() const;
    int bonusId() const;
    bool isSubscribedForBonuses() const { return bonusId() != -1; }
    bool isActive() const;
    int currentSortOrder() const { return sortOrder(isActive()); }
    bool isLoadable() const;
    bool isDisplayable() const;
    bool isAvailForSubscription() const;
    bool inAccountList() const;
    bool hidesLinkedPackage() const;
    bool isAutoPaymentsEnabled() const;
    bool isAutoPaymentsAvailable() const;
    bool isResubscriptionRequired() const;
    // 0 unknown, 1 on, 2 off.
    int isAutoProlongation() const;
    bool isGoingToBeProlonged() const;
    int subscribedViaParentId() const;
    bool isSubscribedViaParent() const { return subscribedViaParentId() != -1; }
    unsigned int activeEndTime_t() const;
    QDateTime activeEndTime() const;
    QDateTime activeStartTime() const;
    bool hasActiveDiscount() const;
    bool hasActivePromotion() const;
    bool isSpecialOffer() const { return hasActivePromotion() || hasActiveDiscount(); }
    bool isPriceIgnoredForTotal() const;

    // Other services.
    QList<SdpService> children() const;
    // In "parent" order; unknown ids give invalid services.
    QList<SdpService> parents() const;
    bool canBeSubscribedViaParent() const;
    bool isAvailableAbonement() const;
    bool isAvailableSubscription() const { return isSubscriptionAbonement() && isAvailableAbonement(); }
    QList<SdpService> recommendationsOnSubscription() const;
    QList<SdpService> recommendationsOnUnsubscription() const;
    bool hasRecommendationsOnSubscription() const { return !recommendationsOnSubscription().isEmpty(); }
    bool hasRecommendationsOnUnsubscription() const { return !recommendationsOnUnsubscription().isEmpty(); }

    // "" for 0 and values outside the known ones.
    static QString typeString(SdpServiceType type);
    static SdpServiceType typeFromString(const QString &type);

private:
    QList<SdpService> recommendations(const char *field) const;

    OrvDataStorageItem m_item;
};

} // namespace Orv

Q_DECLARE_METATYPE(Orv::SdpService)

#endif // SDPSERVICE_H
