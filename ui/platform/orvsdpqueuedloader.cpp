#include "orvsdpqueuedloader.h"

#include "orvdatastorage.h"
#include "orvdatastorageitem.h"
#include "orvlogmessage.h"
#include "orvnetworkredaction.h"
#include "orvsdp.h"
#include "orvsdpanswer.h"
#include "orvsdpanswerreader.h"

#include <QtCore/QPointer>
#include <QtCore/QQueue>
#include <QtCore/QRunnable>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

namespace {

struct Entry {
    QPointer<OrvDataStorage> storage;
    QString url;
    QString rootElement;
    OrvSdpQueuedLoader::LoadType type = OrvSdpQueuedLoader::AppendToStorage;
    QHash<QString, QVariant> additionalValues;
    QRunnable *runnable = nullptr;
};

} // namespace

class OrvSdpQueuedLoaderPrivate
{
public:
    OrvSdpQueuedLoader *q = nullptr;
    QQueue<Entry> queue;
    QPointer<QNetworkReply> reply;
    Entry current;
    bool scheduled = false;

    void scheduleNext()
    {
        if (scheduled)
            return;
        scheduled = true;
        QTimer::singleShot(0, q, [this] {
            scheduled = false;
            runNext();
        });
    }

    void runNext()
    {
        while (!reply && !queue.isEmpty()) {
            Entry entry = queue.dequeue();
            if (entry.runnable) {
                const bool autoDelete = entry.runnable->autoDelete();
                entry.runnable->run();
                if (autoDelete)
                    delete entry.runnable;
                continue;
            }
            if (!entry.storage)
                continue;
            OrvSDP *client = OrvSDP::instance();
            QNetworkReply *started = client ? client->get(QUrl::fromEncoded(entry.url.toUtf8())) : nullptr;
            if (!started) {
                emit q->loaded(entry.storage, false);
                continue;
            }
            current = entry;
            reply = started;
            QObject::connect(started, &QNetworkReply::finished, q, [this, started] { onReply(started); });
            return;
        }
        if (!reply && queue.isEmpty())
            emit q->finished();
    }

    void onReply(QNetworkReply *finished)
    {
        if (finished != reply)
            return;
        reply = nullptr;
        finished->deleteLater();
        bool ok = false;
        if (finished->error() == QNetworkReply::NoError && current.storage) {
            OrvSdpAnswer answer;
            OrvSdpAnswerReader::Result result;
            ok = OrvSdpAnswerReader::read(finished->readAll(), &answer, &result, current.rootElement);
            if (ok) {
                if (current.type == OrvSdpQueuedLoader::ClearBeforeLoad)
                    current.storage->clear();
                for (OrvDataStorageItem row : std::as_const(result.rows)) {
                    for (auto it = current.additionalValues.constBegin(); it != current.additionalValues.constEnd(); ++it)
                        row.insert(it.key().toUtf8().constData(), it.value());
                    current.storage->insert(row);
                }
                if (!result.lastVersion.isEmpty())
                    current.storage->setLastDataVersion(result.lastVersion);
                for (auto it = result.packageVersions.constBegin(); it != result.packageVersions.constEnd(); ++it)
                    current.storage->setPackageVersion(it.key(), it.value());
            } else {
                OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                    << "VESK_LOADER:" << OrvNetworkRedaction::redactedText(finished->url()) << "answer refused:"
                    << answer.code << result.errorString;
            }
        } else if (finished->error() != QNetworkReply::NoError) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << "Network error:" << finished->errorString() << "URL:" << OrvNetworkRedaction::redactedText(finished->url());
        }
        OrvDataStorage *storage = current.storage;
        current = Entry();
        emit q->loaded(storage, ok);
        runNext();
    }
};

OrvSdpQueuedLoader::OrvSdpQueuedLoader(QObject *parent) : QObject(parent), d(new OrvSdpQueuedLoaderPrivate)
{
    d->q = this;
}

OrvSdpQueuedLoader::~OrvSdpQueuedLoader()
{
    clear();
}

void OrvSdpQueuedLoader::add(OrvDataStorage *storage, const QString &url, const QString &rootElement, LoadType type,
                             const QHash<QString, QVariant> &additionalValues)
{
    Entry entry;
    entry.storage = storage;
    entry.url = url;
    entry.rootElement = rootElement;
    entry.type = type;
    entry.additionalValues = additionalValues;
    d->queue.enqueue(entry);
    d->scheduleNext();
}

void OrvSdpQueuedLoader::addToQueue(QRunnable *runnable)
{
    Entry entry;
    entry.runnable = runnable;
    d->queue.enqueue(entry);
    d->scheduleNext();
}

void OrvSdpQueuedLoader::clear()
{
    while (!d->queue.isEmpty()) {
        Entry entry = d->queue.dequeue();
        if (entry.runnable && entry.runnable->autoDelete())
            delete entry.runnable;
    }
    if (d->reply) {
        QNetworkReply *reply = d->reply;
        d->reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool OrvSdpQueuedLoader::isIdle() const
{
    return !d->reply && d->queue.isEmpty();
}
