#ifndef PLATFORMDOUBLES_H
#define PLATFORMDOUBLES_H

// Test doubles of the device and of the subsystems the platform client
// reaches through seams.

#include "orvsdpaccountgroupsource.h"
#include "orvsdpaccountwatcher.h"
#include "orvsdpprofilesource.h"
#include "orvsdpremoteactions.h"
#include "orvsdpservicecontrol.h"
#include "orvsdpstatisticssink.h"
#include "orvsdpsubsystemfactory.h"
#include "orvstb.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

class PlatformTestStb : public OrvStb
{
public:
    int status = 0;
    int casResets = 0;
    QList<QDateTime> clockSets;
    QString firmware = QStringLiteral("firmware-version-0123456789-abcdefghij");

    QString macAddress() const override { return QStringLiteral("00:1a:2b:3c:4d:5e"); }
    QString serial() const override { return QStringLiteral("SN 1&2"); }
    QString modelName() const override { return QStringLiteral("box-1"); }
    QList<QHostAddress> dns() const override { return {}; }
    QHostAddress netMask() const override { return QHostAddress(); }
    QHostAddress ipAddress() const override { return QHostAddress(QStringLiteral("10.0.0.2")); }
    QHostAddress ipAddress(const QString &) const override { return QHostAddress(QStringLiteral("10.0.0.2")); }
    QHostAddress gateway() const override { return QHostAddress(); }
    using OrvStb::gateway;
    using OrvStb::netMask;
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
    void reboot() const override {}
    PowerState powerState() const override { return Normal; }
    Error setPowerState(PowerState) override { return NoError; }
    void reflash() override {}
    bool setCurrentDateTime(const QDateTime &time) override
    {
        clockSets << time;
        return true;
    }
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }
    QList<OutputAspectRatio> supportedOutputAspectRatios() const override { return {}; }
    Error setOutputAspectRatio(OutputAspectRatio) override { return NotSupported; }
    OutputAspectRatio outputAspectRatio() const override { return AspectUnknown; }
    Error setGraphicResolution(GraphicResolution) override { return NotSupported; }
    GraphicResolution graphicResolution() const override { return HD720; }
    using OrvStb::graphicResolution;
    QList<GraphicResolution> supportedGraphicResolutions() const override { return {}; }
    int translateKey(int key, Qt::KeyboardModifiers &) const override { return key; }
};

class TestServiceControl : public OrvSdpServiceControl
{
public:
    int loads = 0;
    QStringList notifications;
    void loadServices() override { ++loads; }
    void onSDPNotification(const QString &notification) override { notifications << notification; }
};

class TestProfiles : public OrvSdpProfileSource
{
public:
    int loads = 0;
    int reloads = 0;
    QList<OrvId> levels;
    void load() override { ++loads; }
    void reloadProfilesAndNotify() override { ++reloads; }
    QList<OrvId> accessLevelsId(bool, bool) const override { return levels; }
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
        emit stateChanged(state);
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
};

#endif // PLATFORMDOUBLES_H
