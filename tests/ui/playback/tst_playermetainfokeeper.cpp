// The current and previous channel, and "lastChannel" written only once a
// channel has stayed, or at quit.

#include "playbacktestrig.h"

#include "memoryregistry.h"
#include "playback/playermetainfokeeper.h"

#include <QtTest/QTest>

#include <memory>

class tst_PlayerMetaInfoKeeper : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;

    static RecordingPlaybackTimer *settleTimer(const RecordingPlaybackTimerSource &timers)
    {
        return PlaybackTestRig::timer(timers, "lastChannelSettle");
    }

private Q_SLOTS:
    void init() { registry = std::make_unique<MemoryRegistry>(); }
    void cleanup() { registry.reset(); }

    void previousAndCurrent()
    {
        RecordingPlaybackTimerSource timers;
        Zu::PlayerMetaInfoKeeper keeper(&timers);
        QCOMPARE(keeper.currentChannelId().value(), 0);
        keeper.saveCurrentChannel(OrvId(7));
        keeper.saveCurrentChannel(OrvId(9));
        keeper.saveCurrentChannel(OrvId(9));
        QCOMPARE(keeper.previousChannelId().value(), 7);
        QCOMPARE(keeper.currentChannelId().value(), 9);
        keeper.clearCurrentChannel();
        QCOMPARE(keeper.previousChannelId().value(), 9);
        QCOMPARE(keeper.currentChannelId().value(), 0);
        QCOMPARE(registry->flushes, 0);
    }

    // Twenty zaps within the settle time write nothing; the channel that
    // stays is written and flushed once.
    void zappingWritesOnce()
    {
        RecordingPlaybackTimerSource timers;
        Zu::PlayerMetaInfoKeeper keeper(&timers);
        RecordingPlaybackTimer *settle = settleTimer(timers);
        QVERIFY(settle);
        for (int id = 1; id <= 20; ++id)
            keeper.saveCurrentChannel(OrvId(id));
        QCOMPARE(registry->flushes, 0);
        QVERIFY(!registry->persistent.contains(QStringLiteral("lastChannel")));
        QCOMPARE(settle->interval(), Zu::PlayerMetaInfoKeeper::LastChannelSettleMs);
        QCOMPARE(settle->starts.size(), 20);
        QVERIFY(settle->fire());
        QCOMPARE(registry->flushes, 1);
        QCOMPARE(registry->persistent.value(QStringLiteral("lastChannel")).toInt(), 20);
        // Nothing waits any more: neither a clear nor the end writes again.
        keeper.clearCurrentChannel();
        keeper.flushPendingChannel();
        QCOMPARE(registry->flushes, 1);
    }

    void unsettledChannelWrittenAtQuit()
    {
        RecordingPlaybackTimerSource timers;
        {
            Zu::PlayerMetaInfoKeeper keeper(&timers);
            keeper.saveCurrentChannel(OrvId(5));
            keeper.saveCurrentChannel(OrvId(6));
            QCOMPARE(registry->flushes, 0);
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
            QCOMPARE(registry->flushes, 1);
            QCOMPARE(registry->persistent.value(QStringLiteral("lastChannel")).toInt(), 6);
            keeper.saveCurrentChannel(OrvId(8));
        }
        // The keeper's end writes the channel still waiting.
        QCOMPARE(registry->flushes, 2);
        QCOMPARE(registry->persistent.value(QStringLiteral("lastChannel")).toInt(), 8);
    }
};

QTEST_GUILESS_MAIN(tst_PlayerMetaInfoKeeper)
#include "tst_playermetainfokeeper.moc"
