#ifndef ORVSDPPROGRAM_H
#define ORVSDPPROGRAM_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

class OrvSDPBTVModule;
class OrvSdpProgramSource;
class QModelIndex;

// Value view of one programme record: fields with fixed defaults, times and
// progress against application time, and the programme's recording,
// reminder, feedback and archive state as the broadcast-TV module tells it.
// Copies share the record.
//
// A view asks the source it was made with, or else the module set by
// setTvModule. With neither (an unattached view) every module question
// answers false, 0 or empty.

class OrvSdpProgram
{
public:
    // The module the views ask; set by the module while it lives.
    static void setTvModule(OrvSDPBTVModule *module);
    static OrvSDPBTVModule *tvModule();

    OrvSdpProgram();
    explicit OrvSdpProgram(const OrvDataStorageItem &item);
    // Not owned; it must outlive the view.
    OrvSdpProgram(const OrvDataStorageItem &item, OrvSdpProgramSource *source);

    OrvDataStorageItem dataItem() const { return m_item; }
    void setDataItem(const OrvDataStorageItem &item) { m_item = item; }
    bool isValid() const;

    int id() const;
    QString name() const;
    QString bundleName() const;
    unsigned int startTime_t() const;
    unsigned int endTime_t() const;
    QDateTime startTime() const;
    QDateTime endTime() const;
    QDate startDate() const;
    int channelId() const;
    int scheduleId() const;
    int accessLevelId() const;
    bool hasAccessLevel() const;
    QString posterFilename() const;
    // The poster's address; empty when the programme names no poster.
    QString posterPath() const;
    float imdbRating() const;
    float kinopoiskRating() const;
    QString metaContentId() const;
    bool hasMetaContent() const;

    bool isStartingInFuture() const;
    bool isCompleted() const;
    bool inProgress() const;
    // 0 to 1; 0 outside the programme's time and for a zero length.
    float progress() const;
    int secBeforeStartProgram() const;
    // Whole minutes since the start rounded up, then whole hours rounded up.
    int hoursTstvRequired() const;

    // Asked of the module.
    QString description(const QModelIndex &index) const;
    QString genreName() const;
    bool inLoadedEpg() const;
    bool inNpvrRecords() const;
    bool hasReminder() const;
    int feedback() const;
    // A positive feedback.
    bool isFavourite() const;
    bool isArchived() const;
    // A saved position inside the programme.
    bool hasOffset() const;
    bool isTstvRecorded() const;
    bool isTstvAvailable() const;
    bool isPLAvailable() const;
    bool isTSTVSupportedForChannel() const;
    bool isTSTVCanBeSubscribedForChannel() const;
    bool isPLSupportedForChannel() const;
    bool isPLCanBeSupportedForChannel() const;
    bool isNpvrSupportedForChannel() const;
    bool isAudioPidsSupportedForChannel() const;
    bool isSubtitlePidsSupportedForChannel() const;
    bool isNpvrRecorded() const;
    bool isScheduledForRecordByNpvr() const;
    bool isBundleScheduledForRecordByNpvr() const;
    bool isLpvrRecorded() const;
    bool isLpvrRecordedWithError() const;
    bool isScheduledForRecordByLpvr() const;
    // Ended, and started less than the module's time-shift depth ago.
    bool inTstvInterval() const;

    // Rules over the answers above; each stops at the first operand that
    // decides.
    bool channelSupportsPL() const;
    bool channelSupportsTSTV() const;
    bool isRecordedButTstvUnsubscribed() const;
    // A queued bundle's programme that has ended.
    bool isBundleRecorded() const;
    // Never for an ended programme outside the time-shift archive.
    bool canBeRecordedByNpvr() const;
    bool canBeRecordedByLpvr() const;
    bool isRecorded() const;
    bool belongsToLpvr() const;
    bool isScheduledForRecord() const;
    // Bytes: the network recording's "filesize" (KiB), else the local
    // recording's size.
    qint64 recordSize() const;

private:
    OrvSdpProgramSource *source() const;

    OrvDataStorageItem m_item;
    OrvSdpProgramSource *m_source = nullptr;
};

#endif // ORVSDPPROGRAM_H
