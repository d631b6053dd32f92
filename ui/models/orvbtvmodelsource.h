#ifndef ORVBTVMODELSOURCE_H
#define ORVBTVMODELSOURCE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "livetv/orvsdpprogramsource.h"
#include "platform/client/orvdeltainfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

// What the list models ask of the broadcast-TV module. The module sits below
// the models, so the program installs an adapter over it; instance() is null
// until then, and the models treat a null source as an empty guide.
// Programme lists are ascending by "sdate"; records are the module's own.
// The per-programme questions are those of OrvSdpProgramSource, so that the
// models read a programme's state through OrvSdpProgram over their source.
class OrvBtvModelSource : public QObject, public OrvSdpProgramSource
{
    Q_OBJECT
public:
    // The recording kinds of setProgramRecorded.
    enum PVRType {
        LocalRecording = 0,
        NetworkRecording = 1
    };

    using QObject::QObject;

    static OrvBtvModelSource *instance();
    // Not owned; null clears it.
    static void setInstance(OrvBtvModelSource *source);

    virtual bool isReady() const = 0;

    // Programme selections.
    virtual QList<OrvDataStorageItem> epgForChannel(const QString &channelId) const = 0;
    virtual QList<OrvDataStorageItem> recommendedPrograms(OrvId channelId) const = 0;
    virtual QList<OrvDataStorageItem> favouritePrograms() const = 0;
    virtual QList<OrvDataStorageItem> recordedPrograms() const = 0;
    virtual QList<OrvDataStorageItem> olympicPrograms(int channelId) const = 0;
    virtual QList<OrvDataStorageItem> programReminders() const = 0;
    virtual QList<OrvDataStorageItem> allAvailablePrograms() const = 0;
    virtual bool hasMoreEPG(OrvId channelId) const = 0;
    virtual bool hasMoreEPGInPast(OrvId channelId) const = 0;
    // The new days arrive later as change events 11 (future) or 12 (past).
    virtual void loadMoreEPGForChannel(OrvId channelId, bool past) = 0;

    // The programme running now, next and before on a channel; empty records
    // when unknown. Cheap: the channel list asks them on every repaint.
    virtual OrvDataStorageItem currentProgramForChannel(OrvId channelId) const = 0;
    virtual OrvDataStorageItem nextProgramForChannel(OrvId channelId) const = 0;
    virtual OrvDataStorageItem previousProgramForChannel(OrvId channelId) const = 0;

    // One programme, beside the questions of OrvSdpProgramSource (whose
    // description() is invalid until loaded; the answer then comes as
    // setData(index, .., 37)).
    virtual QDateTime beginTimeForProgram(const OrvDataStorageItem &program) const = 0;
    virtual QDateTime endTimeForProgram(const OrvDataStorageItem &program) const = 0;
    virtual float progressForProgram(const OrvDataStorageItem &program) const = 0;
    virtual bool isProgramInProgress(const OrvDataStorageItem &program) const = 0;
    virtual QString timeShiftUrlForProgram(const OrvDataStorageItem &program) const = 0;
    virtual bool setFeedback(OrvId programId, int value) = 0;
    virtual int recordIdForShedule(OrvId scheduleId) const = 0;
    virtual bool isPpvProgram(const OrvDataStorageItem &program) const = 0;
    virtual bool isPpvProgramPurshased(const OrvDataStorageItem &program) const = 0;
    virtual int ppvProgramPrice(const OrvDataStorageItem &program) const = 0;

    // User actions on a programme; true when the module accepted them.
    virtual bool addProgramReminder(const OrvDataStorageItem &program) = 0;
    virtual bool removeProgramReminder(OrvId programId) = 0;
    virtual bool setProgramRecorded(const OrvDataStorageItem &program, bool recorded, PVRType type) = 0;
    virtual bool setProgramBundleRecorded(OrvId scheduleId, bool recorded) = 0;
    virtual bool archiveRecordedProgram(OrvId programId, bool archived) = 0;
    virtual bool buyPpvProgram(OrvId scheduleId, const QString &ppvExternalId) = 0;

    // Channel selections; "ALL_CATEGORY" and "FAVOURITE_CHANNELS_CATEGORY"
    // are answered by the genre selections too.
    virtual QList<OrvDataStorageItem> channels(const QString &subject, bool ignoreProfile, bool subscribedOnly) const = 0;
    virtual QList<OrvDataStorageItem> favouriteChannels() const = 0;
    virtual QList<OrvDataStorageItem> channelsForTest(const QString &packageId) const = 0;
    virtual bool hasChannelsForTest(const QString &packageId) const = 0;
    virtual QList<OrvDataStorageItem> channelsByPackage(const QString &packageId) const = 0;
    virtual QList<OrvDataStorageItem> channelsWithCurrentProgramGenre(const QString &genreId) const = 0;
    virtual QList<OrvDataStorageItem> channelsWithCurrentProgramCategory(const QString &categoryId) const = 0;
    // Genre and category records of the programmes running now.
    virtual QList<OrvDataStorageItem> currentProgramsGenres() const = 0;
    virtual QList<OrvDataStorageItem> currentProgramsCategories() const = 0;

    // One channel.
    virtual OrvDataStorageItem channelForId(OrvId channelId) const = 0;
    virtual OrvDataStorageItem channelForProgram(const OrvDataStorageItem &program) const = 0;
    virtual QString channelNumberForId(OrvId channelId) const = 0;
    virtual int channelIntegerNumberForId(OrvId channelId) const = 0;
    virtual QString channelUrlForId(OrvId channelId) const = 0;
    virtual QString pipUrlForId(OrvId channelId) const = 0;
    virtual bool isChannelAccessPermited(const OrvDataStorageItem &channel) const = 0;
    virtual bool isChannelProtected(OrvId channelId) const = 0;
    virtual bool isChannelSubscribed(OrvId channelId) const = 0;
    virtual bool isPpvEnabledForId(OrvId channelId) const = 0;
    virtual bool hasDvbUrl(OrvId channelId) const = 0;
    // False without a current profile or when the profile refused.
    virtual bool setChannelFavourite(int channelId, bool favourite) = 0;

Q_SIGNALS:
    void dataUpdated();
    void changeEvent(OrvSDPBTVModuleEvent event);
    void deltaLoaded(OrvDeltaInfo info);
    void currentProgramChanged(OrvId channelId);
};

#endif // ORVBTVMODELSOURCE_H
