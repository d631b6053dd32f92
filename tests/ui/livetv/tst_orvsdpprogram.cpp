#include "livetv/orvsdpprogram.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

class tst_OrvSdpProgram : public QObject
{
    Q_OBJECT

    // Reference-counted by the records; kept for the whole program.
    OrvWhiteListDataSchema *schema = [] {
        auto *s = new OrvWhiteListDataSchema({"id : int", "name", "sdate : uint", "fdate : uint", "al : int"});
        s->ref();
        return s;
    }();

    static QDateTime at(const QTime &time) { return QDateTime(QDate(2026, 6, 1), time, QTimeZone::utc()); }

    OrvSdpProgram program(const QTime &start, const QTime &end)
    {
        OrvDataStorageItem item(schema);
        item.insert("id", 7);
        item.insert("sdate", uint(at(start).toSecsSinceEpoch()));
        item.insert("fdate", uint(at(end).toSecsSinceEpoch()));
        return OrvSdpProgram(item);
    }

private Q_SLOTS:
    void cleanup() { orv_setTestDateTime(QDateTime::currentDateTime()); }

    void timeRules_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<float>("progress");
        QTest::addColumn<bool>("future");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("running");
        QTest::newRow("before") << QTime(10, 0) << QTime(11, 0) << QTime(9, 59) << 0.0f << true << false << false;
        QTest::newRow("at start") << QTime(10, 0) << QTime(11, 0) << QTime(10, 0) << 0.0f << false << false << true;
        QTest::newRow("quarter") << QTime(10, 0) << QTime(11, 0) << QTime(10, 15) << 0.25f << false << false << true;
        QTest::newRow("at end") << QTime(10, 0) << QTime(11, 0) << QTime(11, 0) << 1.0f << false << false << false;
        QTest::newRow("ended") << QTime(10, 0) << QTime(11, 0) << QTime(11, 1) << 0.0f << false << true << false;
        QTest::newRow("zero length") << QTime(10, 0) << QTime(10, 0) << QTime(10, 0) << 0.0f << false << false << false;
    }

    void timeRules()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QTime, now);
        orv_setTestDateTime(at(now));
        const OrvSdpProgram p = program(start, end);
        QTEST(p.progress(), "progress");
        QTEST(p.isStartingInFuture(), "future");
        QTEST(p.isCompleted(), "completed");
        QTEST(p.inProgress(), "running");
        QCOMPARE(p.secBeforeStartProgram(), int(at(now).secsTo(at(start))));
        QCOMPARE(p.startTime().toSecsSinceEpoch(), at(start).toSecsSinceEpoch());
    }

    void hoursTstvRequired_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<int>("hours");
        QTest::newRow("30 minutes") << 30 * 60 << 1;
        QTest::newRow("60 minutes") << 60 * 60 << 1;
        QTest::newRow("61 minutes") << 61 * 60 << 2;
        QTest::newRow("2 hours 1 second") << 2 * 3600 + 1 << 3;
    }

    void hoursTstvRequired()
    {
        QFETCH(int, secondsAgo);
        orv_setTestDateTime(at(QTime(12, 0)));
        const OrvSdpProgram p = program(QTime(12, 0).addSecs(-secondsAgo), QTime(12, 30));
        QTEST(p.hoursTstvRequired(), "hours");
    }

    void emptyView()
    {
        orv_setTestDateTime(at(QTime(12, 0)));
        const OrvSdpProgram p;
        QVERIFY(!p.isValid());
        QCOMPARE(p.id(), 0);
        QVERIFY(p.name().isEmpty());
        QVERIFY(!p.startTime().isValid());
        QVERIFY(!p.endTime().isValid());
        QCOMPARE(p.progress(), 0.0f);
        QVERIFY(!p.isCompleted());
        QVERIFY(!p.inProgress());
        QVERIFY(!p.hasAccessLevel());
        QVERIFY(p.metaContentId().isEmpty());
        QVERIFY(!p.hasMetaContent());
    }

    void accessLevel()
    {
        OrvDataStorageItem item(schema);
        item.insert("id", 1);
        QVERIFY(!OrvSdpProgram(item).hasAccessLevel());
        item.insert("al", 0);
        QVERIFY(OrvSdpProgram(item).hasAccessLevel());
        QCOMPARE(OrvSdpProgram(item).accessLevelId(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpProgram)
#include "tst_orvsdpprogram.moc"
