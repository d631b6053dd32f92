#include "platform/typed/sdppricelist.h"

#include "platform/typed/sdpvodassettype.h"

namespace Sdp {

namespace {
const char kId[] = "id";
const char kUsageRuleId[] = "cur_id";
const char kPackageId[] = "cur_packageId";
const char kSourcePackageId[] = "srcPackageId";
const char kUsageRuleType[] = "usage_rule_type";
const char kVtlForever[] = "cur_vtl_forever";
const char kPrice[] = "cur_price";
const char kDuration[] = "cur_duration";
const char kAvailableDuration[] = "avail_duration";
const char kAssetTypeExternalId[] = "cur_assetTypeExt";

const QString kContentBundlePackage = QStringLiteral("CONTENTBUNDLEPACKAGE");
const QString kVodPackage = QStringLiteral("VODPACKAGE");
const QString kEstVodPackage = QStringLiteral("ESTVODPACKAGE");
const QString kEstContentBundlePackage = QStringLiteral("ESTCONTENTBUNDLEPACKAGE");
const QString kVodAbonement = QStringLiteral("VODABONEMENT");
const QString kFranchisePackage = QStringLiteral("FRANCHISEPACKAGE");
} // namespace

int purchaseTypeForPackageType(const QString &packageType)
{
    if (packageType == kContentBundlePackage)
        return ContentBundleRent;
    if (packageType == kVodPackage)
        return VodRent;
    if (packageType == kEstVodPackage)
        return VodEst;
    if (packageType == kEstContentBundlePackage)
        return ContentBundleEst;
    if (packageType == kVodAbonement)
        return VodAbonement;
    return NoPurchaseType;
}

int PriceList::id() const
{
    return m_item.valueAsInt(kId, 0);
}
int PriceList::usageRuleId() const
{
    return m_item.valueAsInt(kUsageRuleId, 0);
}
int PriceList::packageId() const
{
    return m_item.valueAsInt(kPackageId, 0);
}
int PriceList::sourcePackageId() const
{
    return m_item.valueAsInt(kSourcePackageId, 0);
}
int PriceList::price() const
{
    return m_item.valueAsInt(kPrice, 0);
}

bool PriceList::hasPrice() const
{
    return m_item.contains(kPrice);
}
int PriceList::duration() const
{
    return m_item.valueAsInt(kDuration, 0);
}
int PriceList::availableDuration() const
{
    return m_item.valueAsInt(kAvailableDuration, 0);
}
int PriceList::assetTypeExternalId() const
{
    return m_item.valueAsInt(kAssetTypeExternalId, 0);
}

bool PriceList::isForever() const
{
    const QString type = m_item.valueAsString(kUsageRuleType);
    if (type == kFranchisePackage)
        return m_item.valueAsBool(kVtlForever, false);
    return type == kEstVodPackage || type == kEstContentBundlePackage;
}

VodPurchaseType PriceList::purchaseType() const
{
    const QString type = m_item.valueAsString(kUsageRuleType);
    if (type == kFranchisePackage)
        return isForever() ? FranchiseForever : FranchiseRent;
    return static_cast<VodPurchaseType>(purchaseTypeForPackageType(type));
}

ContentType PriceList::contentType() const
{
    switch (purchaseType()) {
    case ContentBundleRent:
    case ContentBundleEst: return ContentSeason;
    case FranchiseRent:
    case FranchiseForever: return ContentFranchise;
    default: return ContentMovie;
    }
}

QSharedPointer<Vod::AssetType> PriceList::assetType() const
{
    const auto *attached = dynamic_cast<const PriceListAttachedData *>(m_item.attachedData());
    return attached ? attached->assetType : QSharedPointer<Vod::AssetType>();
}

QString PriceList::purchaseTypeCode(VodPurchaseType type)
{
    switch (type) {
    case ContentBundleRent: return QStringLiteral("RS");
    case VodRent: return QStringLiteral("R");
    case VodEst: return QStringLiteral("E");
    case ContentBundleEst: return QStringLiteral("ES");
    case VodAbonement: return QStringLiteral("A");
    case FranchiseRent: return QStringLiteral("RF");
    default: return QString();
    }
}

bool PriceList::priceLess(const PriceList &a, const PriceList &b)
{
    return a.price() < b.price();
}

PriceList::Builder::Builder() = default;

PriceList::Builder &PriceList::Builder::id(int id)
{
    m_item.insert(kId, id);
    return *this;
}

PriceList::Builder &PriceList::Builder::price(int price)
{
    m_item.insert(kPrice, price);
    return *this;
}

PriceList::Builder &PriceList::Builder::assetTypeExternalId(int id)
{
    m_item.insert(kAssetTypeExternalId, id);
    return *this;
}

PriceList::Builder &PriceList::Builder::purchaseType(VodPurchaseType type)
{
    QString text;
    switch (type) {
    case ContentBundleRent: text = kContentBundlePackage; break;
    case VodRent: text = kVodPackage; break;
    case VodEst: text = kEstVodPackage; break;
    case ContentBundleEst: text = kEstContentBundlePackage; break;
    case FranchiseRent: text = kFranchisePackage; break;
    default: break;
    }
    m_item.insert(kUsageRuleType, text);
    return *this;
}

} // namespace Sdp
