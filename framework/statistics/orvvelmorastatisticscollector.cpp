#include "statistics/orvvelmorastatisticscollector.h"
#include "statistics/orvvelmorastatisticscollector_p.h"

#include "statistics/messagekit.h"
#include "core/orvlogmessage.h"
#include "core/orvsensors.h"
#include "statistics/orvstatisticsrecords.h"
#include "statistics/orvstatisticsutil_p.h"
#include "core/orvtime.h"

#include <dralosdk/mediastatsdata.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QtMath>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QUdpSocket>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>
#include <vector>

using OrvStatisticsUtil::debugLine;
using OrvStatisticsUtil::shortest;

namespace {

using Priv = OrvVelmoraStatisticsCollector::OrvVelmoraStatisticsCollectorPriv;
typedef QMutexLocker<QRecursiveMutex> Locker;

OrvLogMessage warningLine()
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Common);
}

qint64 deviceUptime()
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->uptime() : 0;
}

qint64 appUptimeMs()
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->appMsUptime() : 0;
}

// Rounds in single precision with halves upward; values outside the 32-bit
// range are held at its ends, and a value that is not a number gives 0.
qint32 roundHalfUp(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::floor(double(float(value)) + 0.5);
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(rounded);
}

// Increase of a counter since the previous record: the new value itself
// when the counter went down, 0 when unchanged.
quint32 counterIncrease(quint64 current, quint64 &previous)
{
    quint64 increase = 0;
    if (current != previous) {
        increase = current > previous ? current - previous : current;
        previous = current;
    }
    return quint32(increase);
}

// Increase of a 32-bit interface counter, taken as a wrap-around when it
// went down.
quint64 counterIncrease32(quint32 current, quint32 previous)
{
    if (current >= previous)
        return current - previous;
    return quint64(0xFFFFFFFFu) - previous + current;
}

QString tagText(quint32 id)
{
    const char letters[4] = {char(id & 0xFF), char((id >> 8) & 0xFF), char((id >> 16) & 0xFF), char((id >> 24) & 0xFF)};
    return QString::fromLatin1(letters, 4);
}

} // namespace

void SessionCacheEntry::touch()
{
    lastTouch = deviceUptime();
}

// ---- private part and transport --------------------------------------------

Priv::OrvVelmoraStatisticsCollectorPriv(OrvVelmoraStatisticsCollector *q) : q(q), mutex(QSharedPointer<QRecursiveMutex>::create())
{ }

QByteArray Priv::createDatagram(unsigned int tag, unsigned int payloadSize) const
{
    QByteArray message(qsizetype(sizeof(orv_statistics_message_s) + payloadSize), '\0');
    orv_statistics_message_s header{};
    header.tag = tag;
    std::memcpy(header.mac, macBytes, sizeof header.mac);
    const qint64 ms = qMax<qint64>(0, orv_currentDateTime().toMSecsSinceEpoch());
    header.seconds = quint32(ms / 1000);
    header.milliseconds = quint16(ms % 1000);
    std::memcpy(message.data(), &header, sizeof header);
    return message;
}

bool Priv::sendDatagram(const QByteArray &datagram, Priority priority)
{
    if (forcedConfig && !spyStarted) {
        // Reading the property starts the device's stream monitor.
        if (OrvStb *stb = OrvStb::instance())
            stb->property("statSpyStart");
        spyStarted = true;
    }
    if (datagram.isEmpty())
        return false;
    return sendRawDatagram(datagram.constData(), size_t(datagram.size()), priority);
}

void Priv::writeNow(const char *data, qsizetype size)
{
    if (quint64(size) > maxDatagramSize)
        warningLine() << Q_FUNC_INFO << "Sending oversized datagram (" << qint64(size) << "with max" << maxDatagramSize << ")";
    socket->writeDatagram(data, size, serverAddress, serverPort);
}

void Priv::flushLowPriorityBuffer()
{
    lowPrioritySendTimer.stop();
    writeNow(lowPriorityBuffer.constData(), lowPriorityBuffer.size());
    lowPriorityBuffer.clear();
}

bool Priv::sendRawDatagram(const void *rawData, size_t size, Priority priority)
{
    if (!socket || serverAddress.isNull() || serverPort == 0)
        return false;
    if (macAddress.isEmpty()) {
        debugLine() << "!!!! mac-address is empty, abort !!!";
        return false;
    }
    const char *data = static_cast<const char *>(rawData);
    const qsizetype length = qsizetype(size);

    int level = priority;
    if (level <= Priority_Urgent || level > Priority_Incident) {
        writeNow(data, length);
        return true;
    }
    if (level == Priority_Incident) {
        if (incidentsMaxMsDelay != 0) {
            while (!incidentsQueue.isEmpty() && quint32(incidentsQueue.size()) >= incidentsQueueSize) {
                warningLine() << Q_FUNC_INFO << "Incidents queue overflow !";
                incidentsQueue.removeFirst();
            }
            incidentsQueue.append(QByteArray(data, length));
            startIncidentsTimer();
            return false;
        }
        level = Priority_Low;
    }

    bool wrote = false;
    bool pending = true;
    while (pending) {
        bool appended = false;
        if (lowPriorityBuffer.isEmpty()) {
            if (level == Priority_High) {
                writeNow(data, length);
                return true;
            }
            lowPriorityBuffer.append(data, length);
            appended = true;
            pending = false;
        } else if (quint64(lowPriorityBuffer.size()) + size <= maxDatagramSize) {
            if (level == Priority_Separate) {
                flushLowPriorityBuffer();
                wrote = true;
            } else {
                lowPriorityBuffer.append(data, length);
                appended = true;
                pending = false;
                if (level == Priority_High) {
                    flushLowPriorityBuffer();
                    wrote = true;
                }
            }
        } else {
            flushLowPriorityBuffer();
            wrote = true;
        }
        if (appended && quint64(lowPriorityBuffer.size()) + 16 > maxDatagramSize) {
            flushLowPriorityBuffer();
            wrote = true;
        }
    }
    if (!lowPriorityBuffer.isEmpty() && !lowPrioritySendTimer.isActive())
        lowPrioritySendTimer.start();
    return wrote;
}

void Priv::trimSessionCache(quint32 keep)
{
    if (sessionCache.size() <= kMaxCachedSessions)
        return;
    // Down to three quarters at once, so that a run of zaps sorts rarely.
    struct Age
    {
        qint64 lastTouch;
        qint64 created;
        quint32 sessionId;
    };
    std::vector<Age> ages;
    ages.reserve(size_t(sessionCache.size()));
    for (auto it = sessionCache.cbegin(); it != sessionCache.cend(); ++it) {
        const SessionCacheEntry *entry = it.value().data();
        if (it.key() == keep)
            continue;
        ages.push_back({entry ? entry->lastTouch : -1, entry ? entry->created : -1, it.key()});
    }
    const auto drop = ages.begin() + (sessionCache.size() - kMaxCachedSessions * 3 / 4);
    Q_ASSERT(drop < ages.end());
    std::nth_element(ages.begin(), drop, ages.end(), [](const Age &a, const Age &b) {
        return std::tie(a.lastTouch, a.created, a.sessionId) < std::tie(b.lastTouch, b.created, b.sessionId);
    });
    for (auto it = ages.begin(); it != drop; ++it)
        sessionCache.remove(it->sessionId);
}

void Priv::startIncidentsTimer()
{
    if (incidentsTimer.isActive())
        return;
    while (!incidentsQueue.isEmpty()) {
        quint32 delay = incidentsMaxMsDelay;
        if (incidentsMinMsDelay != incidentsMaxMsDelay)
            delay = incidentsMinMsDelay + quint32(std::rand()) % (incidentsMaxMsDelay - incidentsMinMsDelay);
        debugLine() << "deferring incindents send by" << delay << "ms";
        if (delay > 0) {
            incidentsTimer.start(int(qMin<quint32>(delay, quint32(std::numeric_limits<int>::max()))));
            return;
        }
        sendIncidentsDatagram();
    }
}

void Priv::sendIncidentsDatagram()
{
    quint32 budget = incidentsMaxSendPackets;
    while (budget > 0 && !incidentsQueue.isEmpty()) {
        const QByteArray datagram = incidentsQueue.takeFirst();
        if (sendRawDatagram(datagram.constData(), size_t(datagram.size()), Priority_Low))
            --budget;
    }
}

// ---- construction and configuration ----------------------------------------

OrvVelmoraStatisticsCollector::OrvVelmoraStatisticsCollector(QObject *parent)
    : OrvStatisticsCollectorImpl(parent)
    , d(new OrvVelmoraStatisticsCollectorPriv(this))
{
    Locker locker(d->mutex.data());
    d->socket = new QUdpSocket(this);
    d->incidentsQueue.reserve(int(d->incidentsQueueSize));

    d->lowPrioritySendTimer.setSingleShot(true);
    d->lowPrioritySendTimer.setInterval(300);
    connect(&d->lowPrioritySendTimer, &QTimer::timeout, this, &OrvVelmoraStatisticsCollector::onLowPrioritySendTimer);
    d->incidentsTimer.setSingleShot(true);
    connect(&d->incidentsTimer, &QTimer::timeout, this, &OrvVelmoraStatisticsCollector::onIncidentsTimer);

    OrvStb *stb = OrvStb::instance();
    if (stb)
        d->stbIpAddress = stb->ipAddress();

    if (stb && stb->property("statForcedConfig").toBool()) {
        const QString address = stb->property("statServerAddress").toString();
        const uint port = stb->property("statServerPort").toUInt();
        debugLine() << Q_FUNC_INFO << "initializing with forced settings" << address << port;
        setServerAddress(address);
        if (port <= 0xFFFF)
            setServerPort(quint16(port));
        else
            warningLine() << Q_FUNC_INFO << "invalid forced server port" << port;
        setMacAddress(stb->macAddress());
        d->forcedConfig = true;
    }

    d->mediaStatsIdMap.insert(0x4843574E, 0x6863776E); // NWCH -> nwch
    d->mediaStatsIdMap.insert(0x48434E45, 0x6863766C); // ENCH -> lvch
    d->mediaStatsIdMap.insert(0x47534F4E, 0x6769736C); // NOSG -> lsig
    d->mediaStatsIdMap.insert(0x47534552, 0x67697372); // RESG -> rsig
    d->mediaStatsIdMap.insert(0x564C414B, 0x736C616B); // KALV -> kals
    d->mediaStatsIdMap.insert(0x534E414B, 0x736E616B); // KANS -> kans
    d->mediaStatsIdMap.insert(0x47484350, 0x67686370); // PCHG -> pchg
    d->mediaStatsIdMap.insert(0x4C494146, 0x6C696166); // FAIL -> fail

    if (stb)
        d->modelName = stb->modelName().toLatin1().left(255);

    d->lastKeypressUptime = deviceUptime();
    d->lastPowerStateUptime = d->lastKeypressUptime;
    d->powerStateChangeReason = 0;
    d->powerStateChangeReasonMs = appUptimeMs();
    d->hdmiConnected = stb && stb->isHdmiConnected(nullptr);

    d->cpuLoadTimer.setInterval(60000);
    connect(&d->cpuLoadTimer, &QTimer::timeout, this, &OrvVelmoraStatisticsCollector::onCpuLoadTimer);
    d->cpuLoadTimer.start();
    onCpuLoadTimer();
}

OrvVelmoraStatisticsCollector::~OrvVelmoraStatisticsCollector()
{
    {
        // Waits for a locked operation still running elsewhere.
        Locker locker(d->mutex.data());
    }
}

QString OrvVelmoraStatisticsCollector::type() const
{
    return QStringLiteral("velmora");
}

QString OrvVelmoraStatisticsCollector::serverAddress() const
{
    Locker locker(d->mutex.data());
    return d->serverAddress.toString();
}

void OrvVelmoraStatisticsCollector::setServerAddress(const QString &address)
{
    Locker locker(d->mutex.data());
    if (d->forcedConfig) {
        warningLine() << Q_FUNC_INFO << "Ignoring Spy server" << address << "forced" << d->serverAddress.toString();
        return;
    }
    // A newer address always wins over a lookup still running.
    if (d->pendingLookupId != -1) {
        QHostInfo::abortHostLookup(d->pendingLookupId);
        d->pendingLookupId = -1;
    }
    const QString text = address.trimmed();
    QHostAddress literal;
    if (literal.setAddress(text)) {
        d->serverAddress = literal;
        return;
    }
    d->serverAddress.clear();
    if (text.isEmpty()) {
        debugLine() << Q_FUNC_INFO << "no server address";
        return;
    }
    debugLine() << Q_FUNC_INFO << "Resolving host" << text;
    d->pendingLookupId = QHostInfo::lookupHost(text, this, &OrvVelmoraStatisticsCollector::onServerAddressLookedUp);
}

void OrvVelmoraStatisticsCollector::onServerAddressLookedUp(const QHostInfo &hostInfo)
{
    Locker locker(d->mutex.data());
    if (hostInfo.lookupId() != d->pendingLookupId) {
        debugLine() << Q_FUNC_INFO << "Ignoring outdated lookup of" << hostInfo.hostName();
        return;
    }
    d->pendingLookupId = -1;
    if (hostInfo.error() != QHostInfo::NoError || hostInfo.addresses().isEmpty()) {
        debugLine() << Q_FUNC_INFO << "Lookup failed:" << hostInfo.errorString();
        return;
    }
    const QList<QHostAddress> addresses = hostInfo.addresses();
    for (const QHostAddress &address : addresses)
        debugLine() << Q_FUNC_INFO << "Found address:" << address.toString();
    d->serverAddress = addresses.first();
}

quint16 OrvVelmoraStatisticsCollector::serverPort() const
{
    return d->serverPort;
}

void OrvVelmoraStatisticsCollector::setServerPort(quint16 port)
{
    Locker locker(d->mutex.data());
    if (d->forcedConfig) {
        warningLine() << Q_FUNC_INFO << "Ignoring Spy server port" << unsigned(port) << "forced" << unsigned(d->serverPort);
        return;
    }
    d->serverPort = port;
}

QVariant OrvVelmoraStatisticsCollector::serverPortValue() const
{
    return QVariant::fromValue(serverPort());
}

void OrvVelmoraStatisticsCollector::setServerPortValue(const QVariant &value)
{
    bool ok = false;
    const qlonglong port = value.toLongLong(&ok);
    if (!ok || port < 0 || port > 65535) {
        warningLine() << Q_FUNC_INFO << "invalid server port" << value.toString() << "kept" << unsigned(serverPort());
        return;
    }
    setServerPort(quint16(port));
}

QString OrvVelmoraStatisticsCollector::macAddress() const
{
    Locker locker(d->mutex.data());
    return d->macAddress;
}

void OrvVelmoraStatisticsCollector::setMacAddress(const QString &address)
{
    Locker locker(d->mutex.data());
    if (d->forcedConfig) {
        warningLine() << Q_FUNC_INFO << "Ignoring MAC-address" << address << "forced" << d->macAddress;
        return;
    }
    static const QRegularExpression pattern(QStringLiteral(
        "\\A([0-9a-fA-F]{2}):([0-9a-fA-F]{2}):([0-9a-fA-F]{2}):([0-9a-fA-F]{2}):([0-9a-fA-F]{2}):([0-9a-fA-F]{2})\\z"));
    const QRegularExpressionMatch match = pattern.match(address);
    if (!match.hasMatch()) {
        warningLine() << Q_FUNC_INFO << "invalid mac address" << address;
        d->macAddress.clear();
        std::memset(d->macBytes, 0, sizeof d->macBytes);
        return;
    }
    for (int i = 0; i < 6; ++i)
        d->macBytes[i] = char(match.captured(i + 1).toUInt(nullptr, 16));
    d->macAddress = address;
}

bool OrvVelmoraStatisticsCollector::forcedConfig() const
{
    return d->forcedConfig;
}

void OrvVelmoraStatisticsCollector::setForcedConfig(bool forced)
{
    d->forcedConfig = forced;
}

quint32 OrvVelmoraStatisticsCollector::incidentsQueueSize() const
{
    return d->incidentsQueueSize;
}

void OrvVelmoraStatisticsCollector::setIncidentsQueueSize(quint32 size)
{
    if (size == 0)
        return;
    Locker locker(d->mutex.data());
    d->incidentsQueueSize = size;
    d->incidentsQueue.reserve(int(qMin<quint32>(size, 4096)));
}

quint32 OrvVelmoraStatisticsCollector::incidentsMaxSendPackets() const
{
    return d->incidentsMaxSendPackets;
}

void OrvVelmoraStatisticsCollector::setIncidentsMaxSendPackets(quint32 count)
{
    if (count == 0)
        return;
    Locker locker(d->mutex.data());
    d->incidentsMaxSendPackets = count;
}

quint32 OrvVelmoraStatisticsCollector::incidentsMinMsDelay() const
{
    return d->incidentsMinMsDelay;
}

void OrvVelmoraStatisticsCollector::setIncidentsMinMsDelay(quint32 ms)
{
    Locker locker(d->mutex.data());
    d->incidentsMinMsDelay = ms;
    d->incidentsMaxMsDelay = qMax(d->incidentsMaxMsDelay, ms);
}

quint32 OrvVelmoraStatisticsCollector::incidentsMaxMsDelay() const
{
    return d->incidentsMaxMsDelay;
}

void OrvVelmoraStatisticsCollector::setIncidentsMaxMsDelay(quint32 ms)
{
    Locker locker(d->mutex.data());
    d->incidentsMaxMsDelay = qMax(ms, d->incidentsMinMsDelay);
}

QString OrvVelmoraStatisticsCollector::serviceAccountNumber() const
{
    return QString::fromLatin1(d->serviceAccountNumber);
}

void OrvVelmoraStatisticsCollector::setServiceAccountNumber(const QString &number)
{
    const QByteArray bytes = number.toLatin1();
    if (bytes.size() > 65535) {
        warningLine() << Q_FUNC_INFO << "service account number too long:" << int(bytes.size()) << "bytes";
        return;
    }
    d->serviceAccountNumber = bytes;
}

quint32 OrvVelmoraStatisticsCollector::regionId() const
{
    return d->regionId;
}

void OrvVelmoraStatisticsCollector::setRegionId(quint32 id)
{
    d->regionId = id;
}

quint32 OrvVelmoraStatisticsCollector::subRegionId() const
{
    return d->subRegionId;
}

void OrvVelmoraStatisticsCollector::setSubRegionId(quint32 id)
{
    d->subRegionId = id;
}

QString OrvVelmoraStatisticsCollector::stbIpAddress() const
{
    return d->stbIpAddress.toString();
}

void OrvVelmoraStatisticsCollector::setStbIpAddress(QString address)
{
    QHostAddress parsed;
    if (!parsed.setAddress(address) || parsed.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    debugLine() << Q_FUNC_INFO << parsed.toString();
    d->stbIpAddress = parsed;
}

QByteArray OrvVelmoraStatisticsCollector::currentMrf() const
{
    return d->currentMrf;
}

void OrvVelmoraStatisticsCollector::setCurrentMrf(const QByteArray &mrf)
{
    if (mrf.size() > 255) {
        warningLine() << Q_FUNC_INFO << "current Mrf too long:" << int(mrf.size()) << "bytes";
        return;
    }
    d->currentMrf = mrf;
}

QByteArray OrvVelmoraStatisticsCollector::homeMrf() const
{
    return d->homeMrf;
}

void OrvVelmoraStatisticsCollector::setHomeMrf(const QByteArray &mrf)
{
    if (mrf.size() > 255) {
        warningLine() << Q_FUNC_INFO << "home Mrf too long:" << int(mrf.size()) << "bytes";
        return;
    }
    d->homeMrf = mrf;
}

quint64 OrvVelmoraStatisticsCollector::wifiFrequency() const
{
    return d->wifiFrequency;
}

void OrvVelmoraStatisticsCollector::setWifiFrequency(quint64 frequency)
{
    d->wifiFrequency = quint16(frequency);
}

void OrvVelmoraStatisticsCollector::onCpuLoadTimer()
{
    if (d->cpuLoadCount >= 7)
        d->cpuLoadCount = 0;
    OrvStb *stb = OrvStb::instance();
    const float load = stb ? stb->cpuLoad() : 0.0f;
    const float percent = std::isnan(load) ? 0.0f : qBound(0.0f, load * 100.0f, 255.0f);
    d->cpuLoads[d->cpuLoadCount] = quint8(percent);

    unsigned sum = 0;
    int summed = 0;
    for (int i = 0; i < 7 && d->cpuLoads[i] != 0; ++i) {
        sum += d->cpuLoads[i];
        ++summed;
    }
    if (summed > 0)
        d->averageCpuLoad = quint8(sum / unsigned(summed));
    d->maxCpuLoad = 0;
    for (quint8 sample : d->cpuLoads)
        d->maxCpuLoad = qMax(d->maxCpuLoad, sample);
    ++d->cpuLoadCount;
}

void OrvVelmoraStatisticsCollector::onIncidentsTimer()
{
    Locker locker(d->mutex.data());
    d->sendIncidentsDatagram();
    if (!d->incidentsQueue.isEmpty())
        d->startIncidentsTimer();
}

void OrvVelmoraStatisticsCollector::onLowPrioritySendTimer()
{
    Locker locker(d->mutex.data());
    if (d->lowPriorityBuffer.isEmpty())
        return;
    d->sendRawDatagram(d->lowPriorityBuffer.constData(), size_t(d->lowPriorityBuffer.size()), Priority_Immediate);
    d->lowPriorityBuffer.clear();
}

// ---- small events ------------------------------------------------------------

void OrvVelmoraStatisticsCollector::logKeypress(int, QDateTime)
{
    Locker locker(d->mutex.data());
    d->lastKeypressUptime = deviceUptime();
}

void OrvVelmoraStatisticsCollector::logPowerStateChangeReason(OrvStb::PowerStateChangeReason reason, QDateTime)
{
    Locker locker(d->mutex.data());
    d->powerStateChangeReason = int(reason);
    d->powerStateChangeReasonMs = appUptimeMs();
}

void OrvVelmoraStatisticsCollector::logStbExitStandby(QDateTime time)
{
    logStbEnterStandby(OrvStatisticsCollector::PowerState_ExitStandby, time);
}

void OrvVelmoraStatisticsCollector::logBrowserInvoked(QDateTime)
{ }

void OrvVelmoraStatisticsCollector::logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime)
{
    Locker locker(d->mutex.data());
    if (QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId))
        entry->bitrate = bitrate;
}

void OrvVelmoraStatisticsCollector::logBufferingState(quint32 sessionId, bool started, QDateTime)
{
    const qint64 now = deviceUptime();
    Locker locker(d->mutex.data());
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry)
        return;
    if (entry->bufferingSince >= 0) {
        const qint64 elapsed = qMax<qint64>(0, now - entry->bufferingSince);
        entry->bufferingSeconds = quint32(qMin<qint64>(65535, entry->bufferingSeconds + elapsed));
    }
    if (started) {
        entry->bufferingCount += 1;
        entry->bufferingSince = now;
    } else {
        entry->bufferingSince = -1;
    }
}

void OrvVelmoraStatisticsCollector::logPlayerStateChange(quint32 sessionId, OrvPlayer::State state)
{
    if (sessionId == 0 || (state != OrvPlayer::State_Paused && state != OrvPlayer::State_Playing))
        return;
    const qint64 now = deviceUptime();
    Locker locker(d->mutex.data());
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry)
        return;
    if (entry->pausedSince >= 0) {
        const qint64 elapsed = qMax<qint64>(0, now - entry->pausedSince);
        entry->pausedSeconds = quint32(qMin<qint64>(65535, entry->pausedSeconds + elapsed));
    }
    entry->pausedSince = state == OrvPlayer::State_Paused ? now : -1;
}

static void flushMainPlayerStatistics()
{
    if (OrvPlayer *player = OrvPlayer::player())
        player->flushStatistics();
}

void OrvVelmoraStatisticsCollector::logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime)
{
    Locker locker(d->mutex.data());
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry || entry->programmeId == programmeId)
        return;
    const quint32 old = entry->programmeId;
    entry->programmeId = programmeId;
    if (old == 0xFFFFFFFFu)
        return;
    locker.unlock();
    flushMainPlayerStatistics();
}

void OrvVelmoraStatisticsCollector::logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value,
                                                     QDateTime)
{
    Locker locker(d->mutex.data());
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry)
        return;
    const quint32 newValue = value.toUInt();
    bool flush = true;
    switch (argument) {
    case OrvPlayer::PlayArgument_ContentType:
        if (newValue == entry->contentType)
            return;
        entry->contentType = quint16(newValue);
        break;
    case OrvPlayer::PlayArgument_OuterTransport:
        if (newValue == entry->outerTransport)
            return;
        entry->outerTransport = quint16(newValue);
        break;
    case OrvPlayer::PlayArgument_InnerTransport:
        if (newValue == entry->innerTransport)
            return;
        entry->innerTransport = quint16(newValue);
        break;
    case OrvPlayer::PlayArgument_ProgrammeId:
        if (newValue == entry->programmeId)
            return;
        flush = entry->programmeId != 0xFFFFFFFFu;
        entry->programmeId = newValue;
        break;
    default: return;
    }
    locker.unlock();
    if (flush)
        flushMainPlayerStatistics();
}

// ---- records of the simple events -------------------------------------------

namespace {

// Builds the frame every framed event starts with.
MessageKit startFrame(const Priv *d, const QDateTime &time, quint32 tag, unsigned short version)
{
    return MessageKit(time, d->macBytes, tag, d->serviceAccountNumber, d->homeMrf, d->currentMrf, version,
                      OrvStatisticsFrameValue);
}

// Fills the session part shared by the pause, resume, wind-resume and stop
// records; returns the session's address (empty when not cached).
QByteArray fillSessionPart(Priv *d, orv_pause_v0_s *record, quint32 sessionId)
{
    record->regionId = d->regionId;
    record->subRegionId = d->subRegionId;
    record->playSessionId = sessionId;
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry) {
        record->contentType = 0xFFFF;
        record->sdpMediaId = 0xFFFFFFFFu;
        record->urlLength = 0;
        return QByteArray();
    }
    record->contentType = entry->contentType;
    record->sdpMediaId = quint32(entry->sdpMediaId);
    record->urlLength = quint16(entry->url.size());
    entry->touch();
    return entry->url;
}

} // namespace

void OrvVelmoraStatisticsCollector::logChannelChange(quint32 channelId, int number, OrvStatisticsCollector::StreamType streamType,
                                                     QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Channel, 0);
    orv_channel_v0_s record{};
    record.channelId = channelId;
    record.number = number;
    record.streamType = qint32(streamType);
    kit.add(&record, sizeof record);
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logVodTitlePurchased(int titleId, int price, const QDateTime &validFrom,
                                                         const QDateTime &validTo, QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::VodPurchase, 0);
    orv_vod_purchase_v0_s record{};
    record.titleId = titleId;
    record.price = price;
    record.validFrom = quint32(validFrom.isValid() ? validFrom.toSecsSinceEpoch() : 0);
    record.validTo = quint32(validTo.isValid() ? validTo.toSecsSinceEpoch() : 0);
    kit.add(&record, sizeof record);
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logBillEvent(OrvStatisticsCollector::BillEventType type, QString period, int sum,
                                                 QDateTime time)
{
    Locker locker(d->mutex.data());
    const QByteArray text = period.replace(QLatin1Char(' '), QLatin1Char('_')).toUtf8();
    if (text.size() > 255) {
        // The length field is one byte; the server could not find the end.
        warningLine() << Q_FUNC_INFO << "billing period too long to send:" << int(text.size()) << "bytes";
        return;
    }
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Bill, 0);
    orv_bill_v0_s record{};
    record.type = quint8(type);
    record.sum = sum;
    record.periodLength = quint8(text.size());
    kit.add(&record, sizeof record);
    kit.add(text.constData(), unsigned(text.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logVodTitleSelected(quint32 sessionId, int titleId, quint32 position, quint32,
                                                        OrvStatisticsCollector::StreamType, QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Vod, 0);
    orv_vod_v0_s record{};
    record.sessionId = sessionId;
    record.titleId = titleId;
    record.position = position;
    kit.add(&record, sizeof record);
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logShelfVodSelected(int movieId, quint32 position, const QString &shelf, quint32 duration,
                                                        QDateTime time)
{
    Locker locker(d->mutex.data());
    const QByteArray text = shelf.toUtf8();
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::ShelfVod, 1);
    orv_shvs_v1_s record{};
    record.textLength = quint32(shelf.size());
    record.movieId = movieId;
    record.duration = duration;
    record.position = position;
    kit.add(&record, sizeof record);
    kit.add(text.constData(), unsigned(text.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logHighlightVodItem(int itemId, quint32 position, const QString &text, QDateTime time)
{
    Locker locker(d->mutex.data());
    const QByteArray bytes = text.toUtf8();
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::VodHighlight, 1);
    orv_vod_highlight_v1_s record{};
    record.textLength = quint32(text.size());
    record.itemId = itemId;
    record.position = position;
    kit.add(&record, sizeof record);
    kit.add(bytes.constData(), unsigned(bytes.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logMenuOpened(const QString &name, QDateTime time)
{
    Locker locker(d->mutex.data());
    const QByteArray bytes = name.toUtf8();
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Menu, 0);
    orv_menu_v0_s record{};
    record.nameLength = quint32(name.size());
    kit.add(&record, sizeof record);
    kit.add(bytes.constData(), unsigned(bytes.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logTimeShiftSelected(quint32 channelId, int shift, int duration, QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::TimeShift, 0);
    orv_time_shift_v0_s record{};
    record.channelId = channelId;
    record.shift = shift;
    record.duration = duration;
    kit.add(&record, sizeof record);
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logPauseMedia(quint32 sessionId, QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Pause, 0);
    orv_pause_v0_s record{};
    const QByteArray url = fillSessionPart(d.get(), &record, sessionId);
    kit.add(&record, sizeof record);
    kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logResumePausedMedia(quint32 sessionId, QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Resume, 0);
    orv_resume_v0_s record{};
    const QByteArray url = fillSessionPart(d.get(), &record, sessionId);
    kit.add(&record, sizeof record);
    kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logResumeWoundMedia(quint32 sessionId, double position, QDateTime time)
{
    Locker locker(d->mutex.data());
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::WindResume, 1);
    orv_wind_resume_v1_s record{};
    const QByteArray url = fillSessionPart(d.get(), &record.session, sessionId);
    record.position = roundHalfUp(position);
    kit.add(&record, sizeof record);
    kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logStbEnterStandby(OrvStatisticsCollector::PowerState state, QDateTime time)
{
    Locker locker(d->mutex.data());
    const qint64 now = appUptimeMs();
    const qint64 sinceReason = now - d->powerStateChangeReasonMs;
    if (sinceReason < 0 || sinceReason > 2000)
        d->powerStateChangeReason = 0;
    d->lastPowerStateUptime = deviceUptime();
    locker.unlock();
    flushMainPlayerStatistics();
    if (state == OrvStatisticsCollector::PowerState_NoChange)
        return;
    locker.relock();
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::Power, 0);
    orv_power_v0_s record{};
    record.powerState = qint32(state);
    kit.add(&record, sizeof record);
    d->sendDatagram(kit.packed(record), Priority_High);
}

void OrvVelmoraStatisticsCollector::logBootTime(QDateTime time)
{
    Locker locker(d->mutex.data());
    OrvStb *stb = OrvStb::instance();
    if (d->bootLoadTimeMs == 0 && stb)
        d->bootLoadTimeMs = quint32(quint64(stb->stbLoadTime()));
    if (d->bootAppUptimeMs == 0 && stb)
        d->bootAppUptimeMs = quint32(quint64(stb->appMsUptime()));
    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::BootTime, 0);
    orv_boot_time_v0_s record{};
    record.loadTimeMs = d->bootLoadTimeMs;
    record.appUptimeMs = d->bootAppUptimeMs;
    kit.add(&record, sizeof record);
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logMediaZapTime(const QDateTime &zapStart, QDateTime time)
{
    Locker locker(d->mutex.data());
    OrvPlayer *player = OrvPlayer::player();
    const quint32 sessionId = player ? player->playSessionId() : 0xFFFFFFFFu;
    QSharedPointer<SessionCacheEntry> entry = player ? d->sessionCache.value(sessionId) : nullptr;

    orv_mdsw_v1_s record{};
    record.regionId = d->regionId;
    record.subRegionId = d->subRegionId;
    record.playSessionId = sessionId;
    QByteArray url;
    if (entry) {
        record.contentType = entry->contentType;
        record.outerTransport = entry->outerTransport;
        record.innerTransport = entry->innerTransport;
        record.sdpMediaId = quint32(entry->sdpMediaId);
        url = entry->url;
    } else {
        record.contentType = 0xFFFF;
        record.outerTransport = 0xFFFF;
        record.innerTransport = 0xFFFF;
        record.sdpMediaId = 0xFFFFFFFFu;
    }
    record.urlLength = quint16(url.size());

    quint32 inputBitrate = 0xFFFFFFFFu;
    OrvPlayer::StreamStatistics statistics;
    if (player && player->playSessionId() == sessionId && player->acquireStreamStatistics(&statistics)
        && statistics.inputBitrate > 0) {
        inputBitrate = quint32(statistics.inputBitrate) >> 10;
    } else if (entry && entry->statisticsSnapshot) {
        inputBitrate = quint32(entry->statisticsSnapshot->inputBitrate / 1024);
    }
    record.inputBitrate = inputBitrate;

    auto interval = [](const QDateTime &from, const QDateTime &to) -> quint32 {
        if (!from.isValid() || !to.isValid())
            return 0xFFFFFFFFu;
        return quint32(from.msecsTo(to));
    };
    if (player) {
        const QDateTime request = player->newMediaRequestTimestamp();
        const QDateTime receive = player->newMediaReceiveTimestamp();
        const QDateTime decode = player->newMediaDecodeDelayTimestamp();
        const QDateTime display = player->newMediaDisplayTimestamp();
        record.zapToRequest = interval(zapStart, request);
        record.requestToReceive = interval(request, receive);
        record.receiveToDecode = interval(receive, decode);
        record.decodeToDisplay = interval(decode, display);
        record.zapToDisplay = interval(zapStart, display);
    } else {
        record.zapToRequest = 0xFFFFFFFFu;
        record.requestToReceive = 0xFFFFFFFFu;
        record.receiveToDecode = 0xFFFFFFFFu;
        record.decodeToDisplay = 0xFFFFFFFFu;
        record.zapToDisplay = 0xFFFFFFFFu;
    }

    MessageKit kit = startFrame(d.get(), time, OrvStatisticsTags::MediaZap, 1);
    kit.add(&record, sizeof record);
    kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

void OrvVelmoraStatisticsCollector::logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime)
{
    Locker locker(d->mutex.data());
    QByteArray message = d->createDatagram(OrvStatisticsTags::CheckPointMessage, 12);
    uchar *payload = reinterpret_cast<uchar *>(message.data()) + sizeof(orv_statistics_message_s);
    qToBigEndian<quint32>(id, payload);
    qToBigEndian<quint32>(value, payload + 4);
    qToBigEndian<quint32>(extra, payload + 8);
    d->sendDatagram(message, Priority_Low);
}

void OrvVelmoraStatisticsCollector::logMediaEvent(quint32, OrvStatisticsCollector::MediaEvent event, QString, QDateTime)
{
    Locker locker(d->mutex.data());
    QByteArray message = d->createDatagram(OrvStatisticsTags::MediaEventMessage, 4);
    uchar *payload = reinterpret_cast<uchar *>(message.data()) + sizeof(orv_statistics_message_s);
    qToBigEndian<qint32>(qint32(event), payload);
    d->sendDatagram(message, Priority_Low);
}

// ---- play and stop -------------------------------------------------------------

void OrvVelmoraStatisticsCollector::logPlayMedia(const OrvStatisticsCollector::PlayMediaData &data)
{
    Locker locker(d->mutex.data());
    debugLine() << Q_FUNC_INFO << data.playSessionId << data.contentType << data.outerTransport << data.innerTransport
                << data.channelId << orvLoggableUrl(data.url) << shortest(data.offset) << shortest(data.duration)
                << QString(QLatin1Char('"') + QString::fromLatin1(data.extraData.toHex()) + QLatin1Char('"'));
    const QByteArray url = data.url.toLatin1();

    MessageKit kit = startFrame(d.get(), data.time, OrvStatisticsTags::Play, 2);
    orv_play_v2_s record{};
    record.regionId = d->regionId;
    record.subRegionId = d->subRegionId;
    record.playSessionId = data.playSessionId;
    record.contentType = quint16(data.contentType);
    record.outerTransport = quint16(data.outerTransport);
    record.innerTransport = quint16(data.innerTransport);
    record.sdpMediaId = quint32(data.sdpMediaId);
    record.urlLength = quint16(url.size());
    record.offset = roundHalfUp(data.offset);
    kit.add(&record, sizeof record);
    kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(record), Priority_High);

    auto entry = QSharedPointer<SessionCacheEntry>::create();
    entry->sessionId = data.playSessionId;
    entry->url = url;
    entry->regionId = d->regionId;
    entry->channelId = data.channelId;
    entry->sdpMediaId = data.sdpMediaId;
    entry->contentType = quint16(data.contentType);
    entry->outerTransport = quint16(data.outerTransport);
    entry->innerTransport = quint16(data.innerTransport);
    entry->created = deviceUptime();
    entry->programmeId = data.programmeId;
    entry->playOption16 = data.playOption16;
    entry->playOption32 = data.playOption32;
    entry->touch();
    d->sessionCache.insert(data.playSessionId, entry);
    d->trimSessionCache(data.playSessionId);

    // Sessions age by whole seconds of uptime: within the second of the
    // last sweep there is nothing new to purge.
    const qint64 now = deviceUptime();
    if (now == d->lastSessionPurge)
        return;
    d->lastSessionPurge = now;
    for (auto it = d->sessionCache.begin(); it != d->sessionCache.end();) {
        if (it.value() && it.value()->lastTouch + 600 < now) {
            debugLine() << Q_FUNC_INFO << "purging session" << it.key();
            it = d->sessionCache.erase(it);
        } else {
            ++it;
        }
    }
}

void OrvVelmoraStatisticsCollector::logStopMedia(const OrvStatisticsCollector::StopMediaData &data)
{
    debugLine() << Q_FUNC_INFO << data.playSessionId;
    Locker locker(d->mutex.data());
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(data.playSessionId);
    OrvPlayer *player = OrvPlayer::player();
    if (entry && player && player->playSessionId() == data.playSessionId) {
        OrvPlayer::StreamStatistics statistics;
        if (player->acquireStreamStatistics(&statistics))
            entry->statisticsSnapshot = QSharedPointer<OrvPlayer::StreamStatistics>::create(statistics);
    }
    MessageKit kit = startFrame(d.get(), data.time, OrvStatisticsTags::Stop, 0);
    orv_stop_v0_s record{};
    const QByteArray url = fillSessionPart(d.get(), &record, data.playSessionId);
    kit.add(&record, sizeof record);
    kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(record), Priority_Low);
}

// ---- AV statistics, signal quality and incidents ----------------------------

void OrvVelmoraStatisticsCollector::logAVStats(void *data)
{
    if (!data)
        return;
    const DraloSdk::AVStatistics *sample = static_cast<const DraloSdk::AVStatistics *>(data);
    Locker locker(d->mutex.data());
    const quint32 key = sample->words[DraloSdk::AVStatistics::PlaySessionWord];
    QSharedPointer<AvStatisticsCacheEntry> entry = d->avStatisticsCache.value(key);
    if (entry) {
        entry->current = *sample;
        return;
    }
    entry = QSharedPointer<AvStatisticsCacheEntry>::create();
    d->avStatisticsCache.insert(key, entry);
    entry->current = *sample;
    logAVStatsInternal(key, nullptr);
}

void OrvVelmoraStatisticsCollector::logAVStatsInternal(quint32 sessionId, DraloSdk::AVStatistics *output)
{
    Locker locker(d->mutex.data());
    QSharedPointer<AvStatisticsCacheEntry> entry = d->avStatisticsCache.value(sessionId);
    if (!entry)
        return;
    const quint32 *previous = entry->previous.words;
    const quint32 *current = entry->current.words;
    if (previous[DraloSdk::AVStatistics::SecondsWord] == 0) {
        debugLine() << Q_FUNC_INFO << "initial stats dropped";
    } else {
        quint32 seconds = current[19] - previous[19];
        qint64 milliseconds = qint64(current[20]) - qint64(previous[20]);
        if (milliseconds < 0) {
            milliseconds += 1000;
            seconds -= 1;
        }
        if (current[9] - previous[9] >= 65000 || current[0] - previous[0] >= 65000 || seconds >= 3600
            || quint64(milliseconds) >= 1000) {
            debugLine() << Q_FUNC_INFO << "mis-counted stats dropped";
        } else if (output) {
            for (int k = 0; k < DraloSdk::AVStatistics::WordCount; ++k)
                output->words[k] = current[k] - previous[k];
            const quint32 video = current[13] - previous[13];
            const quint32 other = current[14] - previous[14];
            output->words[13] = qMin(video, other);
            output->words[17] = current[17];
            output->words[18] = current[18];
            output->words[21] = current[21];
            output->words[19] = seconds;
            output->words[20] = quint32(milliseconds);
        }
    }
    entry->previous = entry->current;
    d->avEventCount += 1;
    entry->lastEvaluation = d->avEventCount;

    const QList<quint32> keys = d->avStatisticsCache.keys();
    for (quint32 key : keys) {
        QSharedPointer<AvStatisticsCacheEntry> other = d->avStatisticsCache.value(key);
        if (!other || d->avEventCount - other->lastEvaluation > 31) {
            debugLine() << Q_FUNC_INFO << "purging session" << key;
            d->avStatisticsCache.remove(key);
        }
    }
}

void OrvVelmoraStatisticsCollector::logSignalQuality(quint32 sessionId, OrvStatisticsCollector::SignalGoodFlag flag, int value1,
                                                     int value2, QDateTime time)
{
    Locker locker(d->mutex.data());
    debugLine() << Q_FUNC_INFO << int(flag) << value1;
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry)
        return;
    entry->signalFlag = int(flag);
    entry->signalValue1 = value1;
    entry->signalValue2 = value2;
    entry->signalTime = time;
}

void OrvVelmoraStatisticsCollector::logStbIncident(const OrvStatisticsCollector::StbIncidentData &data)
{
    Locker locker(d->mutex.data());
    if (data.data.size() > 65535 - qsizetype(sizeof(orv_incident_s) + sizeof(orv_statistics_message_s))) {
        warningLine() << Q_FUNC_INFO << "incident data too long to send:" << int(data.data.size()) << "bytes";
        return;
    }
    const quint32 n = quint32(data.data.size());
    QByteArray message = d->createDatagram(OrvStatisticsTags::IncidentMessage, n + 23);
    orv_incident_s payload{};
    payload.magic[0] = 0x44;
    payload.magic[1] = 0x43;
    payload.magic[2] = 0x4E;
    payload.magic[3] = 0x49;
    payload.length = n + 14;
    payload.code = quint32(data.code);
    quint32 &count = d->incidentCounts[quint32(data.code)];
    payload.count = count;
    count += 1;
    OrvStb *stb = OrvStb::instance();
    const QHostAddress ip = stb ? stb->ipAddress() : QHostAddress();
    payload.ipAddress = ip.protocol() == QAbstractSocket::IPv4Protocol ? ip.toIPv4Address() : 0;
    payload.dataLength = quint16(n);
    char *target = message.data() + sizeof(orv_statistics_message_s);
    std::memcpy(target, &payload, sizeof payload);
    if (n > 0)
        std::memcpy(target + sizeof payload, data.data.constData(), n);
    d->sendDatagram(message, Priority_Incident);
}

// ---- media statistics --------------------------------------------------------

void OrvVelmoraStatisticsCollector::validateMsgAttributes(orv_media_stat_v14_s *record, quint32 sessionId)
{
    Locker locker(d->mutex.data());
    if (record->outerTransport != 1 || record->contentType != 7)
        return;
    if ((record->streamAddress[0] & 0xF0) == 0xE0) {
        record->contentType = 2;
        return;
    }
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    if (!entry)
        return;
    const QUrl url(QString::fromLatin1(entry->url));
    record->outerTransport = 0;
    record->innerTransport = 0;
    if (url.scheme() == QLatin1String("rtsp")) {
        record->outerTransport = 2;
        OrvPlayer *player = OrvPlayer::player();
        const bool rawTcp = player && player->getRTSPServerType().contains(QLatin1String("RAW/TCP"));
        record->innerTransport = rawTcp ? 2 : 1;
    } else if (url.scheme() == QLatin1String("http")) {
        record->outerTransport = 3;
        if (url.path().endsWith(QLatin1String(".m3u8")))
            record->innerTransport = 2;
    }
}

namespace {

// Link speed and duplex as one code: 2/4/6 for 10/100/1000 Mbit/s full
// duplex, one less for half duplex, 0 unknown.
quint8 linkCode(OrvStb *stb)
{
    const unsigned speed = stb->getNetworkInterfaceSpeed(QString());
    quint8 code = 0;
    if (speed == 10)
        code = 2;
    else if (speed == 100)
        code = 4;
    else if (speed == 1000)
        code = 6;
    if (code && !stb->isNetworkInterfaceInFullDuplexMode(QString()))
        code -= 1;
    return code;
}

quint8 powerStateCode(OrvStb *stb)
{
    if (!stb)
        return 255;
    switch (int(stb->powerState())) {
    case 1:
    case 2: return 0;
    case 3: return 1;
    case 4:
    case 5: return 2;
    default: return 255;
    }
}

// Region, address, link, power state, uptime and the SDK's own counters.
void fillDeviceFields(const Priv *d, OrvStb *stb, qint64 uptime, const DraloSdk::MediaStatsData &report,
                      orv_media_stat_v14_s *record)
{
    record->regionId = d->regionId;
    record->subRegionId = d->subRegionId;
    QHostAddress ip = stb ? stb->ipAddress() : QHostAddress();
    if (ip.protocol() != QAbstractSocket::IPv4Protocol)
        ip = d->stbIpAddress;
    record->ipAddress = ip.protocol() == QAbstractSocket::IPv4Protocol ? ip.toIPv4Address() : 0;
    if (stb)
        record->linkCode = linkCode(stb);
    record->powerState = powerStateCode(stb);
    record->uptime = quint32(quint64(uptime));
    record->playSessionId = report.playSessionId;
    record->periodMs = report.periodMs;
    std::memcpy(record->streamAddress, &report.streamAddress, sizeof record->streamAddress);
    record->counter20 = report.counters[0];
    record->counter24 = report.counters[1];
    record->counter28 = report.counters[2];
    record->counter32 = report.counters[3];
    record->counter36 = report.counters[4];
    record->counter40 = report.counters[5];
    record->counter44 = report.counters[6];
}

// Type of service; a lost value is repeated once.
void fillTypeOfService(Priv *d, OrvPlayer *player, orv_media_stat_v14_s *record)
{
    const qint32 tos = player ? player->getTOS() : -1;
    if (tos != -1) {
        record->tos = quint16(tos);
        d->lastTos = quint16(tos);
    } else {
        record->tos = d->lastTos;
        d->lastTos = 0xFFFF;
    }
}

// What the play session cache knows of the session; its buffering and pause
// time restart with this report.
void fillSessionFields(SessionCacheEntry *entry, OrvPlayer *player, quint32 sessionId, qint64 uptime, quint16 *flags,
                       orv_media_stat_v14_s *record)
{
    if (!entry) {
        record->sdpMediaId = 0xFFFFFFFFu;
        record->channelId = 0xFFFFFFFFu;
        record->programmeId = 0xFFFFFFFFu;
        return;
    }
    record->contentType = entry->contentType;
    record->outerTransport = entry->outerTransport;
    record->innerTransport = entry->innerTransport;
    record->channelId = quint32(entry->channelId);
    record->sdpMediaId = quint32(entry->sdpMediaId);
    record->regionId = entry->regionId;
    record->urlLength = quint16(entry->url.size());
    record->entryBitrate = quint32(entry->bitrate / 1024);
    if (entry->signalFlag == 1 && entry->signalTime.isValid() && entry->signalTime.msecsTo(orv_currentDateTime()) <= 2100)
        *flags |= 0x0010;
    record->sinceCreated = quint32(quint64(uptime - entry->created));
    if (entry->bufferingSince >= 0) {
        const qint64 elapsed = qMax<qint64>(0, uptime - entry->bufferingSince);
        entry->bufferingSeconds = quint32(qMin<qint64>(65535, entry->bufferingSeconds + elapsed));
        entry->bufferingSince = uptime;
    }
    record->bufferingCount = quint16(entry->bufferingCount);
    record->bufferingSeconds = quint16(entry->bufferingSeconds);
    entry->bufferingCount = 0;
    entry->bufferingSeconds = 0;
    if (entry->pausedSince >= 0) {
        const qint64 elapsed = qMax<qint64>(0, uptime - entry->pausedSince);
        entry->pausedSeconds = quint32(qMin<qint64>(65535, entry->pausedSeconds + elapsed));
        entry->pausedSince = uptime;
    }
    record->pausedSeconds = quint16(entry->pausedSeconds);
    entry->pausedSeconds = 0;
    record->programmeId = entry->programmeId;
    record->playOption16 = entry->playOption16;
    record->playOption32 = entry->playOption32;
    OrvPlayer::StreamStatistics statistics;
    if (player && player->playSessionId() == sessionId && player->acquireStreamStatistics(&statistics)
        && statistics.inputBitrate > 0) {
        record->inputBitrate = quint32(statistics.inputBitrate) >> 10;
    } else if (entry->statisticsSnapshot) {
        record->inputBitrate = quint32(entry->statisticsSnapshot->inputBitrate / 1024);
        entry->statisticsSnapshot.reset();
    }
    entry->touch();
}

// Interface throughput and errors since the previous sample, and Wi-Fi.
void fillNetworkFields(Priv *d, OrvStb *stb, qint64 appMs, const QString &defaultInterface, orv_media_stat_v14_s *record)
{
    OrvStb::NetworkInterfaceStats stats;
    if (stb->getNetworkInterfaceStats(QString(), &stats)) {
        const OrvStb::NetworkInterfaceStats &previous = d->previousInterfaceStats;
        if (previous.timestamp != 0 && previous.iface == stats.iface) {
            const qint64 elapsed = appMs - previous.timestamp;
            const quint64 rxBytes = counterIncrease32(stats.rxBytes, previous.rxBytes);
            if (elapsed > 0)
                record->throughput = quint32(qint64((rxBytes * 8000) >> 10) / elapsed);
            quint64 errors =
                counterIncrease32(stats.rxErrors, previous.rxErrors) + counterIncrease32(stats.rxDropped, previous.rxDropped);
            if (stb->boardType() != 4)
                errors +=
                    counterIncrease32(stats.txErrors, previous.txErrors) + counterIncrease32(stats.txDropped, previous.txDropped);
            record->networkErrors = errors > 0xFFFFFFFFu ? 0xFFFFFFFFu : quint32(errors);
        }
        d->previousInterfaceStats = stats;
        d->previousInterfaceStats.timestamp = appMs;
    }
    if (stb->networkInterfaceMedia(defaultInterface) & OrvStb::MediaWireless) {
        record->wifi = 1;
        record->wifiLevel = quint8(stb->wifiLevel());
        record->wifiFrequency = d->wifiFrequency;
    }
}

// Transport stream errors of the playing player since the previous sample.
void fillStreamErrors(Priv *d, OrvPlayer *player, orv_media_stat_v14_s *record)
{
    if (!player || !player->isPlaying())
        return;
    record->clockContinuity = counterIncrease(player->clockContinuity(), d->prevClockContinuity);
    record->continuityCount = counterIncrease(player->continuityCount(), d->prevContinuityCount);
    record->syncLoss = counterIncrease(player->syncLoss(), d->prevTsSyncLoss);
    record->syncError = counterIncrease(player->syncError(), d->prevSyncError);
    record->patError = counterIncrease(player->patError(), d->prevPatError);
    record->pmtError = counterIncrease(player->pmtError(), d->prevPmtError);
    record->pidError = counterIncrease(player->pidError(), d->prevPidError);
}

// Physical link errors and HDMI; HDMI never seen connected reads as all ones.
void fillLinkAndHdmi(Priv *d, OrvStb *stb, const QString &defaultInterface, orv_media_stat_v14_s *record)
{
    if (stb) {
        OrvStb::RxLinkErrors_t linkErrors;
        if (stb->getLinkErrors(defaultInterface, &linkErrors)) {
            record->physicalErrors = counterIncrease(linkErrors.crcErrors + linkErrors.frameErrors, d->prevPhysicalErrors);
            record->overflowErrors = counterIncrease(linkErrors.overrunErrors + linkErrors.fifoErrors + linkErrors.missedPackets,
                                                     d->prevOverflowErrors);
        }
        if (stb->isHdmiConnected(nullptr)) {
            record->hdmi = 1;
            d->hdmiConnected = true;
            return;
        }
    }
    record->hdmi = d->hdmiConnected ? 0 : 0xFFFFFFFFu;
}

// Seconds since the last power state change and key press; the clock may
// not go back.
void fillActivityFields(Priv *d, qint64 uptime, orv_media_stat_v14_s *record)
{
    if (d->lastPowerStateUptime > uptime)
        d->lastPowerStateUptime = uptime;
    record->sinceStandby = quint32(quint64(uptime - d->lastPowerStateUptime));
    if (d->lastKeypressUptime > uptime)
        d->lastKeypressUptime = uptime;
    record->sinceKeypress = quint32(quint64(uptime - d->lastKeypressUptime));
    record->powerStateChangeReason = quint8(d->powerStateChangeReason);
}

// Firmware version and the sensors: 0 the temperature, 4 the CPU frequency.
// False when the CPU frequency is not available.
bool fillFirmwareAndSensors(OrvStb *stb, orv_media_stat_v14_s *record)
{
    if (!stb) {
        record->sensor0 = 255;
        record->cpuFrequency = 0xFFFF;
        return true;
    }
    const QStringList parts = stb->currentFirmwareVersion().split(QLatin1Char('.'));
    auto part = [&parts](int i) -> quint32 {
        bool ok = false;
        const quint32 value = i < parts.size() ? parts.at(i).toUInt(&ok) : 0;
        return ok ? value : 0;
    };
    record->firmware1 = quint16(part(0));
    record->firmware2 = quint16(part(1));
    record->firmware3 = part(2);

    OrvSensors *sensors = stb->sensors();
    const QList<OrvSensors::HwSensorId> available = sensors ? sensors->list() : QList<OrvSensors::HwSensorId>();
    bool hasTemperature = false;
    bool hasFrequency = false;
    for (OrvSensors::HwSensorId id : available) {
        hasTemperature = hasTemperature || int(id) == 0;
        hasFrequency = hasFrequency || int(id) == 4;
    }
    record->sensor0 = hasTemperature ? quint8(sensors->get(OrvSensors::HwSensorId(0)).toUInt()) : 255;
    record->cpuFrequency = hasFrequency ? quint16(sensors->get(OrvSensors::HwSensorId(4)).toUInt()) : 0xFFFF;
    return hasFrequency;
}

// The new channel's announcement after a leave: the leave record with the
// next session's stream, value and cached facts, and its period counters
// cleared.
orv_media_stat_v14_s nextChannelRecord(const orv_media_stat_v14_s &record, const DraloSdk::MediaStatsData &report,
                                       const SessionCacheEntry &next, quint16 flags)
{
    orv_media_stat_v14_s announce = record;
    std::memcpy(announce.streamAddress, &report.nextStreamAddress, sizeof announce.streamAddress);
    announce.playSessionId = report.nextPlaySessionId;
    announce.periodMs = 0;
    announce.counter20 = announce.counter24 = announce.counter28 = announce.counter32 = 0;
    announce.counter36 = announce.counter40 = announce.counter44 = 0;
    announce.av14 = announce.av13 = announce.av16 = announce.av0 = announce.av5 = announce.av11 = announce.av22 = 0;
    announce.timeSkew = 0;
    announce.periodSkew = 0;
    announce.entryBitrate = 0;
    announce.sinceCreated = 0;
    announce.bufferingCount = 0;
    announce.bufferingSeconds = 0;
    announce.pausedSeconds = 0;
    announce.inputBitrate = 0;
    announce.throughput = 0;
    announce.networkErrors = 0;
    announce.flags = quint16(flags & 0x0020);
    announce.contentType = next.contentType;
    announce.outerTransport = next.outerTransport;
    announce.innerTransport = next.innerTransport;
    announce.sdpMediaId = quint32(next.sdpMediaId);
    announce.channelId = quint32(next.channelId);
    announce.programmeId = next.programmeId;
    announce.playOption16 = next.playOption16;
    announce.playOption32 = next.playOption32;
    announce.urlLength = quint16(next.url.size());
    announce.value = report.nextValue;
    return announce;
}

} // namespace

// AV statistics of the report period, when their clock agrees with the report's.
void OrvVelmoraStatisticsCollector::fillAvFields(quint32 sessionId, qint64 reportMs, orv_media_stat_v14_s *record)
{
    QSharedPointer<AvStatisticsCacheEntry> av = d->avStatisticsCache.value(sessionId);
    if (!av)
        return;
    DraloSdk::AVStatistics deltas{};
    logAVStatsInternal(sessionId, &deltas);
    const qint64 avMs = qint64(av->current.words[19]) * 1000 + av->current.words[20];
    const qint64 timeSkew = avMs - reportMs;
    const qint64 periodSkew = qint64(deltas.words[19]) * 1000 + deltas.words[20] - qint64(record->periodMs);
    if (qAbs(timeSkew) > 7999 || qAbs(periodSkew) > 3276699) {
        warningLine() << Q_FUNC_INFO << "ignoring AV stats with ovewskew:"
                      << "time skew" << timeSkew << "period skew" << periodSkew;
        return;
    }
    record->av14 = quint16(deltas.words[14]);
    record->av13 = quint16(deltas.words[13]);
    record->av16 = quint16(deltas.words[16]);
    record->av0 = quint16(deltas.words[0]);
    record->av5 = quint16(deltas.words[5]);
    record->av11 = quint16(deltas.words[11]);
    record->av22 = quint16(deltas.words[22]);
    record->timeSkew = qint32(timeSkew);
    record->periodSkew = qint32(periodSkew);
}

void OrvVelmoraStatisticsCollector::logMediaStats(void *data)
{
    if (!data)
        return;
    const DraloSdk::MediaStatsData *report = static_cast<const DraloSdk::MediaStatsData *>(data);
    OrvStb *stb = OrvStb::instance();
    const qint64 uptime = deviceUptime();
    const qint64 appMs = appUptimeMs();
    Locker locker(d->mutex.data());

    const quint32 tag = d->mediaStatsIdMap.value(report->messageId, 0);
    if (tag == 0) {
        warningLine() << Q_FUNC_INFO << "Unknown stat message id" << tagText(report->messageId);
        return;
    }
    if (report->sampleMilliseconds > 999) {
        warningLine() << Q_FUNC_INFO << "invalid sample time milliseconds" << unsigned(report->sampleMilliseconds);
        return;
    }
    const qint64 reportMs = qint64(report->sampleSeconds) * 1000 + report->sampleMilliseconds;
    const QDateTime frameTime = QDateTime::fromMSecsSinceEpoch(reportMs, Qt::UTC);
    const quint32 sessionId = report->playSessionId;
    OrvPlayer *player = OrvPlayer::player();

    orv_media_stat_v14_s record{};
    quint16 flags = report->flags;
    fillDeviceFields(d.get(), stb, uptime, *report, &record);
    fillAvFields(sessionId, reportMs, &record);
    fillTypeOfService(d.get(), player, &record);
    QSharedPointer<SessionCacheEntry> entry = d->sessionCache.value(sessionId);
    fillSessionFields(entry.data(), player, sessionId, uptime, &flags, &record);

    const QString defaultInterface = stb ? stb->defaultNetworkInterface() : QString();
    if (stb)
        fillNetworkFields(d.get(), stb, appMs, defaultInterface, &record);
    record.averageCpuLoad = d->averageCpuLoad;
    record.maxCpuLoad = d->maxCpuLoad;
    if (d->nproc == 255 && stb)
        d->nproc = quint8(stb->numberOfCores());
    record.cores = d->nproc;
    fillStreamErrors(d.get(), player, &record);
    fillLinkAndHdmi(d.get(), stb, defaultInterface, &record);
    fillActivityFields(d.get(), uptime, &record);

    if (stb && stb->isScreensaverActive())
        flags |= 0x0020;
    record.flags = flags;
    record.value = report->value;
    record.utcOffsetMinutes = qint16(orv_currentDateTime().toLocalTime().offsetFromUtc() / 60);

    if (!fillFirmwareAndSensors(stb, &record))
        warningLine() << Q_FUNC_INFO << "No valid data for cpu frequency";
    QByteArray serial = stb ? stb->serial().toLatin1() : QByteArray();
    if (serial.size() > 255) {
        // Its length field is one byte: cut like the model name.
        warningLine() << Q_FUNC_INFO << "serial number cut to 255 bytes";
        serial.truncate(255);
    }
    record.modelNameLength = quint8(d->modelName.size());

    if (entry || tag != OrvStatisticsTags::LeaveChannel)
        sendMediaRecord(tag, frameTime, &record, sessionId, serial, entry ? entry->url : QByteArray());

    if (tag != OrvStatisticsTags::LeaveChannel)
        return;
    QSharedPointer<SessionCacheEntry> next = d->sessionCache.value(report->nextPlaySessionId);
    if (!next)
        return;
    orv_media_stat_v14_s announce = nextChannelRecord(record, *report, *next, flags);
    next->touch();
    sendMediaRecord(OrvStatisticsTags::NewChannel, frameTime, &announce, report->nextPlaySessionId, serial, next->url);
}

void OrvVelmoraStatisticsCollector::sendMediaRecord(quint32 tag, const QDateTime &frameTime, orv_media_stat_v14_s *record,
                                                    quint32 sessionId, const QByteArray &serial, const QByteArray &url)
{
    record->sequence = d->mediaStatsSequence++;
    record->serialLength = quint8(serial.size());
    validateMsgAttributes(record, sessionId);
    MessageKit kit = startFrame(d.get(), frameTime, tag, 14);
    kit.add(record, sizeof *record);
    kit.add(d->modelName.constData(), unsigned(d->modelName.size()));
    kit.add(serial.constData(), unsigned(serial.size()));
    if (!url.isEmpty())
        kit.add(url.constData(), unsigned(url.size()));
    d->sendDatagram(kit.packed(*record), Priority_Low);
}

#include "moc_orvvelmorastatisticscollector.cpp"
