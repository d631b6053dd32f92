// Price and ownership of one 12-row page of the VOD catalogue: for each
// row the price text (a purchase options finder filled by the module) and
// the purchase summary, over a generated catalogue loaded from the local
// simulator: 20 000 movies in 100 packages, 2 000 services (the packages,
// their season and serial packages, 1 700 subscriptions of which every
// tenth is active), 1 000 price lists (10 per package, two of them for the
// movies' asset types) and 500 purchases. Against the floor: the rows'
// price-list lookups alone (priceListsByPackages with the row's packages
// and asset types).
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpvodassets.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"
#include "vodmodulerig.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

VodModuleRig *rig = nullptr;
QList<OrvDataStorageItem> page;
QList<QVector<int>> pageAssetTypes;
double moduleNs = 0;
double floorNs = 0;

void BM_Module_PriceAndOwnershipOfAPage(benchmark::State &state)
{
    Sdp::Vod::PurchaseInfoAggregator *aggregator = rig->module->purchaseInfoAggregator();
    int priced = 0;
    for (auto _ : state) {
        priced = 0;
        for (const OrvDataStorageItem &movie : std::as_const(page)) {
            const QString price = aggregator->movieMinPrice(movie);
            const Sdp::Vod::PurchaseSummary summary = aggregator->purchaseSummaryForMovie(movie);
            benchmark::DoNotOptimize(summary);
            priced += price.isEmpty() ? 0 : 1;
        }
    }
    state.counters["priced_rows"] = priced;
}

void BM_Floor_PriceListLookupsOfAPage(benchmark::State &state)
{
    Sdp::PriceListStorage *priceLists = rig->module->priceLists();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int row = 0; row < page.size(); ++row) {
            const QList<Sdp::PriceList> lists =
                priceLists->priceListsByPackages(OrvSdpMovieHelper::packageIds(page.at(row)), pageAssetTypes.at(row));
            found += int(lists.size());
        }
    }
    state.counters["price_lists"] = found;
}

BENCHMARK(BM_Module_PriceAndOwnershipOfAPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_PriceListLookupsOfAPage)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const double ns = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
            if (run.benchmark_name().find("BM_Module_") == 0)
                moduleNs = ns;
            else if (run.benchmark_name().find("BM_Floor_") == 0)
                floorNs = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

bool prepare(VodModuleRig *platform)
{
    SdpVodRoutes::Shape shape;
    shape.packages = 100;
    shape.moviesPerPackage = 200;
    shape.serialsPerPackage = 0;
    if (!platform->start(shape, false))
        return false;
    // Every generated movie stays: none has ended yet.
    for (SdpVodRoutes::Row &row : platform->routes.movies) {
        if (row.fields.contains("eDate") && row.fields.value("eDate").toLongLong() < qint64(VodModuleRig::nowSeconds()))
            row.fields.remove("eDate");
    }
    for (int p = 1; p <= shape.packages; ++p) {
        QByteArray rules;
        for (int i = 0; i < 10; ++i) {
            const QByteArray id = QByteArray::number(p * 100 + i);
            rules += "<row><id>" + id + "</id><cur_id>" + id + "</cur_id><cur_price>" + QByteArray::number(9900 + 100 * i)
                     + "</cur_price><cur_assetTypeExt>" + QByteArray::number(1 + i) + "</cur_assetTypeExt><cur_duration>172800"
                     + "</cur_duration></row>";
        }
        platform->routes.usageRules.insert(p, rules);
    }
    // 300 package services so far; 1 700 subscriptions over packages no
    // movie is in, every tenth active.
    TestServiceControl *services = platform->factory.services;
    const QString abonement = QStringLiteral("VODABONEMENT");
    // Records of one storage, as the service controller keeps them.
    static OrvDataStorage serviceRows(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("type"),
                                                                  QStringLiteral("packageId : int"), QStringLiteral("unlimited : bool")}));
    for (int i = 0; i < 1700; ++i) {
        OrvDataStorageItem item(&serviceRows);
        item.insert("id", 20000 + i);
        item.insert("type", abonement);
        item.insert("packageId", 30000 + i);
        item.insert("unlimited", true);
        services->all[abonement] << item;
        services->displayable[abonement] << item;
        if (i % 10 == 0) {
            services->active[abonement] << item;
            services->activeIds.insert(OrvId(20000 + i));
        }
    }
    platform->module->setEnabled(true);
    if (!platform->load())
        return false;
    const int movies = platform->module->movieStorage()->moviesCount();
    const int priceLists = platform->module->priceLists()->size();
    if (movies != 20000 || priceLists != 1000) {
        std::fprintf(stderr, "%d movies, %d price lists\n", movies, priceLists);
        return false;
    }
    // 500 purchases of movies spread over the catalogue, three of them on
    // the page.
    QRandomGenerator random(11);
    const uint now = VodModuleRig::nowSeconds();
    Sdp::PurchaseRecords *records = platform->module->purchaseRecords();
    for (int i = 0; i < 500; ++i) {
        const int id = i < 3 ? 1000 + 4 * i : 1000 + int(random.bounded(20000));
        records->addRecord(Sdp::PurchaseRecord::Builder()
                               .contentId(id)
                               .contentType(Sdp::ContentMovie)
                               .startTime(now - 3600)
                               .duration(86400)
                               .isForever(i % 7 == 0)
                               .assetTypeSortOrder(1 + i % 2)
                               .build());
    }
    // The page: 12 rows of package 1, with their assets.
    for (int id : platform->routes.packageMovies.value(1).mid(0, 12)) {
        platform->module->assetCache()->load(id);
        page << platform->module->movie(OrvId(id));
    }
    for (const OrvDataStorageItem &movie : std::as_const(page)) {
        const int id = OrvSdpMovieHelper::id(movie);
        for (int wait = 0; wait < 1000 && !platform->module->assetCache()->hasAssets(id); ++wait)
            QTest::qWait(10);
        Sdp::Vod::AssetBundle *bundle = platform->module->assetCache()->assetBundleFor(id);
        if (!bundle) {
            std::fprintf(stderr, "no assets for movie %d\n", id);
            return false;
        }
        pageAssetTypes << bundle->typeIdsOfContentAssets();
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
    VodModuleRig platform;
    if (!prepare(&platform)) {
        std::fprintf(stderr, "catalogue, price lists or assets did not load\n");
        return 1;
    }
    rig = &platform;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (moduleNs > 0 && floorNs > 0)
        std::printf("page of 12 rows at 20000 movies: price and ownership %.1f us; price-list lookups %.1f us; %.2fx (goal 3x)\n",
                    moduleNs / 1e3, floorNs / 1e3, moduleNs / floorNs);
    page.clear();
    return 0;
}
