#include "vod/sdpvodassettypeforpricelistinserter.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/sdppricelist.h"
#include "vod/sdpvodassets.h"

namespace Sdp {
namespace Vod {
namespace Infrastructure {

AssetTypeForPriceListInserter::AssetTypeForPriceListInserter(OrvDataStorage *storage, AssetTypeStorage *assetTypes)
    : m_storage(storage)
    , m_assetTypes(assetTypes)
{
}

OrvDataStorageItem AssetTypeForPriceListInserter::createItem()
{
    return OrvDataStorageItem(new PriceListAttachedData(QSharedPointer<AssetType>()), m_storage ? m_storage->schema() : nullptr);
}

void AssetTypeForPriceListInserter::insertAssetTypeInto(OrvDataStorageItem item) const
{
    auto *attached = dynamic_cast<PriceListAttachedData *>(item.attachedData());
    if (!attached || !m_assetTypes)
        return;
    attached->assetType = m_assetTypes->assetType(item.valueAsInt("cur_assetTypeExt", 0));
}

void AssetTypeForPriceListInserter::insert(OrvDataStorageItem item)
{
    insertAssetTypeInto(item);
    if (m_storage)
        m_storage->rawInsert(item);
}

} // namespace Infrastructure
} // namespace Vod
} // namespace Sdp
