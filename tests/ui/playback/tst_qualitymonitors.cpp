// The stream quality monitor and the HLS quality monitor over the SDK
// player in the in-memory SDK: statistics are scripted through the SDK,
// timers fire on demand.
#include "playbacktestrig.h"

#include "playback/hlsqualitymonitor.h"
#include "playback/orvplayargs.h"
#include "playback/orvplayermanager.h"
#include "playback/orvstreamqualitymonitor.h"
#include "orvlogcapture.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <climits>
#include <memory>

using namespace PlaybackTestRig;

namespace {

void setCounters(int displayed, int dataErrors, int decodingErrors)
{
    DraloSdk::StreamStatistics statistics;
    statistics.videoPicturesDisplayedCount = displayed;
    statistics.videoDataErrorCount = dataErrors;
    statistics.videoPictureDecodingErrorCount = decodingErrors;
    DraloSdk::TestControl::setStreamStatistics(statistics);
}

void setHls(int streamType, int downloading, const QList<int> &bitrates)
{
    DraloSdk::StreamStatistics statistics;
    statistics.streamType = streamType;
    statistics.hlsDownloadingBitrate = downloading;
    statistics.hlsBitrates = bitrates;
    DraloSdk::TestControl::setStreamStatistics(statistics);
}

QList<bool> changes(const QSignalSpy &spy)
{
    QList<bool> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).toBool();
    return list;
}

} // namespace

class tst_QualityMonitors : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvStreamQualityMonitor> monitor;

    RecordingPlaybackTimer *first() const { return timer(*timers, "firstMeasurement"); }
    RecordingPlaybackTimer *periodic() const { return timer(*timers, "periodicMeasurement"); }

    // Starts at the saved counters and runs the first measurement at the
    // counters given.
    void measureOnce(int displayed, int dataErrors, int decodingErrors)
    {
        setCounters(0, 0, 0);
        monitor->startMeasurements();
        setCounters(displayed, dataErrors, decodingErrors);
        QVERIFY(first()->fire());
    }

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        monitor = std::make_unique<OrvStreamQualityMonitor>(OrvPlayer::player(), nullptr, timers.get());
    }
    void cleanup()
    {
        monitor.reset();
        timers.reset();
    }

    void unconfiguredMonitor()
    {
        QCOMPARE(monitor->delayOfFirstMeasurement(), 0);
        QCOMPARE(monitor->monitoringPeriod(), 30000);
        QCOMPARE(monitor->dataErrorThreshold(), 0);
        QCOMPARE(monitor->decodingErrorThreshold(), 0);
        monitor->setDelayOfFirstMeasurement(60000);
        monitor->setMonitoringPeriod(30000);
        monitor->startMeasurements();
        QCOMPARE(first()->starts, QList<int>{60000});
        QVERIFY(!periodic()->isActive());
        QVERIFY(first()->fire());
        QCOMPARE(periodic()->starts, QList<int>{30000});
    }

    // A period below one second would measure without rest: the default
    // stays, with a warning.
    void monitoringPeriods_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("warned");
        QTest::newRow("zero") << 0 << 30000 << true;
        QTest::newRow("negative") << -5 << 30000 << true;
        QTest::newRow("just below a second") << 999 << 30000 << true;
        QTest::newRow("one second") << 1000 << 1000 << false;
        QTest::newRow("a minute") << 60000 << 60000 << false;
    }
    void monitoringPeriods()
    {
        QFETCH(int, period);
        QFETCH(int, runs);
        QFETCH(bool, warned);
        OrvLogCapture log;
        monitor->setMonitoringPeriod(period);
        QCOMPARE(monitor->monitoringPeriod(), runs);
        QCOMPARE(log.contains(QStringLiteral("below one second")), warned);
        monitor->startMeasurements();
        QVERIFY(first()->fire());
        QCOMPARE(periodic()->starts, QList<int>{runs});
    }

    void shares_data()
    {
        QTest::addColumn<int>("displayed");
        QTest::addColumn<int>("dataErrors");
        QTest::addColumn<int>("decodingErrors");
        QTest::addColumn<int>("dataThreshold");
        QTest::addColumn<int>("decodingThreshold");
        QTest::addColumn<bool>("bad");
        QTest::newRow("3 % decoding") << 900 << 100 << 30 << 10 << 3 << true;
        QTest::newRow("29 rounds to 3 %") << 900 << 100 << 29 << 10 << 3 << true;
        QTest::newRow("25 rounds half up to 3 %") << 900 << 100 << 25 << 10 << 3 << true;
        QTest::newRow("24 rounds to 2 %") << 900 << 100 << 24 << 10 << 3 << false;
        QTest::newRow("data share short") << 910 << 90 << 100 << 10 << 3 << false;
        QTest::newRow("empty period, thresholds 10/3") << 0 << 0 << 0 << 10 << 3 << false;
        QTest::newRow("empty period, unconfigured") << 0 << 0 << 0 << 0 << 0 << true;
        QTest::newRow("near the integer limit") << INT_MAX - 1 << 0 << INT_MAX - 1 << 10 << 3 << false;
    }
    void shares()
    {
        QFETCH(int, displayed);
        QFETCH(int, dataErrors);
        QFETCH(int, decodingErrors);
        QFETCH(int, dataThreshold);
        QFETCH(int, decodingThreshold);
        QFETCH(bool, bad);
        monitor->setDataErrorThreshold(dataThreshold);
        monitor->setDecodingErrorThreshold(decodingThreshold);
        measureOnce(displayed, dataErrors, decodingErrors);
        QCOMPARE(monitor->badQuality(), bad);
    }

    // Counters are differences against the last reading.
    void periodsAndRestart()
    {
        monitor->setDataErrorThreshold(10);
        monitor->setDecodingErrorThreshold(3);
        QSignalSpy spy(monitor.get(), &OrvStreamQualityMonitor::qualityUpdated);
        measureOnce(900, 100, 30);
        setCounters(1800, 200, 60);
        QVERIFY(periodic()->fire());
        QCOMPARE(changes(spy), (QList<bool>{false, true, false}));
        QVERIFY(monitor->badQuality());

        monitor->confirmNotification();
        QVERIFY(monitor->notificationConfirmed());
        spy.clear();
        monitor->startMeasurements();
        QCOMPARE(changes(spy), QList<bool>{true});
        QVERIFY(!monitor->badQuality());
        QVERIFY(!monitor->notificationConfirmed());
        QVERIFY(!periodic()->isActive());

        // A good period after the restart measures from the restart's counters.
        setCounters(2800, 210, 61);
        QVERIFY(first()->fire());
        QVERIFY(!monitor->badQuality());
    }

    void invalidCounterSkipped()
    {
        monitor->setDataErrorThreshold(10);
        monitor->setDecodingErrorThreshold(3);
        measureOnce(900, 100, 30);
        QVERIFY(monitor->badQuality());
        QSignalSpy spy(monitor.get(), &OrvStreamQualityMonitor::qualityUpdated);
        setCounters(5000, -1, 30);
        QVERIFY(periodic()->fire());
        QCOMPARE(spy.count(), 0);
        QVERIFY(monitor->badQuality());
        // The next period measures from the counters saved before the skip.
        setCounters(1900, 100, 30);
        QVERIFY(periodic()->fire());
        QCOMPARE(changes(spy), QList<bool>{true});
        QVERIFY(!monitor->badQuality());
    }

    // After a zap the device counters start again lower: no negative share.
    void countersRestartLower()
    {
        monitor->setDataErrorThreshold(10);
        monitor->setDecodingErrorThreshold(3);
        measureOnce(900, 100, 30);
        setCounters(10, 0, 0);
        QVERIFY(periodic()->fire());
        QVERIFY(!monitor->badQuality());
        setCounters(910, 100, 30);
        QVERIFY(periodic()->fire());
        QVERIFY(monitor->badQuality());
    }

    void stopResetsAndHalts()
    {
        measureOnce(900, 100, 30);
        QVERIFY(monitor->badQuality());
        QSignalSpy spy(monitor.get(), &OrvStreamQualityMonitor::qualityUpdated);
        monitor->stop();
        QCOMPARE(changes(spy), QList<bool>{true});
        QVERIFY(!first()->isActive());
        QVERIFY(!periodic()->isActive());
    }

    void hlsNoDataAtLowestBitrate_data()
    {
        QTest::addColumn<int>("streamType");
        QTest::addColumn<int>("downloading");
        QTest::addColumn<QList<int>>("bitrates");
        QTest::addColumn<bool>("dataReturns");
        QTest::addColumn<bool>("insufficient");
        const QList<int> ladder{500, 1000, 2000};
        QTest::newRow("lowest for the whole duration") << 4 << 500 << ladder << false << true;
        QTest::newRow("data returns in between") << 4 << 500 << ladder << true << false;
        QTest::newRow("higher bitrate") << 4 << 1000 << ladder << false << false;
        QTest::newRow("empty bitrate list") << 5 << 0 << QList<int>() << false << true;
        QTest::newRow("not adaptive") << 1 << 500 << ladder << false << false;
    }
    void hlsNoDataAtLowestBitrate()
    {
        QFETCH(int, streamType);
        QFETCH(int, downloading);
        QFETCH(QList<int>, bitrates);
        QFETCH(bool, dataReturns);
        QFETCH(bool, insufficient);
        OrvPlayerManager manager(timers.get());
        Zu::HlsQualityMonitor hls(&manager, nullptr, timers.get());
        hls.setNoDataDurationForInsufficientSpeed(20000);
        QSignalSpy spy(&hls, &Zu::HlsQualityMonitor::insufficientSpeedDetected);
        manager.play(Orv::PlayArgs(QStringLiteral("http://ott.example/live.m3u8"), OrvPlayerManager::VodMovie,
                                   record(QVariantMap{{QStringLiteral("id"), 5}})));
        sdkStarted();
        playingTick();
        setHls(streamType, downloading, bitrates);
        sdkEvent(8, 0);
        QCOMPARE(manager.state(), int(OrvPlayerManager::NoData));
        if (dataReturns)
            sdkEvent(8, 1);
        RecordingPlaybackTimer *noData = timer(*timers, "hlsNoData");
        if (noData->isActive())
            QCOMPARE(noData->interval(), 20000);
        noData->fire();
        QCOMPARE(spy.count(), insufficient ? 1 : 0);
        QCOMPARE(hls.isNetworkSpeedInsufficient(), insufficient);
        manager.stop();
    }

    // Disabling stops reactions, yet a running timer still raises the flag.
    void hlsDisabled()
    {
        OrvPlayerManager manager(timers.get());
        Zu::HlsQualityMonitor hls(&manager, nullptr, timers.get());
        setHls(4, 500, {500, 1000});
        hls.onPlayerStateChanged(OrvPlayerManager::NoData);
        hls.setEnabled(false);
        hls.onPlayerStateChanged(OrvPlayerManager::Playing);
        QVERIFY(timer(*timers, "hlsNoData")->fire());
        QVERIFY(hls.isNetworkSpeedInsufficient());
        hls.onPlayerStateChanged(OrvPlayerManager::Playing);
        QVERIFY(hls.isNetworkSpeedInsufficient());
        hls.setEnabled(true);
        hls.onPlayerStateChanged(OrvPlayerManager::Playing);
        QVERIFY(!hls.isNetworkSpeedInsufficient());
    }

    void hlsBandwidthRelayed()
    {
        OrvPlayerManager manager(timers.get());
        Zu::HlsQualityMonitor hls(&manager, nullptr, timers.get());
        QSignalSpy spy(&hls, &Zu::HlsQualityMonitor::bandwidthChanged);
        manager.play(Orv::PlayArgs(QStringLiteral("http://ott.example/live.m3u8"), OrvPlayerManager::VodMovie,
                                   record(QVariantMap{{QStringLiteral("id"), 5}})));
        QVariantMap params;
        params.insert(QStringLiteral("sessionId"), lastSession());
        params.insert(QStringLiteral("oldBandwidth"), 1000u);
        params.insert(QStringLiteral("newBandwidth"), 500u);
        DraloSdk::TestControl::emitPlayerEvent(21, params);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1000);
        QCOMPARE(spy.at(0).at(1).toInt(), 500);
        hls.setEnabled(false);
        DraloSdk::TestControl::emitPlayerEvent(21, params);
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QCOMPARE(spy.count(), 1);
        manager.stop();
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_QualityMonitors>(argc, argv);
}

#include "tst_qualitymonitors.moc"
