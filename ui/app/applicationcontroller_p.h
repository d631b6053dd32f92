#ifndef APPLICATIONCONTROLLER_P_H
#define APPLICATIONCONTROLLER_P_H

#include "app/applicationcontroller.h"
#include "app/core/datamodules.h"

#include <memory>

namespace Zu {
namespace B2B {
class ProviderLogoDownloader;
}

class ApplicationControllerPrivate
{
    Q_DECLARE_PUBLIC(ApplicationController)
public:
    ApplicationControllerPrivate(ApplicationController *q, ApplicationContext *context);

    void activateModuleInQueue(const QString &name, const QString &instructions);
    void switchToTvModule();

    ApplicationController *q_ptr;
    ApplicationContext *context;
    OrvZuUIBase *window = nullptr;
    OrvApplicationModuleController *moduleController = nullptr; // Qt child of the controller
    B2B::ProviderLogoDownloader *logoDownloader = nullptr;      // Qt child of the controller
    DataModules dataModules;
    int appState = ApplicationController::Starting;
    int appLoadState = 0;
    AppRunState runState = Unknown;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_P_H
