// The HDMI cache thread against scripted SDK answers and a clock of the test.

#include "sdk/orvdralosdkstb_p.h"

#include "core/orvconfig.h"

#include <dralosdk/testcontrol.h>

#include <QTest>

#include <atomic>

using namespace DraloSdk;

class tst_OrvDraloSdkHdmiCache : public QObject
{
    Q_OBJECT

private:
    std::atomic<qint64> clock{0};

    void startFast(OrvDraloSdkStbPrivate::HdmiCache &cache)
    {
        cache.setPollIntervalMs(5);
        cache.start();
    }

private Q_SLOTS:
    void init()
    {
        TestControl::reset();
        clock = 0;
    }

    void refreshAnswers_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("calls");
        QTest::newRow("three zeros mean not connected") << QList<int>{0, 0, 0, 1} << 2 << 3;
        QTest::newRow("connected on the second try") << QList<int>{0, 1, 0} << 1 << 2;
        QTest::newRow("connected at once") << QList<int>{1} << 1 << 1;
        QTest::newRow("not connected at once") << QList<int>{2} << 2 << 1;
    }

    void refreshAnswers()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, status);
        QFETCH(int, calls);
        QList<Outputs::HdmiStatus> script;
        for (int answer : answers)
            script.append({answer, QByteArrayLiteral("TV"), 1});
        TestControl::queueHdmiStatuses(script);
        OrvDraloSdkStbPrivate::HdmiCache cache([this] { return clock.load(); });
        QCOMPARE(cache.status().state, 0);
        startFast(cache);
        QTRY_COMPARE(cache.status().state, status);
        QCOMPARE(cache.status().monitorName, QByteArray("TV"));
        const int passes = cache.passes();
        QTRY_VERIFY(cache.passes() > passes + 3);
        QCOMPARE(TestControl::hdmiStatusCalls(), calls);
    }

    void refreshesOnlyAfterTheAgeOrAnEvent()
    {
        OrvDraloSdkStbPrivate::HdmiCache cache([this] { return clock.load(); });
        QCOMPARE(cache.invalidationTimeMs(), 1800000u);
        QCOMPARE(OrvConfig::instance()->value("HDMI", "cacheThreadInvalidationTime").toUInt(), 1800000u);
        startFast(cache);
        QTRY_COMPARE(TestControl::hdmiStatusCalls(), 1);
        clock = 1800000;
        int passes = cache.passes();
        QTRY_VERIFY(cache.passes() > passes + 3);
        QCOMPARE(TestControl::hdmiStatusCalls(), 1);
        clock = 1800001;
        QTRY_COMPARE(TestControl::hdmiStatusCalls(), 2);
        cache.invalidate();
        QTRY_COMPARE(TestControl::hdmiStatusCalls(), 3);
        passes = cache.passes();
        QTRY_VERIFY(cache.passes() > passes + 3);
        QCOMPARE(TestControl::hdmiStatusCalls(), 3);
    }

    void stopsPromptly()
    {
        // A pass waits an hour: only the wake-up can end the thread in time.
        OrvDraloSdkStbPrivate::HdmiCache cache;
        cache.setPollIntervalMs(3600 * 1000);
        cache.start();
        QTRY_COMPARE(TestControl::hdmiStatusCalls(), 1);
        cache.requestStop();
        QVERIFY(cache.wait(60000));
    }

    void stopBeforeTheThreadRuns()
    {
        OrvDraloSdkStbPrivate::HdmiCache cache;
        cache.requestStop();
        cache.start();
        QVERIFY(cache.wait(5000));
    }
};

QTEST_GUILESS_MAIN(tst_OrvDraloSdkHdmiCache)
#include "tst_orvdralosdkhdmicache.moc"
