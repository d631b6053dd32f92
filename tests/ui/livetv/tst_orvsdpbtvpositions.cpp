#include "livetv/orvsdpbtvmodule.h"
#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platformdoubles.h"
#include "platform/client/orvsdp.h"

#include <QtTest/QTest>

class tst_OrvSdpBtvPositions : public QObject
{
    Q_OBJECT

    OrvDataStorage records;

    OrvDataStorageItem record(int id, uint start, uint end)
    {
        OrvDataStorageItem item(&records);
        item.insert("id", id);
        item.insert("sdate", start);
        item.insert("fdate", end);
        return item;
    }

private Q_SLOTS:
    void cleanup() { orv_unfreezeTime(); }

    void pauseLive_data()
    {
        QTest::addColumn<QStringList>("actions"); // action:value, in order
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("found");
        QTest::newRow("nothing saved") << QStringList() << 0u << false;
        QTest::newRow("paused") << QStringList{"PAUSE:40"} << 40u << true;
        QTest::newRow("played") << QStringList{"PLAY:12"} << 12u << false;
        QTest::newRow("paused at 0") << QStringList{"PAUSE:0"} << 0u << false;
    }

    void pauseLive()
    {
        QFETCH(QStringList, actions);
        QFETCH(uint, value);
        QFETCH(bool, found);
        orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        OrvUserProfileEngine engine(&client);
        OrvSDPBTVModule module(&client, nullptr);
        for (const QString &step : std::as_const(actions)) {
            const QStringList parts = step.split(QLatin1Char(':'));
            engine.addMediaAction(QStringLiteral("7"), parts.at(1).toUInt(), QStringLiteral("CHANNEL"),
                                  Orv::mediaActionFromString(parts.at(0)));
        }
        // Time passes: a played position is not advanced here.
        orv_stepFrozenTime(30000);
        bool wasFound = !found;
        QCOMPARE(module.positionForPauseLive(QStringLiteral("7"), &wasFound), value);
        QCOMPARE(wasFound, found);
        QCOMPARE(module.positionForPL(QStringLiteral("7")).value, value);
        QCOMPARE(module.positionForPauseLive(QStringLiteral("8"), nullptr), 0u);
    }

    void insideRecord_data()
    {
        QTest::addColumn<uint>("saved");
        QTest::addColumn<uint>("position");
        QTest::newRow("inside") << 500u << 500u;
        QTest::newRow("at the end") << 1000u << 0u;
        QTest::newRow("past the end") << 1500u << 0u;
        // Would wrap to a small sum in 32 bits.
        QTest::newRow("huge") << 0xFFFFFF00u << 0u;
    }

    void insideRecord()
    {
        QFETCH(uint, saved);
        QFETCH(uint, position);
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        OrvUserProfileEngine engine(&client);
        OrvSDPBTVModule module(&client, nullptr);
        engine.addMediaAction(QStringLiteral("900"), saved, QStringLiteral("CHANNEL"), Orv::Stop);
        QCOMPARE(module.positionForTSTVorPVR(record(900, 1000, 2000)), position);
        QCOMPARE(module.positionForTSTVorPVR(record(901, 1000, 2000)), 0u);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpBtvPositions)
#include "tst_orvsdpbtvpositions.moc"
