#include "orvmulticaststreamer_v2.h"

#include "orvbufferedstreamreader.h"
#include "orvdatagramsink.h"
#include "orvmonotonicclock.h"
#include "orvmulticaststreampacer.h"
#include "orvstreamtranscoderfactory.h"
#include "tspacketvalidator.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QVariant>
#include <QtCore/QWaitCondition>
#include <QtNetwork/QUdpSocket>

#include <atomic>

namespace {

// Waits longer than this are not slept but logged: the schedule is off.
const qint64 MaxWaitMs = 2000;
const int RetryMs = 5;
const int PausePollMs = 100;

class UdpSink : public OrvDatagramSink
{
public:
    UdpSink(OrvMulticastStreamer_v2 *streamer, QUdpSocket *socket, const QHostAddress &group, quint16 port)
        : m_streamer(streamer)
        , m_socket(socket)
        , m_group(group)
        , m_port(port)
    { }

    void sendDatagram(const char *data, int size) override
    {
        auto *bytes = reinterpret_cast<unsigned char *>(const_cast<char *>(data));
        m_streamer->postProcessData(&bytes, &size);
        const qint64 sent = m_socket->writeDatagram(reinterpret_cast<const char *>(bytes), size, m_group, m_port);
        if (sent < 0)
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "failed to send datagram:" << m_socket->errorString();
        else if (sent < size)
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "sent less bytes then available";
    }

private:
    OrvMulticastStreamer_v2 *m_streamer;
    QUdpSocket *m_socket;
    QHostAddress m_group;
    quint16 m_port;
};

} // namespace

class OrvMulticastStreamer_v2Priv
{
public:
    QIODevice *source = nullptr;
    std::unique_ptr<OrvBufferedStreamReader> buffered;
    QIODevice *transcoder = nullptr; // child of the streamer
    QIODevice *stream = nullptr;
    std::atomic<bool> repeat{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> stop{false};
    std::atomic<int> ttl{0};
    QHostAddress group;
    quint16 port = OrvMulticastStreamer_v2::DefaultPort;
    // Guards the pacer and the stream's opening against reopenStream() from
    // another thread.
    QMutex pacerLock;
    std::unique_ptr<OrvMulticastStreamPacer> pacer;
    QMutex waitLock;
    QWaitCondition wake;
    TSPacketValidator validator;

    // False when a stop came meanwhile. ms < 0: until the stop.
    bool waitFor(int ms)
    {
        QMutexLocker<QMutex> lock(&waitLock);
        if (stop)
            return false;
        if (ms < 0)
            wake.wait(&waitLock);
        else
            wake.wait(&waitLock, QDeadlineTimer(ms));
        return !stop;
    }
};

OrvMulticastStreamer_v2::OrvMulticastStreamer_v2(QIODevice *source, qint64 startOffset, const QUrl &url, Transcode transcode)
    : d(new OrvMulticastStreamer_v2Priv)
{
    setUp(source, startOffset, QHostAddress(url.host()), quint16(url.port(DefaultPort)), transcode);
}

OrvMulticastStreamer_v2::OrvMulticastStreamer_v2(QIODevice *source, qint64 startOffset, const QHostAddress &group, quint16 port,
                                                 Transcode transcode)
    : d(new OrvMulticastStreamer_v2Priv)
{
    setUp(source, startOffset, group, port, transcode);
}

void OrvMulticastStreamer_v2::setUp(QIODevice *source, qint64 startOffset, const QHostAddress &group, quint16 port,
                                    Transcode transcode)
{
    d->group = group;
    d->port = port;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "Streaming multicast at" << QStringLiteral("%1:%2").arg(group.toString()).arg(port);
    d->source = source;
    d->buffered.reset(new OrvBufferedStreamReader(source, startOffset));
    if (transcode == AsIs) {
        d->stream = d->buffered.get();
    } else {
        OrvStreamTranscoderFactory *factory = OrvStreamTranscoderFactory::instance();
        const auto codec = transcode == Mp3ToTs ? OrvStreamTranscoderFactory::Mp3 : OrvStreamTranscoderFactory::Aac;
        d->transcoder = factory ? factory->createTranscoder(codec, d->buffered.get(), this) : nullptr;
        if (!d->transcoder)
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "no transcoder for this source, nothing is streamed";
        d->stream = d->transcoder;
    }
    d->pacer.reset(new OrvMulticastStreamPacer(d->stream));
    setSocketTtl(0);
    reopenStream();
    start(QThread::HighPriority);
}

OrvMulticastStreamer_v2::~OrvMulticastStreamer_v2()
{
    {
        QMutexLocker<QMutex> lock(&d->waitLock);
        d->stop = true;
        d->wake.wakeAll();
    }
    wait();
    delete d->transcoder;
    d->transcoder = nullptr;
    d->buffered.reset();
}

void OrvMulticastStreamer_v2::postProcessData(unsigned char **, int *)
{ }

void OrvMulticastStreamer_v2::setSocketTtl(unsigned char ttl)
{
    // The socket lives in the streamer's thread, which applies the value.
    d->ttl = ttl;
}

void OrvMulticastStreamer_v2::setPaused(bool paused)
{
    d->paused = paused;
    QMutexLocker<QMutex> lock(&d->waitLock);
    d->wake.wakeAll();
}

void OrvMulticastStreamer_v2::enableRepeat(bool repeat)
{
    d->repeat = repeat;
}

QIODevice *OrvMulticastStreamer_v2::srcStream() const
{
    return d->source;
}

QHostAddress OrvMulticastStreamer_v2::group() const
{
    return d->group;
}

quint16 OrvMulticastStreamer_v2::port() const
{
    return d->port;
}

void OrvMulticastStreamer_v2::reopenStream()
{
    QMutexLocker<QMutex> lock(&d->pacerLock);
    if (d->stream) {
        if (d->stream->isOpen())
            d->stream->close();
        if (!d->stream->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "failed to open stream" << d->stream->objectName();
    }
    d->pacer->initContext();
}

void OrvMulticastStreamer_v2::run()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    int appliedTtl = -1;
    UdpSink sink(this, &socket, d->group, d->port);
    bool warnedNoData = false;
    bool endSeen = false;
    bool ended = false;

    while (!d->stop) {
        const OrvMonotonicClock &clock = *OrvMonotonicClock::instance();
        if (d->ttl != appliedTtl) {
            appliedTtl = d->ttl;
            socket.setSocketOption(QAbstractSocket::MulticastTtlOption, appliedTtl);
        }
        if (d->paused) {
            const qint64 began = clock.microseconds();
            while (d->paused && d->waitFor(PausePollMs)) {
            }
            const qint64 length = clock.microseconds() - began;
            OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "shift timer(m_afInitVal) to " << length << "after pausing";
            QMutexLocker<QMutex> lock(&d->pacerLock);
            d->pacer->shiftSchedule(length);
            continue;
        }
        if (ended) {
            // Ended without repeat: idle until deleted.
            d->waitFor(-1);
            continue;
        }
        qint64 next = 0;
        int result;
        {
            QMutexLocker<QMutex> lock(&d->pacerLock);
            result = d->pacer->processQuant(&next, clock, sink);
        }
        switch (result) {
        case OrvMulticastStreamPacer::Sent: {
            warnedNoData = false;
            endSeen = false;
            const qint64 waitMs = (next - clock.microseconds() + 500) / 1000;
            if (waitMs > MaxWaitMs)
                OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "too large adaptive delay: " << waitMs;
            else if (waitMs > 0)
                d->waitFor(int(waitMs));
            break;
        }
        case OrvMulticastStreamPacer::NoData:
            if (!warnedNoData)
                OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                    << "Data not ready for streamer " << (d->stream ? d->stream->objectName() : QString()) << " waiting...";
            warnedNoData = true;
            d->waitFor(RetryMs);
            break;
        case OrvMulticastStreamPacer::EndOfStream:
            if (!endSeen) {
                OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "End of stream reached";
                endSeen = true;
                d->waitFor(RetryMs);
                break;
            }
            {
                QMutexLocker<QMutex> lock(&d->pacerLock);
                if (d->stream)
                    d->stream->close();
            }
            Q_EMIT eof();
            endSeen = false;
            if (d->repeat)
                reopenStream();
            else
                ended = true;
            break;
        case OrvMulticastStreamPacer::StreamFailed: {
            // Not the end of the stream: no eof(), and nothing to repeat.
            QString reason;
            {
                QMutexLocker<QMutex> lock(&d->pacerLock);
                reason = d->source ? d->source->errorString() : QString();
                OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Stream failed:" << reason;
                if (d->stream)
                    d->stream->close();
            }
            ended = true;
            Q_EMIT failed(reason);
            break;
        }
        default: d->waitFor(RetryMs); break;
        }
    }
}

#include "moc_orvmulticaststreamer_v2.cpp"
