// The purchase options of a movie and its season: what the finder offers
// for what is already owned, the order of the options and the default.

#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpvodassettype.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvpurchaseoptionsfinder.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

#include <functional>

namespace {

class FinderProvider : public Orv::PurchaseOptionsFinder::IProvider
{
public:
    Orv::SdpService active;
    QSet<int> replayDeniedIn;
    Orv::SdpService activeAbonementForMovie(const OrvDataStorageItem &) const override { return active; }
    bool isReplayDenied(const OrvDataStorageItem &, const Orv::SdpService &service) const override
    {
        return replayDeniedIn.contains(service.id());
    }
};

Sdp::Vod::AssetTypePtr assetType(int externalId, int sortOrder, Sdp::Vod::AssetType::Format format)
{
    return Sdp::Vod::AssetType::Builder().externalId(externalId).sortOrder(sortOrder).format(format).build();
}

const Sdp::Vod::AssetTypePtr kSd = assetType(1, 1, Sdp::Vod::AssetType::SD);
const Sdp::Vod::AssetTypePtr kHd = assetType(2, 2, Sdp::Vod::AssetType::HD);

Sdp::PriceList priceList(int id, int price, const char *type, const Sdp::Vod::AssetTypePtr &asset = {})
{
    OrvDataStorageItem item(asset ? new Sdp::PriceListAttachedData(asset) : nullptr, nullptr);
    item.insert("id", id);
    item.insert("cur_price", price);
    item.insert("cur_duration", 172800);
    item.insert("usage_rule_type", QString::fromLatin1(type));
    if (asset)
        item.insert("cur_assetTypeExt", asset->externalId());
    return Sdp::PriceList(item);
}

Orv::SdpService service(int id, bool unlimited)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("type", QStringLiteral("VODABONEMENT"));
    item.insert("unlimited", unlimited);
    return Orv::SdpService(item);
}

Orv::BonusOption bonus(int id, int price)
{
    return Orv::BonusOption::Builder().id(id).price(price).build();
}

QString describe(const Orv::PurchaseOption &option)
{
    return option.isValid() ? QStringLiteral("%1:%2").arg(option.type()).arg(option.id()) : QStringLiteral("none");
}

QStringList describe(const QList<Orv::PurchaseOption> &options)
{
    QStringList out;
    for (const Orv::PurchaseOption &option : options)
        out << describe(option);
    return out;
}

using FinderSetup = std::function<void(Orv::PurchaseOptionsFinder *, FinderProvider *)>;

} // namespace

Q_DECLARE_METATYPE(FinderSetup)

class tst_OrvPurchaseOptionsFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void options_data()
    {
        QTest::addColumn<FinderSetup>("setup");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("expectedDefault");

        static Sdp::Franchise franchise;
        franchise.id = 70;
        franchise.usageRule = 71;
        franchise.duration = 86400;

        QTest::newRow("HD and SD rentals: both, HD default though dearer")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setPriceListsForMovie({priceList(1, 29900, "VODPACKAGE", kHd), priceList(2, 9900, "VODPACKAGE", kSd)});
               })
            << QStringList{"1:1", "1:2"} << "1:1";
        QTest::newRow("rented in SD: HD rental and purchases for ever")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setPriceListsForMovie({priceList(1, 29900, "VODPACKAGE", kHd), priceList(2, 9900, "VODPACKAGE", kSd),
                                             priceList(3, 49900, "ESTVODPACKAGE", kHd)});
                   f->setMoviePurchaseLevel(Sdp::RentLevel);
                   f->setMoviePurchaseAssetSortOrder(kSd->sortOrder());
               })
            << QStringList{"1:1", "1:3"} << "1:1";
        QTest::newRow("season bought for ever: level 2 in a better quality only")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setPriceListsForMovie({priceList(1, 9900, "VODPACKAGE", kHd), priceList(2, 19900, "ESTVODPACKAGE", kSd),
                                             priceList(3, 29900, "ESTVODPACKAGE", kHd)});
                   f->setMoviePurchaseLevel(Sdp::RentLevel);
                   f->setMoviePurchaseAssetSortOrder(kSd->sortOrder());
                   f->setSeasonPurchaseLevel(Sdp::ForeverLevel);
               })
            << QStringList{"1:3"} << "1:3";
        QTest::newRow("nothing set: nothing bought, sort order starts at -1")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setPriceListsForMovie({priceList(1, 9900, "VODPACKAGE")});
               })
            << QStringList{"1:1"} << "1:1";
        QTest::newRow("single purchase forbidden: free ones twice, season kept")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setAllowedToPurchaseSingleMovie(false);
                   f->setPriceListsForMovie({priceList(1, 9900, "VODPACKAGE"), priceList(2, 0, "VODPACKAGE")});
                   f->setPriceListsForSeason({priceList(5, 39900, "CONTENTBUNDLEPACKAGE")});
               })
            << QStringList{"1:2", "1:2", "1:5"} << "1:2";
        QTest::newRow("unlimited active subscription: free, default")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *p) {
                   p->active = service(40, true);
                   f->setPriceListsForMovie({priceList(1, 9900, "VODPACKAGE", kHd)});
               })
            << QStringList{"5:40", "1:1", "5:40"} << "5:40";
        QTest::newRow("limited active subscription: price 1, before price lists")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *p) {
                   p->active = service(40, false);
                   f->setPriceListsForMovie({priceList(1, 9900, "VODPACKAGE", kHd)});
               })
            << QStringList{"1:1", "5:40"} << "5:40";
        QTest::newRow("replay denied in the active one: offer the other")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *p) {
                   p->active = service(40, true);
                   p->replayDeniedIn = {40};
                   f->setServiceForSubscription(service(41, true));
               })
            << QStringList{"4:41"} << "4:41";
        QTest::newRow("bought movie under a subscription: no watch option")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *p) {
                   p->active = service(40, true);
                   f->setMoviePurchaseLevel(Sdp::RentLevel);
               })
            << QStringList{} << "none";
        QTest::newRow("bought franchise, movie not taken: free franchise option")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setPriceListsForMovie({priceList(1, 9900, "VODPACKAGE", kHd)});
                   f->setFranchiseForMovie(&franchise);
                   f->setFranchisePurchaseLevel(Sdp::RentLevel);
               })
            << QStringList{"3:71", "1:1", "3:71"} << "3:71";
        QTest::newRow("franchise movie already taken: no franchise option")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setFranchiseForMovie(&franchise);
                   f->setFranchisePurchaseLevel(Sdp::RentLevel);
                   f->setMovieHasBeenPurchasedByFranchise(true);
               })
            << QStringList{} << "none";
        QTest::newRow("franchise not bought: its price list, the default")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setPriceListsForMovie({priceList(1, 100, "VODPACKAGE", kHd)});
                   f->setFranchiseForMovie(&franchise);
                   f->setFranchisePriceList(priceList(9, 99900, "FRANCHISEPACKAGE"));
               })
            << QStringList{"1:1", "1:9"} << "1:9";
        QTest::newRow("bonuses of movie and season")
            << FinderSetup([](Orv::PurchaseOptionsFinder *f, FinderProvider *) {
                   f->setBonusesForMovie({bonus(76, 500)});
                   f->setBonusesForSeason({bonus(77, 900)});
               })
            << QStringList{"2:76", "2:77"} << "2:76";
    }

    void options()
    {
        QFETCH(FinderSetup, setup);
        QFETCH(QStringList, expected);
        QFETCH(QString, expectedDefault);
        FinderProvider provider;
        Orv::PurchaseOptionsFinder finder;
        finder.setProvider(&provider);
        setup(&finder, &provider);
        const QList<Orv::PurchaseOption> options = finder.options();
        QCOMPARE(describe(options), expected);
        QCOMPARE(describe(Orv::PurchaseOptionsFinder::selectDefaultOptionFrom(options)), expectedDefault);
    }

    void optionFields()
    {
        const Orv::PurchaseOption franchised(priceList(9, 99900, "FRANCHISEPACKAGE"), 70);
        QCOMPARE(franchised.franchiseId(), 70);
        QCOMPARE(franchised.contentType(), Sdp::ContentFranchise);
        QCOMPARE(Orv::PurchaseOptionLess().sortOrderOf(franchised), 4);

        const Orv::PurchaseOption movieBonus(bonus(76, 500), Sdp::ContentMovie);
        const Orv::PurchaseOption seasonBonus(bonus(77, 900), Sdp::ContentSeason);
        QCOMPARE(movieBonus.contentType(), Sdp::ContentMovie);
        QCOMPARE(seasonBonus.contentType(), Sdp::ContentSeason);
        QCOMPARE(movieBonus.currency(), Sdp::BonusPoints);
        QCOMPARE(Orv::PurchaseOption(priceList(1, 100, "VODPACKAGE")).currency(), Sdp::Money);
        QCOMPARE(Orv::PurchaseOption(priceList(1, 19999, "VODPACKAGE")).rubPrice(), 199);
        QCOMPARE(Orv::PurchaseOption(priceList(3, 100, "ESTVODPACKAGE")).purchaseLevel(), Sdp::ForeverLevel);

        const Orv::PurchaseOption data = Orv::PurchaseOption::forPurchaseData(Sdp::ForeverLevel, 60);
        QVERIFY(!data.isValid());
        QCOMPARE(data.purchaseLevel(), Sdp::ForeverLevel);
        QCOMPARE(data.duration(), 60);
    }

    void sortOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("order");
        QTest::newRow("free wins") << 2 << 0 << 1 << 0 << 1;
        QTest::newRow("watch by subscription") << 5 << 1 << 1 << 0 << 2;
        QTest::newRow("subscribe") << 4 << 500 << 1 << 0 << 3;
        QTest::newRow("franchise content") << 1 << 500 << 3 << 2 << 4;
        QTest::newRow("HD") << 1 << 500 << 1 << 2 << 5;
        QTest::newRow("SD") << 1 << 500 << 1 << 1 << 6;
        QTest::newRow("other format") << 1 << 500 << 1 << 3 << 7;
        QTest::newRow("no asset type") << 1 << 500 << 1 << 0 << 7;
        QTest::newRow("bonus") << 2 << 500 << 1 << 0 << 8;
        QTest::newRow("franchise option with a price") << 3 << 500 << 1 << 0 << 9;
        QTest::newRow("invalid") << 0 << 500 << 1 << 0 << 9;
    }

    void sortOrder()
    {
        QFETCH(int, type);
        QFETCH(int, price);
        QFETCH(int, contentType);
        QFETCH(int, format);
        QFETCH(int, order);
        Orv::PurchaseOption::Builder builder;
        builder.type(Orv::PurchaseOption::Type(type)).price(price).contentType(Sdp::ContentType(contentType));
        if (format)
            builder.assetType(assetType(format, format, Sdp::Vod::AssetType::Format(format)));
        QCOMPARE(Orv::PurchaseOptionLess().sortOrderOf(builder.build()), order);
    }

    void defaultOption()
    {
        QVERIFY(!Orv::PurchaseOptionsFinder::selectDefaultOptionFrom({}).isValid());
        const Orv::PurchaseOption bonusOption(bonus(76, 500), Sdp::ContentMovie);
        QCOMPARE(describe(Orv::PurchaseOptionsFinder::selectDefaultOptionFrom({bonusOption})), QStringLiteral("2:76"));
        // Equal ranks: the cheaper.
        const QList<Orv::PurchaseOption> many{Orv::PurchaseOption(priceList(1, 900, "VODPACKAGE", kSd)),
                                              Orv::PurchaseOption(priceList(2, 500, "VODPACKAGE", kSd)), bonusOption};
        QCOMPARE(describe(Orv::PurchaseOptionsFinder::selectDefaultOptionFrom(many)), QStringLiteral("1:2"));
        QCOMPARE(describe(Orv::PurchaseOptionsFinder::selectBonusAndPriceListOptions(
                     many + QList<Orv::PurchaseOption>{Orv::PurchaseOption::forSubscription(service(41, true))})),
                 (QStringList{"1:1", "1:2", "2:76"}));
    }
};

QTEST_GUILESS_MAIN(tst_OrvPurchaseOptionsFinder)
#include "tst_orvpurchaseoptionsfinder.moc"
