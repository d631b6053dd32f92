#include "livetv/orvcurrentprogrammonitor.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "infrastructure/loaders/orvdatastoragegrouploader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetvplatform.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdpaccount.h"

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

QList<int> ints(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.first().toInt();
    return values;
}

} // namespace

class tst_OrvSdpBtvModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;

    int requests(const char *service) const { return platform->requests(service); }

    bool load() { return runInitialLoad(*module); }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(2, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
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

    void registersItselfAndLeavesCleanly()
    {
        QCOMPARE(OrvSDPBTVModule::instance(), module.get());
        QCOMPARE(OrvSdpChannel::tvModule(), module.get());
        QCOMPARE(OrvSdpProgram::tvModule(), module.get());
        module.reset();
        QVERIFY(!OrvSDPBTVModule::instance());
        QVERIFY(!OrvSdpChannel::tvModule());
        QVERIFY(!OrvSdpProgram::tvModule());
    }

    void withoutChannelPackageEndsAtOnce()
    {
        QSignalSpy progress(module.get(), &OrvSDPBTVModule::loadingProgressChanged);
        QSignalSpy updated(module.get(), &OrvSDPBTVModule::dataUpdated);
        QSignalSpy done(module.get(), &OrvSDPBTVModule::loadingDone);
        QVERIFY(load());
        QVERIFY(module->isReady());
        QCOMPARE(ints(progress), (QList<int>{0, 100}));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(done.size(), 1);
        QCOMPARE(requests("ProgramGenre/list"), 1);
        QCOMPARE(module->programGenres()->count(), 2);
        QCOMPARE(requests("ProgramCategory/list"), 0);
        QCOMPARE(requests("ChannelPackage/list_channels"), 0);
        QCOMPARE(requests("EPG/get_by_Chnnl"), 0);
    }

    void notEnabledLoadsNoChannels()
    {
        module->setEnabled(false);
        platform->setPackages({"1"});
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        QTRY_COMPARE_WITH_TIMEOUT(requests("ProgramGenre/list"), 1, 20000);
        QTest::qWait(50); // nothing more may follow
        QCOMPARE(finished.size(), 0);
        QCOMPARE(requests("ChannelPackage/list_channels"), 0);
    }

    void loadsChannelsAndGuide()
    {
        platform->setPackages({"1", "2"});
        module->setUseAdditionalEpgField(true);
        module->setFeature(OrvSDPBTVModule::ProgramCategoriesFeature, true);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        QSignalSpy progress(module.get(), &OrvSDPBTVModule::loadingProgressChanged);
        QSignalSpy current(module.get(), &OrvSDPBTVModule::currentProgramChanged);
        QVERIFY(load());
        QCOMPARE(requests("ChannelPackage/list_channels"), 2);
        QCOMPARE(requests("EPG/get_by_Chnnl"), 6);
        QCOMPARE(requests("CountryDictionary/list"), 1);
        QCOMPARE(module->countries()->count(), 1);
        QCOMPARE(module->programCategories()->count(), 1);
        QCOMPARE(module->channelStorage()->count(), 6);
        QCOMPARE(module->epgStorage()->totalProgramsCount(), 24);
        const QList<int> types = eventTypes(events);
        QVERIFY(types.indexOf(OrvSDPBTVModuleEvent::ChannelStoreLoaded) < types.indexOf(OrvSDPBTVModuleEvent::ChannelsLoaded));
        QVERIFY(types.contains(OrvSDPBTVModuleEvent::EpgLoaded));
        const QList<int> steps = ints(progress);
        QCOMPARE(steps.first(), 0);
        QCOMPARE(steps.last(), 100);
        QVERIFY(std::is_sorted(steps.begin(), steps.end()));
        QVERIFY(current.size() >= 6);

        // Lookups over the loaded guide, at 10:00 of the day.
        const int second = SdpTvRoutes::programId(4, Day, 1);
        QCOMPARE(module->findCurrentProgram(QStringLiteral("4")).valueAsInt("id", 0), second);
        QCOMPARE(module->currentProgramIdForChannel(QStringLiteral("4")), OrvId(second));
        QCOMPARE(module->nextProgramForChannel(OrvId(4)).valueAsInt("id", 0), SdpTvRoutes::programId(4, Day, 2));
        QCOMPARE(module->programForChannel(4, unsigned(QDateTime(Day, QTime(6, 0)).toSecsSinceEpoch())).valueAsInt("id", 0),
                 second);
        QCOMPARE(module->channelForProgram(module->programForId(OrvId(second))).valueAsInt("bcid"), 4);
        QCOMPARE(module->genreForProgram(module->programForId(OrvId(second))).valueAsString("ProgramGenre_name"),
                 QStringLiteral("Films"));
        QCOMPARE(module->defaultChannelId(), OrvId(2));
        QCOMPARE(module->allAvailablePrograms().size(), 24);
        QVERIFY(module->findCurrentProgram(QStringLiteral("x")).isEmpty());
    }

    void servicesChangeLoadsOnlyNewPackages()
    {
        platform->setPackages({"1"});
        QVERIFY(load());
        QCOMPARE(requests("EPG/get_by_Chnnl"), 3);
        QSignalSpy done(module.get(), &OrvSDPBTVModule::loadingDone);
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);

        platform->factory.services->announce();
        QTRY_COMPARE_WITH_TIMEOUT(requests("ChannelPackage/list_channels"), 1, 20000);
        QTest::qWait(50); // no guide request may follow
        QCOMPARE(requests("EPG/get_by_Chnnl"), 3);

        platform->sim.clearRequests();
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        platform->setPackages({"1", "2"});
        platform->factory.services->announce();
        QTRY_VERIFY_WITH_TIMEOUT(eventTypes(events).contains(OrvSDPBTVModuleEvent::EpgLoaded), 20000);
        const auto packages = platform->sim.requestsFor(QStringLiteral("ChannelPackage/list_channels"));
        QCOMPARE(packages.size(), 1);
        QCOMPARE(packages.first().item(QStringLiteral("channelPackageId")), QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(requests("EPG/get_by_Chnnl"), 6, 20000);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(module->channelStorage()->count(), 6);
    }

    // A services change while the first channel load is in flight drops
    // that load; its packages are queued again.
    void servicesChangeDuringChannelLoad()
    {
        platform->setPackages({"1", "2"});
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        QVERIFY(QMetaObject::invokeMethod(module.get(), "onServicesChanged"));
        QVERIFY(finished.size() == 1 || finished.wait(20000));
        QCOMPARE(module->channelStorage()->count(), 6);
        QCOMPARE(module->epgStorage()->totalProgramsCount(), 24);
    }

    // The dictionary wait runs the event loop: a services push that lands
    // there starts a channel load inside initialLoad(); initialLoad() then
    // starts its own, which replaces that one. One start signal, one guide.
    void servicesPushDuringDictionaryWait()
    {
        platform->setPackages({"1"});
        int genreRequests = 0;
        bool loadingInsideWait = false;
        platform->sim.setHandler(QStringLiteral("ProgramGenre/list"), [&](const SdpSimulator::Request &) {
            if (++genreRequests == 1) {
                platform->factory.services->announce();
                loadingInsideWait = module->channelLoader()->isLoading();
            }
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(platform->routes.genres);
            return response;
        });
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        QSignalSpy done(module.get(), &OrvSDPBTVModule::loadingDone);
        module->initialLoad();
        QCOMPARE(genreRequests, 1);
        QVERIFY(loadingInsideWait);
        QVERIFY(finished.size() == 1 || finished.wait(20000));
        QCOMPARE(module->programGenres()->count(), 2);
        QCOMPARE(module->channelStorage()->count(), 3);
        QCOMPARE(module->epgStorage()->totalProgramsCount(), 12);
        // Only the surviving channel load asks for the guide.
        QCOMPARE(requests("EPG/get_by_Chnnl"), 3);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(done.size(), 1);
    }

    void stateDumpCountsTheStores()
    {
        platform->setPackages({"1"});
        QVERIFY(load());
        OrvLogCapture log;
        module->printState();
        const QString dump = log.lines().filter(QStringLiteral("chanelsCount")).value(0);
        QVERIFY(dump.contains(QStringLiteral("chanelsCount:  3")) || dump.contains(QStringLiteral("chanelsCount: 3")));
        QVERIFY(dump.contains(QStringLiteral("initial programs count:")));
        QVERIFY(dump.contains(QStringLiteral("12")));
        QVERIFY(dump.contains(QStringLiteral("npvrLiveChannels count:")));
        QCOMPARE(dump.count(QStringLiteral("***BTV***")), 2);
    }

    void recordedProgrammeLookups()
    {
        OrvDataStorageItem record(module->recordedProgramsStorage());
        record.insert("programId", QStringLiteral("501"));
        record.insert("recordedProgramId", QStringLiteral("77"));
        module->recordedProgramsStorage()->insert(record);
        QCOMPARE(module->recordProgramForId(OrvId(501)).valueAsString("recordedProgramId"), QStringLiteral("77"));
        QCOMPARE(module->programForRecordId(OrvId(77)).valueAsString("programId"), QStringLiteral("501"));
        QVERIFY(module->recordProgramForId(OrvId(77)).isEmpty());
    }

    void dvbAddressesOnlyForADvbSource_data()
    {
        QTest::addColumn<int>("failback");
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<bool>("expected");
        QTest::newRow("none") << 0 << QList<int>{} << false;
        QTest::newRow("fail-back") << 1 << QList<int>{} << true;
        QTest::newRow("listed") << 0 << QList<int>{2, 1} << true;
        QTest::newRow("other") << 2 << QList<int>{0, 2} << false;
    }

    void dvbAddressesOnlyForADvbSource()
    {
        QFETCH(int, failback);
        QFETCH(QList<int>, sources);
        QFETCH(bool, expected);
        platform->client->account().failbackSource = failback;
        platform->client->account().tvSources = sources;
        QCOMPARE(module->needExtractDvbUrls(), expected);
        QVERIFY(module->isAllChannelsHaveValidDvbUrls());
        QVERIFY(!module->startDvbChannelsScan());
    }

    void emptyPackagesEndTheLoad()
    {
        platform->routes.packages.insert(QStringLiteral("9"), {});
        platform->setPackages({"9"});
        QSignalSpy done(module.get(), &OrvSDPBTVModule::loadingDone);
        QVERIFY(load());
        QCOMPARE(requests("ChannelPackage/list_channels"), 1);
        QCOMPARE(requests("EPG/get_by_Chnnl"), 0);
        QCOMPARE(done.size(), 1);

        // Later loads without channels end again, without a second start signal.
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->loadEpgForAllChannels(Day);
        QCOMPARE(done.size(), 2);
        QCOMPARE(finished.size(), 0);
    }

    // A failing or silent dictionary does not stop the load.
    void failingDictionaryLoadGoesOn_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("HTTP error") << int(SdpSimulator::HttpError);
        QTest::newRow("no answer in time") << int(SdpSimulator::Stall);
    }

    void failingDictionaryLoadGoesOn()
    {
        QFETCH(int, fault);
        module->setDictionaryTimeout(300);
        platform->sim.setFault(QStringLiteral("ProgramGenre/list"), SdpSimulator::Fault(fault));
        platform->setPackages({"1"});
        QVERIFY(!module->loadProgramGenres());
        QVERIFY(load());
        QCOMPARE(module->channelStorage()->count(), 3);
        QCOMPARE(module->programGenres()->count(), 0);
    }

    void progressMapping_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("queue 0") << QByteArray("onLoadingPorgressChanged") << 0 << 0;
        QTest::newRow("queue 50") << QByteArray("onLoadingPorgressChanged") << 50 << 2;
        QTest::newRow("queue 100") << QByteArray("onLoadingPorgressChanged") << 100 << 5;
        QTest::newRow("guide 0") << QByteArray("onEpgLoadingPorgressChanged") << 0 << 5;
        QTest::newRow("guide 50") << QByteArray("onEpgLoadingPorgressChanged") << 50 << 52;
        QTest::newRow("guide 100") << QByteArray("onEpgLoadingPorgressChanged") << 100 << 100;
    }

    void progressMapping()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, value);
        QFETCH(int, expected);
        QSignalSpy progress(module.get(), &OrvSDPBTVModule::loadingProgressChanged);
        QVERIFY(QMetaObject::invokeMethod(module.get(), slot.constData(), Q_ARG(int, value)));
        QCOMPARE(ints(progress), QList<int>{expected});
    }

    // The companion loads report beside the guide: never backwards.
    void progressNeverGoesBack()
    {
        QSignalSpy progress(module.get(), &OrvSDPBTVModule::loadingProgressChanged);
        QVERIFY(QMetaObject::invokeMethod(module.get(), "onEpgLoadingPorgressChanged", Q_ARG(int, 50)));
        QVERIFY(QMetaObject::invokeMethod(module.get(), "onLoadingPorgressChanged", Q_ARG(int, 100)));
        QVERIFY(QMetaObject::invokeMethod(module.get(), "onEpgLoadingPorgressChanged", Q_ARG(int, 100)));
        QCOMPARE(ints(progress), (QList<int>{52, 100}));
    }

    void settings()
    {
        QVERIFY(module->testFeature(OrvSDPBTVModule::ChannelSortOrderFeature | OrvSDPBTVModule::ProgramCategoriesFeature)
                == false);
        module->setFeature(OrvSDPBTVModule::ChannelSortOrderFeature, true);
        QVERIFY(module->testFeature(OrvSDPBTVModule::ChannelSortOrderFeature | OrvSDPBTVModule::ProgramCategoriesFeature));
        module->setVideoServerType(OrvSDPBTVModule::VideoServerType(2));
        QCOMPARE(module->videoServerType(), 1);
        QCOMPARE(module->programCacheSize(), 300);
        module->setSPDAPIVersion(OrvSDPBTVModule::APIVersion(3));
        QVERIFY(module->epgStorage()->epgLoadCommandString(QStringLiteral("1"), Day).contains(QLatin1String("day=")));
        module->setSPDAPIVersion(OrvSDPBTVModule::APIVersion2);
        QVERIFY(module->epgStorage()->epgLoadCommandString(QStringLiteral("1"), Day).contains(QLatin1String("startUnixDt=")));
    }

    void setSortFlushesProfile()
    {
        TestUserProfile profile;
        platform->factory.profiles->setCurrent(&profile);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        module->setSort({OrvId(3), OrvId(1)});
        QCOMPARE(profile.order, (QList<OrvId>{OrvId(3), OrvId(1)}));
        QCOMPARE(profile.flushes, 1);
        QCOMPARE(eventTypes(events), QList<int>{OrvSDPBTVModuleEvent::ChannelSortChanged});
        platform->factory.profiles->setCurrent(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpBtvModule)
#include "tst_orvsdpbtvmodule.moc"
