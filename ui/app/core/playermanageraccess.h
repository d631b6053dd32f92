#ifndef PLAYERMANAGERACCESS_H
#define PLAYERMANAGERACCESS_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Zu {

// What the shell asks of the player manager: volume, stopping what plays,
// and the time-outs the configuration sets. The player manager installs
// itself; without one the shell's player steps are skipped.
class PlayerManagerAccess
{
public:
    virtual ~PlayerManagerAccess() = default;

    virtual void toggleMute() = 0;
    // delta is a fraction of the full range, negative to lower.
    virtual void addVolumeLevel(qreal delta) = 0;
    virtual void stopMedia() = 0;
    // True when nothing plays.
    virtual bool isStopped() const = 0;
    virtual void setCasInjectorTimeOut(int mediaType, int msecs) = 0;
    virtual void setPauseLiveValidPosDuration(int secs) = 0;
    virtual void setCheckVideoStreamTimeout(int msecs) = 0;
    virtual void setPauseLiveTimeout(int secs) = 0;
    virtual void setLocalPLEnabled(bool enabled) = 0;
    virtual void setInjectorStartTimeout(int msecs) = 0;
    // The id of the channel that played last; 0 when none did.
    virtual int lastChannelId() const = 0;
    // The address of the channel that played last; empty when none did or
    // a manager cannot tell.
    virtual QString lastChannelUrl() const { return QString(); }
    // What plays (OrvPlayerManager::MediaType) and why the last playback
    // stopped (1 it ended, 2 the user stopped it).
    virtual int currentMediaType() const = 0;
    virtual int lastStopReason() const = 0;
    virtual bool isVodOrTrailer() const = 0;
    virtual bool isTvLive() const = 0;
    virtual bool isBtvOrPauseLive() const = 0;
    // The "id" of the record that plays, and its address.
    virtual int currentItemId() const = 0;
    virtual QString currentUrl() const = 0;
    // The position and the length of what plays, in seconds; 0 when a
    // manager cannot tell.
    virtual float playingPosition() const { return 0; }
    virtual float playingDuration() const { return 0; }

    // Not owned; null until a player manager exists.
    static PlayerManagerAccess *instance();
    static void setInstance(PlayerManagerAccess *access);
};

} // namespace Zu

#endif // PLAYERMANAGERACCESS_H
