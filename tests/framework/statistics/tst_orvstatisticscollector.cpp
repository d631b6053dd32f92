#include "player/orvplayerstatistics.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "core/orvsystemstatistic.h"
#include "statistics/orvvelmorastatisticscollector.h"
#include "statisticsdoubles.h"

#include <dralosdk/avstatistics.h>
#include <dralosdk/mediastatsdata.h>
#include <dralosdk/statisticsdelegate.h>

#include <QtCore/QScopedPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <cstring>

namespace {

// Records what reaches it, in order, and the thread it ran on.
class RecordingImpl : public OrvStatisticsCollectorImpl
{
public:
    explicit RecordingImpl(const QString &name, QStringList *journal) : m_name(name), m_journal(journal) { }
    ~RecordingImpl() override { *m_journal << m_name + QStringLiteral(" deleted"); }

    QString type() const override { return m_name; }
    void logKeypress(int key, QDateTime) override { keys << key; }
    void logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime) override
    {
        checkPoints << id;
        Q_UNUSED(value);
        extras << extra;
    }
    void logMediaStats(void *data) override
    {
        *m_journal << m_name + QStringLiteral(" media %1").arg(static_cast<DraloSdk::MediaStatsData *>(data)->playSessionId);
        threads << QThread::currentThread();
    }
    void logAVStats(void *data) override
    {
        *m_journal << m_name + QStringLiteral(" av %1").arg(static_cast<DraloSdk::AVStatistics *>(data)->words[17]);
    }
    void logPlayMedia(const OrvStatisticsCollector::PlayMediaData &data) override
    {
        *m_journal << m_name + QStringLiteral(" play %1 %2").arg(data.playSessionId).arg(data.url);
    }
    void logStopMedia(const OrvStatisticsCollector::StopMediaData &data) override
    {
        *m_journal << m_name + QStringLiteral(" stop %1").arg(data.playSessionId);
    }
    void logPauseMedia(quint32 sessionId, QDateTime) override
    {
        *m_journal << m_name + QStringLiteral(" pause %1").arg(sessionId);
    }
    void logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value, QDateTime) override
    {
        *m_journal << m_name + QStringLiteral(" arg %1 %2 %3").arg(sessionId).arg(int(argument)).arg(value.toUInt());
    }

    QString m_name;
    QStringList *m_journal;
    QList<int> keys;
    QList<unsigned> checkPoints;
    QList<unsigned> extras;
    QList<QThread *> threads;
};

class TestSystemStatistic : public OrvSystemStatistic
{
public:
    TestSystemStatistic() : OrvSystemStatistic(nullptr) { }
};

} // namespace

class tst_OrvStatisticsCollector : public QObject
{
    Q_OBJECT

private:
    QStringList journal;

private Q_SLOTS:
    void init() { journal.clear(); }

    void fanOutAndOwnership()
    {
        auto *facade = new OrvStatisticsCollector;
        QCOMPARE(OrvStatisticsCollector::instance(), facade);
        QVERIFY(DraloSdk::StatisticsDelegate::registeredDelegate());
        QCOMPARE(OrvStatisticsFacade::instance(), facade);
        QCOMPARE(OrvPlayerStatistics::instance(), facade);
        auto *first = new RecordingImpl(QStringLiteral("first"), &journal);
        auto *second = new RecordingImpl(QStringLiteral("second"), &journal);
        facade->addStatisticCollectorImpl(first);
        facade->addStatisticCollectorImpl(second);
        QCOMPARE(facade->type(), QStringList({QStringLiteral("first"), QStringLiteral("second")}));

        for (int key : {0x35, 0x30, 0x3A, 0x31, 0x39})
            facade->logKeypress(key, QDateTime());
        QCOMPARE(first->keys, QList<int>({0x30, 0x30, 0x3A, 0x30, 0x30}));
        QCOMPARE(second->keys, first->keys);

        delete facade;
        QCOMPARE(journal, QStringList({QStringLiteral("first deleted"), QStringLiteral("second deleted")}));
        QCOMPARE(OrvStatisticsCollector::instance(), nullptr);
        QCOMPARE(DraloSdk::StatisticsDelegate::registeredDelegate(), nullptr);
    }

    void properties()
    {
        TestStb stb;
        OrvStatisticsCollector facade;
        auto *udp = new OrvVelmoraStatisticsCollector;
        facade.addStatisticCollectorImpl(udp);
        facade.addStatisticCollectorImpl(new OrvStatisticsCollectorImpl);
        QCOMPARE(facade.type(), QStringList({QStringLiteral("velmora"), QStringLiteral("base")}));
        QVERIFY(facade.setProperty("serverPort", 4321));
        const QList<QVariant> ports = facade.property("serverPort");
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports.at(0).toInt(), 4321);
        // The base back-end keeps unknown names as dynamic properties.
        QCOMPARE(ports.at(1).toInt(), 4321);
        QVERIFY(!facade.property("noSuchName").at(0).isValid());
        facade.onWifiFrequencyUpdated(5180);
        QCOMPARE(udp->wifiFrequency(), quint64(5180));
    }

    void sdkRecordsReachTheMainThread()
    {
        OrvStatisticsCollector facade;
        auto *impl = new RecordingImpl(QStringLiteral("impl"), &journal);
        facade.addStatisticCollectorImpl(impl);

        QThread sdk;
        QObject poster;
        poster.moveToThread(&sdk);
        sdk.start();
        QMetaObject::invokeMethod(
            &poster,
            [] {
                DraloSdk::StatisticsDelegate *delegate = DraloSdk::StatisticsDelegate::registeredDelegate();
                for (quint32 i = 1; i <= 3; ++i) {
                    auto *report = new DraloSdk::MediaStatsData;
                    std::memset(report, 0, sizeof *report);
                    report->playSessionId = i;
                    delegate->postMediaStats(report);
                }
                auto *av = new DraloSdk::AVStatistics;
                std::memset(av, 0, sizeof *av);
                av->words[17] = 4;
                delegate->postAVStats(av);
                delegate->postMediaStats(nullptr);
            },
            Qt::BlockingQueuedConnection);
        sdk.quit();
        sdk.wait();

        QTRY_COMPARE(journal.size(), 4);
        QCOMPARE(journal, QStringList({QStringLiteral("impl media 1"), QStringLiteral("impl media 2"),
                                       QStringLiteral("impl media 3"), QStringLiteral("impl av 4")}));
        for (QThread *thread : qAsConst(impl->threads))
            QCOMPARE(thread, QThread::currentThread());
    }

    void recordsAreFreedWithoutBackEnds()
    {
        // Run under the sanitizer this shows the record is freed, and only once.
        OrvStatisticsCollector facade;
        auto *report = new DraloSdk::MediaStatsData;
        facade.postMediaStats(report);
        QCoreApplication::processEvents();
    }

    void hardwareCheckPoints()
    {
        OrvStatisticsCollector facade;
        auto *impl = new RecordingImpl(QStringLiteral("impl"), &journal);
        facade.addStatisticCollectorImpl(impl);
        {
            // Without system statistics a tick reports nothing.
            QMetaObject::invokeMethod(&facade, "onHardwareStatisticsTimerTimeout");
            QVERIFY(impl->checkPoints.isEmpty());
        }
        TestSystemStatistic system;
        facade.startHardwareStatisticCollection(10);
        QTRY_VERIFY(impl->checkPoints.size() >= 7);
        QCOMPARE(impl->checkPoints.mid(0, 7), QList<unsigned>({1000, 1001, 1002, 1003, 1004, 1005, 1006}));
        QCOMPARE(impl->extras.first(), unsigned(-1));
        QTimer *timer = facade.findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        facade.startHardwareStatisticCollection(0);
        QVERIFY(!timer->isActive());
    }

    void playerReportsSessions()
    {
        OrvStatisticsCollector facade;
        facade.addStatisticCollectorImpl(new RecordingImpl(QStringLiteral("r"), &journal));
        TestPlayerBase player(true);
        QCOMPARE(OrvPlayer::player(), &player);
        QCOMPARE(player.playSessionId(), 0u);

        OrvPlayer::PlayExArguments args;
        args.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        player.play(args);
        const quint32 first = player.playSessionId();
        QVERIFY(first != 0);
        player.pause();
        QVERIFY(player.updatePlayArg(OrvPlayer::PlayArgument_OuterTransport, 2));
        QVERIFY(!player.updatePlayArg(OrvPlayer::PlayArgument(9), 2));
        player.play(args);
        const quint32 second = player.playSessionId();
        QCOMPARE(second, first + 1 == 0 ? 1u : first + 1);
        player.stop();
        player.stop();
        QCOMPARE(player.playSessionId(), 0u);

        // A request without host is refused and opens no session.
        args.url = QUrl(QStringLiteral("rtsp:///x"));
        player.play(args);
        QCOMPARE(player.playSessionId(), 0u);

        const QString url = QStringLiteral("igmp://239.1.1.1:1234");
        QCOMPARE(journal,
                 QStringList({QStringLiteral("r play %1 %2").arg(first).arg(url), QStringLiteral("r pause %1").arg(first),
                              QStringLiteral("r arg %1 1 2").arg(first), QStringLiteral("r stop %1").arg(first),
                              QStringLiteral("r play %1 %2").arg(second).arg(url), QStringLiteral("r stop %1").arg(second)}));
        QCOMPARE(player.calls.last(), QStringLiteral("stop"));
        QVERIFY(player.calls.contains(QStringLiteral("setSpeed 0")));
    }

    void playerBase()
    {
        TestPlayerBase player(true);
        QCOMPARE(OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(4100)), QStringLiteral("Test 5"));
        QCOMPARE(OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio_Combined), QStringLiteral("Combined"));
        QCOMPARE(OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(3)), QStringLiteral("Unknown"));
        QCOMPARE(OrvPlayer::videoStateToString(OrvPlayer::State(6)), QStringLiteral("State_Unknown"));
        player.setState(OrvPlayer::State_Paused);
        QVERIFY(player.isPlaying());
        player.setState(OrvPlayer::State_EOF);
        QVERIFY(!player.isPlaying());

        OrvPlayer::StreamStatistics statistics;
        statistics.inputBitrate = 5;
        statistics.hls.playlistUrl = QUrl(QStringLiteral("http://h/p"));
        statistics.hls.bitrates << 1 << 2;
        OrvPlayer::zeroStreamStatistics(&statistics);
        OrvPlayer::zeroStreamStatistics(nullptr);
        QCOMPARE(statistics.inputBitrate, 0);
        QVERIFY(statistics.hls.bitrates.isEmpty());
        QCOMPARE(statistics.hls.playlistUrl, QUrl(QStringLiteral("http://h/p")));
        const QVariantMap map = statistics.toMap();
        QCOMPARE(map.size(), 21);
        QCOMPARE(map.value(QStringLiteral("hls.bufferDuration")).typeId(), QMetaType::Double);

        OrvPlayer::PlayExArguments args;
        QCOMPARE(args.audioPid, -1);
        QCOMPARE(args.durationHint, -1.0);
        QCOMPARE(args.sdpMediaId, -1);
        QCOMPARE(args.statisticsValue1, -1);
    }

    // The whole path: player and facade events leave as datagrams that a
    // server on the loopback decodes.
    void udpScenario()
    {
        TestStb stb;
        UdpReceiver server;
        OrvStatisticsCollector facade;
        auto *udp = new OrvVelmoraStatisticsCollector;
        facade.addStatisticCollectorImpl(udp);
        facade.addStatisticCollectorImpl(new OrvStatisticsCollectorImpl);
        facade.setProperty("serverAddress", QStringLiteral("127.0.0.1"));
        facade.setProperty("serverPort", server.port());
        facade.setProperty("macAddress", QStringLiteral("02:00:00:00:00:07"));
        facade.setProperty("incidentsMinMsDelay", 20);
        facade.setProperty("incidentsMaxMsDelay", 40);
        facade.setProperty("serviceAccountNumber", QStringLiteral("ACC-1"));

        TestPlayerBase player(true);
        OrvPlayer::PlayExArguments args;
        args.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        args.contentType = 2;
        args.outerTransport = 1;
        player.play(args);
        const quint32 session = player.playSessionId();

        auto *report = new DraloSdk::MediaStatsData;
        std::memset(report, 0, sizeof *report);
        std::memcpy(&report->messageId, "NWCH", 4);
        report->playSessionId = session;
        report->sampleSeconds = 1700000000;
        facade.postMediaStats(report);
        QTRY_VERIFY(!server.datagrams.isEmpty()); // the play record goes at once
        player.stop();
        facade.logStbIncident(OrvStatisticsCollector::Incident_MemoryUsage, QByteArray::fromHex("00000050"));

        QList<QByteArray> tags;
        QByteArray incidentPayload;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QByteArray &datagram : qAsConst(server.datagrams)) {
                    int at = 0;
                    while (at + 16 <= datagram.size()) {
                        if (datagram.mid(at, 4) == QByteArray::fromHex("33545845")) {
                            incidentPayload = datagram.mid(at + 16, 27);
                            tags << "incident";
                            at += 16 + 27;
                            continue;
                        }
                        const DecodedFrame frame = decodeFrame(datagram.mid(at));
                        tags << frame.tag;
                        at += frame.length;
                    }
                }
                server.datagrams.clear();
                return tags.contains("incident");
            }(),
            10000);
        QCOMPARE(tags, QList<QByteArray>({"play", "nwch", "stop", "incident"}));
        QCOMPARE(incidentPayload.right(4).toHex(), QByteArray("00000050"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvStatisticsCollector)
#include "tst_orvstatisticscollector.moc"
