#include "vod/orvnewepisodesinwatchedserialstracker.h"

#include "core/json.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "vod/orvserialhierarchy.h"

#include <QtCore/QVariantMap>

namespace Orv {

namespace {

const char kTrackerTag[] = "NEW_EPISODES_IN_WATCHED_SERIALS:";
const char kPersistenterTag[] = "VOD_DATA_PERSISTENTER:";
const char kRegistryKey[] = "EpisodesCountInWatchedSerials";

} // namespace

NewEpisodesInWatchedSerialsTracker::NewEpisodesInWatchedSerialsTracker(const SerialHierarchy *hierarchy, QObject *parent)
    : QObject(parent), m_hierarchy(hierarchy)
{ }

int NewEpisodesInWatchedSerialsTracker::episodesCount(int serialId) const
{
    return m_hierarchy ? m_hierarchy->fullEpisodesCountForSerial(serialId) : 0;
}

void NewEpisodesInWatchedSerialsTracker::trackSerial(int serialId)
{
    if (serialId == -1 || m_tracked.contains(serialId))
        return;
    m_tracked.insert(serialId);
    const int count = episodesCount(serialId);
    m_savedCounters.insert(serialId, count);
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kTrackerTag << "Track serial with ID" << serialId
                                             << ", current episodes count" << count;
    Q_EMIT changed();
}

void NewEpisodesInWatchedSerialsTracker::setTrackedSerialIds(const QSet<int> &serialIds)
{
    m_tracked = serialIds;
    m_tracked.remove(-1);
    saveCountersForUnsavedSerials();
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kTrackerTag << m_tracked.size() << "IDs of tracked serials has been set";
}

void NewEpisodesInWatchedSerialsTracker::saveCountersForUnsavedSerials()
{
    int saved = 0;
    for (int serialId : std::as_const(m_tracked)) {
        if (m_savedCounters.contains(serialId))
            continue;
        m_savedCounters.insert(serialId, episodesCount(serialId));
        ++saved;
    }
    if (saved == 0)
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kTrackerTag << "Saved counters for" << saved << "tracked but unsaved serials";
    Q_EMIT changed();
}

void NewEpisodesInWatchedSerialsTracker::markDirty()
{
    m_dirty = true;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kTrackerTag << "marked dirty";
}

void NewEpisodesInWatchedSerialsTracker::search()
{
    m_idsHavingNews.clear();
    m_newCounters.clear();
    for (int serialId : std::as_const(m_tracked)) {
        const int count = episodesCount(serialId);
        const auto saved = m_savedCounters.constFind(serialId);
        if (saved != m_savedCounters.constEnd() && saved.value() != -1 && saved.value() < count)
            m_idsHavingNews << serialId;
        m_newCounters.insert(serialId, count);
    }
    m_dirty = false;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kTrackerTag << m_idsHavingNews.size() << "out of" << m_newCounters.size()
                                             << "watched serials have new episodes";
}

void NewEpisodesInWatchedSerialsTracker::searchIfDirty()
{
    if (m_dirty)
        search();
}

void NewEpisodesInWatchedSerialsTracker::saveNewCounters()
{
    // Serials tracked after the last search have no new counter: they keep
    // their saved one instead of losing it.
    for (auto it = m_newCounters.constBegin(); it != m_newCounters.constEnd(); ++it)
        m_savedCounters.insert(it.key(), it.value());
    m_idsHavingNews.clear();
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kTrackerTag << "Save new counters for" << m_savedCounters.size() << "serials";
    Q_EMIT changed();
}

VodDataPersistenter::VodDataPersistenter(OrvRegistry *registry, QObject *parent) : QObject(parent), m_registry(registry) { }

void VodDataPersistenter::setObject(NewEpisodesInWatchedSerialsTracker *tracker)
{
    if (m_tracker)
        disconnect(m_tracker, nullptr, this, nullptr);
    m_tracker = tracker;
    if (tracker)
        connect(tracker, &NewEpisodesInWatchedSerialsTracker::changed, this,
                &VodDataPersistenter::saveNewEpisodesInWatchedSerialsTracker);
}

void VodDataPersistenter::saveNewEpisodesInWatchedSerialsTracker()
{
    if (m_tracker)
        save(*m_tracker);
}

void VodDataPersistenter::save(const NewEpisodesInWatchedSerialsTracker &tracker)
{
    if (!m_registry)
        return;
    QVariantMap members;
    const QMap<int, int> counters = tracker.savedCounters();
    for (auto it = counters.constBegin(); it != counters.constEnd(); ++it)
        members.insert(QString::number(it.key()), QVariant(it.value()));
    m_registry->setValue(QLatin1String(kRegistryKey), QVariant(QtJson::Json::serialize(QVariant(members))),
                         OrvRegistry::Persistent);
}

void VodDataPersistenter::load(NewEpisodesInWatchedSerialsTracker *tracker)
{
    if (!tracker || !m_registry)
        return;
    const QString text = m_registry->value(QLatin1String(kRegistryKey), QVariant()).toString();
    const QVariantMap members = QtJson::Json::parse(text).toMap();
    QMap<int, int> counters;
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        counters.insert(it.key().toInt(nullptr, 10), it.value().toInt());
    tracker->setSavedCounters(counters);
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << kPersistenterTag << "Episodes count for" << counters.size()
                                             << "watched serials parsed from:" << QStringLiteral("\"%1\"").arg(text);
}

} // namespace Orv

#include "moc_orvnewepisodesinwatchedserialstracker.cpp"
