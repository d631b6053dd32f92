#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "livetv/sdpschedulescheduler.h"
#include "livetv/stbstateexecutor.h"
#include "core/orvapplication.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "livetvplatform.h"
#include "stbstatedoubles.h"

#include <QTest>

using namespace Sdp::Schedule;
using Zu::Schedule::StbStateExecutor;

namespace {

const QDate kThursday(2026, 3, 5);

QByteArray entryXml(const QString &time, int duration, const QByteArray &states, bool rcuBlocked = false)
{
    const QStringList hm = time.split(QLatin1Char(':'));
    return "<scheduleEntry><time><hour>" + hm.value(0).toUtf8() + "</hour><minute>" + hm.value(1).toUtf8()
           + "</minute><dayOfWeek>1,2,3,4,5,6,7</dayOfWeek></time><duration>" + QByteArray::number(duration)
           + "</duration><rcuBlocked>" + (rcuBlocked ? "1" : "0") + "</rcuBlocked><states>" + states
           + "</states></scheduleEntry>";
}

QByteArray state(const QByteArray &type, int duration = -1, int contentId = -1, const QByteArray &url = QByteArray())
{
    QByteArray xml = "<s><type>" + type + "</type><duration>" + QByteArray::number(duration) + "</duration>";
    if (contentId != -1)
        xml += "<contentId>" + QByteArray::number(contentId) + "</contentId>";
    if (!url.isNull())
        xml += "<mediaUrl>" + url + "</mediaUrl>";
    return xml + "</s>";
}

QVector<Entry *> parse(const QByteArray &entries)
{
    QVector<Entry *> result;
    ScheduleReader reader(&result);
    reader.readBytes("<r>" + entries + "</r>");
    return result;
}

void advance(Scheduler *scheduler)
{
    const qint64 interval = scheduler->timerInterval();
    QVERIFY(interval >= 0);
    orv_stepFrozenTime(interval);
    scheduler->onTimeout();
}

} // namespace

class tst_StbStateExecutor : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    TestStbStateServices services;

    OrvApplication *application() const { return OrvApplication::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        platform = std::make_unique<LiveTvPlatform>();
        platform->factory.typedLayer = &Sdp::ClientTypedLayer::create;
        QVERIFY(platform->start());
        Zu::Schedule::StbStateServices::setInstance(&services);
    }
    void init()
    {
        orv_freezeTime(QDateTime(kThursday, QTime(10, 0)));
        services.take();
        services.playerStopped = true;
        services.mediaUrlResult = true;
        services.movies.clear();
        platform->stb.power = OrvStb::Normal;
        platform->client->account().accountGroups.clear();
        application()->resumeRCU();
        QTRY_VERIFY(!application()->isRCUSuspended());
    }
    void cleanup() { orv_unfreezeTime(); }
    void cleanupTestCase()
    {
        Zu::Schedule::StbStateServices::setInstance(nullptr);
        platform.reset();
    }

    void blockedEntryWithStandByThenChannel()
    {
        StbStateExecutor executor(&platform->stb, platform->client.get());
        executor.scheduler()->setScheduleAndRestart(
            parse(entryXml("10:00", 3600, state("StandBy", 600) + state("TvChannelPlayback", -1, 7), true)));
        QVERIFY(application()->isRCUSuspended());
        QCOMPARE(services.take(), QStringList{"enterStandBy(4)"});
        platform->stb.power = OrvStb::Standby;
        advance(executor.scheduler());
        QCOMPARE(services.take(), (QStringList{"leaveStandBy(4)", "playChannelById(7)"}));
        platform->stb.power = OrvStb::Normal;
        services.playerStopped = false;
        advance(executor.scheduler());
        QCOMPARE(services.take(), QStringList{"stopVideoPlayback()"});
        QTRY_VERIFY(!application()->isRCUSuspended());
    }

    void unknownMovieIsTriedTenTimes()
    {
        StbStateExecutor executor(&platform->stb, platform->client.get());
        executor.scheduler()->setScheduleAndRestart(parse(entryXml("10:00", 3600, state("VodPlayback", -1, 42))));
        QVERIFY(executor.isRetryTimerActive());
        for (int minute = 0; minute < 12; ++minute)
            executor.onTryPlayback();
        QCOMPARE(services.take(), QStringList(10, QStringLiteral("movie(42)")));
        QVERIFY(!executor.isRetryTimerActive());
    }

    void playingPlayerStopsTheRetries()
    {
        OrvDataStorageItem movie;
        movie.insert("id", 42);
        services.movies.insert(42, movie);
        StbStateExecutor executor(&platform->stb, platform->client.get());
        executor.scheduler()->setScheduleAndRestart(parse(entryXml("10:00", 3600, state("VodPlayback", -1, 42))));
        executor.onTryPlayback();
        QCOMPARE(services.take(), (QStringList{"movie(42)", "playEvenIfNotPurchased(42)", "setPlayLastChannelAfterStop(false)",
                                               "movie(42)", "playEvenIfNotPurchased(42)", "setPlayLastChannelAfterStop(false)"}));
        Q_EMIT services.playerStateChanged(1);
        QVERIFY(executor.isRetryTimerActive());
        Q_EMIT services.playerStateChanged(2);
        QVERIFY(!executor.isRetryTimerActive());
    }

    void mediaAddressesPlayOnlyFromTheNetwork_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("played");
        QTest::newRow("http") << QByteArray("http://media/a.ts") << true << "http://media/a.ts";
        QTest::newRow("https") << QByteArray("HTTPS://media/a.ts") << true << "HTTPS://media/a.ts";
        QTest::newRow("rtsp") << QByteArray("rtsp://media/a") << true << "rtsp://media/a";
        QTest::newRow("udp") << QByteArray("udp://239.1.1.1:1234") << true << "udp://239.1.1.1:1234";
        QTest::newRow("refused by the player") << QByteArray("http://media/b") << false << "http://media/b";
        QTest::newRow("local file") << QByteArray("file:///etc/passwd") << false << QString();
        QTest::newRow("bare path") << QByteArray("/mnt/usb/a.ts") << false << QString();
        QTest::newRow("other scheme") << QByteArray("ftp://media/a.ts") << false << QString();
        QTest::newRow("empty") << QByteArray("") << false << QString();
    }
    void mediaAddressesPlayOnlyFromTheNetwork()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, accepted);
        QFETCH(QString, played);
        services.mediaUrlResult = accepted;
        StbStateExecutor executor(&platform->stb, platform->client.get());
        executor.scheduler()->setScheduleAndRestart(parse(entryXml("10:00", 3600, state("MediaUrlPlayback", -1, -1, address))));
        QStringList expected;
        if (!played.isEmpty())
            expected << QStringLiteral("playMediaUrl(%1)").arg(played);
        if (accepted)
            expected << QStringLiteral("setPlayLastChannelAfterStop(false)");
        QCOMPARE(services.take(), expected);
    }

    void noSignalStopsOnlyRunningVideo_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("nothing plays") << true << QStringList();
        QTest::newRow("video plays") << false << QStringList{"stopVideoPlayback()"};
    }
    void noSignalStopsOnlyRunningVideo()
    {
        QFETCH(bool, stopped);
        QFETCH(QStringList, calls);
        services.playerStopped = stopped;
        StbStateExecutor executor(&platform->stb, platform->client.get());
        executor.scheduler()->setScheduleAndRestart(parse(entryXml("10:00", 3600, state("NoSignal"))));
        QCOMPARE(services.take(), calls);
        QVERIFY(!executor.isRetryTimerActive());
    }

    void scheduleLoadsForTheAccountGroupOnly()
    {
        platform->routes.stbSchedules.insert(31, entryXml("09:00", 7200, state("StandBy"), true));
        StbStateExecutor executor(&platform->stb, platform->client.get());
        platform->sim.clearRequests();
        executor.reloadAndRestartIfInAccountGroup();
        QVERIFY(executor.scheduler()->cachedEntries().isEmpty());

        platform->client->account().accountGroups = {31, 32};
        executor.reloadAndRestartIfInAccountGroup();
        QTRY_COMPARE(executor.scheduler()->cachedEntries().size(), 1);
        QVERIFY(application()->isRCUSuspended());
        QCOMPARE(services.take(), QStringList{"enterStandBy(4)"});
        platform->stb.power = OrvStb::Standby;

        // Leaving the group gives the remote control and the device back.
        platform->client->account().accountGroups.clear();
        executor.reloadAndRestartIfInAccountGroup();
        QTRY_VERIFY(!application()->isRCUSuspended());
        QCOMPARE(services.take(), QStringList{"leaveStandBy(4)"});
        QCOMPARE(executor.scheduler()->timerInterval(), qint64(-1));
    }

    void failedLoadKeepsTheRunningSchedule()
    {
        StbStateExecutor executor(&platform->stb, platform->client.get());
        executor.scheduler()->setScheduleAndRestart(parse(entryXml("10:00", 3600, state("TvChannelPlayback", -1, 7))));
        services.take();
        Orv::AsyncTaskResult result;
        result.setErrorType(Orv::AsyncTaskResult::ParsingError);
        executor.onReady(&result);
        QVERIFY(executor.scheduler()->currentStbState());
        QVERIFY(services.take().isEmpty());
    }

    // Only the newest of two queued loads is taken; a load that outlives
    // its executor reaches nobody.
    void supersededAndOrphanedLoadsAreDropped()
    {
        platform->client->account().accountGroups = {31};
        platform->routes.stbSchedules.insert(31, entryXml("09:00", 7200, state("StandBy")));
        auto executor = std::make_unique<StbStateExecutor>(&platform->stb, platform->client.get());
        executor->reloadAndRestartIfInAccountGroup();
        platform->routes.stbSchedules.insert(31,
                                             entryXml("09:30", 7200, state("StandBy")) + entryXml("11:30", 60, state("StandBy")));
        executor->reloadAndRestartIfInAccountGroup();
        QTRY_COMPARE(executor->scheduler()->cachedEntries().size(), 2);
        QTest::qWait(0);
        QCOMPARE(executor->scheduler()->cachedEntries().size(), 2);

        executor->reloadAndRestartIfInAccountGroup();
        executor.reset();
        QSignalSpy drained(platform->client->loader(), &vesk::DataLoader::finished);
        QVERIFY(drained.wait(10000) || !drained.isEmpty());
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_StbStateExecutor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stbstateexecutor.moc"
