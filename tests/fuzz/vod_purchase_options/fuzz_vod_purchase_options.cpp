// Fuzz target for purchase options: the bytes are read as price-list rows
// ("prices"), bonus-option rows ("bonuses") and purchase rows
// ("purchases"); the finder is filled with them for a movie and a season
// and asked for its options, the default and the price-list ones; the
// aggregator sums up the rights with a franchise; the VOD module (without
// a client) gives the price text; the bytes are read as a link text.
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvvodlink.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpvodassettype.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>

namespace {

void readRows(OrvDataStorage *storage, const QString &root, QByteArray *bytes)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::ReadOnly);
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(storage);
    reader.setRootElement(root);
    reader.read(&buffer, false, false);
}

class FuzzProvider : public Orv::PurchaseOptionsFinder::IProvider
{
public:
    Orv::SdpService active;
    bool denied = false;
    Orv::SdpService activeAbonementForMovie(const OrvDataStorageItem &) const override { return active; }
    bool isReplayDenied(const OrvDataStorageItem &, const Orv::SdpService &) const override { return denied; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_vod_purchase_options";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static OrvSDPVodModule *module = new OrvSDPVodModule(nullptr);
    static const Sdp::Vod::AssetTypePtr types[] = {
        Sdp::Vod::AssetType::Builder().externalId(1).sortOrder(1).format(Sdp::Vod::AssetType::SD).build(),
        Sdp::Vod::AssetType::Builder().externalId(2).sortOrder(2).format(Sdp::Vod::AssetType::HD).build()};

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvDataStorage priceRows;
    OrvDataStorage bonusRows;
    OrvDataStorage purchaseRows;
    readRows(&priceRows, QStringLiteral("prices"), &input);
    readRows(&bonusRows, QStringLiteral("bonuses"), &input);
    readRows(&purchaseRows, QStringLiteral("purchases"), &input);

    QList<Sdp::PriceList> moviePrices;
    QList<Sdp::PriceList> seasonPrices;
    Sdp::PriceList franchisePrice;
    for (const OrvDataStorageItem &row : priceRows.selectData()) {
        const int asset = row.valueAsInt("cur_assetTypeExt", 0);
        OrvDataStorageItem item(asset == 1 || asset == 2 ? new Sdp::PriceListAttachedData(types[asset - 1]) : nullptr, nullptr);
        for (const QByteArray &key : row.keys())
            item.insert(key.constData(), row.value(key));
        const Sdp::PriceList priceList(item);
        switch (priceList.contentType()) {
        case Sdp::ContentSeason: seasonPrices << priceList; break;
        case Sdp::ContentFranchise: franchisePrice = priceList; break;
        default: moviePrices << priceList; break;
        }
    }
    QList<Orv::BonusOption> bonuses;
    for (const OrvDataStorageItem &row : bonusRows.selectData()) {
        Orv::BonusOption option;
        option.bonusId = row.valueAsInt("bonusId", -1);
        option.price = row.valueAsInt("price", -1);
        option.duration = row.valueAsInt("duration", -1);
        option.forever = row.valueAsBool("forever", false);
        option.priceGroup = row.valueAsByteArray("bpriceGroup");
        option.supplierId = row.valueAsByteArray("suplId");
        bonuses << option;
    }
    Sdp::PurchaseRecords records(nullptr);
    Sdp::FranchiseModule franchises(nullptr, nullptr);
    for (const OrvDataStorageItem &row : purchaseRows.selectData()) {
        auto *record = new Sdp::PurchaseRecord;
        record->id = row.valueAsInt("id", -1);
        record->cur_id = row.valueAsInt("cur_id", -1);
        record->abId = row.valueAsInt("abId", -1);
        record->frsId = row.valueAsInt("frsId", -1);
        record->assetTypeSortOrder = row.valueAsInt("assetTypeSortOrder", -1);
        record->start_date = row.valueAsUInt("start_date", 0);
        record->stop_date = row.valueAsUInt("stop_date", 0);
        record->forever = row.valueAsBool("forever", false);
        record->ss_discr = row.valueAsByteArray("ss_discr");
        if (record->frsId != -1 && !franchises.franchise(record->frsId)) {
            auto *franchise = new Sdp::Franchise(Sdp::Franchise::Builder().id(record->frsId).withMovieId(1).build());
            franchise->usageRule = record->cur_id;
            franchises.addFranchise(franchise);
        }
        records.addRecord(record);
    }

    OrvDataStorageItem movie;
    movie.insert("id", 1);
    movie.insertNoSqueeze("bundles", QList<int>{2});
    FuzzProvider provider;
    OrvDataStorageItem service;
    service.insert("id", 40);
    service.insert("unlimited", records.count() % 2 == 0);
    provider.active = Orv::SdpService(service);
    provider.denied = bonuses.size() % 2 == 1;
    const Sdp::FranchisePtr franchise = franchises.firstFranchiseForMovie(1);
    for (bool single : {true, false}) {
        Orv::PurchaseOptionsFinder finder;
        finder.setProvider(&provider);
        finder.setMovie(movie);
        finder.setAllowedToPurchaseSingleMovie(single);
        finder.setPriceListsForMovie(moviePrices);
        finder.setPriceListsForSeason(seasonPrices);
        finder.setBonusesForMovie(bonuses);
        finder.setBonusesForSeason(bonuses);
        finder.setServiceForSubscription(Orv::SdpService(service));
        finder.setMoviePurchaseLevel(Sdp::PurchaseLevel(records.contentPurchaseLevel(1)));
        finder.setSeasonPurchaseLevel(Sdp::PurchaseLevel(records.contentPurchaseLevel(2)));
        finder.setMoviePurchaseAssetSortOrder(records.contentPurchaseAssetSortOrder(1));
        if (franchise) {
            finder.setFranchiseForMovie(franchise.data());
            finder.setFranchisePriceList(franchisePrice);
            finder.setFranchisePurchaseLevel(Sdp::PurchaseLevel(records.contentPurchaseLevel(franchise->id)));
            finder.setMovieHasBeenPurchasedByFranchise(records.contentHasBeenPurchasedByFranchise(1, franchise->id));
        }
        const QList<Orv::PurchaseOption> options = finder.options();
        const Orv::PurchaseOption chosen = Orv::PurchaseOptionsFinder::selectDefaultOptionFrom(options);
        (void)chosen.rubPrice();
        (void)chosen.currency();
        for (const Orv::PurchaseOption &option : Orv::PurchaseOptionsFinder::selectBonusAndPriceListOptions(options))
            (void)option.rubPrice();
    }

    Sdp::Vod::PurchaseInfoAggregator aggregator(&records, nullptr);
    aggregator.setFranchiseModule(&franchises);
    (void)aggregator.purchaseSummaryForMovie(movie);
    (void)aggregator.summaryForFranchise(1);
    (void)aggregator.endOfAvailabilityByOneTimeAbonement(Orv::SdpService(service));
    (void)module->purchaseInfoAggregator()->movieMinPrice(movie);

    const Orv::VodLink link = Orv::VodLink::fromUrl(QString::fromUtf8(input));
    if (link.isValid() && Orv::VodLink::fromUrl(link.toUrl()) != link)
        __builtin_trap();
    (void)link.sourceName();
    return 0;
}
