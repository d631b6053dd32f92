// What the catalogue lists show of a movie's rights and price: the summary
// over the movie's, its season's and its franchise's records and the
// active subscription, and the price text.

#include "core/orvconfig.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "vod/sdpvodassets.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"
#include "vodmodulerig.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>

#include <functional>

namespace {

struct AggregatorScene
{
    VodModuleRig *rig = nullptr;
    Sdp::PurchaseRecords *records = nullptr;
    uint now = 0;

    void right(int contentId, Sdp::ContentType type, qint64 endOffset, bool forever = false, int franchiseId = -1) const
    {
        records->addRecord(Sdp::PurchaseRecord::Builder()
                               .contentId(contentId)
                               .contentType(type)
                               .startTime(now - 1000)
                               // Rights for ever carry a far end.
                               .duration(forever ? 10 * 365 * 86400 : int(endOffset + 1000))
                               .isForever(forever)
                               .franchiseId(franchiseId)
                               .build());
    }
    void subscription(const QVariantMap &fields) const
    {
        OrvDataStorageItem item;
        item.insert("id", 900);
        item.insert("type", QStringLiteral("VODABONEMENT"));
        item.insert("packageId", 1);
        item.insert("unlimited", true);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            item.insert(it.key().toLatin1().constData(), it.value());
        rig->factory.services->active[QStringLiteral("VODABONEMENT")] = {item};
    }
};

using AggregatorSetup = std::function<void(const AggregatorScene &)>;

} // namespace

Q_DECLARE_METATYPE(AggregatorSetup)

class tst_SdpVodPurchaseInfoAggregator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
    }

    void summary_data()
    {
        QTest::addColumn<AggregatorSetup>("setup");
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("endOffset"); // -1: null end time

        QTest::newRow("nothing") << AggregatorSetup([](const AggregatorScene &) {}) << 0 << qint64(-1);
        QTest::newRow("movie until T1, season until T2: T2")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.right(1001, Sdp::ContentMovie, 100);
                   s.right(100, Sdp::ContentSeason, 200);
               })
            << 1 << qint64(200);
        QTest::newRow("season for ever wins over rentals")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.right(1001, Sdp::ContentMovie, 300);
                   s.right(100, Sdp::ContentSeason, 0, true);
               })
            << 2 << qint64(-1);
        QTest::newRow("subscription, not one-time")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.right(1001, Sdp::ContentMovie, 100);
                   s.subscription({});
               })
            << 1 << qint64(-1);
        QTest::newRow("one-time denying replay, nothing else: its publication end")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.subscription({{QStringLiteral("oneTime"), true}, {QStringLiteral("replayDenied"), true},
                                   {QStringLiteral("endDate"), s.now + 500}});
               })
            << 1 << qint64(500);
        QTest::newRow("one-time denying replay: its publication end")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.right(1001, Sdp::ContentMovie, 900);
                   s.subscription({{QStringLiteral("oneTime"), true}, {QStringLiteral("replayDenied"), true},
                                   {QStringLiteral("endDate"), s.now + 500}});
               })
            << 1 << qint64(900);
        QTest::newRow("franchise rented until T, movie not taken")
            << AggregatorSetup([](const AggregatorScene &s) { s.right(70, Sdp::ContentFranchise, 400); }) << 1 << qint64(400);
        QTest::newRow("franchise, movie taken: the movie's end")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.right(70, Sdp::ContentFranchise, 400);
                   s.right(1001, Sdp::ContentMovie, 150, false, 70);
               })
            << 1 << qint64(150);
        QTest::newRow("franchise, taken and expired: nothing")
            << AggregatorSetup([](const AggregatorScene &s) {
                   s.right(70, Sdp::ContentFranchise, 400);
                   s.right(1001, Sdp::ContentMovie, -10, false, 70);
               })
            << 0 << qint64(-1);
        QTest::newRow("franchise bought for ever")
            << AggregatorSetup([](const AggregatorScene &s) { s.right(70, Sdp::ContentFranchise, 0, true); }) << 2 << qint64(-1);
    }

    void summary()
    {
        QFETCH(AggregatorSetup, setup);
        QFETCH(int, level);
        QFETCH(qint64, endOffset);
        VodModuleRig rig;
        QVERIFY(rig.start());
        AggregatorScene scene;
        scene.rig = &rig;
        scene.records = rig.module->purchaseRecords();
        scene.now = VodModuleRig::nowSeconds();
        setup(scene);
        Sdp::FranchiseModule franchises(nullptr, nullptr);
        franchises.addFranchise(new Sdp::Franchise(Sdp::Franchise::Builder().id(70).withMovieId(1001).build()));
        Sdp::Vod::PurchaseInfoAggregator *aggregator = rig.module->purchaseInfoAggregator();
        aggregator->setFranchiseModule(&franchises);

        OrvDataStorageItem movie;
        movie.insert("id", 1001);
        movie.insertNoSqueeze("packages", QList<int>{1});
        movie.insertNoSqueeze("bundles", QList<int>{100});
        const Sdp::Vod::PurchaseSummary summary = aggregator->purchaseSummaryForMovie(movie);
        QCOMPARE(int(summary.purchaseLevel), level);
        QCOMPARE(summary.endTime, endOffset < 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(scene.now + endOffset, Qt::UTC));
        aggregator->setFranchiseModule(nullptr);
        // Without the franchise module a franchise gives nothing.
        if (QByteArray(QTest::currentDataTag()).startsWith("franchise rented"))
            QCOMPARE(aggregator->purchaseSummaryForMovie(movie), Sdp::Vod::PurchaseSummary::NotPurchased);
    }

    void endOfAvailabilityByOneTimeSubscription()
    {
        Sdp::Vod::PurchaseInfoAggregator aggregator(nullptr, nullptr);
        OrvDataStorageItem limited;
        limited.insert("id", 900);
        limited.insert("unlimited", false);
        limited.insert("endDate", 5000u);
        QCOMPARE(aggregator.endOfAvailabilityByOneTimeAbonement(Orv::SdpService(limited)), 5000u);
        OrvDataStorageItem movie;
        movie.insert("id", 1);
        QCOMPARE(aggregator.purchaseSummaryForMovie(movie), Sdp::Vod::PurchaseSummary::NotPurchased);
        QCOMPARE(aggregator.movieMinPrice(movie), QString());
    }

    void priceText_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("text");
        auto rule = [](int id, int price, int assetType) {
            return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(id + 1000) + "</cur_id><cur_price>"
                   + QByteArray::number(price) + "</cur_price><cur_assetTypeExt>" + QByteArray::number(assetType)
                   + "</cur_assetTypeExt></row>";
        };
        QTest::newRow("first offered, not the cheapest") << rule(7001, 29900, 1) + rule(7002, 9900, 2) << "299_RUB.";
        QTest::newRow("only a free one") << rule(7001, 0, 1) << "0_RUB.";
        QTest::newRow("fraction dropped") << rule(7001, 19999, 1) << "199_RUB.";
        QTest::newRow("none") << QByteArray() << QString();
    }

    void priceText()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, text);
        VodModuleRig rig;
        QVERIFY(rig.start());
        rig.routes.usageRules[1] = rules;
        QVERIFY(rig.load());
        QVERIFY(rig.module->assetCache()->load(1001));
        QTRY_VERIFY_WITH_TIMEOUT(rig.module->assetCache()->hasAssets(1001), 10000);
        QCOMPARE(rig.module->purchaseInfoAggregator()->movieMinPrice(rig.module->movie(OrvId(1001))), text);
    }
};

QTEST_GUILESS_MAIN(tst_SdpVodPurchaseInfoAggregator)
#include "tst_sdpvodpurchaseinfoaggregator.moc"
