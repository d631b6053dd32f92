#ifndef ORVDATASTORAGEITEMGREATER_H
#define ORVDATASTORAGEITEMGREATER_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QByteArray>

// Orders records by one field, descending in the record-value order.
class OrvDataStorageItemGreater
{
public:
    explicit OrvDataStorageItemGreater(const QByteArray &field) : m_field(field) { }

    bool operator()(const OrvDataStorageItem &a, const OrvDataStorageItem &b) const
    {
        return b.value(m_field) < a.value(m_field);
    }

private:
    QByteArray m_field;
};

#endif // ORVDATASTORAGEITEMGREATER_H
