#ifndef ORVMODELDATAITEM_H
#define ORVMODELDATAITEM_H

#include "models/orvmodeldata.h"

#include "infrastructure/storage/orvdatastorageitem.h"

// One record as row data; the record answers through the model's field
// mapping, so the item's own value is always invalid.
class OrvModelDataItem : public OrvModelData
{
public:
    explicit OrvModelDataItem(const OrvDataStorageItem &item) : m_item(item) { }

    OrvDataStorageItem dataItem() const { return m_item; }
    QVariant value(int role) const override
    {
        Q_UNUSED(role)
        return QVariant();
    }

private:
    OrvDataStorageItem m_item;
};

#endif // ORVMODELDATAITEM_H
