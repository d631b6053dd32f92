#ifndef ORVSDPPROGRAM_H
#define ORVSDPPROGRAM_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

// Value view of one programme record: fields with fixed defaults, times and
// progress against application time. Copies share the record.
class OrvSDPBTVModule;

class OrvSdpProgram
{
public:
    // The module the views ask; set by the module while it lives.
    static void setTvModule(OrvSDPBTVModule *module);
    static OrvSDPBTVModule *tvModule();

    OrvSdpProgram();
    explicit OrvSdpProgram(const OrvDataStorageItem &item);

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

private:
    OrvDataStorageItem m_item;
};

#endif // ORVSDPPROGRAM_H
