#ifndef ORVDRALOSDKSYSTEM_H
#define ORVDRALOSDKSYSTEM_H

#include "orvframework_export.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// The calls of the SDK device that act on the whole machine: restart, the
// system clock and the pause before standby. A host build only logs and
// records them; a device build (ORV_DEVICE_SYSTEM_CALLS) makes the real
// calls. Tests install their own.
class ORVFRAMEWORK_EXPORT OrvDraloSdkSystem
{
public:
    virtual ~OrvDraloSdkSystem();

    // Writes the file systems to disk and restarts the machine.
    virtual void syncAndReboot();
    // Sets the system clock; false with the reason in errorText.
    virtual bool setClock(qint64 secondsSinceEpoch, QString *errorText);
    // The one-second pause before the standby profile.
    virtual void waitBeforeStandby();

    // What a host build was asked to do, in order.
    QStringList calls() const { return m_calls; }

    // The installed object; a default one when none is installed. The
    // installer keeps ownership; null restores the default.
    static OrvDraloSdkSystem *instance();
    static void setInstance(OrvDraloSdkSystem *system);

protected:
    QStringList m_calls;
};

#endif // ORVDRALOSDKSYSTEM_H
