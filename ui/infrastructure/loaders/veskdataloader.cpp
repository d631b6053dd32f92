#include "infrastructure/loaders/veskdataloader.h"

#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/orvxmlanswer.h"
#include "infrastructure/loaders/veskdataloadingtask.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QNetworkReply>

namespace vesk {

class DataLoaderPrivate
{
public:
    // Runs the callback tasks at the head; false when the loader went away
    // or was cleared meanwhile.
    bool runLeadingCallbacks();
    // Requests the head task's next address; false when no request went out.
    bool requestNext();
    void finishHeadAddress();
    void checkAnswerSize(QNetworkReply *reply, qint64 received, qint64 total);

    DataLoader *q = nullptr;
    OrvSdpTransport *transport = nullptr;
    QList<DataLoadingTask *> queue;
    bool loading = false;
    QNetworkReply *reply = nullptr;
    int clearCount = 0;
};

bool DataLoaderPrivate::runLeadingCallbacks()
{
    QPointer<DataLoader> guard(q);
    const int clears = clearCount;
    while (!queue.isEmpty() && !queue.first()->isLoadingTask()) {
        DataLoadingTask *task = queue.takeFirst();
        task->invokeCallback();
        delete task;
        if (!guard || clearCount != clears)
            return false;
    }
    return true;
}

bool DataLoaderPrivate::requestNext()
{
    DataLoadingTask *task = queue.first();
    const QUrl url = task->firstUrl();
    QNetworkReply *newReply = nullptr;
    if (transport) {
        if (task->operation() == DataLoadingTask::Get)
            newReply = task->connectionId() == DataLoadingTask::InternetConnection ? transport->getFromInternet(url)
                                                                                   : transport->get(url);
        else if (task->operation() == DataLoadingTask::Post)
            newReply = transport->post(url);
    }
    reply = newReply;
    if (!newReply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "VESK_LOADER:"
                                                     << "Network backend returned NULL QNetworkReply";
        loading = false;
        return false;
    }
    loading = true;
    QObject::connect(newReply, &QNetworkReply::finished, q, &DataLoader::onNetworkReplyFinished);
    QObject::connect(newReply, &QNetworkReply::downloadProgress, q,
                     [this, newReply](qint64 received, qint64 total) { checkAnswerSize(newReply, received, total); });
    return true;
}

void DataLoaderPrivate::checkAnswerSize(QNetworkReply *oversized, qint64 received, qint64 total)
{
    const qint64 limit = Orv::maxAnswerSize();
    if (oversized != reply || (received <= limit && total <= limit) || queue.isEmpty())
        return;
    Orv::AsyncTaskResult *result = queue.first()->asyncTaskResult();
    result->setErrorType(Orv::AsyncTaskResult::ParsingError);
    result->setErrorCode(-1);
    result->setErrorString(QStringLiteral("Answer larger than the limit of %1 bytes").arg(limit));
    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
        << "VESK_LOADER:" << result->errorString() << "URL:" << OrvNetworkRedaction::redactedText(oversized->url());
    reply = nullptr;
    QObject::disconnect(oversized, nullptr, q, nullptr);
    oversized->abort();
    oversized->deleteLater();
    finishHeadAddress();
}

// Steps 6 to 8 of a finished request: the task moves on, callbacks run, the
// next request goes out or the loader ends.
void DataLoaderPrivate::finishHeadAddress()
{
    QPointer<DataLoader> guard(q);
    const int clears = clearCount;
    for (;;) {
        DataLoadingTask *task = queue.first();
        task->removeFirstUrl();
        if (task->isFinished()) {
            queue.removeFirst();
            task->notifyFinished();
            delete task;
            if (!guard || clearCount != clears)
                return;
        }
        if (!runLeadingCallbacks())
            return;
        if (queue.isEmpty()) {
            loading = false;
            Q_EMIT q->finished();
            return;
        }
        if (requestNext())
            return;
        // No request could be sent: the address fails as a network error and
        // the queue goes on, so the loader never waits on nothing.
        Orv::AsyncTaskResult *result = queue.first()->asyncTaskResult();
        result->setErrorType(Orv::AsyncTaskResult::NetworkError);
        result->setErrorCode(int(QNetworkReply::UnknownNetworkError));
        result->setErrorString(QStringLiteral("No request could be sent"));
    }
}

DataLoader::DataLoader(OrvSdpTransport *transport, QObject *parent) : QObject(parent), d(new DataLoaderPrivate)
{
    d->q = this;
    d->transport = transport;
}

DataLoader::~DataLoader()
{
    clear();
}

OrvSdpTransport *DataLoader::sdp() const
{
    return d->transport;
}

void DataLoader::setNetworkBackend(OrvSdpTransport *transport)
{
    d->transport = transport;
}

bool DataLoader::isLoading() const
{
    return d->loading;
}

void DataLoader::add(DataLoadingTask *task)
{
    if (!task)
        return;
    if (!task->isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "VESK_LOADER:"
                                                     << "Invalid task refused";
        delete task;
        return;
    }
    d->queue.append(task);
    if (!d->loading)
        start();
}

void DataLoader::add(const DataLoadingTask &task)
{
    DataLoadingTask *copy = task.ownsParser() ? nullptr : task.clone();
    if (!copy) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "VESK_LOADER:"
            << "A task that owns its parser or creators is added by pointer; task refused";
        // A copy cannot take the parser over; the caller's task ends here with
        // an error so that nobody waits on it.
        DataLoadingTask &refused = const_cast<DataLoadingTask &>(task);
        Orv::AsyncTaskResult *result = refused.asyncTaskResult();
        result->setErrorType(Orv::AsyncTaskResult::NetworkError);
        result->setErrorCode(int(QNetworkReply::UnknownNetworkError));
        result->setErrorString(QStringLiteral("Task refused: it owns its parser"));
        refused.notifyFinished();
        return;
    }
    add(copy);
}

void DataLoader::addToQueue(const OrvCallback &callback)
{
    DataLoadingTask *task = new DataLoadingTask;
    task->setCallback(callback);
    add(task);
}

void DataLoader::start()
{
    if (d->queue.isEmpty() || d->loading)
        return;
    if (!d->runLeadingCallbacks())
        return;
    if (!d->queue.isEmpty())
        d->requestNext();
}

void DataLoader::clear()
{
    ++d->clearCount;
    const QList<DataLoadingTask *> dropped = d->queue;
    d->queue.clear();
    if (QNetworkReply *running = d->reply) {
        d->reply = nullptr;
        disconnect(running, nullptr, this, nullptr);
        running->abort();
        running->deleteLater();
    }
    d->loading = false;
    qDeleteAll(dropped);
}

bool DataLoader::syncLoadFromFile(DataLoadingTask &task)
{
    const QUrl url = task.firstUrl();
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "VESK_LOADER:"
                   << "Cant open file" << path;
        return false;
    }
    return task.read(&file, url);
}

void DataLoader::onNetworkReplyFinished()
{
    QNetworkReply *finishedReply = qobject_cast<QNetworkReply *>(sender());
    if (!finishedReply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "VESK_LOADER:"
                                                     << "NULL network reply";
        return;
    }
    if (finishedReply != d->reply || d->queue.isEmpty()) {
        // A reply of a cleared load.
        finishedReply->deleteLater();
        return;
    }
    DataLoadingTask *task = d->queue.first();
    const QUrl url = task->firstUrl();
    Orv::AsyncTaskResult *result = task->asyncTaskResult();
    if (finishedReply->error() != QNetworkReply::NoError) {
        Orv::setNetworkErrorFromReply(result, finishedReply);
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "VESK_LOADER:"
            << "Network error:" << QStringLiteral("\"%1\"").arg(OrvNetworkRedaction::redactedErrorString(finishedReply))
            << "code =" << int(finishedReply->error()) << "URL:" << OrvNetworkRedaction::redactedText(finishedReply->url());
    } else {
        QPointer<DataLoader> guard(this);
        const int clears = d->clearCount;
        const bool read = task->read(finishedReply, url);
        if (!guard)
            return;
        if (clears != d->clearCount) {
            finishedReply->deleteLater();
            return;
        }
        if (read) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core)
                << "VESK_LOADER:" << OrvNetworkRedaction::redactedText(finishedReply->url()) << "- OK.";
        } else {
            result->setErrorType(Orv::AsyncTaskResult::ParsingError);
            result->setErrorCode(-1);
            result->setErrorString(QStringLiteral("Parsing error"));
        }
    }
    d->reply = nullptr;
    disconnect(finishedReply, nullptr, this, nullptr);
    finishedReply->deleteLater();
    d->finishHeadAddress();
}

} // namespace vesk

#include "moc_veskdataloader.cpp"
