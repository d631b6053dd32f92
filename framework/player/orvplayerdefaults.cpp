// The base answers of the operations a back-end may leave out. Those a
// back-end is expected to provide log "TODO: implement me !!!" first, so
// that a missing implementation shows in the log.
#include "player/orvplayer.h"

#include "core/orvlogmessage.h"
#include "core/orvsubtitles.h"
#include "player/orvplayer_p.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>

namespace {

void reportUnimplemented(const char *signature)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << "TODO: implement me !!!";
}

void setDefaultsOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

float OrvPlayer::scrollerPosition() const
{
    return position();
}

bool OrvPlayer::isSeeking() const
{
    return false;
}

float OrvPlayer::duration() const
{
    return d->duration;
}

float OrvPlayer::duration(bool *ok) const
{
    setDefaultsOk(ok, false);
    return d->duration;
}

void OrvPlayer::setDuration(float duration)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "#### setDuration(" << double(duration) << ")";
    d->duration = duration;
}

void OrvPlayer::setCombinedAspectFactor(float)
{
    reportUnimplemented(Q_FUNC_INFO);
}

float OrvPlayer::combinedAspectFactor() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return 0.5f;
}

void OrvPlayer::setStreamAspectRatio(StreamAspectRatio)
{
    reportUnimplemented(Q_FUNC_INFO);
}

OrvPlayer::StreamAspectRatio OrvPlayer::streamAspectRatio() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return StreamAspectRatio_Unknown;
}

void OrvPlayer::setStreamStereoMode(StreamStereoMode, StreamStereoFrameOrder)
{
    reportUnimplemented(Q_FUNC_INFO);
}

OrvPlayer::StreamStereoMode OrvPlayer::streamStereoMode() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return StreamStereoMode_Default;
}

OrvPlayer::StreamStereoFrameOrder OrvPlayer::streamStereoFrameOrder() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return StreamStereoFrameOrder_Unspecified;
}

QList<OrvPlayer::StreamStereoMode> OrvPlayer::supportedStreamStereoModes() const
{
    return {StreamStereoMode_Default};
}

QList<OrvTrackInfo> OrvPlayer::subtitlesTracks(bool *ok) const
{
    reportUnimplemented(Q_FUNC_INFO);
    setDefaultsOk(ok, false);
    return {};
}

OrvSubtitlesTrackInfo OrvPlayer::currentSubtitlesTrack(bool *ok) const
{
    reportUnimplemented(Q_FUNC_INFO);
    setDefaultsOk(ok, false);
    return OrvSubtitlesTrackInfo();
}

OrvSubtitles OrvPlayer::getSubtitles()
{
    reportUnimplemented(Q_FUNC_INFO);
    return OrvSubtitles();
}

void OrvPlayer::subtitlesShow()
{
    reportUnimplemented(Q_FUNC_INFO);
}

void OrvPlayer::subtitlesHide()
{
    reportUnimplemented(Q_FUNC_INFO);
}

bool OrvPlayer::areSubtitlesEnabled() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return false;
}

void OrvPlayer::setSubtitlesTextCodec(QTextCodec *)
{
    reportUnimplemented(Q_FUNC_INFO);
}

bool OrvPlayer::setSubtitlesTextCodec(const QByteArray &)
{
    reportUnimplemented(Q_FUNC_INFO);
    return false;
}

void OrvPlayer::setSubtitlesFont(const QFont &)
{
    reportUnimplemented(Q_FUNC_INFO);
}

void OrvPlayer::setSubtitlesFont(const QString &, int, int, bool)
{
    reportUnimplemented(Q_FUNC_INFO);
}

void OrvPlayer::setSubtitlesOffset(float)
{
    reportUnimplemented(Q_FUNC_INFO);
}

OrvPlayer::AudioChannels OrvPlayer::currentAudioChannels(bool *) const
{
    return AudioChannels();
}

void OrvPlayer::setRTSPServerType(const QString &type)
{
    d->rtspServerType = type;
}

QString OrvPlayer::getRTSPServerType() const
{
    return d->rtspServerType;
}

void OrvPlayer::setRTSPServerTimeout(int seconds)
{
    d->rtspServerTimeout = seconds;
}

int OrvPlayer::getRTSPServerTimeout()
{
    return d->rtspServerTimeout;
}

void OrvPlayer::setSan(const QString &)
{ }

bool OrvPlayer::eventHook(QObject *, QEvent *)
{
    return false;
}

bool OrvPlayer::setPreferredSubtitlesLanguage(const QString &)
{
    return false;
}

QString OrvPlayer::preferredSubtitlesLanguage() const
{
    return QString();
}

bool OrvPlayer::setPreferredAudioLanguage(const QString &)
{
    return false;
}

QString OrvPlayer::preferredAudioLanguage() const
{
    return QString();
}

QStringList OrvPlayer::listOfSupportedPreferedAudioLanguages() const
{
    return {};
}

bool OrvPlayer::isFileExtensionSupported(const QString &) const
{
    return true;
}

bool OrvPlayer::isMimeTypeSupported(const QString &) const
{
    reportUnimplemented(Q_FUNC_INFO);
    return true;
}

OrvPlayer::OrvPlayerZOrder OrvPlayer::getZOrder()
{
    reportUnimplemented(Q_FUNC_INFO);
    return ZOrder_BelowGraphics;
}

void OrvPlayer::setZOrder(OrvPlayerZOrder)
{
    reportUnimplemented(Q_FUNC_INFO);
}

QRegion OrvPlayer::getTransparentRegion()
{
    reportUnimplemented(Q_FUNC_INFO);
    return QRegion();
}

void OrvPlayer::setTransparentRegion(const QRegion &)
{
    reportUnimplemented(Q_FUNC_INFO);
}

void OrvPlayer::moveRect(const QSize &)
{
    reportUnimplemented(Q_FUNC_INFO);
}

void OrvPlayer::moveRectDelayed(const QSize &)
{
    reportUnimplemented(Q_FUNC_INFO);
}

void OrvPlayer::applyRectMove()
{
    reportUnimplemented(Q_FUNC_INFO);
}

QStringList OrvPlayer::supportedMimeTypes() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return {};
}

bool OrvPlayer::codecSupported(const QString &) const
{
    reportUnimplemented(Q_FUNC_INFO);
    return true;
}

bool OrvPlayer::canSetPosition() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return false;
}

double OrvPlayer::bufferPositionInSec() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return 0;
}

quint64 OrvPlayer::bufferPositionInBytes() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return 0;
}

QImage *OrvPlayer::captureFrame()
{
    reportUnimplemented(Q_FUNC_INFO);
    return nullptr;
}

bool OrvPlayer::videoTrackInfo(OrvTrackInfo &) const
{
    reportUnimplemented(Q_FUNC_INFO);
    return false;
}

QString OrvPlayer::streamContainer() const
{
    return QString();
}

void OrvPlayer::setPauseLiveOffset(double offset)
{
    d->pauseLiveOffset = offset;
}

bool OrvPlayer::setUrlCreatorDelegate(OrvUrlCreator *)
{
    return false;
}

double OrvPlayer::liveLag() const
{
    return 0;
}

QList<OrvPlayer::StreamSource> OrvPlayer::supportedStreamSources() const
{
    return {StreamSource_Multicast, StreamSource_Rtsp};
}

void OrvPlayer::setTeletextPage(uchar, uchar)
{ }

bool OrvPlayer::getCurrentTeletextPage(uchar *magazine, uchar *page) const
{
    if (magazine)
        *magazine = 255;
    if (page)
        *page = 255;
    return false;
}

void OrvPlayer::setTeletextRenderStyle(const QFont &)
{ }

QImage *OrvPlayer::renderTeletextPage(uchar, uchar, TeletextRenderFlags, QRect *) const
{
    return nullptr;
}

bool OrvPlayer::gotoTeletextLink(int)
{
    return false;
}

OrvTrackInfo OrvPlayer::currentTeletextTrack(bool *ok) const
{
    setDefaultsOk(ok, false);
    return OrvTrackInfo();
}

void OrvPlayer::setTeletextDefaultLanguage(const QString &)
{ }

void OrvPlayer::setDetectSubtitlesInTeletext(DetectSubtitlesInTeletext)
{ }

void OrvPlayer::setDeblockingMode(DeblockingMode)
{ }

OrvPlayer::DeblockingMode OrvPlayer::deblockingMode() const
{
    return DeblockingMode_Unknown;
}

void OrvPlayer::setIQIFilterPreset(IQIFilter, IQIFilterPreset)
{ }

OrvPlayer::IQIFilterPreset OrvPlayer::currentIQIFilterPreset(IQIFilter) const
{
    return IQIFilterPreset_None;
}

void OrvPlayer::enableIQIDemoMode(bool)
{ }

bool OrvPlayer::isNowOutOfSignal(double *, double *) const
{
    return false;
}

int OrvPlayer::getArtworkCount(ArtworkType) const
{
    return 0;
}

OrvPlayer::Artwork OrvPlayer::readArtwork(ArtworkType, int)
{
    return Artwork();
}

QDateTime OrvPlayer::newMediaRequestTimestamp() const
{
    return QDateTime();
}

QDateTime OrvPlayer::newMediaReceiveTimestamp() const
{
    return QDateTime();
}

QDateTime OrvPlayer::newMediaDecodeDelayTimestamp() const
{
    return QDateTime();
}

QDateTime OrvPlayer::newMediaDisplayTimestamp() const
{
    return QDateTime();
}

void OrvPlayer::setOffsetInFile(double, const QString &, qint64)
{ }

void OrvPlayer::setRect(const QRect &, double)
{ }

void OrvPlayer::setSubtitlesTrack(int)
{
    reportUnimplemented(Q_FUNC_INFO);
}

bool OrvPlayer::loadExternalSubtitles(const QUrl &url)
{
    Q_EMIT externalSubtitlesLoaded(url);
    return false;
}

bool OrvPlayer::loadExternalAudio(const QUrl &)
{
    return false;
}

bool OrvPlayer::adjustAudioTimeOffset(int)
{
    return false;
}

void OrvPlayer::setAudioChannels(AudioChannels)
{ }

void OrvPlayer::volumeUp()
{
    setVolumeLevel(qMin(1.0f, volumeLevel() + 0.01f));
}

void OrvPlayer::volumeDown()
{
    setVolumeLevel(qMax(0.0f, volumeLevel() - 0.01f));
}

bool OrvPlayer::setVolumeLevel(float)
{
    return false;
}

float OrvPlayer::volumeLevel()
{
    return 1.0f;
}

bool OrvPlayer::isStatisticShowed() const
{
    return d->statisticShowed;
}

void OrvPlayer::hideStatistic()
{
    d->statisticShowed = false;
}

void OrvPlayer::showStatistic()
{
    d->statisticShowed = true;
}

void OrvPlayer::setBackgroundImage(const QString &)
{ }

void OrvPlayer::setMainWidget(QWidget *)
{ }

QWidget *OrvPlayer::addUpdateRect(const QRect &)
{
    return nullptr;
}

void OrvPlayer::deleteUpdateRect(QWidget *)
{ }

void OrvPlayer::mainWidgetChanged(const QRect &)
{ }

QString OrvPlayer::lastErrorText() const
{
    return d->lastErrorText;
}

OrvPlayer::ErrorCode OrvPlayer::lastErrorCode() const
{
    return d->lastErrorCode;
}

QList<OrvPlayer::RequestError> OrvPlayer::requestErrors() const
{
    return {};
}

void OrvPlayer::resetStreamErrors()
{ }

bool OrvPlayer::acquireStreamStatistics(StreamStatistics *streamStatistics) const
{
    return streamStatistics != nullptr;
}

bool OrvPlayer::limitAdaptiveStreamingBitrates(int, int)
{
    return false;
}

void OrvPlayer::flushStatistics()
{ }

qint32 OrvPlayer::getTOS() const
{
    return -1;
}

quint64 OrvPlayer::syncLoss() const
{
    return 0;
}
quint64 OrvPlayer::syncError() const
{
    return 0;
}
quint64 OrvPlayer::pidError() const
{
    return 0;
}
quint64 OrvPlayer::pmtError() const
{
    return 0;
}
quint64 OrvPlayer::patError() const
{
    return 0;
}
quint64 OrvPlayer::clockContinuity() const
{
    return 0;
}
quint64 OrvPlayer::continuityCount() const
{
    return 0;
}
