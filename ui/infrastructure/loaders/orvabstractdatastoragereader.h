#ifndef ORVABSTRACTDATASTORAGEREADER_H
#define ORVABSTRACTDATASTORAGEREADER_H

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

class IDataStorageItemSink;
class OrvAbstractDataStorageReaderPrivate;
class OrvDataStorage;
class OrvSdpAnswer;
class QIODevice;

// Reads a platform answer into a storage (or a record sink) by the field
// names of the storage's schema, at once or in steps over several turns of
// the event loop.
class OrvAbstractDataStorageReader : public QObject
{
    Q_OBJECT
public:
    ~OrvAbstractDataStorageReader() override;

    void setStorage(OrvDataStorage *storage);
    OrvDataStorage *storage() const;
    void setRootElement(const QString &name);
    QString rootElement() const;
    void setAutoClean(bool on);
    bool autoClean() const;
    void setEnableAttributes(bool on);
    void setValidateSdpXml(bool on);
    void setIdleTimeouts(int ms);
    void setItemCountLimit(int limit);
    int itemCountLimit() const;
    // A cap on the whole storage, apart from the per-answer budget
    // (Orv::maxRecordCount()): an answer that would take the storage beyond
    // this many records is refused whole, before it is parsed, and
    // storageCapReached() tells so until the next read. -1 (the default)
    // sets no cap.
    void setStorageRecordCap(int records);
    int storageRecordCap() const;
    bool storageCapReached() const;
    void setAdditionalData(const QHash<QString, QVariant> &data);
    void setDataSink(const QSharedPointer<IDataStorageItemSink> &sink);
    // Whether readers keep the reply headers beginning "X-Trb-" (off until
    // the program turns it on).
    static void setParseTrbHeaders(bool on);
    static bool parseTrbHeaders();

    bool isItemLimitReached(int count) const;
    const OrvSdpAnswer &sdpAnswer() const;

    virtual void abort() = 0;
    // Returns false when the answer could not be parsed or carries a
    // non-zero code. In stepped mode ready() tells the end.
    virtual bool read(QIODevice *device, bool stepped, bool deleteDevice) = 0;
    virtual bool hasError() const = 0;
    virtual QString errorString() const = 0;

Q_SIGNALS:
    void ready(bool error);

protected:
    explicit OrvAbstractDataStorageReader(OrvAbstractDataStorageReaderPrivate &dd);
    QScopedPointer<OrvAbstractDataStorageReaderPrivate> d_ptr;

private:
    Q_DISABLE_COPY(OrvAbstractDataStorageReader)
    Q_DECLARE_PRIVATE(OrvAbstractDataStorageReader)
};

#endif // ORVABSTRACTDATASTORAGEREADER_H
