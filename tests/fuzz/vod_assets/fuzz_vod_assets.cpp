// Fuzz target for asset answers: the bytes are read as a movie's and a
// season's assets into the cache, then the bundles are asked for their
// assets and defaults.
#include "vod/sdpvodassets.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_vod_assets";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    using namespace Sdp::Vod;
    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    AssetTypeStorage types(nullptr);
    types.add(AssetType::Builder().externalId(1).sortOrder(1).format(AssetType::SD).build());
    types.add(AssetType::Builder().externalId(2).sortOrder(2).format(AssetType::HD).build());
    types.add(AssetType::Builder().externalId(3).sortOrder(2).format(AssetType::OTT_3D).build());
    AssetCache cache(nullptr, &types);
    for (AssetCache::Kind kind : {AssetCache::MovieAssets, AssetCache::SeasonAssets}) {
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        AssetReader reader(&cache, &types, kind, 7);
        reader.read(&buffer);
        if (AssetBundle *bundle = cache.assetBundleFor(7, kind)) {
            (void)bundle->defaultContentAsset();
            (void)bundle->defaultTrailerAsset();
            (void)bundle->contentAssetsWithOrderLessOrEqual(1);
            (void)bundle->typeIdsOfContentAssets();
            (void)bundle->contentAssetOfType(2).filename();
        }
    }
    for (int id = 0; id < 60; ++id)
        cache.insert(id, new AssetBundle);
    return 0;
}
