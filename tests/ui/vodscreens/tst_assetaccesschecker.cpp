// Which copies of a movie the account may watch and rewind, by what it
// bought, over the VOD module's real asset cache and purchase records on the
// simulator's catalogue.

#include "core/orvconfig.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/sdpvodassets.h"
#include "vodmodulerig.h"
#include "vodscreens/assetaccesschecker.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>

using Zu::Vod::Domain::AssetAccessChecker;

namespace {

// Types by external id: the known formats, one the catalogue does not know
// ("UHD") and, for asset type 99, none at all.
const QByteArray kAssetTypes = [] {
    const struct
    {
        int id;
        const char *name;
        const char *format;
    } types[] = {{1, "SD", "SD"}, {2, "HD", "HD"}, {3, "OTT_HD", "OTT_HD"}, {4, "3D", "3D"}, {5, "OTT_3D", "OTT_3D"}, {6, "4K", "UHD"}};
    QByteArray rows;
    for (const auto &type : types) {
        const QByteArray id = QByteArray::number(type.id);
        rows += "<row><AssetType_name>" + QByteArray(type.name) + "</AssetType_name><AssetType_sortOrder>" + id
                + "</AssetType_sortOrder><AssetType_externalId>" + id + "</AssetType_externalId><AssetType_format>"
                + type.format + "</AssetType_format></row>";
    }
    return rows;
}();

// Content assets named by their files, of the given types.
QByteArray assetsAnswer(const QList<QPair<QByteArray, int>> &assets)
{
    QByteArray answer;
    int id = 1;
    for (const auto &asset : assets) {
        answer += "<asset><id>" + QByteArray::number(id++) + "</id><asset_type>" + QByteArray::number(asset.second)
                  + "</asset_type><ifn>" + asset.first + "</ifn><type>CONTENT</type></asset>";
    }
    // A trailer never counts.
    return answer + "<asset><id>99</id><asset_type>3</asset_type><ifn>trailer</ifn><type>PREVIEW</type></asset>";
}

// The bundles, each under a content id of its own.
const QMap<QString, QPair<int, QList<QPair<QByteArray, int>>>> kBundles = {
    {QStringLiteral("SD/HD/OTT_HD"), {5001, {{"sd", 1}, {"hd", 2}, {"ott_hd", 3}}}},
    {QStringLiteral("two HD"), {5002, {{"hd1", 2}, {"hd2", 2}}}},
    {QStringLiteral("3D/OTT_3D"), {5003, {{"sd", 1}, {"3d", 4}, {"ott_3d", 5}}}},
    {QStringLiteral("none"), {5004, {}}},
    {QStringLiteral("no asset type"), {5005, {{"sd", 1}, {"untyped", 99}}}},
    {QStringLiteral("unknown format"), {5006, {{"uhd", 6}, {"3d", 4}}}},
};

const int kSubscription = 900;

QByteArray purchaseRow(int contentId, const QByteArray &extra, bool season)
{
    const uint now = VodModuleRig::nowSeconds();
    return "<row><id>" + QByteArray::number(contentId) + "</id>" + extra + "<start_date>" + QByteArray::number(now - 60)
           + "</start_date><stop_date>" + QByteArray::number(now + 86400) + "</stop_date><ss_discr>"
           + (season ? "CONTENTBUNDLEPACKAGE" : "VODPACKAGE") + "</ss_discr></row>";
}

QStringList names(const QVector<Sdp::Vod::Asset> &assets)
{
    QStringList list;
    for (const Sdp::Vod::Asset &asset : assets)
        list << QString::fromLatin1(asset.filename());
    return list;
}

QString name(const Sdp::Vod::Asset &asset)
{
    return asset.isValid() ? QString::fromLatin1(asset.filename()) : QStringLiteral("-");
}

} // namespace

class tst_AssetAccessChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_rig.reset(); }
    void access_data();
    void access();
    void indexByFormatSearchesFromTheEnd();

private:
    // Answers the account's purchases with the rows and reloads them.
    bool buy(const QByteArray &rows);

    std::unique_ptr<VodModuleRig> m_rig;
    QByteArray m_purchased;
    int m_episodeId = -1;
    int m_seasonId = -1;
};

void tst_AssetAccessChecker::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    m_rig = std::make_unique<VodModuleRig>();
    QVERIFY(m_rig->start());
    m_rig->routes.assetTypes = kAssetTypes;
    for (const auto &bundle : kBundles)
        m_rig->routes.assets.insert(bundle.first, assetsAnswer(bundle.second));
    // A subscription over the first package, active only where a row says.
    OrvDataStorageItem abonement;
    abonement.insert("id", kSubscription);
    abonement.insert("type", QStringLiteral("VODABONEMENT"));
    abonement.insert("packageId", 1);
    abonement.insert("unlimited", true);
    m_rig->factory.services->all[QStringLiteral("VODABONEMENT")] = {abonement};
    m_rig->sim.setHandler(QStringLiteral("ServiceAccount/list_purchased"), [this](const SdpSimulator::Request &) {
        SdpSimulator::Response response;
        response.body = SdpSimulator::rowsAnswer(m_purchased);
        return response;
    });
    QVERIFY(m_rig->load());
    m_seasonId = m_rig->routes.packageSeasons.value(1).value(0);
    m_episodeId = m_rig->routes.seasons.value(m_seasonId).vectors.value("movies").value(0);
    QVERIFY(m_episodeId > 0);
    Sdp::Vod::AssetCache *cache = m_rig->module->assetCache();
    for (const auto &bundle : kBundles)
        cache->load(bundle.first);
    for (const auto &bundle : kBundles)
        QTRY_VERIFY_WITH_TIMEOUT(cache->hasAssets(bundle.first), 10000);
}

bool tst_AssetAccessChecker::buy(const QByteArray &rows)
{
    m_purchased = rows;
    Sdp::PurchaseRecords *records = m_rig->module->purchaseRecords();
    QSignalSpy reloaded(records, &Sdp::PurchaseRecords::reloaded);
    records->reload();
    return !reloaded.isEmpty() || reloaded.wait(10000);
}

void tst_AssetAccessChecker::access_data()
{
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QStringList>("assets");
    QTest::addColumn<QString>("defaultAsset");
    QTest::addColumn<QString>("asset3d");
    QTest::addColumn<QStringList>("rewindable");
    QTest::addColumn<QStringList>("types");

    const QStringList all = {QStringLiteral("bonus"), QStringLiteral("abonement"), QStringLiteral("subscription"),
                             QStringLiteral("season by bonus")};
    for (const QString &purchase : all) {
        auto row = [&](const char *bundle) {
            return &(QTest::addRow("%s, %s", qPrintable(purchase), bundle) << purchase << QString::fromLatin1(bundle));
        };
        *row("SD/HD/OTT_HD") << QStringList{"sd", "hd", "ott_hd"} << "ott_hd" << "-" << QStringList{"sd", "hd", "ott_hd"}
                             << QStringList{"SD", "HD", "OTT_HD"};
        // Of equal formats the later one in the bundle.
        *row("two HD") << QStringList{"hd1", "hd2"} << "hd2" << "-" << QStringList{"hd1", "hd2"} << QStringList{"HD", "HD"};
        *row("3D/OTT_3D") << QStringList{"sd", "3d", "ott_3d"} << "sd" << "ott_3d" << QStringList{"sd", "3d", "ott_3d"}
                          << QStringList{"SD", "3D", "OTT_3D"};
        *row("none") << QStringList() << "-" << "-" << QStringList() << QStringList();
        // Everything open: the typeless copy too.
        *row("no asset type") << QStringList{"untyped", "sd"} << "sd" << "-" << QStringList{"untyped", "sd"}
                              << QStringList{QString(), "SD"};
        *row("unknown format") << QStringList{"3d", "uhd"} << "uhd" << "3d" << QStringList{"3d", "uhd"} << QStringList{"3D", "4K"};
    }

    auto row = [](const char *purchase, const char *bundle) {
        return &(QTest::addRow("%s, %s", purchase, bundle) << QString::fromLatin1(purchase) << QString::fromLatin1(bundle));
    };
    // Nothing bought: nothing to view, only a copy "below" every order
    // could be rewound; the typeless one cannot.
    for (const char *bundle : {"SD/HD/OTT_HD", "two HD", "3D/OTT_3D", "none", "no asset type", "unknown format"})
        *row("none", bundle) << QStringList() << "-" << "-" << QStringList() << QStringList();
    // A rental of SD: the copies up to SD's order, the best of them.
    *row("SD price list", "SD/HD/OTT_HD") << QStringList{"sd"} << "sd" << "-" << QStringList{"sd"} << QStringList{"SD"};
    *row("SD price list", "two HD") << QStringList() << "-" << "-" << QStringList() << QStringList();
    *row("SD price list", "3D/OTT_3D") << QStringList{"sd"} << "sd" << "-" << QStringList{"sd"} << QStringList{"SD"};
    *row("SD price list", "none") << QStringList() << "-" << "-" << QStringList() << QStringList();
    // The typeless copy reads as order -1, below SD: neither shown nor
    // rewound.
    *row("SD price list", "no asset type") << QStringList{"sd"} << "sd" << "-" << QStringList{"sd"} << QStringList{"SD"};
    *row("SD price list", "unknown format") << QStringList() << "-" << "-" << QStringList() << QStringList();
}

void tst_AssetAccessChecker::access()
{
    QFETCH(QString, purchase);
    QFETCH(QString, bundle);
    QFETCH(QStringList, assets);
    QFETCH(QString, defaultAsset);
    QFETCH(QString, asset3d);
    QFETCH(QStringList, rewindable);
    QFETCH(QStringList, types);

    const int movieId = purchase == QLatin1String("season by bonus") ? m_episodeId : 1001;
    QByteArray rows;
    if (purchase == QLatin1String("SD price list"))
        rows = purchaseRow(movieId, "<cur_id>8001</cur_id><assetTypeSortOrder>1</assetTypeSortOrder>", false);
    else if (purchase == QLatin1String("bonus"))
        rows = purchaseRow(movieId, "<su_discr>BONUSSERVICEUSAGE</su_discr>", false);
    else if (purchase == QLatin1String("abonement"))
        rows = purchaseRow(movieId, "<abId>" + QByteArray::number(kSubscription) + "</abId>", false);
    else if (purchase == QLatin1String("season by bonus"))
        rows = purchaseRow(m_seasonId, "<su_discr>BONUSSERVICEUSAGE</su_discr>", true);
    QVERIFY(buy(rows));
    TestServiceControl *services = m_rig->factory.services;
    const bool subscribed = purchase == QLatin1String("subscription");
    services->active[QStringLiteral("VODABONEMENT")] = subscribed ? services->all.value(QStringLiteral("VODABONEMENT"))
                                                                  : QList<OrvDataStorageItem>();
    services->activeIds.remove(OrvId(kSubscription));
    if (subscribed)
        services->activeIds.insert(OrvId(kSubscription));
    m_rig->client->account().state = OrvSDPAccount::Active;

    const OrvDataStorageItem movie = m_rig->module->movie(OrvId(movieId));
    QVERIFY(!movie.isEmpty());
    Sdp::Vod::AssetBundle *assetBundle = m_rig->module->assetCache()->assetBundleFor(kBundles.value(bundle).first);
    QVERIFY(assetBundle);
    const AssetAccessChecker checker(movie, m_rig->module->purchaseRecords(), m_rig->module.get());

    QCOMPARE(checker.isAllAssetsAvailable(), purchase != QLatin1String("none") && purchase != QLatin1String("SD price list"));
    QCOMPARE(names(checker.availableAssetsForView(assetBundle)), assets);
    QCOMPARE(name(checker.defaultAssetForView(assetBundle)), defaultAsset);
    QCOMPARE(name(checker.asset3dForView(assetBundle)), asset3d);
    QStringList rewound;
    for (const Sdp::Vod::Asset &asset : assetBundle->contentAssets()) {
        if (checker.canRewindAsset(asset))
            rewound << QString::fromLatin1(asset.filename());
    }
    rewound.sort();
    rewindable.sort();
    QCOMPARE(rewound, rewindable);
    QStringList typeNames;
    for (const Sdp::Vod::AssetTypePtr &type : checker.assetTypesForView(assetBundle))
        typeNames << type->name();
    QCOMPARE(typeNames, types);
    // A missing bundle has nothing.
    QVERIFY(checker.availableAssetsForView(nullptr).isEmpty());
    QVERIFY(!checker.defaultAssetForView(nullptr).isValid());
}

void tst_AssetAccessChecker::indexByFormatSearchesFromTheEnd()
{
    Sdp::Vod::AssetBundle *bundle = m_rig->module->assetCache()->assetBundleFor(kBundles.value(QStringLiteral("two HD")).first);
    QVERIFY(bundle);
    const QVector<Sdp::Vod::Asset> assets = bundle->contentAssets();
    QCOMPARE(AssetAccessChecker::indexAssetByFormat(Sdp::Vod::AssetType::HD, assets), 1);
    QCOMPARE(AssetAccessChecker::indexAssetByFormat(Sdp::Vod::AssetType::SD, assets), -1);
    QCOMPARE(AssetAccessChecker::indexAssetByFormat(Sdp::Vod::AssetType::HD, {}), -1);
}

QTEST_GUILESS_MAIN(tst_AssetAccessChecker)
#include "tst_assetaccesschecker.moc"
