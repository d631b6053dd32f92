#ifndef ORVNEWEPISODESINWATCHEDSERIALSTRACKER_H
#define ORVNEWEPISODESINWATCHEDSERIALSTRACKER_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>

class OrvRegistry;

namespace Orv {

class SerialHierarchy;

// Counts the episodes of the serials the user watches (a season of them is
// bought) and finds those that grew since the user last acknowledged them.
// A saved counter of -1 never reports news. GUI thread only.
class NewEpisodesInWatchedSerialsTracker : public QObject
{
    Q_OBJECT
public:
    NewEpisodesInWatchedSerialsTracker(const SerialHierarchy *hierarchy, QObject *parent = nullptr);

    void trackSerial(int serialId);
    void setTrackedSerialIds(const QSet<int> &serialIds);
    void markDirty();
    void search();
    void searchIfDirty();
    QList<int> idsOfSerialsHavingNews() const { return m_idsHavingNews; }
    void saveCountersForUnsavedSerials();
    QMap<int, int> savedCounters() const { return m_savedCounters; }
    // Replaces the saved counters without telling anyone.
    void setSavedCounters(const QMap<int, int> &counters) { m_savedCounters = counters; }

public Q_SLOTS:
    // The user's "don't show again": the counts of the last search become
    // the saved counters; serials counted since keep theirs.
    void saveNewCounters();

Q_SIGNALS:
    void changed();

private:
    int episodesCount(int serialId) const;

    const SerialHierarchy *m_hierarchy;
    QSet<int> m_tracked;
    QMap<int, int> m_savedCounters;
    QMap<int, int> m_newCounters;
    QList<int> m_idsHavingNews;
    bool m_dirty = true;
};

// Keeps a tracker's saved counters in the persistent registry as JSON text
// under "EpisodesCountInWatchedSerials".
class VodDataPersistenter : public QObject
{
    Q_OBJECT
public:
    explicit VodDataPersistenter(OrvRegistry *registry, QObject *parent = nullptr);

    void setObject(NewEpisodesInWatchedSerialsTracker *tracker);
    void save(const NewEpisodesInWatchedSerialsTracker &tracker);
    void load(NewEpisodesInWatchedSerialsTracker *tracker);

public Q_SLOTS:
    void saveNewEpisodesInWatchedSerialsTracker();

private:
    OrvRegistry *m_registry;
    NewEpisodesInWatchedSerialsTracker *m_tracker = nullptr;
};

} // namespace Orv

#endif // ORVNEWEPISODESINWATCHEDSERIALSTRACKER_H
