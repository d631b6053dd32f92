#ifndef VESKDATASTORAGE_H
#define VESKDATASTORAGE_H

#include "infrastructure/helpers/veskdatacursorlist.h"

#include <QtCore/QVector>

#include <algorithm>

namespace vesk {

// Records an owner loads and keeps: owned pointers numbered from 0 in load
// order (the storage rows), and the register of the cursors opened on them.
// Clearing deletes the records and invalidates every cursor, so no cursor
// keeps a row that names another record.
template<typename T> class DataStorage
{
public:
    DataStorage() = default;
    ~DataStorage() { qDeleteAll(m_items); }

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // Null for a row outside the storage.
    T *at(int row) const { return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr; }
    const QVector<T *> &items() const { return m_items; }
    // Takes ownership.
    void append(T *item) { m_items.append(item); }

    template<typename Less> void sort(Less less) { std::sort(m_items.begin(), m_items.end(), less); }

    void clear()
    {
        qDeleteAll(m_items);
        m_items.clear();
        m_cursors.invalidateAllCursors();
    }

    // Queries open cursors from const owners: the register is bookkeeping,
    // not the records.
    DataCursorList &cursors() const { return m_cursors; }

private:
    DataStorage(const DataStorage &) = delete;
    DataStorage &operator=(const DataStorage &) = delete;
    QVector<T *> m_items;
    mutable DataCursorList m_cursors;
};

} // namespace vesk

#endif // VESKDATASTORAGE_H
