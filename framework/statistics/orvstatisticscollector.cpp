#include "statistics/orvstatisticscollector.h"

#include "core/orvlogmessage.h"
#include "statistics/orvsdkstatisticsdelegate_p.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "core/orvsystemstatistic.h"
#include "core/orvtime.h"

#include <dralosdk/avstatistics.h>
#include <dralosdk/mediastatsdata.h>

#include <QtCore/QTimer>

#include <new>

OrvStatisticsCollector *OrvStatisticsCollector::m_instance = nullptr;

OrvStatisticsCollector::OrvStatisticsCollector() : QObject(nullptr), m_hardwareTimer(new QTimer(this))
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << Q_FUNC_INFO << "generic";
    m_instance = this;
    connect(this, &OrvStatisticsCollector::queueMediaStats, this, &OrvStatisticsCollector::logMediaStats, Qt::QueuedConnection);
    connect(this, &OrvStatisticsCollector::queueAVStats, this, &OrvStatisticsCollector::logAVStats, Qt::QueuedConnection);
    connect(m_hardwareTimer, &QTimer::timeout, this, &OrvStatisticsCollector::onHardwareStatisticsTimerTimeout);
    m_sdkDelegate.reset(new OrvSdkStatisticsDelegate(this));
    DraloSdk::StatisticsDelegate::registerStatisticsDelegate(m_sdkDelegate.get());
}

OrvStatisticsCollector::~OrvStatisticsCollector()
{
    if (DraloSdk::StatisticsDelegate::registeredDelegate() == m_sdkDelegate.get())
        DraloSdk::StatisticsDelegate::registerStatisticsDelegate(nullptr);
    const QList<OrvStatisticsCollectorImpl *> impls = m_impls;
    m_impls.clear();
    for (OrvStatisticsCollectorImpl *impl : impls)
        delete impl;
    if (m_instance == this)
        m_instance = nullptr;
}

OrvStatisticsCollector *OrvStatisticsCollector::instance()
{
    return m_instance;
}

void OrvStatisticsCollector::addStatisticCollectorImpl(OrvStatisticsCollectorImpl *impl)
{
    if (!impl)
        return;
    m_impls.append(impl);
}

void OrvStatisticsCollector::startHardwareStatisticCollection(int ms)
{
    OrvSystemStatistic *system = OrvSystemStatistic::instance();
    if (ms != 0) {
        if (system)
            system->start();
        m_hardwareTimer->start(ms);
    } else {
        if (system)
            system->stop();
        m_hardwareTimer->stop();
    }
}

void OrvStatisticsCollector::onHardwareStatisticsTimerTimeout()
{
    OrvSystemStatistic *system = OrvSystemStatistic::instance();
    if (!system)
        return;
    const unsigned int none = unsigned(-1);
    logCheckPoint(1000, unsigned(system->cpuUsage(0)), none, orv_currentDateTime());
    logCheckPoint(1001, unsigned(system->memUsage(0)), none, orv_currentDateTime());
    logCheckPoint(1002, unsigned(system->avMemUsage(0)), none, orv_currentDateTime());
    logCheckPoint(1003, unsigned(system->avMemAllocError(0)), none, orv_currentDateTime());
    logCheckPoint(1004, unsigned(system->maxCpuUsage(0)), none, orv_currentDateTime());
    logCheckPoint(1005, unsigned(system->maxMemUsage(0)), none, orv_currentDateTime());
    logCheckPoint(1006, unsigned(system->maxAVMemUsage(0)), none, orv_currentDateTime());
}

QList<QVariant> OrvStatisticsCollector::property(const char *name) const
{
    QList<QVariant> values;
    for (OrvStatisticsCollectorImpl *impl : m_impls)
        values.append(impl->QObject::property(name));
    return values;
}

bool OrvStatisticsCollector::setProperty(const char *name, const QVariant &value)
{
    const QList<OrvStatisticsCollectorImpl *> impls = m_impls;
    for (OrvStatisticsCollectorImpl *impl : impls)
        impl->QObject::setProperty(name, value);
    return true;
}

QStringList OrvStatisticsCollector::type() const
{
    QStringList types;
    for (OrvStatisticsCollectorImpl *impl : m_impls)
        types.append(impl->type());
    return types;
}

// Every event goes to a snapshot of the list, so that a back-end added
// during the call does not see it.
#define ORV_FAN_OUT(call)                                                                                                        \
    do {                                                                                                                         \
        const QList<OrvStatisticsCollectorImpl *> impls = m_impls;                                                               \
        for (OrvStatisticsCollectorImpl * impl : impls)                                                                          \
            impl->call;                                                                                                          \
    } while (false)

void OrvStatisticsCollector::logChannelChange(quint32 channelId, int number, StreamType streamType, QDateTime time)
{
    ORV_FAN_OUT(logChannelChange(channelId, number, streamType, time));
}

void OrvStatisticsCollector::logVodTitlePurchased(int titleId, int price, const QDateTime &validFrom, const QDateTime &validTo,
                                                  QDateTime time)
{
    ORV_FAN_OUT(logVodTitlePurchased(titleId, price, validFrom, validTo, time));
}

void OrvStatisticsCollector::logVodTitleSelected(quint32 sessionId, int titleId, quint32 position, quint32 duration,
                                                 StreamType streamType, QDateTime time)
{
    ORV_FAN_OUT(logVodTitleSelected(sessionId, titleId, position, duration, streamType, time));
}

void OrvStatisticsCollector::logHighlightVodItem(int itemId, quint32 position, const QString &text, QDateTime time)
{
    ORV_FAN_OUT(logHighlightVodItem(itemId, position, text, time));
}

void OrvStatisticsCollector::logMenuOpened(const QString &name, QDateTime time)
{
    ORV_FAN_OUT(logMenuOpened(name, time));
}

void OrvStatisticsCollector::logTimeShiftSelected(quint32 channelId, int shift, int duration, QDateTime time)
{
    ORV_FAN_OUT(logTimeShiftSelected(channelId, shift, duration, time));
}

void OrvStatisticsCollector::logPlayMedia(const PlayMediaData &data)
{
    ORV_FAN_OUT(logPlayMedia(data));
}

void OrvStatisticsCollector::logPauseMedia(quint32 sessionId, QDateTime time)
{
    ORV_FAN_OUT(logPauseMedia(sessionId, time));
}

void OrvStatisticsCollector::logPlayerStateChange(quint32 sessionId, OrvPlayer::State state)
{
    ORV_FAN_OUT(logPlayerStateChange(sessionId, state));
}

void OrvStatisticsCollector::logStopMedia(const StopMediaData &data)
{
    ORV_FAN_OUT(logStopMedia(data));
}

void OrvStatisticsCollector::logBrowserInvoked(QDateTime time)
{
    ORV_FAN_OUT(logBrowserInvoked(time));
}

void OrvStatisticsCollector::logBrowserLeft(QDateTime time)
{
    ORV_FAN_OUT(logBrowserLeft(time));
}

void OrvStatisticsCollector::logStbEnterStandby(PowerState state, QDateTime time)
{
    ORV_FAN_OUT(logStbEnterStandby(state, time));
}

void OrvStatisticsCollector::logStbEnterStandby(int state, const QDateTime &time)
{
    logStbEnterStandby(PowerState(state), QDateTime(time));
}

void OrvStatisticsCollector::logStbExitStandby(QDateTime time)
{
    ORV_FAN_OUT(logStbExitStandby(time));
}

void OrvStatisticsCollector::logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime time)
{
    ORV_FAN_OUT(logCheckPoint(id, value, extra, time));
}

void OrvStatisticsCollector::logMediaEvent(quint32 sessionId, MediaEvent event, QString text, QDateTime time)
{
    ORV_FAN_OUT(logMediaEvent(sessionId, event, text, time));
}

void OrvStatisticsCollector::logKeypress(int key, const QDateTime &time)
{
    // Digits never reach a back-end one by one.
    const int folded = (key >= 0x31 && key <= 0x39) ? 0x30 : key;
    ORV_FAN_OUT(logKeypress(folded, time));
}

void OrvStatisticsCollector::logBillEvent(BillEventType type, QString period, int sum, QDateTime time)
{
    ORV_FAN_OUT(logBillEvent(type, period, sum, time));
}

void OrvStatisticsCollector::logStbPowerOff(QDateTime time)
{
    ORV_FAN_OUT(logStbPowerOff(time));
}

void OrvStatisticsCollector::logResumePausedMedia(quint32 sessionId, QDateTime time)
{
    ORV_FAN_OUT(logResumePausedMedia(sessionId, time));
}

void OrvStatisticsCollector::logResumeWoundMedia(quint32 sessionId, double position, QDateTime time)
{
    ORV_FAN_OUT(logResumeWoundMedia(sessionId, position, time));
}

void OrvStatisticsCollector::logTrickPlayStart(quint32 sessionId, double speed, QDateTime time)
{
    ORV_FAN_OUT(logTrickPlayStart(sessionId, speed, time));
}

void OrvStatisticsCollector::logMediaSkip(quint32 sessionId, double seconds, double position, QDateTime time)
{
    ORV_FAN_OUT(logMediaSkip(sessionId, seconds, position, time));
}

void OrvStatisticsCollector::logMediaSwitchToLive(quint32 sessionId, QDateTime time)
{
    ORV_FAN_OUT(logMediaSwitchToLive(sessionId, time));
}

void OrvStatisticsCollector::logVodStopRequest(quint32 sessionId, QDateTime time)
{
    ORV_FAN_OUT(logVodStopRequest(sessionId, time));
}

void OrvStatisticsCollector::logStbIncident(const StbIncidentData &data)
{
    ORV_FAN_OUT(logStbIncident(data));
}

void OrvStatisticsCollector::logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime time)
{
    ORV_FAN_OUT(logNewProgramme(sessionId, programmeId, time));
}

void OrvStatisticsCollector::logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value,
                                              QDateTime time)
{
    ORV_FAN_OUT(logUpdatePlayArg(sessionId, argument, value, time));
}

void OrvStatisticsCollector::logPowerStateChangeReason(int reason, const QDateTime &time)
{
    ORV_FAN_OUT(logPowerStateChangeReason(OrvStb::PowerStateChangeReason(reason), time));
}

void OrvStatisticsCollector::logShelfVodSelected(int movieId, quint32 position, const QString &shelf, quint32 duration,
                                                 QDateTime time)
{
    ORV_FAN_OUT(logShelfVodSelected(movieId, position, shelf, duration, time));
}

void OrvStatisticsCollector::logMediaZapTime(const QDateTime &zapStart, QDateTime time)
{
    ORV_FAN_OUT(logMediaZapTime(zapStart, time));
}

void OrvStatisticsCollector::logBootTime(QDateTime time)
{
    ORV_FAN_OUT(logBootTime(time));
}

void OrvStatisticsCollector::logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime time)
{
    ORV_FAN_OUT(logPlayBitrateChange(sessionId, bitrate, time));
}

void OrvStatisticsCollector::logSignalQuality(quint32 sessionId, SignalGoodFlag flag, int value1, int value2, QDateTime time)
{
    ORV_FAN_OUT(logSignalQuality(sessionId, flag, value1, value2, time));
}

void OrvStatisticsCollector::logBufferingState(quint32 sessionId, bool started, QDateTime time)
{
    ORV_FAN_OUT(logBufferingState(sessionId, started, time));
}

void OrvStatisticsCollector::logPlayMedia(int offset, int duration)
{
    PlayMediaData data;
    data.offset = offset;
    data.duration = duration;
    data.time = orv_currentDateTime();
    logPlayMedia(data);
}

void OrvStatisticsCollector::logStopMedia()
{
    StopMediaData data;
    data.time = orv_currentDateTime();
    logStopMedia(data);
}

void OrvStatisticsCollector::logStbIncident(IncidentCode code, const QByteArray &data)
{
    StbIncidentData incident;
    incident.code = code;
    incident.data = data;
    incident.time = orv_currentDateTime();
    logStbIncident(incident);
}

void OrvStatisticsCollector::postMediaStats(DraloSdk::MediaStatsData *data)
{
    if (!data)
        return;
    Q_EMIT queueMediaStats(data);
}

void OrvStatisticsCollector::postAVStats(DraloSdk::AVStatistics *data)
{
    if (!data)
        return;
    Q_EMIT queueAVStats(data);
}

void OrvStatisticsCollector::logMediaStats(void *data)
{
    if (!data)
        return;
    ORV_FAN_OUT(logMediaStats(data));
    // Raw memory handed over by the SDK: no destructor runs.
    ::operator delete(data);
}

void OrvStatisticsCollector::logAVStats(void *data)
{
    if (!data)
        return;
    ORV_FAN_OUT(logAVStats(data));
    ::operator delete(data);
}

void OrvStatisticsCollector::onWifiFrequencyUpdated(quint64 frequency)
{
    setProperty("wifiFrequency", QVariant::fromValue(frequency));
}

QString OrvStatisticsCollector::mediaEventToString(MediaEvent event)
{
    switch (event) {
    case 1: return QStringLiteral("Failed to connect to RTSP server");
    case 2: return QStringLiteral("VOD asset not found");
    case 3: return QStringLiteral("No video");
    case 4: return QStringLiteral("Start of RTSP Stream");
    case 5: return QStringLiteral("The asset requested requires authentication");
    case 6: return QStringLiteral("Further action must be taken to complete the request");
    case 7: return QStringLiteral("A PVR clip is playing");
    case 8: return QStringLiteral("End of a PVR UDP stream detected");
    case 9: return QStringLiteral("Failed to send RTSP command to server");
    case 10: return QStringLiteral("Failed to decode RTSP response from server");
    case 11: return QStringLiteral("Server connection ended unexpectedly");
    case 12: return QStringLiteral("Server closed the RTSP connection unexpectedly");
    case 13: return QStringLiteral("MediaBase END_OF_STREAM that can be resumed");
    case 14: return QStringLiteral("Reached end of VOD asset");
    case 15: return QStringLiteral("IGMP stream being played");
    case 16: return QStringLiteral("UDP stream is playing");
    case 17: return QStringLiteral("End of IGMP stream or multicast connection teardown");
    case 18: return QStringLiteral("End of UDP stream");
    case 19: return QStringLiteral("Miscellaneous message received from RTSP server");
    }
    return QStringLiteral("media event #%1").arg(int(event));
}

#include "moc_orvstatisticscollector.cpp"
