#ifndef ORVATTACHEDDATA_H
#define ORVATTACHEDDATA_H

// Base of the extra objects a feature hangs on a record; the record's data
// owns and deletes it.
class OrvAttachedData
{
public:
    virtual ~OrvAttachedData() = default;
};

#endif // ORVATTACHEDDATA_H
