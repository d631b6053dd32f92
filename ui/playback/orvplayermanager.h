#ifndef ORVPLAYERMANAGER_H
#define ORVPLAYERMANAGER_H

#include "player/orvplayer.h"
#include "playback/orvplayargs.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>

#include <memory>

class OrvCallback;
class OrvDataStorageItem;
class OrvPauseLiveManager;
class OrvPlaybackTimerSource;
class OrvPlayerManagerPrivate;
struct OrvVideoInfo;

// Told whenever the kind of the playing media may have changed.
class IPlayerManagerCallback
{
public:
    virtual ~IPlayerManagerCallback() = default;
    virtual void onCurrentMediaTypeChanged() = 0;
};

// The program's one owner of playback, over the framework's main player
// OrvPlayer::player(). It turns play requests into the player's, keeps the
// kind of the playing media and a state of its own that follows the
// player's video events, runs actions that wait for a later video event,
// stops a movie that never shows a picture, sets the conditional-access key
// time-out per media kind and reports zapping times. Channels play live or
// time-shifted through its pause-live manager. It reports positions in the
// screens' terms (for channels relative to the current programme), winds
// at the player's speeds or in accelerating steps, saves positions for the
// current profile, keeps the audio track per channel, the teletext page and
// the zoom. Everything runs on the GUI thread; its timers come from one
// timer source.
class OrvPlayerManager : public QObject
{
    Q_OBJECT
    // What plays, for those who watch the program from outside (the tour).
    Q_PROPERTY(int state READ state)
    Q_PROPERTY(QString currentUrl READ currentUrl)
    Q_PROPERTY(QString lastChannelId READ lastChannelId)
    Q_PROPERTY(float position READ position)
public:
    enum MediaType {
        NoMedia = 0,
        TvLive = 1,
        TvProgram = 2,
        NetworkRecording = 3,
        LocalRecording = 4,
        PauseLive = 5,
        TvFileLoop = 6,
        VodMovie = 7,
        Trailer = 8,
        ReservedMedia = 9,
        MediaFile = 10,
        OperatorMessage = 11,
        ManualVideo = 12,
        Karaoke = 13,
        Radio = 14
    };
    Q_ENUM(MediaType)

    enum State {
        None = 0,
        Starting = 1,
        Playing = 2,
        Paused = 3,
        RewindingBackward = 4,
        RewindingForward = 5,
        Stopped = 6,
        Inactive = 7,
        NoData = 8
    };
    Q_ENUM(State)

    enum Direction {
        Forward = 0,
        Backward = 1
    };
    Q_ENUM(Direction)

    enum RewindMode {
        SpeedRewind = 0,
        StepRewind = 1
    };
    enum DelayedAction {
        BackwardBySpeed = 0,
        ForwardBySpeed = 1,
        BackwardByStep = 2,
        ForwardByStep = 3,
        NotifyPausePlaying = 4
    };
    enum EnableMode {
        EnableResume = 0,
        EnableStop = 1
    };

    // The singleton, "PlayerManager", a child of the application created on
    // first use and deleted when the application is about to quit.
    static OrvPlayerManager *instance();

    // A manager of its own over OrvPlayer::player(), with timers from the
    // given source (not owned; Qt timers when null). The program uses
    // instance(); tests make their own.
    explicit OrvPlayerManager(OrvPlaybackTimerSource *timers = nullptr, QObject *parent = nullptr);
    ~OrvPlayerManager() override;

    // Not owned; null for none.
    void setCallback(IPlayerManagerCallback *callback);

    bool isEnabled() const;
    void setEnabled(bool enabled, EnableMode mode);

    // Keeps args as the current public request and plays it.
    void play(const Orv::PlayArgs &args);
    Orv::PlayResult play(const Orv::InternalPlayArgs &args);
    // A television request: keeps the playing stream when it is the same
    // channel and only its kind or position changes.
    Orv::PlayResult playTv(Orv::InternalPlayArgs &args);
    bool needPlayNewStream(const Orv::InternalPlayArgs &args) const;

    // Channels, through the pause-live manager.
    void playLive(const OrvDataStorageItem &channel, bool forceNewStream);
    void playChannelFromSavedPosition(const OrvDataStorageItem &channel);
    bool playChannelFromTime(const OrvDataStorageItem &channel, unsigned time);
    void playProgramFromStart(const OrvDataStorageItem &programme);
    void resumeChannel(const OrvDataStorageItem &channel);
    // Resumes the last channel when a channel played; nothing else.
    void resumeMedia();
    void restartLocalPLRecordingIfTvPlaying();
    OrvPauseLiveManager *pauseLiveManager() const;

    void stopMedia();
    void setDelayedAction(OrvPlayer::VideoEvent event, DelayedAction action);

    int state() const;
    int currentMediaType() const;
    const OrvDataStorageItem &currentItem() const;
    void setCurrentItem(const OrvDataStorageItem &item);
    QString currentUrl() const;
    Orv::PlayArgs currentArgs() const;
    int lastStopReason() const;
    void setLastStopReason(Orv::PlayerStopReason reason);
    // The id of the channel played last, as text; before any, the
    // registry's "lastChannel"; empty when none.
    QString lastChannelId() const;
    QString lastChannelUrl() const;
    // Drops the channel's saved time-shifted position; false when there
    // was none.
    bool clearPauseLivePosition(const QString &channelId);
    void emitStateChanged(int state);

    void setInjectorStartTimeout(int msecs);
    // 0 or less: no check.
    void setCheckVideoStreamTimeout(int msecs);
    bool setCasInjectorTimeOut(MediaType type, int msecs);
    bool localPLEnabled() const;
    void setLocalPLEnabled(bool enabled);
    bool localPLRecordingInProgress() const;
    unsigned totalPlayingDuration() const;
    unsigned lastMediaPlayingDuration() const;
    QString liveUrlForChannel(int channelId) const;
    bool needRebootForAspectRatio(OrvPlayer::AspectRatio ratio) const;

    // Volume 0 to 1; values outside are clamped. Changing the volume
    // unmutes.
    void setVolumeLevel(float level);
    void addVolumeLevel(float delta);
    void unmute();
    void toggleMute();

    // Passed to the pause-live manager.
    void setPauseLiveValidPosDuration(int secs);
    void setPauseLiveTimeout(int secs);
    int pauseLiveValidPosDuration() const;
    int pauseLiveTimeout() const;
    void updateTstvDuration();

    // Positions in seconds. For channels they count from the current
    // programme's begin; live it is the time since that begin plus the
    // live lag.
    float position() const;
    float duration() const;
    // Seconds since the programme began while time-shifted, else -1.
    float livePosition() const;
    float availableBeginPosition() const;
    void setPosition(float secs);
    void setCurrentProgramTime(const QDateTime &begin, const QDateTime &end);
    void forward(RewindMode mode);
    void backward(RewindMode mode);
    int rewindDirection() const;
    // Calls back once when playback reaches the position, again only after
    // it went back below it. Cleared by every request.
    void markPosition(int secs, const OrvCallback &callback);

    // Tracks, teletext and zoom. A pid of -1 hides subtitles; a teletext
    // index of -1 hides teletext, else it is magazine * 256 + page.
    void setAudioTrack(int pid);
    void setSubtitlesTrack(int pid);
    void hideSubtitles();
    bool hasSubtitles() const;
    bool hasAudioPIDs() const;
    void setCurrentTeletextIndex(int index);
    void hideTeletext();
    void setZoomRatio(float ratio);
    void resetZoomRatio();

    bool isBTV() const;
    bool isBtvOrPauseLive() const;
    bool isVodOrTrailer() const;
    bool isTvLive() const;
    bool isTvFileLoop() const;
    bool isRadio() const;
    bool isStopped() const;
    bool isPaused() const;
    bool inRewind() const;

public Q_SLOTS:
    // For channels stop() returns to live and pause() of live television
    // switches to pause-live.
    void stop();
    void pause();
    void resume();
    void resumeOrPause();
    void logZapStat();

Q_SIGNALS:
    void volumeLevelChanged(qreal volume);
    void volumeMute(bool on);
    void stateChanged(int state);
    void mediaProgressChanged(float position, float duration, float plDuration, float availableBeginPosition);
    void newBeginTime(QDateTime beginTime);
    void switchToPreviousProgram(QDateTime programEndTime);
    void switchToNextProgram(QDateTime programBeginTime);
    void startedPausePlaying();
    void noVideoStream();
    void currentChannelSwitched();
    void stepRewindStarted(OrvPlayerManager::Direction direction);
    void stepRewindFinished();
    void stoppedBecauseOfError();
    void firstPlayingReceived();
    void needSubscribePauseLive();

private Q_SLOTS:
    void finishRewind();
    void onGotExtendedVideoEvent(const OrvVideoInfo &info);
    void processVideoEvent(const OrvVideoInfo &info);
    void onStateChanged(int state);
    void noVideoStreamTimeout();
    void onHDDRemove(const QString &device);
    void onFlashDiskRemove();
    void onProgressTick();
    void onFirstStepTimeout();
    void onStepTimeout();

private:
    Q_DECLARE_PRIVATE(OrvPlayerManager)
    Q_DISABLE_COPY(OrvPlayerManager)
    std::unique_ptr<OrvPlayerManagerPrivate> d_ptr;
};

// Shows the teletext page of an index (magazine * 256 + page); -1 hides it.
void setTeletextIndex(OrvPlayer *player, int index);

#endif // ORVPLAYERMANAGER_H
