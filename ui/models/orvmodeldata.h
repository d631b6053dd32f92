#ifndef ORVMODELDATA_H
#define ORVMODELDATA_H

#include <QtCore/QVariant>

// The values of one model row by role.
class OrvModelData
{
public:
    virtual ~OrvModelData() = default;
    virtual QVariant value(int role) const = 0;
    // A new copy owned by the caller; null where a row cannot be copied.
    virtual OrvModelData *clone() const { return nullptr; }
};

#endif // ORVMODELDATA_H
