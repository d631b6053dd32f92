#ifndef ORVDATASTORAGELOADINGTASK_H
#define ORVDATASTORAGELOADINGTASK_H

#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvdatastorageloader.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

class OrvDataStorage;

// One task of the group loader: addresses loaded one after another into one
// storage, optionally as a transaction; or a callback run in turn.
class OrvDataStorageLoadingTask
{
public:
    enum ErrorHandling {
        ContinueOnError = 0,
        Transactional = 1
    };

    bool isFinished() const { return urls.isEmpty(); }
    bool transactionalLoading() const { return errorHandling == Transactional; }
    bool isInvokableTask() const { return !storage && callback.isValid(); }

    OrvDataStorage *storage = nullptr;
    QString rootElement;
    OrvDataStorageLoader::LoadType loadType = OrvDataStorageLoader::AppendToStorage;
    ErrorHandling errorHandling = ContinueOnError;
    OrvCallback callback;
    QStringList urls;
    QMap<QString, QHash<QString, QVariant>> additionalInfo;
};

Q_DECLARE_METATYPE(OrvDataStorageLoadingTask)

#endif // ORVDATASTORAGELOADINGTASK_H
