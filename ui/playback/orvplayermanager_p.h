#ifndef ORVPLAYERMANAGER_P_H
#define ORVPLAYERMANAGER_P_H

// The player manager's private part, shared by its source files: requests
// and events (orvplayermanager.cpp), positions and rewinding
// (orvplayermanager_positions.cpp), saved positions
// (orvplayermanager_saved.cpp), tracks and zoom (orvplayermanager_tracks.cpp).

#include "playback/orvplayermanager.h"

#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QString>

class OrvPauseLiveManager;
class OrvPlaybackTimer;
class OrvPlayer;

class OrvPlayerManagerPrivate
{
public:
    explicit OrvPlayerManagerPrivate(OrvPlayerManager *owner) : q(owner) { }

    // Requests and events.
    void setState(OrvPlayerManager::State s);
    void setCurrentMediaType(int type);
    void applyCasTimeout(int mediaType);
    bool decryptionDisabled() const;
    OrvPlayer::PlayExArguments playerRequest(const Orv::InternalPlayArgs &args) const;
    void runDelayedAction(OrvPlayer::VideoEvent event);
    void notifyMediaTypeChanged();
    // The application hourglass while the device waits for the keys of an
    // encrypted stream: held at most once per play request, let go when the
    // keys come or fail, on the next request, a stop, an error or when the
    // CAS time-out of the media type passes without an answer.
    void holdCasHourglass();
    void releaseCasHourglass();
    void onPlayingEvent(const OrvVideoInfo &info);

    // Positions and rewinding.
    float programBeginPosition() const;
    float programEndPosition() const;
    float pauseLiveDuration() const;
    float correctedDuration() const;
    float correctedPosition(float playerPosition) const;
    float availableBeginPosition() const;
    float maxBackwardDistanceForTv() const;
    void reportProgress(float playerPosition);
    void checkProgramBoundaries(float position);
    void checkLiveThreshold();
    void checkMarkedPosition();
    void rewind(OrvPlayerManager::Direction direction);
    void rewindOnStep();
    void seekToStepTarget();
    void clearMark();

    // Saved positions and the last channel.
    void savePosition(bool stopped, bool flush);
    void saveTvPosition(const Orv::InternalPlayArgs &args);
    void savePositionPeriodically();
    void saveLastChannelData(const OrvDataStorageItem &channel, const QString &url);
    // The request names what plays now: address, kind and record.
    bool isCurrentMedia(const Orv::InternalPlayArgs &args) const;
    unsigned absoluteTime(float relative) const;

    OrvPlayerManager *q;
    OrvPlayer *player = nullptr;
    IPlayerManagerCallback *callback = nullptr;
    QString currentUrl;
    QString lastChannelIdText;
    QString lastChannelUrlText;
    int injectorStartTimeoutMs = 0;
    int currentMediaType = OrvPlayerManager::NoMedia;
    int state = OrvPlayerManager::None;
    OrvDataStorageItem currentItem;
    bool inStepRewind = false;
    int stepPressCount = 0;
    int stepInterval = 500;
    float stepTarget = 0;
    int stepAcceleration = 0;
    int rewindDirection = OrvPlayerManager::Forward;
    QDateTime programBegin;
    QDateTime programEnd;
    OrvPlaybackTimer *pausedProgressTimer = nullptr;
    OrvPlaybackTimer *rewindProgressTimer = nullptr;
    OrvPlaybackTimer *stepTimer = nullptr;
    OrvPlaybackTimer *firstStepTimer = nullptr;
    OrvPlaybackTimer *stepFinishTimer = nullptr;
    QDateTime zapStart;
    // Set while playTv hands its request to play, which keeps zapStart then.
    bool zapStartPending = false;
    float lastPosition = 0;
    int knownDuration = 0;
    unsigned lastPeriodicSave = 0;
    QHash<int, int> casTimeouts;
    bool casHourglassHeld = false;
    OrvPlaybackTimer *casHourglassTimer = nullptr;
    OrvPauseLiveManager *pauseLiveManager = nullptr;
    bool switchingToPauseLive = false;
    // Inside the player's play(): the end it reports is that of the stream
    // being replaced, which may have had the same address.
    bool replacingStream = false;
    OrvPlaybackTimer *noVideoTimer = nullptr;
    int noVideoIntervalMs = 8000;
    int teletextIndex = -1;
    float zoomRatio = 0.5f;
    int lastStopReason = Orv::StopReasonNone;
    bool localPLEnabled = false;
    bool localPLRecording = false;
    QElapsedTimer playTime;
    quint64 totalPlayingMs = 0;
    quint64 lastMediaPlayingMs = 0;
    int markedPosition = -1;
    bool markReached = false;
    OrvCallback markCallback;
    QMap<int, OrvPlayerManager::DelayedAction> delayedActions;
    Orv::PlayArgs lastArgs;
    bool enabled = true;
};

#endif // ORVPLAYERMANAGER_P_H
