#include "livetv/orvsdpchannel.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using Slots = QList<QPair<QString, QString>>; // start, end as "hh:mm"

class tst_OrvSdpChannel : public QObject
{
    Q_OBJECT

    // Reference-counted by the records; kept for the whole program.
    OrvWhiteListDataSchema *channelSchema = keep(new OrvWhiteListDataSchema(
        {"bcid : int", "num : int", "bcname", "hiddenChannel : bool", "previewDuration : int", "previewResetInterval : int",
         "epgOffset : int", "trbOttURL", "packages/id : intvector", "logo"}));
    OrvWhiteListDataSchema *programSchema = keep(new OrvWhiteListDataSchema({"id : int", "sdate : uint", "fdate : uint"}));

    static OrvWhiteListDataSchema *keep(OrvWhiteListDataSchema *schema)
    {
        schema->ref();
        return schema;
    }

    static QDateTime at(const QString &time)
    {
        return QDateTime(QDate(2026, 6, 1), QTime::fromString(time, QStringLiteral("hh:mm")), QTimeZone::utc());
    }

    QList<OrvDataStorageItem> programs(const Slots &entries)
    {
        QList<OrvDataStorageItem> list;
        int id = 1;
        for (const auto &entry : entries) {
            OrvDataStorageItem item(programSchema);
            item.insert("id", id++);
            item.insert("sdate", uint(at(entry.first).toSecsSinceEpoch()));
            item.insert("fdate", uint(at(entry.second).toSecsSinceEpoch()));
            list << item;
        }
        return list;
    }

private Q_SLOTS:
    void cleanup() { orv_setTestDateTime(QDateTime::currentDateTime()); }

    void numberText_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << QVariant() << "000";
        QTest::newRow("one digit") << QVariant(5) << "005";
        QTest::newRow("two digits") << QVariant(42) << "042";
        QTest::newRow("four digits") << QVariant(1000) << "1000";
    }

    void numberText()
    {
        QFETCH(QVariant, number);
        OrvDataStorageItem item(channelSchema);
        item.insert("bcid", 3);
        if (number.isValid())
            item.insert("num", number);
        QTEST(OrvSdpChannel(item).numberText(), "text");
    }

    void defaults()
    {
        OrvDataStorageItem item(channelSchema);
        item.insert("bcid", 3);
        const OrvSdpChannel channel(item);
        QVERIFY(channel.isValid());
        QCOMPARE(channel.id(), 3);
        QCOMPARE(channel.previewDuration(), -1);
        QCOMPARE(channel.previewResetInterval(), -1);
        QCOMPARE(channel.epgOffset(), 0);
        QVERIFY(channel.packageIds().isEmpty());
        // Without an OTT address, visible outside the OTT variant.
        QVERIFY(!channel.isHidden());
        item.insert("epgOffset", 3);
        item.insert("hiddenChannel", true);
        QCOMPARE(OrvSdpChannel(item).epgOffset(), 10800);
        QVERIFY(OrvSdpChannel(item).isHidden());

        const OrvSdpChannel empty;
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.id(), 0);
        QCOMPARE(empty.numberText(), QStringLiteral("000"));
        QVERIFY(empty.name().isEmpty());
    }

    void logoPath_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("path");
        QTest::newRow("with prefix") << "http://logos/"
                                     << "a.png"
                                     << "http://logos/a.png";
        QTest::newRow("no prefix yet") << ""
                                       << "a.png"
                                       << "a.png";
        QTest::newRow("no logo") << "http://logos/"
                                 << ""
                                 << "";
    }

    void logoPath()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, logo);
        OrvImagePath::channelImagePath = prefix;
        OrvDataStorageItem item(channelSchema);
        item.insert("bcid", 3);
        if (!logo.isEmpty())
            item.insert("logo", logo);
        const QString result = OrvSdpChannel(item).logoPath();
        OrvImagePath::channelImagePath.clear();
        QTEST(result, "path");
    }

    // The answers that need the broadcast-TV module are empty without one.
    void moduleAnswersWithoutModule()
    {
        QVERIFY(!OrvSdpChannel::tvModule());
        OrvDataStorageItem item(channelSchema);
        item.insert("bcid", 3);
        const OrvSdpChannel channel(item);
        QVERIFY(channel.url().isEmpty());
        QVERIFY(channel.pipUrl().isEmpty());
        QVERIFY(!channel.isPermitted());
        QVERIFY(!channel.isSubscribed());
        QVERIFY(!channel.isTstvEnabled());
        QVERIFY(!channel.isPLEnabled());
        QVERIFY(!channel.isNpvrEnabled());
    }

    void currentProgram_data()
    {
        QTest::addColumn<Slots>("guide");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next"); // programme id, 0 for none
        QTest::newRow("empty") << Slots{} << "10:00" << -1 << 0;
        QTest::newRow("running") << Slots{{"10:00", "11:00"}, {"11:00", "12:00"}} << "10:30" << 0 << 2;
        QTest::newRow("gap gives the next") << Slots{{"10:00", "11:00"}, {"12:00", "13:00"}} << "11:30" << 1 << 0;
        QTest::newRow("boundary gives the starting one") << Slots{{"10:00", "11:00"}, {"11:00", "12:00"}} << "11:00" << 1 << 0;
        QTest::newRow("before the guide") << Slots{{"10:00", "11:00"}, {"11:00", "12:00"}} << "09:00" << 0 << 2;
        QTest::newRow("after the guide") << Slots{{"10:00", "11:00"}, {"11:00", "12:00"}} << "14:00" << 1 << 0;
        QTest::newRow("end still running") << Slots{{"10:00", "11:00"}, {"11:00", "12:00"}, {"12:00", "13:00"}} << "12:00" << 2
                                           << 0;
    }

    void currentProgram()
    {
        QFETCH(Slots, guide);
        QFETCH(QString, now);
        QFETCH(int, current);
        orv_setTestDateTime(at(now));
        OrvSdpChannel channel;
        channel.setEpg(programs(guide));
        QCOMPARE(channel.indexOfNearestProgram(), current);
        QCOMPARE(channel.currentProgramIndex(), current);
        QCOMPARE(channel.currentProgram().isValid(), current >= 0);
        if (current >= 0)
            QCOMPARE(channel.currentProgram().id(), current + 1);
        QTEST(channel.nextProgram().id(), "next");
    }

    void currentProgramIsKeptUntilItsEnd()
    {
        orv_setTestDateTime(at("10:30"));
        OrvSdpChannel channel;
        channel.setEpg(programs({{"10:00", "11:00"}, {"11:00", "12:00"}, {"12:00", "13:00"}}));
        QCOMPARE(channel.currentProgramIndex(), 0);
        orv_setTestDateTime(at("11:00"));
        QVERIFY(!channel.currentProgramNeedsUpdate());
        QCOMPARE(channel.currentProgramIndex(), 0);
        orv_setTestDateTime(at("11:01"));
        QVERIFY(channel.currentProgramNeedsUpdate());
        QCOMPARE(channel.currentProgramIndex(), 1);
        QCOMPARE(channel.nextProgram().id(), 3);
    }

    void programAtOutOfRange()
    {
        OrvSdpChannel channel;
        channel.setEpg(programs({{"10:00", "11:00"}}));
        QVERIFY(!channel.programAt(-1).isValid());
        QVERIFY(!channel.programAt(1).isValid());
        QCOMPARE(channel.programAt(0).id(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpChannel)
#include "tst_orvsdpchannel.moc"
