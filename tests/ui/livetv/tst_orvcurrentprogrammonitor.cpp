#include "livetv/orvcurrentprogrammonitor.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetvplatform.h"

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

qint64 at(int hour, int minute = 0, int second = 0)
{
    return QDateTime(Day, QTime(hour, minute, second)).toSecsSinceEpoch();
}

int id(const OrvDataStorageItem &item)
{
    return item.valueAsInt("id", 0);
}

} // namespace

// Channels 1 to 3, four programmes a day each: 0-6, 6-12, 12-18, 18-24 h,
// genres 1, 2, 1, 2.
class tst_OrvCurrentProgramMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvCurrentProgramMonitor *monitor = nullptr;

    int program(int channel, int index) const { return SdpTvRoutes::programId(channel, Day, index); }

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
        platform->setPackages({"1"});
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        QVERIFY(finished.size() == 1 || finished.wait(20000));
        monitor = module->currentProgramMonitor();
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void programmesAroundNow_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("inside") << at(10) << 0 << 1 << 2;
        QTest::newRow("at a start") << at(12) << 1 << 2 << 3;
        QTest::newRow("before the guide") << at(0) - 3600 << -1 << 0 << 1;
        QTest::newRow("last one") << at(20) << 2 << 3 << -1;
        QTest::newRow("after the guide") << at(23, 59, 59) + 3600 << 2 << 3 << -1;
    }

    void programmesAroundNow()
    {
        QFETCH(qint64, now);
        QFETCH(int, previous);
        QFETCH(int, current);
        QFETCH(int, next);
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(now));
        monitor->invalidateCurrentAndNextProgram(OrvId(2));
        const CurrentProgramItem item = monitor->currentItem(OrvId(2));
        QCOMPARE(id(item.currentProgram), program(2, current));
        QCOMPARE(id(item.previousProgram), previous < 0 ? 0 : program(2, previous));
        QCOMPARE(id(item.nextProgram), next < 0 ? 0 : program(2, next));
        QCOMPARE(item.endTime, item.currentProgram.valueAsUInt("fdate"));
    }

    // Valid up to and including its end; a second later it is recomputed.
    void changesOnlyWhenTheProgrammeEnds()
    {
        QSignalSpy changed(monitor, &OrvCurrentProgramMonitor::currentProgramChanged);
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(at(12)));
        QCOMPARE(id(monitor->currentProgramForChannel(OrvId(1))), program(1, 1));
        QCOMPARE(changed.size(), 0);
        orv_stepFrozenTime(1000);
        QCOMPARE(id(monitor->currentProgramForChannel(OrvId(1))), program(1, 2));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<OrvId>(), OrvId(1));
        monitor->currentProgramForChannel(OrvId(1));
        QCOMPARE(changed.size(), 1);

        // Invalidating signals even when nothing changed.
        monitor->invalidateCurrentAndNextProgram(OrvId(1));
        QCOMPARE(changed.size(), 2);
        // A channel without programmes never signals.
        monitor->currentProgramForChannel(OrvId(99));
        QCOMPARE(changed.size(), 2);
    }

    void genreIndexFollowsTheCurrentProgramme()
    {
        QCOMPARE(monitor->currentGenresId(), QList<OrvId>{OrvId(2)});
        QList<OrvId> channels = monitor->channelsIdWithCurrentGenre(OrvId(2));
        std::sort(channels.begin(), channels.end(), [](OrvId a, OrvId b) { return a.value() < b.value(); });
        QCOMPARE(channels, (QList<OrvId>{OrvId(1), OrvId(2), OrvId(3)}));
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(at(13)));
        monitor->currentProgramForChannel(OrvId(3));
        QCOMPARE(monitor->channelsIdWithCurrentGenre(OrvId(1)), QList<OrvId>{OrvId(3)});
        QCOMPARE(monitor->channelsIdWithCurrentGenre(OrvId(2)).size(), 2);
        QCOMPARE(monitor->currentProgramsWithCurrentGenre(OrvId(1)).size(), 1);
        for (int channel = 1; channel <= 2; ++channel)
            monitor->currentProgramForChannel(OrvId(channel));
        QCOMPARE(monitor->currentGenresId(), QList<OrvId>{OrvId(1)});
    }

    void ticksTakeTheEarliestCheck()
    {
        QVERIFY(monitor->isActive());
        QCOMPARE(monitor->scheduledCount(), 3);
        QSignalSpy changed(monitor, &OrvCurrentProgramMonitor::currentProgramChanged);
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(at(12, 0, 1)));
        monitor->onTimer();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(monitor->scheduledCount(), 3);
        monitor->onTimer();
        monitor->onTimer();
        QCOMPARE(changed.size(), 3);
        monitor->onTimer();
        QCOMPARE(changed.size(), 3);
    }

    void interval_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("interval");
        QTest::newRow("default") << 600 << 200000;
        QTest::newRow("300 s") << 300 << 100000;
        QTest::newRow("never below 100 ms") << 0 << 100;
    }

    void interval()
    {
        QFETCH(int, period);
        QFETCH(int, interval);
        monitor->setRefreshPeriod(period);
        QCOMPARE(monitor->interval(), interval);
        // Every channel is due at once after the set-up.
        QCOMPARE(monitor->scheduledCount(), 3);
    }

    // A module made after this one (another screen's, another client's)
    // has no guide of these channels: the monitor keeps reading its own.
    void readsItsOwnModule()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(at(13)));
        OrvSDPBTVModule later(platform->client.get(), nullptr);
        QCOMPARE(OrvSDPBTVModule::instance(), &later);
        QVERIFY(later.epgForChannel(QStringLiteral("1")).isEmpty());
        monitor->invalidateCurrentAndNextProgram(OrvId(1));
        QCOMPARE(id(monitor->currentProgramForChannel(OrvId(1))), program(1, 2));
        QCOMPARE(id(monitor->nextProgramForChannel(OrvId(1))), program(1, 3));
    }

    void emptyMonitor()
    {
        OrvCurrentProgramMonitor fresh;
        fresh.start();
        QCOMPARE(fresh.interval(), 600000);
        fresh.onTimer();
        fresh.setRefreshPeriod(10);
        QCOMPARE(fresh.scheduledCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvCurrentProgramMonitor)
#include "tst_orvcurrentprogrammonitor.moc"
