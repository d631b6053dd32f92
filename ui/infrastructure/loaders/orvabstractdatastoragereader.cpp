#include "infrastructure/loaders/orvabstractdatastoragereader_p.h"

bool OrvAbstractDataStorageReaderPrivate::s_parseTrbHeaders = false;

OrvAbstractDataStorageReaderPrivate::~OrvAbstractDataStorageReaderPrivate() = default;

OrvAbstractDataStorageReader::OrvAbstractDataStorageReader(OrvAbstractDataStorageReaderPrivate &dd) : QObject(nullptr), d_ptr(&dd)
{
    d_ptr->q_ptr = this;
}

OrvAbstractDataStorageReader::~OrvAbstractDataStorageReader() = default;

void OrvAbstractDataStorageReader::setStorage(OrvDataStorage *storage)
{
    d_ptr->storage = storage;
}

OrvDataStorage *OrvAbstractDataStorageReader::storage() const
{
    return d_ptr->storage.data();
}

void OrvAbstractDataStorageReader::setRootElement(const QString &name)
{
    d_ptr->rootElement = name;
}

QString OrvAbstractDataStorageReader::rootElement() const
{
    return d_ptr->rootElement;
}

void OrvAbstractDataStorageReader::setAutoClean(bool on)
{
    d_ptr->autoClean = on;
}

bool OrvAbstractDataStorageReader::autoClean() const
{
    return d_ptr->autoClean;
}

void OrvAbstractDataStorageReader::setEnableAttributes(bool on)
{
    d_ptr->enableAttributes = on;
}

void OrvAbstractDataStorageReader::setValidateSdpXml(bool on)
{
    d_ptr->validateAnswer = on;
}

void OrvAbstractDataStorageReader::setIdleTimeouts(int ms)
{
    d_ptr->idleTimeouts = ms;
}

void OrvAbstractDataStorageReader::setItemCountLimit(int limit)
{
    d_ptr->itemCountLimit = limit;
}

int OrvAbstractDataStorageReader::itemCountLimit() const
{
    return d_ptr->itemCountLimit;
}

void OrvAbstractDataStorageReader::setStorageRecordCap(int records)
{
    d_ptr->storageRecordCap = records < 0 ? -1 : records;
}

int OrvAbstractDataStorageReader::storageRecordCap() const
{
    return d_ptr->storageRecordCap;
}

bool OrvAbstractDataStorageReader::storageCapReached() const
{
    return d_ptr->storageCapRefused;
}

void OrvAbstractDataStorageReader::setAdditionalData(const QHash<QString, QVariant> &data)
{
    d_ptr->additionalData = data;
}

void OrvAbstractDataStorageReader::setDataSink(const QSharedPointer<IDataStorageItemSink> &sink)
{
    d_ptr->dataSink = sink;
}

void OrvAbstractDataStorageReader::setParseTrbHeaders(bool on)
{
    OrvAbstractDataStorageReaderPrivate::s_parseTrbHeaders = on;
}

bool OrvAbstractDataStorageReader::parseTrbHeaders()
{
    return OrvAbstractDataStorageReaderPrivate::s_parseTrbHeaders;
}

bool OrvAbstractDataStorageReader::isItemLimitReached(int count) const
{
    return d_ptr->itemCountLimit != -1 && count >= d_ptr->itemCountLimit;
}

const OrvSdpAnswer &OrvAbstractDataStorageReader::sdpAnswer() const
{
    return d_ptr->answer;
}

#include "moc_orvabstractdatastoragereader.cpp"
