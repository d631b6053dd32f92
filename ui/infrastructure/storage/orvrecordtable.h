#ifndef ORVRECORDTABLE_H
#define ORVRECORDTABLE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <type_traits>
#include <utility>
#include <vector>

namespace Orv {

// The records of a storage by row id. While the ids are dense (their span
// at most four times the record count plus 64) the records sit in a flat
// array addressed by id - base, one 8-byte handle each, and iterate in id
// order; sparse ids (far-apart primary keys) go to a hash instead, so that
// a single outlying id never costs a huge array. A removed record leaves an
// empty slot; clear() gives the memory back.
class RecordTable
{
    typedef QHash<int, OrvDataStorageItem> Hash;

public:
    template<bool Const> class Iterator
    {
        friend class RecordTable;
        typedef std::conditional_t<Const, const RecordTable, RecordTable> Table;
        typedef std::conditional_t<Const, Hash::const_iterator, Hash::iterator> HashIterator;
        typedef std::conditional_t<Const, const OrvDataStorageItem, OrvDataStorageItem> Item;

    public:
        Iterator() = default;
        int key() const { return m_table->m_hashed ? m_hash.key() : int(m_table->m_base + m_slot); }
        Item &value() const { return m_table->m_hashed ? m_hash.value() : m_table->m_slots[m_slot]; }
        Item &operator*() const { return value(); }
        Item *operator->() const { return &value(); }
        Iterator &operator++()
        {
            if (m_table->m_hashed)
                ++m_hash;
            else
                m_slot = m_table->nextLive(m_slot + 1);
            return *this;
        }
        bool operator==(const Iterator &other) const { return m_slot == other.m_slot && m_hash == other.m_hash; }
        bool operator!=(const Iterator &other) const { return !(*this == other); }

    private:
        Iterator(Table *table, qsizetype slot, HashIterator hash) : m_table(table), m_slot(slot), m_hash(hash) { }

        Table *m_table = nullptr;
        qsizetype m_slot = 0;
        HashIterator m_hash;
    };
    typedef Iterator<false> iterator;
    typedef Iterator<true> const_iterator;

    RecordTable() = default;
    ~RecordTable();
    RecordTable(const RecordTable &) = delete;
    RecordTable &operator=(const RecordTable &) = delete;

    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // The record under id, or null; valid until the table next changes.
    const OrvDataStorageItem *find(int id) const
    {
        if (m_hashed) {
            const auto it = m_hash.constFind(id);
            return it == m_hash.constEnd() ? nullptr : &it.value();
        }
        const quint64 slot = quint64(qint64(id) - m_base);
        return slot < quint64(m_capacity) && isLive(qsizetype(slot)) ? m_slots + slot : nullptr;
    }
    OrvDataStorageItem *find(int id) { return const_cast<OrvDataStorageItem *>(std::as_const(*this).find(id)); }
    bool contains(int id) const { return find(id) != nullptr; }
    // The record under id, or the null record.
    OrvDataStorageItem value(int id) const;
    // Stores item under id, replacing the record there.
    void insert(int id, const OrvDataStorageItem &item);
    bool remove(int id);
    // Makes room for count more records: in the flat form, for the ids
    // after the highest one (the counter's and an ascending load's).
    void reserve(int count);
    // Trims the flat form's room beyond the ids stored, once enough records
    // came since the last trim to pay for the copy.
    void squeeze();
    void clear();

    // In id order in the flat form, in the hash's order otherwise.
    QList<int> keys() const;
    QList<OrvDataStorageItem> values() const;

    iterator begin();
    iterator end();
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator constBegin() const;
    const_iterator constEnd() const;

    // The shape, for tests and measurements.
    bool isFlat() const { return !m_hashed; }
    qsizetype capacity() const { return m_hashed ? qsizetype(m_hash.capacity()) : m_capacity; }

private:
    bool isLive(qsizetype slot) const { return (m_live[size_t(slot) >> 6] >> (slot & 63)) & 1; }
    qsizetype nextLive(qsizetype slot) const;
    bool fitsFlat(qint64 span, qint64 count) const { return span <= 4 * count + 64; }
    void store(int id, const OrvDataStorageItem &item);
    void growTo(int id);
    void reallocate(qint64 base, qsizetype capacity);
    void toHash();
    void toFlat();
    void releaseFlat();

    // Flat form: m_capacity slots for the ids from m_base on; a slot holds
    // a constructed handle only where its m_live bit is set.
    OrvDataStorageItem *m_slots = nullptr;
    std::vector<quint64> m_live;
    qint64 m_base = 0;
    qsizetype m_capacity = 0;
    // No live slot lies before this one: keeps taking the first record of a
    // draining table from rescanning the emptied front.
    mutable qsizetype m_firstLive = 0;
    // Hash form.
    Hash m_hash;
    bool m_hashed = false;
    int m_count = 0;
    // Bounds of the live ids: removals leave them wide until the array
    // next moves.
    qint64 m_low = 0;
    qint64 m_high = -1;
    // Records asked for by reserve() before the first id is known.
    int m_reserved = 0;
    int m_insertedSinceSqueeze = 0;
};

} // namespace Orv

#endif // ORVRECORDTABLE_H
