#include "network/orvnetworkaccessmanager.h"

#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"
#include "network/orvnetworkrequestjournal.h"
#include "core/orvtime.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

#include <limits>

namespace {

const char ActivityTimeProperty[] = "activityTime";
const char TimeoutExpiredProperty[] = "TimeoutExpired";
const int DefaultPollingIntervalMs = 30000;
const int DefaultNetworkTimeoutSecs = 600;

// Milliseconds on the monotonic clock, common to every manager.
qint64 monotonicMsecs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

namespace {
OrvNetworkRequestJournal *g_journal = nullptr;
}

OrvNetworkRequestJournal *OrvNetworkRequestJournal::instance()
{
    return g_journal;
}

void OrvNetworkRequestJournal::setInstance(OrvNetworkRequestJournal *journal)
{
    g_journal = journal;
}

class OrvNetworkAccessManagerPrivate
{
public:
    QList<QNetworkReply *> pendingReplies;
    QTimer checkTimer;
    int pollingInterval = DefaultPollingIntervalMs;
    int networkTimeout = DefaultNetworkTimeoutSecs;
    bool journalOn = true;
    OrvNetworkAccessManager::MonotonicClock clock;

    qint64 now() const { return clock ? clock() : monotonicMsecs(); }

    int effectivePollingInterval() const { return qMax(1, orv_applyFastTimeMultiplyer(pollingInterval)); }
    qint64 effectiveTimeoutMsecs() const
    {
        const qint64 ms = qint64(networkTimeout) * 1000;
        if (ms > std::numeric_limits<int>::max() || ms < std::numeric_limits<int>::min())
            return ms;
        return orv_applyFastTimeMultiplyer(int(ms));
    }
};

OrvNetworkAccessManager::OrvNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
    , d_ptr(new OrvNetworkAccessManagerPrivate)
{
    Q_D(OrvNetworkAccessManager);
    connect(&d->checkTimer, &QTimer::timeout, this, &OrvNetworkAccessManager::abortExpiredReplies);
    // Qt 4 did not follow redirects; the platform relies on seeing them.
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

OrvNetworkAccessManager::~OrvNetworkAccessManager()
{
    Q_D(OrvNetworkAccessManager);
    for (QNetworkReply *reply : std::as_const(d->pendingReplies))
        disconnect(reply, nullptr, this, nullptr);
    d->pendingReplies.clear();
}

int OrvNetworkAccessManager::networkTimeout() const
{
    return d_func()->networkTimeout;
}

void OrvNetworkAccessManager::setNetworkTimeout(int seconds)
{
    d_func()->networkTimeout = seconds;
}

int OrvNetworkAccessManager::pollingInterval() const
{
    return d_func()->pollingInterval;
}

void OrvNetworkAccessManager::setPollingInterval(int msecs)
{
    Q_D(OrvNetworkAccessManager);
    d->pollingInterval = msecs;
    if (d->checkTimer.isActive())
        d->checkTimer.start(d->effectivePollingInterval());
}

void OrvNetworkAccessManager::setMonotonicClock(const MonotonicClock &clock)
{
    d_func()->clock = clock;
}

int OrvNetworkAccessManager::pendingReplyCount() const
{
    return d_func()->pendingReplies.size();
}

bool OrvNetworkAccessManager::isCheckTimerActive() const
{
    return d_func()->checkTimer.isActive();
}

QNetworkReply *OrvNetworkAccessManager::logAndPost(const QNetworkRequest &request, const QByteArray &data)
{
    Q_D(OrvNetworkAccessManager);
    d->journalOn = false;
    QNetworkReply *reply = post(request, data);
    d->journalOn = true;
    if (OrvNetworkRequestJournal *journal = OrvNetworkRequestJournal::instance())
        journal->logRequestWithData(reply, objectName(), OrvNetworkRedaction::redactUrl(request.url()),
                                    OrvNetworkRedaction::redactBody(data));
    return reply;
}

bool OrvNetworkAccessManager::timeoutErrorOccuredFor(QNetworkReply *reply)
{
    if (!reply)
        return false;
    switch (reply->error()) {
    case QNetworkReply::TimeoutError: return true;
    case QNetworkReply::OperationCanceledError: return reply->property(TimeoutExpiredProperty).toBool();
    default: return false;
    }
}

QNetworkReply *OrvNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    Q_D(OrvNetworkAccessManager);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    connect(reply, &QNetworkReply::metaDataChanged, this, &OrvNetworkAccessManager::metaDataChanged);
    connect(reply, &QNetworkReply::finished, this, &OrvNetworkAccessManager::removePendingReply);
    connect(reply, &QObject::destroyed, this, &OrvNetworkAccessManager::removePendingReply);
    connect(reply, &QNetworkReply::errorOccurred, this, &OrvNetworkAccessManager::removePendingReply);
    connect(reply, &QNetworkReply::downloadProgress, this, &OrvNetworkAccessManager::updateActivityTimeOfSendingReply);
    connect(reply, &QNetworkReply::uploadProgress, this, &OrvNetworkAccessManager::updateActivityTimeOfSendingReply);
    reply->setProperty(ActivityTimeProperty, d->now());
    d->pendingReplies.append(reply);
    if (!d->checkTimer.isActive())
        d->checkTimer.start(d->effectivePollingInterval());
    if (d->journalOn)
        if (OrvNetworkRequestJournal *journal = OrvNetworkRequestJournal::instance())
            journal->logRequest(reply, objectName(), OrvNetworkRedaction::redactUrl(request.url()));
    return reply;
}

void OrvNetworkAccessManager::abortExpiredReplies()
{
    Q_D(OrvNetworkAccessManager);
    const qint64 now = d->now();
    const qint64 timeout = d->effectiveTimeoutMsecs();
    QList<QPointer<QNetworkReply>> expired;
    for (QNetworkReply *reply : std::as_const(d->pendingReplies))
        if (now - reply->property(ActivityTimeProperty).toLongLong() >= timeout)
            expired.append(reply);
    for (const QPointer<QNetworkReply> &reply : std::as_const(expired)) {
        if (!reply)
            continue;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << "void OrvNetworkAccessManager::abortExpiredReplies()"
            << "reply" << OrvNetworkRedaction::redactedText(reply->url()) << "expired and aborted";
        reply->setProperty(TimeoutExpiredProperty, true);
        reply->abort();
    }
}

void OrvNetworkAccessManager::removePendingReply()
{
    Q_D(OrvNetworkAccessManager);
    QObject *object = sender();
    if (!object) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "void OrvNetworkAccessManager::removePendingReply()"
                                                        << "null sender-reply!";
        return;
    }
    // On destroyed() the reply part is already gone: find it by identity only.
    QNetworkReply *reply = nullptr;
    for (QNetworkReply *pending : std::as_const(d->pendingReplies))
        if (static_cast<QObject *>(pending) == object)
            reply = pending;
    if (!reply)
        return;
    disconnect(object, &QObject::destroyed, this, &OrvNetworkAccessManager::removePendingReply);
    if (qobject_cast<QNetworkReply *>(object)) {
        disconnect(reply, &QNetworkReply::finished, this, &OrvNetworkAccessManager::removePendingReply);
        disconnect(reply, &QNetworkReply::errorOccurred, this, &OrvNetworkAccessManager::removePendingReply);
        disconnect(reply, &QNetworkReply::downloadProgress, this, &OrvNetworkAccessManager::updateActivityTimeOfSendingReply);
        disconnect(reply, &QNetworkReply::uploadProgress, this, &OrvNetworkAccessManager::updateActivityTimeOfSendingReply);
    }
    d->pendingReplies.removeAll(reply);
    if (d->pendingReplies.isEmpty())
        d->checkTimer.stop();
}

void OrvNetworkAccessManager::updateActivityTimeOfSendingReply()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "void OrvNetworkAccessManager::updateActivityTimeOfSendingReply()"
                                                        << "null sender-reply!";
        return;
    }
    reply->setProperty(ActivityTimeProperty, d_func()->now());
}

void OrvNetworkAccessManager::metaDataChanged()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "void OrvNetworkAccessManager::metaDataChanged()"
                                                        << "null sender-reply!";
        return;
    }
    if (OrvNetworkRequestJournal *journal = OrvNetworkRequestJournal::instance())
        journal->logReplyMetadata(reply, OrvNetworkRedaction::redactUrl(reply->url()));
}

#include "moc_orvnetworkaccessmanager.cpp"
