#include "platformdoubles.h"

PlatformTestStb::PlatformTestStb()
{
    mac = QStringLiteral("00:1a:2b:3c:4d:5e");
    serialText = QStringLiteral("SN 1&2");
    model = QStringLiteral("box-1");
    mask = QHostAddress();
}

QHostAddress PlatformTestStb::ipAddress(const QString &) const
{
    return ip;
}

QString PlatformTestStb::defaultNetworkInterface() const
{
    return QStringLiteral("eth0");
}

int PlatformTestStb::networkStatus() const
{
    return status;
}

bool PlatformTestStb::isHdmiConnected(bool *connected) const
{
    if (connected)
        *connected = true;
    return true;
}

QByteArray PlatformTestStb::monitorName() const
{
    return QByteArray("TV-1\0junk", 9);
}

QString PlatformTestStb::currentFirmwareVersion() const
{
    return firmware;
}

void PlatformTestStb::clearCasPersistentStorage()
{
    ++casResets;
}

bool PlatformTestStb::setCurrentDateTime(const QDateTime &time)
{
    clockSets << time;
    return true;
}

auto PlatformTestStb::supportedStereoModes() const -> QList<StereoMode>
{
    return stereoModes;
}

void PlatformTestStb::setStereoMode(StereoMode mode)
{
    stereo = mode;
}

auto PlatformTestStb::stereoMode() const -> StereoMode
{
    return stereo;
}

void TestAccountWatcher::start(int minutes)
{
    starts << minutes;
}

void TestAccountWatcher::setState(int state)
{
    states << state;
    Q_EMIT stateChanged(state);
}

void TestRemoteActions::setLongPollingTimeout(int seconds)
{
    timeout = seconds;
}

void TestRemoteActions::startRemoteActionListening()
{
    ++listening;
}

void TestRemoteActions::clearRemoteAdditionalChannels()
{
    keys.clear();
}

void TestRemoteActions::setupRemoteActionsKey(const QString &key)
{
    keys << key;
}

void TestGroupSource::loadAccountGroups(QVector<int> *target, QObject *receiver, const char *slot)
{
    *target = groups;
    QMetaObject::invokeMethod(receiver, slot, Qt::QueuedConnection);
}

QString TestStatisticsSink::property(const QString &name) const
{
    return values.value(name);
}

void TestStatisticsSink::setProperty(const QString &name, const QString &value)
{
    values.insert(name, value);
}

OrvSdpServiceControl *TestSubsystemFactory::createServiceController(OrvSDP *)
{
    return services = new TestServiceControl;
}

OrvSdpProfileSource *TestSubsystemFactory::createProfiles(OrvSDP *)
{
    return profiles = new TestProfiles;
}

OrvSdpAccountWatcher *TestSubsystemFactory::createAccountMonitor(OrvSDPAccount *, OrvSDP *)
{
    return monitor = new TestAccountWatcher;
}

OrvSdpRemoteActions *TestSubsystemFactory::createRemoteDevices(OrvSDP *)
{
    return remote = new TestRemoteActions;
}

OrvSdpAccountGroupSource *TestSubsystemFactory::createAccountGroupSource(OrvSDP *)
{
    return groups = new TestGroupSource;
}

OrvSdpStatisticsSink *TestSubsystemFactory::createStatisticsSink(OrvSDP *)
{
    return statistics = new TestStatisticsSink;
}

OrvSdpTypedLayer *TestSubsystemFactory::createTypedLayer(OrvSDP *client)
{
    return typedLayer ? typedLayer(client) : nullptr;
}
