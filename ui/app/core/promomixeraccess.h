#ifndef PROMOMIXERACCESS_H
#define PROMOMIXERACCESS_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>

namespace Zu {

// What the configuration sets on the promo band's recommendations mixer:
// its page sizes and rotation timings, and the movies it shows now (the
// screen saver's movie cells take them). The owner of the mixer installs
// it; without one the promo band settings are left alone.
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

    // Not owned; null until a mixer is installed.
    static PromoMixerAccess *instance();
    static void setInstance(PromoMixerAccess *access);
};

} // namespace Zu

#endif // PROMOMIXERACCESS_H
