#ifndef ORVDATASTORAGEQUEUEINFO_H
#define ORVDATASTORAGEQUEUEINFO_H

#include "infrastructure/loaders/orvdatastorageloader.h"

#include <QtCore/QHash>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

class IDataStorageItemSink;
class OrvDataStorage;
class QRunnable;

// One entry of the single-load queue: a load, or a runnable to run in turn.
class OrvDataStorageQueueInfo
{
public:
    OrvDataStorage *storage = nullptr;
    QSharedPointer<IDataStorageItemSink> dataSink;
    QString url;
    QString rootElement;
    OrvDataStorageLoader::LoadType loadType = OrvDataStorageLoader::AppendToStorage;
    QHash<QString, QVariant> additionalInfo;
    QRunnable *runnable = nullptr;
};

#endif // ORVDATASTORAGEQUEUEINFO_H
