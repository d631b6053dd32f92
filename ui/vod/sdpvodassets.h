#ifndef SDPVODASSETS_H
#define SDPVODASSETS_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/veskabstractdataparser.h"
#include "platform/typed/sdpvodasset.h"

#include <QtCore/QCache>
#include <QtCore/QVector>

class QIODevice;

namespace Sdp {

class BackendGateway;

namespace Vod {

// The assets of one movie or season: content and trailers, each sorted by
// the sort order of their types.
class AssetBundle
{
public:
    explicit AssetBundle(const QVector<Asset> &assets = QVector<Asset>());

    bool hasContentAssets() const { return !m_content.isEmpty(); }
    bool hasTrailer() const { return !m_trailers.isEmpty(); }
    QVector<Asset> contentAssets() const { return m_content; }
    Asset firstContentAsset() const;
    Asset firstTrailerAsset() const;
    Asset contentAssetOfType(int typeExternalId) const;
    Asset trailerAssetOfType(int typeExternalId) const;
    QVector<Asset> contentAssetsWithOrderLessOrEqual(int sortOrder) const;
    QVector<int> typeIdsOfContentAssets() const;
    QVector<AssetTypePtr> typesOfTrailerAssets() const;

    // SD before HD before every other format; among equals the last.
    static Asset defaultAssetFor(const QVector<Asset> &assets);
    Asset defaultContentAsset() const { return defaultAssetFor(m_content); }
    Asset defaultTrailerAsset() const { return defaultAssetFor(m_trailers); }

private:
    QVector<Asset> m_content;
    QVector<Asset> m_trailers;
};

// The asset types the operator sells, loaded once after start-up.
class AssetTypeStorage : public Orv::AsyncTaskResult::Listener
{
public:
    explicit AssetTypeStorage(BackendGateway *gateway);

    void load();
    void onReady(Orv::AsyncTaskResult *result) override;
    // The first type with the id, or null.
    AssetTypePtr assetType(int externalId) const;
    void add(const AssetTypePtr &type);
    int count() const { return int(m_types.size()); }

private:
    BackendGateway *m_gateway;
    QVector<AssetTypePtr> m_types;
};

// The asset bundles of the last 50 movies and seasons asked for. Movie and
// season ids are separate: a bundle is kept under its kind and the id it
// was requested for.
class AssetCache
{
public:
    enum Kind {
        MovieAssets = 0,
        SeasonAssets = 1
    };

    explicit AssetCache(BackendGateway *gateway, AssetTypeStorage *types = nullptr);

    // Does not change which bundle was used last.
    bool hasAssets(int id, Kind kind = MovieAssets) const;
    // Marks the bundle most recently used; valid until evicted or replaced.
    AssetBundle *assetBundleFor(int id, Kind kind = MovieAssets);
    // Takes ownership; replaces a bundle under the same key.
    void insert(int id, AssetBundle *bundle, Kind kind = MovieAssets);
    Orv::AsyncTaskResult *load(int movieId);
    Orv::AsyncTaskResult *loadSeason(int seasonId);

    static constexpr int MaxBundles = 50;

private:
    static qint64 key(int id, Kind kind) { return (qint64(kind) << 32) | quint32(id); }
    BackendGateway *m_gateway;
    AssetTypeStorage *m_types;
    QCache<qint64, AssetBundle> m_bundles;
};

// Reads one asset answer into a bundle, cached under the kind and the id
// the request asked for.
class AssetReader : public vesk::AbstractDataParser
{
public:
    AssetReader(AssetCache *cache, const AssetTypeStorage *types, AssetCache::Kind kind, int requestedId);
    bool read(QIODevice *device) override;

private:
    AssetCache *m_cache;
    const AssetTypeStorage *m_types;
    AssetCache::Kind m_kind;
    int m_requestedId;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODASSETS_H
