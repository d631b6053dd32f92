#ifndef VESKDATACURSORLIST_H
#define VESKDATACURSORLIST_H

#include "infrastructure/helpers/veskdatacursor.h"

namespace vesk {

// An owner's register of the cursors it has handed out. When the owner's
// data changes it invalidates all of them, or those of one tag; each
// listener is told once, after every cursor of the group is stale.
class DataCursorList
{
public:
    // Drops the free cursors, then opens a clean cursor the list keeps a
    // handle to. The owner fills its rows and sets its tag.
    DataCursor openCursor();
    // Removes the cursors that no handle outside the list holds.
    void removeFreeCursors();

    void invalidate(const QList<DataCursor *> &cursors);
    void invalidateByTag(const QByteArray &tag);
    void invalidateAllCursors();

    int count() const { return int(m_cursors.size()); }

private:
    QList<DataCursor> m_cursors;
};

} // namespace vesk

#endif // VESKDATACURSORLIST_H
