#include <dralosdk/testcontrol.h>

#include "hoststate_p.h"
#include "playerstate_p.h"

#include <dralosdk/urlcreatordelegate.h>

namespace DraloSdk {
namespace TestControl {

using namespace Host;

void reset()
{
    {
        QMutexLocker lock(&mutex());
        state() = State();
        state().playerScripted = true;
        playerState() = PlayerState();
    }
    // Drops any stream and probe of an unscripted run before.
    PlaybackSimulation::instance()->stop();
    PlaybackSimulation::instance(PlaybackSimulation::Pip)->stop();
}

void setScripted(bool scripted)
{
    QMutexLocker lock(&mutex());
    state().playerScripted = scripted;
}

void freezeClock()
{
    QMutexLocker lock(&mutex());
    state().frozenClock = clockMs();
    state().clockFrozen = true;
}

void advanceClock(qint64 msecs)
{
    {
        QMutexLocker lock(&mutex());
        if (!state().clockFrozen)
            return;
        state().frozenClock += qMax<qint64>(0, msecs);
    }
    PlaybackSimulation::instance()->runDue();
    PlaybackSimulation::instance(PlaybackSimulation::Pip)->runDue();
}

void unfreezeClock()
{
    {
        QMutexLocker lock(&mutex());
        state().clockFrozen = false;
    }
    PlaybackSimulation::instance()->runDue();
    PlaybackSimulation::instance(PlaybackSimulation::Pip)->runDue();
}

void setIdentity(const QString &serial, const QString &model, const QString &board)
{
    QMutexLocker lock(&mutex());
    state().serial = serial;
    state().model = model;
    state().board = board;
}

void setFirmwareVersion(const QString &version)
{
    QMutexLocker lock(&mutex());
    state().firmware = version;
}

void setSupportedOutputs(int outputBits)
{
    QMutexLocker lock(&mutex());
    state().supportedOutputs = outputBits;
}

void setCodecs(const QList<int> &audio, const QList<int> &video)
{
    QMutexLocker lock(&mutex());
    state().audioCodecs = audio;
    state().videoCodecs = video;
}

void setAudioStreams(const QSet<int> &codecs)
{
    QMutexLocker lock(&mutex());
    state().audioStreams = codecs;
}

void setSupportedVideoModes(const QMap<int, QList<int>> &modes)
{
    QMutexLocker lock(&mutex());
    state().videoModes = modes;
}

void setRebootRequired(bool required)
{
    QMutexLocker lock(&mutex());
    state().rebootRequired = required;
}

void setEdidModes(const QList<int> &modes)
{
    QMutexLocker lock(&mutex());
    state().edidModes = modes;
}

void queueHdmiStatuses(const QList<Outputs::HdmiStatus> &answers)
{
    QMutexLocker lock(&mutex());
    state().hdmiAnswers = answers;
}

int hdmiStatusCalls()
{
    QMutexLocker lock(&mutex());
    return state().hdmiCalls;
}

void setAspectRatio(int outputs, int ratio)
{
    QMutexLocker lock(&mutex());
    state().aspectRatios.insert(outputs, ratio);
}

void setStereoModes(int modes)
{
    QMutexLocker lock(&mutex());
    state().stereoModes = modes;
}

void setSettingKeys(const QMap<QString, QVariant> &keys)
{
    QMutexLocker lock(&mutex());
    state().settingKeys = keys;
    state().settingDefaults = keys;
}

void setCallResult(const QString &call, bool result)
{
    QMutexLocker lock(&mutex());
    state().results.insert(call, result);
}

void setSensors(const QList<int> &ids, const QMap<int, QVariant> &values, const QMap<int, QString> &names)
{
    QMutexLocker lock(&mutex());
    state().sensors = ids;
    state().sensorValues = values;
    state().sensorNames = names;
}

void emitHdmiEvent(const Outputs::HdmiStatus &status)
{
    Q_EMIT Outputs::instance()->hdmiEvent(status);
}

void emitHdmiEvent(int type)
{
    Q_EMIT Outputs::instance()->hdmiEvent(type);
}

void setPlayerValue(const QString &name, const QVariant &value)
{
    QMutexLocker lock(&mutex());
    playerState().values.insert(name, value);
}

void setSupportedSpeeds(const QSet<int> &speeds)
{
    QMutexLocker lock(&mutex());
    playerState().speeds = speeds;
}

void setAvailableInterval(const QDateTime &from, const QDateTime &to)
{
    QMutexLocker lock(&mutex());
    playerState().interval = qMakePair(from, to);
}

void setTracks(const TracksInfoMap &audio, const TracksInfoMap &subtitles, const TracksInfoMap &teletext, bool ok)
{
    QMutexLocker lock(&mutex());
    playerState().audioTracks = audio;
    playerState().subtitlesTracks = subtitles;
    playerState().teletextTracks = teletext;
    playerState().tracksOk = ok;
}

void setVideoTrack(const TrackInfo &track, bool ok)
{
    QMutexLocker lock(&mutex());
    playerState().videoTrack = track;
    playerState().videoTrackOk = ok;
}

void setTeletextPage(uchar magazine, uchar page, const QSharedPointer<TeletextPage> &content)
{
    QMutexLocker lock(&mutex());
    const int key = (int(magazine) << 8) | page;
    if (content)
        playerState().pages.insert(key, content);
    else
        playerState().pages.remove(key);
}

void setStreamStatistics(const StreamStatistics &statistics)
{
    QMutexLocker lock(&mutex());
    playerState().statistics = statistics;
}

void setRequestErrors(const QList<Player::RequestError> &errors)
{
    QMutexLocker lock(&mutex());
    playerState().requestErrors = errors;
}

void setSupportedAspectRatios(const QSet<int> &ratios)
{
    QMutexLocker lock(&mutex());
    playerState().aspectRatios = ratios;
}

void setCurrentSubtitles(const Player::Subtitles &subtitles)
{
    QMutexLocker lock(&mutex());
    playerState().subtitles = subtitles;
}

void setCapturedFrame(const QImage &frame)
{
    QMutexLocker lock(&mutex());
    playerState().frame = frame;
}

void setErrorCounters(const QList<quint64> &counters)
{
    QMutexLocker lock(&mutex());
    for (int i = 0; i < 7; ++i)
        playerState().counters[i] = counters.value(i);
}

void setMediaTimestamps(const QDateTime &request, const QDateTime &receive, const QDateTime &decodeDelay,
                        const QDateTime &display)
{
    QMutexLocker lock(&mutex());
    playerState().timestamps[0] = request;
    playerState().timestamps[1] = receive;
    playerState().timestamps[2] = decodeDelay;
    playerState().timestamps[3] = display;
}

void setSupportedMimeTypes(const QStringList &types)
{
    QMutexLocker lock(&mutex());
    playerState().mimeTypes = types;
}

void setPostProcessing(int deblockingMode, const QMap<int, int> &iqiPresets)
{
    QMutexLocker lock(&mutex());
    playerState().deblockingMode = deblockingMode;
    playerState().iqiPresets = iqiPresets;
}

QList<Player::PlayArgs> pipPlays()
{
    QMutexLocker lock(&mutex());
    return playerState().pipPlays;
}

QList<Player::PlayArgs> plays()
{
    QMutexLocker lock(&mutex());
    return playerState().plays;
}

QTextCodec *subtitlesTextCodec()
{
    QMutexLocker lock(&mutex());
    return playerState().subtitlesCodec;
}

QFont subtitlesFont()
{
    QMutexLocker lock(&mutex());
    return playerState().subtitlesFontSet ? playerState().subtitlesFont : QFont(QString());
}

void setRecorderStartResult(int result)
{
    QMutexLocker lock(&mutex());
    playerState().recorderStartResult = result;
}

QList<Recorder::StartArguments> recordings()
{
    QMutexLocker lock(&mutex());
    return playerState().recordings;
}

UrlCreatorDelegate *urlCreatorDelegate()
{
    QMutexLocker lock(&mutex());
    return playerState().urlDelegate;
}

void emitPlayerEvent(int code, const QMap<QString, QVariant> &params)
{
    Q_EMIT Player::instance()->eventEx(code, params);
}

void emitFirstPictureDisplayed()
{
    Q_EMIT Player::instance()->firstPictureDisplayed();
}

void emitContentZapped()
{
    Q_EMIT Player::instance()->contentZapped();
}

void emitAuthRequested(const QUrl &url, QAuthenticator *authenticator)
{
    Q_EMIT Player::instance()->authRequested(url, authenticator);
}

void emitRecorderStarted(int id)
{
    Q_EMIT Recorder::instance()->started(id);
}

void emitRecorderStopped(int id, int reason)
{
    Q_EMIT Recorder::instance()->stopped(id, Recorder::StopReason(reason));
}

QStringList journal()
{
    QMutexLocker lock(&mutex());
    return state().journal;
}

void clearJournal()
{
    QMutexLocker lock(&mutex());
    state().journal.clear();
}

QMap<QString, QString> persistentEnvironment()
{
    QMutexLocker lock(&mutex());
    ensureEnvLoaded();
    return state().env;
}

} // namespace TestControl
} // namespace DraloSdk
