#ifndef SDPSCHEDULEENTRY_H
#define SDPSCHEDULEENTRY_H

#include "livetv/sdpschedulestbstate.h"
#include "livetv/sdpscheduletimeexpression.h"

#include <QtCore/QVector>

#include <memory>

namespace Sdp {
namespace Schedule {

// One scheduled entry: from its time, its states one after another (again
// from the first when it loops) until its duration or the next entry.
class Entry
{
public:
    class Builder
    {
    public:
        Builder();
        ~Builder();
        Builder(const Builder &) = delete;
        Builder &operator=(const Builder &) = delete;

        Builder &isLoop(bool loop);
        Builder &duration(int seconds);
        Builder &isRcuBlocked(bool blocked);
        Builder &hour(int hour);
        Builder &minute(int minute);
        Builder &month(int month);
        Builder &dayOfMonth(int day);
        Builder &addDayOfWeek(Qt::DayOfWeek day);
        Builder &addStbState(StbState::Type type);
        Builder &addStbState(const StbState &state);
        // Hands the entry over (the caller owns it) and leaves the builder
        // empty: further calls start a new entry.
        Entry *build();

    private:
        std::unique_ptr<Entry> m_entry;
    };

    bool isLoop() const { return m_loop; }
    int duration() const { return m_duration; }
    bool hasDuration() const { return m_duration != -1; }
    bool isRcuBlocked() const { return m_rcuBlocked; }
    QTime time() const { return m_time.time(); }
    bool isExpectedToday() const { return m_time.isExpectedToday(); }
    TimeExpression timeExpression() const { return m_time; }
    int stbStateCount() const { return m_states.size(); }
    bool hasStbStates() const { return !m_states.isEmpty(); }
    // Index within 0 .. stbStateCount() - 1.
    const StbState *firstStbState() const { return &m_states.first(); }
    const StbState *stbStateAt(int index) const { return &m_states.at(index); }

private:
    bool m_loop = false;
    int m_duration = -1;
    bool m_rcuBlocked = false;
    QVector<StbState> m_states;
    TimeExpression m_time;
};

} // namespace Schedule
} // namespace Sdp

#endif // SDPSCHEDULEENTRY_H
