// The start chain up to the styles and services: the network check, the
// firmware check of over-the-top boxes, the pre-authorization, the platform
// probe, the device settings and the authorization's completion.
#include "account/orvsdpremotedevices.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/settingsoperationfactory.h"
#include "app/core/timezonescontroller.h"
#include "app/orvzuuibase.h"
#include "app/orvzuuiversion.h"
#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sdpstbfuncandnetworktypefilter.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvabstractdatastoragereader.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "network/control/orvnetworkcontroller.h"
#include "network/orvnetworksettings.h"
#include "network/orvnetworktester.h"
#include "network/orvsshtunnelcontroller.h"
#include "operations/firmwarecheckhost.h"
#include "operations/httpfirmwarecheck.h"
#include "operations/locationchanging.h"
#include "operations/notificationcontroller.h"
#include "operations/notificationscollection.h"
#include "operations/stbpreauthorization.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdplocations.h"
#include "settings/system/orvzunetworksettingsmodule.h"
#include "statistics/orvstatisticscollector.h"
#include "player/orvplayer.h"
#include "services/zulanguageselector.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvstyleloader.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/providerlogodownloader.h"

#include <QtCore/QDebug>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkReply>

#include <memory>

namespace {

const char s_chainNetworkModule[] = "NetworkSettings";

// Styles each window of the main window (and each top-level widget) with
// the manager's held styles the first time it shows.
class CoreStyleFollower : public QObject
{
public:
    CoreStyleFollower(OrvStyleManager *manager, QWidget *window, QObject *parent)
        : QObject(parent)
        , m_manager(manager)
        , m_window(window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const bool chainWindow = widget->isWindow() || (m_window && widget->parentWidget() == m_window);
        if (chainWindow && !m_styled.contains(widget)) {
            m_styled.insert(widget);
            QObject::connect(widget, &QObject::destroyed, this, [this, widget] { m_styled.remove(widget); });
            m_manager->applyStylesToRoot(widget, QString());
        }
        return false;
    }

private:
    OrvStyleManager *m_manager;
    QPointer<QWidget> m_window;
    QSet<QWidget *> m_styled;
};

const int s_chainConnectionFailureRebootMs = 60000;
const int s_chainPreauthAttemptMs = 3000;
const unsigned s_chainPreauthAttempts = 3;

// Hands a platform result to the controller while it lives; the device
// settings are read into a record of their own, so a late answer never
// writes into a controller that is gone.
class StartChainResultRelay : public Orv::AsyncTaskResult::Listener
{
public:
    explicit StartChainResultRelay(Zu::ApplicationController *controller) : m_controller(controller) { }
    std::shared_ptr<Sdp::DeviceSettingsInfo> deviceSettings = std::make_shared<Sdp::DeviceSettingsInfo>();
    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (!m_controller)
            return;
        Zu::ApplicationControllerPrivate *d = Zu::ApplicationControllerPrivate::get(m_controller);
        if (result->id() == Zu::ApplicationControllerPrivate::DeviceSettingsResult)
            d->deviceSettings = *deviceSettings;
        d->onReady(result);
    }

private:
    QPointer<Zu::ApplicationController> m_controller;
};

// Waits for the reply in a local loop; a finished reply is not waited for.
void startChainWaitReply(QNetworkReply *reply, QEventLoop &loop)
{
    if (reply->isFinished())
        return;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initStartChain()
{
    Q_Q(ApplicationController);
    networkController = new OrvNetworkController(q);
    QObject::connect(networkController->tester(), &OrvNetworkTester::networkMediaChanged, q,
                     &ApplicationController::networkMediaChanged);
    firmwareCheckHost = std::make_unique<AppFirmwareCheckHost>(networkController->tester());
    auto *networkModule = new OrvZuNetworkSettingsModule(q, q);
    networkModule->setNetworkController(networkController);
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        QObject::connect(networkController, &OrvNetworkController::wifiFrequencyUpdated, collector,
                         &OrvStatisticsCollector::onWifiFrequencyUpdated);
    addModule(QLatin1String(s_chainNetworkModule), networkModule);
    networkSettings = networkModule;

    // The start chain's notices need their presenter over the main window.
    if (NotificationController *presenter = q->notificationController())
        presenter->init(window);

    connectionFailureTimer.setSingleShot(true);
    QObject::connect(&connectionFailureTimer, &QTimer::timeout, q, &ApplicationController::rebootSTB);

    createAuthorizationController();
    initAuthorizationDialog();

    sshTunnelController = new OrvSshTunnelController(q);
    if (OrvSDP *sdp = context ? context->sdp() : nullptr) {
        QObject::connect(sdp, &OrvSDP::sdpNotification, sshTunnelController, &OrvSshTunnelController::processCommand);
        // Held back until the start chain has the account.
        sdp->disableSdpNotifications();
    }
    if (OrvStb *stb = OrvStb::instance())
        stb->setContentProtectionState(OrvStb::ContentProtectionState(1));

    styleManager = std::make_unique<OrvStyleManager>();
    if (QCoreApplication::instance())
        styleManager->addObjectRoot(QCoreApplication::instance());
    styleManager->addObjectRoot(window);
}

void ApplicationControllerPrivate::pauseStartChain(const QString &reason)
{
    Q_Q(ApplicationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "start chain waits:" << reason;
    Q_EMIT q->startChainPaused(reason);
}

bool ApplicationControllerPrivate::isValidIpAddress() const
{
    OrvStb *stb = OrvStb::instance();
    return stb && !stb->ipAddress(stb->defaultNetworkInterface()).isNull();
}

void ApplicationControllerPrivate::applyCoreStyleBeforeProgramStyles()
{
    // Before the program's styles the chain's windows (login, offer, speed
    // test, notices, the network screen) get the core look they have once
    // the styles are in. Laid before a window shows, so it is sized in that
    // look; the styles stay held for windows the chain makes later.
    if (modulesCreated || coreStyleApplied)
        return;
    coreStyleApplied = true;
    if (!styleManager->addStyle(coreStylePrefix() + QStringLiteral("data/style.xml"))) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_tag << "core style:" << styleManager->errorString();
        return;
    }
    styleManager->applyStyles(QString());
    if (QCoreApplication *app = QCoreApplication::instance()) {
        auto *follower = new CoreStyleFollower(styleManager.get(), window, q_func());
        app->installEventFilter(follower);
        coreStyleFollower = follower;
    }
}

void ApplicationControllerPrivate::dropCoreStyleFollower()
{
    delete coreStyleFollower.data();
}

bool ApplicationControllerPrivate::checkNetworkAvailableAndNotifyWhyNot()
{
    NotificationsCollection *notices = context ? context->notificationsCollection() : nullptr;
    if (networkController && networkController->isWiredCurrentAndNotAvailable()) {
        applyCoreStyleBeforeProgramStyles();
        if (notices)
            notices->notifyForReboot(ApplicationController::tr("CABLE_NOT_PLUGGED_CAPTION"),
                                     ApplicationController::tr("CABLE_NOT_PLUGGED_TEXT"), true);
        return false;
    }
    if (isValidIpAddress())
        return true;
    applyCoreStyleBeforeProgramStyles();
    OrvStb *stb = OrvStb::instance();
    if (notices)
        notices->notifyForReboot(ApplicationController::tr("IP_ERROR_CAPTION"),
                                 ApplicationController::tr("IP_ERROR_TEXT_%1").arg(stb ? stb->macAddress() : QString()), true);
    return false;
}

bool ApplicationControllerPrivate::isDeviceTypeOttInConfig() const
{
    const OrvConfig *config = OrvConfig::instance();
    return config && config->value(QStringLiteral("Connection"), QStringLiteral("deviceType")).toString() == QLatin1String("OTTSTB");
}

bool ApplicationControllerPrivate::isDeviceTypeOttInRegistry() const
{
    const OrvRegistry *registry = OrvRegistry::instance();
    return registry && registry->value(QStringLiteral("lastPreauth_deviceType")).toString() == QLatin1String("OTTSTB");
}

bool ApplicationControllerPrivate::wasOttAtLastPreauth() const
{
    return isDeviceTypeOttInRegistry() || isDeviceTypeOttInConfig();
}

void ApplicationControllerPrivate::checkFirmwareOrStartAuthorization()
{
    Q_Q(ApplicationController);
    if (!wasOttAtLastPreauth()) {
        startAuthorization();
        return;
    }
    setLoadState(ApplicationController::CheckingFirmware);
    HttpFirmwareCheck *check = makeFirmwareCheck ? makeFirmwareCheck(q) : new HttpFirmwareCheck(firmwareCheckHost.get(), q);
    QObject::connect(check, &HttpFirmwareCheck::newFirmwareNotFound, q, &ApplicationController::startAuthorization);
    OrvNetworkTester *tester = networkController ? networkController->tester() : nullptr;
    check->setNetworkConnected(tester && tester->isWiredOrWirelessConnected());
    check->setAutoDeleteOnFinish(true);
    check->run();
}

void ApplicationControllerPrivate::startAuthorization()
{
    const OrvConfig *config = OrvConfig::instance();
    const QString text =
        config ? config->value(QStringLiteral("Connection"), QStringLiteral("backupDHCPSettigsServer")).toString() : QString();
    QUrl url(text);
    if (text.isEmpty() || !url.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "Cant load preauth info, invalid URL" << url.toString();
        processPreauthConfig(Sdp::PreauthorizationConfig());
        return;
    }
    QUrlQuery query(url);
    OrvStb *stb = OrvStb::instance();
    query.addQueryItem(QStringLiteral("uid"), stb ? stb->macAddress() : QString());
    url.setQuery(query);
    loadPreauthConfig(url);
}

void ApplicationControllerPrivate::loadPreauthConfig(const QUrl &url)
{
    Q_Q(ApplicationController);
    setLoadState(ApplicationController::LoadingPreauthConfig);
    // Later, not now: the previous one may be the sender still on the stack.
    if (stbPreauthorization)
        stbPreauthorization->deleteLater();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    stbPreauthorization = new StbPreauthorization(sdp ? sdp->gateway() : nullptr, q);
    QObject::connect(stbPreauthorization.data(), &StbPreauthorization::finished, q, &ApplicationController::onStbPreauthFinished);
    stbPreauthorization->setAttemptInterval(orv_applyFastTimeMultiplyer(s_chainPreauthAttemptMs));
    stbPreauthorization->setAttemptCount(s_chainPreauthAttempts);
    stbPreauthorization->setUrl(url);
    stbPreauthorization->run();
}

void ApplicationControllerPrivate::processPreauthConfig(const Sdp::PreauthorizationConfig &received)
{
    setLoadState(ApplicationController::ProcessingPreauthConfig);
    lastPreauthConfig = received;
    Sdp::PreauthorizationConfig config = received;
    const OrvConfig *settings = OrvConfig::instance();
    const QByteArray configuredType =
        settings ? settings->value(QStringLiteral("Connection"), QStringLiteral("deviceType")).toString().toUtf8() : QByteArray();
    if (!configuredType.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Loaded device type" << config.deviceTypeString()
                                                  << "replaced with device type from config:" << configuredType;
        config = config.withDeviceType(configuredType);
    }
    if (config.needHardReset()) {
        if (!isHardResetForRemoteDeactivationDone()) {
            setLoadState(ApplicationController::HardResetForDeactivation);
            doHardResetForRemoteDeactivation();
            return;
        }
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << s_tag << "Backend demands HARD RESET, but it has been done already. Continue loading...";
    }

    setDeviceTypeAndConnectionSettings(config);

    if (TimezonesController *timezones = dataModules.timezones())
        timezones->setPreauthTimezone(config.timeZone());
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "no statistics properties in the program yet for the branches";
    if (Sdp::Locations *locations = dataModules.locations()) {
        locations->setCurrentMrfId(config.currentMrf());
        if (config.currentLocation() != -1)
            locations->setCurrentLocationId(QByteArray::number(config.currentLocation()));
    }
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    auto *services = qobject_cast<OrvSDPServiceController *>(sdp ? sdp->serviceController() : nullptr);
    if (Sdp::StbFuncAndNetworkTypeFilter *filter = services ? services->stbFuncAndNetworkTypeFilter() : nullptr)
        filter->setEnabled(config.stbFuncAndNetworkTypeFilterIsRequired());

    const bool speedTestEnabled =
        !settings || settings->value(QStringLiteral("Connection"), QStringLiteral("speedTestEnabled"), true).toBool();
    const OrvRegistry *registry = OrvRegistry::instance();
    const bool speedTested = registry && registry->value(QStringLiteral("isSpeedTested")).toBool();
    OrvZuSettingsFacade *facade = context ? context->settingsFacade() : nullptr;
    if (sdp && sdp->isOtt() && speedTestEnabled && !speedTested && facade) {
        setLoadState(ApplicationController::TestingNetworkSpeed);
        facade->runNetworkSpeedTest(0);
        // The speed test goes on with connectToSDP() once the user is done.
        pauseStartChain(QStringLiteral("speed test"));
        return;
    }
    connectToSDP();
}

void ApplicationControllerPrivate::updateCrashlogServer(QUrl url)
{
    const OrvConfig *config = OrvConfig::instance();
    const QVariant path = config ? config->value(QStringLiteral("Server"), QStringLiteral("netLogPath")) : QVariant();
    OrvRegistry *registry = OrvRegistry::instance();
    if (!path.isValid() || !registry)
        return;
    url.setPath(path.toString());
    const QString key = QStringLiteral("norflash.crashlog_server");
    const QString old = registry->value(key).toString();
    const QString now = url.toString();
    if (old == now)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "Changing crashlog server URL:" << old << "->" << now;
    registry->setValue(key, now, OrvRegistry::Persistent);
    registry->flush();
}

void ApplicationControllerPrivate::connectToSDP()
{
    Q_Q(ApplicationController);
    qDebug() << Q_FUNC_INFO << "about to connect to SDP";
    setLoadState(ApplicationController::ConnectingToSdp);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (sdp && sdp->connectToSDP(true)) {
        qDebug() << Q_FUNC_INFO << "CONNECTED";
        setLoadState(ApplicationController::ConnectedToSdp);
        loadNetworkConfigs();
        if (Sdp::BackendGateway *gateway = sdp->gateway()) {
            auto *relay = new StartChainResultRelay(q);
            if (Orv::AsyncTaskResult *result = gateway->loadDeviceSettings(relay->deviceSettings.get()))
                result->setId(DeviceSettingsResult)->ownListener(relay);
            else
                delete relay;
        }
        const OrvConfig *config = OrvConfig::instance();
        const QVariant portValue =
            config ? config->value(QStringLiteral("Connection"), QStringLiteral("longPollingServerPort")) : QVariant();
        bool numeric = false;
        const int port = portValue.toString().toInt(&numeric);
        // Compared unsigned, so a negative port is refused too.
        if (portValue.isValid() && numeric && unsigned(port) < 65536u) {
            sdp->setCometServerPort(port);
            if (auto *remoteDevices = qobject_cast<OrvSDPRemoteDevices *>(sdp->remoteDevicesController()))
                remoteDevices->setCometServerPort(port);
        }
        return;
    }

    qDebug() << Q_FUNC_INFO << "NOT CONNECTED";
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "connection to SDP failed";
    setLoadState(ApplicationController::SdpConnectionFailed);
    const QVariantHash params = sdp ? sdp->lastError().params : QVariantHash();
    const bool cableConnected = params.value(QStringLiteral("isCableConnected"), true).toBool();
    const bool ipAssigned = params.value(QStringLiteral("isIpAddressAssigned"), true).toBool();
    const QString serverFullUrl = params.value(QStringLiteral("serverFullUrl")).toString();
    const QString serverHost = params.value(QStringLiteral("serverHost")).toString();

    bool resolved = false;
    QString resolvedAddress;
    if (!serverHost.isEmpty()) {
        if (!QHostAddress(serverHost).isNull()) {
            resolved = true;
            resolvedAddress = serverHost;
        } else if (OrvNetworkTester *tester = networkController ? networkController->tester() : nullptr) {
            resolvedAddress = tester->resolveHost(serverHost, resolved);
            qDebug() << Q_FUNC_INFO << "Host" << serverHost << "is resolved to" << resolvedAddress;
        }
    }

    QString ip;
    QString dns;
    if (networkController) {
        const OrvNetworkSettings settings = networkController->interfaceSettings(networkController->nextInterfaceName());
        ip = settings.ipSettings.ip.toString();
        dns = settings.ipSettings.dns1.toString() + QStringLiteral(", ") + settings.ipSettings.dns2.toString();
    }
    OrvStb *stb = OrvStb::instance();
    const QString mac = stb ? stb->macAddress() : QString();

    connectionFailureTimer.start(orv_applyFastTimeMultiplyer(s_chainConnectionFailureRebootMs));

    QString caption = ApplicationController::tr("SDP_NOT_FOUND_CAPTION");
    QString text;
    if (!cableConnected) {
        caption = ApplicationController::tr("CABLE_NOT_PLUGGED_CAPTION");
        text = ApplicationController::tr("CABLE_NOT_PLUGGED_TEXT");
    } else if (!ipAssigned) {
        caption = ApplicationController::tr("IP_ERROR_CAPTION");
        text = ApplicationController::tr("IP_ERROR_TEXT_%1").arg(mac);
    } else if (serverHost.isEmpty()) {
        text = ApplicationController::tr("SERVER_ADDRESS_IS_MISSED_%1_%2").arg(ip, mac);
    } else if (!resolved) {
        text = ApplicationController::tr("SERVER_COULDNOT_BE_RESOLVED_%1_%2_%3_%4_%5").arg(ip, mac, serverFullUrl, resolvedAddress, dns);
    } else if (resolvedAddress == serverHost) {
        text = ApplicationController::tr("SDP_NOT_FOUND_TEXT_%1_%2_%3").arg(ip, mac, serverFullUrl);
    } else {
        text = ApplicationController::tr("SDP_NOT_FOUND_TEXT_%1_%2_%3_%4_%5").arg(ip, mac, serverFullUrl, resolvedAddress, dns);
    }
    applyCoreStyleBeforeProgramStyles();
    if (NotificationsCollection *notices = context ? context->notificationsCollection() : nullptr)
        notices->notifyForReboot(caption, text, true);
    pauseStartChain(QStringLiteral("platform not reachable"));
}

void ApplicationControllerPrivate::loadNetworkConfigs()
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvStb *stb = OrvStb::instance();
    if (!sdp)
        return;
    const QStringList paths = {QStringLiteral("networkConfig/config.cfg"),
                               QStringLiteral("networkConfig/%1/config.cfg").arg(stb ? stb->modelName() : QString())};
    for (const QString &path : paths) {
        QNetworkReply *reply = sdp->getFromSDP(path, true);
        if (!reply)
            continue;
        QEventLoop loop;
        startChainWaitReply(reply, loop);
        if (reply->error() != QNetworkReply::NoError)
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << reply->errorString();
        else
            OrvConfig::init(reply);
        reply->deleteLater();
    }
}

void ApplicationControllerPrivate::onReady(Orv::AsyncTaskResult *result)
{
    Q_Q(ApplicationController);
    switch (result->id()) {
    case DeviceSettingsResult: {
        // Whether or not the settings came: the chain goes on with what it has.
        applyConfig();
        if (OrvAppConfigurator *configurator = context ? context->configurator() : nullptr)
            configurator->configure(OrvConfig::instance(), deviceSettings);
        OrvSDP *sdp = context ? context->sdp() : nullptr;
        if (!sdp)
            return;
        sdp->authorize();
        updateCrashlogServer(sdp->connectionSettings().address);
        break;
    }
    case MrfLocationsResult:
        if (result->hasError()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core)
                << s_tag << "locations not reloaded, location check skipped:" << result->errorString();
            q->loadStylesAndServices();
            break;
        }
        offerLocationCheck();
        break;
    default: break;
    }
}

void ApplicationControllerPrivate::continueAfterOffer()
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (!sdp || !sdp->isOtt()) {
        q->loadStylesAndServices();
        return;
    }
    Sdp::Locations *locations = dataModules.locations();
    Orv::AsyncTaskResult *result = locations ? locations->reloadLocationsForCurrentMrf() : nullptr;
    // The locations keep their own handler on the result: the chain listens
    // on the link after it.
    auto *handled = result ? dynamic_cast<Orv::AsyncTaskResult::SlotListener *>(result->listener()) : nullptr;
    if (!handled) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no locations: location check skipped";
        q->loadStylesAndServices();
        return;
    }
    handled->afterHandlingResult()->setId(MrfLocationsResult)->ownListener(new StartChainResultRelay(q));
}

void ApplicationControllerPrivate::offerLocationCheck()
{
    Q_Q(ApplicationController);
    OrvZuSettingsFacade *facade = context ? context->settingsFacade() : nullptr;
    auto *check = qobject_cast<LocationChanging *>(facade ? facade->createLocationChanging(true) : nullptr);
    SettingsOperationFactory *factory = SettingsOperationFactory::instance();
    if (!check || !factory) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no location change operation: location check skipped";
        q->loadStylesAndServices();
        return;
    }
    // A confirmed location goes on; a changed one restarts the program.
    QObject::connect(check, &LocationChanging::rejected, q, &ApplicationController::loadStylesAndServices);
    factory->run(check);
}

void ApplicationControllerPrivate::onAuthorizationCompleted()
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (!sdp)
        return;
    if (!sdp->isOtt() && sdp->account().isCorpTv() && !corpTvSettingsApplied) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Configuring settings for corp account type...";
        corpTvSettingsApplied = true;
        OrvStb *stb = OrvStb::instance();
        const QString url = stb ? stb->dhcpCustomOption(QStringLiteral("custom0")).toString().trimmed() : QString();
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "url from DHCP (custom0):" << url;
        setupConnectionSettings(lastPreauthConfig.withFrontendUrl(url));
        connectToSDP();
        return;
    }
    removeHardResetFlagFromRegistryIfExists();
    q->installAppEventFilter();
    leaveCheckedHourGlassState();
    if (loginDialog) {
        loginDialog->accept();
        // Later: the dialog's own loop may still be on the stack.
        loginDialog->deleteLater();
        loginDialog = nullptr;
    }
    applyAuthorizationDependentConfig();
    updateProviderLogosOnDiskIfNeeded();
    if (sdp->account().offerConfirmationRequired()) {
        showOffer();
        return;
    }
    q->loadStylesAndServices();
    if (OrvPlayer *player = OrvPlayer::player())
        player->setSan(sdp->account().serviceAccountNumber);
}

void ApplicationControllerPrivate::activateNetworkModule()
{
    connectionFailureTimer.stop();
    if (!moduleController->module(QLatin1String(s_chainNetworkModule))) {
        OrvLogMessage(OrvLog::Info, OrvLog::Network) << "no network settings module in the program yet";
        return;
    }
    applyCoreStyleBeforeProgramStyles();
    moduleController->deActivateModule(s_loadingScreen);
    if (networkSettings)
        networkSettings->enableNetworkControllerConnections();
    moduleController->activateModule(QLatin1String(s_chainNetworkModule), QString(), nullptr);
}

void ApplicationControllerPrivate::deactivateNetworkModule()
{
    Q_Q(ApplicationController);
    if (q->visibleNotificationId() == QLatin1String("rebootDialog")) {
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
            engine->remove(QStringLiteral("rebootDialog"));
    }
    if (moduleController->module(QLatin1String(s_chainNetworkModule)))
        moduleController->deActivateModule(QLatin1String(s_chainNetworkModule));
    moduleController->activateModule(s_loadingScreen, QString(), nullptr);
}

void ApplicationControllerPrivate::updateProviderLogosOnDisk(const QString &prefix)
{
    logoDownloader->setImagePrefix(prefix);
    logoDownloader->validateAndUpdateImagesOnDisk();
}

void ApplicationControllerPrivate::updateProviderLogosOnDiskIfNeeded()
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (!sdp || !logoDownloader)
        return;
    if (sdp->account().isHotel())
        updateProviderLogosOnDisk(hotelImagePrefix());
    else if (sdp->account().isCorpTv())
        updateProviderLogosOnDisk(corpImagePrefix());
    else
        logoDownloader->removeImagesFromDiskIfAny();
}

void ApplicationController::start()
{
    Q_D(ApplicationController);
    d->addLocationModule();
    OrvAbstractDataStorageReader::setParseTrbHeaders(true);
    if (OrvNetworkTester *tester = networkTester())
        tester->setInitialNetworkStates();
    if (!d->styleManager->loadStyle(coreStylePrefix() + QStringLiteral("data/loadingscreen.xml")))
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "loading screen style:" << d->styleManager->errorString();
    d->applyCoreStyleBeforeProgramStyles();
    d->moduleController->activateModule(s_loadingScreen, QString(), nullptr);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "loading screen activated";
    if (OrvNotificationEngine *notifications = OrvNotificationEngine::instance())
        notifications->enableNotifications();
    if (!d->checkNetworkAvailableAndNotifyWhyNot()) {
        d->setLoadState(WaitingForNetwork);
        // Behind the notice the user can mend the network; a configured
        // network resumes the chain (networkFinishedConfiguring).
        d->activateNetworkModule();
        d->pauseStartChain(QStringLiteral("no network"));
        return;
    }
    d->checkFirmwareOrStartAuthorization();
}

void ApplicationController::networkMediaChanged(int media, int networkEventCode)
{
    OrvStb *stb = OrvStb::instance();
    OrvNetworkTester *tester = networkTester();
    const int type = stb && tester ? tester->interfaceType(stb->defaultNetworkInterface()) : 0;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Network state changed: " << type << media << networkEventCode;
    if (media == type && networkEventCode == OrvNetworkTester::NetworkConnected)
        networkFinishedConfiguring();
}

void ApplicationController::networkFinishedConfiguring()
{
    Q_D(ApplicationController);
    if (!d->networkController || !d->networkController->isWirelessAvailable())
        return;
    if (d->appLoadState == WaitingForNetwork) {
        d->deactivateNetworkModule();
        installAppEventFilter();
        d->checkFirmwareOrStartAuthorization();
    } else if (d->appLoadState == SdpConnectionFailed) {
        d->connectionFailureTimer.stop();
        d->deactivateNetworkModule();
        d->checkFirmwareOrStartAuthorization();
    }
}

void ApplicationController::startAuthorization()
{
    Q_D(ApplicationController);
    d->startAuthorization();
}

void ApplicationController::connectToSDP()
{
    Q_D(ApplicationController);
    d->connectToSDP();
}

void ApplicationController::onStbPreauthFinished(Orv::AsyncTaskResult *result)
{
    Q_D(ApplicationController);
    // A replaced request that still reports is not the one the chain waits for.
    auto *reporter = qobject_cast<StbPreauthorization *>(sender());
    if (reporter && reporter != d->stbPreauthorization)
        return;
    if (result && result->hasError())
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << s_tag << "Async task error: msg =" << result->errorString() << ", code =" << result->errorCode();
    d->preauthLoaded = result && !result->hasError();
    const Sdp::PreauthorizationConfig config =
        d->stbPreauthorization ? d->stbPreauthorization->preauthConfig() : Sdp::PreauthorizationConfig();
    d->processPreauthConfig(config);
}

void ApplicationController::onAuthorizationCompleted()
{
    Q_D(ApplicationController);
    d->onAuthorizationCompleted();
}

void ApplicationController::onOfferAccepted()
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Offer is accepted";
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    if (sdp && sdp->account().isHotel() && d->languageSelector) {
        // The start goes on once the guest has chosen.
        d->languageSelector->showAvailableLanguages();
        return;
    }
    d->continueAfterOffer();
}

void ApplicationController::loadStylesAndServices()
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "loading styles and services";
    if (!d->styleLoader) {
        d->styleLoader = new OrvStyleLoader(this);
        connect(d->styleLoader, &OrvStyleLoader::styleLoaded, this, &ApplicationController::onStyleLoaded);
    }
    d->styleLoader->setAppVersion(QString::fromLatin1(OrvZuUIVersion::version()).section(QLatin1Char('-'), 0, 0));
    d->styleLoader->setLocalRccFileName(isHD() ? QStringLiteral("hd.rcc") : QStringLiteral("sd.rcc"));
    d->styleLoader->loadStyle();
    if (OrvSDP *sdp = d->context ? d->context->sdp() : nullptr)
        sdp->loadServices();
}

void ApplicationController::configureNetwork()
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << Q_FUNC_INFO;
    d->activateNetworkModule();
}

} // namespace Zu
