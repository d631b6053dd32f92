#ifndef DRALOSDK_PLAYBACKSIMULATION_P_H
#define DRALOSDK_PLAYBACKSIMULATION_P_H

// The unscripted player: what a device reports for a play request.
// - An address it reaches (a file it opens, a TCP port that accepts) opens
//   OpenDelayMs after the request: tracks updated, the duration when known,
//   audio and video started, then the first picture.
// - One it cannot reach gives an error event: payload 3 for a file that does
//   not exist or an HTTP 404 or 410, 1 for a connection closed before an
//   answer, 0 for any other failure (other HTTP errors among them), 4 when
//   the connection does not answer within the start time-out (the
//   request's, or DefaultStartTimeoutMs). A failed network request of the
//   main player is also kept in its request errors.
// - HTTP and HTTPS addresses are reached when the server answers the
//   request with a success status; other TCP schemes when a connection opens.
// - Once open, the position runs with the clock at the set speed; a known
//   duration (a transport stream file's own, else the duration hint) ends in
//   end-of-file followed by video and audio stopped; a seek or a rewind
//   from there starts them again. Rewinding to the start plays on at
//   speed 1 (a speed event). Multicast and DVB addresses cannot be probed:
//   they open.
// - A live stream (no known duration, asked for at a negative position or
//   as pause-live) counts its position from the live point: 0 is live,
//   negative is the past. The live point moves on with the clock, so the
//   position runs at the set speed minus 1: it stays put while playing,
//   falls back while paused and rewinding, and fast forward that reaches
//   the live point plays on there at speed 1 (a speed event).
// Time is the host clock (clockMs()); a test freezes it and moves it with
// TestControl::advanceClock. The device's callers use one thread, and so
// does this: the thread of the first play request. The main and the
// picture-in-picture player each have one.

#include <dralosdk/player.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class QNetworkAccessManager;
class QNetworkReply;

namespace DraloSdk {
namespace Host {

// The stream the unscripted player runs, under the host mutex.
struct SimulatedStream
{
    enum Phase {
        Idle,
        Probing, // waiting for the connection
        Reached, // waiting for the opening delay
        Open,
        Ended,
        Failed
    };

    Phase phase = Idle;
    quint64 generation = 0; // tells a probe of this request from older ones
    QUrl url;
    quint32 sessionId = 0;
    qint64 requestedAt = 0;
    qint64 reachedAt = 0;
    qint64 timeoutAt = 0;
    int errorPayload = 0;
    bool errorSent = false;
    double duration = -1; // seconds, negative when unknown
    double anchorPosition = 0;
    qint64 anchorClock = 0;
    double speed = 1;
    bool fromLive = false; // positions relative to the live point

    // Seconds at the clock time: within 0 .. duration, or at most 0 from
    // the live point.
    double positionAt(qint64 now) const;
};

class PlaybackSimulation : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 OpenDelayMs = 300;
    static constexpr qint64 DefaultStartTimeoutMs = 10000;

    enum Target {
        Main,
        Pip
    };

    // Created on first use, on the calling thread; never deleted, as the
    // player it serves.
    static PlaybackSimulation *instance(Target target = Main);

    // These take the host mutex themselves and emit after releasing it.
    void start(const Player::PlayArgs &args, double durationHint);
    void stop();
    void seek(double seconds);
    void changeSpeed(double speed);
    // Emits what has fallen due and sets the timer for what comes next.
    void runDue();

private:
    struct Emission
    {
        int code = -1; // -1: first picture displayed
        int payload = 0;
    };

    explicit PlaybackSimulation(Target target);
    // The stream of this simulation's player; under the host mutex.
    SimulatedStream &stream() const;
    void probe(const QUrl &url, quint64 generation);
    void probeHttp(const QUrl &url, quint64 generation);
    void onHttpAnswer(QNetworkReply *reply, quint64 generation);
    // errorPayload < 0: reached.
    void probeFinished(quint64 generation, int errorPayload, const QString &error);
    // Abandons the connection of an older request.
    void dropProbe();
    // Under the lock: what falls due now, and the timer for the next step.
    QList<Emission> dueEmissions(qint64 now);
    QList<Emission> stoppedEmissions() const;
    void deliver(const QList<Emission> &emissions, const QUrl &url, quint32 sessionId);

    const Target m_target;
    QTimer m_timer;
    quint64 m_generations = 0;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QObject> m_probe; // the socket or reply of the current probe
};

} // namespace Host
} // namespace DraloSdk

#endif // DRALOSDK_PLAYBACKSIMULATION_P_H
