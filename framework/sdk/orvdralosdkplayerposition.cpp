#include "sdk/orvdralosdkplayer.h"
#include "sdk/orvdralosdkplayer_p.h"

#include "core/orvdvbmanager.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "statistics/orvstatisticscollector.h"

#include <dralosdk/player.h>

#include <QtCore/QDebug>

#include <cmath>

int OrvDraloSdkPlayer::speed() const
{
    return int(d_ptr->sdkPlayer->speed());
}

float OrvDraloSdkPlayer::position() const
{
    if (state() == State_Stopped)
        return d_ptr->lastPosition;
    return float(d_ptr->sdkPlayer->position());
}

float OrvDraloSdkPlayer::scrollerPosition() const
{
    if (d_ptr->seeking) {
        const float length = duration();
        return length < d_ptr->seekTarget ? length : d_ptr->seekTarget;
    }
    return float(d_ptr->sdkPlayer->position());
}

bool OrvDraloSdkPlayer::isSeeking() const
{
    return d_ptr->seeking;
}

void OrvDraloSdkPlayer::setPosition(float pos)
{
    d_ptr->seeking = true;
    d_ptr->seekTarget = pos;
    d_ptr->sdkPlayer->setPosition(pos);
}

void OrvDraloSdkPlayer::setOffsetInFile(double, const QString &, qint64)
{ }

float OrvDraloSdkPlayer::duration() const
{
    return float(d_ptr->sdkPlayer->duration(nullptr));
}

float OrvDraloSdkPlayer::duration(bool *ok) const
{
    return float(d_ptr->sdkPlayer->duration(ok));
}

bool OrvDraloSdkPlayer::waitForCommand(int) const
{
    return true;
}

void OrvDraloSdkPlayer::setSpeed(int speed)
{
    Q_D(OrvDraloSdkPlayer);
    if (isHttpPlaying())
        OrvPlayer::setSpeed(speed);
    if (!d->sdkPlayer)
        return;
    if (!d->sdkPlayer->setSpeed(double(speed))) {
        qDebug() << "virtual void OrvDraloSdkPlayer::setSpeed(int)"
                 << "failed to start play";
        emitVideoEvent(VideoError, QString());
        return;
    }
    if (speed == 0 && state() == State_NoData)
        setState(State_Paused, QString());
}

QList<int> OrvDraloSdkPlayer::internalSupportedSpeeds(const QString &) const
{
    const QSet<int> speeds = d_ptr->sdkPlayer->supportedSpeeds();
    qDebug() << "virtual QList<int> OrvDraloSdkPlayer::internalSupportedSpeeds(const QString&) const" << speeds.size();
    return QList<int>(speeds.cbegin(), speeds.cend());
}

QList<int> OrvDraloSdkPlayer::supportedSpeeds(const QString &) const
{
    return QList<int>{1};
}

double OrvDraloSdkPlayer::liveLag() const
{
    const QPair<QDateTime, QDateTime> interval = d_ptr->sdkPlayer->availableInterval();
    if (state() == State_Stopped)
        return d_ptr->lastLiveLag;
    return interval.second.isValid() ? -30.0 : 0.0;
}

bool OrvDraloSdkPlayer::canSetPosition() const
{
    return d_ptr->sdkPlayer->canSetPosition();
}

double OrvDraloSdkPlayer::bufferPositionInSec() const
{
    return d_ptr->sdkPlayer->bufferPositionInSec();
}

quint64 OrvDraloSdkPlayer::bufferPositionInBytes() const
{
    return quint64(d_ptr->sdkPlayer->bufferPositionInBytes());
}

void OrvDraloSdkPlayer::setRTSPServerType(const QString &type)
{
    OrvPlayer::setRTSPServerType(type);
    d_ptr->sdkPlayer->setRTSPServerType(type);
}

bool OrvDraloSdkPlayer::isNowOutOfSignal(double *startPos, double *endPos) const
{
    if (startPos)
        *startPos = d_ptr->outOfSignalStart;
    if (endPos)
        *endPos = d_ptr->outOfSignalEnd;
    return d_ptr->outOfSignalStart >= 0;
}

namespace {

bool fuzzyIsZero(double value)
{
    const double shifted = value + 1.0;
    return std::fabs(1.0 - shifted) <= 0.00001 * qMin(1.0, std::fabs(shifted));
}

// A stream address for the log: without user name and password.
QString loggableAddress(const QString &address)
{
    const QUrl url = OrvPlayer::strToUrl(address);
    return url.userInfo().isEmpty() ? address : OrvPlayer::urlToStr(url.adjusted(QUrl::RemoveUserInfo));
}

// Mean rounded to the nearest integer, halves upwards.
int roundedMean(const QList<int> &samples)
{
    if (samples.isEmpty())
        return 0;
    qint64 sum = 0;
    for (int sample : samples)
        sum += sample;
    return int(std::floor(double(sum) / samples.size() + 0.5));
}

} // namespace

void OrvDraloSdkPlayer::onPlayingTimerTick()
{
    Q_D(OrvDraloSdkPlayer);
    static const char sig[] = "void OrvDraloSdkPlayer::onPlayingTimerTick()";
    const PlayExArguments &args = playExArgs();
    OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance();

    const bool pauseLive = args.pauseLive || args.contentType == 7 || d->sdkPlayer->isPauseLive();
    d->lastPosition = float(d->sdkPlayer->position());
    d->lastLiveLag = liveLag();

    const float pos = position();
    const float length = duration();
    const int currentSpeed = speed();
    if (!pauseLive || (fuzzyIsZero(length) && pos < 2.0f)) {
        const QString address = lastUrl().toLower();
        if (length > 0 && pos >= length) {
            if (!address.startsWith(QLatin1String("dvd://")) && !address.startsWith(QLatin1String("http://"))
                && !address.startsWith(QLatin1String("nfs://"))) {
                qDebug() << sig << "position (" << pos << ") reached duration (" << length << ") for url" << loggableAddress(address)
                         << "Stopping ...";
                if (statistics) {
                    statistics->logMediaEvent(playSessionId(), OrvStatisticsCollector::MediaEvent_VodAssetEnd, QString(),
                                              orv_currentDateTime());
                }
                emitVideoEvent(VideoEndOfStream, urlToStr(args.url));
                OrvPlayer::stop();
                return;
            }
        }
        const bool rtsp = address.startsWith(QLatin1String("rtsp://"));
        if (length > 0 && pos < 0.1f && currentSpeed < 0 && !d->sdkPlayer->isPauseLive() && rtsp) {
            qDebug() << sig << "zero position reached for url" << loggableAddress(address) << "Pausing ...";
            pause();
        }
        if (pos > -0.1f && currentSpeed >= 2 && d->sdkPlayer->isPauseLive() && rtsp) {
            qDebug() << sig << "zero position reached for url" << loggableAddress(address) << "Pausing ...";
            pause();
        }
    }

    emitVideoEvent(VideoPlaying, QString());

    int bitrate = 0;
    StreamStatistics streamStatistics;
    if (args.outerTransport == StreamSource_Http && acquireStreamStatistics(&streamStatistics))
        bitrate = streamStatistics.hls.downloadingBitrate;
    bool changed = false;
    if (bitrate != d->lastBitrate) {
        if (statistics)
            statistics->logPlayBitrateChange(playSessionId(), bitrate, orv_currentDateTime());
        d->lastBitrate = bitrate;
        changed = true;
    }

    OrvDvbManager *dvb = OrvDvbManager::instance();
    if (dvb && args.outerTransport == StreamSource_Dvb) {
        const OrvDvbManager::TunerParams params = dvb->tunerParams(QUrl(lastUrl()));
        const OrvDvbManager::TunerStatus status = dvb->tunerStatus(params.tuner);
        int threshold = 0;
        int poolSize = 5;
        if (OrvRegistry *registry = OrvRegistry::instance()) {
            threshold = registry->value(QStringLiteral("spy.dvb.signalquality.treshold"), 0).toInt();
            poolSize = registry->value(QStringLiteral("spy.dvb.signalquality.poolsize"), 5).toInt();
        }
        int flag = 0;
        int average = 0;
        int value = 0;
        if (status.lockState == OrvDvbManager::Locked) {
            d->signalQualitySamples.append(status.signalQuality);
            while (d->signalQualitySamples.size() > qMax(0, poolSize))
                d->signalQualitySamples.removeFirst();
            if (!d->signalQualitySamples.isEmpty()) {
                average = roundedMean(d->signalQualitySamples);
                flag = average < threshold ? -1 : 1;
            }
            value = status.signalLevel;
        }
        if (statistics) {
            statistics->logSignalQuality(playSessionId(), OrvStatisticsCollector::SignalGoodFlag(flag), average, value,
                                         orv_currentDateTime());
        }
        if (flag != d->lastSignalGoodFlag) {
            d->lastSignalGoodFlag = flag;
            d->sdkPlayer->pushStatistics();
        } else if (changed) {
            d->sdkPlayer->pushStatistics();
        }
    } else if (changed) {
        d->sdkPlayer->pushStatistics();
    }
}
