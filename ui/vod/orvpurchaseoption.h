#ifndef ORVPURCHASEOPTION_H
#define ORVPURCHASEOPTION_H

#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QMetaType>
#include <QtCore/QSharedPointer>

namespace Sdp {

class Franchise;
class PriceList;
namespace Vod {
class AssetType;
}

// What owning content gives: nothing, a time-limited right, a right for
// ever. The values are fixed.
enum PurchaseLevel {
    NotPurchasedLevel = 0,
    RentLevel = 1,
    ForeverLevel = 2
};

// What an option is paid in. The values are fixed.
enum Currency {
    NoCurrency = 0,
    Money = 1,
    BonusPoints = 2
};

} // namespace Sdp

namespace Orv {

class BonusOption;
class SdpService;

// One way to obtain a movie or a season: by a price list, with bonus
// points, under a bought franchise, by subscribing to a service, or under
// an active subscription. A plain value.
class PurchaseOption
{
public:
    enum Type {
        Invalid = 0,
        ByPriceList = 1,
        ByBonus = 2,
        ByFranchise = 3,
        SubscribeToService = 4,
        MovieBySubscription = 5
    };

    class Builder;

    PurchaseOption() = default;
    explicit PurchaseOption(const Sdp::PriceList &priceList);
    PurchaseOption(const Sdp::PriceList &priceList, int franchiseId);
    PurchaseOption(const BonusOption &option, Sdp::ContentType contentType);

    static PurchaseOption fromFranchise(const Sdp::Franchise *franchise, Sdp::PurchaseLevel level);
    static PurchaseOption forSubscription(const SdpService &service);
    static PurchaseOption forMovieBySubscription(const SdpService &service);
    // Carries a level and a duration only; not valid.
    static PurchaseOption forPurchaseData(Sdp::PurchaseLevel level, int duration);

    Type type() const { return m_type; }
    int id() const { return m_id; }
    int price() const { return m_price; }
    int duration() const { return m_duration; }
    Sdp::PurchaseLevel purchaseLevel() const { return m_purchaseLevel; }
    Sdp::ContentType contentType() const { return m_contentType; }
    int franchiseId() const { return m_franchiseId; }
    QSharedPointer<Sdp::Vod::AssetType> assetType() const { return m_assetType; }
    bool hasAssetType() const { return !m_assetType.isNull(); }
    bool isValid() const { return m_type != Invalid; }
    bool isFree() const { return m_price == 0; }
    Sdp::Currency currency() const;
    // Whole roubles of a price in kopecks, the fraction dropped.
    int rubPrice() const;

private:
    void initFrom(const Sdp::PriceList &priceList);

    Type m_type = Invalid;
    int m_id = -1;
    int m_price = -1;
    int m_duration = -1;
    Sdp::PurchaseLevel m_purchaseLevel = Sdp::NotPurchasedLevel;
    Sdp::ContentType m_contentType = Sdp::ContentMovie;
    int m_franchiseId = -1;
    QSharedPointer<Sdp::Vod::AssetType> m_assetType;
};

class PurchaseOption::Builder
{
public:
    Builder &type(Type value)
    {
        m_option.m_type = value;
        return *this;
    }
    Builder &id(int value)
    {
        m_option.m_id = value;
        return *this;
    }
    Builder &price(int value)
    {
        m_option.m_price = value;
        return *this;
    }
    Builder &duration(int value)
    {
        m_option.m_duration = value;
        return *this;
    }
    Builder &purchaseLevel(Sdp::PurchaseLevel value)
    {
        m_option.m_purchaseLevel = value;
        return *this;
    }
    Builder &contentType(Sdp::ContentType value)
    {
        m_option.m_contentType = value;
        return *this;
    }
    Builder &franchiseId(int value)
    {
        m_option.m_franchiseId = value;
        return *this;
    }
    Builder &assetType(const QSharedPointer<Sdp::Vod::AssetType> &value)
    {
        m_option.m_assetType = value;
        return *this;
    }
    PurchaseOption build() const { return m_option; }

private:
    PurchaseOption m_option;
};

// Orders options so that the first is the default one: free, then watch
// by subscription, subscribe, franchise, HD, SD, other price lists, bonus
// points; equal ranks by price.
class PurchaseOptionLess
{
public:
    int sortOrderOf(const PurchaseOption &option) const;
    bool operator()(const PurchaseOption &a, const PurchaseOption &b) const;
};

} // namespace Orv

// Handed to result callbacks by name.
Q_DECLARE_METATYPE(Orv::PurchaseOption)

#endif // ORVPURCHASEOPTION_H
