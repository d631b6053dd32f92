#ifndef BTVSOURCEDOUBLE_H
#define BTVSOURCEDOUBLE_H

#include "models/orvbtvmodelsource.h"

#include <QtCore/QHash>

// A broadcast-TV source with programmes set by the test; installs itself as
// the instance while it lives.
class BtvSourceDouble : public OrvBtvModelSource
{
public:
    BtvSourceDouble() { setInstance(this); }
    ~BtvSourceDouble() override { setInstance(nullptr); }

    QHash<OrvId, OrvDataStorageItem> currentPrograms;

    OrvDataStorageItem currentProgramForChannel(OrvId channelId) const override { return currentPrograms.value(channelId); }
};

#endif // BTVSOURCEDOUBLE_H
