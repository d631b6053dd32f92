#ifndef ORVDATASTORAGEQUERY_P_H
#define ORVDATASTORAGEQUERY_P_H

#include "infrastructure/storage/orvdatastoragequery.h"

#include <QtCore/QHash>
#include <QtCore/QSharedData>

class OrvDataStorageQueryData : public QSharedData
{
public:
    QList<StorageQueryCondition> conditions;
    QList<StorageQuerySortOrder> sortOrders;
    QHash<int, QList<int>> placeholders; // N to the conditions whose value is %N
    OrvDataSchema *schema = nullptr;
    QString text;
    // Set where the parse logged a condition it could not parse; kept only
    // by the first copy of a fresh parse.
    bool parseFailureReported = false;
};

#endif // ORVDATASTORAGEQUERY_P_H
