#ifndef APPLICATIONCONTEXT_H
#define APPLICATIONCONTEXT_H

#include <QtCore/QObject>

#include <memory>

class QWidget;
class OrvAnimationLock;
class OrvAnimationManager;
class OrvAppConfigurator;
class OrvCallback;
class OrvFirmwareMessageController;
class OrvImageStorage;
class OrvModuleFade;
class OrvNotificationEngine;
class OrvPlayerManager;
class OrvQuestioningEngine;
class OrvSDP;
class OrvSDPBTVModule;
class OrvSDPSocialNetworkModule;
class OrvSDPVodModule;
class OrvStb;
class OrvTaskScheduler;
class OrvZuAppConfig;
class OrvZuAuthorizationController;
class OrvZuPlayerFacade;
class OrvZuSettingsFacade;
class ZuTvQualityController;

namespace Sdp {
class PurchaseModule;
}

namespace Zu {

class ApplicationControllerInterface;
class ApplicationContextPrivate;
class ChannelPreviewController;
class DataModules;
class HlsQualityMonitor;
class KeyboardContext;
class LinkBuilder;
class NotificationsCollection;
class ServiceFacade;

// The service locator of the program: created once at start-up, before the
// main window, and reached by every controller, module and window through
// appContext(). It owns the application-wide services that are not
// framework singletons and forwards to the singletons it does not own.
// Calls that go through the controller give null or false until the main
// window has set it. The services of parts not in the program yet come
// from Zu::ApplicationServices and are null while it has none.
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
    // The fade with which module views appear: the animation manager's
    // fade effect, unless another one is installed as OrvModuleFade.
    OrvModuleFade *fadeEffect() const;
    DataModules *dataModules() const;

    OrvSDPBTVModule *tvModule() const;
    OrvSDPVodModule *vodModule() const;
    OrvSDPSocialNetworkModule *socialModule() const;
    OrvImageStorage *imageStorage() const;
    OrvAnimationLock *animationLock() const;
    OrvAnimationManager *animationManager() const;
    OrvZuPlayerFacade *playerFacade() const;
    OrvPlayerManager *playerManager() const;
    ZuTvQualityController *tvQualityController() const;
    OrvFirmwareMessageController *firmwareMessageController();
    NotificationsCollection *notificationsCollection();
    OrvZuAuthorizationController *authController() const;
    ChannelPreviewController *channelPreviewController() const;
    OrvNotificationEngine *notificationEngine() const;
    Sdp::PurchaseModule *purchaseModule() const;
    HlsQualityMonitor *hlsQualityMonitor() const;
    OrvQuestioningEngine *questioningEngine() const;

    bool activateModuleForResult(const QString &name, const OrvCallback &callback);

    // Not owned; the keyboard calls do nothing while none is set.
    void setKeyboardContext(KeyboardContext *context);
    KeyboardContext *keyboardContext() const;
    void openKeyboard();
    void closeKeyboard();

private:
    Q_DISABLE_COPY(ApplicationContext)
    std::unique_ptr<ApplicationContextPrivate> d;
};

} // namespace Zu

// The published context; null before setGlobalApplicationContext().
Zu::ApplicationContext *appContext();
void setGlobalApplicationContext(Zu::ApplicationContext *context);

#endif // APPLICATIONCONTEXT_H
