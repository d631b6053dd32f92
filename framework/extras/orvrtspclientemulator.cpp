#include "extras/orvrtspclientemulator.h"

#include "core/orvlogmessage.h"
#include "extras/orvassetindex.h"
#include "extras/orvrtspfile.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QStringList>

#include <cmath>

class OrvRtspClientEmulatorPrivate
{
public:
    int lastErrorCode = 0;
    QString lastErrorString;
    QString mediaPath;
    std::unique_ptr<OrvAssetIndex> index;
    int startPosition = 0;
    int speed = 0;
    // Uptime at the last play; -1 before the first.
    qint64 playStarted = -1;
};

OrvRtspClientEmulator::OrvRtspClientEmulator() : d(new OrvRtspClientEmulatorPrivate)
{ }

OrvRtspClientEmulator::~OrvRtspClientEmulator() = default;

bool OrvRtspClientEmulator::open(const QString &url)
{
    static const QString scheme = QStringLiteral("rtsp://");
    d->mediaPath = url.startsWith(scheme) ? url.mid(scheme.size()) : url;
    d->index = std::make_unique<OrvAssetIndex>();
    return d->index->open(d->mediaPath, QIODevice::ReadOnly);
}

QIODevice *OrvRtspClientEmulator::play(float position, int speed)
{
    if (!d->index)
        return nullptr;
    d->index->open(d->mediaPath, QIODevice::ReadOnly);
    QStringList names;
    const unsigned record = position > 0 && position < 4294967296.0f ? unsigned(position) : 0u;
    const qint64 offset = d->index->getByteOffset(record, float(speed), &names);
    if (names.isEmpty())
        return nullptr;
    auto *device = new OrvRtspFile(names.constFirst(), offset);
    if (!device->open(QIODevice::ReadOnly)) {
        delete device;
        return nullptr;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "file pos: " << device->pos();
    d->startPosition = int(position);
    d->speed = speed;
    d->playStarted = OrvUptimeClock::instance()->appMsUptime();
    return device;
}

QIODevice *OrvRtspClientEmulator::sendPlay(const QUrl &url, float position, int speed, QIODevice *device)
{
    Q_UNUSED(url);
    delete device;
    return play(position, speed);
}

int OrvRtspClientEmulator::stop()
{
    d->index.reset();
    d->startPosition = 0;
    d->speed = 0;
    return 0;
}

int OrvRtspClientEmulator::pause()
{
    return 0;
}

float OrvRtspClientEmulator::getDuration() const
{
    return d->index ? float(d->index->getDuration()) : 0.0f;
}

int OrvRtspClientEmulator::sendKeepAlive(const QUrl &url)
{
    Q_UNUSED(url);
    return 0;
}

float OrvRtspClientEmulator::position() const
{
    const qint64 elapsed = d->playStarted < 0 ? 0 : OrvUptimeClock::instance()->appMsUptime() - d->playStarted;
    return float(d->startPosition + double(elapsed * d->speed) / 1000.0);
}

int OrvRtspClientEmulator::sessionTimeout()
{
    return 120000;
}

int OrvRtspClientEmulator::lastErrorCode() const
{
    return 0;
}

QString OrvRtspClientEmulator::lastErrorString() const
{
    return QString();
}

QUrl OrvRtspClientEmulator::redirectUrl() const
{
    return QUrl(d->mediaPath);
}

float OrvRtspClientEmulator::trickSpeed() const
{
    return 8.0f;
}

#include "moc_orvrtspclientemulator.cpp"
