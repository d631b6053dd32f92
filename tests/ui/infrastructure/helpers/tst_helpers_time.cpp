#include "infrastructure/helpers/orvtimehelpers.h"

#include "orvlogcapture.h"
#include "core/orvtime.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

// Runs with TZ set to four hours east of Greenwich (see the CMake file).
class tst_HelpersTime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void secsToForward_data();
    void secsToForward();
    void unitConversions();
    void isoTime_data();
    void isoTime();
    void unixDates();
    void nextDay_data();
    void nextDay();
    void ranges_data();
    void ranges();
    void startToTime();
};

void tst_HelpersTime::cleanup()
{
    orv_setFastTimeMultiplyer(0);
    orv_initializeApplicationTime();
}

void tst_HelpersTime::secsToForward_data()
{
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<int>("seconds");

    QTest::newRow("across midnight") << QTime(23, 30) << QTime(0, 30) << 3600;
    QTest::newRow("23 to 1") << QTime(23, 0) << QTime(1, 0) << 7200;
    QTest::newRow("same") << QTime(12, 0) << QTime(12, 0) << 0;
    QTest::newRow("forward") << QTime(1, 0) << QTime(1, 1, 5) << 65;
}

void tst_HelpersTime::secsToForward()
{
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(int, seconds);
    QCOMPARE(secsTo(from, to), seconds);
}

void tst_HelpersTime::unitConversions()
{
    const QDateTime a(QDate(2020, 1, 1), QTime(0, 0));
    QCOMPARE(msecsTo(a, a.addMSecs(-1500)), qint64(-1500));
    QCOMPARE(minsToSecs(3), 180);
    QCOMPARE(secsToMsecs(3), 3000);
    QCOMPARE(minToMsec(2), 120000);
    QCOMPARE(msecToSec(-1999), -1);
    QCOMPARE(secsToHours(7199), 1);
}

void tst_HelpersTime::isoTime_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");

    QTest::newRow("local, four hours east") << QDateTime(QDate(2014, 5, 6), QTime(13, 45), Qt::LocalTime)
                                            << "2014-05-06T13:45:00+04:00";
    QTest::newRow("midnight rollover") << QDateTime(QDate(2014, 12, 31), QTime(23, 59, 59), Qt::LocalTime)
                                       << "2014-12-31T23:59:59+04:00";
    QTest::newRow("invalid") << QDateTime() << QString();
}

void tst_HelpersTime::isoTime()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QCOMPARE(toISOTime(moment), text);
}

void tst_HelpersTime::unixDates()
{
    QVERIFY(dateFromUnixTime(0).isNull());
    // 1970-01-01T22:00:00Z is already the 2nd at +04:00.
    QCOMPARE(dateFromUnixTime(22 * 3600), QDate(1970, 1, 2));
}

void tst_HelpersTime::nextDay_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QDate>("day");

    QTest::newRow("morning is today") << QTime(9, 0) << QDate(2024, 3, 10);
    QTest::newRow("afternoon is tomorrow") << QTime(12, 30) << QDate(2024, 3, 11);
}

void tst_HelpersTime::nextDay()
{
    QFETCH(QTime, now);
    QFETCH(QDate, day);
    const QDateTime moment(QDate(2024, 3, 10), now);
    orv_setTestDateTime(moment);
    QCOMPARE(orv_nextDay(), day);
    QVERIFY(qAbs(orv_nextDaytime().toSecsSinceEpoch() - moment.toSecsSinceEpoch() - 43200) <= 1);
}

void tst_HelpersTime::ranges_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("inside");

    const QDateTime b(QDate(2024, 1, 1), QTime(10, 0));
    const QDateTime e(QDate(2024, 1, 1), QTime(11, 0));
    QTest::newRow("inside") << b << b.addSecs(60) << e << true;
    QTest::newRow("at begin") << b << b << e << true;
    QTest::newRow("at end") << b << e << e << true;
    QTest::newRow("after") << b << e.addSecs(1) << e << false;
    QTest::newRow("before") << b << b.addSecs(-1) << e << false;
    QTest::newRow("invalid begin") << QDateTime() << b << e << false;
    QTest::newRow("invalid end") << b << b << QDateTime() << false;
}

void tst_HelpersTime::ranges()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, time);
    QFETCH(QDateTime, end);
    QFETCH(bool, inside);
    QCOMPARE(timeInRange(begin, time, end), inside);
}

void tst_HelpersTime::startToTime()
{
    const uint t0 = 1700000000;
    QTimer timer;
    orv_setFastTimeMultiplyer(60);
    for (int attempt = 0; attempt < 3; ++attempt) {
        orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(t0));
        orv_startToTime(&timer, t0 + 600);
        if (orv_currentDateTime().toSecsSinceEpoch() == t0)
            break;
    }
    QCOMPARE(timer.interval(), 10000);
    QVERIFY(timer.isActive());

    // A moment already past fires at once.
    orv_setFastTimeMultiplyer(0);
    orv_startToTime(&timer, t0 - 100);
    QCOMPARE(timer.interval(), 0);

    // One beyond the longest timer interval is refused, not wrapped.
    OrvLogCapture log;
    QTimer far;
    orv_startToTime(&far, uint(orv_currentDateTime().toSecsSinceEpoch()) + 30 * 86400);
    QVERIFY(!far.isActive());
    QVERIFY(log.contains("time too far ahead"));
    orv_startToTime(nullptr, t0);
}

QTEST_GUILESS_MAIN(tst_HelpersTime)
#include "tst_helpers_time.moc"
