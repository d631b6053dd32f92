// The filter of the options window: each set dimension must match, an asset
// type does not exclude bonus options, and a filter made from an option
// matches it.

#include "vodscreens/optionfilter.h"
#include "vodscreentexts.h"

#include <QtTest/QTest>

using Zu::Vod::Presentation::OptionFilter;
Q_DECLARE_METATYPE(OptionFilter)
using Type = Orv::PurchaseOption::Type;
using namespace VodScreenTexts;

namespace {
const Sdp::Vod::AssetTypePtr kSd = assetType(QStringLiteral("SD"), Sdp::Vod::AssetType::SD);
const Sdp::Vod::AssetTypePtr kHd = assetType(QStringLiteral("HD"), Sdp::Vod::AssetType::HD);

Orv::PurchaseOption option(Type type, Sdp::PurchaseLevel level, Sdp::ContentType content, const Sdp::Vod::AssetTypePtr &asset)
{
    return Orv::PurchaseOption::Builder().type(type).id(1).purchaseLevel(level).contentType(content).assetType(asset).build();
}

OptionFilter filter(Sdp::Currency currency, Sdp::ContentType content, Sdp::PurchaseLevel level, int assetTypeId)
{
    OptionFilter f;
    f.setCurrency(currency);
    f.setContentType(content);
    f.setPurchaseLevel(level);
    f.setAssetTypeExternalId(assetTypeId);
    return f;
}
} // namespace

class tst_OptionFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data()
    {
        QTest::addColumn<OptionFilter>("filter");
        QTest::addColumn<Orv::PurchaseOption>("option");
        QTest::addColumn<bool>("matches");
        const auto sdRent = option(Type::ByPriceList, Sdp::RentLevel, Sdp::ContentMovie, kSd);
        const auto bonusHd = option(Type::ByBonus, Sdp::RentLevel, Sdp::ContentMovie, kHd);
        const auto noType = option(Type::ByPriceList, Sdp::RentLevel, Sdp::ContentMovie, {});
        QTest::newRow("nothing set") << OptionFilter() << sdRent << true;
        QTest::newRow("all equal") << filter(Sdp::Money, Sdp::ContentMovie, Sdp::RentLevel, 1) << sdRent << true;
        QTest::newRow("other currency") << filter(Sdp::BonusPoints, Sdp::ContentUnknown, Sdp::NotPurchasedLevel, -1) << sdRent << false;
        QTest::newRow("other content") << filter(Sdp::NoCurrency, Sdp::ContentSeason, Sdp::NotPurchasedLevel, -1) << sdRent << false;
        QTest::newRow("other level") << filter(Sdp::NoCurrency, Sdp::ContentUnknown, Sdp::ForeverLevel, -1) << sdRent << false;
        QTest::newRow("other asset type") << filter(Sdp::Money, Sdp::ContentMovie, Sdp::RentLevel, 2) << sdRent << false;
        QTest::newRow("bonus, any asset type") << filter(Sdp::BonusPoints, Sdp::ContentMovie, Sdp::RentLevel, 1) << bonusHd << true;
        QTest::newRow("no asset type vs set") << filter(Sdp::Money, Sdp::ContentMovie, Sdp::RentLevel, 1) << noType << false;
    }

    void matches()
    {
        QFETCH(OptionFilter, filter);
        QFETCH(Orv::PurchaseOption, option);
        QFETCH(bool, matches);
        QCOMPARE(filter.matches(option), matches);
        QVERIFY(OptionFilter::createFrom(option).matches(option));
    }

    void createFrom()
    {
        const OptionFilter f = OptionFilter::createFrom(option(Type::ByBonus, Sdp::ForeverLevel, Sdp::ContentSeason, kHd));
        QCOMPARE(f.currency(), Sdp::BonusPoints);
        QCOMPARE(f.contentType(), Sdp::ContentSeason);
        QCOMPARE(f.purchaseLevel(), Sdp::ForeverLevel);
        QCOMPARE(f.assetTypeExternalId(), kHd->externalId());
        const OptionFilter none = OptionFilter::createFrom(option(Type::SubscribeToService, Sdp::NotPurchasedLevel,
                                                                  Sdp::ContentMovie, {}));
        QVERIFY(!none.hasCurrency() && !none.hasPurchaseLevel() && !none.hasAssetType());
        QVERIFY(none.hasContentType());
    }
};

QTEST_GUILESS_MAIN(tst_OptionFilter)
#include "tst_optionfilter.moc"
