#ifndef ORVSETTINGSCHANNELSOURCE_H
#define ORVSETTINGSCHANNELSOURCE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>

// The channel line-up that a profile's channel access list shows: every
// channel of the broadcast-TV module, whatever the profile may see or the
// account subscribes to. Records carry "bcid", "num" and "bcname".
class OrvSettingsChannelSource
{
public:
    virtual ~OrvSettingsChannelSource() = default;

    virtual QList<OrvDataStorageItem> allChannels() const = 0;
    virtual OrvDataStorageItem channelForId(const OrvId &id) const = 0;

    // The installed source, else one over OrvSDPBTVModule::instance() (no
    // channels while there is no module).
    static OrvSettingsChannelSource *instance();
    // Not owned; null goes back to the module.
    static void setInstance(OrvSettingsChannelSource *source);
};

#endif // ORVSETTINGSCHANNELSOURCE_H
