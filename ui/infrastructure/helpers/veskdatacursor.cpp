#include "infrastructure/helpers/veskdatacursor.h"
#include "infrastructure/helpers/veskdatacursorlist.h"

namespace vesk {

namespace {
const QList<int> NoRows;
}

DataCursor::DataCursor() : d(new DataCursorData)
{ }

void DataCursor::ensureData()
{
    if (!d)
        d = new DataCursorData;
}

QList<int> &DataCursor::rows()
{
    ensureData();
    return d->rows;
}

const QList<int> &DataCursor::rows() const
{
    return d ? d->rows : NoRows;
}

int DataCursor::size() const
{
    return d ? int(d->rows.size()) : 0;
}

bool DataCursor::isDirty() const
{
    return !d || d->dirty;
}

void DataCursor::unmarkDirty()
{
    if (d)
        d->dirty = false;
}

DataCursorListener *DataCursor::listener() const
{
    return d ? d->listener : nullptr;
}

void DataCursor::setListener(DataCursorListener *listener)
{
    ensureData();
    d->listener = listener;
}

void DataCursor::unregisterListener()
{
    if (d)
        d->listener = nullptr;
}

QByteArray DataCursor::tag() const
{
    return d ? d->tag : QByteArray();
}

void DataCursor::setTag(const QByteArray &tag)
{
    ensureData();
    d->tag = tag;
}

void DataCursor::invalidate()
{
    if (!d)
        return;
    d->dirty = true;
    d->rows.clear();
}

void DataCursor::clear()
{
    if (d)
        d->rows.clear();
}

void DataCursor::release()
{
    unregisterListener();
    d.reset();
}

int DataCursor::refCount() const
{
    return d ? d->ref.loadRelaxed() : 0;
}

DataCursor DataCursorList::openCursor()
{
    removeFreeCursors();
    DataCursor cursor;
    cursor.unmarkDirty();
    m_cursors.append(cursor);
    return cursor;
}

void DataCursorList::removeFreeCursors()
{
    for (qsizetype i = m_cursors.size() - 1; i >= 0; --i) {
        if (m_cursors.at(i).refCount() <= 1)
            m_cursors.removeAt(i);
    }
}

void DataCursorList::invalidate(const QList<DataCursor *> &cursors)
{
    QList<DataCursorListener *> listeners;
    for (DataCursor *cursor : cursors) {
        DataCursorListener *listener = cursor ? cursor->listener() : nullptr;
        if (listener && !listeners.contains(listener))
            listeners.append(listener);
    }
    for (DataCursor *cursor : cursors) {
        if (cursor)
            cursor->invalidate();
    }
    // Every cursor of the group is stale before the first listener hears.
    for (DataCursorListener *listener : listeners)
        listener->onInvalidate();
}

void DataCursorList::invalidateByTag(const QByteArray &tag)
{
    QList<DataCursor *> group;
    for (DataCursor &cursor : m_cursors) {
        if (cursor.tag() == tag)
            group.append(&cursor);
    }
    invalidate(group);
}

void DataCursorList::invalidateAllCursors()
{
    QList<DataCursor *> group;
    group.reserve(m_cursors.size());
    for (DataCursor &cursor : m_cursors)
        group.append(&cursor);
    invalidate(group);
}

} // namespace vesk
