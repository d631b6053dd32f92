#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "livetv/sdpschedulescheduler.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>
#include <QTest>

using namespace Sdp::Schedule;

namespace {

// Thursday.
const QDate kThursday(2026, 3, 5);

QByteArray entryXml(const QString &time, int duration = -1, const QByteArray &states = QByteArray(), bool loop = false,
                    const QByteArray &days = "1,2,3,4,5,6,7")
{
    const QStringList hm = time.split(QLatin1Char(':'));
    QByteArray xml =
        "<scheduleEntry><time><hour>" + hm.value(0).toUtf8() + "</hour><minute>" + hm.value(1).toUtf8() + "</minute>";
    if (!days.isEmpty())
        xml += "<dayOfWeek>" + days + "</dayOfWeek>";
    xml += "</time>";
    if (duration != -1)
        xml += "<duration>" + QByteArray::number(duration) + "</duration>";
    if (loop)
        xml += "<loop>true</loop>";
    return xml + "<states>" + states + "</states></scheduleEntry>";
}

QByteArray state(const QByteArray &type, int duration = -1, int contentId = -1, const QByteArray &url = QByteArray())
{
    QByteArray xml = "<state><type>" + type + "</type>";
    if (duration != -1)
        xml += "<duration>" + QByteArray::number(duration) + "</duration>";
    if (contentId != -1)
        xml += "<contentId>" + QByteArray::number(contentId) + "</contentId>";
    if (!url.isEmpty())
        xml += "<mediaUrl>" + url + "</mediaUrl>";
    return xml + "</state>";
}

QVector<Entry *> parse(const QByteArray &entries)
{
    QVector<Entry *> result;
    ScheduleReader reader(&result);
    if (!reader.readBytes("<schedule>" + entries + "</schedule>"))
        qWarning("schedule did not parse");
    return result;
}

QString describe(const Entry *entry)
{
    return entry ? entry->time().toString(QStringLiteral("hh:mm")) : QStringLiteral("-");
}

QString describe(const StbState *state)
{
    return state ? QString::number(int(state->type())) : QStringLiteral("-");
}

// Records the scheduler's signals as "E:current<previous" and
// "S:current<previous".
struct SignalLog
{
    QStringList lines;
    QMetaObject::Connection entries;
    QMetaObject::Connection states;
    explicit SignalLog(Scheduler *scheduler)
    {
        entries = QObject::connect(scheduler, &Scheduler::entryChanged, scheduler, [this](Entry *current, Entry *previous) {
            lines << QStringLiteral("E:%1<%2").arg(describe(current), describe(previous));
        });
        states = QObject::connect(scheduler, &Scheduler::stbStateChanged, scheduler,
                                  [this](const StbState *current, const StbState *previous) {
                                      lines << QStringLiteral("S:%1<%2").arg(describe(current), describe(previous));
                                  });
    }
    // The scheduler announces its end when it is deleted, maybe after us.
    ~SignalLog()
    {
        QObject::disconnect(entries);
        QObject::disconnect(states);
    }
    QStringList take()
    {
        QStringList taken = lines;
        lines.clear();
        return taken;
    }
};

// Moves the frozen clock to the pending time-out and runs it.
void advance(Scheduler *scheduler)
{
    const qint64 interval = scheduler->timerInterval();
    QVERIFY(interval >= 0);
    orv_stepFrozenTime(interval);
    scheduler->onTimeout();
}

} // namespace

class tst_SdpScheduleScheduler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { orv_unfreezeTime(); }

    void todaysEntriesAndDurations_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("expected");
        const QDate monday(2026, 3, 2);
        QTest::newRow("08:00 open, 12:00 for 600 s")
            << (entryXml("12:00", 600) + entryXml("08:00")) << kThursday << QStringList{"08:00+14400000", "12:00+600000"};
        QTest::newRow("own duration shorter than the gap")
            << (entryXml("08:00", 60) + entryXml("09:00")) << kThursday << QStringList{"08:00+60000", "09:00+53999999"};
        QTest::newRow("22:00 for 3 h cut before midnight")
            << entryXml("22:00", 10800) << kThursday << QStringList{"22:00+7199999"};
        QTest::newRow("equal times: one never runs")
            << (entryXml("10:00") + entryXml("10:00")) << kThursday << QStringList{"10:00+0", "10:00+50399999"};
        QTest::newRow("Mon, Wed, Fri on Monday")
            << entryXml("09:00", 60, {}, false, "1,3,5") << monday << QStringList{"09:00+60000"};
        QTest::newRow("Mon, Wed, Fri on Thursday") << entryXml("09:00", 60, {}, false, "1,3,5") << kThursday << QStringList{};
        const QByteArray newYearsEve = "<scheduleEntry><time><hour>9</hour><minute>0</minute><month>12</month>"
                                       "<dayOfMonth>31</dayOfMonth></time></scheduleEntry>";
        QTest::newRow("31 December") << newYearsEve << QDate(2027, 12, 31) << QStringList{"09:00+53999999"};
        QTest::newRow("30 December") << newYearsEve << QDate(2027, 12, 30) << QStringList{};
        QTest::newRow("hour and minute only") << entryXml("09:00", -1, {}, false, {}) << kThursday << QStringList{};
        QTest::newRow("hour out of range") << entryXml("24:00") << kThursday << QStringList{};
        QTest::newRow("negative duration") << entryXml("09:00", -5) << kThursday << QStringList{"09:00+0"};
    }
    void todaysEntriesAndDurations()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QDate, today);
        QFETCH(QStringList, expected);
        orv_freezeTime(QDateTime(today, QTime(0, 0, 1)));
        Scheduler scheduler;
        scheduler.setScheduleAndRestart(parse(entries));
        QStringList cached;
        for (const auto &data : scheduler.cachedEntries())
            cached << QStringLiteral("%1+%2").arg(describe(data.first)).arg(data.second);
        QCOMPARE(cached, expected);
    }

    void dayRunsEntriesThenWaitsForMidnight()
    {
        orv_freezeTime(QDateTime(kThursday, QTime(7, 0)));
        Scheduler scheduler;
        SignalLog log(&scheduler);
        const QByteArray tv = state("TvChannelPlayback", -1, 7);
        scheduler.setScheduleAndRestart(parse(entryXml("08:00", -1, tv) + entryXml("12:00", 600, tv)));
        QVERIFY(log.take().isEmpty());
        QCOMPARE(scheduler.timerInterval(), qint64(3600000));
        advance(&scheduler);
        QCOMPARE(log.take(), (QStringList{"E:08:00<-", "S:5<-"}));
        QCOMPARE(scheduler.timerInterval(), qint64(4 * 3600000));
        advance(&scheduler);
        QCOMPARE(log.take(), (QStringList{"S:-<5", "E:12:00<08:00", "S:5<-"}));
        advance(&scheduler);
        QCOMPARE(log.take(), (QStringList{"S:-<5", "E:-<12:00"}));
        QVERIFY(scheduler.isRebuildNeeded());
        QCOMPARE(orv_currentDateTime().addMSecs(scheduler.timerInterval()), QDateTime(kThursday.addDays(1), QTime(0, 0)));
        advance(&scheduler);
        QVERIFY(!scheduler.isRebuildNeeded());
        QVERIFY(log.take().isEmpty());
        QCOMPARE(scheduler.timerInterval(), qint64(8 * 3600000));
    }

    // Each step: the current state's type ("-" for none) and the timer in
    // seconds, from 10:00 in an entry that ends at 11:00.
    void statesFollowOneAnother_data()
    {
        QTest::addColumn<QByteArray>("states");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<QStringList>("steps");
        const QByteArray standByThenTv = state("StandBy", 60) + state("TvChannelPlayback", -1, 7);
        const QByteArray standByThenTv120 = state("StandBy", 60) + state("TvChannelPlayback", 120, 7);
        QTest::newRow("stand-by 60 s, then channel") << standByThenTv << false << QStringList{"1:60", "5:3540"};
        QTest::newRow("the same, looping") << standByThenTv << true << QStringList{"1:60", "5:3540"};
        QTest::newRow("60 s and 120 s looping")
            << standByThenTv120 << true << QStringList{"1:60", "5:120", "1:60", "5:120", "1:60"};
        QTest::newRow("60 s and 120 s once") << standByThenTv120 << false << QStringList{"1:60", "5:120", "-:3420"};
        QTest::newRow("no states") << QByteArray() << true << QStringList{"-:3600"};
        QTest::newRow("0-second state lasts 1 s") << state("NoSignal", 0) << true << QStringList{"2:1", "2:1"};
        QTest::newRow("unknown type holds its time") << state("Dance", 30) << false << QStringList{"0:30", "-:3570"};
    }
    void statesFollowOneAnother()
    {
        QFETCH(QByteArray, states);
        QFETCH(bool, loop);
        QFETCH(QStringList, steps);
        orv_freezeTime(QDateTime(kThursday, QTime(10, 0)));
        Scheduler scheduler;
        scheduler.setScheduleAndRestart(parse(entryXml("10:00", 3600, states, loop)));
        QStringList seen;
        while (seen.size() < steps.size()) {
            seen << QStringLiteral("%1:%2").arg(describe(scheduler.currentStbState())).arg(scheduler.timerInterval() / 1000);
            advance(&scheduler);
        }
        QCOMPARE(seen, steps);
    }

    void loopOfOneStateAnnouncesEndAndStart()
    {
        orv_freezeTime(QDateTime(kThursday, QTime(10, 0)));
        Scheduler scheduler;
        SignalLog log(&scheduler);
        scheduler.setScheduleAndRestart(parse(entryXml("10:00", 3600, state("StandBy", 300), true)));
        QCOMPARE(log.take(), (QStringList{"E:10:00<-", "S:1<-"}));
        advance(&scheduler);
        QCOMPARE(log.take(), (QStringList{"S:-<1", "S:1<-"}));
        QCOMPARE(scheduler.timerInterval(), qint64(300000));
    }

    void stoppedPlaybackEndsItsStateOnly_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("vod");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<bool>("moves");
        const QByteArray movie = state("VodPlayback", -1, 42);
        const QByteArray address = state("MediaUrlPlayback", -1, -1, "http://host/a");
        QTest::newRow("movie 42 stopped") << movie << true << "42" << true;
        QTest::newRow("another movie stopped") << movie << true << "43" << false;
        QTest::newRow("address stopped") << address << false << "http://host/a" << true;
        QTest::newRow("another address stopped") << address << false << "http://host/b" << false;
        QTest::newRow("movie id for an address") << address << true << "-1" << false;
    }
    void stoppedPlaybackEndsItsStateOnly()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, vod);
        QFETCH(QString, stopped);
        QFETCH(bool, moves);
        orv_freezeTime(QDateTime(kThursday, QTime(10, 0)));
        Scheduler scheduler;
        scheduler.setScheduleAndRestart(parse(entryXml("10:00", 3600, first + state("NoSignal"))));
        SignalLog log(&scheduler);
        if (vod)
            scheduler.notifyVodPlaybackStopped(stopped.toInt());
        else
            scheduler.notifyMediaUrlPlaybackStopped(stopped);
        QCOMPARE(log.take(), moves ? QStringList{QStringLiteral("S:2<%1").arg(vod ? 3 : 4)} : QStringList());
        QCOMPARE(scheduler.currentStbState()->isNoSignal(), moves);
    }

    void restartAndDestructionEndTheRunningEntryFirst()
    {
        orv_freezeTime(QDateTime(kThursday, QTime(10, 30)));
        const QByteArray schedule = entryXml("10:00", 3600, state("TvChannelPlayback", -1, 7));
        auto scheduler = std::make_unique<Scheduler>();
        SignalLog log(scheduler.get());
        scheduler->setScheduleAndRestart(parse(schedule));
        QCOMPARE(log.take(), (QStringList{"E:10:00<-", "S:5<-"}));
        scheduler->setScheduleAndRestart(parse(schedule));
        QCOMPARE(log.take(), (QStringList{"S:-<5", "E:-<10:00", "E:10:00<-", "S:5<-"}));
        scheduler->stop();
        QCOMPARE(scheduler->timerInterval(), qint64(-1));
        QVERIFY(scheduler->currentStbState());
        QVERIFY(log.take().isEmpty());
        scheduler.reset();
        QCOMPARE(log.take(), (QStringList{"S:-<5", "E:-<10:00"}));
    }
};

QTEST_GUILESS_MAIN(tst_SdpScheduleScheduler)
#include "tst_sdpschedulescheduler.moc"
