#ifndef ORVCACHE_H
#define ORVCACHE_H

#include "core/orvlogmessage.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QMap>

#include <list>

// Eviction order of OrvCache: least recently used first. Keys are kept in
// one queue in order of use; the keys used within one second form one run,
// so a use stamped with an earlier second (never with the monotonic clock,
// but the cache does not rely on it) still lands behind its peers.
template<typename Key, typename T> class OrvCacheLruPolicy
{
public:
    using Queue = std::list<Key>;
    using Position = typename Queue::iterator;

    Position enqueue(const Key &key, unsigned long time)
    {
        auto found = queueIndex.find(time);
        if (found != queueIndex.end()) {
            Position inserted = queue.insert(std::next(found->last), key);
            found->last = inserted;
            ++found->count;
            return inserted;
        }
        Position inserted = queue.insert(queue.end(), key);
        queueIndex.insert(time, QueueIndexEntry{inserted, 1});
        return inserted;
    }

    void release(unsigned long time, Position position)
    {
        auto found = queueIndex.find(time);
        if (found != queueIndex.end()) {
            --found->count;
            if (found->count > 0 && found->last == position)
                found->last = std::prev(position);
            if (found->count == 0)
                queueIndex.erase(found);
        }
        queue.erase(position);
    }

    bool isEmpty() const { return queue.empty(); }
    const Key &front() const { return queue.front(); }
    const Queue &order() const { return queue; }

private:
    struct QueueIndexEntry
    {
        Position last;
        int count;
    };

    Queue queue;
    QMap<unsigned long, QueueIndexEntry> queueIndex;
};

template<typename T, typename Position> struct OrvCacheEntry
{
    T value;
    unsigned long time;
    int cost;
    Position position;
};

// A cost-bounded cache. put() evicts in the policy's order until the total
// cost fits; get() of a missing key returns a default-constructed T. Use
// times are whole seconds of a monotonic clock. Not thread-safe.
template<typename Key, typename T, typename Policy = OrvCacheLruPolicy<Key, T>> class OrvCache
{
public:
    using Clock = unsigned long (*)();

    explicit OrvCache(int maxCost = 100) : m_maxCost(maxCost) { }

    T get(const Key &key)
    {
        auto found = m_entries.find(key);
        if (found == m_entries.end())
            return T();
        m_policy.release(found->time, found->position);
        found->time = now();
        found->position = m_policy.enqueue(key, found->time);
        return found->value;
    }

    void put(const Key &key, const T &value, int cost)
    {
        if (cost > m_maxCost) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Q_FUNC_INFO << "object is too big to be placed into cache";
            return;
        }
        removeEntry(key);
        const unsigned long time = now();
        Entry entry{value, time, cost, m_policy.enqueue(key, time)};
        m_entries.insert(key, entry);
        m_totalCost += cost;
        while (m_totalCost > m_maxCost && !m_policy.isEmpty())
            removeEntry(m_policy.front());
    }

    bool contains(const Key &key) const { return m_entries.contains(key); }
    int totalCost() const { return m_totalCost; }
    int maxCost() const { return m_maxCost; }
    void setMaxCost(int maxCost) { m_maxCost = maxCost; }
    int count() const { return int(m_entries.size()); }
    // Keys from the first to be evicted to the last.
    const typename Policy::Queue &evictionOrder() const { return m_policy.order(); }

    // For tests: the source of use times in seconds.
    void setClock(Clock clock) { m_clock = clock; }

private:
    using Entry = OrvCacheEntry<T, typename Policy::Position>;

    unsigned long now() const { return m_clock ? m_clock() : monotonicSeconds(); }

    static unsigned long monotonicSeconds()
    {
        static QElapsedTimer origin = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return static_cast<unsigned long>(origin.elapsed() / 1000);
    }

    void removeEntry(const Key &key)
    {
        auto found = m_entries.find(key);
        if (found == m_entries.end())
            return;
        m_totalCost -= found->cost;
        m_policy.release(found->time, found->position);
        m_entries.erase(found);
    }

    int m_totalCost = 0;
    int m_maxCost;
    QHash<Key, Entry> m_entries;
    Policy m_policy;
    Clock m_clock = nullptr;
};

#endif // ORVCACHE_H
