#ifndef ORVPAUSEABLETIMER_H
#define ORVPAUSEABLETIMER_H

#include <QtCore/QBasicTimer>
#include <QtCore/QObject>

// A single-shot timer that can be paused and resumed, keeping the time
// left. Elapsed time comes from OrvUptimeClock, so tests can set a clock.
// A pause() with no time left ends the run and emits timeout() queued;
// a stop() or start() before delivery drops it.
class OrvPauseableTimer : public QObject
{
    Q_OBJECT
public:
    explicit OrvPauseableTimer(QObject *parent = nullptr);
    ~OrvPauseableTimer() override;

    void start();
    void start(int msec);
    void stop();
    bool pause();
    bool resume();

    bool isActive() const { return state == Active; }
    bool isPaused() const { return state == Paused; }
    int interval() const { return intervalMs; }
    // Takes effect at the next start().
    void setInterval(int msec) { intervalMs = msec; }
    int remainingTime() const { return remaining; }

Q_SIGNALS:
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum State {
        Inactive = 0,
        Active = 1,
        Paused = 2
    };

    QBasicTimer timer;
    qint64 lastStart = 0;
    int intervalMs = 0;
    int remaining = 0;
    State state = Inactive;
    // Counts runs, so a queued timeout of an ended run is not delivered
    // after a new start() or a stop().
    quint64 run = 0;
};

#endif // ORVPAUSEABLETIMER_H
