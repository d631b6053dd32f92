#ifndef ORVZUNETWORKSETTINGSMODULE_H
#define ORVZUNETWORKSETTINGSMODULE_H

#include "app/core/networksettingsmoduleaccess.h"
#include "app/core/orvapplicationmodule.h"
#include "linux/bssinfo.h"
#include "linux/wpasupplicanttypes.h"

#include <QtCore/QModelIndex>
#include <QtCore/QString>

#include <memory>

class OrvNetworkController;
class OrvZuNetworkSettingsModulePrivate;
class OrvZuNetworkSettingsWidget;

namespace Zu {
class ApplicationControllerInterface;
}

// The network settings screen ("NetworkSettings"): the state of the
// device's network, the choice of the wired or wireless interface, Wi-Fi
// joins and forgetting, and the IP addressing. The network controller does
// the work; the screen presents, asks, validates and reports through
// notifications. Its key controller has the states 0 (initial), 1 (menu),
// 2 (Wi-Fi list) and 3 (IP settings). GUI thread only.
//
// An interface switch or an open-network join keeps the application busy
// until the next medium change or join result; when neither comes within
// the configuring time-out ([Network] configuringTimeout, seconds, default
// 60, application time) the screen gives up with a notice.
class OrvZuNetworkSettingsModule : public OrvApplicationModule, public Zu::NetworkSettingsModuleAccess
{
    Q_OBJECT
public:
    explicit OrvZuNetworkSettingsModule(Zu::ApplicationControllerInterface *controller, QObject *parent = nullptr);
    ~OrvZuNetworkSettingsModule() override;

    void setNetworkController(OrvNetworkController *controller) override;
    void enableNetworkControllerConnections() override;

    // Null before the first initView.
    OrvZuNetworkSettingsWidget *widget() const;
    // The key controller's inputs besides the keys.
    enum Input {
        ActivatedInput = 0,
        WifiListInput = 1,
        IpSettingsInput = 2,
        MenuInput = 3
    };
    enum ControllerState {
        InitialState = 0,
        MenuState = 1,
        WifiListState = 2,
        IpSettingsState = 3
    };
    // The menu ids of the submenus.
    enum MenuId {
        NetworkTypeMenuId = 41,
        WiredMenuId = 42,
        WirelessMenuId = 43,
        IpSettingsMenuId = 44
    };

public Q_SLOTS:
    void toggleIpSource();
    void onIpSettingEntered(const QString &value);
    void wirelessConnected(ConnectStatus status, const BssInfo &info);
    void onSelectNetworkInterface();
    void onWifiPointActivated(const QModelIndex &index);
    void authorizationWifiRequired(const QString &login, const QString &password, int authType);
    void scanTimeOut();
    void onNetworkMediaChanged(int media, int state);
    void wifiDialogRejected();
    void showSaveDialog();
    void startConnectNetwork();
    void setWirelessInterfaceWhatever();
    void onWirelessScanDone();
    void onConnectToWifiClicked();
    void showForgetConfirmationDialog();
    void openLinkToNetworkSettings();
    void openNetworkIpSettings();
    void forgetNetwork();

    void processControllerState(int state) override;
    void onControllerStateExited(int state) override;
    void processControllerOutput(int output) override;

protected:
    void customEvent(QEvent *event) override;
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;

private:
    Q_DISABLE_COPY(OrvZuNetworkSettingsModule)
    friend class OrvZuNetworkSettingsModulePrivate;
    std::unique_ptr<OrvZuNetworkSettingsModulePrivate> d;
};

#endif // ORVZUNETWORKSETTINGSMODULE_H
