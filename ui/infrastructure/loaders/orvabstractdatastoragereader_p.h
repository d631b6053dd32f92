#ifndef ORVABSTRACTDATASTORAGEREADER_P_H
#define ORVABSTRACTDATASTORAGEREADER_P_H

#include "infrastructure/loaders/orvabstractdatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/loaders/idatastorageitemsink.h"

#include <QtCore/QPointer>

class OrvAbstractDataStorageReaderPrivate
{
public:
    virtual ~OrvAbstractDataStorageReaderPrivate();

    // Guarded: a storage destroyed under a stepped read stops it.
    QPointer<OrvDataStorage> storage;
    QHash<QString, QVariant> additionalData;
    QSharedPointer<IDataStorageItemSink> dataSink;
    QString rootElement;
    bool autoClean = false;
    bool enableAttributes = false;
    bool validateAnswer = true;
    int itemCountLimit = -1;
    int idleTimeouts = 0;
    // The most records the storage may hold once an answer is in; -1: no
    // cap. Set when the last answer was refused for it.
    int storageRecordCap = -1;
    bool storageCapRefused = false;
    OrvSdpAnswer answer;
    OrvAbstractDataStorageReader *q_ptr = nullptr;

    static bool s_parseTrbHeaders;
};

#endif // ORVABSTRACTDATASTORAGEREADER_P_H
