#ifndef STBSTATEEXECUTOR_H
#define STBSTATEEXECUTOR_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvSDP;
class OrvStb;

namespace Sdp {
namespace Schedule {
class Entry;
class Scheduler;
class StbState;
} // namespace Schedule
} // namespace Sdp

namespace Zu {
namespace Schedule {

class StbStateExecutorPrivate;
class ScheduleLoad;

// Drives the device by the schedule of the account's group: suspends the
// remote control while a blocking entry runs, enters and leaves stand-by,
// stops the video, and plays a movie, a media address or a channel, with a
// retry every minute (at most ten tries) until the player runs. The actions
// go through StbStateServices::instance(). Only http, https, rtsp and udp
// media addresses are played. Leaving the account group ends the current
// state and entry, which undoes stand-by, playback and the remote block.
// GUI thread only.
class StbStateExecutor : public QObject, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    // The device and the platform client are not owned.
    StbStateExecutor(OrvStb *stb, OrvSDP *client, QObject *parent = nullptr);
    ~StbStateExecutor() override;

    void onReady(Orv::AsyncTaskResult *result) override;
    void notifyVodPlaybackStopped(int movieId);
    void notifyMediaUrlPlaybackStopped(const QString &url);
    bool isStbInStandBy() const;
    void cleanupAfterPreviousState(const Sdp::Schedule::StbState *previous);
    void startPlayback();

    Sdp::Schedule::Scheduler *scheduler() const;
    bool isRetryTimerActive() const;
    int attempts() const;

public Q_SLOTS:
    void reloadAndRestartIfInAccountGroup();
    void onEntryChanged(Sdp::Schedule::Entry *current, Sdp::Schedule::Entry *previous);
    void onStbStateChanged(const Sdp::Schedule::StbState *current, const Sdp::Schedule::StbState *previous);
    void onTryPlayback();
    void onPlayerStateChanged(int state);

private:
    friend class StbStateExecutorPrivate;
    friend class ScheduleLoad;
    std::unique_ptr<StbStateExecutorPrivate> d;
};

} // namespace Schedule
} // namespace Zu

#endif // STBSTATEEXECUTOR_H
