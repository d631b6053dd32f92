#ifndef ORVDELTAINFO_H
#define ORVDELTAINFO_H

#include <QtCore/QList>
#include <QtCore/QMetaType>

// What one delta pass changed in a storage.
class OrvDeltaInfo
{
public:
    QList<int> updatedIds;
    QList<int> addedIds;
    QList<int> deletedIds;
    bool reloadRequested = false;

    bool isEmpty() const { return updatedIds.isEmpty() && addedIds.isEmpty() && deletedIds.isEmpty() && !reloadRequested; }
    void clear()
    {
        updatedIds.clear();
        addedIds.clear();
        deletedIds.clear();
        reloadRequested = false;
    }
};

Q_DECLARE_METATYPE(OrvDeltaInfo)

#endif // ORVDELTAINFO_H
