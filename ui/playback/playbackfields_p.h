#ifndef PLAYBACKFIELDS_P_H
#define PLAYBACKFIELDS_P_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QVariant>

namespace Zu {
namespace PlaybackFields {

// A whole-number field of a platform record; the fallback when it is
// missing or not a number.
inline int intField(const OrvDataStorageItem &record, const char *name, int fallback = 0)
{
    if (record.isEmpty() || !record.contains(name))
        return fallback;
    bool ok = false;
    const int value = record.value(name).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace PlaybackFields
} // namespace Zu

#endif // PLAYBACKFIELDS_P_H
