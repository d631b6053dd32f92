#ifndef SDPPRICELIST_H
#define SDPPRICELIST_H

#include "infrastructure/storage/orvattacheddata.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QMetaType>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

namespace Sdp {

namespace Vod {
class AssetType;
}

// The kind of purchase a price list offers. The values are fixed.
enum VodPurchaseType {
    NoPurchaseType = 0,
    ContentBundleRent = 1,
    VodRent = 2,
    VodEst = 3,
    ContentBundleEst = 4,
    VodAbonement = 5,
    FranchiseRent = 6,
    FranchiseForever = 7
};

// 1 to 5 for their package type strings, else 0 (never 6 or 7).
int purchaseTypeForPackageType(const QString &packageType);

// The asset type a price-list row grants, attached while the rows load.
class PriceListAttachedData : public OrvAttachedData
{
public:
    explicit PriceListAttachedData(const QSharedPointer<Vod::AssetType> &assetType) : assetType(assetType) { }
    QSharedPointer<Vod::AssetType> assetType;
};

// One usage rule of a package: a value over one shared storage record.
class PriceList
{
public:
    class Builder;

    PriceList() = default;
    explicit PriceList(const OrvDataStorageItem &item) : m_item(item) { }

    bool isValid() const { return !m_item.isEmpty(); }
    OrvDataStorageItem item() const { return m_item; }

    int id() const;
    int usageRuleId() const;
    int packageId() const;
    int sourcePackageId() const;
    int price() const;
    // Whether the rule names a price at all; price() reads 0 without one,
    // which must not pass for free.
    bool hasPrice() const;
    int duration() const;
    int availableDuration() const;
    int assetTypeExternalId() const;
    bool isForever() const;
    VodPurchaseType purchaseType() const;
    ContentType contentType() const;
    QSharedPointer<Vod::AssetType> assetType() const;
    bool hasAssetType() const { return !assetType().isNull(); }

    static QString purchaseTypeCode(VodPurchaseType type);
    static bool priceLess(const PriceList &a, const PriceList &b);

private:
    OrvDataStorageItem m_item;
};

class PriceList::Builder
{
public:
    Builder();
    Builder &id(int id);
    Builder &price(int price);
    Builder &assetTypeExternalId(int id);
    Builder &purchaseType(VodPurchaseType type);
    PriceList build() const { return PriceList(m_item); }

private:
    OrvDataStorageItem m_item;
};

} // namespace Sdp

// Handed to result callbacks by name.
Q_DECLARE_METATYPE(Sdp::PriceList)

#endif // SDPPRICELIST_H
