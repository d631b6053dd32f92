#ifndef ORVPLAYBACKTIMERSOURCE_H
#define ORVPLAYBACKTIMERSOURCE_H

#include <QtCore/QObject>

// A single-shot or repeating timer of the playback classes. The program's
// timers are Qt timers; tests hand in a source whose timers record their
// intervals and fire on demand.
class OrvPlaybackTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setSingleShot(bool singleShot) = 0;
    virtual void setInterval(int msecs) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();
};

// Makes the timers; the timers belong to the parent given.
class OrvPlaybackTimerSource
{
public:
    virtual ~OrvPlaybackTimerSource() = default;
    virtual OrvPlaybackTimer *createTimer(QObject *parent) = 0;

    // The source of Qt timers; lives as long as the program.
    static OrvPlaybackTimerSource *qtTimers();
};

#endif // ORVPLAYBACKTIMERSOURCE_H
