#include "storage/orvdata.h"
#include "storage/orvdataitem.h"

OrvData::OrvData() = default;

OrvData::~OrvData() = default;

int OrvData::size() const
{
    return 1;
}

bool OrvData::checkFilter(const QList<QPair<int, QVariant>> &, const OrvDataProvider *) const
{
    return true;
}

int OrvData::hashKey(const QString &) const
{
    return -1;
}

bool OrvData::lessThan(const OrvData &other, int) const
{
    return m_id < other.m_id;
}

bool OrvData::compare(const OrvData &other) const
{
    return m_id == other.m_id;
}

void OrvData::decRef() const
{
    if (--m_refCount < 0)
        delete this;
}

OrvDataItem::OrvDataItem() = default;

OrvDataItem::~OrvDataItem() = default;

QString OrvDataItem::contentType() const
{
    return m_contentType.isEmpty() ? QString::fromLatin1(className()) : m_contentType;
}

QString OrvDataItem::cacheKey() const
{
    return QString::number(qint32(quintptr(this)));
}

bool OrvDataItem::isChecked() const
{
    return false;
}

bool OrvDataItem::compare(const OrvData &other) const
{
    const auto *item = dynamic_cast<const OrvDataItem *>(&other);
    return item && item->m_id == m_id && item->m_contentType == m_contentType;
}
