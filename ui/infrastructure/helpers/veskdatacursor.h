#ifndef VESKDATACURSOR_H
#define VESKDATACURSOR_H

#include <QtCore/QByteArray>
#include <QtCore/QExplicitlySharedDataPointer>
#include <QtCore/QList>
#include <QtCore/QSharedData>

namespace vesk {

// Told when a cursor it listens to is invalidated. Listeners are never
// deleted through this interface.
class DataCursorListener
{
public:
    virtual void onInvalidate() = 0;

protected:
    ~DataCursorListener() = default;
};

// The data shared by all handles of one cursor.
class DataCursorData : public QSharedData
{
public:
    QList<int> rows;   // positions in the owner's array, in display order
    bool dirty = true; // the rows no longer match the owner's data
    DataCursorListener *listener = nullptr;
    QByteArray tag; // the owner's name for the kind of query
};

// A cheap view of an owner's indexed array: a list of row numbers. Copies
// share the data, so a change through one handle is seen through all.
class DataCursor
{
public:
    DataCursor();

    bool isNull() const { return !d; }

    // The owner fills the rows directly.
    QList<int> &rows();
    const QList<int> &rows() const;
    int size() const;
    bool isDirty() const;
    void unmarkDirty();

    DataCursorListener *listener() const;
    void setListener(DataCursorListener *listener);
    void unregisterListener();

    QByteArray tag() const;
    void setTag(const QByteArray &tag);

    // Marks the cursor dirty and empties its rows.
    void invalidate();
    // Empties the rows, leaving the dirty flag.
    void clear();
    // Unregisters the listener for every handle, then drops this handle.
    void release();

    // Handles outside the owner's list that share this data, plus the list.
    int refCount() const;
    bool sharesDataWith(const DataCursor &other) const { return d == other.d; }

private:
    void ensureData();
    QExplicitlySharedDataPointer<DataCursorData> d;
};

} // namespace vesk

#endif // VESKDATACURSOR_H
