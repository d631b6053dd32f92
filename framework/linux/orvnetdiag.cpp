#include "linux/orvnetdiag.h"

#include "core/orvlogmessage.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>

struct OrvNetDiag::Private
{
    QNetworkAccessManager *manager = nullptr;
    QProcess *ping = nullptr;
    QTimer *speedTimeout = nullptr;
    QString pingProgram = QStringLiteral("/bin/ping");

    QUrl url;
    QPointer<QNetworkReply> reply;
    qint64 bytes = 0;
    int durationMs = 0;
    int redirects = 0;
    int maxRedirects = 0;
    QElapsedTimer elapsed;
    bool speedRunning = false;
    bool timedOut = false;
    bool pingRunning = false;
};

OrvNetDiag::OrvNetDiag(QObject *parent, int maxRedirects) : QObject(parent), d(std::make_unique<Private>())
{
    qRegisterMetaType<OrvNetDiag::PingParams>("OrvNetDiag::PingParams");
    d->maxRedirects = maxRedirects;
    d->manager = new QNetworkAccessManager(this);
    // Redirects are counted and followed here, not inside the manager.
    d->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    d->ping = new QProcess(this);
    d->speedTimeout = new QTimer(this);
    d->speedTimeout->setSingleShot(true);
    // A precise timer never fires early, so the finish it causes always
    // ends the test.
    d->speedTimeout->setTimerType(Qt::PreciseTimer);
    connect(d->speedTimeout, &QTimer::timeout, this, &OrvNetDiag::onSpeedTestTimeout);
    connect(d->ping, &QProcess::finished, this, [this](int exitCode) { onPingTestFinished(exitCode); });
    connect(d->ping, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !d->pingRunning)
            return;
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "void OrvNetDiag::pingTest(const QHostAddress&, int, int)" << d->pingProgram << "failed to start";
        d->pingRunning = false;
        Q_EMIT pingTestFinished(PingParams());
    });
}

OrvNetDiag::~OrvNetDiag()
{
    if (d->ping->state() != QProcess::NotRunning) {
        d->ping->kill();
        d->ping->waitForFinished(1000);
    }
}

void OrvNetDiag::setPingProgram(const QString &program)
{
    d->pingProgram = program;
}

// ---- speed test ---------------------------------------------------------------

void OrvNetDiag::checkSpeed(const QUrl &url, int durationMs)
{
    if (durationMs < 1) {
        Q_EMIT checkSpeedFinished(SpeedTooShort);
        return;
    }
    if (d->speedRunning) {
        Q_EMIT checkSpeedFinished(SpeedAlreadyRunning);
        return;
    }
    d->speedRunning = true;
    d->timedOut = false;
    d->durationMs = durationMs;
    d->bytes = 0;
    d->redirects = 0;
    d->url = url;
    d->elapsed.start();
    nextIterationOfSpeedtest();
    d->speedTimeout->start(durationMs);
}

void OrvNetDiag::nextIterationOfSpeedtest()
{
    QNetworkReply *reply = d->manager->get(QNetworkRequest(d->url));
    d->reply = reply;
    connect(reply, &QNetworkReply::errorOccurred, this, &OrvNetDiag::onGetError);
    connect(reply, &QNetworkReply::finished, this, &OrvNetDiag::onGetFinished);
    connect(reply, &QNetworkReply::readyRead, this, &OrvNetDiag::onGetReadyRead);
}

void OrvNetDiag::onGetReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        d->bytes += reply->readAll().size();
}

void OrvNetDiag::onSpeedTestTimeout()
{
    if (!d->speedRunning)
        return;
    d->timedOut = true;
    if (d->reply)
        d->reply->abort();
}

void OrvNetDiag::onGetError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::OperationCanceledError)
        return;
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "void OrvNetDiag::onGetError(QNetworkReply::NetworkError)"
                                                    << "error code:" << int(error);
    dropReply();
    finishSpeedTest(SpeedNetworkError);
}

void OrvNetDiag::onGetFinished()
{
    if (!d->reply || sender() != d->reply) {
        // A late finish of a reply already given up belongs to no test.
        if (!d->reply && d->speedRunning)
            finishSpeedTest(SpeedNoReply);
        return;
    }
    const QUrl target = d->reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    dropReply();
    if (target.isEmpty()) {
        if (d->timedOut || d->elapsed.elapsed() >= d->durationMs)
            finishSpeedTest(calculateSpeed());
        else
            nextIterationOfSpeedtest();
        return;
    }
    if (++d->redirects > d->maxRedirects) {
        finishSpeedTest(SpeedTooManyRedirects);
        return;
    }
    const QUrl next = d->url.resolved(target);
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "void OrvNetDiag::onGetFinished()"
                                                    << "Redirecting get request from" << d->url << "to" << next;
    d->url = next;
    if (d->timedOut)
        finishSpeedTest(calculateSpeed());
    else
        nextIterationOfSpeedtest();
}

long OrvNetDiag::calculateSpeed() const
{
    const qint64 ms = d->elapsed.elapsed();
    if (ms == 0)
        return SpeedNoTimeElapsed;
    return long(double(d->bytes) * 1000.0 / double(ms));
}

void OrvNetDiag::dropReply()
{
    if (!d->reply)
        return;
    QNetworkReply *reply = d->reply;
    d->reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void OrvNetDiag::finishSpeedTest(long result)
{
    d->speedTimeout->stop();
    d->speedRunning = false;
    Q_EMIT checkSpeedFinished(result);
}

// ---- ping test -----------------------------------------------------------------

void OrvNetDiag::pingTest(const QHostAddress &address, int count, int size)
{
    if (count < 1 || d->pingRunning) {
        Q_EMIT pingTestFinished(PingParams());
        return;
    }
    const QStringList arguments = {QStringLiteral("-q"), QStringLiteral("-c"),  QString::number(count),
                                   QStringLiteral("-s"), QString::number(size), address.toString()};
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << "void OrvNetDiag::pingTest(const QHostAddress&, int, int)" << d->pingProgram << arguments.join(QLatin1Char(' '));
    d->pingRunning = true;
    d->ping->start(d->pingProgram, arguments, QIODevice::ReadWrite);
}

void OrvNetDiag::onPingTestFinished(int)
{
    QByteArray output = d->ping->readAllStandardOutput();
    d->ping->readAllStandardError();
    d->pingRunning = false;
    PingParams params;
    if (parsePingOutput(output, &params))
        Q_EMIT pingTestFinished(params);
}

bool OrvNetDiag::parsePingOutput(const QByteArray &output, PingParams *params)
{
    const int zero = output.indexOf('\0');
    const QString text = QString::fromLocal8Bit(zero < 0 ? output : output.left(zero));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QString packets;
    QString times;
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("packets")))
            packets = line;
        // busybox says "round-trip", iputils "rtt".
        if (line.contains(QLatin1String("round-trip")) || line.startsWith(QLatin1String("rtt ")))
            times = line;
    }
    if (packets.isNull())
        return false;

    PingParams result;
    static const QRegularExpression countSeparators(QStringLiteral("[\\s,]"));
    const QStringList counts = packets.split(countSeparators, Qt::SkipEmptyParts);
    int received = -1;
    if (counts.size() >= 4) {
        bool okSent = false;
        bool okReceived = false;
        const int sent = counts.at(0).toInt(&okSent);
        const int got = counts.at(3).toInt(&okReceived);
        if (okSent) {
            result.transmitted = sent;
            if (okReceived) {
                received = got;
                result.lost = sent - got;
            }
        }
    }
    if (received > 0 && !times.isNull()) {
        // The three numbers after "=" are minimum, average and maximum in ms.
        static const QRegularExpression timeSeparators(QStringLiteral("[\\s/]"));
        const QStringList parts = times.split(timeSeparators, Qt::SkipEmptyParts);
        const int equals = int(parts.indexOf(QStringLiteral("=")));
        if (equals >= 0 && parts.size() >= equals + 4) {
            int *fields[3] = {&result.min, &result.avg, &result.max};
            for (int i = 0; i < 3; ++i) {
                bool ok = false;
                const double ms = parts.at(equals + 1 + i).toDouble(&ok);
                if (ok && ms >= 0 && ms * 1000.0 < 2147483647.0)
                    *fields[i] = int(ms * 1000.0);
            }
        }
    }
    if (params)
        *params = result;
    return true;
}

#include "moc_orvnetdiag.cpp"
