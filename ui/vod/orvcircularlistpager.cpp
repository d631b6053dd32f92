#include "vod/orvcircularlistpager.h"

namespace Orv {

void CircularListPager::setList(const QList<OrvDataStorageItem> &list)
{
    m_list = list;
    reset();
}

void CircularListPager::setPageSize(int size)
{
    m_pageSize = qMax(0, size);
    reset();
}

bool CircularListPager::atEnd() const
{
    return m_position + m_pageSize >= m_list.size();
}

OrvDataStorageItem CircularListPager::at(int i) const
{
    return m_list.at((i + m_position) % m_list.size());
}

void CircularListPager::toNextPage()
{
    if (m_list.isEmpty())
        return;
    m_position = int((qint64(m_position) + m_pageSize) % m_list.size());
}

QList<OrvDataStorageItem> CircularListPager::currentPage() const
{
    if (m_list.isEmpty())
        return {};
    if (m_list.size() < m_pageSize)
        return m_list;
    QList<OrvDataStorageItem> page;
    page.reserve(m_pageSize);
    for (int i = 0; i < m_pageSize; ++i)
        page << at(i);
    return page;
}

} // namespace Orv
