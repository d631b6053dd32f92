#include "infrastructure/storage/orvrecordtable.h"

#include <QtCore/QtGlobal>

#include <climits>
#include <cstring>
#include <new>

namespace Orv {

namespace {

// A handle is one pointer to shared data that points nowhere back at the
// handle: moving its bytes to a new slot moves the share with it.
static_assert(sizeof(OrvDataStorageItem) == sizeof(void *), "a record handle is one pointer");

void relocate(OrvDataStorageItem *to, OrvDataStorageItem *from)
{
    std::memcpy(static_cast<void *>(to), static_cast<const void *>(from), sizeof(OrvDataStorageItem));
}

const qsizetype kMinGrowth = 8;

// The last set bit of live, or -1.
qsizetype lastLive(const std::vector<quint64> &live)
{
    for (size_t word = live.size(); word-- > 0;) {
        if (live[word])
            return qsizetype(word * 64 + 63 - size_t(__builtin_clzll(live[word])));
    }
    return -1;
}

} // namespace

RecordTable::~RecordTable()
{
    clear();
}

OrvDataStorageItem RecordTable::value(int id) const
{
    const OrvDataStorageItem *record = find(id);
    return record ? *record : OrvDataStorageItem::Null;
}

void RecordTable::insert(int id, const OrvDataStorageItem &item)
{
    if (m_count == 0) {
        // Nothing stored bounds the ids any more.
        m_low = id;
        m_high = id;
    }
    const qint64 slot = qint64(id) - m_base;
    if (!m_hashed && (slot < 0 || slot >= m_capacity)) {
        // item may be a record of this table, about to move.
        const OrvDataStorageItem kept(item);
        if (m_count > 0) {
            // The ids still stored decide, so that a table used as a queue
            // (ids rising, the oldest removed) keeps its size.
            m_low = m_base + nextLive(m_firstLive);
            m_high = m_base + lastLive(m_live);
        }
        const qint64 low = qMin(m_low, qint64(id));
        const qint64 high = qMax(m_high, qint64(id));
        if (fitsFlat(high - low + 1, qint64(m_count) + 1))
            growTo(id);
        else
            toHash();
        m_low = low;
        m_high = high;
        store(id, kept);
        return;
    }
    m_low = qMin(m_low, qint64(id));
    m_high = qMax(m_high, qint64(id));
    store(id, item);
}

void RecordTable::store(int id, const OrvDataStorageItem &item)
{
    if (m_hashed) {
        const qsizetype before = m_hash.size();
        m_hash.insert(id, item);
        m_count = int(m_hash.size());
        m_insertedSinceSqueeze += int(m_hash.size() - before);
        // Dense again (well under the flat rule, so that a table near the
        // limit does not switch back and forth): the array is cheaper.
        if (m_hash.size() > before && m_high - m_low + 1 <= 2 * qint64(m_count) + 64)
            toFlat();
        return;
    }
    const qsizetype slot = qsizetype(qint64(id) - m_base);
    if (isLive(slot)) {
        m_slots[slot] = item;
        return;
    }
    new (m_slots + slot) OrvDataStorageItem(item);
    m_live[size_t(slot) >> 6] |= quint64(1) << (slot & 63);
    ++m_count;
    ++m_insertedSinceSqueeze;
    m_firstLive = qMin(m_firstLive, slot);
}

bool RecordTable::remove(int id)
{
    if (m_hashed) {
        if (!m_hash.remove(id))
            return false;
        m_count = int(m_hash.size());
        return true;
    }
    OrvDataStorageItem *record = find(id);
    if (!record)
        return false;
    const qsizetype slot = record - m_slots;
    record->~OrvDataStorageItem();
    m_live[size_t(slot) >> 6] &= ~(quint64(1) << (slot & 63));
    --m_count;
    return true;
}

void RecordTable::reserve(int count)
{
    if (count <= 0)
        return;
    if (m_hashed) {
        m_hash.reserve(m_hash.size() + count);
        return;
    }
    if (m_count == 0) {
        // The first id places the array.
        m_reserved = count;
        return;
    }
    const qint64 last = qMin(m_high + count, qint64(INT_MAX));
    if (last - m_base + 1 > m_capacity && fitsFlat(last - m_low + 1, qint64(m_count) + count))
        reallocate(m_base, qsizetype(last - m_base + 1));
}

void RecordTable::squeeze()
{
    if (m_hashed || m_count == 0 || m_insertedSinceSqueeze < m_count / 8)
        return;
    m_insertedSinceSqueeze = 0;
    const qsizetype first = nextLive(m_firstLive);
    const qsizetype span = lastLive(m_live) - first + 1;
    if (m_capacity - span <= m_capacity / 8)
        return;
    m_low = m_base + first;
    m_high = m_low + span - 1;
    reallocate(m_low, span);
}

void RecordTable::clear()
{
    releaseFlat();
    m_hash = Hash();
    m_hashed = false;
    m_count = 0;
    m_low = 0;
    m_high = -1;
    m_reserved = 0;
    m_insertedSinceSqueeze = 0;
}

QList<int> RecordTable::keys() const
{
    QList<int> ids;
    ids.reserve(m_count);
    for (auto it = constBegin(); it != constEnd(); ++it)
        ids.append(it.key());
    return ids;
}

QList<OrvDataStorageItem> RecordTable::values() const
{
    QList<OrvDataStorageItem> records;
    records.reserve(m_count);
    for (auto it = constBegin(); it != constEnd(); ++it)
        records.append(it.value());
    return records;
}

RecordTable::iterator RecordTable::begin()
{
    if (m_hashed)
        return iterator(this, 0, m_hash.begin());
    m_firstLive = nextLive(m_firstLive);
    return iterator(this, m_firstLive, Hash::iterator());
}

RecordTable::iterator RecordTable::end()
{
    if (m_hashed)
        return iterator(this, 0, m_hash.end());
    return iterator(this, m_capacity, Hash::iterator());
}

RecordTable::const_iterator RecordTable::constBegin() const
{
    if (m_hashed)
        return const_iterator(this, 0, m_hash.constBegin());
    m_firstLive = nextLive(m_firstLive);
    return const_iterator(this, m_firstLive, Hash::const_iterator());
}

RecordTable::const_iterator RecordTable::constEnd() const
{
    if (m_hashed)
        return const_iterator(this, 0, m_hash.constEnd());
    return const_iterator(this, m_capacity, Hash::const_iterator());
}

qsizetype RecordTable::nextLive(qsizetype slot) const
{
    if (slot >= m_capacity)
        return m_capacity;
    size_t word = size_t(slot) >> 6;
    quint64 bits = m_live[word] & (~quint64(0) << (slot & 63));
    while (!bits) {
        if (++word >= m_live.size())
            return m_capacity;
        bits = m_live[word];
    }
    return qsizetype(word * 64 + size_t(__builtin_ctzll(bits)));
}

void RecordTable::growTo(int id)
{
    // Room for half as many records again on the growing side, and at most
    // that much left on the other: a load in any order grows the array a
    // few times, and ends near its span.
    const qint64 room = qMax<qint64>(m_count / 2, kMinGrowth);
    qint64 base;
    qint64 end; // one past the last slot
    if (m_count == 0) {
        // An empty table moves to the new id, keeping its room.
        base = id;
        end = base + qMax(qMax<qint64>(m_capacity, m_reserved), 1);
    } else if (id > m_high) {
        base = qMax(m_base, m_low - room);
        end = qint64(id) + 1 + room;
    } else {
        base = qint64(id) - room;
        end = qMin(m_base + m_capacity, m_high + 1 + room);
    }
    base = qMax(base, qint64(INT_MIN));
    end = qMin(end, qint64(INT_MAX) + 1);
    m_reserved = 0;
    if (m_count == 0 && end - base <= m_capacity) {
        m_base = base;
        m_firstLive = 0;
        return;
    }
    reallocate(base, qsizetype(end - base));
}

void RecordTable::reallocate(qint64 base, qsizetype capacity)
{
    auto *array = static_cast<OrvDataStorageItem *>(::operator new(size_t(capacity) * sizeof(OrvDataStorageItem)));
    std::vector<quint64> live((size_t(capacity) + 63) / 64, 0);
    for (qsizetype from = nextLive(0); from < m_capacity; from = nextLive(from + 1)) {
        const qsizetype to = qsizetype(m_base + from - base);
        relocate(array + to, m_slots + from);
        live[size_t(to) >> 6] |= quint64(1) << (to & 63);
    }
    ::operator delete(m_slots);
    m_slots = array;
    m_live.swap(live);
    m_base = base;
    m_capacity = capacity;
    m_firstLive = 0;
}

void RecordTable::toHash()
{
    Hash hash;
    hash.reserve(m_count + 1);
    for (qsizetype slot = nextLive(0); slot < m_capacity; slot = nextLive(slot + 1))
        hash.insert(int(m_base + slot), m_slots[slot]);
    releaseFlat();
    m_hash.swap(hash);
    m_hashed = true;
}

void RecordTable::toFlat()
{
    Hash hash;
    hash.swap(m_hash);
    m_hashed = false;
    reallocate(m_low, qsizetype(m_high - m_low + 1));
    for (auto it = hash.constBegin(); it != hash.constEnd(); ++it) {
        const qsizetype slot = qsizetype(qint64(it.key()) - m_base);
        new (m_slots + slot) OrvDataStorageItem(it.value());
        m_live[size_t(slot) >> 6] |= quint64(1) << (slot & 63);
    }
}

void RecordTable::releaseFlat()
{
    for (qsizetype slot = nextLive(0); slot < m_capacity; slot = nextLive(slot + 1))
        m_slots[slot].~OrvDataStorageItem();
    ::operator delete(m_slots);
    m_slots = nullptr;
    m_live = std::vector<quint64>();
    m_base = 0;
    m_capacity = 0;
    m_firstLive = 0;
}

} // namespace Orv
