#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpolympicepg.h"
#include "livetv/orvsdppayperviewepg.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetvplatform.h"

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

QByteArray programme(int id, int channel, const QDateTime &start, const QByteArray &extra = QByteArray())
{
    const QByteArray text = QByteArray::number(id);
    return "<item><id>" + text + "</id><s_id>" + text + "</s_id><c_id>" + QByteArray::number(channel) + "</c_id><sdate>"
           + QByteArray::number(start.toSecsSinceEpoch()) + "</sdate><fdate>"
           + QByteArray::number(start.addSecs(3600).toSecsSinceEpoch()) + "</fdate>" + extra + "</item>";
}

} // namespace

class tst_OrvSdpBtvModuleGuides : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvDataStorage services;

    int requests(const char *service) const { return platform->requests(service); }

    bool load() { return runInitialLoad(*module); }

    void addPpvPackage(int id)
    {
        OrvDataStorageItem service(&services);
        service.insert("id", id);
        platform->factory.services->active[QStringLiteral("PPVCHANNELPACKAGEFIXEDPRICE")] << service;
    }

    OrvDataStorageItem ppvProgramme(int id, int channel, const QString &priceId)
    {
        OrvDataStorageItem item(&services);
        item.insert("id", id);
        item.insert("c_id", channel);
        if (!priceId.isEmpty())
            item.insert("ppvExternalId", priceId);
        return item;
    }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
        platform->setPackages({"1"});
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    // Programme times are local times of the zone set at the moment, also
    // for bounds asked for before under another zone.
    void programmeTimesFollowTheZone()
    {
        struct ZoneGuard
        {
            const bool had = qEnvironmentVariableIsSet("TZ");
            const QByteArray saved = qgetenv("TZ");
            ~ZoneGuard()
            {
                if (had)
                    qputenv("TZ", saved);
                else
                    qunsetenv("TZ");
            }
        } guard;
        OrvDataStorageItem item(&services);
        item.insert("sdate", 1709294400); // 2024-03-01 12:00 UTC
        item.insert("fdate", 1709298000);
        const QList<QPair<QByteArray, int>> zones{{"UTC0", 12}, {"<+03>-3", 15}, {"UTC0", 12}};
        for (const auto &[zone, hour] : zones) {
            qputenv("TZ", zone);
            QCOMPARE(module->beginTimeForProgram(item).time().hour(), hour);
            QCOMPARE(module->endTimeForProgram(item).time().hour(), hour + 1);
            QCOMPARE(module->beginTimeForProgram(item).toSecsSinceEpoch(), 1709294400);
        }
    }

    void sportsGuideOffWithoutGenre()
    {
        QSignalSpy changed(module->olympicEpg(), &OrvSdpOlympicEpg::changed);
        QVERIFY(load());
        QCOMPARE(requests("EPG/get_by_pkg_all_days"), 0);
        QVERIFY(module->olympicEpg()->channels().isEmpty());
        QCOMPARE(changed.size(), 0);
    }

    // Channels 1 and 3 have programmes of the genre, given out of order.
    void sportsGuideGroupsByChannel()
    {
        const QDateTime noon(Day, QTime(12, 0));
        platform->routes.genreAnswer = programme(91, 3, noon) + programme(92, 1, noon.addSecs(7200)) + programme(93, 1, noon);
        module->setOlympicGenreId(5);
        QSignalSpy changed(module->olympicEpg(), &OrvSdpOlympicEpg::changed);
        QVERIFY(load());
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
        const auto sent = platform->sim.requestsFor(QStringLiteral("EPG/get_by_pkg_all_days"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("genre")), QStringLiteral("5"));
        QList<int> viewIds;
        for (OrvSdpChannel *view : module->olympicEpg()->channels())
            viewIds << view->id();
        std::sort(viewIds.begin(), viewIds.end());
        QCOMPARE(viewIds, (QList<int>{1, 3}));
        const QList<OrvDataStorageItem> first = module->olympicEpg()->epg(1);
        QCOMPARE(first.size(), 2);
        QCOMPARE(first.at(0).valueAsInt("id"), 93);
        QCOMPARE(first.at(1).valueAsInt("id"), 92);
        QVERIFY(module->olympicEpg()->epg(2).isEmpty());
    }

    void payPerView()
    {
        addPpvPackage(30);
        platform->routes.ppvChannels.insert(QStringLiteral("30"), "<item><bcid>2</bcid></item><item><bcid>3</bcid></item>");
        platform->routes.ppvEpg.insert(2, programme(71, 2, QDateTime(Day, QTime(20, 0)), "<ppvExternalId>P1</ppvExternalId>"));
        platform->routes.purchased = "<item><id>55</id></item>";
        platform->factory.services->ppvPrices.insert(QStringLiteral("P1"), 150);
        QSignalSpy changed(module->payPerViewEpg(), &OrvSdpPayPerViewEpg::changed);
        QVERIFY(load());
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);

        QVERIFY(module->isPpvEnabledForId(OrvId(2)));
        QVERIFY(!module->isPpvEnabledForId(OrvId(1)));
        const auto sent = platform->sim.requestsFor(QStringLiteral("EPG/get_all_ppv"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.first().item(QStringLiteral("startUnixDt")),
                 QString::number(QDateTime(Day, QTime(10, 0)).toSecsSinceEpoch()));
        QCOMPARE(module->payPerViewEpg()->epg().size(), 1);

        QVERIFY(module->isPpvProgram(ppvProgramme(71, 2, QStringLiteral("P1"))));
        QCOMPARE(module->ppvProgramPrice(ppvProgramme(71, 2, QStringLiteral("P1"))), 150);
        QVERIFY(!module->isPpvProgram(ppvProgramme(71, 1, QStringLiteral("P1"))));
        QVERIFY(!module->isPpvProgram(ppvProgramme(71, 2, QStringLiteral("P2"))));
        QCOMPARE(module->ppvProgramPrice(ppvProgramme(71, 2, QStringLiteral("P2"))), -1);
        QVERIFY(!module->isPpvProgram(ppvProgramme(71, 2, QString())));
    }

    void purchases()
    {
        addPpvPackage(30);
        platform->routes.purchased = "<item><id>55</id></item>";
        QVERIFY(load());
        QTRY_COMPARE_WITH_TIMEOUT(module->ppvProgramPurchased().size(), 1, 20000);
        QVERIFY(module->isPpvProgramPurshased(ppvProgramme(55, 2, QString())));
        QVERIFY(!module->isPpvProgramPurshased(ppvProgramme(56, 2, QStringLiteral("P1"))));
        QVERIFY(!module->isPpvProgramPurshased(OrvDataStorageItem()));
        // A pay-per-view subscription covers its programmes.
        platform->factory.services->abonementPackages.insert(QStringLiteral("P1"));
        QVERIFY(module->isPpvProgramPurshased(ppvProgramme(56, 2, QStringLiteral("P1"))));

        const int scheduled = SdpTvRoutes::programId(1, Day, 1);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        // No package sells the price: nothing is sent.
        QVERIFY(!module->buyPpvProgram(OrvId(qint64(scheduled)), QStringLiteral("P9")));
        QCOMPARE(requests("Epg/purchase_ppv_fixed_price"), 0);
        QVERIFY(events.isEmpty());

        platform->factory.services->ppvPackages.insert(QStringLiteral("P1"), 30);
        platform->routes.purchaseFails = true;
        QVERIFY(!module->buyPpvProgram(OrvId(qint64(scheduled)), QStringLiteral("P1")));
        QCOMPARE(eventTypes(events), QList<int>{0});
        QCOMPARE(events.first().first().value<OrvSDPBTVModuleEvent>().data().value(QStringLiteral("code")).toInt(), 31);
        QCOMPARE(module->ppvProgramPurchased().size(), 1);

        platform->routes.purchaseFails = false;
        events.clear();
        QVERIFY(module->buyPpvProgram(OrvId(qint64(scheduled)), QStringLiteral("P1")));
        QCOMPARE(eventTypes(events), QList<int>{7});
        QVERIFY(module->isPpvProgramPurshased(ppvProgramme(scheduled, 1, QString())));
        const auto sent = platform->sim.requestsFor(QStringLiteral("Epg/purchase_ppv_fixed_price"));
        QCOMPARE(sent.last().item(QStringLiteral("scheduleId")), QString::number(scheduled));
        QCOMPARE(sent.last().item(QStringLiteral("channelPackageId")), QStringLiteral("30"));

        // Bought, but the store no longer holds the programme: no record of id 0.
        const int bought = module->ppvProgramPurchased().size();
        QVERIFY(module->buyPpvProgram(OrvId(4242), QStringLiteral("P1")));
        QCOMPARE(module->ppvProgramPurchased().size(), bought);
        QVERIFY(!module->isPpvProgramPurshased(ppvProgramme(0, 1, QString())));
    }

    void classification()
    {
        OrvDataStorage tv;
        OrvDataStorageItem timeShift(&tv);
        timeShift.insert("id", 40);
        timeShift.insert("type", QStringLiteral("TSTVCHANNELPACKAGE"));
        OrvDataStorageItem vod(&tv);
        vod.insert("id", 41);
        vod.insert("type", QStringLiteral("VODPACKAGE"));
        OrvDataStorageItem channels(&tv);
        channels.insert("id", 1);
        channels.insert("type", QStringLiteral("CHANNELPACKAGE"));
        platform->factory.services->all.insert(QStringLiteral("ANY"), {timeShift, vod, channels});
        platform->factory.services->activeIds.insert(OrvId(40));
        // The same channel for two protocols counts once.
        platform->routes.capabilityRows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
            QStringLiteral("40"), "<item><bcid>2</bcid><protocol>rtsp</protocol></item>"
                                  "<item><bcid>2</bcid><protocol>hls</protocol></item>"
                                  "<item><bcid>3</bcid><protocol>rtsp</protocol></item>");
        platform->factory.services->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {timeShift});
        module->setAdditionalInfoForInteractiveEnabled(true);
        QVERIFY(module->channelsByPackageId(QStringLiteral("40")).isEmpty());
        QVERIFY(load());
        QTRY_VERIFY_WITH_TIMEOUT(module->timeShiftChannels()->count() == 3, 20000);
        QList<int> ids;
        for (const OrvDataStorageItem &channel : module->channelsByPackageId(QStringLiteral("40")))
            ids << channel.valueAsInt("bcid");
        QCOMPARE(ids, (QList<int>{2, 3}));
        QVERIFY(module->channelsByPackageId(QStringLiteral("41")).isEmpty());
        QCOMPARE(module->channelsByPackageId(QStringLiteral("1")).size(), 3);

        // Genre names: one per id, empty for unknown ones and without a genre.
        QCOMPARE(module->genresNamesForProgram(ppvProgramme(1, 1, QString())), QStringList{QString()});
        OrvDataStorageItem program = ppvProgramme(1, 1, QString());
        program.insert("genre", 2);
        QCOMPARE(module->genresNamesForProgram(program), QStringList{QStringLiteral("Films")});
        QVERIFY(module->categoryNameForProgram(program).isEmpty());
        QVERIFY(module->countryForProgram(program).isEmpty());
    }

    void favouritePrograms()
    {
        const QString stored = QString::number(SdpTvRoutes::programId(2, Day, 1));
        const QString missing = QStringLiteral("4242");
        TestUserProfile profile;
        profile.addToCustomSet(OrvSdpUserProfile::FavouritePrograms, stored);
        profile.addToCustomSet(OrvSdpUserProfile::FavouritePrograms, missing);
        QVERIFY(load());
        // Without a profile nothing is favourite.
        QVERIFY(module->favouritePrograms().isEmpty());
        platform->factory.profiles->setCurrent(&profile);
        QCOMPARE(module->favouritePrograms().size(), 1);
        const OrvId storedId(stored.toLongLong());
        QCOMPARE(module->feedback(storedId), 1);
        QCOMPARE(module->feedback(OrvId(4242)), 0);

        QSignalSpy roles(module.get(), &OrvSDPBTVModule::dataChanged);
        QVERIFY(!module->setFeedback(storedId, 1));
        QVERIFY(roles.isEmpty());
        QVERIFY(module->setFeedback(storedId, 2));
        QCOMPARE(roles.size(), 1);
        QCOMPARE(roles.first().first().toInt(), 48);
        QVERIFY(module->setFeedback(storedId, 0));
        QVERIFY(module->favouritePrograms().isEmpty());
        QVERIFY(!profile.customSetContains(OrvSdpUserProfile::FavouritePrograms, stored));
        // A programme the store does not hold is no favourite, and no empty id
        // reaches the profile.
        QVERIFY(module->setFeedback(OrvId(777), 1));
        QVERIFY(!profile.customSetContains(OrvSdpUserProfile::FavouritePrograms, QString()));
        QVERIFY(profile.customSetContains(OrvSdpUserProfile::FavouritePrograms, missing));
    }

    void favouriteChannels()
    {
        QVERIFY(load());
        QVERIFY(!module->setChannelFavourite(OrvId(2), true));
        QVERIFY(module->favouriteChannels().isEmpty());
        TestUserProfile profile;
        platform->factory.profiles->setCurrent(&profile);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        QVERIFY(module->setChannelFavourite(OrvId(3), true));
        QVERIFY(module->setChannelFavourite(OrvId(1), true));
        QVERIFY(!module->setChannelFavourite(OrvId(1), true));
        QCOMPARE(eventTypes(events), (QList<int>{13, 13}));
        QCOMPARE(profile.flushes, 2);
        QList<int> numbers;
        for (const OrvDataStorageItem &channel : module->favouriteChannels())
            numbers << channel.valueAsInt("bcid");
        QCOMPARE(numbers, (QList<int>{1, 3}));
        // A change the platform refuses is not kept: the profile lists what
        // the platform lists.
        profile.flushResult = false;
        QVERIFY(!module->setChannelFavourite(OrvId(1), false));
        QVERIFY(!module->setChannelFavourite(OrvId(2), true));
        QCOMPARE(events.size(), 2);
        QCOMPARE(profile.favorites(), (QSet<OrvId>{OrvId(1), OrvId(3)}));
        QCOMPARE(module->favouriteChannels().size(), 2);
    }

    void recommendations()
    {
        orv_freezeTime(QDateTime(Day, QTime(1, 0)));
        QVERIFY(load());
        module->setRequiredRecommendedProgramsCount(2);
        module->setRecommendationSeed(7);
        const OrvDataStorageItem own = module->currentProgramForChannel(OrvId(1));
        QVERIFY(!own.isEmpty());
        const QList<OrvDataStorageItem> list = module->recommendedPrograms(OrvId(1));
        QCOMPARE(list.size(), 2);
        for (const OrvDataStorageItem &program : list)
            QVERIFY(program.value("id") != own.value("id"));
        QVERIFY(list.at(0).value("id") != list.at(1).value("id"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpBtvModuleGuides)
#include "tst_orvsdpbtvmoduleguides.moc"
