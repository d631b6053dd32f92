#include "logcapture.h"
#include "core/orvlog.h"
#include "core/orvtime.h"

#include <QtTest/QTest>

class tst_OrvTime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        orv_unfreezeTime();
        qunsetenv("ORV_DEBUG_DATETIME");
        orv_setDemoTime(QDate());
        orv_setFastTimeMultiplyer(0);
        orv_initializeApplicationTime();
    }

    void applyMultiplier_data()
    {
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("expected");
        QTest::newRow("off") << 0 << 6000 << 6000;
        QTest::newRow("negative is off") << -3 << 10 << 10;
        QTest::newRow("sixty") << 60 << 6000 << 100;
        QTest::newRow("rounds up to one") << 60 << 10 << 1;
        QTest::newRow("zero stays zero") << 60 << 0 << 0;
    }

    void applyMultiplier()
    {
        QFETCH(int, multiplier);
        QFETCH(int, interval);
        QFETCH(int, expected);
        orv_setFastTimeMultiplyer(multiplier);
        QCOMPARE(orv_fastTimeMultiplyer(), multiplier);
        QCOMPARE(orv_applyFastTimeMultiplyer(interval), expected);
    }

    void realTimeByDefault()
    {
        orv_initializeApplicationTime();
        const qint64 diff = qAbs(orv_currentDateTime().secsTo(QDateTime::currentDateTime()));
        QVERIFY(diff <= 1);
        QCOMPARE(orv_currentDateTime().timeSpec(), Qt::LocalTime);
    }

    void debugDateTimeShiftsTheClock()
    {
        const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
        qputenv("ORV_DEBUG_DATETIME", tomorrow.toString(Qt::ISODate).toLatin1());
        orv_initializeApplicationTime();
        QCOMPARE(orv_currentDate(), tomorrow.date());
        QVERIFY(qAbs(orv_currentDateTime().secsTo(tomorrow)) <= 1);
    }

    void malformedDebugDateTimeKeepsRealTime()
    {
        qputenv("ORV_DEBUG_DATETIME", "not a date");
        orv_initializeApplicationTime();
        QVERIFY(qAbs(orv_currentDateTime().secsTo(QDateTime::currentDateTime())) <= 1);
    }

    void demoDateWins()
    {
        const QDate demo(2011, 5, 17);
        orv_setFastTimeMultiplyer(60);
        orv_setTestDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        orv_setDemoTime(demo);
        QCOMPARE(orv_currentDate(), demo);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(orv_currentSecsSinceEpoch()).date(), demo);
        orv_setDemoTime(QDate());
        QCOMPARE(orv_currentDate(), QDate(2001, 1, 1));
    }

    void testDateTimeContinuesFromThePast()
    {
        const QDateTime past(QDate(2010, 3, 4), QTime(5, 6, 7));
        orv_setTestDateTime(past);
        QVERIFY(qAbs(orv_currentDateTime().secsTo(past)) <= 1);
    }

    void fastTimeRunsFaster()
    {
        orv_setFastTimeMultiplyer(60);
        orv_initializeApplicationTime();
        const QDateTime start = orv_currentDateTime();
        // Two real seconds are at least a minute of application time.
        QTRY_VERIFY_WITH_TIMEOUT(start.secsTo(orv_currentDateTime()) >= 60, 5000);
    }

    // Moments more than 68 years away from now: the offset must not wrap.
    void farMomentsDoNotWrap_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<bool>("fromEnvironment");
        QTest::addColumn<int>("multiplier");
        const QDateTime future(QDate(2100, 1, 1), QTime(12, 0));
        const QDateTime past(QDate(1901, 6, 1), QTime(12, 0));
        QTest::newRow("debug variable, future") << future << true << 0;
        QTest::newRow("test date, future") << future << false << 0;
        QTest::newRow("test date, past") << past << false << 0;
        QTest::newRow("fast time, future") << future << false << 60;
    }
    void farMomentsDoNotWrap()
    {
        QFETCH(QDateTime, moment);
        QFETCH(bool, fromEnvironment);
        QFETCH(int, multiplier);
        orv_setFastTimeMultiplyer(multiplier);
        if (fromEnvironment) {
            qputenv("ORV_DEBUG_DATETIME", moment.toString(Qt::ISODate).toLatin1());
            orv_initializeApplicationTime();
        } else {
            orv_setTestDateTime(moment);
        }
        QCOMPARE(orv_currentDate(), moment.date());
        QVERIFY(qAbs(orv_currentDateTime().secsTo(moment)) <= 60);
        QVERIFY(qAbs(orv_currentSecsSinceEpoch() - moment.toSecsSinceEpoch()) <= 60);
    }

    void cachedTimeAndRealClock()
    {
        orv_saveCurrentTime();
        QVERIFY(qAbs(qint64(orv_cachedCurrentTime) - orv_currentDateTime().toSecsSinceEpoch()) <= 1);
        const qint64 micro = orv_clockGetTimeEx();
        QVERIFY(qAbs(micro / 1000000 - QDateTime::currentSecsSinceEpoch()) <= 1);
    }

    // A frozen clock stands still until stepped, whatever else is set.
    void frozenTimeMovesOnlyWhenStepped()
    {
        const QDateTime moment(QDate(2020, 2, 29), QTime(23, 59, 59, 500));
        orv_setFastTimeMultiplyer(1000);
        orv_freezeTime(moment);
        QVERIFY(orv_isTimeFrozen());
        QCOMPARE(orv_currentDateTime(), moment);
        QCOMPARE(orv_currentSecsSinceEpoch(), moment.toSecsSinceEpoch());
        QTest::qWait(20);
        QCOMPARE(orv_currentDateTime(), moment);
        orv_stepFrozenTime(600);
        QCOMPARE(orv_currentDateTime(), moment.addMSecs(600));
        QCOMPARE(orv_currentSecsSinceEpoch(), moment.toSecsSinceEpoch() + 1);
        QCOMPARE(orv_currentDate(), QDate(2020, 3, 1));
        orv_unfreezeTime();
        QVERIFY(!orv_isTimeFrozen());
        orv_setFastTimeMultiplyer(0);
        QVERIFY(qAbs(orv_currentDateTime().secsTo(QDateTime::currentDateTime())) <= 1);
    }

    void deprecatedSetterChangesNothing()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Warning);
        OrvLog::instance()->setLogModules(OrvLog::Common);
        LogCapture capture;
        orv_setCurrentDateTime(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
        QVERIFY(capture.contains(QStringLiteral("DEPRECATED !!!")));
        QVERIFY(orv_currentDate().year() > 2000);
    }
};

QTEST_GUILESS_MAIN(tst_OrvTime)
#include "tst_orvtime.moc"
