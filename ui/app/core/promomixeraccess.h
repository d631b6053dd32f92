#ifndef PROMOMIXERACCESS_H
#define PROMOMIXERACCESS_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>

namespace Zu {

// What the configuration sets on the promo band's recommendations mixer:
// its page sizes and rotation timings; the movies it shows now (the screen
// saver's movie cells and the promo band take them); and the rotation the
// promo band runs while it shows. The owner of the mixer installs it;
// without one the promo band settings are left alone.
class PromoMixerAccess
{
public:
    virtual ~PromoMixerAccess() = default;

    virtual void setPeriodicRotationInterval(int msecs) = 0;
    virtual void setPromotedPageSize(int size) = 0;
    virtual void setRecommendedPageSize(int size) = 0;
    virtual void setRotationOnShowEnabled(bool enabled) = 0;
    virtual void setRotationOnShowDelay(int msecs) = 0;
    virtual QList<OrvDataStorageItem> currentMovies() = 0;

    virtual void startRotate() = 0;
    virtual void stopRotate() = 0;
    // A user's move: a pending rotation on show is dropped and the periodic
    // one waits a full interval again.
    virtual void skipRotationOnShowAndRestartPeriodic() = 0;
    // Calls back after every change of the mix (new lists, a rotation), in
    // the receiver's thread, until the receiver is destroyed.
    virtual QMetaObject::Connection connectChanged(QObject *receiver, std::function<void()> callback) = 0;

    // Not owned; null until a mixer is installed.
    static PromoMixerAccess *instance();
    static void setInstance(PromoMixerAccess *access);
};

} // namespace Zu

#endif // PROMOMIXERACCESS_H
