#ifndef APPLICATIONCONTROLLER_P_H
#define APPLICATIONCONTROLLER_P_H

#include "app/applicationcontroller.h"
#include "app/applicationcontroller_events_p.h"
#include "app/core/datamodules.h"
#include "platform/client/orvplayeraccess.h"
#include "platform/client/sdpdevicesettingsinfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QVariant>

#include <memory>

class QKeyEvent;
class OrvDataStorageItem;

namespace Sdp {
class PreauthorizationConfig;
}

namespace Zu {
namespace B2B {
class ProviderLogoDownloader;
}
namespace Schedule {
class StbStateExecutor;
}
class ControllerStbStateServices;
class StandbyKeyboardFilter;

// Shared by the controller's files: the log tag and the loading screen's name.
inline constexpr char s_tag[] = "APP_CONTROLLER:";
inline const QString s_loadingScreen = QStringLiteral("loadingScreen");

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

    // Every change of appLoadState goes through here and logs
    // "load state <n> <name>".
    void setLoadState(int state);

    // The device type and platform connection a pre-authorization answer
    // asks for; setupConnectionSettings() again for a corporate account.
    void setDeviceTypeAndConnectionSettings(const Sdp::PreauthorizationConfig &config);
    void setDeviceType(int type, const QByteArray &typeString);
    void setupHlsBufferSizeFor(int type);
    void setupConnectionSettings(const Sdp::PreauthorizationConfig &config);

    void applyConfig();
    void applyAuthorizationDependentConfig();
    void createStbStateExecutor();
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

    // Connections and texts of the operations below, made once by the
    // constructor.
    void initOperations();
    void retranslateUI();
    void setAppRunState(AppRunState state);
    void resumeChannel(const OrvDataStorageItem &channel);
    bool handleResultOfPlayChannel(Orv::PlayerAccess access, const OrvDataStorageItem &channel);
    void leaveStandByAndResumeLastChannel(OrvStb::PowerStateChangeReason reason);
    void notifyAboutNewEpisodes();

    ApplicationController *q_ptr;
    ApplicationContext *context;
    OrvZuUIBase *window = nullptr;
    OrvApplicationModuleController *moduleController = nullptr; // Qt child of the controller
    B2B::ProviderLogoDownloader *logoDownloader = nullptr;      // Qt child of the controller
    OrvNetworkController *networkController = nullptr;          // set up by the start chain
    DataModules dataModules;
    int appState = ApplicationController::Starting;
    int appLoadState = 0;
    bool corpTvSettingsApplied = false; // the platform runs a corporate account
    AppRunState runState = Unknown;

    bool appEventFilterInstalled = false;
    std::unique_ptr<QObject> appKeyCatcher;               // the application-wide key filter while installed
    std::unique_ptr<StandbyKeyboardFilter> standbyFilter; // installed while in standby
    QDateTime lastWakeUp;
    int idleTimerId = -1;

    // The device state schedule and what it drives; the executor goes first
    // on destruction.
    std::unique_ptr<ControllerStbStateServices> stbStateServices;
    std::unique_ptr<Schedule::StbStateExecutor> stbStateExecutor;

    // Loaded from the platform by the start chain.
    Sdp::DeviceSettingsInfo deviceSettings;

    // Written by applyConfig().
    bool waitModeEnabled = false;
    unsigned waitModeTimeOut = 10800;       // seconds
    unsigned waitModeStandbyTimeOut = 1800; // seconds
    float percentOfMovieDurationNotRated = 0.05f;

    // Over the data modules: declared after them, so it goes first.
    std::unique_ptr<ControllerOperatorEvents> operatorEvents;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_P_H
