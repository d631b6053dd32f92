#ifndef SDPSCHEDULESCHEDULER_H
#define SDPSCHEDULESCHEDULER_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

namespace Sdp {
namespace Schedule {

class Entry;
class StbState;
class SchedulerPrivate;

// Decides from application time which entry of today's schedule runs and
// which of its states is current, and announces each change. It acts on
// nothing itself. Today's entries are taken at each midnight; an entry
// ends at its duration, at the next entry's time or at 23:59:59.999,
// whichever comes first. A state lasts at least one second.
//
// The signals are emitted directly, so listeners act before the scheduler
// goes on; a null current means the previous one ended with no successor.
// GUI thread only.
class Scheduler : public QObject
{
    Q_OBJECT
public:
    explicit Scheduler(QObject *parent = nullptr);
    // Ends the current entry and state with their signals.
    ~Scheduler() override;

    // Ends the current entry and state (with signals), deletes the old
    // entries and takes over the new ones.
    void setScheduleAndRestart(const QVector<Entry *> &schedule);
    // Stops the timer only; no signal, the current entry and state stay.
    void stop();
    void notifyVodPlaybackStopped(int contentId);
    void notifyMediaUrlPlaybackStopped(const QString &url);

    // The current entry and state (null when none), and the interval the
    // pending time-out was started with in ms (-1 when no timer runs).
    Entry *currentEntry() const;
    const StbState *currentStbState() const;
    qint64 timerInterval() const;
    bool isRebuildNeeded() const;
    // Today's entries in start order with their effective durations in ms.
    QVector<QPair<Entry *, qint64>> cachedEntries() const;

public Q_SLOTS:
    void onTimeout();

Q_SIGNALS:
    void entryChanged(Sdp::Schedule::Entry *current, Sdp::Schedule::Entry *previous);
    void stbStateChanged(const Sdp::Schedule::StbState *current, const Sdp::Schedule::StbState *previous);

private:
    friend class SchedulerPrivate;
    std::unique_ptr<SchedulerPrivate> d;
};

} // namespace Schedule
} // namespace Sdp

#endif // SDPSCHEDULESCHEDULER_H
