// The end of the start chain: the style-and-profile gate, the screen
// modules from the module table, the platform data modules, the all-loaded
// step and the first screen.
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_events_p.h"
#include "app/applicationcontroller_p.h"
#include "app/bannerfilter.h"
#include "app/core/applicationcontext.h"
#include "app/core/networksettingsmoduleaccess.h"
#include "app/core/applicationservices.h"
#include "app/core/vodcatalogaccess.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/orvzuappconfig.h"
#include "app/hotelextensions.h"
#include "app/orvzuuibase.h"
#include "commerce/orvsdppromomodule.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "livetv/orvlocalchannelstatistics.h"
#include "livetv/orvradiomodule.h"
#include "livetv/orvsdpbtvmodule.h"
#include "operations/cardoperationsfactory.h"
#include "operations/controlmessagehandler.h"
#include "operations/expiredservicesresubscription.h"
#include "operations/notificationcontroller.h"
#include "operations/texteventsnotificationcontroller.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "platform/typed/sdplocations.h"
#include "platform/typed/sdppurchasemodule.h"
#include "playback/channelpreviewcontroller.h"
#include "settings/account/locationmodule.h"
#include "social/orvsdpugcmodule.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <algorithm>

namespace {

const QString s_modulesMainWindow = QStringLiteral("MainWindow");
const char s_modulesForceToSelectProfile[] = "forceToSelectProfile";
// The keys every screen names in its tool tip: back and OK.
const int s_modulesBackKey = 0x0101000C;
const int s_modulesOkKey = 0x01000004;
// After the first screen, the check of premieres released while off.
const int s_premiereCheckDelayMs = 30000;

bool moduleRowApplies(const Zu::ModuleTableRow &row, int deviceType, const OrvZuAppConfig &config)
{
    switch (row.condition) {
    case Zu::ModuleTableRow::Always: return true;
    case Zu::ModuleTableRow::RadioDevice: return deviceType == 1;
    case Zu::ModuleTableRow::DevicesMenu: return !config.devicesMenuDisabled();
    case Zu::ModuleTableRow::DevicesMenuAndDlna: return !config.devicesMenuDisabled() && config.dlnaEnabled();
    }
    return false;
}

OrvUserProfileEngine *modulesProfileEngine(OrvSDP *sdp)
{
    return sdp ? qobject_cast<OrvUserProfileEngine *>(sdp->profiles()) : nullptr;
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::addModule(const QString &name, OrvApplicationModule *module)
{
    module->initView(window);
    moduleController->addModule(module, name);
    if (name == QLatin1String("TV"))
        QObject::connect(module, &OrvApplicationModule::stateChanged, q_ptr,
                         [this](int state) { onTvScreenStateChanged(state); });
}

OrvApplicationModule *ApplicationControllerPrivate::module(const QString &name) const
{
    return moduleController->module(name);
}

void ApplicationControllerPrivate::addLocationModule()
{
    Q_Q(ApplicationController);
    if (moduleController->module(QLatin1String(LocationModule::ModuleName)))
        return;
    Sdp::Locations *locations = dataModules.locations();
    if (!locations) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no locations: no region selection";
        return;
    }
    addModule(QLatin1String(LocationModule::ModuleName), new LocationModule(locations, q));
}

void ApplicationControllerPrivate::fillModules(const ModuleTable &table)
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    const int deviceType = sdp ? sdp->deviceType() : 0;
    const OrvZuAppConfig config(OrvConfig::instance(), OrvStb::instance(), sdp);
    const ModuleFactoryArgs args{q, logoDownloader};

    QVector<const ModuleTableRow *> rows;
    for (const ModuleTableRow &row : table) {
        if (moduleRowApplies(row, deviceType, config))
            rows << &row;
    }
    // The held modules first, in their own order.
    QVector<const ModuleTableRow *> held;
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(held), [](const ModuleTableRow *row) { return row->heldOrder > 0; });
    std::stable_sort(held.begin(), held.end(),
                     [](const ModuleTableRow *a, const ModuleTableRow *b) { return a->heldOrder < b->heldOrder; });
    for (const ModuleTableRow *row : held) {
        if (row->factory)
            heldModules.insert(row->name, row->factory(args));
    }

    QStringList missing;
    for (const ModuleTableRow *row : rows) {
        OrvApplicationModule *made = nullptr;
        if (row->heldOrder > 0)
            made = heldModules.value(row->name);
        else if (row->factory)
            made = row->factory(args);
        if (!made) {
            missing << row->name;
            continue;
        }
        addModule(row->name, made);
        if (row->name == s_modulesMainWindow)
            moduleController->setRootModuleName(s_modulesMainWindow);
    }
    if (!missing.isEmpty())
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "screen modules not in the program yet:" << missing.join(QLatin1Char(' '));

    // The module controller's actions reach the controller since its
    // construction; the notification engine's submissions wait for their
    // handler. The screen saver's exit resumes what played.
    if (OrvApplicationModule *screenSaver = moduleController->module(QStringLiteral("ScreenSaver")))
        QObject::connect(screenSaver, &OrvApplicationModule::exit, q, &ApplicationController::onScreensaverExit,
                         Qt::UniqueConnection);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "no notification submissions handler in the program yet";
    modulesRefusedWhileBlocked.append(QStringLiteral("FileBrowser"));
    initModulesToolTip();
}

void ApplicationControllerPrivate::initModulesToolTip()
{
    const QString back = ApplicationController::tr("TOOLTIP_BACK");
    const QString ok = ApplicationController::tr("TOOLTIP_OK");
    const QList<OrvApplicationModule *> modules = moduleController->modules();
    for (OrvApplicationModule *each : modules) {
        each->clearToolTip();
        each->addToolTipItem(s_modulesBackKey, back);
        each->addToolTipItem(s_modulesOkKey, ok);
    }
}

void ApplicationControllerPrivate::tryInitStyle()
{
    if (!profileLoaded || !styleLoaded || modulesCreated)
        return;
    modulesCreated = true;
    initStyle();
    loadModules();
    // A data module missing from the program counts as loaded already.
    onSDPModulesChange();
}

void ApplicationControllerPrivate::initStyle()
{
    fillModules(moduleTable);
    window->initStyle();
    if (OrvAppConfigurator *configurator = context ? context->configurator() : nullptr)
        configurator->applyModuleConfig();
    const QList<OrvApplicationModule *> modules = moduleController->modules();
    for (OrvApplicationModule *each : modules)
        each->readConfig(OrvConfig::instance());

    OrvSDP *sdp = context ? context->sdp() : nullptr;
    const OrvZuAppConfig config(OrvConfig::instance(), OrvStb::instance(), sdp);
    QStringList files = {coreStylePrefix() + QStringLiteral("data/loadingscreen.xml"), coreStylePrefix() + QStringLiteral("data/style.xml")};
    if (!config.devicesMenuDisabled())
        files << coreStylePrefix() + QStringLiteral("data/ugc.xml");
    files << QStringLiteral(":/style/data/style.xml");
    for (const QString &file : std::as_const(files)) {
        if (!styleManager->addStyle(file))
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_tag << "style not added:" << file << styleManager->errorString();
    }
    styleManager->applyStyles(QString());
    styleManager->clear();
}

void ApplicationControllerPrivate::loadModules()
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (OrvSDPCityDictionary *cities = sdp ? sdp->cityDictionary() : nullptr)
        cities->load();
    if (OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance()) {
        messages->setEnabled(true);
        messages->load(false);
    }
    if (OrvSDPWeatherModule *weather = OrvSDPWeatherModule::instance()) {
        weather->setEnabled(true);
        weather->load();
    }
    if (OrvSDPCurrencyModule *currency = OrvSDPCurrencyModule::instance()) {
        currency->setEnabled(true);
        currency->load();
    }
    if (sdp && sdp->deviceType() == 1) {
        if (OrvRadioModule *radio = OrvRadioModule::instance()) {
            if (!radioSwitcher) {
                // Before the load, so it sees the first one.
                radioSwitcher = std::make_unique<ZuRadioStationSwitchController>();
                QObject::connect(radioSwitcher.get(), &ZuRadioStationSwitchController::playRadioStation, q_func(),
                                 &ApplicationController::playRadioStation);
            }
            radio->setEnabled(true);
            radio->load();
        }
    }
    dataModules.init();
    dataModules.load();
    if (operatorEvents && operatorEvents->controlMessages)
        operatorEvents->controlMessages->loadMessages();
    if (Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance())
        purchases->load();
    // Behind the loads queued so far.
    if (vesk::DataLoader *loader = sdp ? sdp->loader() : nullptr)
        loader->addToQueue(OrvCallback(q, QByteArrayLiteral("loadVodData")));
    else
        q->loadVodData();
    if (OrvSDPBTVModule *tv = OrvSDPBTVModule::instance()) {
        tv->setRemindersManagerEnabled(true);
        tv->setRemindersMonitorRemoveItemsByFinish(true);
        tv->setEnabled(true);
        tv->initialLoad();
    }
    if (OrvQuestioningEngine *questions = OrvQuestioningEngine::instance())
        questions->init();
    if (OrvSDPPromoModule *promo = OrvSDPPromoModule::instance()) {
        promo->setEnabled(true);
        promo->setPromoFilter(new BannerFilter(q));
        promo->load();
    }
}

void ApplicationControllerPrivate::onProfileLoaded()
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvUserProfileEngine *profiles = modulesProfileEngine(sdp);
    applyTemporaryLanguage();
    if (profiles) {
        if (OrvUserProfile *master = profiles->masterProfile())
            master->migrateSubscribePin();
        if (hotelExtensions)
            hotelExtensions->loadTranslationIfNeeded(profiles->localeName());
    }
    if (OrvSDPBTVModule *tv = OrvSDPBTVModule::instance()) {
        QObject::connect(tv, &OrvSDPBTVModule::initialLoadFinished, q, &ApplicationController::onSDPBTVModuleInitialyLoaded,
                         Qt::UniqueConnection);
    } else {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no TV module: TV data counts as loaded";
        btvInitiallyLoaded = true;
    }
    if (OrvSDPVodModule *vod = OrvSDPVodModule::instance()) {
        QObject::connect(vod, &OrvSDPVodModule::initialLoadFinished, q, &ApplicationController::onSDPVODModuleInitialyLoaded,
                         Qt::UniqueConnection);
    } else {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no VOD module: VOD data counts as loaded";
        vodInitiallyLoaded = true;
    }
    profileLoaded = true;
    tryInitStyle();
}

void ApplicationControllerPrivate::onSDPModulesChange()
{
    Q_Q(ApplicationController);
    // Once: a module that loads again later does not restart the program.
    if (!vodInitiallyLoaded || !btvInitiallyLoaded || !modulesCreated || appLoadState == ApplicationController::Loaded)
        return;
    qDebug() << Q_FUNC_INFO << "all loaded";
    appState = ApplicationController::Running;
    setLoadState(ApplicationController::Loaded);
    q->removeAppEventFilter();
    // A notice in the tool tip opens with Up on every screen, not only on
    // those that pass Up to the engine.
    if (NotificationController *notices = q->notificationController()) {
        QObject::connect(notices, &NotificationController::toolTipShown, q, &ApplicationController::installAppEventFilter,
                         Qt::UniqueConnection);
        QObject::connect(notices, &NotificationController::toolTipHidden, q, &ApplicationController::removeAppEventFilter,
                         Qt::UniqueConnection);
    }
    onApplicationLoaded();

    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvUserProfileEngine *profiles = modulesProfileEngine(sdp);
    OrvUserProfile *current = profiles ? profiles->currentProfile() : nullptr;
    if (profiles && profiles->profiles().size() >= 2 && current && current->pinEnabled()) {
        moduleController->exitAllActive();
        moduleController->activateModule(s_modulesMainWindow, QLatin1String(s_modulesForceToSelectProfile), nullptr);
    } else {
        showInitialScreen();
    }
    if (sdp) {
        sdp->reloadAccountGroups();
        sdp->enableSdpNotificationsAndHandlePending();
    }
    if (operatorEvents && operatorEvents->controlMessages)
        operatorEvents->controlMessages->handleMessages();
}

void ApplicationControllerPrivate::onApplicationLoaded()
{
    if (OrvSDPUgcModule *uploads = OrvSDPUgcModule::instance())
        uploads->restoreDataFromLocalUGCStorage();
    discountNoticesEnabled = true;
    promoNoticesEnabled = true;
}

void ApplicationControllerPrivate::showInitialScreen()
{
    // The profile choice shows the first screen once more: the preview
    // penalty and the renewal offer belong to the start only.
    const bool firstTime = !initialScreenShown;
    if (OrvLocalChannelStatistics *statistics = OrvLocalChannelStatistics::instance())
        statistics->start();
    initPeriodicTasks();
    if (operatorEvents && operatorEvents->textEvents)
        operatorEvents->textEvents->rescheduleEvents();
    QTimer::singleShot(500, q_func(), &ApplicationController::playDefaultChannel);
    moduleController->exitAllActive();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    const OrvZuAppConfig config(OrvConfig::instance(), OrvStb::instance(), sdp);
    const QString first = config.splashScreenEnabled() ? QStringLiteral("Splash") : s_modulesMainWindow;
    if (!moduleController->activateModule(first, QString(), nullptr))
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "first screen not shown:" << first;
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "first screen:" << first;
    if (networkSettings)
        networkSettings->enableNetworkControllerConnections();
    if (OrvApplicationModule *loading = moduleController->takeModule(s_loadingScreen))
        loading->deleteLater();
    initialScreenShown = true;
    checkCity();
    if (firstTime) {
        activateTutorialModuleIfNeeded();
        startAfterFirstScreen();
    }
}

void ApplicationControllerPrivate::startAfterFirstScreen()
{
    Q_Q(ApplicationController);
    premiereCheckTimer.setSingleShot(true);
    premiereCheckTimer.setInterval(s_premiereCheckDelayMs);
    QObject::connect(&premiereCheckTimer, &QTimer::timeout, q, [] {
        ApplicationServices *services = ApplicationServices::instance();
        if (VodCatalogAccess *catalog = services ? services->vodCatalog() : nullptr)
            catalog->checkIfExpectedMovieReleasedWhileAppWasOff();
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD catalogue: no premiere check";
    });
    premiereCheckTimer.start();
    // A restart inside a running preview window wins no fresh preview.
    if (ChannelPreviewController *preview = context ? context->channelPreviewController() : nullptr) {
        preview->setPreferences(dataModules.preferences());
        preview->countPenaltyForRebootTimeIfNeed();
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no channel preview controller: no restart penalty";
    }
    CardPayments::OperationsFactory *factory = q->cardOperationsFactory();
    if (CardPayments::ExpiredServicesResubscription *renewal = factory ? factory->createExpiredServicesResubscriptionIfNeeded() : nullptr) {
        renewal->setParent(q);
        renewal->setAutoDelete(true);
        renewal->run();
    }
}

void ApplicationController::onStyleLoaded()
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "style bundle loaded";
    d->styleLoaded = true;
    d->dropCoreStyleFollower();
    if (!d->styleManager->loadStyle(QStringLiteral(":/style/data/style.xml")))
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_tag << "bundle style:" << d->styleManager->errorString();
    d->tryInitStyle();
}

void ApplicationController::onProfileLoaded()
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "profile loaded";
    d->onProfileLoaded();
}

void ApplicationController::onSDPBTVModuleInitialyLoaded()
{
    Q_D(ApplicationController);
    d->btvInitiallyLoaded = true;
    onSDPModulesChange();
}

void ApplicationController::onSDPVODModuleInitialyLoaded()
{
    Q_D(ApplicationController);
    d->vodInitiallyLoaded = true;
    onSDPModulesChange();
}

void ApplicationController::onSDPModulesChange()
{
    Q_D(ApplicationController);
    d->onSDPModulesChange();
}

// The main window's answer to "forceToSelectProfile": the first screen
// follows the choice.
bool ApplicationControllerPrivate::handleInstructionCompleted(const QString &action)
{
    const QUrl url(action);
    if (url.path() != QLatin1String("instructionCompleted"))
        return false;
    const QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("instruction")) == QLatin1String(s_modulesForceToSelectProfile)
        && query.queryItemValue(QStringLiteral("status")) == QLatin1String("ok"))
        showInitialScreen();
    return true;
}

} // namespace Zu
