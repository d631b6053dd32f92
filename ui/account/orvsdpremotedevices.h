#ifndef ORVSDPREMOTEDEVICES_H
#define ORVSDPREMOTEDEVICES_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpremoteactions.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvSDP;
class OrvSDPConnectionSettings;
class OrvSDPNotificationController;
class OrvSDPRemoteDevicesPrivate;

// The phones and tablets paired with the account as remote controls: their
// list as the platform reports it, pairing, unpairing and the multiscreen
// switch, and a push channel of its own for what they send. Key actions
// become key events of the user interface (only codes of the remote
// control's keys; others are dropped with a warning); other actions go out
// as remoteAction(). Continuous repetition ends with an "active" false
// action, another key, or after ContinuousRepeatLimitMs without any action
// from the devices. The devices' channel keys are never logged. The client
// is not owned and must outlive this object. GUI thread only.
class OrvSDPRemoteDevices : public OrvSdpRemoteActions
{
    Q_OBJECT
public:
    enum PairCodeResult {
        Success = 0,
        Failure = 1
    };
    static constexpr int RepeatIntervalMs = 50;
    static constexpr int ContinuousRepeatLimitMs = 30000;

    explicit OrvSDPRemoteDevices(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSDPRemoteDevices() override;

    QList<OrvDataStorageItem> devicesList() const;
    // The pairing code; empty with Failure in result when refused.
    QString generatePairDevicesPassword(PairCodeResult *result);
    bool setMultiScreenFlag(const QString &uid, bool on);

    void postKeyPressEvent(int key, bool autoRepeat);
    void postKeyReleaseEvent();
    void updateKeyPressRepeating(int key, bool active);
    // Whether the code is one of the remote control's keys.
    static bool isRemoteControlKey(int key);

    // The push channel for remote actions.
    OrvSDPNotificationController *remoteActionController() const;
    void setupConnection(const OrvSDPConnectionSettings &settings);
    void setCometServerUrl(const QString &url);
    void setCometServerPort(int port);
    void setLongPollingTimeout(int seconds) override;
    void startRemoteActionListening() override;
    void setupRemoteActionsKey(const QString &key) override;
    void clearRemoteAdditionalChannels() override;
    // Receives key events while no widget has the focus; not owned.
    void setAppWindow(QObject *window);

Q_SIGNALS:
    void remoteAction(QString action);
    void remoteDevicesLoaded();

public Q_SLOTS:
    void onRemoteAction(const QString &action);
    void loadRemoteDevicesList();
    bool unlinkRemoteDevice(const QString &deviceUid);
    void repeatKeyPress();
    void keypressFinished();
    void devicesLoaded();

private:
    std::unique_ptr<OrvSDPRemoteDevicesPrivate> d;
};

#endif // ORVSDPREMOTEDEVICES_H
