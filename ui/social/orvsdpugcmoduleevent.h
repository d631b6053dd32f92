#ifndef ORVSDPUGCMODULEEVENT_H
#define ORVSDPUGCMODULEEVENT_H

#include <QtCore/QHash>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

// A change of the user-upload module: 0 progress, 1 upload started, 2 task
// queued, 3 record deleted, 4 task finished, 5 error, 6 task stopped or
// copy failed; "id" names the record.
struct OrvSDPUGCModuleEvent
{
    QHash<QString, QVariant> data;
    int type = 0;
};

Q_DECLARE_METATYPE(OrvSDPUGCModuleEvent)

#endif // ORVSDPUGCMODULEEVENT_H
