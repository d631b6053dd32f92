#ifndef PLATFORMDOUBLES_H
#define PLATFORMDOUBLES_H

// Test doubles of the device and of the subsystems the platform client
// reaches through seams.

#include "platform/client/orvsdpaccountgroupsource.h"
#include "platform/client/orvsdpaccountwatcher.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpremoteactions.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdpstatisticssink.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "core/orvstb.h"

#include "servicedoubles.h"
#include "teststbbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

class PlatformTestStb : public TestStbBase
{
public:
    PlatformTestStb()
    {
        mac = QStringLiteral("00:1a:2b:3c:4d:5e");
        serialText = QStringLiteral("SN 1&2");
        model = QStringLiteral("box-1");
        mask = QHostAddress();
    }

    int status = 0;
    int casResets = 0;
    QList<QDateTime> clockSets;
    QString firmware = QStringLiteral("firmware-version-0123456789-abcdefghij");

    QHostAddress ipAddress(const QString &) const override { return ip; }
    using TestStbBase::ipAddress;
    QString defaultNetworkInterface() const override { return QStringLiteral("eth0"); }
    int networkStatus() const override { return status; }
    bool isHdmiConnected(bool *connected) const override
    {
        if (connected)
            *connected = true;
        return true;
    }
    QByteArray monitorName() const override { return QByteArray("TV-1\0junk", 9); }
    QString currentFirmwareVersion() const override { return firmware; }
    void clearCasPersistentStorage() override { ++casResets; }
    bool setCurrentDateTime(const QDateTime &time) override
    {
        clockSets << time;
        return true;
    }
    // The stereo layouts the output takes, and the one set.
    QList<StereoMode> stereoModes{Stereo2D};
    StereoMode stereo = Stereo2D;
    QList<StereoMode> supportedStereoModes() const override { return stereoModes; }
    void setStereoMode(StereoMode mode) override { stereo = mode; }
    StereoMode stereoMode() const override { return stereo; }
};

class TestAccountWatcher : public OrvSdpAccountWatcher
{
public:
    QList<int> starts;
    QList<int> states;
    void start(int minutes) override { starts << minutes; }
    void setState(int state) override
    {
        states << state;
        Q_EMIT stateChanged(state);
    }
};

class TestRemoteActions : public OrvSdpRemoteActions
{
public:
    int timeout = -1;
    int listening = 0;
    QStringList keys;
    void setLongPollingTimeout(int seconds) override { timeout = seconds; }
    void startRemoteActionListening() override { ++listening; }
    void clearRemoteAdditionalChannels() override { keys.clear(); }
    void setupRemoteActionsKey(const QString &key) override { keys << key; }
};

class TestGroupSource : public OrvSdpAccountGroupSource
{
public:
    QVector<int> groups;
    void loadAccountGroups(QVector<int> *target, QObject *receiver, const char *slot) override
    {
        *target = groups;
        QMetaObject::invokeMethod(receiver, slot, Qt::QueuedConnection);
    }
};

class TestStatisticsSink : public OrvSdpStatisticsSink
{
public:
    QHash<QString, QString> values;
    QString property(const QString &name) const override { return values.value(name); }
    void setProperty(const QString &name, const QString &value) override { values.insert(name, value); }
};

// Hands out the doubles; the client owns them, the test keeps pointers.
class TestSubsystemFactory : public OrvSdpSubsystemFactory
{
public:
    TestServiceControl *services = nullptr;
    TestProfiles *profiles = nullptr;
    TestAccountWatcher *monitor = nullptr;
    TestRemoteActions *remote = nullptr;
    TestGroupSource *groups = nullptr;
    TestStatisticsSink *statistics = nullptr;

    OrvSdpServiceControl *createServiceController(OrvSDP *) override { return services = new TestServiceControl; }
    OrvSdpProfileSource *createProfiles(OrvSDP *) override { return profiles = new TestProfiles; }
    OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *, OrvSDP *) override { return monitor = new TestAccountWatcher; }
    OrvSdpRemoteActions *createRemoteDevices(OrvSDP *) override { return remote = new TestRemoteActions; }
    OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *) override { return groups = new TestGroupSource; }
    OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *) override { return statistics = new TestStatisticsSink; }
    // Set to a typed layer's create function to give the client one.
    OrvSdpTypedLayer *(*typedLayer)(OrvSDP *client) = nullptr;
    OrvSdpTypedLayer *createTypedLayer(OrvSDP *client) override { return typedLayer ? typedLayer(client) : nullptr; }
};

#endif // PLATFORMDOUBLES_H
