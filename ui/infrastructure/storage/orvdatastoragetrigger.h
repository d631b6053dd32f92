#ifndef ORVDATASTORAGETRIGGER_H
#define ORVDATASTORAGETRIGGER_H

class OrvDataStorageItem;

// Told of every record that enters or leaves a storage's table and
// indexes. The storage does not own its triggers.
class OrvDataStorageTrigger
{
public:
    virtual ~OrvDataStorageTrigger() = default;
    virtual void itemAdded(const OrvDataStorageItem &item) = 0;
    virtual void itemRemoved(const OrvDataStorageItem &item) = 0;
};

#endif // ORVDATASTORAGETRIGGER_H
