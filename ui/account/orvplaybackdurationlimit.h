#ifndef ORVPLAYBACKDURATIONLIMIT_H
#define ORVPLAYBACKDURATIONLIMIT_H

#include <QtCore/QDateTime>

class OrvProfileDataChangeListener;

// A profile's daily viewing budget in seconds. It only counts: the profile
// engine offers it elapsed time, and it adds that time while the player
// plays. A limit of 0 or less switches it off. Changing the limit tells the
// owning profile's listener; changing the consumed time raises a flag that
// the profile turns into a dirty mark before its next flush.
class OrvPlaybackDurationLimit
{
public:
    explicit OrvPlaybackDurationLimit(OrvProfileDataChangeListener *listener);
    OrvPlaybackDurationLimit(int limit, int consumed, const QDateTime &timestamp, OrvProfileDataChangeListener *listener);
    virtual ~OrvPlaybackDurationLimit();

    // Copies the values; the listener stays the one of this budget.
    OrvPlaybackDurationLimit &operator=(const OrvPlaybackDurationLimit &other);

    bool isEnabled() const;
    int limit() const;
    int consumedDuration() const;
    QDateTime consumedTimestamp() const;
    int remainingDuration() const;
    bool isReached() const;
    bool consumedDurationUpdated() const;
    void clearConsumedDurationUpdated();

    void setLimit(int seconds);
    void disable();
    // Stamps now (application time) and raises the updated flag.
    void setConsumed(int seconds);
    void resetConsumedDuration();
    void addToConsumed(int seconds);
    void resetConsumedIfDateChanged();

    // Counts the whole seconds of msecs while the player plays; on the
    // first update of a new day it starts afresh instead.
    virtual void updateConsumedDuration(int msecs);

protected:
    OrvPlaybackDurationLimit(const OrvPlaybackDurationLimit &other) = delete;
    static bool playerIsPlaying();

private:
    int m_limit = 0;
    int m_consumed = 0;
    QDateTime m_timestamp;
    OrvProfileDataChangeListener *m_listener = nullptr;
    bool m_consumedUpdated = false;
};

#endif // ORVPLAYBACKDURATIONLIMIT_H
