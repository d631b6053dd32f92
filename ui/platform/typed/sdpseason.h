#ifndef SDPSEASON_H
#define SDPSEASON_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDateTime>
#include <QtCore/QVector>

namespace Sdp {

// Tells whether a season is hidden from the main lists; the season storage
// of the VOD catalogue answers it.
class SeasonVisibility
{
public:
    virtual ~SeasonVisibility() = default;
    virtual bool isSeasonHiddenFromMain(int seasonId) const = 0;
};

// A view over one season record (a content bundle of a serial); copies
// share the record. A view without a record is invalid.
class Season
{
public:
    Season() = default;
    explicit Season(const OrvDataStorageItem &record) : m_record(record) { }

    bool isValid() const { return !m_record.isEmpty(); }
    OrvDataStorageItem record() const { return m_record; }
    int id() const { return id(m_record); }
    static int id(const OrvDataStorageItem &record);
    // -1 for a season of no serial.
    int serialId() const;
    bool isExpectedSoon() const;
    bool canPurchaseOnlyWhole() const;
    QVector<int> packageIds() const;
    QVector<int> episodeIds() const;
    QDateTime startTime() const;
    QDateTime newestEpisodeStartTime() const;

    // New at the application time, not announced and not hidden from the
    // main lists by the registered storage. A pass over many seasons reads
    // the time once and gives it as now (seconds since 1970).
    static bool isNewAndMain(const OrvDataStorageItem &record);
    static bool isNewAndMain(const OrvDataStorageItem &record, uint now);
    // Not owned; null (the start value) hides nothing.
    static void setStorage(const SeasonVisibility *storage);
    static const SeasonVisibility *storage();

private:
    OrvDataStorageItem m_record;
};

} // namespace Sdp

#endif // SDPSEASON_H
