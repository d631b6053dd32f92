#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"

#include "core/orvtime.h"
#include "fakeuptimeclock.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "testnotificationengine.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>

// Answers with the queued entries in order; an empty queue cancels. It can
// start a second check from inside a prompt, as a nested event loop would.
class ScriptedPrompt : public OrvPinPrompt
{
public:
    ScriptedPrompt() { setInstance(this); }
    ~ScriptedPrompt() override { setInstance(nullptr); }

    QStringList entries;
    QList<bool> retries;
    QStringList headers;
    bool nestCheck = false;
    OrvPinCheck::Result nestedResult = OrvPinCheck::Accepted;

    std::optional<QString> askPin(const QString &header, bool retry) override
    {
        headers << header;
        retries << retry;
        if (nestCheck) {
            nestCheck = false;
            nestedResult = OrvPinCheck::checkPin(QStringLiteral("0000"), QStringLiteral("nested"));
        }
        if (entries.isEmpty())
            return std::nullopt;
        return entries.takeFirst();
    }
};

// Application time, frozen for its lifetime and moved only by the test.
class SteppedClock
{
public:
    SteppedClock() { orv_freezeTime(QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC)); }
    ~SteppedClock() { orv_unfreezeTime(); }
    SteppedClock(const SteppedClock &) = delete;
    SteppedClock &operator=(const SteppedClock &) = delete;
    void advance(qint64 milliseconds) { orv_stepFrozenTime(milliseconds); }
};

class tst_OrvPinCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;

    static QStringList times(const QString &entry, int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << entry;
        return list;
    }

private Q_SLOTS:
    void init()
    {
        registry = std::make_unique<MemoryRegistry>();
        OrvPinCheck::resetForTest();
    }
    void cleanup()
    {
        OrvPinCheck::resetForTest();
        registry.reset();
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("prompts");
        QTest::newRow("right") << QStringList{"4711"} << int(OrvPinCheck::Accepted) << 1;
        QTest::newRow("wrong then right") << QStringList{"1234", "4711"} << int(OrvPinCheck::Accepted) << 2;
        QTest::newRow("two wrong then right") << QStringList{"1", "47111", "4711"} << int(OrvPinCheck::Accepted) << 3;
        QTest::newRow("cancel") << QStringList{} << int(OrvPinCheck::Cancelled) << 1;
        QTest::newRow("wrong then cancel") << QStringList{"0000"} << int(OrvPinCheck::Cancelled) << 2;
        QTest::newRow("prefix is wrong") << QStringList{"471", "", "4711 "} << int(OrvPinCheck::LockedOut) << 3;
        QTest::newRow("three wrong") << times("9999", 3) << int(OrvPinCheck::LockedOut) << 3;
        QTest::newRow("control characters") << QStringList{QString("47\x01" "11"), QString(10000, QChar('4')), "\n"}
                                            << int(OrvPinCheck::LockedOut) << 3;
    }
    void answers()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, result);
        QFETCH(int, prompts);
        FakeUptimeClock clock;
        TestNotificationEngine notices;
        ScriptedPrompt prompt;
        prompt.entries = entries;
        QCOMPARE(int(OrvPinCheck::checkPin(QStringLiteral("4711"), QStringLiteral("Header"))), result);
        QCOMPARE(prompt.headers.size(), prompts);
        QCOMPARE(prompt.headers.first(), QStringLiteral("Header"));
        // Only the first prompt is a fresh one.
        QCOMPARE(prompt.retries.first(), false);
        QVERIFY(!prompt.retries.mid(1).contains(false));
        QCOMPARE(OrvPinCheck::lockedForMs() > 0, result == OrvPinCheck::LockedOut);
        const OrvNotification *lockNotice = notices.find(QStringLiteral("PinEntryLockedOut"));
        QCOMPARE(lockNotice != nullptr, result == OrvPinCheck::LockedOut);
        // The lock-out is told at once, in a dialog, not as a hint.
        if (lockNotice)
            QCOMPARE(lockNotice->priority(), OrvNotification::Highest);
        QVERIFY(!OrvPinCheck::isPromptOpen());
    }

    void lockOutRefusesThenDoublesUpToTheLongest()
    {
        FakeUptimeClock clock;
        TestNotificationEngine notices;
        ScriptedPrompt prompt;
        const QList<qint64> expected = {30000, 60000, 120000, 240000, 480000, 900000, 900000};
        for (qint64 lockMs : expected) {
            prompt.entries = times("0", 3);
            QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
            QCOMPARE(OrvPinCheck::lockedForMs(), lockMs);

            // Refused without a prompt until the time is over, with a notice.
            prompt.headers.clear();
            delete notices.queue.takeFirst();
            clock.advance(lockMs - 1);
            prompt.entries = {"4711"};
            QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
            QVERIFY(prompt.headers.isEmpty());
            QCOMPARE(notices.queue.size(), 1);
            QVERIFY(notices.queue.first()->text().contains(QLatin1String("1")));
            clock.advance(1);
            QCOMPARE(OrvPinCheck::lockedForMs(), 0);
            prompt.entries.clear();
        }
        // A right PIN resets the doubling: three wrong lock for 30 s again.
        prompt.entries = {"4711"};
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::Accepted);
        prompt.entries = {"1", "2", "4711", "1", "2", "3"};
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::Accepted);
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
        QCOMPARE(OrvPinCheck::lockedForMs(), qint64(30000));
    }

    void wrongEntriesAddUpAcrossChecks()
    {
        FakeUptimeClock clock;
        ScriptedPrompt prompt;
        prompt.entries = {"1"};
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::Cancelled);
        prompt.entries = {"2"};
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::Cancelled);
        prompt.entries = {"3"};
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
    }

    // The lock-out and the count are kept in the persistent registry: a
    // program started again (a new registry over the same store, nothing in
    // memory) still refuses until the time is over.
    void lockOutOutlivesARestart()
    {
        SteppedClock now;
        TestNotificationEngine notices;
        ScriptedPrompt prompt;
        {
            FakeUptimeClock uptime(500000);
            prompt.entries = times("0", 3);
            QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
            QVERIFY(registry->flushes > 0);
        }
        // What an earlier run left, read by a run whose uptime starts again.
        QHash<QString, QVariant> stored = registry->persistent;
        QVERIFY(stored.contains(QStringLiteral("pinCheck/run")));
        stored.insert(QStringLiteral("pinCheck/run"), QStringLiteral("an earlier run"));
        registry.reset();
        registry = std::make_unique<MemoryRegistry>();
        registry->persistent = stored;
        FakeUptimeClock uptime(1000);
        now.advance(10000);
        prompt.headers.clear();
        prompt.entries = {"4711"};
        QCOMPARE(OrvPinCheck::lockedForMs(), qint64(20000));
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
        QVERIFY(prompt.headers.isEmpty());
        // The doubling goes on after the restart too.
        now.advance(20000);
        QCOMPARE(OrvPinCheck::lockedForMs(), qint64(0));
        prompt.entries = times("0", 3);
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::LockedOut);
        QCOMPARE(OrvPinCheck::lockedForMs(), qint64(60000));
    }

    // A wrong entry counts across a restart; unreadable stored values and a
    // clock set back never lock out longer than the longest lock-out.
    void storedStateReadBack_data()
    {
        QTest::addColumn<QVariant>("wrongEntries");
        QTest::addColumn<QVariant>("lockedUntilAhead");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("locked");
        QTest::newRow("two wrong stored") << QVariant(2) << QVariant() << int(OrvPinCheck::LockedOut) << qint64(30000);
        QTest::newRow("count out of range") << QVariant(99) << QVariant() << int(OrvPinCheck::Cancelled) << qint64(0);
        QTest::newRow("count not a number") << QVariant(QStringLiteral("x")) << QVariant() << int(OrvPinCheck::Cancelled)
                                            << qint64(0);
        QTest::newRow("lock-out a day ahead")
            << QVariant() << QVariant(qint64(86400000)) << int(OrvPinCheck::LockedOut) << qint64(OrvPinCheck::LongestLockOutMs);
    }
    void storedStateReadBack()
    {
        QFETCH(QVariant, wrongEntries);
        QFETCH(QVariant, lockedUntilAhead);
        QFETCH(int, result);
        QFETCH(qint64, locked);
        SteppedClock clock;
        FakeUptimeClock uptime;
        TestNotificationEngine notices;
        ScriptedPrompt prompt;
        if (wrongEntries.isValid())
            registry->persistent.insert(QStringLiteral("pinCheck/wrongEntries"), wrongEntries);
        if (lockedUntilAhead.isValid())
            registry->persistent.insert(QStringLiteral("pinCheck/lockedUntilMs"),
                                        orv_currentDateTime().toMSecsSinceEpoch() + lockedUntilAhead.toLongLong());
        prompt.entries = {"0"};
        QCOMPARE(int(OrvPinCheck::checkPin("4711", "H")), result);
        QCOMPARE(OrvPinCheck::lockedForMs(), locked);
    }

    void promptInsidePromptIsRefused()
    {
        FakeUptimeClock clock;
        ScriptedPrompt prompt;
        prompt.nestCheck = true;
        prompt.entries = {"4711"};
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::Accepted);
        QCOMPARE(prompt.nestedResult, OrvPinCheck::Refused);
        // The nested request asked nobody.
        QCOMPARE(prompt.headers, QStringList{"H"});
    }

    void noPromptOrProfileRefuses()
    {
        QCOMPARE(OrvPinCheck::checkPin("4711", "H"), OrvPinCheck::Refused);
        ScriptedPrompt prompt;
        prompt.entries = {"4711"};
        // No profile engine in this process.
        QCOMPARE(OrvPinCheck::checkCurrentProfilePin("H"), OrvPinCheck::Refused);
        QCOMPARE(OrvPinCheck::checkProfilePin(OrvId(5), "H"), OrvPinCheck::Refused);
        QVERIFY(prompt.headers.isEmpty());
    }

    void noPinInTheLog()
    {
        FakeUptimeClock clock;
        TestNotificationEngine notices;
        ScriptedPrompt prompt;
        OrvLogCapture log;
        prompt.entries = {"38271", "49501"};
        QCOMPARE(OrvPinCheck::checkPin("61934", "H"), OrvPinCheck::Cancelled);
        prompt.entries = {"4711", "61934"};
        QCOMPARE(OrvPinCheck::checkPin("61934", "H"), OrvPinCheck::LockedOut);
        clock.advance(30000);
        prompt.entries = {"61934"};
        QCOMPARE(OrvPinCheck::checkPin("61934", "H"), OrvPinCheck::Accepted);
        const QString all = log.lines().join(QLatin1Char('\n'));
        QVERIFY(all.contains(QLatin1String("accepted")));
        for (const char *secret : {"61934", "38271", "49501", "4711"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }
};

QTEST_GUILESS_MAIN(tst_OrvPinCheck)
#include "tst_orvpincheck.moc"
