#ifndef DRALOSDK_TESTCONTROL_H
#define DRALOSDK_TESTCONTROL_H

// Scripting the in-memory SDK from tests and host runs: what it answers, and
// a journal of the calls it received ("name(arguments)", in call order).
// The journal and the play requests keep their latest 1024 entries.
// Only the host layer has this header.

#include <dralosdk/outputs.h>
#include <dralosdk/player.h>
#include <dralosdk/recorder.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QFont>

class QAuthenticator;
class QTextCodec;

namespace DraloSdk {
class UrlCreatorDelegate;
namespace TestControl {

// Everything back to the start values; the persistent environment is emptied
// and will be read from its file again on next use. The player is scripted
// from then on.
void reset();

// The player. Scripted, it answers only what the test sets below and sends
// only the events the test raises. Unscripted, as in a process that never
// calls reset(), it answers a play request as a device does: opening events
// and the first picture a short delay after the request for an address it
// reaches (a file it opens, a TCP port that accepts), an error event for one
// it cannot, the position running with its clock, and end-of-file at the
// duration of a transport stream file (or the duration hint).
void setScripted(bool scripted);
// The unscripted player's clock. Frozen, it moves only by advanceClock, which
// then delivers on the calling thread whatever has fallen due.
void freezeClock();
void advanceClock(qint64 msecs);
void unfreezeClock();

void setIdentity(const QString &serial, const QString &model, const QString &board);
void setFirmwareVersion(const QString &version);
void setSupportedOutputs(int outputBits);
void setCodecs(const QList<int> &audio, const QList<int> &video);
void setAudioStreams(const QSet<int> &codecs);

void setSupportedVideoModes(const QMap<int, QList<int>> &modes);
void setRebootRequired(bool required);
void setEdidModes(const QList<int> &modes);
// Answers of Outputs::hdmiStatus(), one per call; once used up the last one
// repeats.
void queueHdmiStatuses(const QList<Outputs::HdmiStatus> &answers);
int hdmiStatusCalls();
void setAspectRatio(int outputs, int ratio);
void setStereoModes(int modes);

// The SDK's own settings with their first values.
void setSettingKeys(const QMap<QString, QVariant> &keys);

// Answer of a call that can fail, by name: "enableRaptorFec", "initCas",
// "setTZ", "setMode", "setAntiFlickerMode", "setAspectRatio", "start_spy".
void setCallResult(const QString &call, bool result);

void setSensors(const QList<int> &ids, const QMap<int, QVariant> &values, const QMap<int, QString> &names);

// Emitted on the calling thread, as the SDK does from its own.
void emitHdmiEvent(const Outputs::HdmiStatus &status);
void emitHdmiEvent(int type);

// The player. Plain answers by the name of the getter: "speed", "position",
// "duration", "durationOk", "canSetPosition", "isPauseLive", "audioTrackID",
// "subtitlesTrackID", "teletextTrackID", "mainWindow", "mainVideoZOrder",
// "aspectRatio", "streamAspectRatio", "streamStereoMode",
// "streamStereoFrameOrder", "supportedStreamStereoModes", "volumeLevel",
// "isMuted", "getTOS", "streamContainer", "bufferPositionInSec",
// "bufferPositionInBytes", "combinedAspectFactor"; results of calls that can
// fail: "play", "setSpeed", "setMainWindow", "loadExternalAudio",
// "loadExternalSubtitles", "subtitlesShow".
void setPlayerValue(const QString &name, const QVariant &value);
void setSupportedSpeeds(const QSet<int> &speeds);
void setAvailableInterval(const QDateTime &from, const QDateTime &to);
void setTracks(const TracksInfoMap &audio, const TracksInfoMap &subtitles, const TracksInfoMap &teletext, bool ok = true);
void setVideoTrack(const TrackInfo &track, bool ok);
// A null page removes it.
void setTeletextPage(uchar magazine, uchar page, const QSharedPointer<TeletextPage> &content);
void setStreamStatistics(const StreamStatistics &statistics);
void setRequestErrors(const QList<Player::RequestError> &errors);
void setSupportedAspectRatios(const QSet<int> &ratios);
void setCurrentSubtitles(const Player::Subtitles &subtitles);
void setCapturedFrame(const QImage &frame);
// syncLoss, syncError, pidError, patError, pmtError, clockContinuity,
// continuityCount.
void setErrorCounters(const QList<quint64> &counters);
void setMediaTimestamps(const QDateTime &request, const QDateTime &receive, const QDateTime &decodeDelay,
                        const QDateTime &display);
void setSupportedMimeTypes(const QStringList &types);
void setPostProcessing(int deblockingMode, const QMap<int, int> &iqiPresets);

// Every play request so far, oldest first.
QList<Player::PlayArgs> plays();
// The picture-in-picture player's play requests, in order.
QList<Player::PlayArgs> pipPlays();
QTextCodec *subtitlesTextCodec();
// Null font family when none was set.
QFont subtitlesFont();

// The recorder: the answer of start (the id, or negative) and the requests.
void setRecorderStartResult(int result);
QList<Recorder::StartArguments> recordings();

// The URL-creator delegate the SDK would call now; null when none.
UrlCreatorDelegate *urlCreatorDelegate();

// Signals, raised on the calling thread as the SDK does on its own.
void emitPlayerEvent(int code, const QMap<QString, QVariant> &params);
void emitFirstPictureDisplayed();
void emitContentZapped();
void emitAuthRequested(const QUrl &url, QAuthenticator *authenticator);
void emitRecorderStarted(int id);
void emitRecorderStopped(int id, int reason);

QStringList journal();
void clearJournal();

// The in-memory persistent environment, unflushed writes included.
QMap<QString, QString> persistentEnvironment();

} // namespace TestControl
} // namespace DraloSdk

#endif // DRALOSDK_TESTCONTROL_H
