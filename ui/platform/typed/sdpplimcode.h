#ifndef SDPPLIMCODE_H
#define SDPPLIMCODE_H

#include "platform/typed/sdpsdpdevice.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {

// The online-video promo code answer, as "plimCode" reads it.
struct PlimCode
{
    int id = -1;
    QString promocode;
    bool is_activated = false;
};

// The online-video migration answer, as "migrationPossibility" reads it.
struct PlimPossibility
{
    QString is_newui_migration_possible;
    QString is_newui_migration_after_rollback_possible;
    QVector<SdpDevice> devices;
};

} // namespace Sdp

#endif // SDPPLIMCODE_H
