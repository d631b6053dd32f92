#include "infrastructure/loaders/orvdatastorageloader.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/loaders/orvreplyjournal.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/orvxmlanswer_p.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

namespace {
const char kFinishedSignature[] = "void OrvDataStorageLoaderPrivate::_q_networkReplyFinished()";
}

class OrvDataStorageLoaderPrivate
{
    Q_DECLARE_PUBLIC(OrvDataStorageLoader)

public:
    void attachTo(OrvDataStorage *target);
    void detach();
    void startWithReply(QNetworkReply *newReply);
    // Ends a load under way; true when its end was signalled.
    bool abortLoad();
    void failReply(QNetworkReply *finished, int error, const QString &text);
    void checkAnswerSize(qint64 received, qint64 total);
    void readerDataLoaded();
    void _q_networkReplyFinished();
    void _q_networkTimeout();

    OrvAbstractDataStorageReader *reader = nullptr;
    QUrl url;
    bool loading = false;
    QNetworkReply *reply = nullptr;
    QPointer<OrvDataStorage> storage;
    // The storage that knows us as its loader, so we can leave it.
    QPointer<OrvDataStorage> attachedStorage;
    OrvDataStorageLoader::LoadType loadType = OrvDataStorageLoader::AppendToStorage;
    OrvDataStorageLoader *q_ptr = nullptr;
    int networkError = 0;
    QString networkErrorText;
};

void OrvDataStorageLoaderPrivate::attachTo(OrvDataStorage *target)
{
    attachedStorage = target;
    if (target && target->loader() != q_ptr)
        target->setLoader(q_ptr);
}

void OrvDataStorageLoaderPrivate::detach()
{
    OrvDataStorage *target = attachedStorage.data();
    attachedStorage = nullptr;
    if (target && target->loader() == q_ptr)
        target->setLoader(nullptr);
}

void OrvDataStorageLoaderPrivate::startWithReply(QNetworkReply *newReply)
{
    Q_Q(OrvDataStorageLoader);
    networkError = 0;
    networkErrorText = QString();
    loading = true;
    reply = newReply;
    if (!newReply) {
        failReply(nullptr, QNetworkReply::UnknownNetworkError, QStringLiteral("No platform transport to send the request"));
        return;
    }
    QObject::connect(newReply, &QNetworkReply::finished, q, [this]() { _q_networkReplyFinished(); });
    QObject::connect(newReply, &QNetworkReply::downloadProgress, q,
                     [this](qint64 received, qint64 total) { checkAnswerSize(received, total); });
    if (newReply->isFinished())
        QMetaObject::invokeMethod(
            q,
            [this, newReply]() {
                if (reply == newReply)
                    _q_networkReplyFinished();
            },
            Qt::QueuedConnection);
}

void OrvDataStorageLoaderPrivate::failReply(QNetworkReply *finished, int error, const QString &text)
{
    Q_Q(OrvDataStorageLoader);
    loading = false;
    networkError = error;
    networkErrorText = text;
    // No answer was read for this load.
    reader->abort();
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << kFinishedSignature << "QNetworkReply::error()" << error << text;
    if (finished) {
        QObject::disconnect(finished, nullptr, q, nullptr);
        finished->deleteLater();
    }
    reply = nullptr;
    Q_EMIT q->internalDataLoaded();
}

void OrvDataStorageLoaderPrivate::checkAnswerSize(qint64 received, qint64 total)
{
    // The answer goes into a storage: one over the parse budget would be
    // refused after the download, so it stops as soon as it passes it.
    const qint64 limit = Orv::parseReadLimit();
    if (!reply || (received <= limit && total <= limit))
        return;
    QNetworkReply *oversized = reply;
    reply = nullptr;
    QObject::disconnect(oversized, nullptr, q_ptr, nullptr);
    oversized->abort();
    failReply(oversized, QNetworkReply::UnknownContentError, Orv::answerLimitError(limit));
}

void OrvDataStorageLoaderPrivate::_q_networkReplyFinished()
{
    QNetworkReply *finished = reply;
    if (!finished)
        return;
    if (finished->error() != QNetworkReply::NoError) {
        failReply(finished, finished->error(), OrvNetworkRedaction::redactedErrorString(finished));
        return;
    }
    if (!storage) {
        failReply(finished, 0, QStringLiteral("No storage to load into"));
        return;
    }
    QObject::disconnect(finished, nullptr, q_ptr, nullptr);
    reply = nullptr;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << kFinishedSignature << "downloaded";
    reader->setAutoClean(loadType == OrvDataStorageLoader::ClearBeforeLoad);
    reader->setStorage(storage.data());
    const QUrl address = finished->url();
    QIODevice *device = OrvReplyJournal::passThrough(finished);
    QPointer<OrvDataStorageLoader> guard(q_ptr);
    reader->read(device, true, true);
    if (device != finished)
        finished->deleteLater();
    if (!guard)
        return;
    if (reader->storageCapReached()) {
        // The owner of the cap says so once; one line per answer would flood.
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << kFinishedSignature << "refused in" << OrvNetworkRedaction::redactedText(address) << ":" << reader->errorString();
    } else if (reader->hasError()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Network)
            << kFinishedSignature << "parsing error in" << OrvNetworkRedaction::redactedText(address) << ":"
            << reader->errorString();
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << kFinishedSignature << "parsed";
    }
}

void OrvDataStorageLoaderPrivate::readerDataLoaded()
{
    Q_Q(OrvDataStorageLoader);
    loading = false;
    if (storage)
        storage->updateIndexesIfNeeded();
    Q_EMIT q->internalDataLoaded();
}

bool OrvDataStorageLoaderPrivate::abortLoad()
{
    if (QNetworkReply *waiting = reply) {
        reply = nullptr;
        QObject::disconnect(waiting, nullptr, q_ptr, nullptr);
        waiting->abort();
        failReply(waiting, QNetworkReply::OperationCanceledError, OrvNetworkRedaction::redactedErrorString(waiting));
        return true;
    }
    // A stepped read stops without a signal.
    reader->abort();
    loading = false;
    return false;
}

void OrvDataStorageLoaderPrivate::_q_networkTimeout()
{
    Q_Q(OrvDataStorageLoader);
    if (!loading)
        return;
    if (!abortLoad())
        Q_EMIT q->internalDataLoaded();
}

OrvDataStorageLoader::OrvDataStorageLoader(OrvDataStorage *storage)
    : OrvDataStorageLoader(new OrvPugiXmlDataStorageReader, storage)
{ }

OrvDataStorageLoader::OrvDataStorageLoader(OrvAbstractDataStorageReader *reader, OrvDataStorage *storage)
    : OrvAbstractDataStorageLoader(storage)
    , d_ptr(new OrvDataStorageLoaderPrivate)
{
    Q_D(OrvDataStorageLoader);
    d->q_ptr = this;
    d->reader = reader ? reader : new OrvPugiXmlDataStorageReader;
    d->storage = storage;
    connect(d->reader, &OrvAbstractDataStorageReader::ready, this, [d]() { d->readerDataLoaded(); });
    connect(this, &OrvDataStorageLoader::internalDataLoaded, this, &OrvAbstractDataStorageLoader::dataLoaded,
            Qt::QueuedConnection);
    if (storage)
        d->attachTo(storage);
}

OrvDataStorageLoader::~OrvDataStorageLoader()
{
    Q_D(OrvDataStorageLoader);
    if (QNetworkReply *waiting = d->reply) {
        d->reply = nullptr;
        disconnect(waiting, nullptr, this, nullptr);
        waiting->abort();
        waiting->deleteLater();
    }
    d->detach();
    delete d->reader;
    d->reader = nullptr;
}

void OrvDataStorageLoader::setStorage(OrvDataStorage *storage)
{
    Q_D(OrvDataStorageLoader);
    d->storage = storage;
    if (storage)
        d->attachTo(storage);
}

void OrvDataStorageLoader::setStorageWeak(OrvDataStorage *storage)
{
    Q_D(OrvDataStorageLoader);
    d->storage = storage;
}

OrvDataStorage *OrvDataStorageLoader::storage() const
{
    Q_D(const OrvDataStorageLoader);
    return d->storage.data();
}

void OrvDataStorageLoader::setLoadingType(LoadType type)
{
    d_func()->loadType = type;
}

OrvDataStorageLoader::LoadType OrvDataStorageLoader::loadingType() const
{
    return d_func()->loadType;
}

void OrvDataStorageLoader::setUrl(const QUrl &url)
{
    d_func()->url = url;
}

void OrvDataStorageLoader::setUrl(const QString &url)
{
    d_func()->url = QUrl(url);
}

QUrl OrvDataStorageLoader::url() const
{
    return d_func()->url;
}

void OrvDataStorageLoader::setRootElement(const QString &name)
{
    d_func()->reader->setRootElement(name);
}

QString OrvDataStorageLoader::rootElement() const
{
    return d_func()->reader->rootElement();
}

void OrvDataStorageLoader::setAdditionalInfo(const QHash<QString, QVariant> &info)
{
    d_func()->reader->setAdditionalData(info);
}

void OrvDataStorageLoader::setValidateSdpXml(bool on)
{
    d_func()->reader->setValidateSdpXml(on);
}

void OrvDataStorageLoader::setIdleTimeouts(int ms)
{
    d_func()->reader->setIdleTimeouts(ms);
}

void OrvDataStorageLoader::setEnableAttributes(bool on)
{
    d_func()->reader->setEnableAttributes(on);
}

void OrvDataStorageLoader::setItemCountLimit(int limit)
{
    d_func()->reader->setItemCountLimit(limit);
}

void OrvDataStorageLoader::setDataSink(const QSharedPointer<IDataStorageItemSink> &sink)
{
    d_func()->reader->setDataSink(sink);
}

OrvAbstractDataStorageReader *OrvDataStorageLoader::reader() const
{
    return d_func()->reader;
}

void OrvDataStorageLoader::load()
{
    Q_D(OrvDataStorageLoader);
    if (d->loading)
        d->abortLoad();
    OrvSdpTransport *transport = OrvSdpTransport::instance();
    d->startWithReply(transport ? transport->get(d->url) : nullptr);
}

void OrvDataStorageLoader::loadFromReply(QNetworkReply *reply)
{
    Q_D(OrvDataStorageLoader);
    if (d->loading)
        d->abortLoad();
    d->startWithReply(reply);
}

bool OrvDataStorageLoader::loadFromFile(const QString &path)
{
    Q_D(OrvDataStorageLoader);
    QFile file(path);
    if (!d->storage || !file.open(QIODevice::ReadOnly))
        return false;
    if (d->loading)
        d->abortLoad();
    d->networkError = 0;
    d->networkErrorText = QString();
    d->reader->setStorage(d->storage.data());
    const bool result = d->reader->read(&file, false, false);
    d->readerDataLoaded();
    return result;
}

void OrvDataStorageLoader::wait(int ms)
{
    Q_D(OrvDataStorageLoader);
    if (!d->loading)
        return;
    QPointer<OrvDataStorageLoader> guard(this);
    QEventLoop loop;
    // An end signalled for an earlier, aborted load does not end this wait.
    connect(this, &OrvAbstractDataStorageLoader::dataLoaded, &loop, [d, &loop]() {
        if (!d->loading)
            loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The limit lives only as long as this wait: it cannot abort a later load.
    QTimer limit;
    limit.setSingleShot(true);
    if (ms > 0) {
        connect(&limit, &QTimer::timeout, this, [d]() { d->_q_networkTimeout(); });
        limit.start(ms);
    }
    loop.exec();
    Q_UNUSED(guard);
}

void OrvDataStorageLoader::abort()
{
    d_func()->abortLoad();
}

bool OrvDataStorageLoader::isLoading() const
{
    return d_func()->loading;
}

const OrvSdpAnswer &OrvDataStorageLoader::sdpAnswer() const
{
    return d_func()->reader->sdpAnswer();
}

int OrvDataStorageLoader::sdpAnswerCode() const
{
    return sdpAnswer().code;
}

QString OrvDataStorageLoader::sdpAnswerMessage() const
{
    return sdpAnswer().message;
}

QHash<QString, QVariant> OrvDataStorageLoader::sdpAnswerData() const
{
    return sdpAnswer().params;
}

bool OrvDataStorageLoader::hasReaderError() const
{
    return d_func()->reader->hasError();
}

QString OrvDataStorageLoader::readerErrorString() const
{
    return d_func()->reader->errorString();
}

bool OrvDataStorageLoader::errorOccured() const
{
    Q_D(const OrvDataStorageLoader);
    return d->networkError != 0 || !d->networkErrorText.isEmpty() || d->reader->hasError() || sdpAnswerCode() != 0;
}

QString OrvDataStorageLoader::errorString() const
{
    Q_D(const OrvDataStorageLoader);
    QString text;
    if (d->networkError != 0 || !d->networkErrorText.isEmpty())
        text += QStringLiteral("Network error: %1. ").arg(d->networkErrorText);
    if (d->reader->hasError())
        text += QStringLiteral("XML reader error: %1. ").arg(d->reader->errorString());
    const int code = sdpAnswerCode();
    if (code == -1)
        text += QStringLiteral("SDP code is unknown. ");
    else if (code != 0)
        text += QStringLiteral("SDP code=%1 message=%2. ").arg(code).arg(sdpAnswer().message);
    return text;
}

#include "moc_orvdatastorageloader.cpp"
