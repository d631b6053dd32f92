#ifndef ORVBTVMODULESOURCE_H
#define ORVBTVMODULESOURCE_H

#include "models/orvbtvmodelsource.h"

#include <memory>

class OrvSDPBTVModule;

// The models' broadcast-TV source over the real module: every call goes to
// the module as it stands, and the module's dataUpdated, changeEvent,
// deltaLoaded and currentProgramChanged reach the source's signals of the
// same names. Make it a child of the module (the program does), so that it
// never outlives what it asks; a source whose module is gone answers empty.
class OrvBtvModuleSource : public OrvBtvModelSource
{
    Q_OBJECT
public:
    explicit OrvBtvModuleSource(OrvSDPBTVModule *module, QObject *parent = nullptr);
    ~OrvBtvModuleSource() override;

    OrvSDPBTVModule *module() const;

    bool isReady() const override;

    QList<OrvDataStorageItem> epgForChannel(const QString &channelId) const override;
    QList<OrvDataStorageItem> recommendedPrograms(OrvId channelId) const override;
    QList<OrvDataStorageItem> favouritePrograms() const override;
    QList<OrvDataStorageItem> recordedPrograms() const override;
    QList<OrvDataStorageItem> olympicPrograms(int channelId) const override;
    QList<OrvDataStorageItem> programReminders() const override;
    QList<OrvDataStorageItem> allAvailablePrograms() const override;
    bool hasMoreEPG(OrvId channelId) const override;
    bool hasMoreEPGInPast(OrvId channelId) const override;
    void loadMoreEPGForChannel(OrvId channelId, bool past) override;

    OrvDataStorageItem currentProgramForChannel(OrvId channelId) const override;
    OrvDataStorageItem nextProgramForChannel(OrvId channelId) const override;
    OrvDataStorageItem previousProgramForChannel(OrvId channelId) const override;

    QDateTime beginTimeForProgram(const OrvDataStorageItem &program) const override;
    QDateTime endTimeForProgram(const OrvDataStorageItem &program) const override;
    float progressForProgram(const OrvDataStorageItem &program) const override;
    bool isProgramInProgress(const OrvDataStorageItem &program) const override;
    QVariant description(const OrvDataStorageItem &program, const QModelIndex &index) override;
    OrvDataStorageItem genreForProgram(const OrvDataStorageItem &program) const override;
    OrvDataStorageItem programForId(OrvId programId) const override;
    OrvDataStorageItem recordProgramForId(OrvId programId) const override;
    int tstvDuration() const override;
    QString timeShiftUrlForProgram(const OrvDataStorageItem &program) const override;
    bool isNotification(OrvId programId) const override;
    int feedback(OrvId programId) const override;
    bool setFeedback(OrvId programId, int value) override;
    bool isArchiveProgram(OrvId programId) const override;
    bool isProgramTSTVRecorded(const OrvDataStorageItem &program) const override;
    bool isProgramTSTVAvailable(const OrvDataStorageItem &program) const override;
    bool isProgramPLAvailable(const OrvDataStorageItem &program) const override;
    bool isProgramNPVRRecorded(OrvId scheduleId) const override;
    bool isProgramLPVRRecorded(OrvId scheduleId) const override;
    bool isProgramLPVRRecordedWithError(OrvId scheduleId) const override;
    bool isProgramNPVRSheduledForRecord(OrvId scheduleId) const override;
    bool isProgramLPVRSheduledForRecord(OrvId scheduleId) const override;
    bool isProgramBundleSheduledForRecord(OrvId scheduleId) const override;
    bool isLPVREnabled() const override;
    int recordIdForShedule(OrvId scheduleId) const override;
    qint64 lpvrRecordSize(OrvId scheduleId) const override;
    quint64 positionForTSTVorPVR(const OrvDataStorageItem &program) const override;
    bool isPpvProgram(const OrvDataStorageItem &program) const override;
    bool isPpvProgramPurshased(const OrvDataStorageItem &program) const override;
    int ppvProgramPrice(const OrvDataStorageItem &program) const override;

    bool addProgramReminder(const OrvDataStorageItem &program) override;
    bool removeProgramReminder(OrvId programId) override;
    bool setProgramRecorded(const OrvDataStorageItem &program, bool recorded, PVRType type) override;
    bool setProgramBundleRecorded(OrvId scheduleId, bool recorded) override;
    bool archiveRecordedProgram(OrvId programId, bool archived) override;
    bool buyPpvProgram(OrvId scheduleId, const QString &ppvExternalId) override;

    QList<OrvDataStorageItem> channels(const QString &subject, bool ignoreProfile, bool subscribedOnly) const override;
    QList<OrvDataStorageItem> favouriteChannels() const override;
    QList<OrvDataStorageItem> channelsForTest(const QString &packageId) const override;
    bool hasChannelsForTest(const QString &packageId) const override;
    QList<OrvDataStorageItem> channelsByPackage(const QString &packageId) const override;
    QList<OrvDataStorageItem> channelsWithCurrentProgramGenre(const QString &genreId) const override;
    QList<OrvDataStorageItem> channelsWithCurrentProgramCategory(const QString &categoryId) const override;
    QList<OrvDataStorageItem> currentProgramsGenres() const override;
    QList<OrvDataStorageItem> currentProgramsCategories() const override;

    OrvDataStorageItem channelForId(OrvId channelId) const override;
    OrvDataStorageItem channelForProgram(const OrvDataStorageItem &program) const override;
    QString channelNumberForId(OrvId channelId) const override;
    int channelIntegerNumberForId(OrvId channelId) const override;
    QString channelUrlForId(OrvId channelId) const override;
    QString pipUrlForId(OrvId channelId) const override;
    bool isChannelAccessPermited(const OrvDataStorageItem &channel) const override;
    bool isChannelProtected(OrvId channelId) const override;
    bool isChannelSubscribed(OrvId channelId) const override;
    bool isTSTVEnabledForId(OrvId channelId) const override;
    bool isTSTVCanBeEnabledForId(OrvId channelId) const override;
    bool isPLEnabledForId(OrvId channelId) const override;
    bool isPLCanBeEnabledForId(OrvId channelId) const override;
    bool isNPVREnabledForId(OrvId channelId) const override;
    bool isPpvEnabledForId(OrvId channelId) const override;
    bool hasDvbUrl(OrvId channelId) const override;
    bool isAudioPIDsSupported(OrvId channelId) const override;
    bool isSubtitlesPIDsSupported(OrvId channelId) const override;
    bool setChannelFavourite(int channelId, bool favourite) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif // ORVBTVMODULESOURCE_H
