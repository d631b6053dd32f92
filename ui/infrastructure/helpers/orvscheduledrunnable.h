#ifndef ORVSCHEDULEDRUNNABLE_H
#define ORVSCHEDULEDRUNNABLE_H

// Work that the task scheduler runs at a moment of application time. When
// autoDelete is on (the default) the task holding the runnable deletes it.
class OrvScheduledRunnable
{
public:
    OrvScheduledRunnable() = default;
    virtual ~OrvScheduledRunnable();

    virtual void run() = 0;
    // Told once, after the last run of a periodic task with a repeat limit.
    virtual void onPeriodicTaskComplete();

    bool autoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

private:
    OrvScheduledRunnable(const OrvScheduledRunnable &) = delete;
    OrvScheduledRunnable &operator=(const OrvScheduledRunnable &) = delete;
    bool m_autoDelete = true;
};

#endif // ORVSCHEDULEDRUNNABLE_H
