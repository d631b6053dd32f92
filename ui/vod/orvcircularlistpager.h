#ifndef ORVCIRCULARLISTPAGER_H
#define ORVCIRCULARLISTPAGER_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>

namespace Orv {

// A page cursor over a list that wraps around its end: the page after the
// last rows continues with the first ones.
class CircularListPager
{
public:
    // Both reset the position to 0.
    void setList(const QList<OrvDataStorageItem> &list);
    void setPageSize(int size);
    int pageSize() const { return m_pageSize; }

    void reset() { m_position = 0; }
    bool isEmpty() const { return m_list.isEmpty(); }
    bool atEnd() const;
    // The row i places after the position, wrapping; the list must not be
    // empty.
    OrvDataStorageItem at(int i) const;
    void toNextPage();
    // Empty for an empty list; the whole list, in order, when it is shorter
    // than a page.
    QList<OrvDataStorageItem> currentPage() const;

private:
    QList<OrvDataStorageItem> m_list;
    int m_pageSize = 0;
    int m_position = 0;
};

} // namespace Orv

#endif // ORVCIRCULARLISTPAGER_H
