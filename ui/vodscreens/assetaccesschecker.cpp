#include "vodscreens/assetaccesschecker.h"

#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodassets.h"

namespace Zu {
namespace Vod {
namespace Domain {

using Sdp::Vod::Asset;
using Sdp::Vod::AssetType;

AssetAccessChecker::AssetAccessChecker(const OrvDataStorageItem &movie, const Sdp::PurchaseRecords *records,
                                       const OrvSDPVodModule *module)
    : m_movie(movie)
    , m_records(records)
    , m_module(module)
{
}

bool AssetAccessChecker::isEpisode() const
{
    return m_movie.contains("bundles");
}

bool AssetAccessChecker::isPurchasedByAbonement() const
{
    return m_records && m_records->isContentPurchasedByAbonement(OrvSdpMovieHelper::id(m_movie));
}

bool AssetAccessChecker::isPurchasedByBonuses() const
{
    if (!m_records)
        return false;
    if (m_records->isContentPurchasedByBonuses(OrvSdpMovieHelper::id(m_movie)))
        return true;
    return isEpisode() && m_records->isContentPurchasedByBonuses(OrvSdpMovieHelper::seasonId(m_movie));
}

bool AssetAccessChecker::isAllAssetsAvailable() const
{
    return isPurchasedByBonuses() || isPurchasedByAbonement()
           || (m_module && m_module->canWatchMovieBySubscription(m_movie));
}

int AssetAccessChecker::maxSortOrderOfPurchasedAssets() const
{
    if (!m_records)
        return -1;
    int order = m_records->maxAssetTypeSortOrderForContent(OrvSdpMovieHelper::id(m_movie));
    if (isEpisode())
        order = qMax(order, m_records->maxAssetTypeSortOrderForContent(OrvSdpMovieHelper::seasonId(m_movie)));
    return order;
}

bool AssetAccessChecker::hasType(const Asset &asset)
{
    const Sdp::Vod::AssetTypePtr type = asset.type();
    return type && type != AssetType::Invalid;
}

QVector<Asset> AssetAccessChecker::availableAssetsForView(const Sdp::Vod::AssetBundle *bundle) const
{
    if (!bundle)
        return {};
    if (isAllAssetsAvailable())
        return bundle->contentAssets();
    // A typeless asset reads as sort order -1, which every purchase would
    // cover: it is left out.
    QVector<Asset> assets = bundle->contentAssetsWithOrderLessOrEqual(maxSortOrderOfPurchasedAssets());
    assets.erase(std::remove_if(assets.begin(), assets.end(), [](const Asset &asset) { return !hasType(asset); }),
                 assets.end());
    return assets;
}

int AssetAccessChecker::indexAssetByFormat(int format, const QVector<Asset> &assets)
{
    for (int i = int(assets.size()) - 1; i >= 0; --i) {
        const Sdp::Vod::AssetTypePtr type = assets.at(i).type();
        if (type && int(type->format()) == format)
            return i;
    }
    return -1;
}

Asset AssetAccessChecker::defaultAssetForView(const Sdp::Vod::AssetBundle *bundle) const
{
    const QVector<Asset> assets = availableAssetsForView(bundle);
    for (AssetType::Format format : {AssetType::OTT_HD, AssetType::HD, AssetType::OTT, AssetType::SD}) {
        const int index = indexAssetByFormat(format, assets);
        if (index != -1)
            return assets.at(index);
    }
    return Sdp::Vod::AssetBundle::defaultAssetFor(assets);
}

Asset AssetAccessChecker::asset3dForView(const Sdp::Vod::AssetBundle *bundle) const
{
    const QVector<Asset> assets = availableAssetsForView(bundle);
    for (AssetType::Format format : {AssetType::OTT_3D, AssetType::Stereo3D}) {
        const int index = indexAssetByFormat(format, assets);
        if (index != -1)
            return assets.at(index);
    }
    return Asset();
}

bool AssetAccessChecker::canRewindAsset(const Asset &asset) const
{
    if (isPurchasedByBonuses() || isPurchasedByAbonement() || (m_module && m_module->canRewindMovieBySubscription(m_movie)))
        return true;
    return hasType(asset) && asset.type()->sortOrder() <= maxSortOrderOfPurchasedAssets();
}

QVector<Sdp::Vod::AssetTypePtr> AssetAccessChecker::assetTypesForView(const Sdp::Vod::AssetBundle *bundle) const
{
    QVector<Sdp::Vod::AssetTypePtr> types;
    for (const Asset &asset : availableAssetsForView(bundle))
        types << asset.type();
    return types;
}

} // namespace Domain
} // namespace Vod
} // namespace Zu
