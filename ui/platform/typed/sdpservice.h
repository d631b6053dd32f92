#ifndef SDPSERVICE_H
#define SDPSERVICE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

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
// fields read straight from the record. What needs the account (state,
// prices, discounts) is asked of the controller. Copies share the record.
class SdpService
{
public:
    // The duration of a service bought for good.
    static constexpr int DurationForever = -2;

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

    OrvDataStorageItem item() const { return m_item; }
    bool isEmpty() const { return m_item.isEmpty(); }
    int id() const { return m_item.valueAsInt("id", 0); }
    QString name() const { return m_item.valueAsString("name"); }
    QString type() const { return m_item.valueAsString("type"); }
    SdpServiceType typeCode() const { return typeFromString(type()); }
    // The list price in kopecks, before account prices.
    int originalPrice() const { return m_item.valueAsInt("price", 0); }
    int packageId() const { return m_item.valueAsInt("packageId", 0); }
    bool isOneTime() const { return m_item.valueAsBool("oneTime"); }
    PriceListType priceListType() const;
    // VOD, karaoke and pay-per-view subscriptions.
    bool isAbonement() const;
    bool hasDuration() const;
    // Seconds: DurationForever for a forever price list, the record's own
    // "duration" for a subscription, else a day for a daily price list and
    // a month of 30 days otherwise.
    int duration() const;
    // Kopecks for this account as the service controller prices it; -1
    // when there is no price or no controller.
    int price() const;
    bool isMandatory() const { return m_item.valueAsBool("mandatory"); }
    QString logo() const { return m_item.valueAsString("logo"); }
    QString logo2() const { return m_item.valueAsString("logo2"); }
    bool useNameAndDescriptionOverrideForDiscounted() const { return m_item.valueAsBool("useOverride"); }
    QString overridenNameForDiscounted() const { return m_item.valueAsString("overrideName"); }
    QString overridenDescriptionForDiscounted() const { return m_item.valueAsString("overrideDescription"); }

    static SdpServiceType typeFromString(const QString &type);

private:
    OrvDataStorageItem m_item;
};

} // namespace Orv

Q_DECLARE_METATYPE(Orv::SdpService)

#endif // SDPSERVICE_H
