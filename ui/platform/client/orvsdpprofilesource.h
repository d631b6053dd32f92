#ifndef ORVSDPPROFILESOURCE_H
#define ORVSDPPROFILESOURCE_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QObject>

// What the platform client needs of the user-profile engine.
class OrvSdpProfileSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void load() = 0;
    virtual void reloadProfilesAndNotify() = 0;
    // Ids of the access levels in display order, up to the current
    // profile's maximum level (with true, false).
    virtual QList<OrvId> accessLevelsId(bool ascending, bool all) const = 0;

Q_SIGNALS:
    void profilesLoaded();
};

#endif // ORVSDPPROFILESOURCE_H
