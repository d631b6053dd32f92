// Asset types, asset bundles and their default asset, the asset reader and
// the 50-bundle cache, and a load over the simulator.

#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platform/typed/sdpxmlmappings.h"
#include "vod/sdpvodassets.h"
#include "vodplatform.h"

#include "infrastructure/loaders/orvxmlanswer.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Sdp::Vod;

namespace {

AssetTypePtr type(int id, int order, AssetType::Format format, const QString &name = QString())
{
    return AssetType::Builder().externalId(id).sortOrder(order).format(format).name(name).build();
}

Asset asset(int id, const AssetTypePtr &assetType, Asset::VideoMaterialType material = Asset::Content)
{
    return Asset::Builder().id(id).type(assetType).videoMaterialType(material).build();
}

QList<int> idsOf(const QVector<Asset> &assets)
{
    QList<int> ids;
    for (const Asset &a : assets)
        ids << a.id();
    return ids;
}

bool readInto(AssetReader &reader, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(&buffer);
}

// A real file that counts the bytes it hands out.
class CountingFile : public QFile
{
public:
    using QFile::QFile;
    qint64 handedOut = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QFile::readData(data, maxSize);
        handedOut += qMax<qint64>(n, 0);
        return n;
    }
};

} // namespace

class tst_SdpVodAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assetTypes();
    void bundles();
    void defaultAsset_data();
    void defaultAsset();
    void reader_data();
    void reader();
    void readerParseBudget_data();
    void readerParseBudget();
    void movieAndSeasonWithOneId();
    void leastRecentlyUsedEviction();
    void loadOverThePlatform();
};

void tst_SdpVodAssets::assetTypes()
{
    QCOMPARE(type(1, 1, AssetType::OTT_HD)->format(), AssetType::OTT_HD);
    QCOMPARE(QString::fromLatin1(type(1, 1, AssetType::OTT_3D)->AssetType_format), QStringLiteral("OTT_3D"));
    AssetType lower;
    lower.AssetType_format = "hd";
    QCOMPARE(lower.format(), AssetType::UnknownFormat);
    QCOMPARE(type(1, 1, AssetType::UnknownFormat)->AssetType_format, QByteArray());
    QCOMPARE(type(1, 1, AssetType::SD, QStringLiteral("OTT"))->clearName(), QStringLiteral("SD"));
    QCOMPARE(type(1, 1, AssetType::SD, QStringLiteral("OTT_HD"))->clearName(), QStringLiteral("HD"));
    QCOMPARE(type(1, 1, AssetType::SD, QStringLiteral("OTT_3D"))->clearName(), QStringLiteral("3D"));
    QCOMPARE(type(1, 1, AssetType::SD, QStringLiteral("ott"))->clearName(), QStringLiteral("ott"));
    QCOMPARE(AssetType::Invalid->format(), AssetType::UnknownFormat);
    QCOMPARE(AssetType::Invalid->sortOrder(), -1);
    QVERIFY(AssetType::Invalid->clearName().isEmpty());
    QVERIFY(!Asset().isValid());
    QCOMPARE(Asset().type(), AssetType::Invalid);

    QVector<AssetTypePtr> types{type(1, 3, AssetType::SD), type(2, 1, AssetType::HD), type(3, 2, AssetType::SD)};
    sortByOrder(&types);
    QCOMPARE(types.at(0)->externalId(), 2);
    QCOMPARE(types.at(2)->externalId(), 1);
}

void tst_SdpVodAssets::bundles()
{
    const AssetTypePtr sd = type(1, 1, AssetType::SD);
    const AssetTypePtr hd = type(2, 2, AssetType::HD);
    const AssetTypePtr stereo = type(3, 3, AssetType::Stereo3D);
    const AssetBundle bundle(
        {asset(10, hd), asset(11, sd), asset(12, stereo), asset(13, sd, Asset::Trailer), asset(14, hd, Asset::NotGiven)});
    QCOMPARE(idsOf(bundle.contentAssets()), (QList<int>{11, 10, 12}));
    QCOMPARE(bundle.firstContentAsset().id(), 11);
    // Formats other than SD and HD come first.
    QCOMPARE(bundle.defaultContentAsset().id(), 12);
    QCOMPARE(AssetBundle({asset(10, hd), asset(11, sd)}).defaultContentAsset().id(), 11);
    QCOMPARE(bundle.firstTrailerAsset().id(), 13);
    QCOMPARE(bundle.contentAssetOfType(2).id(), 10);
    QVERIFY(!bundle.contentAssetOfType(9).isValid());
    QCOMPARE(bundle.trailerAssetOfType(1).id(), 13);
    QCOMPARE(idsOf(bundle.contentAssetsWithOrderLessOrEqual(2)), (QList<int>{11, 10}));
    QVERIFY(bundle.contentAssetsWithOrderLessOrEqual(-1).isEmpty());
    QCOMPARE(bundle.typeIdsOfContentAssets(), (QVector<int>{1, 2, 3}));
    QCOMPARE(bundle.typesOfTrailerAssets().size(), 1);
    const AssetBundle empty;
    QVERIFY(!empty.hasContentAssets());
    QVERIFY(!empty.hasTrailer());
    QVERIFY(!empty.firstContentAsset().isValid());
    QVERIFY(!empty.defaultTrailerAsset().isValid());
}

void tst_SdpVodAssets::defaultAsset_data()
{
    QTest::addColumn<QList<int>>("formats");
    QTest::addColumn<int>("expected");
    QTest::newRow("SD over HD") << QList<int>{AssetType::HD, AssetType::SD} << 1;
    QTest::newRow("OTT_HD over SD and HD") << QList<int>{AssetType::SD, AssetType::HD, AssetType::OTT_HD} << 2;
    QTest::newRow("unknown over SD") << QList<int>{AssetType::SD, AssetType::UnknownFormat} << 1;
    QTest::newRow("last of equals") << QList<int>{AssetType::HD, AssetType::HD} << 1;
    QTest::newRow("single") << QList<int>{AssetType::HD} << 0;
}

void tst_SdpVodAssets::defaultAsset()
{
    QFETCH(QList<int>, formats);
    QFETCH(int, expected);
    QVector<Asset> assets;
    for (int i = 0; i < formats.size(); ++i)
        assets << asset(i, type(i, i, AssetType::Format(formats.at(i))));
    QCOMPARE(AssetBundle::defaultAssetFor(assets).id(), expected);
    QVERIFY(!AssetBundle::defaultAssetFor({}).isValid());
}

void tst_SdpVodAssets::reader_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<QList<int>>("content");

    const QByteArray two = "<content><id>5</id><assets>"
                           "<asset><id>1</id><asset_type>2</asset_type><ifn>a.ts</ifn><type>CONTENT</type></asset>"
                           "<asset><id>2</id><asset_type>1</asset_type><ifn>b.ts</ifn><type>CONTENT</type></asset>"
                           "<asset><id>3</id><asset_type>1</asset_type><type>TRAILER</type></asset>"
                           "</assets></content>";
    QTest::newRow("two content assets") << SdpSimulator::rowsAnswer(two) << true << true << QList<int>{2, 1};
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + two << true << true << QList<int>{2, 1};
    QTest::newRow("no content") << SdpSimulator::rowsAnswer("<films/>") << true << false << QList<int>{};
    QTest::newRow("content without assets") << QByteArray("<response><content><id>5</id></content></response>") << true << true
                                            << QList<int>{};
    QTest::newRow("not XML") << QByteArray("<content><id>5") << false << false << QList<int>{};
    QTest::newRow("empty") << QByteArray() << false << false << QList<int>{};
    QTest::newRow("junk values") << QByteArray("<content><assets><asset><id>x</id><asset_type>99999999999</asset_type>"
                                               "<type>CONTENT</type><ifn/></asset></assets></content>")
                                 << true << true << QList<int>{0};
}

void tst_SdpVodAssets::reader()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, read);
    QFETCH(bool, cached);
    QFETCH(QList<int>, content);
    AssetTypeStorage types(nullptr);
    types.add(type(1, 1, AssetType::SD));
    types.add(type(2, 2, AssetType::HD));
    AssetCache cache(nullptr, &types);
    AssetReader reader(&cache, &types, AssetCache::MovieAssets, 5);
    QCOMPARE(readInto(reader, answer), read);
    QCOMPARE(cache.hasAssets(5), cached);
    if (!cached)
        return;
    AssetBundle *bundle = cache.assetBundleFor(5);
    QVERIFY(bundle);
    QCOMPARE(idsOf(bundle->contentAssets()), content);
    QVERIFY(!bundle->hasTrailer());
    if (content.size() == 2) {
        QCOMPARE(bundle->firstContentAsset().filename(), QByteArray("b.ts"));
        QCOMPARE(bundle->firstContentAsset().type()->externalId(), 1);
    } else if (content == QList<int>{0}) {
        QCOMPARE(bundle->firstContentAsset().type(), AssetType::Invalid);
    }
}

void tst_SdpVodAssets::readerParseBudget_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("readWhole");
    const QByteArray asset = "<asset><id>1</id><type>CONTENT</type></asset>";
    const QByteArray head = "<content><id>5</id><assets>";
    const QByteArray tail = "</assets></content>";
    QTest::newRow("within the budget") << head + asset + tail << true << true;
    QTest::newRow("bytes over the budget") << head + asset.repeated(200) + tail << false << false;
    // Few bytes, but a tree over the budget.
    QTest::newRow("tree over the budget") << head + QByteArray("<a/>").repeated(200) + tail << false << true;
}

// The reader holds to the parse budget, and stops reading an answer as
// soon as its size passes it.
void tst_SdpVodAssets::readerParseBudget()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, read);
    QFETCH(bool, readWhole);
    const qint64 budget = 2000;
    const qint64 defaultBudget = Orv::maxParseBytes();
    Orv::setMaxParseBytes(budget);
    QTemporaryDir dir;
    CountingFile file(dir.filePath(QStringLiteral("assets.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(answer);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    AssetTypeStorage types(nullptr);
    AssetCache cache(nullptr, &types);
    AssetReader reader(&cache, &types, AssetCache::MovieAssets, 5);
    const bool result = reader.read(&file);
    Orv::setMaxParseBytes(defaultBudget);
    QCOMPARE(result, read);
    QCOMPARE(cache.hasAssets(5), read);
    QCOMPARE(file.handedOut, readWhole ? qint64(answer.size()) : 0);
}

void tst_SdpVodAssets::movieAndSeasonWithOneId()
{
    AssetTypeStorage types(nullptr);
    AssetCache cache(nullptr, &types);
    AssetReader movie(&cache, &types, AssetCache::MovieAssets, 40);
    AssetReader season(&cache, &types, AssetCache::SeasonAssets, 40);
    QVERIFY(readInto(movie, "<content><id>40</id><assets><asset><id>1</id><type>CONTENT</type></asset></assets></content>"));
    QVERIFY(readInto(season, "<content><id>40</id><assets><asset><id>2</id><type>CONTENT</type></asset></assets></content>"));
    QCOMPARE(cache.assetBundleFor(40, AssetCache::MovieAssets)->firstContentAsset().id(), 1);
    QCOMPARE(cache.assetBundleFor(40, AssetCache::SeasonAssets)->firstContentAsset().id(), 2);
}

void tst_SdpVodAssets::leastRecentlyUsedEviction()
{
    AssetCache cache(nullptr);
    for (int id = 1; id <= AssetCache::MaxBundles; ++id)
        cache.insert(id, new AssetBundle);
    // Reading bundle 1 protects it; asking whether 2 is there does not.
    QVERIFY(cache.hasAssets(2));
    QVERIFY(cache.assetBundleFor(1));
    cache.insert(51, new AssetBundle);
    QVERIFY(cache.hasAssets(1));
    QVERIFY(!cache.hasAssets(2));
    QVERIFY(cache.hasAssets(51));
    // Replacing under one key keeps the count.
    cache.insert(51, new AssetBundle({asset(7, AssetType::Invalid)}));
    QVERIFY(cache.hasAssets(3));
    QCOMPARE(cache.assetBundleFor(51)->firstContentAsset().id(), 7);
}

void tst_SdpVodAssets::loadOverThePlatform()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    platform.routes.generate(3, SdpVodRoutes::Shape(), VodPlatform::nowSeconds());
    const int movieId = platform.routes.packageMovies.value(1).first();
    const int seasonId = platform.routes.packageSeasons.value(1).first();
    Orv::registerSdpXmlMappings();
    Sdp::OrvSdpPlatformClient client(platform.client.get());
    Sdp::BackendGateway gateway(&client);
    AssetTypeStorage types(&gateway);
    types.load();
    QTRY_COMPARE_WITH_TIMEOUT(types.count(), 2, 10000);
    AssetCache cache(&gateway, &types);
    Orv::AsyncTaskResult *result = cache.load(movieId);
    QVERIFY(result);
    QTRY_VERIFY_WITH_TIMEOUT(cache.hasAssets(movieId), 10000);
    AssetBundle *bundle = cache.assetBundleFor(movieId);
    QCOMPARE(bundle->defaultContentAsset().type()->format(), AssetType::SD);
    QVERIFY(bundle->hasTrailer());
    QVERIFY(!cache.hasAssets(movieId, AssetCache::SeasonAssets));
    // A season with the same id as a movie keeps its own bundle.
    platform.routes.assets.insert(movieId, platform.routes.assets.value(seasonId));
    QVERIFY(cache.loadSeason(movieId));
    QTRY_VERIFY_WITH_TIMEOUT(cache.hasAssets(movieId, AssetCache::SeasonAssets), 10000);
    QCOMPARE(cache.assetBundleFor(movieId, AssetCache::SeasonAssets)->contentAssets().size(), 1);
    QCOMPARE(cache.assetBundleFor(movieId)->contentAssets().size(), 2);
    QCOMPARE(platform.sim.requestsFor(QStringLiteral("ContentBundle/list_assets")).size(), 1);
}

QTEST_GUILESS_MAIN(tst_SdpVodAssets)
#include "tst_sdpvodassets.moc"
