// The options window's model: the display order of the nineteen groups,
// the filter cascade, the bonus button against a balance the platform
// simulator reports, and that the option picked in the shown list is the
// one handed back.

#include "platform/client/orvauthorizationdata.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedplatformfixture.h"
#include "vodscreens/purchaseoptionswindowmodel.h"
#include "vodscreentexts.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::Vod::Presentation::PurchaseOptionsWindowModel;
using Type = Orv::PurchaseOption::Type;
using namespace VodScreenTexts;

namespace {
const Sdp::Vod::AssetTypePtr kSd = assetType(QStringLiteral("SD"), Sdp::Vod::AssetType::SD);
const Sdp::Vod::AssetTypePtr kHd = assetType(QStringLiteral("HD"), Sdp::Vod::AssetType::HD);
const Sdp::Vod::AssetTypePtr k3d = assetType(QStringLiteral("OTT_3D"), Sdp::Vod::AssetType::OTT_3D);
const Sdp::Vod::AssetTypePtr kOttHd = assetType(QStringLiteral("OTT_HD"), Sdp::Vod::AssetType::OTT_HD);

Orv::PurchaseOption option(int id, Type type, Sdp::PurchaseLevel level, const Sdp::Vod::AssetTypePtr &asset = {},
                           int price = 9900, Sdp::ContentType content = Sdp::ContentMovie, int duration = 172800)
{
    return Orv::PurchaseOption::Builder()
        .type(type)
        .id(id)
        .price(price)
        .duration(duration)
        .purchaseLevel(level)
        .contentType(content)
        .assetType(asset)
        .build();
}

QList<int> idsOf(const QList<Orv::PurchaseOption> &options)
{
    QList<int> ids;
    for (const Orv::PurchaseOption &o : options)
        ids << o.id();
    return ids;
}
} // namespace

class tst_PurchaseOptionsWindowModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    // Ids name the group: 10s price lists, 20s franchises, 30 the
    // subscription, 40s bonuses; the last digit the level and format.
    void displayOrder()
    {
        const QList<Orv::PurchaseOption> given = {
            option(46, Type::ByBonus, Sdp::ForeverLevel, k3d),
            option(45, Type::ByBonus, Sdp::ForeverLevel, kHd),
            option(44, Type::ByBonus, Sdp::ForeverLevel),
            option(43, Type::ByBonus, Sdp::RentLevel, k3d),
            option(42, Type::ByBonus, Sdp::RentLevel, kOttHd),
            option(41, Type::ByBonus, Sdp::RentLevel, kSd),
            option(30, Type::SubscribeToService, Sdp::NotPurchasedLevel),
            option(26, Type::ByFranchise, Sdp::ForeverLevel, k3d),
            option(25, Type::ByFranchise, Sdp::ForeverLevel, kHd),
            option(24, Type::ByFranchise, Sdp::ForeverLevel),
            option(23, Type::ByFranchise, Sdp::RentLevel, k3d),
            option(22, Type::ByFranchise, Sdp::RentLevel, kHd),
            option(21, Type::ByFranchise, Sdp::RentLevel),
            option(16, Type::ByPriceList, Sdp::ForeverLevel, k3d),
            option(15, Type::ByPriceList, Sdp::ForeverLevel, kOttHd),
            option(14, Type::ByPriceList, Sdp::ForeverLevel, kSd),
            option(13, Type::ByPriceList, Sdp::RentLevel, k3d),
            option(12, Type::ByPriceList, Sdp::RentLevel, kHd),
            option(11, Type::ByPriceList, Sdp::RentLevel, kSd),
            // No button: no level, watched by subscription, invalid.
            option(90, Type::ByPriceList, Sdp::NotPurchasedLevel),
            option(91, Type::MovieBySubscription, Sdp::ForeverLevel),
            option(92, Type::Invalid, Sdp::RentLevel),
            // Same group as 11: kept after it in the given order.
            option(17, Type::ByPriceList, Sdp::RentLevel),
        };
        PurchaseOptionsWindowModel model(nullptr);
        model.setOptions(given);
        QCOMPARE(idsOf(model.sortedOptions()),
                 (QList<int>{11, 17, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 30, 41, 42, 43, 44, 45, 46}));
        QCOMPARE(model.options().size(), given.size());
    }

    // SD and HD rents, an SD sale and a bonus rent in SD.
    void cascade()
    {
        const QList<Orv::PurchaseOption> given = {
            option(2, Type::ByPriceList, Sdp::RentLevel, kHd, 19900),
            option(1, Type::ByPriceList, Sdp::RentLevel, kSd, 9900),
            option(3, Type::ByPriceList, Sdp::ForeverLevel, kSd, 29900),
            option(4, Type::ByBonus, Sdp::RentLevel, kSd, 500),
        };
        PurchaseOptionsWindowModel model(nullptr);
        QSignalSpy setUp(&model, &PurchaseOptionsWindowModel::allButtonsSetup);
        QSignalSpy currencies(&model, &PurchaseOptionsWindowModel::currencyButtonsChanged);
        QSignalSpy assetTypes(&model, &PurchaseOptionsWindowModel::assetTypesForButtonsChanged);
        model.setOptions(given);
        QCOMPARE(setUp.count(), 1);
        QCOMPARE(currencies.count(), 1);
        QVERIFY(assetTypes.count() >= 1);
        QVERIFY(model.hasCurrencyButtons());
        QVERIFY(model.hasPurchaseLevelButtons());
        QVERIFY(!model.hasEpisodeSeasonButtons());
        QVERIFY(!model.hasMovieFranchiseButtons());
        QVERIFY(model.hasAssetTypeButtons());
        QVERIFY(!model.hasOnlyOneOption());
        QCOMPARE(model.visibleAssetTypes(), (QVector<Sdp::Vod::AssetTypePtr>{kSd, kHd}));
        // Rouble, rent, and the default's HD kept.
        QCOMPARE(model.currencyButtonSelectedIndex(), 0);
        QCOMPARE(model.purchaseLevelButtonSelectedIndex(), 0);
        QCOMPARE(model.assetTypeButtonSelectedIndex(), 1);
        QCOMPARE(model.currentOption().id(), 2);
        QVERIFY(model.isAssetTypeButtonEnabled(kHd));

        // A sale exists in SD only: the asset type moves with it.
        model.selectEstPurchaseButton();
        QCOMPARE(model.currentOption().id(), 3);
        QCOMPARE(model.assetTypeButtonSelectedIndex(), 0);
        QVERIFY(!model.isAssetTypeButtonEnabled(kHd));
        QVERIFY(model.isRentButtonEnabled() && model.isEstPurchaseButtonEnabled());

        // Bonuses rent only; they buy every format, so no asset-type buttons.
        model.selectBonusButton();
        QVERIFY(model.isBonusButtonSelected());
        QCOMPARE(model.purchaseLevelButtonSelectedIndex(), 0);
        QCOMPARE(model.currentOption().id(), 4);
        QVERIFY(!model.hasAssetTypeButtons());
        QCOMPARE(model.assetTypeButtonSelectedIndex(), -1);
        QVERIFY(model.needToShowInfoAboutAssetsForBonuses());
        QVERIFY(!model.isEstPurchaseButtonEnabled());
        // Untranslated ids: the bonus text, the visible formats in their order.
        QCOMPARE(model.optionButtonPrice(), QStringLiteral("500_BONUSES"));
        QCOMPARE(model.infoAboutAssetsForBonuses(), QStringLiteral("BONUS_ASSET_TYPES_SD, HD"));

        // Back to roubles: the rent, in the SD the cascade kept.
        model.selectRubleButton();
        QCOMPARE(model.currentOption().id(), 1);
        model.setCurrentAssetType(kHd->externalId());
        QCOMPARE(model.currentOption().id(), 2);
        // An asset type nothing has: no option.
        model.setCurrentAssetType(77);
        QVERIFY(!model.currentOption().isValid());
    }

    // With rouble and bonus options, set-up ends on roubles even when the
    // default (the free one) is a bonus option.
    void setUpPrefersRoubles()
    {
        PurchaseOptionsWindowModel model(nullptr);
        model.setOptions({option(1, Type::ByPriceList, Sdp::RentLevel, kSd, 9900), option(2, Type::ByBonus, Sdp::RentLevel, kSd, 0)});
        QCOMPARE(model.currencyButtonSelectedIndex(), 0);
        QCOMPARE(model.currentOption().id(), 1);
        // Currency 0 (a subscription) clears the currency filter.
        model.setOptions({option(5, Type::SubscribeToService, Sdp::RentLevel, {}, 19900), option(6, Type::ByBonus, Sdp::RentLevel)});
        QCOMPARE(model.filter().currency(), Sdp::BonusPoints);
        QVERIFY(model.selectShownOption(0));
        QCOMPARE(model.currentOption().id(), 5);
        QVERIFY(!model.filter().hasCurrency());
    }

    // The balance comes from the platform; a price equal to it enables the
    // bonus button, one point more does not.
    void bonusButtonAgainstBalance_data()
    {
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("at balance") << 150 << true;
        QTest::newRow("one above") << 151 << false;
    }

    void bonusButtonAgainstBalance()
    {
        QFETCH(int, price);
        QFETCH(bool, enabled);
        TypedPlatformFixture rig;
        QVERIFY(rig.listening());
        Orv::SdpBonuses bonuses(rig.gateway.get());
        Q_EMIT rig.client->authorizationDataLoaded(Orv::AuthorizationData{QStringLiteral("GOLD")});
        QSignalSpy balance(&bonuses, &Orv::SdpBonuses::balanceUpdated);
        bonuses.reloadBalance();
        QTRY_COMPARE_WITH_TIMEOUT(balance.count(), 1, 10000);
        QCOMPARE(bonuses.balance(), 150);

        PurchaseOptionsWindowModel model(&bonuses);
        model.setOptions({option(1, Type::ByPriceList, Sdp::RentLevel, kSd), option(2, Type::ByBonus, Sdp::RentLevel, kSd, price)});
        QCOMPARE(model.isBonusButtonEnabled(), enabled);
        // Without a bonus programme nothing is affordable.
        PurchaseOptionsWindowModel withoutBonuses(nullptr);
        withoutBonuses.setOptions({option(2, Type::ByBonus, Sdp::RentLevel, kSd, 0)});
        QVERIFY(withoutBonuses.isBonusButtonEnabled());
        withoutBonuses.setOptions({option(2, Type::ByBonus, Sdp::RentLevel, kSd, 1)});
        QVERIFY(!withoutBonuses.isBonusButtonEnabled());
    }

    // Two SD rents differ only in duration and price: picking the second
    // hands back the second, not the first with the same attributes; the
    // same for options sharing an id.
    void pickedOptionIsCurrent_data()
    {
        QTest::addColumn<QList<Orv::PurchaseOption>>("given");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("price");
        QTest::newRow("second of two SD rents")
            << QList<Orv::PurchaseOption>{option(1, Type::ByPriceList, Sdp::RentLevel, kSd, 9900, Sdp::ContentMovie, 172800),
                                          option(2, Type::ByPriceList, Sdp::RentLevel, kSd, 29900, Sdp::ContentMovie, 2592000)}
            << 1 << 29900;
        QTest::newRow("duplicate ids")
            << QList<Orv::PurchaseOption>{option(7, Type::ByPriceList, Sdp::RentLevel, kHd, 100),
                                          option(7, Type::ByPriceList, Sdp::RentLevel, kHd, 200),
                                          option(7, Type::ByPriceList, Sdp::RentLevel, kHd, 300)}
            << 2 << 300;
        QTest::newRow("rent without asset type beside SD")
            << QList<Orv::PurchaseOption>{option(1, Type::ByPriceList, Sdp::RentLevel, kSd, 100),
                                          option(2, Type::ByPriceList, Sdp::RentLevel, {}, 200)}
            << 1 << 200;
    }

    void pickedOptionIsCurrent()
    {
        QFETCH(QList<Orv::PurchaseOption>, given);
        QFETCH(int, position);
        QFETCH(int, price);
        PurchaseOptionsWindowModel model(nullptr);
        model.setOptions(given);
        QVERIFY(model.selectShownOption(position));
        QCOMPARE(model.currentOption().price(), price);
        // The filter follows the pick; moving it back picks the first again.
        QCOMPARE(model.filter().purchaseLevel(), Sdp::RentLevel);
        QVERIFY(model.selectShownOption(0));
        QCOMPARE(model.currentOption().price(), given.first().price());
        QVERIFY(!model.selectShownOption(given.size()));
        QVERIFY(!model.selectShownOption(-1));
    }

    void optionCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("fifty") << 50;
    }

    void optionCounts()
    {
        QFETCH(int, count);
        QList<Orv::PurchaseOption> given;
        for (int i = 0; i < count; ++i)
            given << option(100 + i, Type::ByPriceList, Sdp::RentLevel, i % 2 ? kHd : kSd, 100 * (i + 1));
        PurchaseOptionsWindowModel model(nullptr);
        model.setOptions(given);
        QCOMPARE(model.sortedOptions().size(), count);
        QCOMPARE(model.currentOption().isValid(), count > 0);
        if (count == 0) {
            const auto filter = model.filter();
            QVERIFY(!filter.hasCurrency() && !filter.hasContentType() && !filter.hasPurchaseLevel() && !filter.hasAssetType());
            QVERIFY(model.hasOnlyOneOption());
            QVERIFY(model.optionButtonPrice().isEmpty());
            return;
        }
        QCOMPARE(model.hasOnlyOneOption(), count == 1);
        QVERIFY(model.selectShownOption(count - 1));
        QCOMPARE(model.currentOption().id(), model.sortedOptions().last().id());
    }
};

QTEST_GUILESS_MAIN(tst_PurchaseOptionsWindowModel)
#include "tst_purchaseoptionswindowmodel.moc"
