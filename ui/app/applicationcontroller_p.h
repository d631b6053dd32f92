#ifndef APPLICATIONCONTROLLER_P_H
#define APPLICATIONCONTROLLER_P_H

#include "app/applicationcontroller.h"
#include "app/core/datamodules.h"
#include "platform/client/sdpdevicesettingsinfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QVariant>

#include <memory>

class QKeyEvent;

namespace Zu {
namespace B2B {
class ProviderLogoDownloader;
}
class StandbyKeyboardFilter;

class ApplicationControllerPrivate
{
    Q_DECLARE_PUBLIC(ApplicationController)
public:
    // How a configuration text becomes the value a row applies; a text
    // that does not convert gives 0 or false.
    enum ConfigConversion {
        AsText,
        AsInt,
        AsUnsigned,
        AsBool,
        AsFloat,
        AsProtocolList // split at ";", empty parts dropped
    };

    ApplicationControllerPrivate(ApplicationController *q, ApplicationContext *context);
    ~ApplicationControllerPrivate();

    static ApplicationControllerPrivate *get(ApplicationController *q) { return q->d_func(); }

    void activateModuleInQueue(const QString &name, const QString &instructions);
    void switchToTvModule();

    void applyConfig();
    void applyAuthorizationDependentConfig();
    static QVariant convertConfigValue(const QVariant &value, ConfigConversion conversion);

    bool proccessCatchedKey(int key);
    bool proccessPropagatedKey(QKeyEvent *event);
    bool processVolumeKey(int key);
    bool processStandByKey(QKeyEvent *event);
    bool processDebugKey(int key);
    bool installStandbyKeyboardFilter();
    bool removeStandbyKeyboardFilter();

    void enterStandBy(OrvStb::PowerStateChangeReason reason);
    void leaveStandBy(OrvStb::PowerStateChangeReason reason);
    bool appStateAllowsHourglass() const;
    void leaveCheckedHourGlassState();
    void showScreenSaver();

    ApplicationController *q_ptr;
    ApplicationContext *context;
    OrvZuUIBase *window = nullptr;
    OrvApplicationModuleController *moduleController = nullptr; // Qt child of the controller
    B2B::ProviderLogoDownloader *logoDownloader = nullptr;      // Qt child of the controller
    OrvNetworkController *networkController = nullptr;          // set up by the start chain
    DataModules dataModules;
    int appState = ApplicationController::Starting;
    int appLoadState = 0;
    AppRunState runState = Unknown;

    bool appEventFilterInstalled = false;
    std::unique_ptr<QObject> appKeyCatcher;               // the application-wide key filter while installed
    std::unique_ptr<StandbyKeyboardFilter> standbyFilter; // installed while in standby
    QDateTime lastWakeUp;
    int idleTimerId = -1;

    // Loaded from the platform by the start chain.
    Sdp::DeviceSettingsInfo deviceSettings;

    // Written by applyConfig().
    bool waitModeEnabled = false;
    unsigned waitModeTimeOut = 10800;       // seconds
    unsigned waitModeStandbyTimeOut = 1800; // seconds
    float percentOfMovieDurationNotRated = 0.05f;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_P_H
