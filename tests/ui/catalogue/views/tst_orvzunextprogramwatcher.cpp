// The next-programme alarm over the live-TV module's guide: the interval it
// arms, what it refuses, restarts, fast time and starts beyond the timer's
// range.
#include "catalogue/views/orvzunextprogramwatcher.h"

#include "core/orvlog.h"
#include "core/orvtime.h"
#include "livetv/orvsdpepg.h"
#include "livetvplatform.h"
#include "logcapture.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

namespace {

// 2023-11-14 22:13:20 UTC.
const qint64 T = 1700000000;
const qint64 Day = 86400;
const int NotArmed = -1;

using Slots = QList<QPair<qint64, qint64>>;

void freezeAt(qint64 offset)
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(T + offset, Qt::UTC));
}

} // namespace

class tst_OrvZuNextProgramWatcher : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    int nextChannel = 1;

    // A fresh channel with the programmes (offsets from T); the monitor
    // looks at it first at T + primeOffset.
    QString channelWith(const Slots &programmes, qint64 primeOffset)
    {
        const int channel = nextChannel++;
        QList<OrvDataStorageItem> records;
        for (int i = 0; i < programmes.size(); ++i) {
            OrvDataStorageItem p(tv->epgStorage()->storage());
            p.insert("id", channel * 100 + i);
            p.insert("s_id", channel * 100 + i);
            p.insert("c_id", channel);
            p.insert("sdate", quint32(T + programmes.at(i).first));
            p.insert("fdate", quint32(T + programmes.at(i).second));
            records << p;
        }
        tv->epgStorage()->insertPrograms(records);
        freezeAt(primeOffset);
        tv->nextProgramForChannel(OrvId(qint64(channel)));
        freezeAt(0);
        return QString::number(channel);
    }

    static QTimer *timerOf(OrvZuNextProgramWatcher &watcher) { return watcher.findChild<QTimer *>(); }
    static int armedInterval(OrvZuNextProgramWatcher &watcher)
    {
        QTimer *timer = timerOf(watcher);
        return timer && timer->isActive() ? timer->interval() : NotArmed;
    }

private Q_SLOTS:
    void initTestCase()
    {
        freezeAt(0);
        platform = std::make_unique<LiveTvPlatform>();
        QList<int> channels;
        for (int c = 1; c <= 24; ++c) {
            channels << c;
            platform->routes.epgOverride.insert(c, QByteArray());
        }
        platform->routes.packages.insert(QStringLiteral("1"), channels);
        QVERIFY(platform->start());
        tv = loadTvModule(*platform, {QStringLiteral("1")});
        QVERIFY(tv);
        QCOMPARE(OrvSDPBTVModule::instance(), tv.get());
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
    }
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        freezeAt(0);
    }
    void cleanupTestCase()
    {
        orv_setFastTimeMultiplyer(0);
        tv.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void armsForTheNextStart_data()
    {
        QTest::addColumn<Slots>("programmes");
        QTest::addColumn<qint64>("prime");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("warned");
        const qint64 farAhead = 30 * Day;
        QTest::newRow("ten minutes ahead") << Slots{{-600, 600}, {600, 1200}} << qint64(0) << 0 << 600000 << false;
        QTest::newRow("starts now") << Slots{{-600, 0}, {0, 600}} << qint64(-10) << 0 << 0 << false;
        // The current programme overran the next one's start: with
        // unsigned seconds this wrapped into a huge interval.
        QTest::newRow("start passed") << Slots{{-600, 600}, {-100, 1200}} << qint64(-200) << 0 << NotArmed << true;
        QTest::newRow("no next programme") << Slots{{-600, 600}} << qint64(0) << 0 << NotArmed << true;
        // Beyond 24.8 days an int of milliseconds overflowed and fired at
        // once; the alarm waits the longest interval and looks again.
        QTest::newRow("thirty days ahead") << Slots{{-600, farAhead}, {farAhead, farAhead + 600}} << qint64(0) << 0
                                           << std::numeric_limits<int>::max() << false;
        QTest::newRow("fast time 60") << Slots{{-600, 600}, {600, 1200}} << qint64(0) << 60 << 10000 << false;
        QTest::newRow("fast time divides to 0") << Slots{{-600, 30}, {30, 1200}} << qint64(0) << 60 << 1000 << false;
    }
    void armsForTheNextStart()
    {
        QFETCH(Slots, programmes);
        QFETCH(qint64, prime);
        QFETCH(int, multiplier);
        QFETCH(int, interval);
        QFETCH(bool, warned);
        const QString channel = channelWith(programmes, prime);
        orv_setFastTimeMultiplyer(multiplier);
        OrvZuNextProgramWatcher watcher;
        QSignalSpy occurred(&watcher, &OrvZuNextProgramWatcher::nextProgramOccurred);
        LogCapture capture;
        watcher.start(channel);
        QCOMPARE(armedInterval(watcher), interval);
        QCOMPARE(capture.contains(QStringLiteral("trying to start timer with negative interval.")), warned);
        if (interval == 0) {
            QTRY_COMPARE_WITH_TIMEOUT(occurred.size(), 1, 5000);
            QVERIFY(!watcher.isActive());
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(occurred.size(), 0);
        }
    }

    // A refused start leaves a running alarm as it was.
    void refusedStartKeepsTheAlarm_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("not a number") << QStringLiteral("abc");
        QTest::newRow("unknown channel") << QStringLiteral("9999");
        QTest::newRow("empty") << QString();
    }
    void refusedStartKeepsTheAlarm()
    {
        QFETCH(QString, channel);
        const QString ahead = channelWith({{-600, 600}, {600, 1200}}, 0);
        OrvZuNextProgramWatcher watcher;
        watcher.start(ahead);
        LogCapture capture;
        watcher.start(channel);
        QVERIFY(capture.contains(QStringLiteral("Next program start time: 0")));
        QCOMPARE(armedInterval(watcher), 600000);
        watcher.stop();
        QCOMPARE(armedInterval(watcher), NotArmed);
    }

    void restartReplacesTheInterval()
    {
        const QString later = channelWith({{-600, 600}, {600, 1200}}, 0);
        const QString now = channelWith({{-600, 0}, {0, 600}}, -10);
        OrvZuNextProgramWatcher watcher;
        QSignalSpy occurred(&watcher, &OrvZuNextProgramWatcher::nextProgramOccurred);
        watcher.start(now);
        watcher.start(later);
        QCOMPARE(armedInterval(watcher), 600000);
        QCoreApplication::processEvents();
        QCOMPARE(occurred.size(), 0);
        watcher.start(now);
        QTRY_COMPARE_WITH_TIMEOUT(occurred.size(), 1, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(occurred.size(), 1);
    }

    // With a multiplier of 600 ten minutes pass in a second.
    void firesUnderFastTime()
    {
        const QString channel = channelWith({{-600, 600}, {600, 1200}}, 0);
        orv_setFastTimeMultiplyer(600);
        OrvZuNextProgramWatcher watcher;
        QSignalSpy occurred(&watcher, &OrvZuNextProgramWatcher::nextProgramOccurred);
        watcher.start(channel);
        QCOMPARE(armedInterval(watcher), 1000);
        QVERIFY(occurred.wait(10000));
        QCOMPARE(occurred.size(), 1);
    }

    // A start beyond the timer's range: when the longest interval runs out
    // the alarm arms again for what is left, and fires only at the start.
    void farStartIsCheckedAgain()
    {
        const qint64 start = 40 * Day;
        const QString channel = channelWith({{-600, start}, {start, start + 600}}, 0);
        OrvZuNextProgramWatcher watcher;
        QSignalSpy occurred(&watcher, &OrvZuNextProgramWatcher::nextProgramOccurred);
        watcher.start(channel);
        QTimer *timer = timerOf(watcher);
        QCOMPARE(timer->interval(), std::numeric_limits<int>::max());

        // The longest interval ran out 25 days later.
        freezeAt(25 * Day);
        timer->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(armedInterval(watcher), int(15 * Day * 1000), 5000);
        QCOMPARE(occurred.size(), 0);

        freezeAt(start);
        timer->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(occurred.size(), 1, 5000);
        QVERIFY(!watcher.isActive());
    }
};

QTEST_MAIN(tst_OrvZuNextProgramWatcher)
#include "tst_orvzunextprogramwatcher.moc"
