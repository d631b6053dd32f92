#ifndef STORAGEQUERYSORTORDER_H
#define STORAGEQUERYSORTORDER_H

#include <QtCore/QByteArray>

// One item of a query's ORDER BY list.
class StorageQuerySortOrder
{
public:
    enum Direction {
        Ascending = 0,
        Descending = 1
    };

    int direction = Ascending;
    QByteArray fieldName; // empty: no sort field
};

#endif // STORAGEQUERYSORTORDER_H
