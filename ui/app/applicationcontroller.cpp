#include "app/applicationcontroller.h"

#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller_p.h"
#include "app/controllerstbstateservices.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/offerbrowsermoduleaccess.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/hotelextensions.h"
#include "services/zulanguageselector.h"
#include "app/moduletable.h"
#include "app/orvzuuibase.h"
#include "app/orvzuuiloadingmodule.h"
#include "app/standbykeyboardfilter.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/stbstateexecutor.h"
#include "network/control/orvnetworkcontroller.h"
#include "operations/firmwarecheckhost.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "playback/orvplayermanager.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/providerlogodownloader.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"
#include "vodscreens/playbackservice.h"

namespace {
const QString s_tvModule = QStringLiteral("TV");
} // namespace

namespace Zu {

ApplicationControllerPrivate::ApplicationControllerPrivate(ApplicationController *q, ApplicationContext *context)
    : q_ptr(q)
    , context(context)
    , lastWakeUp(orv_currentDateTime())
{
    registerPlayerCallback();
    playlistPlayer = std::make_unique<Vod::PlaylistPlayer>(q, callbackPlayer.data());
}

ApplicationControllerPrivate::~ApplicationControllerPrivate()
{
    unregisterPlayerCallback();
}

void ApplicationControllerPrivate::activateModuleInQueue(const QString &name, const QString &instructions)
{
    moduleController->activateInQueue(name, instructions);
}

void ApplicationControllerPrivate::switchToTvModule()
{
    moduleController->switchTo(s_tvModule, QString());
}

ApplicationController::ApplicationController(OrvZuUIBase *window, ApplicationContext *context)
    : QObject(window)
    , d_ptr(new ApplicationControllerPrivate(this, context))
{
    Q_D(ApplicationController);
    d->window = window;
    d->moduleController = new OrvApplicationModuleController(context, this);
    d->initActions();
    connect(d->moduleController, &OrvApplicationModuleController::actionRequestedByModule, this,
            &ApplicationController::onActionRequestedByModule);

    if (orvApp) {
        connect(orvApp, &OrvApplication::hourGlassedStateChanged, this, &ApplicationController::onHourGlassStateChanged);
        connect(orvApp, &OrvApplication::backgroundHourGlassStateChanged, window, &OrvZuUIBase::setBackgroundHourglassVisible);
    }

    OrvSDP *sdp = context ? context->sdp() : nullptr;
    d->dataModules.create(sdp, context);
    if (sdp) {
        connect(sdp, &OrvSDP::authorizationCompleted, this, &ApplicationController::onAuthorizationCompleted);
        connect(sdp, &OrvSDP::authorizationFailed, this, &ApplicationController::onAuthorizationFailed);
        connect(sdp, &OrvSDP::authorizationForbidden, this, &ApplicationController::onAuthorizationForbidden);
        connect(sdp, &OrvSDP::servicesLoadingFailed, this, &ApplicationController::onServicesLoadingFailed);
        connect(sdp, &OrvSDP::rebootRequest, this, &ApplicationController::rebootSTB);
        connect(sdp, &OrvSDP::accountConfigChanged, this, &ApplicationController::applyAccountConfig);
        connect(sdp, &OrvSDP::profileLoaded, this, &ApplicationController::onProfileLoaded);
        if (OrvSdpProfileSource *profiles = sdp->profiles())
            connect(profiles, &OrvSdpProfileSource::currentProfileChanged, this, &ApplicationController::onCurrentProfileChanged);
        if (auto *engine = qobject_cast<OrvUserProfileEngine *>(sdp->profiles()))
            connect(engine, &OrvUserProfileEngine::wantToUpdateLanguage, this, &ApplicationController::setLocale);
    }

    d->logoDownloader = new B2B::ProviderLogoDownloader(sdp, this);
    auto *loading = new OrvZuUILoadingModule(d->logoDownloader, this);
    loading->initView(window);
    d->moduleController->addModule(loading, s_loadingScreen);
    // The screen modules follow once the style and the profile are loaded.
    d->moduleTable = programModuleTable();
    d->hotelExtensions = new HotelExtensions(sdp, OrvConfig::instance(), OrvPlayerManager::instance(),
                                             context ? context->notificationsCollection() : nullptr, this);
    d->hotelExtensions->setChannelPlayer([d](int channelId) {
        if (d->stbStateServices)
            d->stbStateServices->playChannelById(channelId);
    });
    // Hotel guests choose the interface language at start.
    d->languageSelector = new ZuLanguageSelector(sdp, this);
    connect(d->languageSelector, &ZuLanguageSelector::languageSelected, this, &ApplicationController::onLanguageSelected);

    d->initStartChain();
    window->installEventFilter(this);
    if (orvApp)
        d->idleTimerId = orvApp->addIdleTimer(orv_applyFastTimeMultiplyer(10000), this, SLOT(onUserActivityIdle()));
    if (OrvAppConfigurator *configurator = context ? context->configurator() : nullptr)
        configurator->applyConfig();
    d->applyConfig();
    if (OrvAppConfigurator *configurator = context ? context->configurator() : nullptr)
        configurator->configureDataModules(&d->dataModules);
    d->initOperations();
    d->initChannelNumberPanel();
    d->createStbStateExecutor();
    d->initRemoteDeviceCommands();
    d->initRunState();
    initOperatorEvents();
    d->initContentCallbacks();
    // Each movie start of the VOD playback service goes to the statistics.
    if (Vod::Presentation::PlaybackService *vodPlayback = vodPlaybackService())
        connect(vodPlayback, &Vod::Presentation::PlaybackService::notifyPlayStarted, this,
                &ApplicationController::vodPlayStarted, Qt::UniqueConnection);
}

ApplicationController::~ApplicationController()
{
    Q_D(ApplicationController);
    // The filters refer to the private part.
    d->connectionFailureTimer.stop();
    if (d->styleManager)
        d->styleManager->removeObjectRoot(d->window);
    d->appKeyCatcher.reset();
    d->standbyFilter.reset();
    if (orvApp && d->idleTimerId >= 0)
        orvApp->removeIdleTimer(d->idleTimerId);
}

QWidget *ApplicationController::view() const
{
    Q_D(const ApplicationController);
    return d->window;
}

DataModules *ApplicationController::dataModules()
{
    Q_D(ApplicationController);
    return &d->dataModules;
}

HotelExtensions *ApplicationController::hotelExtensions() const
{
    Q_D(const ApplicationController);
    return d->hotelExtensions;
}

OrvApplicationModuleController *ApplicationController::moduleController() const
{
    Q_D(const ApplicationController);
    return d->moduleController;
}

int ApplicationController::appState() const
{
    Q_D(const ApplicationController);
    return d->appState;
}

int ApplicationController::appLoadState() const
{
    Q_D(const ApplicationController);
    return d->appLoadState;
}

AppRunState ApplicationController::runState() const
{
    Q_D(const ApplicationController);
    return d->runState;
}

QByteArray ApplicationController::nameForState(int state)
{
    switch (state) {
    case Unknown: return QByteArrayLiteral("Unknown");
    case TvPlayback: return QByteArrayLiteral("TvPlayback");
    case SerialPlaylist: return QByteArrayLiteral("SerialPlaylist");
    case TryToPlayNextEpisode: return QByteArrayLiteral("TryToPlayNextEpisode");
    default: return QByteArray();
    }
}

QByteArray ApplicationController::nameForLoadState(int state)
{
    switch (state) {
    case NotStarted: return QByteArrayLiteral("NotStarted");
    case WaitingForNetwork: return QByteArrayLiteral("WaitingForNetwork");
    case CheckingFirmware: return QByteArrayLiteral("CheckingFirmware");
    case LoadingPreauthConfig: return QByteArrayLiteral("LoadingPreauthConfig");
    case ProcessingPreauthConfig: return QByteArrayLiteral("ProcessingPreauthConfig");
    case HardResetForDeactivation: return QByteArrayLiteral("HardResetForDeactivation");
    case TestingNetworkSpeed: return QByteArrayLiteral("TestingNetworkSpeed");
    case ConnectingToSdp: return QByteArrayLiteral("ConnectingToSdp");
    case ConnectedToSdp: return QByteArrayLiteral("ConnectedToSdp");
    case SdpConnectionFailed: return QByteArrayLiteral("SdpConnectionFailed");
    case Loaded: return QByteArrayLiteral("Loaded");
    default: return QByteArray();
    }
}

void ApplicationControllerPrivate::setLoadState(int state)
{
    Q_Q(ApplicationController);
    appLoadState = state;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "load state" << state << ApplicationController::nameForLoadState(state).constData();
    Q_EMIT q->loadStateChanged(state);
}

void ApplicationController::switchToModule(const QString &name)
{
    switchToModule(name, QString());
}

void ApplicationController::switchToModule(const QString &name, const QString &instructions)
{
    Q_D(ApplicationController);
    d->moduleController->switchTo(name, instructions);
}

void ApplicationController::switchToPreviousModule()
{
    Q_D(ApplicationController);
    d->moduleController->exitActive();
}

void ApplicationController::closeModule(const QString &name)
{
    Q_D(ApplicationController);
    d->moduleController->exitModule(name);
}

void ApplicationController::activateModule(const QString &name, const QString &instructions)
{
    Q_D(ApplicationController);
    d->moduleController->activateModule(name, instructions, nullptr);
}

void ApplicationController::activateModuleWithoutAnimation(const QString &name)
{
    Q_D(ApplicationController);
    OrvApplicationModule *module = d->moduleController->module(name);
    if (!module) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no module to activate without animation:" << name;
        return;
    }
    const bool animated = module->appearanceAnimationEnabled();
    module->setAppearanceAnimationEnabled(false);
    d->moduleController->activateModule(name, QString(), nullptr);
    module->setAppearanceAnimationEnabled(animated);
}

bool ApplicationController::activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &instructions)
{
    Q_D(ApplicationController);
    OrvApplicationModule *module = d->moduleController->module(name);
    if (!module)
        return false;
    module->setCallbackForResult(callback);
    d->moduleController->activateModule(name, instructions, nullptr);
    return true;
}

bool ApplicationController::openOfferBrowser(const QString &offerId, const OrvCallback &callback)
{
    Q_D(ApplicationController);
    const QString name = QStringLiteral("OfferBrowser");
    auto *browser = dynamic_cast<OfferBrowserModuleAccess *>(d->moduleController->module(name));
    if (!browser || !activateModuleForResult(name, callback, QString())) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no offer browser for offer" << offerId;
        return false;
    }
    browser->loadTextForOfferId(offerId);
    return true;
}

void ApplicationController::deActivateModule(const QString &name)
{
    Q_D(ApplicationController);
    d->moduleController->deActivateModule(name);
}

void ApplicationController::executeInstruction(const QString &name, const QString &instructions)
{
    Q_D(ApplicationController);
    if (OrvApplicationModule *module = d->moduleController->module(name))
        module->passInstructions(instructions);
}

ZuTvQualityController *ApplicationController::tvQualityController() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->tvQualityController() : nullptr;
}

OrvNetworkController *ApplicationController::networkController() const
{
    Q_D(const ApplicationController);
    return d->networkController;
}

OrvNetworkTester *ApplicationController::networkTester() const
{
    Q_D(const ApplicationController);
    return d->networkController ? d->networkController->tester() : nullptr;
}

NotificationController *ApplicationController::notificationController() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->notificationController() : nullptr;
}

CardPayments::OperationsFactory *ApplicationController::cardOperationsFactory() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->cardOperationsFactory() : nullptr;
}

Vod::Presentation::PurchaseService *ApplicationController::vodPurchaseService() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->vodPurchaseService() : nullptr;
}

Vod::PlaylistPlayer *ApplicationController::playlistPlayer() const
{
    Q_D(const ApplicationController);
    return d->playlistPlayer.get();
}

Vod::Presentation::PlaybackService *ApplicationController::vodPlaybackService() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->vodPlaybackService() : nullptr;
}

PromoCodes::Presentation::PromoCodeService *ApplicationController::promoCodeService() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->promoCodeService() : nullptr;
}

void ApplicationController::cancelPreviewVod(int id)
{
    ApplicationServices *services = ApplicationServices::instance();
    if (!services || !services->cancelPreviewVod(id))
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD preview to cancel for" << id;
}

void ApplicationController::loadVodData()
{
    Q_D(ApplicationController);
    if (Sdp::FranchiseModule *franchise = d->dataModules.franchiseModule())
        franchise->reload();
    OrvSDPVodModule *vod = OrvSDPVodModule::instance();
    if (!vod)
        return;
    // Bonus options and franchises of the purchase options and prices.
    vod->setBonuses(d->dataModules.bonuses());
    if (vod->purchaseInfoAggregator())
        vod->purchaseInfoAggregator()->setFranchiseModule(d->dataModules.franchiseModule());
    vod->setSettingNameForTotalReloadingInterval(QStringLiteral("vodTotalRefreshInterval"));
    vod->setDefaultSortOrder(Sdp::Vod::SortByStartDate);
    vod->setEnabled(true);
    vod->initialLoad();
}

void ApplicationController::onHourGlassStateChanged(bool busy)
{
    Q_D(ApplicationController);
    // Id 0 is the application's own busy state; input waits while it lasts.
    if (busy) {
        if (orvApp)
            orvApp->suspendRCU();
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "User input will be suspended";
        if (d->appStateAllowsHourglass())
            d->window->startShowingHourglass(0);
    } else {
        d->window->startHidingHourglass(0);
        if (orvApp)
            orvApp->resumeRCU();
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "User input will enabled";
    }
}

} // namespace Zu

#include "moc_applicationcontroller.cpp"
