#include "app/core/applicationcontext.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/linkbuilder.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvmodulefade.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/servicefacade.h"
#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdp.h"

namespace {
Zu::ApplicationContext *s_context = nullptr;
}

namespace Zu {

class ApplicationContextPrivate
{
public:
    ApplicationControllerInterface *controller = nullptr;
    std::unique_ptr<OrvZuAppConfig> config;
    std::unique_ptr<OrvAppConfigurator> configurator;
    std::unique_ptr<OrvZuSettingsFacade> settingsFacade;
    ServiceFacade *serviceFacade = nullptr; // Qt child
    std::unique_ptr<LinkBuilder> linkBuilder;
    OrvTaskScheduler *scheduler = nullptr; // Qt child
};

ApplicationContext::ApplicationContext(QObject *parent) : QObject(parent), d(new ApplicationContextPrivate)
{
    d->config.reset(new OrvZuAppConfig(OrvConfig::instance(), OrvStb::instance(), OrvSDP::instance()));
    d->configurator.reset(new OrvAppConfigurator(this));
    d->scheduler = new OrvTaskScheduler(this);
    d->settingsFacade.reset(new OrvZuSettingsFacade(this, nullptr));
    d->serviceFacade = new ServiceFacade(this);
    d->linkBuilder.reset(new LinkBuilder(this));
}

ApplicationContext::~ApplicationContext()
{
    d->settingsFacade.reset();
    d->config.reset();
    d->configurator.reset();
}

ApplicationControllerInterface *ApplicationContext::appController() const
{
    return d->controller;
}

void ApplicationContext::setAppController(ApplicationControllerInterface *controller)
{
    d->controller = controller;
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
    return OrvModuleFade::instance();
}

DataModules *ApplicationContext::dataModules() const
{
    return d->controller ? d->controller->dataModules() : nullptr;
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
