#ifndef ORVDATASTORAGEITEMLESS_H
#define ORVDATASTORAGEITEMLESS_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QByteArray>

// Orders records by one field in the record-value order.
class OrvDataStorageItemLess
{
public:
    explicit OrvDataStorageItemLess(const QByteArray &field) : m_field(field) { }

    bool operator()(const OrvDataStorageItem &a, const OrvDataStorageItem &b) const
    {
        return a.value(m_field) < b.value(m_field);
    }

private:
    QByteArray m_field;
};

#endif // ORVDATASTORAGEITEMLESS_H
