#include "platform/typed/sdpseason.h"

#include "core/orvtime.h"


namespace Sdp {

namespace {
const SeasonVisibility *s_storage = nullptr;

QDateTime fromSeconds(unsigned int seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}
} // namespace

int Season::id(const OrvDataStorageItem &record)
{
    return record.valueAsInt("id", 0);
}

int Season::serialId() const
{
    const QList<int> serials = m_record.valueAsIntVector("series");
    return serials.isEmpty() ? -1 : serials.first();
}

bool Season::isExpectedSoon() const
{
    return m_record.valueAsBool("skoro", false);
}

bool Season::canPurchaseOnlyWhole() const
{
    return m_record.valueAsBool("isPurchaseAllOnly", false);
}

QVector<int> Season::packageIds() const
{
    return m_record.valueAsIntVector("packages");
}

QVector<int> Season::episodeIds() const
{
    return m_record.valueAsIntVector("movies");
}

QDateTime Season::startTime() const
{
    return fromSeconds(m_record.valueAsUInt("sDate", 0));
}

QDateTime Season::newestEpisodeStartTime() const
{
    return fromSeconds(m_record.valueAsUInt("newestEpisodeSdate", 0));
}

bool Season::isNewAndMain(const OrvDataStorageItem &record)
{
    return isNewAndMain(record, uint(orv_currentDateTime().toSecsSinceEpoch()));
}

bool Season::isNewAndMain(const OrvDataStorageItem &record, uint now)
{
    if (record.valueAsUInt("newDays", 0) <= now || record.valueAsBool("skoro", false))
        return false;
    return !s_storage || !s_storage->isSeasonHiddenFromMain(id(record));
}

void Season::setStorage(const SeasonVisibility *storage)
{
    s_storage = storage;
}

const SeasonVisibility *Season::storage()
{
    return s_storage;
}

} // namespace Sdp
