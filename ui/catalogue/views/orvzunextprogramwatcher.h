#ifndef ORVZUNEXTPROGRAMWATCHER_H
#define ORVZUNEXTPROGRAMWATCHER_H

#include <QtCore/QObject>
#include <QtCore/QString>

class QTimer;

// A one-shot alarm for the start of a channel's next programme, so that a
// screen can refresh what it shows of the current one. Times come from
// application time, shortened by the fast-time multiplier. A start that
// lies beyond the timer's range is waited for in steps of that range.
// GUI thread only.
class OrvZuNextProgramWatcher : public QObject
{
    Q_OBJECT
public:
    explicit OrvZuNextProgramWatcher(QObject *parent = nullptr);
    ~OrvZuNextProgramWatcher() override;

    // The channel id in decimal. Restarts a running alarm; a channel
    // without a next programme to come leaves the alarm as it was.
    void start(const QString &channelId);
    void stop();
    bool isActive() const;

Q_SIGNALS:
    // Once per start.
    void nextProgramOccurred();

private:
    // False (with a warning) when the start is not ahead.
    bool arm(qint64 startSeconds);
    void onTimeout();

    QTimer *m_timer;
    // Seconds since 1970 of the awaited start.
    qint64 m_start = 0;
    // The interval was cut to the timer's range.
    bool m_clipped = false;
};

#endif // ORVZUNEXTPROGRAMWATCHER_H
