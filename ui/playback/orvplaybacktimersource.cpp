#include "playback/orvplaybacktimersource.h"

#include <QtCore/QTimer>

namespace {

class OrvQtPlaybackTimer : public OrvPlaybackTimer
{
public:
    explicit OrvQtPlaybackTimer(QObject *parent) : OrvPlaybackTimer(parent), m_timer(this)
    {
        connect(&m_timer, &QTimer::timeout, this, &OrvPlaybackTimer::timeout);
    }

    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    void setInterval(int msecs) override { m_timer.setInterval(msecs); }
    int interval() const override { return m_timer.interval(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class OrvQtPlaybackTimerSource : public OrvPlaybackTimerSource
{
public:
    OrvPlaybackTimer *createTimer(QObject *parent) override { return new OrvQtPlaybackTimer(parent); }
};

} // namespace

OrvPlaybackTimerSource *OrvPlaybackTimerSource::qtTimers()
{
    static OrvQtPlaybackTimerSource playbackQtTimerSource;
    return &playbackQtTimerSource;
}

#include "moc_orvplaybacktimersource.cpp"
