#ifndef ORVSDPPROGRAMSOURCE_H
#define ORVSDPPROGRAMSOURCE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

// The questions a programme view asks about its programme, by the
// broadcast-TV module's names. The views answer through the module by
// default; the list models hand in their own source so that the same rules
// run over whatever the model is given. Programme ids, schedule ids ("s_id")
// and channel ids are passed as the operation's name says.
class OrvSdpProgramSource
{
public:
    virtual ~OrvSdpProgramSource();

    // Invalid until loaded; not const, since asking may start the load.
    virtual QVariant description(const OrvDataStorageItem &program, const QModelIndex &index) = 0;
    virtual OrvDataStorageItem genreForProgram(const OrvDataStorageItem &program) const = 0;
    // Empty records when unknown.
    virtual OrvDataStorageItem programForId(OrvId programId) const = 0;
    virtual OrvDataStorageItem recordProgramForId(OrvId programId) const = 0;

    virtual bool isNotification(OrvId programId) const = 0;
    virtual int feedback(OrvId programId) const = 0;
    virtual bool isArchiveProgram(OrvId programId) const = 0;
    // Seconds into the programme; 0 when nothing was saved.
    virtual quint64 positionForTSTVorPVR(const OrvDataStorageItem &program) const = 0;

    virtual bool isProgramTSTVRecorded(const OrvDataStorageItem &program) const = 0;
    virtual bool isProgramTSTVAvailable(const OrvDataStorageItem &program) const = 0;
    virtual bool isProgramPLAvailable(const OrvDataStorageItem &program) const = 0;
    // The time-shift archive's depth in seconds.
    virtual int tstvDuration() const = 0;

    virtual bool isTSTVEnabledForId(OrvId channelId) const = 0;
    virtual bool isTSTVCanBeEnabledForId(OrvId channelId) const = 0;
    virtual bool isPLEnabledForId(OrvId channelId) const = 0;
    virtual bool isPLCanBeEnabledForId(OrvId channelId) const = 0;
    virtual bool isNPVREnabledForId(OrvId channelId) const = 0;
    virtual bool isAudioPIDsSupported(OrvId channelId) const = 0;
    virtual bool isSubtitlesPIDsSupported(OrvId channelId) const = 0;

    virtual bool isProgramNPVRRecorded(OrvId scheduleId) const = 0;
    virtual bool isProgramNPVRSheduledForRecord(OrvId scheduleId) const = 0;
    virtual bool isProgramBundleSheduledForRecord(OrvId scheduleId) const = 0;
    virtual bool isProgramLPVRRecorded(OrvId scheduleId) const = 0;
    virtual bool isProgramLPVRRecordedWithError(OrvId scheduleId) const = 0;
    virtual bool isProgramLPVRSheduledForRecord(OrvId scheduleId) const = 0;
    virtual bool isLPVREnabled() const = 0;
    // Bytes of the local recording; 0 without one.
    virtual qint64 lpvrRecordSize(OrvId scheduleId) const = 0;
};

#endif // ORVSDPPROGRAMSOURCE_H
