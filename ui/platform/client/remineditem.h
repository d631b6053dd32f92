#ifndef REMINEDITEM_H
#define REMINEDITEM_H

#include "core/orvid.h"

#include <QtCore/QHash>
#include <QtCore/QMetaType>

// A programme reminder of a profile. Times are seconds since 1970-01-01
// UTC. Reminder sets are keyed by the programme id.
class ReminedItem
{
public:
    int programId = 0;
    int channelId = 0;
    quint32 startTime = 0;
    quint32 endTime = 0;
    // Raised already, or started before the reminders were set.
    bool shown = false;

    friend bool operator==(const ReminedItem &a, const ReminedItem &b)
    {
        return a.programId == b.programId && a.channelId == b.channelId && a.startTime == b.startTime && a.endTime == b.endTime
               && a.shown == b.shown;
    }
    friend bool operator!=(const ReminedItem &a, const ReminedItem &b) { return !(a == b); }
};

using ReminedItems = QHash<OrvId, ReminedItem>;

Q_DECLARE_METATYPE(ReminedItem)

#endif // REMINEDITEM_H
