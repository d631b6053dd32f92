#ifndef SDPVODASSETTYPEFORPRICELISTINSERTER_H
#define SDPVODASSETTYPEFORPRICELISTINSERTER_H

#include "infrastructure/loaders/idatastorageitemsink.h"

class OrvDataStorage;

namespace Sdp {
namespace Vod {

class AssetTypeStorage;

namespace Infrastructure {

// Completes each price-list row as it loads with the asset type its
// "cur_assetTypeExt" names (null when unknown), then puts the row into the
// storage unchecked. Owns neither the storage nor the asset types.
class AssetTypeForPriceListInserter : public IDataStorageItemSink
{
public:
    AssetTypeForPriceListInserter(OrvDataStorage *storage, AssetTypeStorage *assetTypes);

    OrvDataStorageItem createItem() override;
    void insert(OrvDataStorageItem item) override;
    void insertAssetTypeInto(OrvDataStorageItem item) const;

private:
    OrvDataStorage *m_storage;
    AssetTypeStorage *m_assetTypes;
};

} // namespace Infrastructure
} // namespace Vod
} // namespace Sdp

#endif // SDPVODASSETTYPEFORPRICELISTINSERTER_H
