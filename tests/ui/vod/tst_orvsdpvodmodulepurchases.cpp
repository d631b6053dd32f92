// Purchases of the VOD module over the platform simulator: what each kind
// of purchase sends, what the platform's answer codes do to the rights,
// the order of the announcements, the link of the next purchase, and what
// follows a reload of the purchase records.

#include "core/orvconfig.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/client/orvvodlink.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpvodassets.h"
#include "vodmodulerig.h"

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>
#include <QtTest/QTest>

#include <algorithm>

namespace {

// Records the module's announcements in the order they come.
class PurchaseAnnouncements : public QObject, public vesk::IDomainEventSubscriber
{
public:
    QStringList log;
    QList<OrvSDPModuleEvent> changes;
    std::function<void(vesk::DomainEvent *)> onBusEvent;

    explicit PurchaseAnnouncements(OrvSDPVodModule *module)
    {
        connect(module, &OrvSDPVodModule::dataUpdated, this, [this](const QString &id) { log << QStringLiteral("data:") + id; });
        connect(module, &OrvSDPServiceModule::changeEvent, this, [this](const OrvSDPModuleEvent &event) {
            log << QStringLiteral("change:%1").arg(event.type());
            changes << event;
        });
        vesk::DomainEventBus::instance()->subscribe(OrvSDPModuleEvent::VodModuleEvent, this);
    }
    ~PurchaseAnnouncements() override { vesk::DomainEventBus::instance()->unsubscribe(this); }
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        log << QStringLiteral("bus:%1").arg(event->type());
        if (onBusEvent)
            onBusEvent(event);
    }
};

OrvDataStorageItem vodService(int id, const char *type, const QVariantMap &extra = QVariantMap())
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("type", QString::fromLatin1(type));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        item.insert(it.key().toLatin1().constData(), it.value());
    return item;
}

// A rule sold for ever names no duration.
QByteArray rule(int id, int usageRuleId, int price, int assetType, bool forever = false)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(usageRuleId) + "</cur_id><cur_price>"
           + QByteArray::number(price) + "</cur_price><cur_assetTypeExt>" + QByteArray::number(assetType) + "</cur_assetTypeExt>"
           + (forever ? QByteArray() : QByteArray("<cur_duration>172800</cur_duration>")) + "</row>";
}

const QString kPurchased = QStringLiteral("data:ORV_PURCHASED_CATEGORY_ID");

// What the platform made of a purchase at the gate.
enum GateOutcome {
    Bought,
    Refused,
    // No answer; the reloaded records list it, or do not.
    Listed,
    NotListed
};

} // namespace

class tst_OrvSDPVodModulePurchases : public QObject
{
    Q_OBJECT

private:
    // The catalogue with: season packages 51 (rules whose ids collide with
    // the movie rules of package 1), subscription 900 over package 1, the
    // franchise 70 bought, the bonus option 76; loaded, with the assets of
    // movie 1001. With forever the movie package 1, the season package 51
    // and the bonus option sell for ever.
    bool startLoaded(VodModuleRig &rig, Orv::SdpBonuses *bonuses, bool forever = false)
    {
        if (!rig.start())
            return false;
        TestServiceControl *services = rig.factory.services;
        if (forever) {
            QList<OrvDataStorageItem> &rented = services->all[QStringLiteral("VODPACKAGE")];
            const auto first = std::find_if(rented.begin(), rented.end(),
                                            [](const OrvDataStorageItem &service) { return service.valueAsInt("id", 0) == 1; });
            if (first != rented.end())
                rented.erase(first);
            services->all[QStringLiteral("ESTVODPACKAGE")] = {vodService(1, "ESTVODPACKAGE")};
        }
        const char *seasonType = forever ? "ESTCONTENTBUNDLEPACKAGE" : "CONTENTBUNDLEPACKAGE";
        services->all[QString::fromLatin1(seasonType)] = {vodService(51, seasonType)};
        rig.routes.packageSeasons[51] = rig.routes.packageSeasons.value(1);
        for (int id : rig.routes.packageSeasons.value(1))
            rig.routes.seasons[id].vectors["packages"] = {1, 51};
        rig.routes.usageRules[1] = rule(7001, 8001, 29900, 1, forever);
        rig.routes.usageRules[51] = rule(7001, 9051, 59900, 1, forever);
        const OrvDataStorageItem abonement = vodService(900, "VODABONEMENT", {{QStringLiteral("packageId"), 1},
                                                                               {QStringLiteral("unlimited"), true},
                                                                               {QStringLiteral("unsubscribeByLimit"), true}});
        services->all[QStringLiteral("VODABONEMENT")] = {abonement};
        services->active[QStringLiteral("VODABONEMENT")] = {abonement};
        services->activeIds.insert(OrvId(900));
        rig.routes.abonementRules.insert(900, "<row><id>5</id><cur_id>6</cur_id><cur_price>10</cur_price><cur_duration>3600</cur_duration></row>");
        auto *option = new Orv::BonusOption(Orv::BonusOption::Builder().id(76).price(500).priceGroup("g&1+%").build());
        option->duration = forever ? 0 : 86400;
        option->forever = forever;
        bonuses->addBonusOption(option);
        rig.module->setBonuses(bonuses);
        if (!rig.load())
            return false;
        rig.module->purchaseRecords()->addRecord(Sdp::PurchaseRecord::Builder()
                                                     .contentId(70)
                                                     .contentType(Sdp::ContentFranchise)
                                                     .packageId(60)
                                                     .startTime(VodModuleRig::nowSeconds() - 60)
                                                     .duration(86400)
                                                     .build());
        rig.module->assetCache()->load(1001);
        QDeadlineTimer deadline(10000);
        while (!rig.module->assetCache()->hasAssets(1001) && !deadline.hasExpired())
            QTest::qWait(5);
        rig.sim.clearRequests();
        return rig.module->assetCache()->hasAssets(1001);
    }

    static QList<SdpSimulator::Request> purchaseRequests(const VodModuleRig &rig)
    {
        QList<SdpSimulator::Request> found;
        for (const SdpSimulator::Request &request : rig.sim.requests()) {
            if (request.service.contains(QLatin1String("purchase")) && !request.service.startsWith(QLatin1String("ServiceAccount/")))
                found << request;
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
    }

    void purchases_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("recorded");
        const struct
        {
            const char *kind;
            const char *service;
            bool recordsTwelve;
        } kinds[] = {{"money", "VideoMovie/purchase_no_content", true},
                     {"money season", "ContentBundle/purchase_no_content", true},
                     {"bonus", "VideoMovie/bonus_purchase", false},
                     {"bonus season", "VideoMovie/bonus_purchase", false},
                     {"franchise", "VideoMovie/purchase_by_franchise", false},
                     {"subscription", "VideoMovie/purchase_by_abonement", false}};
        for (const auto &kind : kinds) {
            for (int code : {0, 12, 11}) {
                const bool recorded = code == 0 || (code == 12 && kind.recordsTwelve);
                QTest::addRow("%s, code %d", kind.kind, code)
                    << QString::fromLatin1(kind.kind) << QString::fromLatin1(kind.service) << code << recorded;
            }
        }
    }

    void purchases()
    {
        QFETCH(QString, kind);
        QFETCH(QString, service);
        QFETCH(int, code);
        QFETCH(bool, recorded);
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        rig.routes.purchaseCodes.insert(service, code);
        const bool season = kind.endsWith(QLatin1String("season"));
        const int contentId = season ? 100 : 1001;
        const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
        PurchaseAnnouncements announcements(rig.module.get());

        bool ok = false;
        if (kind == QLatin1String("money")) {
            // Beside the free watch under the subscription, the rental.
            const QList<Orv::PurchaseOption> options =
                Orv::PurchaseOptionsFinder::selectBonusAndPriceListOptions(rig.module->purchaseOptions(movie));
            QCOMPARE(options.size(), 1);
            QCOMPARE(options.first().id(), 7001);
            ok = rig.module->purchaseMovieByOption(movie, options.first());
        } else if (kind == QLatin1String("money season")) {
            ok = rig.module->purchaseSeason(100, 7001);
        } else if (kind == QLatin1String("bonus")) {
            ok = rig.module->purchaseMovieByOption(movie, Orv::PurchaseOption(*bonuses.bonusOptionById(76), Sdp::ContentMovie));
        } else if (kind == QLatin1String("bonus season")) {
            ok = rig.module->purchaseSeasonByOption(100, Orv::PurchaseOption(*bonuses.bonusOptionById(76), Sdp::ContentSeason));
        } else if (kind == QLatin1String("franchise")) {
            Sdp::Franchise franchise;
            franchise.id = 70;
            franchise.usageRule = 71;
            franchise.duration = 86400;
            ok = rig.module->purchaseMovieByOption(movie, Orv::PurchaseOption::fromFranchise(&franchise, Sdp::RentLevel));
        } else {
            ok = rig.module->purchaseMovieByOption(
                movie, Orv::PurchaseOption::forMovieBySubscription(Orv::SdpService(rig.factory.services->service(900))));
        }
        QCOMPARE(ok, recorded);
        const QList<SdpSimulator::Request> sent = purchaseRequests(rig);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().service, service);
        QCOMPARE(sent.first().item(QStringLiteral("contentId")), QString::number(contentId));
        QCOMPARE(rig.module->purchaseRecords()->isContentPurchased(contentId), recorded);
        if (!recorded) {
            QVERIFY(announcements.log.isEmpty());
            return;
        }
        const int type = season ? OrvSDPVodModuleEvent::SeasonPurchased : OrvSDPVodModuleEvent::MoviePurchased;
        QCOMPARE(announcements.log, (QStringList{kPurchased, QStringLiteral("change:%1").arg(type), QStringLiteral("bus:%1").arg(type)}));
        const OrvSDPModuleEvent &event = announcements.changes.first();
        QCOMPARE(event.dataValue(QStringLiteral("id")).toInt(), contentId);
        if (season)
            QCOMPARE(event.items().size(), rig.routes.seasons.value(100).vectors.value("movies").size());

        // What each request carried, decoded by the simulator.
        const SdpSimulator::Request &request = sent.first();
        if (kind == QLatin1String("money")) {
            QCOMPARE(request.item(QStringLiteral("assetName")), rig.routes.movies.value(1001).fields.value("name"));
            QCOMPARE(request.item(QStringLiteral("contentUsageRuleId")), QStringLiteral("8001"));
            QCOMPARE(request.item(QStringLiteral("contentPackageId")), QStringLiteral("1"));
            QVERIFY(!event.dataValue(QStringLiteral("isForever")).toBool());
            QCOMPARE(event.dataValue(QStringLiteral("price")).toInt(), 29900);
        } else if (kind == QLatin1String("money season")) {
            // The season's own rule, although a movie rule has its id.
            QCOMPARE(request.item(QStringLiteral("contentUsageRuleId")), QStringLiteral("9051"));
            QCOMPARE(request.item(QStringLiteral("contentPackageId")), QStringLiteral("51"));
            QCOMPARE(request.item(QStringLiteral("assetName")), QString::fromUtf8(rig.routes.seasons.value(100).fields.value("name")));
        } else if (kind.startsWith(QLatin1String("bonus"))) {
            QCOMPARE(request.item(QStringLiteral("contentType")), season ? QStringLiteral("SERIES") : QStringLiteral("VIDEOMOVIE"));
            QCOMPARE(request.item(QStringLiteral("bpriceGroup")), QStringLiteral("g&1+%"));
            QCOMPARE(request.item(QStringLiteral("forever")), QStringLiteral("0"));
            QVERIFY(!request.query.hasQueryItem(QStringLiteral("interfaceId")));
            QVERIFY(rig.module->purchaseRecords()->isContentPurchasedByBonuses(contentId));
        } else if (kind == QLatin1String("franchise")) {
            QCOMPARE(request.item(QStringLiteral("franchiseId")), QStringLiteral("70"));
            QCOMPARE(request.item(QStringLiteral("franchisePackageId")), QStringLiteral("60"));
            QCOMPARE(request.item(QStringLiteral("usageRuleId")), QStringLiteral("71"));
            QVERIFY(event.dataValue(QStringLiteral("byFranchise")).toBool());
        } else {
            QCOMPARE(request.item(QStringLiteral("abonementId")), QStringLiteral("900"));
            QVERIFY(event.dataValue(QStringLiteral("byUnlimitedAbonement")).toBool());
            QVERIFY(rig.module->purchaseRecords()->isContentPurchasedByAbonement(contentId));
        }
    }

    // A right lasts as long as it was bought for: a rental ends with its
    // time, a right bought for ever (its rule names no duration) does not.
    void rightsLastAsBought_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("forever");
        for (const char *kind : {"money", "money season", "bonus", "franchise"}) {
            for (bool forever : {false, true})
                QTest::addRow("%s, %s", kind, forever ? "for ever" : "rented") << QString::fromLatin1(kind) << forever;
        }
    }

    void rightsLastAsBought()
    {
        QFETCH(QString, kind);
        QFETCH(bool, forever);
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses, forever));
        const bool season = kind == QLatin1String("money season");
        const int contentId = season ? 100 : 1001;
        const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
        const Sdp::PurchaseLevel level = forever ? Sdp::ForeverLevel : Sdp::RentLevel;

        bool ok = false;
        if (kind == QLatin1String("money")) {
            const QList<Orv::PurchaseOption> options =
                Orv::PurchaseOptionsFinder::selectBonusAndPriceListOptions(rig.module->purchaseOptions(movie));
            QCOMPARE(options.size(), 1);
            QCOMPARE(options.first().purchaseLevel(), level);
            ok = rig.module->purchaseMovieByOption(movie, options.first());
        } else if (kind == QLatin1String("money season")) {
            ok = rig.module->purchaseSeason(100, 7001);
        } else if (kind == QLatin1String("bonus")) {
            ok = rig.module->purchaseMovieByOption(movie, Orv::PurchaseOption(*bonuses.bonusOptionById(76), Sdp::ContentMovie));
        } else {
            Sdp::Franchise franchise;
            franchise.id = 70;
            franchise.usageRule = 71;
            franchise.duration = forever ? 0 : 86400;
            ok = rig.module->purchaseMovieByOption(movie, Orv::PurchaseOption::fromFranchise(&franchise, level));
        }
        QVERIFY(ok);
        Sdp::PurchaseRecords *records = rig.module->purchaseRecords();
        QCOMPARE(records->contentPurchaseLevel(contentId), int(level));
        const auto listed = [](const QList<OrvDataStorageItem> &movies) {
            return std::any_of(movies.cbegin(), movies.cend(),
                               [](const OrvDataStorageItem &item) { return item.valueAsInt("id", 0) == 1001; });
        };
        if (!season) {
            QVERIFY(rig.module->isMoviePurchased(movie));
            QCOMPARE(listed(rig.module->estPurchasedMovies()), forever);
            QCOMPARE(listed(rig.module->rentedMovies()), !forever);
        }

        // A year on, only the right bought for ever holds. The records read
        // the clock once an event-loop pass.
        orv_freezeTime(VodModuleRig::now().addDays(366));
        QCoreApplication::processEvents();
        QCOMPARE(records->isContentPurchased(contentId), forever);
        if (!season)
            QCOMPARE(rig.module->isMoviePurchased(movie), forever);
    }

    // The purchase gate with the money each kind moves: one request at a
    // time, the answer codes, and answers that never come.
    void moneyGate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("outcome");
        const struct
        {
            const char *kind;
            const char *service;
        } kinds[] = {{"money", "VideoMovie/purchase_no_content"},
                     {"bonus", "VideoMovie/bonus_purchase"},
                     {"season", "ContentBundle/purchase_no_content"},
                     {"franchise", "VideoMovie/purchase_by_franchise"}};
        const struct
        {
            const char *scenario;
            SdpSimulator::Fault fault;
            int code;
            GateOutcome outcome;
        } rows[] = {{"two posted at once", SdpSimulator::NoFault, 0, Bought},
                    {"again while one waits", SdpSimulator::NoFault, 0, Bought},
                    {"time-out", SdpSimulator::HandledThenStall, 0, Listed},
                    {"answer lost", SdpSimulator::HandledThenReset, 0, Listed},
                    {"code 11", SdpSimulator::NoFault, 11, Refused},
                    {"code 10", SdpSimulator::NoFault, 10, Refused},
                    {"code 2", SdpSimulator::NoFault, 2, Refused},
                    {"http 500", SdpSimulator::HttpError, 0, NotListed},
                    {"malformed", SdpSimulator::MalformedXml, 0, NotListed},
                    {"reset before the handler", SdpSimulator::ConnectionReset, 0, NotListed}};
        for (const auto &kind : kinds) {
            for (const auto &row : rows) {
                QTest::addRow("%s, %s", kind.kind, row.scenario)
                    << QString::fromLatin1(kind.kind) << QString::fromLatin1(kind.service) << QString::fromLatin1(row.scenario)
                    << int(row.fault) << row.code << int(row.outcome);
            }
        }
    }

    void moneyGate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, service);
        QFETCH(QString, scenario);
        QFETCH(int, fault);
        QFETCH(int, code);
        QFETCH(int, outcome);
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        Sdp::PurchaseModule *gate = Sdp::PurchaseModule::instance();
        Sdp::PurchaseRecords *records = rig.module->purchaseRecords();
        QCOMPARE(gate->records(), records);
        PurchaseAnnouncements log(rig.module.get());

        const bool season = kind == QLatin1String("season");
        const int contentId = season ? 100 : 1001;
        const Sdp::ContentType type = season ? Sdp::ContentSeason : Sdp::ContentMovie;
        const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
        Sdp::Franchise franchise;
        franchise.id = 70;
        franchise.usageRule = 71;
        franchise.duration = 86400;
        Orv::PurchaseOption option;
        if (kind == QLatin1String("money"))
            option = Orv::PurchaseOption(rig.module->priceListById(7001));
        else if (kind == QLatin1String("bonus"))
            option = Orv::PurchaseOption(*bonuses.bonusOptionById(76), Sdp::ContentMovie);
        else if (kind == QLatin1String("franchise"))
            option = Orv::PurchaseOption::fromFranchise(&franchise, Sdp::RentLevel);
        if (kind == QLatin1String("franchise")) {
            // The platform lists the franchise too, so a reload keeps it.
            SdpSimulator::Request right;
            right.service = QStringLiteral("Franchise/purchase_no_content");
            right.query.addQueryItem(QStringLiteral("contentId"), QStringLiteral("70"));
            rig.routes.purchases << right;
        }
        auto buy = [&] {
            return season ? rig.module->purchaseSeason(100, 7001) : rig.module->purchaseMovieByOption(movie, option);
        };
        auto sent = [&] { return rig.sim.requestsFor(service).size(); };
        auto announced = [&] {
            const int event = season ? OrvSDPVodModuleEvent::SeasonPurchased : OrvSDPVodModuleEvent::MoviePurchased;
            int count = 0;
            for (const OrvSDPModuleEvent &change : std::as_const(log.changes))
                count += change.type() == event && change.dataValue(QStringLiteral("id")).toInt() == contentId;
            return count;
        };
        auto listedAsBought = [&] {
            return season ? records->purchasedSeasonIds().contains(100)
                          : rig.module->isMovieInPurchasedList(rig.module->movie(OrvId(1001)));
        };

        if (code != 0)
            rig.routes.purchaseCodes.insert(service, code);
        if (fault != SdpSimulator::NoFault)
            rig.sim.setFault(service, SdpSimulator::Fault(fault));
        // Only an answer that never comes meets the limit.
        if (fault == SdpSimulator::HandledThenStall)
            rig.client->setSyncRequestTimeout(400);

        QList<bool> results;
        if (scenario == QLatin1String("two posted at once")) {
            for (int i = 0; i < 2; ++i)
                QMetaObject::invokeMethod(&rig.sim, [&] { results << buy(); }, Qt::QueuedConnection);
            QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 30000);
            // The second ran while the first waited: refused, nothing sent.
            QCOMPARE(results.first(), false);
        } else if (scenario == QLatin1String("again while one waits")) {
            int sentMeanwhile = -1;
            bool again = true;
            QObject context;
            connect(&rig.sim, &SdpSimulator::requestReceived, &context, [&](const SdpSimulator::Request &request) {
                if (request.service == service && sentMeanwhile < 0) {
                    again = buy();
                    sentMeanwhile = sent();
                }
            });
            results << buy();
            QVERIFY(!again);
            QCOMPARE(sentMeanwhile, 1);
        } else {
            results << buy();
        }

        const bool bought = outcome == Bought;
        QCOMPARE(results.last(), bought);
        // A connection cut before any byte of the answer is sent again by
        // the network stack itself; the platform never acted on it.
        const bool cutEarly = fault == SdpSimulator::ConnectionReset;
        if (cutEarly)
            QVERIFY(rig.routes.purchases.size() <= (kind == QLatin1String("franchise") ? 1 : 0));
        else
            QCOMPARE(sent(), 1);
        const int sentFirst = sent();
        QCOMPARE(records->isContentPurchased(contentId), bought);
        QCOMPARE(records->recordsForContent(contentId).size(), bought ? 1 : 0);
        QCOMPARE(announced(), bought ? 1 : 0);
        QCOMPARE(listedAsBought(), bought);
        const bool unsettled = outcome == Listed || outcome == NotListed;
        QCOMPARE(gate->isPurchaseBeingChecked(contentId, type), unsettled);
        QVERIFY(!gate->isPurchaseWaiting());
        if (!unsettled) {
            QVERIFY(rig.sim.requestsFor(QStringLiteral("ServiceAccount/list_purchased")).isEmpty());
            return;
        }

        // The records reload at once; meanwhile the content is not sent again.
        QSignalSpy reloaded(records, &Sdp::PurchaseRecords::reloaded);
        QVERIFY(!buy());
        QCOMPARE(sent(), sentFirst);
        QVERIFY(reloaded.wait(20000) || !reloaded.isEmpty());
        QCOMPARE(rig.sim.requestsFor(QStringLiteral("ServiceAccount/list_purchased")).size(), 1);
        QVERIFY(!gate->isPurchaseBeingChecked(contentId, type));
        const bool listed = outcome == Listed;
        QCOMPARE(records->isContentPurchased(contentId), listed);
        QCOMPARE(records->recordsForContent(contentId).size(), listed ? 1 : 0);
        QCOMPARE(announced(), listed ? 1 : 0);
        QCOMPARE(listedAsBought(), listed);
        QCOMPARE(sent(), sentFirst);
        if (listed)
            return;
        // Not listed: buyable again, with one more request.
        rig.sim.clearFault(service);
        QVERIFY(buy());
        QCOMPARE(sent(), sentFirst + 1);
        QCOMPARE(announced(), 1);
    }

    void remainingUses_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("stillActive");
        QTest::newRow("none left") << QByteArray("0") << false;
        QTest::newRow("three left") << QByteArray("3") << true;
        QTest::newRow("not a number") << QByteArray("x") << true;
        QTest::newRow("no row") << QByteArray() << true;
    }

    void remainingUses()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, stillActive);
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        rig.routes.remainingUses = answer;
        PurchaseAnnouncements announcements(rig.module.get());
        // Recorded and announced whatever the count says.
        QVERIFY(rig.module->purchaseByAbonement(OrvId(1001)));
        QVERIFY(rig.module->purchaseRecords()->isContentPurchased(1001));
        QCOMPARE(announcements.changes.size(), 1);
        QCOMPARE(rig.factory.services->activeIds.contains(OrvId(900)), stillActive);
    }

    void linkOfTheNextPurchase()
    {
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        const int episode = rig.routes.seasons.value(100).vectors.value("movies").first();

        // A link to another movie is not sent.
        rig.module->setLinkForNextPurchase(Orv::VodLink(1000, Orv::VodLink::Search, 7));
        QVERIFY(rig.module->purchaseMovie(1001, 7001));
        // A link to an episode goes with its season, once.
        rig.module->setLinkForNextPurchase(Orv::VodLink(episode, Orv::VodLink::Search, 7));
        QVERIFY(rig.module->purchaseSeason(100, 7001));
        QVERIFY(rig.module->purchaseSeason(101, 7001));
        // ... and not with another season.
        rig.module->setLinkForNextPurchase(Orv::VodLink(episode, Orv::VodLink::Banner));
        rig.routes.purchaseCodes.insert(QStringLiteral("ContentBundle/purchase_no_content"), 11);
        QString message;
        QVERIFY(!rig.module->purchaseSeason(102, 7001, &message));
        QCOMPARE(message, QStringLiteral("Покупка отклонена"));
        QVERIFY(!rig.module->purchaseRecords()->isContentPurchased(102));

        const QList<SdpSimulator::Request> sent = purchaseRequests(rig);
        QCOMPARE(sent.size(), 4);
        const QStringList recommended{sent.at(0).item(QStringLiteral("isRecomended")), sent.at(1).item(QStringLiteral("isRecomended")),
                                      sent.at(2).item(QStringLiteral("isRecomended")), sent.at(3).item(QStringLiteral("isRecomended"))};
        QCOMPARE(recommended, (QStringList{"0", "3", "0", "0"}));
        QVERIFY(!sent.at(0).query.hasQueryItem(QStringLiteral("interfaceId")));
        QCOMPARE(sent.at(1).item(QStringLiteral("interfaceId")), QStringLiteral("7"));
        QVERIFY(!sent.at(2).query.hasQueryItem(QStringLiteral("interfaceId")));
        QVERIFY(!sent.at(3).query.hasQueryItem(QStringLiteral("interfaceId")));
    }

    void freeEpisodeOfABoughtSeasonOnce()
    {
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        const int episode = rig.routes.seasons.value(100).vectors.value("movies").first();
        QVERIFY(rig.module->purchaseSeason(100, 7001));
        PurchaseAnnouncements announcements(rig.module.get());
        QVERIFY(rig.module->purchaseMovie(episode, 7001));
        QVERIFY(!rig.module->purchaseMovie(episode, 7001));
        QStringList services;
        for (const SdpSimulator::Request &request : purchaseRequests(rig))
            services << request.service;
        QCOMPARE(services, (QStringList{"ContentBundle/purchase_no_content", "VideoMovie/purchase_by_series"}));
        // The season's right makes it bought: nothing of its own.
        QVERIFY(announcements.log.isEmpty());
        QVERIFY(rig.module->isMoviePurchased(rig.module->movie(OrvId(episode))));
        QVERIFY(!rig.module->isMovieInPurchasedList(rig.module->movie(OrvId(episode))));
    }

    void refusedWithoutRequest()
    {
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
        Orv::SdpService subscription(rig.factory.services->service(900));
        QVERIFY(!rig.module->purchaseMovieByOption(movie, Orv::PurchaseOption::forSubscription(subscription)));
        QVERIFY(!rig.module->purchaseMovie(999999, 7001));
        QVERIFY(!rig.module->purchaseMovie(1001, 123456));
        QVERIFY(!rig.module->purchaseSeasonByOption(999, Orv::PurchaseOption(*bonuses.bonusOptionById(76), Sdp::ContentSeason)));
        QVERIFY(!rig.module->purchaseMovieByBonus(movie, 4242));
        Sdp::Franchise unbought;
        unbought.id = 71;
        QVERIFY(!rig.module->purchaseMovieByFranchise(movie, Orv::PurchaseOption::fromFranchise(&unbought, Sdp::RentLevel)));
        QVERIFY(purchaseRequests(rig).isEmpty());
    }

    void reloadedRecordsLoadTheMissingMoviesFirst()
    {
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        // Two bought movies that no package lists.
        for (int id : {5000, 5001}) {
            SdpVodRoutes::Row row = rig.routes.movies.value(1001);
            row.fields["id"] = QByteArray::number(id);
            rig.routes.movies.insert(id, row);
            SdpSimulator::Request bought;
            bought.service = QStringLiteral("VideoMovie/purchase_no_content");
            bought.query.addQueryItem(QStringLiteral("contentId"), QString::number(id));
            rig.routes.purchases << bought;
        }
        QVERIFY(rig.module->movie(OrvId(5000)).isEmpty());
        PurchaseAnnouncements announcements(rig.module.get());
        QStringList seenAtRefresh;
        announcements.onBusEvent = [&](vesk::DomainEvent *event) {
            if (event->type() == OrvSDPVodModuleEvent::PurchasedListRefreshed) {
                for (int id : {5000, 5001})
                    seenAtRefresh << QString::number(rig.module->movie(OrvId(id)).valueAsInt("id", 0));
            }
        };
        rig.module->purchaseRecords()->reload();
        QTRY_COMPARE_WITH_TIMEOUT(seenAtRefresh, (QStringList{"5000", "5001"}), 10000);
        QCOMPARE(announcements.log.filter(QStringLiteral("bus:11")).size(), 1);
        QVERIFY(announcements.log.contains(kPurchased));
        QVERIFY(rig.module->isMovieInPurchasedList(rig.module->movie(OrvId(5000))));
    }

    void preorders()
    {
        VodModuleRig rig;
        Orv::SdpBonuses bonuses(nullptr);
        QVERIFY(startLoaded(rig, &bonuses));
        // No season load starts for seasons the storage has: no event.
        PurchaseAnnouncements announcements(rig.module.get());
        QVERIFY(!rig.module->reloadPreorderedSeasons({}));
        QVERIFY(rig.module->reloadPreorderedSeasons({100}));
        QTRY_VERIFY_WITH_TIMEOUT(announcements.log.contains(QStringLiteral("bus:12")), 10000);
        QVERIFY(rig.module->purchaseInfoAggregator());

        // Preorders go through the purchase module (the rig deletes it)
        // with the link when it leads to the content.
        auto *purchases = new Sdp::PurchaseModule(rig.client->gateway());
        rig.sim.setAnswer(QStringLiteral("Content/preorder"), SdpSimulator::okAnswer({}));
        rig.sim.clearRequests();
        const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
        rig.module->setLinkForNextPurchase(Orv::VodLink(1001, Orv::VodLink::Banner, 9));
        QVERIFY(rig.module->preorderMovie(movie, rig.module->priceListById(7001)));
        rig.module->setLinkForNextPurchase(Orv::VodLink(1000, Orv::VodLink::Banner, 9));
        QVERIFY(rig.module->preorderSeason(rig.module->seasonStorage()->seasonById(100), rig.module->priceListById(7001)));
        const QList<SdpSimulator::Request> sent = rig.sim.requestsFor(QStringLiteral("Content/preorder"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).item(QStringLiteral("isRecomended")), QStringLiteral("4"));
        QCOMPARE(sent.at(0).item(QStringLiteral("interfaceId")), QStringLiteral("9"));
        QCOMPARE(sent.at(1).item(QStringLiteral("isRecomended")), QStringLiteral("0"));
        QVERIFY(!sent.at(1).query.hasQueryItem(QStringLiteral("interfaceId")));
        QVERIFY(purchases->records()->isContentPreordered(1001));
        QVERIFY(purchases->records()->isContentPreordered(100));
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPVodModulePurchases)
#include "tst_orvsdpvodmodulepurchases.moc"
