#ifndef ORVDATASTORAGELOADER_H
#define ORVDATASTORAGELOADER_H

#include "infrastructure/storage/orvabstractdatastorageloader.h"

#include <QtCore/QHash>
#include <QtCore/QScopedPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class IDataStorageItemSink;
class OrvAbstractDataStorageReader;
class OrvDataStorageLoaderPrivate;
class OrvSdpAnswer;
class QNetworkReply;

// Fills one storage from one platform answer: asks the transport for the
// reply (or takes the caller's), hands it to its reader, brings the
// storage's indexes up to date and reports the end with dataLoaded(),
// always from the event loop. A loader detaches itself from its storage
// when it is destroyed.
class OrvDataStorageLoader : public OrvAbstractDataStorageLoader
{
    Q_OBJECT
public:
    enum LoadType {
        ClearBeforeLoad = 0,
        AppendToStorage = 1
    };
    Q_ENUM(LoadType)

    explicit OrvDataStorageLoader(OrvDataStorage *storage = nullptr);
    OrvDataStorageLoader(OrvAbstractDataStorageReader *reader, OrvDataStorage *storage);
    ~OrvDataStorageLoader() override;

    void setStorage(OrvDataStorage *storage) override;
    void setStorageWeak(OrvDataStorage *storage) override;
    OrvDataStorage *storage() const override;

    void setLoadingType(LoadType type);
    LoadType loadingType() const;
    void setUrl(const QUrl &url);
    void setUrl(const QString &url);
    QUrl url() const;

    void setRootElement(const QString &name);
    QString rootElement() const;
    void setAdditionalInfo(const QHash<QString, QVariant> &info);
    void setValidateSdpXml(bool on);
    void setIdleTimeouts(int ms);
    void setEnableAttributes(bool on);
    void setItemCountLimit(int limit);
    void setDataSink(const QSharedPointer<IDataStorageItemSink> &sink);
    OrvAbstractDataStorageReader *reader() const;

    // Both start the load and return at once; loadFromReply takes the reply over.
    void load();
    void loadFromReply(QNetworkReply *reply);
    // Reads a file at once; false (and no signal) when it cannot be opened
    // or no storage is set.
    bool loadFromFile(const QString &path);
    void wait(int ms) override;
    void abort();
    bool isLoading() const;

    const OrvSdpAnswer &sdpAnswer() const;
    int sdpAnswerCode() const;
    QString sdpAnswerMessage() const;
    QHash<QString, QVariant> sdpAnswerData() const;
    bool hasReaderError() const;
    QString readerErrorString() const;
    bool errorOccured() const;
    QString errorString() const;

Q_SIGNALS:
    void internalDataLoaded();

private:
    Q_DISABLE_COPY(OrvDataStorageLoader)
    Q_DECLARE_PRIVATE(OrvDataStorageLoader)
    QScopedPointer<OrvDataStorageLoaderPrivate> d_ptr;
};

#endif // ORVDATASTORAGELOADER_H
