#ifndef IDATASTORAGEITEMSINK_H
#define IDATASTORAGEITEMSINK_H

#include "infrastructure/storage/orvdatastorageitem.h"

// Takes a reader's records in place of the storage.
class IDataStorageItemSink
{
public:
    virtual ~IDataStorageItemSink() = default;
    // The empty record the next element is read into (the sink picks the schema).
    virtual OrvDataStorageItem createItem() = 0;
    virtual void insert(OrvDataStorageItem item) = 0;
};

#endif // IDATASTORAGEITEMSINK_H
