// Price and ownership of one 12-row page of the VOD catalogue: for each
// row the price text (a purchase options finder filled by the module) and
// the purchase summary, over a generated catalogue loaded from the local
// simulator: 20 000 movies in 100 packages, 2 000 services in the real
// service controller (the 100 VOD packages, 200 channel packages, 1 700
// subscriptions of which every tenth is active), 1 000 price lists (10 per
// package, two of them for the movies' asset types) and 500 purchases.
// Against the floor: the rows' price-list lookups alone
// (priceListsByPackages with the row's packages and asset types). The same
// page with the controller answering by plain scans shows what its
// package index saves.
#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sdpservicestateinaccountstorage.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservicestateinaccount.h"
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

// The product's controller; with scans set it answers the package
// questions by the plain scans of the interface.
class ScanSwitchServiceController : public OrvSDPServiceController
{
public:
    using OrvSDPServiceController::OrvSDPServiceController;
    bool scans = false;
    QList<OrvDataStorageItem> displayableServicesForPackages(const QString &type, const QVector<int> &ids) const override
    {
        return scans ? OrvSdpServiceControl::displayableServicesForPackages(type, ids)
                     : OrvSDPServiceController::displayableServicesForPackages(type, ids);
    }
    QList<OrvDataStorageItem> activeServicesForPackages(const QString &type, const QVector<int> &ids) const override
    {
        return scans ? OrvSdpServiceControl::activeServicesForPackages(type, ids)
                     : OrvSDPServiceController::activeServicesForPackages(type, ids);
    }
};

ScanSwitchServiceController *controller = nullptr;
VodModuleRig *rig = nullptr;
QList<OrvDataStorageItem> page;
QList<QVector<int>> pageAssetTypes;
double moduleNs = 0;
double floorNs = 0;
double scanNs = 0;

void priceAndOwnershipOfAPage(benchmark::State &state)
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

void BM_Module_PriceAndOwnershipOfAPage(benchmark::State &state)
{
    controller->scans = false;
    priceAndOwnershipOfAPage(state);
}

void BM_Scans_PriceAndOwnershipOfAPage(benchmark::State &state)
{
    controller->scans = true;
    priceAndOwnershipOfAPage(state);
    controller->scans = false;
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
BENCHMARK(BM_Scans_PriceAndOwnershipOfAPage)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // With repetitions the median, reported after the repetitions,
            // stands for the row; the other aggregates are no times.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.benchmark_name().find("BM_Module_") == 0)
                moduleNs = ns;
            else if (run.benchmark_name().find("BM_Floor_") == 0)
                floorNs = ns;
            else if (run.benchmark_name().find("BM_Scans_") == 0)
                scanNs = ns;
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
    // The VOD packages, 200 channel packages and 1 700 subscriptions over
    // packages no movie is in, every tenth active.
    controller->createSchema();
    controller->createIndexes();
    OrvDataStorage *serviceRows = controller->serviceStorage();
    OrvDataStorage *stateRows = controller->serviceStateStorage()->storage();
    const auto addService = [&](int id, const char *type, int packageId, bool active) {
        OrvDataStorageItem item(serviceRows);
        item.insert("id", id);
        item.insert("type", QLatin1String(type));
        item.insert("packageId", packageId);
        item.insert("unlimited", true);
        item.insert("subscribeMode", 1);
        item.insert("sortOrder", id % 17);
        serviceRows->insert(item);
        if (!active)
            return;
        OrvDataStorageItem state(stateRows);
        state.insert("id", id);
        state.insert("serviceState", int(Sdp::ServiceStateInAccount::Subscribed));
        state.insert("startDate", VodModuleRig::nowSeconds() - 3600);
        state.insert("endDate", VodModuleRig::nowSeconds() + 30 * 86400);
        stateRows->insert(state);
    };
    for (int p = 1; p <= shape.packages; ++p)
        addService(p, "VODPACKAGE", p, false);
    for (int i = 0; i < 200; ++i)
        addService(10000 + i, "CHANNELPACKAGE", 10000 + i, i % 2 == 0);
    for (int i = 0; i < 1700; ++i)
        addService(20000 + i, "VODABONEMENT", 30000 + i, i % 10 == 0);
    controller->setValid(true);
    if (controller->services(QString()).size() != 2000) {
        std::fprintf(stderr, "%d services\n", int(controller->services(QString()).size()));
        return false;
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
    platform.factory.makeServiceController = [](OrvSDP *client) { return controller = new ScanSwitchServiceController(client); };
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
    if (scanNs > 0 && floorNs > 0)
        std::printf("the same page with the controller's plain scans %.1f us; %.2fx\n", scanNs / 1e3, scanNs / floorNs);
    page.clear();
    return 0;
}
