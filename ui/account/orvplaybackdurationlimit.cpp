#include "account/orvplaybackdurationlimit.h"

#include "account/orvprofiledatachangelistener.h"
#include "account/orvprofileplayerstate.h"
#include "core/orvtime.h"

OrvPlaybackDurationLimit::OrvPlaybackDurationLimit(OrvProfileDataChangeListener *listener) : m_listener(listener)
{ }

OrvPlaybackDurationLimit::OrvPlaybackDurationLimit(int limit, int consumed, const QDateTime &timestamp,
                                                   OrvProfileDataChangeListener *listener)
    : m_limit(limit)
    , m_consumed(consumed)
    , m_timestamp(timestamp)
    , m_listener(listener)
{ }

OrvPlaybackDurationLimit::~OrvPlaybackDurationLimit() = default;

OrvPlaybackDurationLimit &OrvPlaybackDurationLimit::operator=(const OrvPlaybackDurationLimit &other)
{
    m_limit = other.m_limit;
    m_consumed = other.m_consumed;
    m_timestamp = other.m_timestamp;
    m_consumedUpdated = other.m_consumedUpdated;
    return *this;
}

bool OrvPlaybackDurationLimit::isEnabled() const
{
    return m_limit > 0;
}
int OrvPlaybackDurationLimit::limit() const
{
    return m_limit;
}
int OrvPlaybackDurationLimit::consumedDuration() const
{
    return m_consumed;
}
QDateTime OrvPlaybackDurationLimit::consumedTimestamp() const
{
    return m_timestamp;
}
int OrvPlaybackDurationLimit::remainingDuration() const
{
    return qMax(0, m_limit - m_consumed);
}
bool OrvPlaybackDurationLimit::isReached() const
{
    return m_consumed >= m_limit;
}
bool OrvPlaybackDurationLimit::consumedDurationUpdated() const
{
    return m_consumedUpdated;
}
void OrvPlaybackDurationLimit::clearConsumedDurationUpdated()
{
    m_consumedUpdated = false;
}

void OrvPlaybackDurationLimit::setLimit(int seconds)
{
    m_limit = seconds;
    if (m_listener)
        m_listener->notifyDataChanged();
}

void OrvPlaybackDurationLimit::disable()
{
    setLimit(0);
    resetConsumedDuration();
}

void OrvPlaybackDurationLimit::setConsumed(int seconds)
{
    m_consumed = seconds;
    m_timestamp = orv_currentDateTime();
    m_consumedUpdated = true;
}

void OrvPlaybackDurationLimit::resetConsumedDuration()
{
    setConsumed(0);
}
void OrvPlaybackDurationLimit::addToConsumed(int seconds)
{
    setConsumed(m_consumed + seconds);
}

void OrvPlaybackDurationLimit::resetConsumedIfDateChanged()
{
    if (m_timestamp.isValid() && m_timestamp.date() != orv_currentDate())
        resetConsumedDuration();
}

void OrvPlaybackDurationLimit::updateConsumedDuration(int msecs)
{
    if (m_timestamp.isValid() && m_timestamp.date() != orv_currentDate()) {
        resetConsumedDuration();
        return;
    }
    if (playerIsPlaying())
        addToConsumed(msecs / 1000);
}

bool OrvPlaybackDurationLimit::playerIsPlaying()
{
    const OrvProfilePlayerState *player = OrvProfilePlayerState::instance();
    return player && player->state() == OrvProfilePlayerState::Playing;
}
