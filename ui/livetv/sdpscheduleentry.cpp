#include "livetv/sdpscheduleentry.h"

namespace Sdp {
namespace Schedule {

Entry::Builder::Builder() : m_entry(new Entry)
{ }

Entry::Builder::~Builder() = default;

Entry::Builder &Entry::Builder::isLoop(bool loop)
{
    m_entry->m_loop = loop;
    return *this;
}

Entry::Builder &Entry::Builder::duration(int seconds)
{
    m_entry->m_duration = seconds;
    return *this;
}

Entry::Builder &Entry::Builder::isRcuBlocked(bool blocked)
{
    m_entry->m_rcuBlocked = blocked;
    return *this;
}

Entry::Builder &Entry::Builder::hour(int hour)
{
    m_entry->m_time.hour = hour;
    return *this;
}

Entry::Builder &Entry::Builder::minute(int minute)
{
    m_entry->m_time.minute = minute;
    return *this;
}

Entry::Builder &Entry::Builder::month(int month)
{
    m_entry->m_time.month = month;
    return *this;
}

Entry::Builder &Entry::Builder::dayOfMonth(int day)
{
    m_entry->m_time.dayOfMonth = day;
    return *this;
}

Entry::Builder &Entry::Builder::addDayOfWeek(Qt::DayOfWeek day)
{
    m_entry->m_time.daysOfWeek.append(day);
    return *this;
}

Entry::Builder &Entry::Builder::addStbState(StbState::Type type)
{
    m_entry->m_states.append(StbState::Builder().type(type).build());
    return *this;
}

Entry::Builder &Entry::Builder::addStbState(const StbState &state)
{
    m_entry->m_states.append(state);
    return *this;
}

Entry *Entry::Builder::build()
{
    Entry *entry = m_entry.release();
    m_entry.reset(new Entry);
    return entry;
}

} // namespace Schedule
} // namespace Sdp
