#include "statistics/orvstatisticscollectorimpl.h"

#include "core/orvlogmessage.h"
#include "statistics/orvstatisticsutil_p.h"

#include <QtCore/QDebug>

using OrvStatisticsUtil::debugLine;
using OrvStatisticsUtil::shortest;

namespace {

} // namespace

OrvStatisticsCollectorImpl::OrvStatisticsCollectorImpl(QObject *parent) : QObject(parent)
{
    debugLine() << Q_FUNC_INFO << "generic";
}

OrvStatisticsCollectorImpl::~OrvStatisticsCollectorImpl() = default;

QString OrvStatisticsCollectorImpl::type() const
{
    return QStringLiteral("base");
}

void OrvStatisticsCollectorImpl::logChannelChange(quint32, int number, OrvStatisticsCollector::StreamType streamType, QDateTime)
{
    debugLine() << Q_FUNC_INFO << number << int(streamType);
}

void OrvStatisticsCollectorImpl::logVodTitlePurchased(int titleId, int price, const QDateTime &validFrom,
                                                      const QDateTime &validTo, QDateTime)
{
    debugLine() << Q_FUNC_INFO << titleId << price << validFrom << validTo;
}

void OrvStatisticsCollectorImpl::logVodTitleSelected(quint32, int titleId, quint32 position, quint32,
                                                     OrvStatisticsCollector::StreamType, QDateTime)
{
    debugLine() << Q_FUNC_INFO << titleId << position;
}

void OrvStatisticsCollectorImpl::logHighlightVodItem(int, quint32, const QString &, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logMenuOpened(const QString &, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logTimeShiftSelected(quint32, int shift, int duration, QDateTime)
{
    debugLine() << Q_FUNC_INFO << shift << duration;
}

void OrvStatisticsCollectorImpl::logPauseMedia(quint32, QDateTime)
{
    debugLine() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logPlayerStateChange(quint32, OrvPlayer::State state)
{
    debugLine() << Q_FUNC_INFO << OrvPlayer::videoStateToString(state);
}

void OrvStatisticsCollectorImpl::logBrowserInvoked(QDateTime)
{
    debugLine() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logBrowserLeft(QDateTime)
{
    debugLine() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logStbEnterStandby(OrvStatisticsCollector::PowerState state, QDateTime)
{
    debugLine() << Q_FUNC_INFO << int(state);
}

void OrvStatisticsCollectorImpl::logStbExitStandby(QDateTime)
{
    debugLine() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime)
{
    debugLine() << Q_FUNC_INFO << id << value << extra;
}

void OrvStatisticsCollectorImpl::logMediaEvent(quint32, OrvStatisticsCollector::MediaEvent event, QString, QDateTime)
{
    debugLine() << Q_FUNC_INFO << OrvStatisticsCollector::mediaEventToString(event);
}

void OrvStatisticsCollectorImpl::logPlayMedia(const OrvStatisticsCollector::PlayMediaData &data)
{
    const QString shown = orvLoggableUrl(data.url);
    debugLine() << Q_FUNC_INFO << data.playSessionId << data.contentType << data.outerTransport << data.innerTransport
                << unsigned(data.channelId) << shown << shortest(data.offset) << shortest(data.duration)
                << int(data.extraData.size());
}

void OrvStatisticsCollectorImpl::logStopMedia(const OrvStatisticsCollector::StopMediaData &data)
{
    debugLine() << Q_FUNC_INFO << data.playSessionId << int(data.extraData.size());
}

void OrvStatisticsCollectorImpl::logKeypress(int key, QDateTime)
{
    debugLine() << Q_FUNC_INFO << key;
}

void OrvStatisticsCollectorImpl::logBillEvent(OrvStatisticsCollector::BillEventType type, QString period, int sum, QDateTime)
{
    debugLine() << Q_FUNC_INFO << "Billing event type:" << int(type) << ", billing period:" << period << ", billing sum:" << sum;
}

void OrvStatisticsCollectorImpl::logStbPowerOff(QDateTime)
{
    qDebug() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logResumePausedMedia(quint32, QDateTime)
{
    debugLine() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logResumeWoundMedia(quint32, double position, QDateTime)
{
    debugLine() << Q_FUNC_INFO << position;
}

void OrvStatisticsCollectorImpl::logTrickPlayStart(quint32, double speed, QDateTime)
{
    qDebug() << Q_FUNC_INFO << speed;
}

void OrvStatisticsCollectorImpl::logMediaSkip(quint32, double seconds, double position, QDateTime)
{
    qDebug() << Q_FUNC_INFO << seconds << position;
}

void OrvStatisticsCollectorImpl::logMediaSwitchToLive(quint32, QDateTime)
{
    qDebug() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logVodStopRequest(quint32, QDateTime)
{
    qDebug() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logStbIncident(const OrvStatisticsCollector::StbIncidentData &data)
{
    qDebug() << Q_FUNC_INFO << unsigned(data.code) << data.data.toHex();
}

void OrvStatisticsCollectorImpl::logMediaStats(void *)
{
    qDebug() << Q_FUNC_INFO;
}

void OrvStatisticsCollectorImpl::logAVStats(void *)
{ }

void OrvStatisticsCollectorImpl::logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime)
{
    qDebug() << Q_FUNC_INFO << sessionId << bitrate;
}

void OrvStatisticsCollectorImpl::logSignalQuality(quint32, OrvStatisticsCollector::SignalGoodFlag, int, int, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logBufferingState(quint32 sessionId, bool started, QDateTime)
{
    qDebug() << Q_FUNC_INFO << sessionId << (started ? "started" : "ended");
}

void OrvStatisticsCollectorImpl::logNewProgramme(quint32, quint32, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logUpdatePlayArg(quint32, OrvPlayer::PlayArgument, const QVariant &, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logPowerStateChangeReason(OrvStb::PowerStateChangeReason reason, QDateTime)
{
    debugLine() << Q_FUNC_INFO << int(reason);
}

void OrvStatisticsCollectorImpl::logShelfVodSelected(int, quint32, const QString &, quint32, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logMediaZapTime(const QDateTime &, QDateTime)
{ }

void OrvStatisticsCollectorImpl::logBootTime(QDateTime)
{ }

#include "moc_orvstatisticscollectorimpl.cpp"
