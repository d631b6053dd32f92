#include "statistics/messagekit.h"
#include "core/orvlog.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvvelmorastatisticscollector.h"
#include "statistics/orvvelmorastatisticscollector_p.h"
#include "statisticsdoubles.h"

#include <dralosdk/avstatistics.h>
#include <dralosdk/mediastatsdata.h>

#include <QtCore/QScopedPointer>
#include <QtNetwork/QHostInfo>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "orvlogcapture.h"

#include <cstdlib>
#include <memory>
#include <cstring>

using Priv = OrvVelmoraStatisticsCollector::OrvVelmoraStatisticsCollectorPriv;

namespace {

std::unique_ptr<OrvLogCapture> g_log;

bool logContains(const QString &text)
{
    return g_log->contains(text);
}

quint32 be32(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData()) + offset);
}

quint16 be16(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData()) + offset);
}

quint32 letters(const char (&text)[5])
{
    quint32 value;
    std::memcpy(&value, text, 4);
    return value;
}

DraloSdk::MediaStatsData makeReport(const char (&id)[5], quint32 session)
{
    DraloSdk::MediaStatsData report;
    std::memset(&report, 0, sizeof report);
    report.sampleSeconds = 1700000000;
    report.sampleMilliseconds = 250;
    report.periodMs = 10000;
    report.messageId = letters(id);
    report.playSessionId = session;
    const uchar address[4] = {10, 0, 0, 7};
    std::memcpy(&report.streamAddress, address, 4);
    return report;
}

} // namespace

class tst_OrvVelmoraStatisticsCollector : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestStb> stb;
    QScopedPointer<TestPlayerBase> player;
    QScopedPointer<UdpReceiver> server;
    QScopedPointer<OrvVelmoraStatisticsCollector> collector;
    Priv *d = nullptr;

    void configure()
    {
        collector->setServerAddress(QStringLiteral("127.0.0.1"));
        collector->setServerPort(server->port());
        collector->setMacAddress(QStringLiteral("02:00:00:00:00:01"));
    }

    // Sends what the low-priority buffer holds and returns every frame the
    // server has received.
    QList<DecodedFrame> flushAndReceive(int datagrams = 1)
    {
        QMetaObject::invokeMethod(collector.data(), "onLowPrioritySendTimer");
        if (!QTest::qWaitFor([&] { return server->datagrams.size() >= datagrams; }, 5000))
            return {};
        QList<DecodedFrame> frames;
        for (const QByteArray &datagram : qAsConst(server->datagrams))
            frames += splitFrames(datagram);
        server->datagrams.clear();
        return frames;
    }

    OrvStatisticsCollector::PlayMediaData playData(quint32 session, const QString &url)
    {
        OrvStatisticsCollector::PlayMediaData data;
        data.playSessionId = session;
        data.url = url;
        data.contentType = 2;
        data.outerTransport = 1;
        data.innerTransport = 1;
        data.channelId = 12;
        data.sdpMediaId = 99;
        data.time = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        return data;
    }

private Q_SLOTS:
    void initTestCase() { g_log.reset(new OrvLogCapture(OrvLog::Debug)); }

    void init()
    {
        g_log->clear();
        stb.reset(new TestStb);
        player.reset(new TestPlayerBase(true));
        server.reset(new UdpReceiver);
        collector.reset(new OrvVelmoraStatisticsCollector);
        d = Priv::get(collector.data());
    }

    void cleanup()
    {
        collector.reset();
        player.reset();
        server.reset();
        stb.reset();
    }

    // Runs first: no frame has been built in this process yet.
    void messageKitFraming()
    {
        const uchar record4[4] = {1, 2, 3, 4};
        MessageKit first(QDateTime::fromMSecsSinceEpoch(1700000000123LL, Qt::UTC), "ABCDEF", orvStatisticsTag("test"),
                         QByteArray(), QByteArray(), QByteArray(), 3, 30);
        first.add(record4, 4);
        const DecodedFrame a = decodeFrame(first.packed(quint32(0)));
        QCOMPARE(a.bytes.size(), 40);
        QCOMPARE(a.length, quint16(40));
        QCOMPARE(a.bytes.right(4), QByteArray(4, '\0'));
        QCOMPARE(a.xorOfAll, quint8(0));
        QCOMPARE(a.sequence, quint16(0));
        QCOMPARE(a.tag, QByteArray("test"));
        QCOMPARE(a.version, quint16(3));
        QCOMPARE(a.mac, QByteArray("ABCDEF"));
        QCOMPARE(a.seconds, quint32(1700000000));
        QCOMPARE(a.milliseconds, quint16(123));
        QCOMPARE(a.recordSize, quint16(4));
        QCOMPARE(be16(a.bytes, 26), quint16(30));
        QCOMPARE(quint8(a.bytes.at(0)), quint8(1));

        struct Six
        {
            char b[6];
        };
        MessageKit second(QDateTime(), "ABCDEF", orvStatisticsTag("test"), QByteArray("SAN\0rest", 8), QByteArray("home"),
                          QByteArray("cur"), 0, 30);
        second.add("123456", 6);
        second.add("xyz", 3);
        const DecodedFrame b = decodeFrame(second.packed(Six()));
        // 32 + SAN 3 + home 4 + current 3 + record 6 + text 3 = 51, padded to 52.
        QCOMPARE(b.bytes.size(), 52);
        QCOMPARE(b.sequence, quint16(1));
        QCOMPARE(b.serviceAccountNumber, QByteArray("SAN"));
        QCOMPARE(be16(b.bytes, 28), quint16(3));
        QCOMPARE(b.homeMrf, QByteArray("home"));
        QCOMPARE(b.currentMrf, QByteArray("cur"));
        QCOMPARE(b.record, QByteArray("123456"));
        QCOMPARE(b.text.left(3), QByteArray("xyz"));
        QCOMPARE(b.xorOfAll, quint8(0));

        MessageKit third(QDateTime(), "ABCDEF", 0, QByteArray(), QByteArray(), QByteArray(), 0, 30);
        third.add("123456", 6);
        third.add("xyz", 3);
        QCOMPARE(third.packed(Six()).size(), 44);

        MessageKit tooLong(QDateTime(), "ABCDEF", 0, QByteArray(), QByteArray(), QByteArray(), 0, 30);
        const QByteArray big(70000, 'x');
        tooLong.add(big.constData(), unsigned(big.size()));
        QVERIFY(tooLong.packed(Six()).isEmpty());
        QVERIFY(logContains(QStringLiteral("Invalid message size")));
    }

    void recordLayouts()
    {
        QCOMPARE(offsetof(orv_media_stat_v14_s, regionId), size_t(29));
        QCOMPARE(offsetof(orv_media_stat_v14_s, sinceKeypress), size_t(49));
        QCOMPARE(offsetof(orv_media_stat_v14_s, urlLength), size_t(83));
        QCOMPARE(offsetof(orv_media_stat_v14_s, streamAddress), size_t(85));
        QCOMPARE(offsetof(orv_media_stat_v14_s, value), size_t(90));
        QCOMPARE(offsetof(orv_media_stat_v14_s, timeSkew), size_t(131));
        QCOMPARE(offsetof(orv_media_stat_v14_s, bufferingCount), size_t(151));
        QCOMPARE(offsetof(orv_media_stat_v14_s, wifi), size_t(171));
        QCOMPARE(offsetof(orv_media_stat_v14_s, wifiFrequency), size_t(178));
        QCOMPARE(offsetof(orv_media_stat_v14_s, overflowErrors), size_t(212));
        QCOMPARE(offsetof(orv_play_v2_s, urlLength), size_t(22));
        QCOMPARE(offsetof(orv_mdsw_v1_s, zapToDisplay), size_t(44));
    }

    void defaults()
    {
        QCOMPARE(collector->type(), QStringLiteral("velmora"));
        QCOMPARE(collector->serverPort(), quint16(10001));
        QVERIFY(collector->serverAddress().isEmpty() || QHostAddress(collector->serverAddress()).isNull());
        QVERIFY(collector->macAddress().isEmpty());
        QCOMPARE(collector->incidentsQueueSize(), 50u);
        QCOMPARE(collector->incidentsMaxSendPackets(), 5u);
        QCOMPARE(collector->incidentsMinMsDelay(), 1000u);
        QCOMPARE(collector->incidentsMaxMsDelay(), 5000u);
        QVERIFY(d->cpuLoadTimer.isActive());
        QCOMPARE(d->cpuLoadTimer.interval(), 60000);
        QCOMPARE(d->cpuLoadCount, 1);
        QCOMPARE(d->stbIpAddress, QHostAddress(QStringLiteral("10.1.2.3")));
        QCOMPARE(d->modelName, QByteArray("model-x"));
    }

    void macAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("mixed case") << "00:1a:2B:3c:4D:5e" << QByteArray::fromHex("001a2b3c4d5e");
        QTest::newRow("dashes") << "00-1a-2b-3c-4d-5e" << QByteArray();
        QTest::newRow("five groups") << "00:1a:2b:3c:4d" << QByteArray();
        QTest::newRow("trailing text") << "00:1a:2b:3c:4d:5e:" << QByteArray();
    }

    void macAddress()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        collector->setMacAddress(QStringLiteral("02:00:00:00:00:01"));
        QVERIFY(collector->QObject::setProperty("macAddress", text));
        if (bytes.isEmpty()) {
            QVERIFY(collector->macAddress().isEmpty());
            QCOMPARE(QByteArray(d->macBytes, 6), QByteArray(6, '\0'));
            QVERIFY(logContains(QStringLiteral("invalid mac address")));
        } else {
            QCOMPARE(collector->macAddress(), text);
            QCOMPARE(QByteArray(d->macBytes, 6), bytes);
        }
    }

    void serverAddress()
    {
        collector->setServerAddress(QStringLiteral("10.0.0.5"));
        QCOMPARE(collector->serverAddress(), QStringLiteral("10.0.0.5"));
        collector->setServerAddress(QStringLiteral("localhost"));
        QVERIFY(QHostAddress(collector->serverAddress()).isNull());
        QVERIFY(logContains(QStringLiteral("Resolving host")));
        QTRY_VERIFY(QHostAddress(collector->serverAddress()).isLoopback());
        QVERIFY(logContains(QStringLiteral("Found address:")));
    }

    // A lookup that ends after a newer literal address was set must not
    // replace it.
    void lateLookupKeepsNewerAddress()
    {
        collector->setServerAddress(QStringLiteral("localhost"));
        const int lookup = d->pendingLookupId;
        QVERIFY(lookup != -1);
        collector->setServerAddress(QStringLiteral("10.0.0.9"));
        QHostInfo late(lookup);
        late.setAddresses({QHostAddress(QStringLiteral("127.0.0.1"))});
        QMetaObject::invokeMethod(collector.data(), "onServerAddressLookedUp", Q_ARG(QHostInfo, late));
        QCOMPARE(collector->serverAddress(), QStringLiteral("10.0.0.9"));

        QHostInfo failed(-5);
        failed.setError(QHostInfo::HostNotFound);
        QMetaObject::invokeMethod(collector.data(), "onServerAddressLookedUp", Q_ARG(QHostInfo, failed));
        QCOMPARE(collector->serverAddress(), QStringLiteral("10.0.0.9"));
    }

    void forcedConfiguration()
    {
        collector.reset();
        stb->setProperty("statForcedConfig", true);
        stb->setProperty("statServerAddress", QStringLiteral("127.0.0.1"));
        stb->setProperty("statServerPort", 4000);
        collector.reset(new OrvVelmoraStatisticsCollector);
        QVERIFY(collector->forcedConfig());
        QCOMPARE(collector->serverPort(), quint16(4000));
        QCOMPARE(collector->macAddress(), stb->mac);
        collector->QObject::setProperty("serverPort", 5000);
        QCOMPARE(collector->serverPort(), quint16(4000));
        QVERIFY(logContains(QStringLiteral("Ignoring Spy server port")));
        collector->setServerAddress(QStringLiteral("10.9.9.9"));
        QCOMPARE(collector->serverAddress(), QStringLiteral("127.0.0.1"));
        collector->setMacAddress(QStringLiteral("00:00:00:00:00:09"));
        QCOMPARE(collector->macAddress(), stb->mac);
    }

    void serverPortFromConfiguration_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QVariant(5000) << 5000;
        QTest::newRow("text number") << QVariant(QStringLiteral("6000")) << 6000;
        QTest::newRow("text") << QVariant(QStringLiteral("port")) << 10001;
        QTest::newRow("too large") << QVariant(70000) << 10001;
        QTest::newRow("negative") << QVariant(-1) << 10001;
    }

    void serverPortFromConfiguration()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        collector->QObject::setProperty("serverPort", value);
        QCOMPARE(int(collector->serverPort()), expected);
        QCOMPARE(collector->QObject::property("serverPort").toInt(), expected);
    }

    void incidentAndWifiSettings()
    {
        collector->QObject::setProperty("incidentsMinMsDelay", 7000);
        QCOMPARE(collector->incidentsMaxMsDelay(), 7000u);
        collector->QObject::setProperty("incidentsMinMsDelay", 1000);
        collector->QObject::setProperty("incidentsMaxMsDelay", 500);
        QCOMPARE(collector->incidentsMaxMsDelay(), 1000u);
        collector->QObject::setProperty("incidentsQueueSize", 0);
        collector->QObject::setProperty("incidentsMaxSendPackets", 0);
        QCOMPARE(collector->incidentsQueueSize(), 50u);
        QCOMPARE(collector->incidentsMaxSendPackets(), 5u);
        collector->QObject::setProperty("wifiFrequency", quint64(5180));
        QCOMPARE(collector->QObject::property("wifiFrequency").toULongLong(), 5180ull);
        collector->QObject::setProperty("wifiFrequency", quint64(70000));
        QCOMPARE(collector->wifiFrequency(), quint64(70000 & 0xFFFF));
        collector->setStbIpAddress(QStringLiteral("::1"));
        QCOMPARE(collector->stbIpAddress(), QStringLiteral("10.1.2.3"));
        collector->setStbIpAddress(QStringLiteral("192.168.1.4"));
        QCOMPARE(collector->stbIpAddress(), QStringLiteral("192.168.1.4"));
        collector->setHomeMrf(QByteArray(256, 'm'));
        QVERIFY(collector->homeMrf().isEmpty());
    }

    void cpuLoad()
    {
        collector.reset();
        stb->load = 0.5f;
        collector.reset(new OrvVelmoraStatisticsCollector);
        d = Priv::get(collector.data());
        for (float load : {0.7f, 0.0f, 0.9f}) {
            stb->load = load;
            QMetaObject::invokeMethod(collector.data(), "onCpuLoadTimer");
        }
        QCOMPARE(int(d->averageCpuLoad), 60);
        QCOMPARE(int(d->maxCpuLoad), 90);
    }

    void sessionCounters()
    {
        collector->logPlayMedia(playData(5, QStringLiteral("igmp://239.1.1.1:1234")));
        QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(5);
        QVERIFY(entry);

        stb->uptimeSeconds = 100;
        collector->logBufferingState(5, true, QDateTime());
        stb->uptimeSeconds = 130;
        collector->logBufferingState(5, false, QDateTime());
        QCOMPARE(entry->bufferingSeconds, 30u);
        QCOMPARE(entry->bufferingCount, 1u);
        collector->logBufferingState(5, true, QDateTime());
        stb->uptimeSeconds = 130 + 70000;
        collector->logBufferingState(5, false, QDateTime());
        QCOMPARE(entry->bufferingSeconds, 65535u);

        stb->uptimeSeconds = 10;
        collector->logPlayerStateChange(5, OrvPlayer::State_Paused);
        stb->uptimeSeconds = 20;
        collector->logPlayerStateChange(5, OrvPlayer::State_Forward);
        stb->uptimeSeconds = 25;
        collector->logPlayerStateChange(5, OrvPlayer::State_Playing);
        QCOMPARE(entry->pausedSeconds, 15u);
        QCOMPARE(entry->pausedSince, qint64(-1));

        collector->logPlayBitrateChange(5, 4096000, QDateTime());
        QCOMPARE(entry->bitrate, 4096000);

        // Programme changes: the first id after none and a repeated id do not flush.
        collector->logNewProgramme(5, 7, QDateTime());
        collector->logNewProgramme(5, 7, QDateTime());
        QCOMPARE(player->flushes, 0);
        collector->logNewProgramme(5, 8, QDateTime());
        QCOMPARE(player->flushes, 1);
        collector->logUpdatePlayArg(5, OrvPlayer::PlayArgument_ContentType, 2, QDateTime());
        QCOMPARE(player->flushes, 1);
        collector->logUpdatePlayArg(5, OrvPlayer::PlayArgument_ContentType, 0x10007, QDateTime());
        QCOMPARE(entry->contentType, quint16(7));
        QCOMPARE(player->flushes, 2);

        // A play event for the same session starts the counters anew.
        collector->logPlayMedia(playData(5, QStringLiteral("igmp://239.1.1.1:1234")));
        QCOMPARE(d->sessionCache.value(5)->bufferingCount, 0u);
    }

    void sessionPurge()
    {
        stb->uptimeSeconds = 1000;
        collector->logPlayMedia(playData(1, QStringLiteral("igmp://239.1.1.1:1")));
        stb->uptimeSeconds = 1002;
        collector->logPlayMedia(playData(2, QStringLiteral("igmp://239.1.1.1:2")));
        stb->uptimeSeconds = 1601;
        collector->logPlayMedia(playData(3, QStringLiteral("igmp://239.1.1.1:3")));
        QVERIFY(!d->sessionCache.contains(1));
        QVERIFY(d->sessionCache.contains(2));
        QVERIFY(d->sessionCache.contains(3));
    }

    // Zaps in quick succession: the sessions used longest ago go beyond the
    // cap, the one that plays and those touched since stay.
    void sessionCap()
    {
        const int cap = int(Priv::kMaxCachedSessions);
        stb->uptimeSeconds = 2000;
        collector->logPlayMedia(playData(1, QStringLiteral("igmp://239.1.1.1:1")));
        stb->uptimeSeconds = 2001;
        for (quint32 id = 2; id <= quint32(cap); ++id)
            collector->logPlayMedia(playData(id, QStringLiteral("igmp://239.1.1.1:2")));
        QCOMPARE(d->sessionCache.size(), qsizetype(cap));
        stb->uptimeSeconds = 2002;
        collector->logPauseMedia(1, QDateTime());
        collector->logPlayMedia(playData(cap + 1, QStringLiteral("igmp://239.1.1.1:3")));
        QCOMPARE(d->sessionCache.size(), qsizetype(cap * 3 / 4));
        QVERIFY(d->sessionCache.contains(1));
        QVERIFY(d->sessionCache.contains(cap + 1));
        QVERIFY(d->sessionCache.contains(cap));
        QVERIFY(!d->sessionCache.contains(2));
    }

    void simpleRecords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("channel") << 0 << QByteArray("btvs") << 0 << QByteArray::fromHex("00000007ffffffff00000002")
                                 << QByteArray();
        QTest::newRow("purchase") << 1 << QByteArray("vodp") << 0 << QByteArray::fromHex("000000050000012c6553f1006553ff10")
                                  << QByteArray();
        QTest::newRow("bill") << 2 << QByteArray("bill") << 0 << QByteArray::fromHex("020000006408") << QByteArray("abc_defg");
        QTest::newRow("vod") << 3 << QByteArray("vods") << 0 << QByteArray::fromHex("0000000b0000001600000021") << QByteArray();
        QTest::newRow("shelf") << 4 << QByteArray("shvs") << 1 << QByteArray::fromHex("00000003000000050000000700000006")
                               << QByteArray("Top");
        QTest::newRow("highlight") << 5 << QByteArray("vodh") << 1 << QByteArray::fromHex("00000002000000090000000a")
                                   << QByteArray("ab");
        QTest::newRow("menu ascii") << 6 << QByteArray("menu") << 0 << QByteArray::fromHex("00000003") << QByteArray("abc");
        QTest::newRow("menu cyrillic") << 7 << QByteArray("menu") << 0 << QByteArray::fromHex("00000003")
                                       << QString::fromUtf8("\xd0\xb0\xd0\xb1\xd0\xb2").toUtf8();
        QTest::newRow("time shift") << 8 << QByteArray("tstv") << 0 << QByteArray::fromHex("000000010000000200000003")
                                    << QByteArray();
        QTest::newRow("pause uncached") << 9 << QByteArray("paus") << 0
                                        << QByteArray::fromHex("00000001000000020000004dffffffffffff0000") << QByteArray();
        QTest::newRow("resume cached") << 10 << QByteArray("prsm") << 0
                                       << QByteArray::fromHex("0000000100000002000000050002000000630008")
                                       << QByteArray("igmp://x");
        QTest::newRow("wind resume") << 11 << QByteArray("wrsm") << 1
                                     << QByteArray::fromHex("00000001000000020000004dffffffffffff000000000003") << QByteArray();
        QTest::newRow("boot") << 12 << QByteArray("boot") << 0 << QByteArray::fromHex("00001b580007a120") << QByteArray();
        QTest::newRow("stop uncached") << 13 << QByteArray("stop") << 0
                                       << QByteArray::fromHex("00000001000000020000004dffffffffffff0000") << QByteArray();
    }

    void simpleRecords()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, tag);
        QFETCH(int, version);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, text);
        configure();
        collector->setRegionId(1);
        collector->setSubRegionId(2);
        const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        const QDateTime t2 = QDateTime::fromSecsSinceEpoch(1700003600, Qt::UTC);
        switch (kind) {
        case 0: collector->logChannelChange(7, -1, OrvStatisticsCollector::StreamType(2), t); break;
        case 1: collector->logVodTitlePurchased(5, 300, t, t2, t); break;
        case 2: collector->logBillEvent(OrvStatisticsCollector::BillEvent_Category, QStringLiteral("abc defg"), 100, t); break;
        case 3: collector->logVodTitleSelected(11, 22, 33, 44, OrvStatisticsCollector::StreamType_Vod, t); break;
        case 4: collector->logShelfVodSelected(5, 6, QStringLiteral("Top"), 7, t); break;
        case 5: collector->logHighlightVodItem(9, 10, QStringLiteral("ab"), t); break;
        case 6: collector->logMenuOpened(QStringLiteral("abc"), t); break;
        case 7: collector->logMenuOpened(QString::fromUtf8("\xd0\xb0\xd0\xb1\xd0\xb2"), t); break;
        case 8: collector->logTimeShiftSelected(1, 2, 3, t); break;
        case 9: collector->logPauseMedia(77, t); break;
        case 10: {
            OrvStatisticsCollector::PlayMediaData data = playData(5, QStringLiteral("igmp://x"));
            collector->logPlayMedia(data);
            QTRY_COMPARE(server->datagrams.size(), 1);
            server->datagrams.clear();
            collector->logResumePausedMedia(5, t);
            break;
        }
        case 11: collector->logResumeWoundMedia(77, 2.5, t); break;
        case 12:
            collector->logBootTime(t);
            stb->loadTime = 1;
            stb->msUptime = 1;
            collector->logBootTime(t);
            break;
        case 13: {
            OrvStatisticsCollector::StopMediaData stop;
            stop.playSessionId = 77;
            stop.time = t;
            collector->logStopMedia(stop);
            break;
        }
        }
        const QList<DecodedFrame> frames = flushAndReceive();
        QVERIFY(!frames.isEmpty());
        for (const DecodedFrame &frame : frames) {
            QCOMPARE(frame.tag, tag);
            QCOMPARE(int(frame.version), version);
            QCOMPARE(frame.record.toHex(), record.toHex());
            QCOMPARE(int(frame.recordSize), record.size());
            QCOMPARE(frame.text.left(text.size()), text);
            QCOMPARE(frame.text.mid(text.size()), QByteArray(frame.text.size() - text.size(), '\0'));
            QCOMPARE(frame.xorOfAll, quint8(0));
            QCOMPARE(frame.bytes.size() % 4, 0);
            QCOMPARE(frame.mac, QByteArray::fromHex("020000000001"));
        }
        // Both boot events send the values of the first.
        QCOMPARE(frames.size(), kind == 12 ? 2 : 1);
    }

    void playRecord()
    {
        configure();
        OrvStatisticsCollector::PlayMediaData data = playData(0x01020304, QStringLiteral("rtsp://host/abcdefgh"));
        data.sdpMediaId = -1;
        data.offset = 2.5;
        collector->logPlayMedia(data);
        data.offset = -2.5;
        collector->logPlayMedia(data);
        QTRY_COMPARE(server->datagrams.size(), 2);
        const DecodedFrame first = decodeFrame(server->datagrams.at(0));
        QCOMPARE(first.tag, QByteArray("play"));
        QCOMPARE(first.version, quint16(2));
        QCOMPARE(first.record.mid(8).toHex(), QByteArray("01020304000200010001ffffffff001400000003"));
        QCOMPARE(first.text.left(20), QByteArray("rtsp://host/abcdefgh"));
        const DecodedFrame second = decodeFrame(server->datagrams.at(1));
        QCOMPARE(be32(second.record, 24), quint32(-2));
        // The address's query stays out of the log.
        data.url = QStringLiteral("http://host/live.m3u8?token=SECRET");
        collector->logPlayMedia(data);
        QVERIFY(logContains(QStringLiteral("http://host/live.m3u8")));
        QVERIFY(!logContains(QStringLiteral("SECRET")));
    }

    void checkPointAndMediaEvent()
    {
        configure();
        collector->logCheckPoint(1000, 42, unsigned(-1), QDateTime());
        collector->logMediaEvent(5, OrvStatisticsCollector::MediaEvent_VodAssetEnd, QString(), QDateTime());
        QMetaObject::invokeMethod(collector.data(), "onLowPrioritySendTimer");
        QTRY_COMPARE(server->datagrams.size(), 1);
        const QByteArray datagram = server->datagrams.first();
        QCOMPARE(datagram.size(), 16 + 12 + 16 + 4);
        QCOMPARE(datagram.left(4).toHex(), QByteArray("4b434843"));
        QCOMPARE(datagram.mid(4, 6).toHex(), QByteArray("020000000001"));
        QCOMPARE(datagram.mid(16, 12).toHex(), QByteArray("000003e80000002affffffff"));
        QCOMPARE(datagram.mid(28, 4).toHex(), QByteArray("544e5645"));
        QCOMPARE(datagram.mid(44, 4).toHex(), QByteArray("0000000e"));
    }

    void standby()
    {
        configure();
        stb->msUptime = 10000;
        collector->logPowerStateChangeReason(OrvStb::ReasonUser, QDateTime());
        stb->msUptime = 11500;
        collector->logStbEnterStandby(OrvStatisticsCollector::PowerState_EnterStandby, QDateTime());
        QCOMPARE(d->powerStateChangeReason, int(OrvStb::ReasonUser));
        QTRY_COMPARE(server->datagrams.size(), 1);
        const DecodedFrame power = decodeFrame(server->datagrams.first());
        QCOMPARE(power.tag, QByteArray("powr"));
        QCOMPARE(power.record.toHex(), QByteArray("00000001"));
        QCOMPARE(player->flushes, 1);

        collector->logPowerStateChangeReason(OrvStb::ReasonUser, QDateTime());
        stb->msUptime = 14000;
        stb->uptimeSeconds = 4242;
        collector->logStbEnterStandby(OrvStatisticsCollector::PowerState_NoChange, QDateTime());
        QCOMPARE(d->powerStateChangeReason, 0);
        QCOMPARE(d->lastPowerStateUptime, qint64(4242));
        QCOMPARE(player->flushes, 2);
        collector->logStbExitStandby(QDateTime());
        QTRY_COMPARE(server->datagrams.size(), 2);
        QCOMPARE(decodeFrame(server->datagrams.at(1)).record.toHex(), QByteArray("00000002"));
    }

    void zapTime()
    {
        configure();
        OrvStatisticsCollector::PlayMediaData data = playData(0, QStringLiteral("igmp://z"));
        OrvPlayer::PlayExArguments args;
        args.url = QUrl(QStringLiteral("igmp://239.0.0.1:1234"));
        player->play(args);
        data.playSessionId = player->playSessionId();
        collector->logPlayMedia(data);
        player->statisticsAvailable = true;
        player->streamStatistics.inputBitrate = 8 * 1024 * 1024;
        const QDateTime zap = QDateTime::fromMSecsSinceEpoch(1000000, Qt::UTC);
        player->request = zap.addMSecs(10);
        player->receive = zap.addMSecs(30);
        player->display = zap.addMSecs(100);
        QTRY_COMPARE(server->datagrams.size(), 1);
        server->datagrams.clear();
        collector->logMediaZapTime(zap, zap);
        const QList<DecodedFrame> frames = flushAndReceive();
        QCOMPARE(frames.size(), 1);
        const QByteArray r = frames.first().record;
        QCOMPARE(frames.first().tag, QByteArray("mdsw"));
        QCOMPARE(be32(r, 8), player->playSessionId());
        QCOMPARE(be16(r, 12), quint16(2));
        QCOMPARE(be16(r, 18), quint16(8));
        QCOMPARE(be32(r, 20), quint32(8192));
        QCOMPARE(be32(r, 24), quint32(99));
        QCOMPARE(be32(r, 28), quint32(10));
        QCOMPARE(be32(r, 32), quint32(20));
        QCOMPARE(be32(r, 36), 0xFFFFFFFFu);
        QCOMPARE(be32(r, 40), 0xFFFFFFFFu);
        QCOMPARE(be32(r, 44), quint32(100));
        QCOMPARE(frames.first().text.left(8), QByteArray("igmp://z"));
    }

    void transportBatching()
    {
        configure();
        const QByteArray block(500, 'a');
        QVERIFY(!d->sendRawDatagram(block.constData(), 500, OrvVelmoraStatisticsCollector::Priority_Low));
        QVERIFY(d->lowPrioritySendTimer.isActive());
        QVERIFY(!d->sendRawDatagram(block.constData(), 500, OrvVelmoraStatisticsCollector::Priority_Low));
        QVERIFY(d->sendRawDatagram(block.constData(), 500, OrvVelmoraStatisticsCollector::Priority_Low));
        QTRY_COMPARE(server->datagrams.size(), 1);
        QCOMPARE(server->datagrams.first().size(), 1000);
        QCOMPARE(d->lowPriorityBuffer.size(), 500);
        QVERIFY(d->lowPrioritySendTimer.isActive());
        // The third waits for the 300 ms timer.
        QTRY_COMPARE(server->datagrams.size(), 2);
        QCOMPARE(server->datagrams.at(1).size(), 500);
        QVERIFY(d->lowPriorityBuffer.isEmpty());

        // A high-priority datagram takes buffered data with it.
        d->sendRawDatagram(block.constData(), 500, OrvVelmoraStatisticsCollector::Priority_Low);
        const QByteArray urgent(100, 'b');
        QVERIFY(d->sendRawDatagram(urgent.constData(), 100, OrvVelmoraStatisticsCollector::Priority_High));
        QVERIFY(!d->lowPrioritySendTimer.isActive());
        QTRY_COMPARE(server->datagrams.size(), 3);
        QCOMPARE(server->datagrams.at(2), block + urgent);

        // With nothing buffered it goes at once and starts no timer.
        QVERIFY(d->sendRawDatagram(urgent.constData(), 100, OrvVelmoraStatisticsCollector::Priority_High));
        QVERIFY(!d->lowPrioritySendTimer.isActive());
        QTRY_COMPARE(server->datagrams.size(), 4);

        // Priority 3 starts a buffer of its own.
        d->sendRawDatagram(block.constData(), 500, OrvVelmoraStatisticsCollector::Priority_Low);
        QVERIFY(d->sendRawDatagram(urgent.constData(), 100, OrvVelmoraStatisticsCollector::Priority_Separate));
        QCOMPARE(d->lowPriorityBuffer, urgent);
        QTRY_COMPARE(server->datagrams.size(), 5);
        QCOMPARE(server->datagrams.at(4), block);

        // Passing 1216 bytes flushes at once.
        d->lowPriorityBuffer.clear();
        const QByteArray big(1220, 'c');
        QVERIFY(d->sendRawDatagram(big.constData(), 1220, OrvVelmoraStatisticsCollector::Priority_Low));
        QVERIFY(d->lowPriorityBuffer.isEmpty());
    }

    void transportRefusesWhenUnconfigured()
    {
        const QByteArray block(10, 'a');
        collector->setServerAddress(QStringLiteral("127.0.0.1"));
        collector->setServerPort(server->port());
        for (int priority = 0; priority <= 6; ++priority) {
            g_log->clear();
            QVERIFY(!d->sendRawDatagram(block.constData(), 10, OrvVelmoraStatisticsCollector::Priority(priority)));
            QVERIFY(logContains(QStringLiteral("!!!! mac-address is empty, abort !!!")));
        }
        collector->setMacAddress(QStringLiteral("02:00:00:00:00:01"));
        collector->setServerPort(0);
        QVERIFY(!d->sendRawDatagram(block.constData(), 10, OrvVelmoraStatisticsCollector::Priority_Immediate));
        QVERIFY(d->lowPriorityBuffer.isEmpty());
        QVERIFY(d->incidentsQueue.isEmpty());
    }

    void incidentQueue()
    {
        configure();
        const QByteArray incident(40, 'i');
        // The delay comes from the process-wide generator.
        std::srand(1234);
        const quint32 expected = 1000 + quint32(std::rand()) % 4000;
        std::srand(1234);
        QVERIFY(!d->sendRawDatagram(incident.constData(), 40, OrvVelmoraStatisticsCollector::Priority_Incident));
        QVERIFY(d->incidentsTimer.isActive());
        QCOMPARE(quint32(d->incidentsTimer.interval()), expected);
        QVERIFY(logContains(QStringLiteral("deferring incindents send by")));

        for (int i = 1; i <= 50; ++i) {
            const QByteArray numbered = QByteArray::number(i).rightJustified(40, '0');
            d->sendRawDatagram(numbered.constData(), 40, OrvVelmoraStatisticsCollector::Priority_Incident);
        }
        QCOMPARE(d->incidentsQueue.size(), 50);
        QCOMPARE(d->incidentsQueue.first(), QByteArray::number(1).rightJustified(40, '0'));
        QVERIFY(logContains(QStringLiteral("Incidents queue overflow !")));

        d->incidentsTimer.stop();
        d->incidentsQueue.clear();
        collector->setIncidentsMaxMsDelay(1000);
        collector->setIncidentsMinMsDelay(1000);
        d->sendRawDatagram(incident.constData(), 40, OrvVelmoraStatisticsCollector::Priority_Incident);
        QCOMPARE(d->incidentsTimer.interval(), 1000);

        // Queued incidents leave through the low-priority buffer.
        d->incidentsTimer.stop();
        d->incidentsQueue.clear();
        collector->setIncidentsMinMsDelay(10);
        collector->setIncidentsMaxMsDelay(10);
        for (int i = 0; i < 3; ++i)
            d->sendRawDatagram(incident.constData(), 40, OrvVelmoraStatisticsCollector::Priority_Incident);
        QTRY_COMPARE(server->datagrams.size(), 1);
        QCOMPARE(server->datagrams.first().size(), 120);
        QVERIFY(d->incidentsQueue.isEmpty());
    }

    void incidentQueueOff()
    {
        configure();
        d->incidentsMinMsDelay = 0;
        d->incidentsMaxMsDelay = 0;
        const QByteArray incident(40, 'i');
        d->sendRawDatagram(incident.constData(), 40, OrvVelmoraStatisticsCollector::Priority_Incident);
        QVERIFY(d->incidentsQueue.isEmpty());
        QCOMPARE(d->lowPriorityBuffer, incident);
    }

    void incidentRecord()
    {
        configure();
        collector->setIncidentsMinMsDelay(0);
        collector->setIncidentsMaxMsDelay(0);
        OrvStatisticsCollector::StbIncidentData data;
        data.code = OrvStatisticsCollector::Incident_MemoryUsage;
        data.data = QByteArray::fromHex("00112233445566778899");
        collector->logStbIncident(data);
        collector->logStbIncident(data);
        QMetaObject::invokeMethod(collector.data(), "onLowPrioritySendTimer");
        QTRY_COMPARE(server->datagrams.size(), 1);
        const QByteArray datagram = server->datagrams.first();
        QCOMPARE(datagram.size(), 2 * (16 + 33));
        const QByteArray first = datagram.left(49);
        const QByteArray second = datagram.mid(49);
        QCOMPARE(first.left(4).toHex(), QByteArray("33545845"));
        const QByteArray payload = first.mid(16);
        QCOMPARE(payload.left(5).toHex(), QByteArray("0044434e49"));
        QCOMPARE(be32(payload, 5), 24u);
        QCOMPARE(be32(payload, 9), 1u);
        QCOMPARE(be32(payload, 13), 0u);
        QCOMPARE(payload.mid(17, 4).toHex(), QByteArray("0302010a"));
        QCOMPARE(be16(payload, 21), quint16(10));
        QCOMPARE(payload.mid(23), data.data);
        QCOMPARE(be32(second.mid(16), 13), 1u);
    }

    void validateAttributes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("rtspServerTypeRawTcp");
        QTest::addColumn<int>("expectedType");
        QTest::addColumn<int>("expectedOuter");
        QTest::addColumn<int>("expectedInner");
        QTest::newRow("multicast") << "igmp://a" << QByteArray::fromHex("ef010101") << 7 << 1 << 0 << 2 << 1 << 0;
        QTest::newRow("rtsp raw tcp") << "rtsp://h/a" << QByteArray::fromHex("0a000001") << 7 << 1 << 1 << 7 << 2 << 2;
        QTest::newRow("rtsp") << "rtsp://h/a" << QByteArray::fromHex("0a000001") << 7 << 1 << 0 << 7 << 2 << 1;
        QTest::newRow("hls") << "http://h/a.m3u8" << QByteArray::fromHex("0a000001") << 7 << 1 << 0 << 7 << 3 << 2;
        QTest::newRow("hls upper") << "http://h/a.M3U8" << QByteArray::fromHex("0a000001") << 7 << 1 << 0 << 7 << 3 << 0;
        QTest::newRow("other") << "udp://h:1" << QByteArray::fromHex("0a000001") << 7 << 1 << 0 << 7 << 0 << 0;
        QTest::newRow("not checked") << "rtsp://h/a" << QByteArray::fromHex("0a000001") << 5 << 1 << 0 << 5 << 1 << 0;
    }

    void validateAttributes()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, address);
        QFETCH(int, contentType);
        QFETCH(int, outer);
        QFETCH(int, rtspServerTypeRawTcp);
        QFETCH(int, expectedType);
        QFETCH(int, expectedOuter);
        QFETCH(int, expectedInner);
        collector->logPlayMedia(playData(3, url));
        player->setRTSPServerType(rtspServerTypeRawTcp ? QStringLiteral("x RAW/TCP") : QString());
        orv_media_stat_v14_s record{};
        record.contentType = quint16(contentType);
        record.outerTransport = quint16(outer);
        std::memcpy(record.streamAddress, address.constData(), 4);
        collector->validateMsgAttributes(&record, 3);
        QCOMPARE(int(record.contentType), expectedType);
        QCOMPARE(int(record.outerTransport), expectedOuter);
        QCOMPARE(int(record.innerTransport), expectedInner);
    }

    void avStatistics()
    {
        DraloSdk::AVStatistics first{};
        first.words[17] = 9;
        first.words[19] = 100;
        first.words[20] = 400;
        first.words[0] = 100;
        first.words[13] = 10;
        first.words[14] = 50;
        auto *posted = new DraloSdk::AVStatistics(first);
        collector->logAVStats(posted);
        delete posted;
        QVERIFY(logContains(QStringLiteral("initial stats dropped")));

        DraloSdk::AVStatistics second = first;
        second.words[19] = 102;
        second.words[20] = 200;
        second.words[0] = 150;
        second.words[13] = 40;
        second.words[14] = 60;
        collector->logAVStats(&second);
        DraloSdk::AVStatistics deltas{};
        collector->logAVStatsInternal(9, &deltas);
        QCOMPARE(deltas.words[19], 1u);
        QCOMPARE(deltas.words[20], 800u);
        QCOMPARE(deltas.words[0], 50u);
        QCOMPARE(deltas.words[13], 10u);
        QCOMPARE(deltas.words[17], 9u);

        DraloSdk::AVStatistics back = second;
        back.words[19] = 103;
        back.words[0] = 50;
        collector->logAVStats(&back);
        DraloSdk::AVStatistics dropped{};
        g_log->clear();
        collector->logAVStatsInternal(9, &dropped);
        QVERIFY(logContains(QStringLiteral("mis-counted stats dropped")));
        QCOMPARE(dropped.words[0], 0u);

        // A session without samples goes after 32 evaluations of others.
        DraloSdk::AVStatistics other{};
        other.words[17] = 10;
        collector->logAVStats(&other);
        const quint32 last = d->avStatisticsCache.value(9)->lastEvaluation;
        while (d->avEventCount - last < 31)
            collector->logAVStatsInternal(10, nullptr);
        QVERIFY(d->avStatisticsCache.contains(9));
        collector->logAVStatsInternal(10, nullptr);
        QVERIFY(!d->avStatisticsCache.contains(9));
    }

    void mediaStatistics()
    {
        configure();
        collector->setRegionId(3);
        collector->setSubRegionId(4);
        collector->logPlayMedia(playData(21, QStringLiteral("igmp://239.0.0.1:5000")));
        QTRY_COMPARE(server->datagrams.size(), 1);
        server->datagrams.clear();
        OrvPlayer::PlayExArguments args;
        args.url = QUrl(QStringLiteral("igmp://239.0.0.1:5000"));
        player->play(args);
        player->setState(OrvPlayer::State_Playing);
        stb->testSensors()->values.insert(0, 45);

        auto send = [&](DraloSdk::MediaStatsData report) { collector->logMediaStats(&report); };
        const quint64 continuity[] = {10, 10, 15, 3};
        for (quint64 value : continuity) {
            player->counters[1] = value;
            send(makeReport("NWCH", 21));
        }
        g_log->clear();
        send(makeReport("XXXX", 21));
        QVERIFY(logContains(QStringLiteral("Unknown stat message id")));
        QVERIFY(logContains(QStringLiteral("XXXX")));
        DraloSdk::MediaStatsData badTime = makeReport("NWCH", 21);
        badTime.sampleMilliseconds = 1000;
        send(badTime);

        QList<DecodedFrame> frames = flushAndReceive();
        QCOMPARE(frames.size(), 4);
        QList<quint32> continuityFields;
        for (int i = 0; i < frames.size(); ++i) {
            const DecodedFrame &frame = frames.at(i);
            QCOMPARE(frame.tag, QByteArray("nwch"));
            QCOMPARE(frame.version, quint16(14));
            QCOMPARE(frame.recordSize, quint16(216));
            QCOMPARE(frame.seconds, 1700000000u);
            QCOMPARE(frame.milliseconds, quint16(250));
            QCOMPARE(be16(frame.record, 0), quint16(i));
            continuityFields << be32(frame.record, 184);
        }
        QCOMPARE(continuityFields, QList<quint32>({10, 0, 5, 3}));

        const QByteArray r = frames.first().record;
        QCOMPARE(be32(r, 4), 10000u);
        QCOMPARE(quint8(r.at(8)), quint8(7));
        QCOMPARE(be16(r, 9), quint16(3));
        QCOMPARE(be16(r, 11), quint16(14));
        QCOMPARE(be32(r, 13), 1592u);
        QCOMPARE(quint8(r.at(17)), quint8(45));
        QCOMPARE(quint8(r.at(20)), quint8(4));
        // The device's sensors have no CPU frequency.
        QCOMPARE(be16(r, 21), quint16(0xFFFF));
        QCOMPARE(quint8(r.at(23)), quint8(4));
        QCOMPARE(r.mid(24, 4).toHex(), QByteArray("0a010203"));
        QCOMPARE(be32(r, 29), 3u);
        QCOMPARE(be32(r, 33), 4u);
        QCOMPARE(quint8(r.at(43)), quint8(2));
        QCOMPARE(be32(r, 53), 1u);
        QCOMPARE(be32(r, 61), 21u);
        QCOMPARE(be32(r, 65), 99u);
        QCOMPARE(be32(r, 69), 12u);
        QCOMPARE(be16(r, 83), quint16(21));
        QCOMPARE(r.mid(85, 4).toHex(), QByteArray("0a000007"));
        QCOMPARE(be16(r, 95), quint16(2));
        QCOMPARE(quint8(r.at(172)), quint8(4));
        QCOMPARE(frames.first().text.left(7 + 4 + 21), QByteArray("model-xSN42igmp://239.0.0.1:5000"));
        QCOMPARE(frames.first().xorOfAll, quint8(0));
    }

    void mediaStatisticsNetworkAndSkew()
    {
        configure();
        collector->logPlayMedia(playData(21, QStringLiteral("igmp://239.0.0.1:5000")));
        QTRY_COMPARE(server->datagrams.size(), 1);
        server->datagrams.clear();

        // First sample: no previous one, so no throughput and no errors.
        stb->statsOk = true;
        stb->stats.iface = QStringLiteral("eth0");
        stb->stats.rxBytes = 1000;
        stb->stats.rxErrors = 5;
        stb->msUptime = 500000;
        DraloSdk::MediaStatsData report = makeReport("KALV", 21);
        collector->logMediaStats(&report);
        stb->stats.rxBytes = 1000 + 128000;
        stb->stats.rxErrors = 8;
        stb->stats.txErrors = 1;
        stb->msUptime = 501000;

        // AV samples 8000 ms away from the report: dropped with a warning.
        DraloSdk::AVStatistics av{};
        av.words[17] = 21;
        av.words[19] = 1700000008;
        av.words[20] = 250;
        collector->logAVStats(&av);
        av.words[19] = 1700000018;
        av.words[5] = 77;
        collector->logAVStats(&av);
        report.sampleSeconds = 1700000010;
        collector->logMediaStats(&report);

        const QList<DecodedFrame> frames = flushAndReceive();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0).tag, QByteArray("kals"));
        QCOMPARE(be32(frames.at(0).record, 167), 0u);
        QCOMPARE(be32(frames.at(0).record, 173), 0u);
        const QByteArray r = frames.at(1).record;
        QCOMPARE(be32(r, 167), 1000u); // 128000 bytes in 1 s, in 1024 bit/s
        QCOMPARE(be32(r, 173), 4u);
        QVERIFY(logContains(QStringLiteral("ignoring AV stats with ovewskew:")));
        QCOMPARE(be16(r, 129), quint16(0));

        // 7999 ms is still accepted.
        av.words[19] = 1700000027;
        av.words[20] = 249;
        collector->logAVStats(&av);
        report.sampleSeconds = 1700000019;
        collector->logMediaStats(&report);
        const QList<DecodedFrame> accepted = flushAndReceive();
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(qint32(be32(accepted.first().record, 131)), 7999);
    }

    void leavingChannel()
    {
        configure();
        collector->logPlayMedia(playData(30, QStringLiteral("igmp://239.0.0.1:1")));
        OrvStatisticsCollector::PlayMediaData next = playData(31, QStringLiteral("igmp://239.0.0.2:2"));
        next.contentType = 5;
        next.sdpMediaId = 1234;
        collector->logPlayMedia(next);
        QTRY_COMPARE(server->datagrams.size(), 2);
        server->datagrams.clear();

        DraloSdk::MediaStatsData report = makeReport("ENCH", 30);
        report.nextPlaySessionId = 31;
        report.value = 5;
        report.nextValue = 6;
        report.counters[0] = 99;
        const uchar nextAddress[4] = {239, 0, 0, 2};
        std::memcpy(&report.nextStreamAddress, nextAddress, 4);
        collector->logMediaStats(&report);
        const QList<DecodedFrame> frames = flushAndReceive();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0).tag, QByteArray("lvch"));
        QCOMPARE(be32(frames.at(0).record, 61), 30u);
        QCOMPARE(be32(frames.at(0).record, 101), 99u);
        QCOMPARE(frames.at(1).tag, QByteArray("nwch"));
        const QByteArray r = frames.at(1).record;
        QCOMPARE(be16(r, 0), quint16(be16(frames.at(0).record, 0) + 1));
        QCOMPARE(be32(r, 61), 31u);
        QCOMPARE(be32(r, 65), 1234u);
        QCOMPARE(be16(r, 95), quint16(5));
        QCOMPARE(be32(r, 101), 0u);
        QCOMPARE(be32(r, 90), 6u);
        QCOMPARE(r.mid(85, 4).toHex(), QByteArray("ef000002"));
        QVERIFY(frames.at(1).text.endsWith(QByteArray("igmp://239.0.0.2:2")) || frames.at(1).text.contains("igmp://239.0.0.2:2"));

        // Leaving an unknown session sends only the announcement.
        report.playSessionId = 99;
        collector->logMediaStats(&report);
        const QList<DecodedFrame> only = flushAndReceive();
        QCOMPARE(only.size(), 1);
        QCOMPARE(only.first().tag, QByteArray("nwch"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvVelmoraStatisticsCollector)
#include "tst_orvvelmorastatisticscollector.moc"
