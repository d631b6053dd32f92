#include "livetv/orvlocalchannelstatistics.h"
#include "infrastructure/helpers/orvsplitstring.h"
#include "core/orvtime.h"
#include "servicedoubles.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QTest>

class tst_OrvLocalChannelStatistics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestProfiles m_profiles;
    TestUserProfile m_profile;

    std::unique_ptr<OrvLocalChannelStatistics> make()
    {
        auto statistics = std::make_unique<OrvLocalChannelStatistics>();
        statistics->setProfileSource(&m_profiles);
        statistics->setStatisticsRoot(m_dir.path() + QLatin1Char('/'));
        return statistics;
    }
    QString filePath() const { return m_dir.path() + QStringLiteral("/localstat.12"); }
    static QByteArray records(quint32 count, const QList<QList<quint32>> &rows)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << count;
        for (const QList<quint32> &row : rows)
            out << qint32(row.at(0)) << row.at(1) << row.at(2);
        return bytes;
    }
    void writeFile(const QByteArray &bytes)
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_profile.profileId = OrvId(12);
    }
    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        m_profiles.profile = &m_profile;
        QFile::remove(filePath());
    }
    void cleanup() { orv_unfreezeTime(); }

    void viewingsShorterThan61sAreNotCounted_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<unsigned>("counted");
        QTest::addColumn<unsigned>("viewings");
        QTest::newRow("60 s") << 60 << 0u << 0u;
        QTest::newRow("61 s") << 61 << 61u << 1u;
        QTest::newRow("2 h") << 7200 << 7200u << 1u;
    }
    void viewingsShorterThan61sAreNotCounted()
    {
        QFETCH(int, seconds);
        QFETCH(unsigned, counted);
        QFETCH(unsigned, viewings);
        auto statistics = make();
        statistics->logChannelSwitch(OrvId(5));
        orv_stepFrozenTime(seconds * 1000LL);
        statistics->logChannelSwitch(OrvId(9));
        QCOMPARE(statistics->counters(OrvId(5)), qMakePair(counted, viewings));
        QCOMPARE(statistics->counters(OrvId(9)), qMakePair(0u, 0u));
    }

    void stopCountsOnceAndSwitchAfterStopCountsNothing()
    {
        auto statistics = make();
        statistics->logChannelSwitch(OrvId(5));
        orv_stepFrozenTime(100000);
        statistics->logStopChannel();
        orv_stepFrozenTime(100000);
        statistics->logChannelSwitch(OrvId(9));
        QCOMPARE(statistics->counters(OrvId(5)), qMakePair(100u, 1u));
        QCOMPARE(statistics->channelCount(), 1);
    }

    void dumpWritesTwentyEightBytesAndRanksTopChannels()
    {
        auto statistics = make();
        statistics->setSerializedCounters(records(2, {{5, 7200, 3}, {9, 300, 1}}));
        QVERIFY(statistics->topChannels(1).isEmpty());
        statistics->dumpeData();
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 28);
        QCOMPARE(bytes.left(4), QByteArray::fromHex("00000002"));
        QCOMPARE(statistics->topChannels(1), QList<OrvId>{OrvId(5)});
        QCOMPARE(statistics->topChannels(10), (QList<OrvId>{OrvId(5), OrvId(9)}));
        QCOMPARE(statistics->topChannels(0), QList<OrvId>{OrvId(5)});

        // Read back by a fresh instance at start.
        auto restored = make();
        restored->start();
        QVERIFY(restored->isDumpTimerActive());
        QCOMPARE(restored->counters(OrvId(5)), qMakePair(7200u, 3u));
        QCOMPARE(restored->counters(OrvId(9)), qMakePair(300u, 1u));
    }

    void shorterDumpLeavesOldTailThatReadersIgnore()
    {
        writeFile(records(3, {{1, 100, 1}, {2, 200, 2}, {3, 300, 3}}));
        auto statistics = make();
        statistics->setSerializedCounters(records(1, {{7, 70, 1}}));
        statistics->dumpeData();
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(40));
        auto restored = make();
        restored->restoreFromDumpedData();
        QCOMPARE(restored->channelCount(), 1);
        QCOMPARE(restored->counters(OrvId(7)), qMakePair(70u, 1u));
    }

    void badFilesGiveEmptyCounters_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("three announced, two there") << true << records(3, {{5, 10, 1}, {9, 20, 2}});
        QTest::newRow("N = 0xFFFFFFFF") << true << records(0xFFFFFFFFu, {{5, 10, 1}});
        QTest::newRow("cut inside a record") << true << records(1, {{5, 10, 1}}).left(10);
    }
    void badFilesGiveEmptyCounters()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        if (present)
            writeFile(bytes);
        auto statistics = make();
        statistics->setSerializedCounters(records(1, {{4, 4, 4}}));
        statistics->start();
        QCOMPARE(statistics->channelCount(), 0);
        QVERIFY(QFile::exists(filePath()));
    }

    void withoutProfileNothingIsReadOrWritten()
    {
        m_profiles.profile = nullptr;
        auto statistics = make();
        statistics->setSerializedCounters(records(1, {{4, 4, 4}}));
        statistics->restoreFromDumpedData();
        QCOMPARE(statistics->counters(OrvId(4)), qMakePair(4u, 4u));
        statistics->dumpeData();
        QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(statistics->key().isEmpty());
    }

    // A viewing across a dump is one viewing: the dump counts it up to the
    // dump and the rest adds only seconds.
    void viewingAcrossDumpCountsOnce()
    {
        auto statistics = make();
        statistics->logChannelSwitch(OrvId(5));
        orv_stepFrozenTime(3600000);
        statistics->dumpeData();
        QCOMPARE(statistics->counters(OrvId(5)), qMakePair(3600u, 1u));
        orv_stepFrozenTime(30000);
        statistics->dumpeData();
        orv_stepFrozenTime(10000);
        statistics->logStopChannel();
        QCOMPARE(statistics->counters(OrvId(5)), qMakePair(3640u, 1u));
    }

    void dumpIntervalIsSecondsAndRestartsRunningTimer()
    {
        auto statistics = make();
        QCOMPARE(statistics->dumpInterval(), 3600000);
        statistics->setDumpInterval(5);
        QCOMPARE(statistics->dumpInterval(), 5000);
        QVERIFY(!statistics->isDumpTimerActive());
        statistics->start();
        statistics->setDumpInterval(7);
        QVERIFY(statistics->isDumpTimerActive());
        QCOMPARE(statistics->dumpInterval(), 7000);
    }

    void splitString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("delimiters");
        QTest::addColumn<QVector<int>>("values");
        QTest::newRow("empty piece skipped, no digits 0") << "12,,7,x" << QByteArray(",") << QVector<int>{12, 7, 0};
        QTest::newRow("eleven nines left out") << "1,99999999999,-3" << QByteArray(",") << QVector<int>{1, -3};
        QTest::newRow("int bounds kept") << "2147483647;-2147483648" << QByteArray(";") << QVector<int>{INT_MAX, INT_MIN};
        QTest::newRow("several delimiters, trailing text") << " 4 |5x;6" << QByteArray(";|") << QVector<int>{4, 5, 6};
        QTest::newRow("empty") << "" << QByteArray(",") << QVector<int>{};
    }
    void splitString()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, delimiters);
        QFETCH(QVector<int>, values);
        const QString before = text;
        QCOMPARE(Utils::splitString(text, delimiters.constData()), values);
        QCOMPARE(text, before);
        QByteArray raw = text.toUtf8();
        QCOMPARE(Utils::splitString(raw.data(), delimiters.constData()), values);
    }
};

QTEST_GUILESS_MAIN(tst_OrvLocalChannelStatistics)
#include "tst_orvlocalchannelstatistics.moc"
