#include "network/loading/orvnetworkloadingstarter.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "network/orvnetworkredaction.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

#include <limits>

namespace {

const char Tag[] = "NET_LOAD_STARTER:";
const int DefaultIntervalSecs = 2 * 3600;
const int DefaultMaxAttempts = 3;

OrvLogMessage info()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Network) << Tag;
}

} // namespace

class OrvNetworkLoadingStarterPrivate
{
public:
    QUrl url;
    OrvSdpTransport *transport = nullptr;
    QTimer attemptTimer;
    int maxAttempts = DefaultMaxAttempts;
    int attempt = 0;
    QString loadingName;
};

OrvNetworkLoadingStarter::OrvNetworkLoadingStarter(OrvSdpTransport *transport, QObject *parent)
    : QObject(parent)
    , d(new OrvNetworkLoadingStarterPrivate)
{
    d->transport = transport;
    d->attemptTimer.setSingleShot(true);
    connect(&d->attemptTimer, &QTimer::timeout, this, &OrvNetworkLoadingStarter::tryToConnect);
    setAttemptInterval(DefaultIntervalSecs);
}

OrvNetworkLoadingStarter::~OrvNetworkLoadingStarter() = default;

QUrl OrvNetworkLoadingStarter::url() const
{
    return d->url;
}

void OrvNetworkLoadingStarter::setUrl(const QUrl &url)
{
    d->url = url;
}

void OrvNetworkLoadingStarter::setLoadingName(const QString &name)
{
    d->loadingName = name;
}

void OrvNetworkLoadingStarter::setAttemptInterval(int seconds)
{
    const int scaled = orv_applyFastTimeMultiplyer(seconds);
    const qint64 msecs = qBound(qint64(0), qint64(scaled) * 1000, qint64(std::numeric_limits<int>::max()));
    d->attemptTimer.setInterval(int(msecs));
    info() << "Attempt interval set to" << seconds << "sec"
           << "(scaled to fasttime =" << scaled << "sec)";
}

int OrvNetworkLoadingStarter::attemptInterval() const
{
    return d->attemptTimer.interval() / 1000;
}

void OrvNetworkLoadingStarter::setMaxAttempts(int attempts)
{
    d->maxAttempts = attempts;
    info() << "Max attempts set to" << attempts;
}

int OrvNetworkLoadingStarter::maxAttempts() const
{
    return d->maxAttempts;
}

void OrvNetworkLoadingStarter::start()
{
    d->attempt = 0;
    tryToConnect();
}

void OrvNetworkLoadingStarter::tryToConnect()
{
    info() << "Check connection to server to" << d->loadingName << "."
           << "Attempt #" << d->attempt;
    QNetworkReply *reply = d->transport ? d->transport->get(d->url) : nullptr;
    ++d->attempt;
    if (!reply) {
        // Nothing could be sent: counts as a failed attempt.
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Tag << "Network error:"
                                                        << "no request sent"
                                                        << "url:" << OrvNetworkRedaction::redactedText(d->url);
        scheduleNextAttempt();
        return;
    }
    connect(reply, &QNetworkReply::finished, this, &OrvNetworkLoadingStarter::onPingFinished);
}

void OrvNetworkLoadingStarter::onPingFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "Network error:" << OrvNetworkRedaction::redactedErrorString(reply) << "code =" << int(reply->error())
            << "url:" << OrvNetworkRedaction::redactedText(reply->url());
        scheduleNextAttempt();
    } else {
        d->attempt = 0;
        info() << "Connection to server established";
        Q_EMIT connectionEstablished();
    }
    reply->deleteLater();
}

void OrvNetworkLoadingStarter::scheduleNextAttempt()
{
    if (d->attempt < d->maxAttempts) {
        info() << "Schedule next attempt after" << attemptInterval() << "sec";
        d->attemptTimer.start();
        return;
    }
    info() << "Exceeded max attempts ( =" << d->maxAttempts << ")." << d->loadingName << "cancelled";
}

#include "moc_orvnetworkloadingstarter.cpp"
