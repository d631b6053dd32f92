#ifndef APPLICATIONCONTEXT_H
#define APPLICATIONCONTEXT_H

#include <QtCore/QObject>

#include <memory>

class QWidget;
class OrvAppConfigurator;
class OrvCallback;
class OrvModuleFade;
class OrvSDP;
class OrvStb;
class OrvTaskScheduler;
class OrvZuAppConfig;
class OrvZuSettingsFacade;

namespace Zu {

class ApplicationControllerInterface;
class ApplicationContextPrivate;
class DataModules;
class LinkBuilder;
class ServiceFacade;

// The service locator of the program: created once at start-up, before the
// main window, and reached by every controller, module and window through
// appContext(). It owns the application-wide services that are not
// framework singletons and forwards to the singletons it does not own.
// Calls that go through the controller give null or false until the main
// window has set it.
class ApplicationContext : public QObject
{
    Q_OBJECT
public:
    explicit ApplicationContext(QObject *parent = nullptr);
    ~ApplicationContext() override;

    ApplicationControllerInterface *appController() const;
    void setAppController(ApplicationControllerInterface *controller);
    QWidget *appWindow() const;

    OrvSDP *sdp() const;
    OrvStb *stb() const;
    OrvZuAppConfig *config() const;
    OrvAppConfigurator *configurator() const;
    OrvTaskScheduler *scheduler() const;
    OrvZuSettingsFacade *settingsFacade() const;
    ServiceFacade *serviceFacade() const;
    LinkBuilder *linkBuilder() const;
    // The fade with which module views appear; null shows them at once.
    OrvModuleFade *fadeEffect() const;
    DataModules *dataModules() const;

    bool activateModuleForResult(const QString &name, const OrvCallback &callback);

private:
    Q_DISABLE_COPY(ApplicationContext)
    std::unique_ptr<ApplicationContextPrivate> d;
};

} // namespace Zu

// The published context; null before setGlobalApplicationContext().
Zu::ApplicationContext *appContext();
void setGlobalApplicationContext(Zu::ApplicationContext *context);

#endif // APPLICATIONCONTEXT_H
