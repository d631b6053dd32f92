#include "playbacksimulation_p.h"

#include "hoststate_p.h"
#include "playerstate_p.h"
#include "tsduration_p.h"

#include <dralosdk/pipplayer.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QTcpSocket>

#include <cmath>
#include <limits>

namespace DraloSdk {
namespace Host {

namespace {

// Default ports of the schemes that run over TCP.
int tcpPort(const QUrl &url)
{
    static const QMap<QString, int> ports{{QStringLiteral("http"), 80},   {QStringLiteral("https"), 443},
                                          {QStringLiteral("rtsp"), 554},  {QStringLiteral("rtsps"), 322},
                                          {QStringLiteral("rtmp"), 1935}, {QStringLiteral("ftp"), 21}};
    const auto it = ports.constFind(url.scheme().toLower());
    return it == ports.constEnd() ? -1 : url.port(*it);
}

// Addresses that carry no connection to try: they open as they stand.
bool isUnprobed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("dvb"))
        return true;
    return (scheme == QLatin1String("igmp") || scheme == QLatin1String("udp") || scheme == QLatin1String("rtp"))
           && !url.host().isEmpty() && url.port() > 0;
}

bool isFile(const QUrl &url)
{
    return url.scheme().isEmpty() || url.isLocalFile();
}

bool isHttp(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Under the host mutex.
void recordRequestError(const QUrl &url, const QString &description)
{
    Player::RequestError error;
    error.timestamp = QDateTime::currentMSecsSinceEpoch();
    error.url = url;
    error.description = description;
    playerState().requestErrors.append(error);
}

// The error event's payload for an HTTP status the server answered.
int httpErrorPayload(int status)
{
    return status == 404 || status == 410 ? 3 : 0;
}

} // namespace

double SimulatedStream::positionAt(qint64 now) const
{
    double position = anchorPosition;
    if (fromLive) {
        if (phase == Open)
            position += double(now - anchorClock) / 1000.0 * (speed - 1);
        return qMin(0.0, position);
    }
    if (phase == Open)
        position += double(now - anchorClock) / 1000.0 * speed;
    const double end = duration > 0 ? duration : std::numeric_limits<double>::max();
    return qBound(0.0, position, end);
}

PlaybackSimulation::PlaybackSimulation(Target target) : m_target(target)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PlaybackSimulation::runDue);
}

PlaybackSimulation *PlaybackSimulation::instance(Target target)
{
    static PlaybackSimulation *main = new PlaybackSimulation(Main);
    static PlaybackSimulation *pip = new PlaybackSimulation(Pip);
    return target == Pip ? pip : main;
}

SimulatedStream &PlaybackSimulation::stream() const
{
    return m_target == Pip ? playerState().pipStream : playerState().stream;
}

void PlaybackSimulation::start(const Player::PlayArgs &args, double durationHint)
{
    QList<Emission> stopped;
    QUrl oldUrl;
    quint32 oldSession = 0;
    quint64 generation = 0;
    bool needsProbe = false;
    {
        QMutexLocker lock(&mutex());
        SimulatedStream &s = stream();
        stopped = stoppedEmissions();
        oldUrl = s.url;
        oldSession = s.sessionId;
        const qint64 now = clockMs();
        s = SimulatedStream();
        s.generation = generation = ++m_generations;
        s.url = args.url;
        s.sessionId = args.sessionId;
        s.requestedAt = now;
        s.timeoutAt = now + (args.startTimeout > 0 ? args.startTimeout : DefaultStartTimeoutMs);
        s.duration = durationHint > 0 ? durationHint : -1;
        s.fromLive = s.duration < 0 && (args.pauseLive || args.position < 0);
        s.anchorPosition = s.fromLive ? args.position : qMax(0.0, args.position);
        if (isFile(args.url)) {
            const QString path = args.url.isLocalFile() ? args.url.toLocalFile() : args.url.path();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                s.phase = SimulatedStream::Reached;
                s.reachedAt = now;
                const double measured = transportStreamDuration(path);
                if (measured > 0) {
                    s.duration = measured;
                    s.fromLive = false;
                    s.anchorPosition = qMax(0.0, args.position);
                }
            } else {
                s.phase = SimulatedStream::Failed;
                s.errorPayload = QFileInfo::exists(path) ? 0 : 3;
            }
        } else if (isUnprobed(args.url)) {
            s.phase = SimulatedStream::Reached;
            s.reachedAt = now;
        } else if (!args.url.host().isEmpty() && tcpPort(args.url) > 0) {
            s.phase = SimulatedStream::Probing;
            needsProbe = true;
        } else {
            s.phase = SimulatedStream::Failed;
        }
    }
    dropProbe();
    deliver(stopped, oldUrl, oldSession);
    if (needsProbe)
        probe(args.url, generation);
    // The outcome comes from the event loop, as from a device.
    QMetaObject::invokeMethod(this, &PlaybackSimulation::runDue, Qt::QueuedConnection);
}

void PlaybackSimulation::probe(const QUrl &url, quint64 generation)
{
    if (isHttp(url)) {
        probeHttp(url, generation);
        return;
    }
    auto *socket = new QTcpSocket(this);
    m_probe = socket;
    connect(socket, &QTcpSocket::connected, this, [this, generation] { probeFinished(generation, -1, QString()); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, generation] {
        probeFinished(generation, socket->error() == QAbstractSocket::RemoteHostClosedError ? 1 : 0, socket->errorString());
    });
    socket->connectToHost(url.host(), quint16(tcpPort(url)));
}

void PlaybackSimulation::probeHttp(const QUrl &url, quint64 generation)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    m_probe = reply;
    // The status comes with the headers, and only it is wanted: a live
    // stream's body never ends.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, generation] { onHttpAnswer(reply, generation); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { onHttpAnswer(reply, generation); });
}

void PlaybackSimulation::onHttpAnswer(QNetworkReply *reply, quint64 generation)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid() && !reply->isFinished())
        return; // followed by the access manager
    if (!status.isValid() && !reply->isFinished())
        return;
    if (status.isValid()) {
        const int code = status.toInt();
        if (code < 400) {
            probeFinished(generation, -1, QString());
            return;
        }
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        probeFinished(generation, httpErrorPayload(code), QStringLiteral("HTTP %1 %2").arg(code).arg(reason).trimmed());
        return;
    }
    probeFinished(generation, reply->error() == QNetworkReply::RemoteHostClosedError ? 1 : 0, reply->errorString());
}

void PlaybackSimulation::probeFinished(quint64 generation, int errorPayload, const QString &error)
{
    {
        QMutexLocker lock(&mutex());
        SimulatedStream &s = stream();
        if (s.generation != generation || s.phase != SimulatedStream::Probing)
            return;
        if (errorPayload < 0) {
            s.phase = SimulatedStream::Reached;
            s.reachedAt = clockMs();
        } else {
            s.phase = SimulatedStream::Failed;
            s.errorPayload = errorPayload;
            if (m_target == Main)
                recordRequestError(s.url, error);
        }
    }
    dropProbe();
    runDue();
}

void PlaybackSimulation::dropProbe()
{
    QObject *probe = m_probe.data();
    m_probe.clear();
    if (!probe)
        return;
    probe->disconnect(this);
    // The reply may be reporting right now: it is aborted once that is over.
    if (auto *reply = qobject_cast<QNetworkReply *>(probe))
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    else if (auto *socket = qobject_cast<QTcpSocket *>(probe))
        socket->abort();
    probe->deleteLater();
}

void PlaybackSimulation::stop()
{
    QList<Emission> stopped;
    QUrl url;
    quint32 session = 0;
    {
        QMutexLocker lock(&mutex());
        SimulatedStream &s = stream();
        stopped = stoppedEmissions();
        url = s.url;
        session = s.sessionId;
        s = SimulatedStream();
    }
    m_timer.stop();
    dropProbe();
    deliver(stopped, url, session);
}

void PlaybackSimulation::seek(double seconds)
{
    QList<Emission> emissions;
    QUrl url;
    quint32 session = 0;
    {
        QMutexLocker lock(&mutex());
        SimulatedStream &s = stream();
        if (s.phase != SimulatedStream::Open && s.phase != SimulatedStream::Ended)
            return;
        const bool ended = s.phase == SimulatedStream::Ended;
        s.phase = SimulatedStream::Open;
        s.anchorClock = clockMs();
        s.anchorPosition = s.fromLive ? seconds : qMax(0.0, seconds);
        s.anchorPosition = s.positionAt(s.anchorClock);
        emissions << Emission{10, 0};
        if (ended)
            emissions << Emission{2, 0} << Emission{1, 0};
        url = s.url;
        session = s.sessionId;
    }
    deliver(emissions, url, session);
    runDue();
}

void PlaybackSimulation::changeSpeed(double speed)
{
    QList<Emission> emissions;
    QUrl url;
    quint32 session = 0;
    {
        QMutexLocker lock(&mutex());
        SimulatedStream &s = stream();
        if (s.phase != SimulatedStream::Open && s.phase != SimulatedStream::Ended)
            return;
        const qint64 now = clockMs();
        s.anchorPosition = s.positionAt(now);
        s.anchorClock = now;
        s.speed = speed;
        const bool reopened = s.phase == SimulatedStream::Ended && speed < 0;
        if (reopened)
            s.phase = SimulatedStream::Open;
        emissions << Emission{7, int(speed)};
        if (reopened)
            emissions << Emission{2, 0} << Emission{1, 0};
        url = s.url;
        session = s.sessionId;
    }
    deliver(emissions, url, session);
    runDue();
}

void PlaybackSimulation::runDue()
{
    QList<Emission> emissions;
    QUrl url;
    quint32 session = 0;
    qint64 wait = -1;
    bool probing = false;
    {
        QMutexLocker lock(&mutex());
        const qint64 now = clockMs();
        emissions = dueEmissions(now);
        const SimulatedStream &s = stream();
        url = s.url;
        session = s.sessionId;
        qint64 next = -1;
        switch (s.phase) {
        case SimulatedStream::Probing: next = s.timeoutAt; break;
        case SimulatedStream::Reached: next = qMax(s.requestedAt + OpenDelayMs, s.reachedAt); break;
        case SimulatedStream::Open:
            if (s.fromLive) {
                // Only fast forward reaches anything: the live point.
                if (s.speed > 1)
                    next = s.anchorClock + qint64(std::ceil(-s.anchorPosition / (s.speed - 1) * 1000.0));
            } else if (s.duration > 0 && s.speed > 0)
                next = s.anchorClock + qint64(std::ceil((s.duration - s.anchorPosition) / s.speed * 1000.0));
            else if (s.speed < 0)
                next = s.anchorClock + qint64(std::ceil(s.anchorPosition / -s.speed * 1000.0));
            break;
        default: break;
        }
        if (next >= 0 && !state().clockFrozen)
            wait = qMax<qint64>(0, next - now);
        probing = s.phase == SimulatedStream::Probing;
    }
    if (!probing)
        dropProbe();
    if (wait >= 0)
        m_timer.start(int(qMin<qint64>(wait, 24 * 3600 * 1000)));
    else
        m_timer.stop();
    deliver(emissions, url, session);
}

QList<PlaybackSimulation::Emission> PlaybackSimulation::dueEmissions(qint64 now)
{
    QList<Emission> emissions;
    SimulatedStream &s = stream();
    if (s.phase == SimulatedStream::Probing && now >= s.timeoutAt) {
        s.phase = SimulatedStream::Failed;
        s.errorPayload = 4;
        if (m_target == Main)
            recordRequestError(s.url, QStringLiteral("no answer within the start time-out"));
    }
    if (s.phase == SimulatedStream::Failed && !s.errorSent) {
        s.errorSent = true;
        emissions << Emission{0, s.errorPayload};
    }
    const qint64 openAt = qMax(s.requestedAt + OpenDelayMs, s.reachedAt);
    if (s.phase == SimulatedStream::Reached && now >= openAt) {
        s.phase = SimulatedStream::Open;
        s.anchorClock = openAt;
        s.anchorPosition = s.positionAt(openAt);
        emissions << Emission{13, 0};
        if (s.duration > 0)
            emissions << Emission{9, 0};
        emissions << Emission{2, 0} << Emission{1, 0} << Emission{-1, 0};
    }
    // Fast forward reaches the live point: the device plays live on.
    if (s.phase == SimulatedStream::Open && s.fromLive && s.speed > 1 && s.positionAt(now) >= 0) {
        s.anchorPosition = 0;
        s.anchorClock = now;
        s.speed = 1;
        emissions << Emission{7, 1};
    }
    // Rewinding reaches the start: the device plays on from there.
    if (s.phase == SimulatedStream::Open && !s.fromLive && s.speed < 0 && s.positionAt(now) <= 0) {
        s.anchorPosition = 0;
        s.anchorClock = now;
        s.speed = 1;
        emissions << Emission{7, 1};
    }
    if (s.phase == SimulatedStream::Open && s.duration > 0 && s.speed > 0 && s.positionAt(now) >= s.duration) {
        s.anchorPosition = s.duration;
        s.anchorClock = now;
        s.phase = SimulatedStream::Ended;
        // The end of the file stops the streams too: the stop is what
        // tells a caller that playback is over.
        emissions << Emission{12, 0} << Emission{4, 0} << Emission{5, 0};
    }
    return emissions;
}

QList<PlaybackSimulation::Emission> PlaybackSimulation::stoppedEmissions() const
{
    const SimulatedStream &s = stream();
    // An ended stream's streams have already stopped.
    if (s.phase != SimulatedStream::Open)
        return {};
    return {Emission{4, 0}, Emission{5, 0}};
}

void PlaybackSimulation::deliver(const QList<Emission> &emissions, const QUrl &url, quint32 sessionId)
{
    for (const Emission &emission : emissions) {
        if (emission.code < 0) {
            if (m_target == Pip)
                Q_EMIT PipPlayer::instance()->firstPictureDisplayed();
            else
                Q_EMIT Player::instance()->firstPictureDisplayed();
            continue;
        }
        QMap<QString, QVariant> params;
        params.insert(QStringLiteral("url"), url);
        params.insert(QStringLiteral("payload"), emission.payload);
        params.insert(QStringLiteral("sessionId"), sessionId);
        if (m_target == Pip)
            Q_EMIT PipPlayer::instance()->eventEx(emission.code, params);
        else
            Q_EMIT Player::instance()->eventEx(emission.code, params);
    }
}

} // namespace Host
} // namespace DraloSdk

#include "moc_playbacksimulation_p.cpp"
