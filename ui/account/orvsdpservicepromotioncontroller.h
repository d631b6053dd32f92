#ifndef ORVSDPSERVICEPROMOTIONCONTROLLER_H
#define ORVSDPSERVICEPROMOTIONCONTROLLER_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QMultiMap>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>

class OrvSdpServiceControl;

// Follows the promoted services of the account (their state records carry
// "isPromoService"): answers whether a service is promoted, gives the
// promotion's name and description, and as the end of a promotion comes
// near has the controller warn, every "notifyTimeout" seconds, until it
// ends. Warnings fall due on the application's time tick, one per tick.
class OrvSDPServicePromotionController : public QObject
{
    Q_OBJECT
public:
    // The controller is the parent.
    explicit OrvSDPServicePromotionController(OrvSdpServiceControl *services);

    void invalidatePromotionState();
    bool isServicePromoted(OrvId serviceId) const;
    QString promotionNameForServiceId(OrvId serviceId) const;
    QString promotionDescriptionForServiceId(OrvId serviceId) const;
    OrvDataStorageItem activeServiceObjectForId(OrvId serviceId) const;
    void addNewPromotion(const OrvDataStorageItem &state);

    // Due times (seconds since 1970) of the pending warnings.
    QMultiMap<unsigned int, OrvId> schedule() const { return m_schedule; }

public Q_SLOTS:
    void onTimeTick();

private:
    void scheduleWarning(unsigned int time, OrvId serviceId);

    OrvSdpServiceControl *m_services;
    QMultiMap<unsigned int, OrvId> m_schedule;
    QSet<OrvId> m_promoted;
};

#endif // ORVSDPSERVICEPROMOTIONCONTROLLER_H
