#ifndef ZU_VOD_DOMAIN_ASSETACCESSCHECKER_H
#define ZU_VOD_DOMAIN_ASSETACCESSCHECKER_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpvodasset.h"

#include <QtCore/QVector>

class OrvSDPVodModule;

namespace Sdp {
class PurchaseRecords;
namespace Vod {
class AssetBundle;
}
} // namespace Sdp

namespace Zu {
namespace Vod {
namespace Domain {

// Which copies (assets) of one movie the account may watch and rewind. A
// movie bought whole (by bonuses, by an abonement, also through its season)
// or watchable through a subscription opens every asset; one bought by
// price list opens the assets up to the highest asset-type sort order of
// its purchases. An asset without a type is never opened by a purchase of
// some types only. Keeps no state: every answer is computed anew; neither
// the records nor the module are owned, and either may be null (nothing is
// then bought). GUI thread only.
class AssetAccessChecker
{
public:
    AssetAccessChecker(const OrvDataStorageItem &movie, const Sdp::PurchaseRecords *records,
                       const OrvSDPVodModule *module);

    bool isPurchasedByAbonement() const;
    bool isPurchasedByBonuses() const;
    bool isAllAssetsAvailable() const;
    // -1 when nothing unexpired was bought.
    int maxSortOrderOfPurchasedAssets() const;

    // A null bundle has no assets.
    QVector<Sdp::Vod::Asset> availableAssetsForView(const Sdp::Vod::AssetBundle *bundle) const;
    // The last asset of the format, searching from the end; -1 when none.
    static int indexAssetByFormat(int format, const QVector<Sdp::Vod::Asset> &assets);
    // Invalid when nothing is available.
    Sdp::Vod::Asset defaultAssetForView(const Sdp::Vod::AssetBundle *bundle) const;
    Sdp::Vod::Asset asset3dForView(const Sdp::Vod::AssetBundle *bundle) const;
    bool canRewindAsset(const Sdp::Vod::Asset &asset) const;
    // One type per available asset, in their order.
    QVector<Sdp::Vod::AssetTypePtr> assetTypesForView(const Sdp::Vod::AssetBundle *bundle) const;

    // False for an asset whose type is unknown to the catalogue.
    static bool hasType(const Sdp::Vod::Asset &asset);

private:
    bool isEpisode() const;

    OrvDataStorageItem m_movie;
    const Sdp::PurchaseRecords *m_records;
    const OrvSDPVodModule *m_module;
};

} // namespace Domain
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_DOMAIN_ASSETACCESSCHECKER_H
