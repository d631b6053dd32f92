#include <dralosdk/player.h>

#include <cmath>

#include "hoststate_p.h"
#include "playerstate_p.h"

#include <QtCore/QDebug>

#include <utility>

namespace DraloSdk {

using namespace Host;

namespace Host {

PlayerState &playerState()
{
    static PlayerState s;
    return s;
}

QVariant playerValue(const QString &name, const QVariant &defaultValue)
{
    return playerState().values.value(name, defaultValue);
}

} // namespace Host

namespace {

QString text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Records the call and keeps the value for the getter of the same name.
template<typename T> void store(const QString &call, const QString &arguments, const QString &getter, const T &value)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("%1(%2)").arg(call, arguments));
    if (!getter.isEmpty())
        playerState().values.insert(getter, QVariant::fromValue(value));
}

bool unscripted()
{
    QMutexLocker lock(&mutex());
    return !state().playerScripted;
}

template<typename T> T answer(const QString &name, const T &defaultValue)
{
    QMutexLocker lock(&mutex());
    return playerValue(name, QVariant::fromValue(defaultValue)).template value<T>();
}

} // namespace

Player::Player()
{
    qRegisterMetaType<QMap<QString, QVariant>>("QMap<QString,QVariant>");
    qRegisterMetaType<DraloSdk::Player::PlayArgs>();
}

Player::~Player() = default;

Player *Player::instance()
{
    // Never destroyed: signals may still be connected while the process ends.
    static Player *player = new Player;
    return player;
}

bool Player::play(const PlayArgs &args)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("play(%1)").arg(args.url.toString()));
    appendBounded(playerState().plays, args);
    const bool started = playerValue(QStringLiteral("play"), true).toBool();
    const bool simulated = started && !state().playerScripted;
    const double durationHint = std::exchange(playerState().durationHint, -1.0);
    lock.unlock();
    if (simulated)
        PlaybackSimulation::instance()->start(args, durationHint);
    return started;
}

void Player::stop()
{
    store(QStringLiteral("stop"), QString(), QString(), 0);
    if (unscripted())
        PlaybackSimulation::instance()->stop();
}

void Player::setSourceSize(qint64 size)
{
    store(QStringLiteral("setSourceSize"), QString::number(size), QString(), size);
}

void Player::setDurationHint(double seconds)
{
    store(QStringLiteral("setDurationHint"), QString::number(seconds), QString(), seconds);
    QMutexLocker lock(&mutex());
    playerState().durationHint = seconds;
}

void Player::setPlayingInBrowser(bool inBrowser)
{
    store(QStringLiteral("setPlayingInBrowser"), text(inBrowser), QString(), inBrowser);
}

void Player::setHttpHeaderParams(const QMap<QString, QString> &params)
{
    QStringList pairs;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    store(QStringLiteral("setHttpHeaderParams"), pairs.join(QLatin1Char(';')), QString(), 0);
}

double Player::speed() const
{
    QMutexLocker lock(&mutex());
    if (!state().playerScripted) {
        const SimulatedStream &stream = playerState().stream;
        const bool running = stream.phase == SimulatedStream::Open || stream.phase == SimulatedStream::Ended;
        return running ? stream.speed : 1.0;
    }
    return playerValue(QStringLiteral("speed"), 1.0).toDouble();
}

bool Player::setSpeed(double speed)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setSpeed(%1)").arg(speed));
    // A device takes pause and the speeds it lists, nothing in between.
    const bool supported = speed == 0 || (speed == std::trunc(speed) && playerState().speeds.contains(int(speed)));
    const bool accepted = supported && playerValue(QStringLiteral("setSpeed"), true).toBool();
    const bool simulated = accepted && !state().playerScripted;
    lock.unlock();
    if (simulated)
        PlaybackSimulation::instance()->changeSpeed(speed);
    return accepted;
}

QSet<int> Player::supportedSpeeds() const
{
    QMutexLocker lock(&mutex());
    return playerState().speeds;
}

double Player::position() const
{
    QMutexLocker lock(&mutex());
    if (!state().playerScripted)
        return playerState().stream.positionAt(clockMs());
    return playerValue(QStringLiteral("position"), 0.0).toDouble();
}

void Player::setPosition(double seconds)
{
    store(QStringLiteral("setPosition"), QString::number(seconds), QString(), seconds);
    if (unscripted())
        PlaybackSimulation::instance()->seek(seconds);
}

double Player::duration(bool *ok) const
{
    QMutexLocker lock(&mutex());
    if (!state().playerScripted) {
        const double known = playerState().stream.duration;
        if (ok)
            *ok = known > 0;
        return qMax(0.0, known);
    }
    if (ok)
        *ok = playerValue(QStringLiteral("durationOk"), true).toBool();
    return playerValue(QStringLiteral("duration"), 0.0).toDouble();
}

QPair<QDateTime, QDateTime> Player::availableInterval() const
{
    QMutexLocker lock(&mutex());
    return playerState().interval;
}

bool Player::canSetPosition() const
{
    return answer(QStringLiteral("canSetPosition"), true);
}

double Player::bufferPositionInSec() const
{
    return answer(QStringLiteral("bufferPositionInSec"), 0.0);
}

qint64 Player::bufferPositionInBytes() const
{
    return answer(QStringLiteral("bufferPositionInBytes"), qint64(0));
}

void Player::setRTSPServerType(const QString &type)
{
    store(QStringLiteral("setRTSPServerType"), type, QString(), type);
}

bool Player::isPauseLive() const
{
    {
        QMutexLocker lock(&mutex());
        if (!state().playerScripted)
            return playerState().stream.fromLive;
    }
    return answer(QStringLiteral("isPauseLive"), false);
}

TracksInfoMap Player::audioTracks(bool *ok) const
{
    QMutexLocker lock(&mutex());
    if (ok)
        *ok = playerState().tracksOk;
    return playerState().audioTracks;
}

int Player::audioTrackID() const
{
    return answer(QStringLiteral("audioTrackID"), -1);
}

void Player::setAudioTrack(int pid)
{
    store(QStringLiteral("setAudioTrack"), QString::number(pid), QStringLiteral("audioTrackID"), pid);
}

bool Player::loadExternalAudio(const QUrl &url)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("loadExternalAudio(%1)").arg(url.toString()));
    return playerValue(QStringLiteral("loadExternalAudio"), true).toBool();
}

TracksInfoMap Player::subtitlesTracks(bool *ok) const
{
    QMutexLocker lock(&mutex());
    if (ok)
        *ok = playerState().tracksOk;
    return playerState().subtitlesTracks;
}

int Player::subtitlesTrackID() const
{
    return answer(QStringLiteral("subtitlesTrackID"), -1);
}

void Player::setSubtitlesTrack(int pid)
{
    store(QStringLiteral("setSubtitlesTrack"), QString::number(pid), QStringLiteral("subtitlesTrackID"), pid);
}

bool Player::loadExternalSubtitles(const QUrl &url)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("loadExternalSubtitles(%1)").arg(url.toString()));
    return playerValue(QStringLiteral("loadExternalSubtitles"), true).toBool();
}

bool Player::subtitlesShow()
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("subtitlesShow()"));
    return playerValue(QStringLiteral("subtitlesShow"), true).toBool();
}

void Player::subtitlesHide()
{
    store(QStringLiteral("subtitlesHide"), QString(), QString(), 0);
}

void Player::setSubtitlesOffset(float seconds)
{
    store(QStringLiteral("setSubtitlesOffset"), QString::number(seconds), QString(), seconds);
}

Player::Subtitles Player::currentSubtitles() const
{
    QMutexLocker lock(&mutex());
    return playerState().subtitles;
}

bool Player::videoTrackInfo(TrackInfo &track) const
{
    QMutexLocker lock(&mutex());
    if (playerState().videoTrackOk)
        track = playerState().videoTrack;
    return playerState().videoTrackOk;
}

TracksInfoMap Player::teletextTracks(bool *ok) const
{
    QMutexLocker lock(&mutex());
    if (ok)
        *ok = playerState().tracksOk;
    return playerState().teletextTracks;
}

int Player::teletextTrackID() const
{
    return answer(QStringLiteral("teletextTrackID"), -1);
}

void Player::setTeletextPage(uchar magazine, uchar page)
{
    store(QStringLiteral("setTeletextPage"), QStringLiteral("%1,%2").arg(magazine).arg(page), QString(), 0);
}

QSharedPointer<TeletextPage> Player::teletextPage(uchar magazine, uchar page) const
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("teletextPage(%1,%2)").arg(magazine).arg(page));
    return playerState().pages.value((int(magazine) << 8) | page);
}

void Player::setTeletextDefaultLanguage(const QString &language)
{
    store(QStringLiteral("setTeletextDefaultLanguage"), language, QString(), language);
}

bool Player::setMainWindow(const QRect &rect)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setMainWindow(%1)").arg(text(rect)));
    playerState().values.insert(QStringLiteral("mainWindow"), rect);
    return playerValue(QStringLiteral("setMainWindow"), true).toBool();
}

QRect Player::getMainWindow() const
{
    return answer(QStringLiteral("mainWindow"), QRect());
}

int Player::getMainVideoZOrder() const
{
    return answer(QStringLiteral("mainVideoZOrder"), 1);
}

void Player::setMainVideoZOrder(int order)
{
    store(QStringLiteral("setMainVideoZOrder"), QString::number(order), QStringLiteral("mainVideoZOrder"), order);
}

QRegion Player::getTransparentRegion() const
{
    QMutexLocker lock(&mutex());
    return playerState().transparentRegion;
}

void Player::setTransparentRegion(const QRegion &region)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setTransparentRegion(%1)").arg(text(region.boundingRect())));
    playerState().transparentRegion = region;
}

QImage *Player::captureFrame()
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("captureFrame()"));
    if (playerState().frame.isNull())
        return nullptr;
    return new QImage(playerState().frame);
}

int Player::currentAspectRatio() const
{
    return answer(QStringLiteral("aspectRatio"), 1);
}

QSet<int> Player::supportedAspectRatios() const
{
    QMutexLocker lock(&mutex());
    return playerState().aspectRatios;
}

void Player::setAspectRatio(int ratio)
{
    store(QStringLiteral("setAspectRatio"), QString::number(ratio), QStringLiteral("aspectRatio"), ratio);
}

float Player::combinedAspectFactor() const
{
    return answer(QStringLiteral("combinedAspectFactor"), 0.5f);
}

void Player::setCombinedAspectFactor(float factor)
{
    store(QStringLiteral("setCombinedAspectFactor"), QString::number(factor), QStringLiteral("combinedAspectFactor"), factor);
}

void Player::setStreamAspectRatio(int ratio)
{
    store(QStringLiteral("setStreamAspectRatio"), QString::number(ratio), QStringLiteral("streamAspectRatio"), ratio);
}

int Player::streamAspectRatio() const
{
    return answer(QStringLiteral("streamAspectRatio"), 1);
}

void Player::setStreamStereoMode(int mode, int order)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setStreamStereoMode(%1,%2)").arg(mode).arg(order));
    playerState().values.insert(QStringLiteral("streamStereoMode"), mode);
    playerState().values.insert(QStringLiteral("streamStereoFrameOrder"), order);
}

int Player::streamStereoMode() const
{
    return answer(QStringLiteral("streamStereoMode"), 256);
}

int Player::streamStereoFrameOrder() const
{
    return answer(QStringLiteral("streamStereoFrameOrder"), 0);
}

int Player::supportedStreamStereoModes() const
{
    return answer(QStringLiteral("supportedStreamStereoModes"), 0);
}

bool Player::setVolumeLevel(float level)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setVolumeLevel(%1)").arg(double(level)));
    playerState().values.insert(QStringLiteral("volumeLevel"), level);
    return true;
}

float Player::volumeLevel(bool *ok) const
{
    if (ok)
        *ok = true;
    return answer(QStringLiteral("volumeLevel"), 1.0f);
}

void Player::muteAudio()
{
    store(QStringLiteral("muteAudio"), QString(), QStringLiteral("isMuted"), true);
}

void Player::unmuteAudio()
{
    store(QStringLiteral("unmuteAudio"), QString(), QStringLiteral("isMuted"), false);
}

bool Player::isMuted() const
{
    return answer(QStringLiteral("isMuted"), false);
}

void Player::acquireStreamStatistics(StreamStatistics &statistics) const
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("acquireStreamStatistics()"));
    statistics = playerState().statistics;
}

QList<Player::RequestError> Player::requestErrors() const
{
    QMutexLocker lock(&mutex());
    return playerState().requestErrors;
}

void Player::resetRequestErrors()
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("resetRequestErrors()"));
    playerState().requestErrors.clear();
}

int Player::getTOS() const
{
    return answer(QStringLiteral("getTOS"), 0);
}

#define DRALOSDK_COUNTER(name, index)                                                                                            \
    quint64 Player::name() const                                                                                                 \
    {                                                                                                                            \
        QMutexLocker lock(&mutex());                                                                                             \
        return playerState().counters[index];                                                                                    \
    }
DRALOSDK_COUNTER(syncLoss, 0)
DRALOSDK_COUNTER(syncError, 1)
DRALOSDK_COUNTER(pidError, 2)
DRALOSDK_COUNTER(patError, 3)
DRALOSDK_COUNTER(pmtError, 4)
DRALOSDK_COUNTER(clockContinuity, 5)
DRALOSDK_COUNTER(continuityCount, 6)
#undef DRALOSDK_COUNTER

#define DRALOSDK_TIMESTAMP(name, index)                                                                                          \
    QDateTime Player::name() const                                                                                               \
    {                                                                                                                            \
        QMutexLocker lock(&mutex());                                                                                             \
        return playerState().timestamps[index];                                                                                  \
    }
DRALOSDK_TIMESTAMP(newMediaRequestTimestamp, 0)
DRALOSDK_TIMESTAMP(newMediaReceiveTimestamp, 1)
DRALOSDK_TIMESTAMP(newMediaDecodeDelayTimestamp, 2)
DRALOSDK_TIMESTAMP(newMediaDisplayTimestamp, 3)
#undef DRALOSDK_TIMESTAMP

QString Player::streamContainer(PlayerType type) const
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("streamContainer(%1)").arg(int(type)));
    return playerValue(QStringLiteral("streamContainer"), QString()).toString();
}

bool Player::codecSupported(const QString &codec) const
{
    QMutexLocker lock(&mutex());
    return playerState().codecs.contains(codec);
}

bool Player::limitAdaptiveStreamingBitrates(int minBps, int maxBps)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("limitAdaptiveStreamingBitrates(%1,%2)").arg(minBps).arg(maxBps));
    return true;
}

void Player::setSan(const QString &san)
{
    store(QStringLiteral("setSan"), san, QString(), san);
}

void Player::pushStatistics()
{
    QMutexLocker lock(&mutex());
    ++playerState().pushes;
}

unsigned long Player::pushCount() const
{
    QMutexLocker lock(&mutex());
    return playerState().pushes;
}

void Player::downmixAudio(bool enable)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("downmixAudio(%1)").arg(text(enable)));
    state().downmix = enable;
}

bool Player::isAudioDownmixed() const
{
    QMutexLocker lock(&mutex());
    return state().downmix;
}

void Player::setTranscodeDDPtoDDMode(int mode)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setTranscodeDDPtoDDMode(%1)").arg(mode));
    state().transcodeMode = mode;
}

QSet<int> Player::supportedAudioStreams() const
{
    QMutexLocker lock(&mutex());
    return state().audioStreams;
}

void Player::setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setCacheDirectory(%1,%2,%3,%4)").arg(path).arg(size).arg(int(level)).arg(reserved));
}

TeletextPage::TeletextPage(int rows, int columns)
    : m_id(QUuid::createUuid())
    , m_rows(qMax(0, rows))
    , m_columns(qMax(0, columns))
    , m_cells(m_rows * m_columns)
{ }

const TeletextChar &TeletextPage::at(int row, int column) const
{
    static const TeletextChar blank;
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return blank;
    return m_cells.at(row * m_columns + column);
}

void TeletextPage::set(int row, int column, const TeletextChar &cell)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return;
    m_cells[row * m_columns + column] = cell;
}

int TeletextPage::link(int index) const
{
    return index >= 0 && index < 6 ? m_links[index] : -1;
}

void TeletextPage::setLink(int index, int link)
{
    if (index >= 0 && index < 6)
        m_links[index] = link;
}

void TeletextPage::dump() const
{
    qDebug().noquote() << "DraloSdk::TeletextPage" << m_id.toString() << m_rows << "x" << m_columns
                       << (m_boxedMode ? "boxed" : "");
    for (int row = 0; row < m_rows; ++row) {
        QString line;
        for (int column = 0; column < m_columns; ++column) {
            const QChar c = at(row, column).unicode();
            line += c.unicode() < 32 ? QLatin1Char(' ') : c;
        }
        qDebug().noquote() << line;
    }
}

} // namespace DraloSdk
