#include "vod/sdpvodassets.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/veskxmlreading_p.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QIODevice>

#include <pugixml.hpp>

#include <cstring>

namespace Sdp {
namespace Vod {

AssetBundle::AssetBundle(const QVector<Asset> &assets)
{
    for (const Asset &asset : assets) {
        if (asset.videoMaterialType() == Asset::Content)
            m_content << asset;
        else if (asset.videoMaterialType() == Asset::Trailer)
            m_trailers << asset;
    }
    sortByTypeSortOrder(&m_content);
    sortByTypeSortOrder(&m_trailers);
}

Asset AssetBundle::firstContentAsset() const
{
    return m_content.isEmpty() ? Asset() : m_content.first();
}

Asset AssetBundle::firstTrailerAsset() const
{
    return m_trailers.isEmpty() ? Asset() : m_trailers.first();
}

Asset AssetBundle::contentAssetOfType(int typeExternalId) const
{
    for (const Asset &asset : m_content) {
        if (asset.type()->externalId() == typeExternalId)
            return asset;
    }
    return Asset();
}

Asset AssetBundle::trailerAssetOfType(int typeExternalId) const
{
    for (const Asset &asset : m_trailers) {
        if (asset.type()->externalId() == typeExternalId)
            return asset;
    }
    return Asset();
}

QVector<Asset> AssetBundle::contentAssetsWithOrderLessOrEqual(int sortOrder) const
{
    QVector<Asset> assets;
    if (sortOrder == -1)
        return assets;
    for (const Asset &asset : m_content) {
        if (asset.type()->sortOrder() <= sortOrder)
            assets << asset;
    }
    return assets;
}

QVector<int> AssetBundle::typeIdsOfContentAssets() const
{
    QVector<int> ids;
    for (const Asset &asset : m_content)
        ids << asset.type()->externalId();
    return ids;
}

QVector<AssetTypePtr> AssetBundle::typesOfTrailerAssets() const
{
    QVector<AssetTypePtr> types;
    for (const Asset &asset : m_trailers)
        types << asset.type();
    return types;
}

Asset AssetBundle::defaultAssetFor(const QVector<Asset> &assets)
{
    if (assets.isEmpty())
        return Asset();
    if (assets.size() == 1)
        return assets.first();
    auto preference = [](const Asset &asset) {
        switch (asset.type()->format()) {
        case AssetType::SD: return 2;
        case AssetType::HD: return 1;
        default: return 3;
        }
    };
    int best = 0;
    for (int i = 1; i < int(assets.size()); ++i) {
        if (preference(assets.at(i)) >= preference(assets.at(best)))
            best = i;
    }
    return assets.at(best);
}

AssetTypeStorage::AssetTypeStorage(BackendGateway *gateway) : m_gateway(gateway)
{ }

void AssetTypeStorage::load()
{
    if (!m_gateway)
        return;
    Orv::AsyncTaskResult *result = m_gateway->loadAssetTypes(&m_types);
    if (result)
        result->setListener(this);
}

void AssetTypeStorage::onReady(Orv::AsyncTaskResult *)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << "ASSET_TYPE_STORAGE:" << m_types.size() << "asset types loaded";
}

AssetTypePtr AssetTypeStorage::assetType(int externalId) const
{
    for (const AssetTypePtr &type : m_types) {
        if (type && type->externalId() == externalId)
            return type;
    }
    return AssetTypePtr();
}

void AssetTypeStorage::add(const AssetTypePtr &type)
{
    m_types << type;
}

AssetCache::AssetCache(BackendGateway *gateway, AssetTypeStorage *types)
    : m_gateway(gateway)
    , m_types(types)
    , m_bundles(MaxBundles)
{ }

bool AssetCache::hasAssets(int id, Kind kind) const
{
    return m_bundles.contains(key(id, kind));
}

AssetBundle *AssetCache::assetBundleFor(int id, Kind kind)
{
    return m_bundles.object(key(id, kind));
}

void AssetCache::insert(int id, AssetBundle *bundle, Kind kind)
{
    // Drop the replaced bundle first, so that replacing never evicts another.
    m_bundles.remove(key(id, kind));
    m_bundles.insert(key(id, kind), bundle ? bundle : new AssetBundle, 1);
}

Orv::AsyncTaskResult *AssetCache::load(int movieId)
{
    if (!m_gateway)
        return nullptr;
    return m_gateway->loadMovieAssets(movieId, new AssetReader(this, m_types, MovieAssets, movieId));
}

Orv::AsyncTaskResult *AssetCache::loadSeason(int seasonId)
{
    if (!m_gateway)
        return nullptr;
    return m_gateway->loadSeasonAssets(seasonId, new AssetReader(this, m_types, SeasonAssets, seasonId));
}

AssetReader::AssetReader(AssetCache *cache, const AssetTypeStorage *types, AssetCache::Kind kind, int requestedId)
    : m_cache(cache)
    , m_types(types)
    , m_kind(kind)
    , m_requestedId(requestedId)
{ }

bool AssetReader::read(QIODevice *device)
{
    if (!device)
        return false;
    QByteArray buffer;
    pugi::xml_document document;
    QString error;
    if (!vesk::loadDocument(device, &buffer, &document, &error, vesk::DocumentBudget::Parse)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "ASSETS:" << error;
        return false;
    }
    const pugi::xml_node content =
        document.find_node([](const pugi::xml_node &node) { return std::strcmp(node.name(), "content") == 0; });
    if (!content)
        return true;
    const int answered = content.child("id").text().as_int(0);
    if (answered != m_requestedId)
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "ASSETS:"
                                                    << "answer for" << answered << "to the request for" << m_requestedId;
    QVector<Asset> assets;
    for (const pugi::xml_node &element : content.child("assets").children("asset")) {
        Asset::Builder asset;
        for (const pugi::xml_node &field : element.children()) {
            const pugi::xml_text text = field.text();
            if (!text)
                continue;
            const char *name = field.name();
            if (std::strcmp(name, "id") == 0) {
                asset.id(text.as_int(0));
            } else if (std::strcmp(name, "asset_type") == 0) {
                const AssetTypePtr type = m_types ? m_types->assetType(text.as_int(0)) : AssetTypePtr();
                if (type)
                    asset.type(type);
            } else if (std::strcmp(name, "ifn") == 0) {
                asset.filename(QByteArray(text.get()));
            } else if (std::strcmp(name, "type") == 0) {
                if (std::strcmp(text.get(), "CONTENT") == 0)
                    asset.videoMaterialType(Asset::Content);
                else if (std::strcmp(text.get(), "PREVIEW") == 0)
                    asset.videoMaterialType(Asset::Trailer);
            }
        }
        assets << asset.build();
    }
    if (m_cache)
        m_cache->insert(m_requestedId, new AssetBundle(assets), m_kind);
    return true;
}

} // namespace Vod
} // namespace Sdp
