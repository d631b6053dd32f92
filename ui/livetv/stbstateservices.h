#ifndef STBSTATESERVICES_H
#define STBSTATESERVICES_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "core/orvid.h"
#include "core/orvstb.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Zu {
namespace Schedule {

// What the device state executor asks of the application controller, the
// player manager, the VOD catalogue and the VOD playback service. The
// program installs one implementation; null means the device is not driven
// by a schedule.
class StbStateServices : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static StbStateServices *instance();
    // Not owned.
    static void setInstance(StbStateServices *services);

    // Application controller.
    virtual void playChannelById(int channelId) = 0;
    // True when playback was started.
    virtual bool playMediaUrl(const QString &url) = 0;
    virtual void stopVideoPlayback() = 0;
    virtual void setPlayLastChannelAfterStop(bool play) = 0;
    virtual void enterStandBy(OrvStb::PowerStateChangeReason reason) = 0;
    virtual void leaveStandBy(OrvStb::PowerStateChangeReason reason) = 0;
    // Player manager: state 0, 6 or 7.
    virtual bool isPlayerStopped() const = 0;
    // VOD catalogue: an empty record for an unknown movie.
    virtual OrvDataStorageItem movie(OrvId movieId) const = 0;
    // VOD playback service.
    virtual void playEvenIfNotPurchased(const OrvDataStorageItem &movie) = 0;

Q_SIGNALS:
    // The player manager's state; 2 once playback runs.
    void playerStateChanged(int state);
};

} // namespace Schedule
} // namespace Zu

#endif // STBSTATESERVICES_H
