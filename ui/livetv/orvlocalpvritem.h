#ifndef ORVLOCALPVRITEM_H
#define ORVLOCALPVRITEM_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

// One local recording. Times are seconds since 1970-01-01 UTC; the schedule
// id is the key everywhere; program keeps the programme's "id", "clogo",
// "name" and "al" for the stored row.
class OrvLocalPVRItem
{
public:
    OrvId scheduleId;
    OrvId channelId;
    QUrl channelUrl;
    int bitrate = 1;
    qint64 size = 0;
    quint32 startTime = 0;
    quint32 endTime = 0;
    QString description;
    OrvDataStorageItem program;
};

#endif // ORVLOCALPVRITEM_H
