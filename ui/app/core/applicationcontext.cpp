#include "app/core/applicationcontext.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/keyboardcontext.h"
#include "app/core/linkbuilder.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvfirmwaremessagecontroller.h"
#include "app/core/orvmodulefade.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/servicefacade.h"
#include "app/core/sharedmodulefade.h"
#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/loaders/orvcallback.h"
#include "livetv/orvsdpbtvmodule.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/sdppurchasemodule.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvanimationmanager.h"
#include "toolkit/orvimagestorage.h"

namespace {
Zu::ApplicationContext *s_context = nullptr;

Zu::ApplicationServices *services()
{
    return Zu::ApplicationServices::instance();
}
} // namespace

namespace Zu {

class ApplicationContextPrivate
{
public:
    ApplicationControllerInterface *controller = nullptr;
    std::unique_ptr<OrvZuAppConfig> config;
    std::unique_ptr<OrvAppConfigurator> configurator;
    std::unique_ptr<OrvAnimationManager> animationManager;
    SharedModuleFade *moduleFade = nullptr; // Qt child
    std::unique_ptr<OrvZuSettingsFacade> settingsFacade;
    ServiceFacade *serviceFacade = nullptr; // Qt child
    std::unique_ptr<LinkBuilder> linkBuilder;
    OrvTaskScheduler *scheduler = nullptr; // Qt child
    OrvNotificationEngine *notificationEngine = nullptr;
    KeyboardContext *keyboardContext = nullptr;
    OrvFirmwareMessageController *firmwareMessageController = nullptr; // Qt child
};

ApplicationContext::ApplicationContext(QObject *parent) : QObject(parent), d(new ApplicationContextPrivate)
{
    d->config.reset(new OrvZuAppConfig(OrvConfig::instance(), OrvStb::instance(), OrvSDP::instance()));
    d->configurator.reset(new OrvAppConfigurator(this));
    d->animationManager.reset(new OrvAnimationManager);
    d->moduleFade = new SharedModuleFade(d->animationManager->fadeEffect(), this);
    d->scheduler = new OrvTaskScheduler(this);
    d->settingsFacade.reset(new OrvZuSettingsFacade(this, nullptr));
    d->notificationEngine = OrvNotificationEngine::instance();
    d->serviceFacade = new ServiceFacade(this);
    d->linkBuilder.reset(new LinkBuilder(this));
    d->firmwareMessageController = new OrvFirmwareMessageController(this);
}

ApplicationContext::~ApplicationContext()
{
    d->config.reset();
    d->configurator.reset();
    d->animationManager.reset();
    d->settingsFacade.reset();
    delete d->firmwareMessageController;
    d->firmwareMessageController = nullptr;
    d->linkBuilder.reset();
}

ApplicationControllerInterface *ApplicationContext::appController() const
{
    return d->controller;
}

void ApplicationContext::setAppController(ApplicationControllerInterface *controller)
{
    d->controller = controller;
    // The program's messages module is bound to the platform client, which
    // is in place once the controller exists.
    if (controller)
        d->firmwareMessageController->setMessagesModule(OrvSDPMessagesModule::instance());
    d->animationManager->setParentWindow(controller ? controller->view() : nullptr);
}

QWidget *ApplicationContext::appWindow() const
{
    return d->controller ? d->controller->view() : nullptr;
}

OrvSDP *ApplicationContext::sdp() const
{
    return OrvSDP::instance();
}

OrvStb *ApplicationContext::stb() const
{
    return OrvStb::instance();
}

OrvZuAppConfig *ApplicationContext::config() const
{
    return d->config.get();
}

OrvAppConfigurator *ApplicationContext::configurator() const
{
    return d->configurator.get();
}

OrvTaskScheduler *ApplicationContext::scheduler() const
{
    return d->scheduler;
}

OrvZuSettingsFacade *ApplicationContext::settingsFacade() const
{
    return d->settingsFacade.get();
}

ServiceFacade *ApplicationContext::serviceFacade() const
{
    return d->serviceFacade;
}

LinkBuilder *ApplicationContext::linkBuilder() const
{
    return d->linkBuilder.get();
}

OrvModuleFade *ApplicationContext::fadeEffect() const
{
    // An installed fade (a test's) goes before the shared one.
    return OrvModuleFade::instance() ? OrvModuleFade::instance() : d->moduleFade;
}

DataModules *ApplicationContext::dataModules() const
{
    return d->controller ? d->controller->dataModules() : nullptr;
}

OrvSDPBTVModule *ApplicationContext::tvModule() const
{
    return OrvSDPBTVModule::instance();
}

OrvSDPVodModule *ApplicationContext::vodModule() const
{
    return services() ? services()->vodModule() : nullptr;
}

OrvSDPSocialNetworkModule *ApplicationContext::socialModule() const
{
    return services() ? services()->socialModule() : nullptr;
}

OrvImageStorage *ApplicationContext::imageStorage() const
{
    return OrvImageStorage::instance();
}

OrvAnimationLock *ApplicationContext::animationLock() const
{
    return OrvAnimationLock::instance();
}

OrvAnimationManager *ApplicationContext::animationManager() const
{
    return d->animationManager.get();
}

OrvZuPlayerFacade *ApplicationContext::playerFacade() const
{
    return services() ? services()->playerFacade() : nullptr;
}

OrvPlayerManager *ApplicationContext::playerManager() const
{
    return services() ? services()->playerManager() : nullptr;
}

ZuTvQualityController *ApplicationContext::tvQualityController() const
{
    return d->controller ? d->controller->tvQualityController() : nullptr;
}

OrvFirmwareMessageController *ApplicationContext::firmwareMessageController()
{
    return d->firmwareMessageController;
}

NotificationsCollection *ApplicationContext::notificationsCollection()
{
    return services() ? services()->notificationsCollection() : nullptr;
}

OrvZuAuthorizationController *ApplicationContext::authController() const
{
    return d->controller ? d->controller->authController() : nullptr;
}

ChannelPreviewController *ApplicationContext::channelPreviewController() const
{
    return services() ? services()->channelPreviewController() : nullptr;
}

OrvNotificationEngine *ApplicationContext::notificationEngine() const
{
    return d->notificationEngine;
}

Sdp::PurchaseModule *ApplicationContext::purchaseModule() const
{
    return Sdp::PurchaseModule::instance();
}

HlsQualityMonitor *ApplicationContext::hlsQualityMonitor() const
{
    return services() ? services()->hlsQualityMonitor() : nullptr;
}

OrvQuestioningEngine *ApplicationContext::questioningEngine() const
{
    return OrvQuestioningEngine::instance();
}

void ApplicationContext::setKeyboardContext(KeyboardContext *context)
{
    d->keyboardContext = context;
}

KeyboardContext *ApplicationContext::keyboardContext() const
{
    return d->keyboardContext;
}

void ApplicationContext::openKeyboard()
{
    if (d->keyboardContext)
        d->keyboardContext->openKeyboard();
}

void ApplicationContext::closeKeyboard()
{
    if (d->keyboardContext)
        d->keyboardContext->closeKeyboard();
}

bool ApplicationContext::activateModuleForResult(const QString &name, const OrvCallback &callback)
{
    return d->controller && d->controller->activateModuleForResult(name, callback, QString());
}

} // namespace Zu

Zu::ApplicationContext *appContext()
{
    return s_context;
}

void setGlobalApplicationContext(Zu::ApplicationContext *context)
{
    s_context = context;
}

#include "moc_applicationcontext.cpp"
