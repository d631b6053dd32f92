#ifndef ORVSDPBTVMODULE_RECORDINGS_P_H
#define ORVSDPBTVMODULE_RECORDINGS_P_H

#include "livetv/orvlocalpvrcontroller.h"
#include "livetv/orvprogramremindersmanager.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>

class OrvSDP;

// The recording and reminder state of the broadcast-TV module.
class OrvSDPBTVModuleRecordings
{
public:
    OrvSDP *client = nullptr;
    OrvDataStorage bundles;
    OrvDataStorage localRecords;
    mutable QList<OrvDataStorageItem> recordedList;
    OrvLocalPVRController controller;
    OrvProgramRemindersManager reminders;
    bool remindersManagerMode = false;
    QMetaObject::Connection nearestConnection;
    QMetaObject::Connection changeConnection;
};

#endif // ORVSDPBTVMODULE_RECORDINGS_P_H
