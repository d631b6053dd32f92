#include "livetv/orvlocalchannelstatistics.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <climits>

namespace {

const int kDefaultDumpIntervalMs = 3600000;
const unsigned int kShortestCountedViewing = 61;
const char kDefaultRoot[] = "/mnt/persistent/";
const char kFilePrefix[] = "localstat";
// The record layout does not depend on the version; pinned all the same so
// that a newer Qt cannot change it.
const QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

unsigned int now()
{
    return unsigned(orv_currentDateTime().toSecsSinceEpoch());
}

} // namespace

class OrvLocalChannelStatisticsPrivate
{
public:
    QTimer dumpTimer;
    OrvId currentChannel;
    unsigned int viewingStart = 0;
    // The viewing under way was already counted once (by a dump): the rest
    // of it adds seconds only.
    bool viewingCounted = false;
    QMap<unsigned int, OrvId> topList;
    QHash<int, QPair<unsigned int, unsigned int>> counters;
    QPointer<OrvSdpProfileSource> profiles;
    bool profilesSet = false;
    QString root = QString::fromLatin1(kDefaultRoot);

    OrvSdpProfileSource *profileSource() const
    {
        if (profilesSet)
            return profiles;
        OrvSDP *client = OrvSDP::instance();
        return client ? client->profiles() : nullptr;
    }
    OrvSdpUserProfile *currentProfile() const
    {
        OrvSdpProfileSource *source = profileSource();
        return source ? source->currentProfile() : nullptr;
    }
    // Counts the viewing under way; true when something was added.
    bool countViewing()
    {
        if (currentChannel.toInt() == 0)
            return false;
        const unsigned int elapsed = now() - viewingStart;
        if (!viewingCounted && elapsed < kShortestCountedViewing)
            return false;
        QPair<unsigned int, unsigned int> &entry = counters[currentChannel.toInt()];
        entry.first += elapsed;
        if (!viewingCounted)
            entry.second += 1;
        return true;
    }
};

OrvLocalChannelStatistics *OrvLocalChannelStatistics::instance()
{
    static OrvLocalChannelStatistics statistics;
    return &statistics;
}

OrvLocalChannelStatistics::OrvLocalChannelStatistics(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<OrvLocalChannelStatisticsPrivate>())
{
    d->dumpTimer.setInterval(kDefaultDumpIntervalMs);
    d->dumpTimer.setSingleShot(false);
    connect(&d->dumpTimer, &QTimer::timeout, this, &OrvLocalChannelStatistics::onDumpTimer);
}

OrvLocalChannelStatistics::~OrvLocalChannelStatistics() = default;

void OrvLocalChannelStatistics::start()
{
    restoreFromDumpedData();
    d->dumpTimer.start();
}

void OrvLocalChannelStatistics::logChannelSwitch(OrvId channelId)
{
    savePreviousChannelStatistics();
    d->currentChannel = channelId;
    d->viewingStart = now();
    d->viewingCounted = false;
}

void OrvLocalChannelStatistics::logStopChannel()
{
    savePreviousChannelStatistics();
    d->currentChannel = OrvId();
    d->viewingStart = 0;
    d->viewingCounted = false;
}

void OrvLocalChannelStatistics::setDumpInterval(int seconds)
{
    const qint64 ms = qBound(qint64(0), qint64(seconds) * 1000, qint64(INT_MAX));
    const bool running = d->dumpTimer.isActive();
    d->dumpTimer.setInterval(int(ms));
    if (running)
        d->dumpTimer.start();
}

QList<OrvId> OrvLocalChannelStatistics::topChannels(int count)
{
    QList<OrvId> result;
    if (d->topList.isEmpty())
        return result;
    auto it = d->topList.constEnd();
    do {
        --it;
        result.append(it.value());
    } while (result.size() < count && it != d->topList.constBegin());
    return result;
}

QString OrvLocalChannelStatistics::key() const
{
    OrvSdpUserProfile *profile = d->currentProfile();
    if (!profile)
        return QString();
    return QStringLiteral("%1.%2").arg(QLatin1String(kFilePrefix), profile->id().toString());
}

void OrvLocalChannelStatistics::savePreviousChannelStatistics()
{
    d->countViewing();
}

void OrvLocalChannelStatistics::restoreFromDumpedData()
{
    if (!d->currentProfile()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "void OrvLocalChannelStatistics::restoreFromDumpedData()"
                                                     << "no profile found";
        return;
    }
    QFile file(d->root + key());
    QByteArray bytes;
    if (file.open(QIODevice::ReadWrite))
        bytes = file.readAll();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "void OrvLocalChannelStatistics::restoreFromDumpedData()"
                                                   << "cant read file";
    setSerializedCounters(bytes);
}

void OrvLocalChannelStatistics::dumpeData()
{
    d->topList.clear();
    if (d->countViewing()) {
        d->viewingStart = now();
        d->viewingCounted = true;
    }
    for (auto it = d->counters.constBegin(); it != d->counters.constEnd(); ++it)
        d->topList.insert(it.value().first, OrvId(it.key()));
    const QByteArray bytes = serializedCounters();
    if (!d->currentProfile())
        return;
    QFile file(d->root + key());
    // Rewritten in place and not shortened: readers take N records only.
    if (!file.open(QIODevice::ReadWrite)) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "void OrvLocalChannelStatistics::dumpeData()"
                                                   << "cant save file";
        return;
    }
    file.write(bytes);
    file.flush();
    file.close();
}

void OrvLocalChannelStatistics::setProfileSource(OrvSdpProfileSource *profiles)
{
    d->profiles = profiles;
    d->profilesSet = profiles != nullptr;
}

void OrvLocalChannelStatistics::setStatisticsRoot(const QString &root)
{
    d->root = root;
}

QString OrvLocalChannelStatistics::statisticsRoot() const
{
    return d->root;
}

QPair<unsigned int, unsigned int> OrvLocalChannelStatistics::counters(OrvId channelId) const
{
    return d->counters.value(channelId.toInt(), qMakePair(0u, 0u));
}

int OrvLocalChannelStatistics::channelCount() const
{
    return d->counters.size();
}

bool OrvLocalChannelStatistics::isDumpTimerActive() const
{
    return d->dumpTimer.isActive();
}

int OrvLocalChannelStatistics::dumpInterval() const
{
    return d->dumpTimer.interval();
}

QByteArray OrvLocalChannelStatistics::serializedCounters() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << quint32(d->counters.size());
    for (auto it = d->counters.constBegin(); it != d->counters.constEnd(); ++it)
        out << qint32(it.key()) << quint32(it.value().first) << quint32(it.value().second);
    return bytes;
}

void OrvLocalChannelStatistics::setSerializedCounters(const QByteArray &bytes)
{
    d->counters.clear();
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    // Record by record: a huge N on a short file ends with the bytes, and
    // nothing is reserved for it up front.
    QHash<int, QPair<unsigned int, unsigned int>> read;
    quint32 taken = 0;
    while (taken < count && in.status() == QDataStream::Ok) {
        qint32 channel = 0;
        quint32 seconds = 0;
        quint32 viewings = 0;
        in >> channel >> seconds >> viewings;
        if (in.status() != QDataStream::Ok)
            break;
        // A channel listed twice: the later record wins.
        read.insert(channel, qMakePair(unsigned(seconds), unsigned(viewings)));
        ++taken;
    }
    if (taken == count)
        d->counters = read;
}

void OrvLocalChannelStatistics::onDumpTimer()
{
    dumpeData();
}

#include "moc_orvlocalchannelstatistics.cpp"
