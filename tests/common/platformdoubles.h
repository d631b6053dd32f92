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
    PlatformTestStb();

    int status = 0;
    int casResets = 0;
    QList<QDateTime> clockSets;
    QString firmware = QStringLiteral("firmware-version-0123456789-abcdefghij");

    QHostAddress ipAddress(const QString &) const override;
    using TestStbBase::ipAddress;
    QString defaultNetworkInterface() const override;
    int networkStatus() const override;
    bool isHdmiConnected(bool *connected) const override;
    QByteArray monitorName() const override;
    QString currentFirmwareVersion() const override;
    void clearCasPersistentStorage() override;
    bool setCurrentDateTime(const QDateTime &time) override;
    // The stereo layouts the output takes, and the one set.
    QList<StereoMode> stereoModes{Stereo2D};
    StereoMode stereo = Stereo2D;
    QList<StereoMode> supportedStereoModes() const override;
    void setStereoMode(StereoMode mode) override;
    StereoMode stereoMode() const override;
};

class TestAccountWatcher : public OrvSdpAccountWatcher
{
public:
    QList<int> starts;
    QList<int> states;
    void start(int minutes) override;
    void setState(int state) override;
};

class TestRemoteActions : public OrvSdpRemoteActions
{
public:
    int timeout = -1;
    int listening = 0;
    QStringList keys;
    void setLongPollingTimeout(int seconds) override;
    void startRemoteActionListening() override;
    void clearRemoteAdditionalChannels() override;
    void setupRemoteActionsKey(const QString &key) override;
};

class TestGroupSource : public OrvSdpAccountGroupSource
{
public:
    QVector<int> groups;
    void loadAccountGroups(QVector<int> *target, QObject *receiver, const char *slot) override;
};

class TestStatisticsSink : public OrvSdpStatisticsSink
{
public:
    QHash<QString, QString> values;
    QString property(const QString &name) const override;
    void setProperty(const QString &name, const QString &value) override;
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

    OrvSdpServiceControl *createServiceController(OrvSDP *) override;
    OrvSdpProfileSource *createProfiles(OrvSDP *) override;
    OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *, OrvSDP *) override;
    OrvSdpRemoteActions *createRemoteDevices(OrvSDP *) override;
    OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *) override;
    OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *) override;
    // Set to a typed layer's create function to give the client one.
    OrvSdpTypedLayer *(*typedLayer)(OrvSDP *client) = nullptr;
    OrvSdpTypedLayer *createTypedLayer(OrvSDP *client) override;
};

#endif // PLATFORMDOUBLES_H
