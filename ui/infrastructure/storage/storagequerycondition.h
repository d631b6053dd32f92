#ifndef STORAGEQUERYCONDITION_H
#define STORAGEQUERYCONDITION_H

#include "infrastructure/storage/orvvariantset.h"

#include <QtCore/QByteArray>
#include <QtCore/QVariant>

class OrvDataStorageItem;

// One condition of a storage query: a record field compared with a value.
class StorageQueryCondition
{
public:
    enum Kind {
        Unknown = 0,
        Equal = 1,          // "=", "==", IS_NULL
        Less = 2,           // "<"
        LessOrEqual = 3,    // "<="
        Greater = 4,        // ">"
        GreaterOrEqual = 5, // ">="
        NotEqual = 6,       // "!=", NOT_NULL
        In = 7,             // IN
        NotIn = 8           // NOT_IN
    };

    // The condition holds for the record (QVariant form; logs the unknown
    // and unsupported kinds).
    bool matches(const OrvDataStorageItem &item) const;

    QByteArray fieldName; // may name a nested field as "list/field"
    QVariant value;
    OrvVariantSet valueSet; // the values of IN and NOT_IN
    int kind = Unknown;
};

#endif // STORAGEQUERYCONDITION_H
