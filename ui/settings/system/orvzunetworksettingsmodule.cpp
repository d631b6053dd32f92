#include "settings/system/orvzunetworksettingsmodule.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "linux/activeconnectioninfo.h"
#include "linux/orvwirelesscontrol.h"
#include "models/orvwifilistmodel.h"
#include "network/control/orvnetworkcontroller.h"
#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworksettings.h"
#include "network/orvnetworktester.h"
#include "settings/system/orvwifilogindialog.h"
#include "settings/system/orvzunetworksettingswidget.h"
#include "widgets/orvzuuidialogs.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenuitem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

namespace {

const int NetworkScanIntervalMs = 15000;
const int NetworkSwitchDelayMs = 300;
const int NetworkRebootDelayMs = 3000;
const int NetworkScanAfterPlugMs = 5000;
const int NetworkConfiguringTimeoutSeconds = 60;
const int NetworkWpaCompleted = 8;
const int NetworkAppRunning = 1;
const int NetworkAppStarting = 0;
const QString NetworkNoAddress = QStringLiteral("- . - . - . -");

// Wi-Fi list roles read here.
const int WifiLockedRole = 32;
const int WifiHiddenRole = 39;
const int WifiConfiguredRole = 40;

// The address actions of the IP settings menu, in menu order.
enum IpField { IpFieldIp, IpFieldMask, IpFieldGateway, IpFieldDns1, IpFieldDns2, IpFieldCount };
const char *const IpFieldTexts[IpFieldCount] = {"IP", "MASK", "GATEWAY", "DNS1", "DNS2"};
const char *const IpFieldErrors[IpFieldCount] = {"WRONG_IP_SETTINSGS", "WRONG_MASK_SETTINSGS", "WRONG_GATEWAY_SETTINSGS",
                                                 "WRONG_DNS_SETTINSGS", "WRONG_DNS_SETTINSGS"};

QHostAddress *ipField(OrvNetworkSettings::IpSettings &settings, int field)
{
    switch (field) {
    case IpFieldIp: return &settings.ip;
    case IpFieldMask: return &settings.mask;
    case IpFieldGateway: return &settings.gateway;
    case IpFieldDns1: return &settings.dns1;
    default: return &settings.dns2;
    }
}

bool sameIpSettings(OrvNetworkSettings::IpSettings a, OrvNetworkSettings::IpSettings b)
{
    for (int field = 0; field < IpFieldCount; ++field) {
        if (*ipField(a, field) != *ipField(b, field))
            return false;
    }
    return true;
}

QString qobjectTr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

QString statusText(int status)
{
    switch (status) {
    case ConnectStatus_WepKeyIsEmpty: return QStringLiteral("ConnectStatus_WepKeyIsEmpty");
    case ConnectStatus_WpaHandShakeFailed: return QStringLiteral("ConnectStatus_WpaHandShakeFailed");
    case ConnectStatus_NotConnected: return QStringLiteral("ConnectStatus_NotConnected");
    case ConnectStatus_ErrUnknown: return QStringLiteral("ConnectStatus_ErrUnknown");
    default: return QString();
    }
}

} // namespace

class OrvZuNetworkSettingsModulePrivate
{
public:
    OrvZuNetworkSettingsModulePrivate(OrvZuNetworkSettingsModule *module, Zu::ApplicationControllerInterface *controller)
        : q(module), appController(controller)
    {
    }

    static QString tr(const char *text, int n = -1)
    {
        return OrvZuNetworkSettingsModule::tr(text, nullptr, n);
    }

    void buildMenu();
    void retranslate();
    void refreshMenu();
    void updateIpSettings();
    void updateStatus();
    void updateInterfaceTexts();
    QString interfaceStateText(int media, int state) const;
    QString wirelessData() const;
    QString ipSourceText(int mode) const;
    QString addressText(const QHostAddress &address) const;
    QString networkInformation() const;
    int mediaState(int media) const;
    QString defaultInterface() const;
    bool isActive() const { return q->state() == OrvApplicationModule::Active; }
    bool isRunning() const { return appController && appController->appState() == NetworkAppRunning; }
    ActiveConnectionInfo activeConnection() const;

    void setNetworkInterface(int media);
    void setConfiguring();
    void endConfiguring();
    void applySettings();
    void announceAndReboot();
    void feed(int input);

    bool queue(OrvNotification *notice);
    void queueNotice(const QString &header, int priority = OrvNotification::Lowest);
    void queueConnectQuestion(bool wired);
    void queueWiredOffer();
    void queueAdapterRemoved();

    OrvZuNetworkSettingsModule *q;
    Zu::ApplicationControllerInterface *appController;
    QPointer<OrvNetworkController> controller;
    QPointer<OrvZuNetworkSettingsWidget> view;
    OrvNetworkSettings edited;
    QPersistentModelIndex savedWifiIndex;
    QTimer scanTimer;
    QTimer configuringGuard;
    bool configuring = false;
    bool busy = false;
    bool joinPending = false;
    bool wasOnWifi = false;

    OrvMenuItem *root = nullptr;
    OrvActionItem *status = nullptr;
    OrvMenuItem *networkType = nullptr;
    OrvMenuItem *wired = nullptr;
    OrvMenuItem *wireless = nullptr;
    OrvMenuItem *ipMenu = nullptr;
    OrvActionItem *ipSource = nullptr;
    OrvActionItem *ipActions[IpFieldCount] = {};
};

void OrvZuNetworkSettingsModulePrivate::buildMenu()
{
    root = new OrvMenuItem(q);
    status = new OrvActionItem;
    status->setEnabled(false);
    root->addAction(status);
    networkType = new OrvMenuItem(q);
    networkType->setId(int(OrvZuNetworkSettingsModule::NetworkTypeMenuId));
    root->addMenu(networkType);
    wired = new OrvMenuItem(q);
    wired->setId(int(OrvZuNetworkSettingsModule::WiredMenuId));
    networkType->addMenu(wired);
    wireless = new OrvMenuItem(q);
    wireless->setId(int(OrvZuNetworkSettingsModule::WirelessMenuId));
    networkType->addMenu(wireless);
    for (OrvMenuItem *medium : {wired, wireless})
        QObject::connect(medium, &OrvMenuItem::menuPrepareToActivated, q, &OrvZuNetworkSettingsModule::onSelectNetworkInterface);

    ipMenu = new OrvMenuItem(q);
    ipMenu->setId(int(OrvZuNetworkSettingsModule::IpSettingsMenuId));
    QObject::connect(ipMenu, &OrvMenuItem::menuDeactivated, q, &OrvZuNetworkSettingsModule::showSaveDialog);
    ipSource = new OrvActionItem;
    ipMenu->addAction(ipSource);
    QObject::connect(ipSource, &OrvActionItem::triggered, q, &OrvZuNetworkSettingsModule::toggleIpSource);
    for (OrvActionItem *&action : ipActions) {
        action = new OrvActionItem;
        action->setEditable(true);
        ipMenu->addAction(action);
        QObject::connect(action, &OrvActionItem::textEntered, q, &OrvZuNetworkSettingsModule::onIpSettingEntered);
    }
}

void OrvZuNetworkSettingsModulePrivate::retranslate()
{
    status->setText(tr("NETWORK_STATUS"));
    networkType->setTitle(tr("NETWORK_TYPE"));
    wired->setTitle(tr("WIRED_INTERFACE"));
    wireless->setTitle(tr("WIRELESS_INTERFACE"));
    ipSource->setText(tr("IP_SOURCE"));
    for (int field = 0; field < IpFieldCount; ++field)
        ipActions[field]->setText(tr(IpFieldTexts[field]));
}

void OrvZuNetworkSettingsModulePrivate::refreshMenu()
{
    updateIpSettings();
    updateStatus();
    updateInterfaceTexts();
}

QString OrvZuNetworkSettingsModulePrivate::defaultInterface() const
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->defaultNetworkInterface() : QString();
}

int OrvZuNetworkSettingsModulePrivate::mediaState(int media) const
{
    OrvNetworkTester *tester = controller ? controller->tester() : nullptr;
    return tester ? int(tester->networkMediaState(OrvStb::NetworkInterfaceMedia(media))) : 0;
}

ActiveConnectionInfo OrvZuNetworkSettingsModulePrivate::activeConnection() const
{
    OrvWirelessControl *wifi = controller ? controller->wirelessControl() : nullptr;
    return wifi ? wifi->activeConnection() : ActiveConnectionInfo();
}

void OrvZuNetworkSettingsModulePrivate::updateStatus()
{
    OrvNetworkTester *tester = controller ? controller->tester() : nullptr;
    const QString iface = defaultInterface();
    const bool online = tester && !iface.isEmpty() && tester->networkState(iface) == OrvNetworkTester::NetworkState(2);
    status->setData(tr(online ? "INTERNET_ONLINE" : "INTERNET_OFFLINE"));
}

QString OrvZuNetworkSettingsModulePrivate::interfaceStateText(int media, int state) const
{
    const char *suffix = state == 0 ? "OFF" : state == 1 ? "ON" : state == 2 ? "CONNECTED" : nullptr;
    if (!suffix)
        return QString();
    const QByteArray id = QByteArray(media == OrvStb::MediaWired ? "WIRED_" : "WIRELESS_") + suffix;
    return tr(id.constData());
}

QString OrvZuNetworkSettingsModulePrivate::wirelessData() const
{
    const int state = mediaState(OrvStb::MediaWireless);
    const QString stateText = interfaceStateText(OrvStb::MediaWireless, state);
    if (state == 0)
        return stateText;
    QString text = stateText + QStringLiteral(": ");
    const ActiveConnectionInfo active = activeConnection();
    if (!active.bssid.isEmpty())
        text += QLatin1Char('"') + active.ssid + QStringLiteral("\" / ");
    const int points = controller && controller->wifiModel() ? controller->wifiModel()->rowCount() : 0;
    QString available = tr("%n AVAILABLE_WIFI_POINT(S)", points);
    if (available.contains(QLatin1String("%1")))
        available = available.arg(points);
    return text + available;
}

void OrvZuNetworkSettingsModulePrivate::updateInterfaceTexts()
{
    OrvNetworkTester *tester = controller ? controller->tester() : nullptr;
    const QString iface = defaultInterface();
    const bool wiredDefault = tester && !iface.isEmpty() && tester->interfaceType(iface) == OrvStb::MediaWired;
    networkType->menuAction()->setData(tr(wiredDefault ? "WIRED_INTERFACE" : "WIRELESS_INTERFACE"));
    wired->menuAction()->setData(interfaceStateText(OrvStb::MediaWired, mediaState(OrvStb::MediaWired)));
    wireless->menuAction()->setData(wirelessData());
}

QString OrvZuNetworkSettingsModulePrivate::ipSourceText(int mode) const
{
    switch (mode) {
    case OrvStb::ModeDhcp: return tr("DHCP");
    case OrvStb::ModeManual: return tr("MANUAL");
    case OrvStb::ModeUnknown: return tr("UNKNOWN");
    default: return QString();
    }
}

QString OrvZuNetworkSettingsModulePrivate::addressText(const QHostAddress &address) const
{
    if (edited.ipMode != OrvStb::ModeDhcp)
        return address.isNull() ? QString() : address.toString();
    return address.isNull() ? tr("AUTO") : tr("AUTO_%1_WITH_PARAMS").arg(address.toString());
}

void OrvZuNetworkSettingsModulePrivate::updateIpSettings()
{
    const QString iface = defaultInterface();
    OrvStb *stb = OrvStb::instance();
    const int modeInForce = stb && !iface.isEmpty() ? int(stb->networkInterfaceMode(iface)) : int(OrvStb::ModeUnknown);
    const OrvNetworkSettings stored = controller ? controller->interfaceSettings(controller->nextInterfaceName())
                                                 : OrvNetworkSettings();
    ipSource->setData(ipSourceText(edited.ipMode));
    const bool manual = edited.ipMode == OrvStb::ModeManual;
    if (edited.ipMode == modeInForce) {
        edited.ipSettings = stored.ipSettings;
        for (int field = 0; field < IpFieldCount; ++field)
            ipActions[field]->setData(addressText(*ipField(edited.ipSettings, field)));
    } else {
        edited.ipSettings = OrvNetworkSettings::IpSettings();
        for (OrvActionItem *action : ipActions)
            action->setData(manual ? QString() : addressText(QHostAddress()));
    }
    for (OrvActionItem *action : ipActions)
        action->setEnabled(manual);
}

QString OrvZuNetworkSettingsModulePrivate::networkInformation() const
{
    const auto orPlaceholder = [](const QString &text) { return text.isEmpty() ? NetworkNoAddress : text; };
    const OrvNetworkSettings::IpSettings &ip = edited.ipSettings;
    const bool wiredNext = controller && controller->nextInterfaceMedia() == OrvStb::MediaWired;
    QString address = QStringLiteral("%1 (%2)").arg(orPlaceholder(ip.ip.isNull() ? QString() : ip.ip.toString()),
                                                    tr(wiredNext ? "LAN" : "WiFi"));
    if (mediaState(OrvStb::MediaWireless) != 0) {
        const ActiveConnectionInfo active = activeConnection();
        if (!active.bssid.isEmpty())
            address += QStringLiteral(" \"%1\"").arg(active.ssid);
    }
    QStringList dns;
    for (const QHostAddress &server : {ip.dns1, ip.dns2}) {
        if (!server.isNull())
            dns << server.toString();
    }
    const QString gateway = ip.gateway.isNull() ? QString() : ip.gateway.toString();
    return QStringLiteral("\n") + tr("Mode: ") + ipSourceText(edited.ipMode) + QStringLiteral("\n") + tr("IP: ") + address
           + QStringLiteral("\n") + tr("DNS / Gateway: ")
           + QStringLiteral("%1 / %2").arg(orPlaceholder(dns.join(QStringLiteral(", "))), orPlaceholder(gateway));
}

void OrvZuNetworkSettingsModulePrivate::feed(int input)
{
    if (OrvMealyMachine *machine = q->controller())
        machine->processKey(input);
}

void OrvZuNetworkSettingsModulePrivate::setConfiguring()
{
    configuring = true;
    configuringGuard.start();
    if (!busy) {
        busy = true;
        if (OrvApplication *app = OrvApplication::instance())
            app->enterHourGlassState();
    }
}

void OrvZuNetworkSettingsModulePrivate::endConfiguring()
{
    configuring = false;
    configuringGuard.stop();
    if (busy) {
        busy = false;
        if (OrvApplication *app = OrvApplication::instance())
            app->leaveHourGlassState();
    }
}

void OrvZuNetworkSettingsModulePrivate::setNetworkInterface(int media)
{
    if (configuring) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Wait - configuring isn't finished yet!";
        return;
    }
    const QString name = OrvNetworkController::interfaceName(OrvStb::NetworkInterfaceMedia(media));
    if (name.isEmpty() || !controller)
        return;
    setConfiguring();
    controller->setNextInterfaceName(name);
    QTimer::singleShot(orv_applyFastTimeMultiplyer(NetworkSwitchDelayMs), controller.data(), &OrvNetworkController::setNextInterface);
}

void OrvZuNetworkSettingsModulePrivate::applySettings()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Set Ip settings: " << (controller ? controller->nextInterfaceName() : QString())
                                                  << defaultInterface() << edited;
    if (OrvNetworkConfigurator *configurator = controller ? controller->configurator() : nullptr)
        configurator->setSettings(edited);
}

void OrvZuNetworkSettingsModulePrivate::announceAndReboot()
{
    auto *notice = new OrvNotification(QString(), tr("INTERFACE_CHANGED"), OrvNotification::Highest);
    notice->setAllowButtonIfNoActions(false);
    notice->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    queue(notice);
    if (appController) {
        QTimer::singleShot(orv_applyFastTimeMultiplyer(NetworkRebootDelayMs), q,
                           [controller = appController] { controller->rebootSTB(); });
    }
}

bool OrvZuNetworkSettingsModulePrivate::queue(OrvNotification *notice)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        delete notice;
        return false;
    }
    return engine->addNotification(notice);
}

void OrvZuNetworkSettingsModulePrivate::queueNotice(const QString &header, int priority)
{
    queue(new OrvNotification(header, QString(), OrvNotification::Priority(priority)));
}

void OrvZuNetworkSettingsModulePrivate::queueConnectQuestion(bool wiredMedium)
{
    auto *notice = new OrvNotification(tr("CONNECT_NETWORK_HEADER"),
                                       tr(wiredMedium ? "CONNECT_WIRED_NETWORK_TEXT" : "CONNECT_WIRELESS_NETWORK_TEXT")
                                           + QStringLiteral("\n") + networkInformation(),
                                       OrvNotification::Highest);
    notice->addAction(qobjectTr("OK"), q, "startConnectNetwork");
    notice->addAction(tr("NETWORK_IP_SETTINGS"), q, "openNetworkIpSettings");
    notice->addAction(qobjectTr("CANCEL"), QString(), true);
    queue(notice);
}

void OrvZuNetworkSettingsModulePrivate::queueWiredOffer()
{
    auto *notice = new OrvNotification(tr("OFFER_WIRED_NETWORK_HEADER"), tr("OFFER_WIRED_NETWORK_TEXT"), OrvNotification::Highest);
    notice->addAction(tr("CONNECT"), controller ? controller->configurator() : nullptr, "upWiredNetwork");
    notice->addAction(qobjectTr("CLOSE"), QString(), true);
    queue(notice);
}

void OrvZuNetworkSettingsModulePrivate::queueAdapterRemoved()
{
    auto *notice =
        new OrvNotification(tr("WIRELESS_EJECTED_HEADER"), tr("WIRELESS_EJECTED_UP_WIRED_TEXT"), OrvNotification::Highest);
    notice->addAction(qobjectTr("OK"), controller ? controller->configurator() : nullptr, "upWiredNetwork");
    notice->addAction(qobjectTr("CANCEL"), QString(), true);
    queue(notice);
}

OrvZuNetworkSettingsModule::OrvZuNetworkSettingsModule(Zu::ApplicationControllerInterface *controller, QObject *parent)
    : OrvApplicationModule(parent), d(new OrvZuNetworkSettingsModulePrivate(this, controller))
{
    setLogTag(QByteArrayLiteral("NETWORK_SETTINGS"));
    d->scanTimer.setInterval(orv_applyFastTimeMultiplyer(NetworkScanIntervalMs));
    d->configuringGuard.setSingleShot(true);
    const OrvConfig *config = OrvConfig::instance();
    int seconds = config ? config->value(QStringLiteral("Network"), QStringLiteral("configuringTimeout"),
                                         NetworkConfiguringTimeoutSeconds).toInt()
                         : NetworkConfiguringTimeoutSeconds;
    if (seconds < 1)
        seconds = NetworkConfiguringTimeoutSeconds;
    d->configuringGuard.setInterval(orv_applyFastTimeMultiplyer(seconds * 1000));
    connect(&d->configuringGuard, &QTimer::timeout, this, [this] {
        if (!d->configuring)
            return;
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "network configuring did not finish in time";
        d->endConfiguring();
        d->queueNotice(OrvZuNetworkSettingsModulePrivate::tr("NETWORK_CONFIGURING_FAILED"));
    });
    d->buildMenu();
}

OrvZuNetworkSettingsModule::~OrvZuNetworkSettingsModule()
{
    d->endConfiguring();
}

void OrvZuNetworkSettingsModule::setNetworkController(OrvNetworkController *controller)
{
    if (d->controller) {
        d->controller->disconnect(this);
        if (OrvNetworkTester *tester = d->controller->tester())
            tester->disconnect(this);
        if (OrvWirelessControl *wifi = d->controller->wirelessControl())
            wifi->disconnect(this);
    }
    d->controller = controller;
    d->scanTimer.setInterval(orv_applyFastTimeMultiplyer(NetworkScanIntervalMs));
    connect(&d->scanTimer, &QTimer::timeout, this, &OrvZuNetworkSettingsModule::scanTimeOut, Qt::UniqueConnection);
    if (d->view && controller)
        d->view->setWifiListModel(controller->wifiModel());
}

void OrvZuNetworkSettingsModule::enableNetworkControllerConnections()
{
    if (!d->controller)
        return;
    if (OrvNetworkTester *tester = d->controller->tester())
        connect(tester, &OrvNetworkTester::networkMediaChanged, this, &OrvZuNetworkSettingsModule::onNetworkMediaChanged,
                Qt::UniqueConnection);
    if (OrvWirelessControl *wifi = d->controller->wirelessControl())
        connect(wifi, &OrvWirelessControl::scanDone, this, &OrvZuNetworkSettingsModule::onWirelessScanDone, Qt::UniqueConnection);
    connect(d->controller.data(), &OrvNetworkController::wirelessConnected, this, &OrvZuNetworkSettingsModule::wirelessConnected,
            Qt::UniqueConnection);
}

OrvZuNetworkSettingsWidget *OrvZuNetworkSettingsModule::widget() const
{
    return d->view;
}

void OrvZuNetworkSettingsModule::onInitView(QWidget *parent)
{
    auto *view = new OrvZuNetworkSettingsWidget(parent);
    d->view = view;
    connect(view, &OrvZuNetworkSettingsWidget::wifiPointActivated, this, &OrvZuNetworkSettingsModule::onWifiPointActivated);
    OrvWiFiLoginDialog *dialog = view->wifiDialog();
    connect(dialog, &OrvWiFiLoginDialog::authorizationWifiRequired, this, &OrvZuNetworkSettingsModule::authorizationWifiRequired);
    connect(dialog, &QDialog::rejected, this, &OrvZuNetworkSettingsModule::wifiDialogRejected);
    connect(dialog, &OrvWiFiLoginDialog::connectToWifiClicked, this, &OrvZuNetworkSettingsModule::onConnectToWifiClicked);
    connect(dialog, &OrvWiFiLoginDialog::forgetButtonClicked, this, &OrvZuNetworkSettingsModule::showForgetConfirmationDialog);
    if (d->controller)
        view->setWifiListModel(d->controller->wifiModel());
    view->setMenu(d->root, QVariant());
    setView(view);
    d->retranslate();
    enableController();
}

void OrvZuNetworkSettingsModule::customEvent(QEvent *event)
{
    if (event->type() == QEvent::Type(RetranslateEvent)) {
        d->retranslate();
        return;
    }
    OrvApplicationModule::customEvent(event);
}

void OrvZuNetworkSettingsModule::onActivate()
{
    if (QWidget *view = d->view) {
        view->resize(view->sizeHint());
        if (view->parentWidget())
            alignWidget(view, Qt::AlignCenter);
    }
    if (d->controller && d->mediaState(OrvStb::MediaWireless) != 0)
        d->controller->onWirelessScanDone(true);
    d->refreshMenu();
    d->feed(ActivatedInput);
}

void OrvZuNetworkSettingsModule::onDeactivate() { }

void OrvZuNetworkSettingsModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    const QList<int> back{Orv::Key_Back, Qt::Key_Home, Qt::Key_Left};
    machine->addTransition(InitialState, ActivatedInput, MenuState, OrvMealyMachine::NoOutput);
    machine->addTransition(MenuState, back, InitialState, 0);
    machine->addTransition(MenuState, WifiListInput, WifiListState, OrvMealyMachine::NoOutput);
    machine->addTransition(MenuState, IpSettingsInput, IpSettingsState, OrvMealyMachine::NoOutput);
    machine->addTransition(WifiListState, back, MenuState, OrvMealyMachine::NoOutput);
    machine->addTransition(WifiListState, MenuInput, MenuState, OrvMealyMachine::NoOutput);
    machine->addTransition(WifiListState, IpSettingsInput, IpSettingsState, OrvMealyMachine::NoOutput);
    for (int key : back)
        machine->addTransitionToPreviousState(IpSettingsState, key, OrvMealyMachine::NoOutput);
    machine->setCurrentState(InitialState);
}

void OrvZuNetworkSettingsModule::processControllerState(int state)
{
    OrvZuNetworkSettingsWidget *view = d->view;
    if (!view)
        return;
    switch (state) {
    case MenuState:
        view->setState(OrvZuNetworkSettingsWidget::Menu);
        break;
    case WifiListState:
        scanTimeOut();
        d->scanTimer.start();
        view->setState(OrvZuNetworkSettingsWidget::WifiList);
        break;
    case IpSettingsState:
        view->setMenu(d->ipMenu, QVariant());
        view->setState(OrvZuNetworkSettingsWidget::Menu);
        break;
    default:
        break;
    }
}

void OrvZuNetworkSettingsModule::onControllerStateExited(int state)
{
    if (state == WifiListState) {
        d->scanTimer.stop();
    } else if (state == IpSettingsState && d->view) {
        d->view->setMenu(d->root, int(NetworkTypeMenuId));
    }
}

void OrvZuNetworkSettingsModule::processControllerOutput(int output)
{
    // During start-up the screen stays: there is nothing to go back to.
    if (output == 0 && d->isRunning())
        emitExit();
}

void OrvZuNetworkSettingsModule::toggleIpSource()
{
    d->edited.ipMode = d->edited.ipMode == OrvStb::ModeDhcp ? OrvStb::ModeManual : OrvStb::ModeDhcp;
    d->updateIpSettings();
}

void OrvZuNetworkSettingsModule::onIpSettingEntered(const QString &value)
{
    int field = 0;
    while (field < IpFieldCount && d->ipActions[field] != sender())
        ++field;
    if (field == IpFieldCount)
        return;
    QHostAddress address;
    if (!address.setAddress(value)) {
        d->queueNotice(OrvZuNetworkSettingsModulePrivate::tr("WRONG_SETTINGS_%1")
                           .arg(OrvZuNetworkSettingsModulePrivate::tr(IpFieldErrors[field])));
        return;
    }
    *ipField(d->edited.ipSettings, field) = address;
    d->ipActions[field]->setData(value);
}

void OrvZuNetworkSettingsModule::wirelessConnected(ConnectStatus status, const BssInfo &info)
{
    if (d->configuring)
        d->endConfiguring();
    OrvWiFiLoginDialog *dialog = d->view ? d->view->wifiDialog() : nullptr;
    if (dialog && dialog->isVisible()) {
        if (status == ConnectStatus_Connected) {
            dialog->setApplyHourglassEnabled(true);
            d->refreshMenu();
            dialog->accept();
        } else if (status == ConnectStatus_Timeout) {
            dialog->setApplyHourglassEnabled(true);
        } else {
            dialog->setApplyHourglassEnabled(false);
            dialog->clearPassword();
            dialog->setHeaderText(dialog->networkTitle());
        }
    }
    if (status == ConnectStatus_Connected) {
        // A join report may carry no name (a network without a scan entry):
        // the joined network's name then comes from the association.
        const QString ssid = info.ssid.isEmpty() && d->controller ? d->controller->connectedWifiSsid() : info.ssid;
        d->queueNotice(OrvZuNetworkSettingsModulePrivate::tr("WIFI_CONNECTED_SUCCESS %1").arg(ssid));
        if (d->joinPending) {
            d->joinPending = false;
            if (d->wasOnWifi)
                startConnectNetwork();
            else
                d->queueConnectQuestion(false);
        }
        d->wasOnWifi = false;
        return;
    }
    const char *failure = status == ConnectStatus_Timeout ? "WIFI_CONNECTED_TIMEOUT %1" : "WIFI_NOT_CONNECTED %1";
    d->queueNotice(OrvZuNetworkSettingsModulePrivate::tr(failure).arg(info.ssid));
    if (status != ConnectStatus_Timeout) {
        const QString text = statusText(status);
        d->queueNotice(text.isEmpty() ? QString() : OrvZuNetworkSettingsModulePrivate::tr(text.toLatin1().constData()));
    }
}

void OrvZuNetworkSettingsModule::onSelectNetworkInterface()
{
    if (!d->controller)
        return;
    const int media = sender() == d->wired ? OrvStb::MediaWired : OrvStb::MediaWireless;
    const bool isWired = media == OrvStb::MediaWired;
    d->controller->setNextInterfaceMedia(media);
    d->edited = d->controller->interfaceSettings(d->controller->nextInterfaceName());
    switch (d->mediaState(media)) {
    case 1:
        if (isWired)
            d->queueConnectQuestion(true);
        else
            d->feed(WifiListInput);
        break;
    case 2:
        if (isWired) {
            d->updateIpSettings();
            d->feed(IpSettingsInput);
        } else {
            d->feed(WifiListInput);
        }
        break;
    case 0:
        d->queueNotice(OrvZuNetworkSettingsModulePrivate::tr(isWired ? "WIRED_NO_CABLE" : "WIRELESS_NO_ADAPTER"));
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << media << " interface not available!";
        break;
    default:
        break;
    }
}

void OrvZuNetworkSettingsModule::onWifiPointActivated(const QModelIndex &index)
{
    if (!index.isValid() || !d->controller)
        return;
    d->scanTimer.stop();
    d->savedWifiIndex = d->controller->wifiCurrentIndex();
    d->controller->setWiFiCurrentIndex(index);
    if (index.data(WifiLockedRole).toBool() || index.data(WifiHiddenRole).toBool()) {
        if (d->view)
            d->view->execWifiDialog(index);
    } else {
        d->joinPending = true;
        d->setConfiguring();
        d->controller->authorizeWifi(index.data(Qt::DisplayRole).toString(), QString(), 0);
    }
    d->scanTimer.start();
}

void OrvZuNetworkSettingsModule::authorizationWifiRequired(const QString &login, const QString &password, int authType)
{
    if (!d->controller)
        return;
    d->joinPending = true;
    if (!d->controller->connectedWifiSsid().isEmpty())
        d->wasOnWifi = true;
    if (d->view)
        d->view->wifiDialog()->setHeaderText(OrvZuNetworkSettingsModulePrivate::tr("AUTHORIZATION_WIFI_DIALOG_WAIT"));
    d->controller->authorizeWifi(login, password, authType);
}

void OrvZuNetworkSettingsModule::scanTimeOut()
{
    if (OrvWirelessControl *wifi = d->controller ? d->controller->wirelessControl() : nullptr)
        wifi->scan();
}

void OrvZuNetworkSettingsModule::onNetworkMediaChanged(int media, int state)
{
    if (d->configuring)
        d->endConfiguring();
    const bool active = d->isActive();
    if (active && media == OrvStb::MediaWireless && state == 0) {
        OrvWiFiLoginDialog *dialog = d->view ? d->view->wifiDialog() : nullptr;
        if (dialog && dialog->isVisible())
            dialog->reject();
        if (d->isRunning())
            emitExit();
    }
    OrvNetworkTester *tester = d->controller ? d->controller->tester() : nullptr;
    const QString iface = d->defaultInterface();
    const int defaultMedia = tester && !iface.isEmpty() ? tester->interfaceType(iface) : 0;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Network state changed" << media << state << (media == defaultMedia);

    const int appState = d->appController ? d->appController->appState() : NetworkAppRunning;
    const int loadState = d->appController ? d->appController->appLoadState() : 0;
    if (appState == NetworkAppRunning || (appState == NetworkAppStarting && (loadState == 1 || loadState == 9))) {
        const char *stateId = state == 1 ? "AVAILABLE" : state == 2 ? "CONNECTED" : state == 0 ? "NOT_AVAILABLE" : nullptr;
        const QString header = OrvZuNetworkSettingsModulePrivate::tr("Interface %1 %2")
                                   .arg(OrvZuNetworkSettingsModulePrivate::tr(media == OrvStb::MediaWired ? "WIRED_INTERFACE"
                                                                                                         : "WIRELESS_INTERFACE"),
                                        stateId ? OrvZuNetworkSettingsModulePrivate::tr(stateId) : QString());
        if (media == OrvStb::MediaWireless && media != defaultMedia && state == 1 && !active) {
            auto *notice = new OrvNotification(header, OrvZuNetworkSettingsModulePrivate::tr("WIRELESS_INSERTED_DIALOG_TEXT"),
                                               OrvNotification::High);
            notice->addAction(qobjectTr("OK"), this, "openLinkToNetworkSettings", true);
            notice->addAction(qobjectTr("CANCEL"), QString());
            d->queue(notice);
        } else {
            d->queueNotice(header);
        }
    }
    if (media == OrvStb::MediaWireless) {
        if (state == 1) {
            QTimer::singleShot(active ? 0 : orv_applyFastTimeMultiplyer(NetworkScanAfterPlugMs), this,
                               &OrvZuNetworkSettingsModule::scanTimeOut);
        } else if (state == 2) {
            if (active)
                d->feed(MenuInput);
        } else if (state == 0) {
            if (defaultMedia == OrvStb::MediaWireless)
                d->queueAdapterRemoved();
        }
    }
    d->refreshMenu();
}

void OrvZuNetworkSettingsModule::wifiDialogRejected()
{
    if (d->controller && d->savedWifiIndex.isValid())
        d->controller->setWiFiCurrentIndex(d->savedWifiIndex);
}

void OrvZuNetworkSettingsModule::showSaveDialog()
{
    if (!d->controller)
        return;
    const OrvNetworkSettings stored = d->controller->interfaceSettings(d->controller->nextInterfaceName());
    if (stored.ipMode == d->edited.ipMode && sameIpSettings(stored.ipSettings, d->edited.ipSettings)) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "User does not change ip settings!";
        return;
    }
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    if (profiles && profiles->currentProfile()) {
        // The PIN is compared by the one PIN check, with its limit and lock-out.
        if (OrvZuUIDialogs::confirmCurrentProfilePin(OrvZuNetworkSettingsModulePrivate::tr("SAVE_DIALOG_HEADER")))
            d->applySettings();
        return;
    }
    d->applySettings();
    d->announceAndReboot();
}

void OrvZuNetworkSettingsModule::startConnectNetwork()
{
    d->setNetworkInterface(d->controller ? d->controller->nextInterfaceMedia() : 0);
}

void OrvZuNetworkSettingsModule::setWirelessInterfaceWhatever()
{
    d->setNetworkInterface(OrvStb::MediaWireless);
}

void OrvZuNetworkSettingsModule::onWirelessScanDone()
{
    d->wireless->menuAction()->setData(d->wirelessData());
}

void OrvZuNetworkSettingsModule::onConnectToWifiClicked()
{
    if (!d->controller)
        return;
    const QModelIndex current = d->controller->wifiCurrentIndex();
    if (!current.isValid())
        return;
    if (!d->controller->connectedWifiSsid().isEmpty())
        d->wasOnWifi = true;
    d->joinPending = true;
    const QString ssid = current.data(Qt::DisplayRole).toString();
    const ActiveConnectionInfo active = d->activeConnection();
    if (active.ssid == ssid && active.state == NetworkWpaCompleted) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Try to setup the same wifi point: " << ssid;
        BssInfo info;
        info.ssid = ssid;
        wirelessConnected(ConnectStatus_Connected, info);
        return;
    }
    OrvWirelessControl *wifi = d->controller->wirelessControl();
    const bool selected = wifi && wifi->selectNetwork(ssid, 0);
    if (d->view)
        d->view->wifiDialog()->setHeaderText(OrvZuNetworkSettingsModulePrivate::tr("AUTHORIZATION_WIFI_DIALOG_WAIT"));
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "select network" << ssid << selected;
}

void OrvZuNetworkSettingsModule::showForgetConfirmationDialog()
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addConfirmNotification(qobjectTr("WARNING"), OrvZuNetworkSettingsModulePrivate::tr("FORGET_CURRENT_NETWORK_TEXT"),
                                       QString(), this, "forgetNetwork", false);
}

void OrvZuNetworkSettingsModule::openLinkToNetworkSettings()
{
    Q_EMIT requestAction(QStringLiteral("showNetworkSettings"));
}

void OrvZuNetworkSettingsModule::openNetworkIpSettings()
{
    d->feed(IpSettingsInput);
}

void OrvZuNetworkSettingsModule::forgetNetwork()
{
    if (!d->controller)
        return;
    const QModelIndex current = d->controller->wifiCurrentIndex();
    if (current.isValid()) {
        const QString ssid = current.data(Qt::DisplayRole).toString();
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "forget network" << ssid;
        d->controller->forgetWirelessNetwork(ssid);
        if (QAbstractItemModel *model = const_cast<QAbstractItemModel *>(current.model()))
            model->setData(current, false, WifiConfiguredRole);
        OrvWiFiLoginDialog *dialog = d->view ? d->view->wifiDialog() : nullptr;
        if (dialog && dialog->isVisible())
            dialog->accept();
    }
    scanTimeOut();
    if (d->mediaState(OrvStb::MediaWired) == 1)
        d->queueWiredOffer();
}

#include "moc_orvzunetworksettingsmodule.cpp"
