// The background work of a running program: the favourites' notices, the
// VOD clean-up and the platform data that is reloaded in time windows.
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodule.h"
#include "commerce/orvsdppromomodule.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "platform/client/orvsdptaskmanager.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QTime>

namespace {

const uint s_periodicEstCheckDelay = 300;
const uint s_periodicEstCheckInterval = 10800;

// A platform reload in the task manager's window of the setting; a task
// whose target is not in the program is not registered.
void addWindowTask(OrvSDPTaskManager *manager, QObject *target, const char *slot, const char *settingName)
{
    if (!target) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << Zu::s_tag << "no target for the periodic task" << settingName;
        return;
    }
    auto *command = new OrvSDPInvokeCommand(target, slot, OrvSDPTaskCommand::DailyTask);
    manager->addTask(command, QLatin1String(settingName));
    // Without a configured window the manager does not take the command.
    if (!manager->hasTask(command))
        delete command;
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initPeriodicTasks()
{
    OrvTaskScheduler *tasks = context ? context->scheduler() : nullptr;
    if (tasks) {
        if (OrvApplicationModule *favourites = module(QStringLiteral("Favourite"))) {
            tasks->addHourly(favourites, QByteArrayLiteral("showNotificationIfUnreadMessages"), 0);
            tasks->addHourly(favourites, QByteArrayLiteral("showNotificationIfExpiringMoviesInWatchQueue"), 600);
            const qint64 first = orv_currentDateTime().toSecsSinceEpoch() + s_periodicEstCheckDelay;
            tasks->addTask(favourites, QByteArrayLiteral("showNotificationIfEstMoviesWillBeDeleted"), uint(first),
                           s_periodicEstCheckInterval, 0);
        } else {
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no favourites module: its notices are not scheduled";
        }
        if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
            tasks->addDaily(vod, QByteArrayLiteral("removeExpiredNotPurchasedMoviesAndSeasons"), QTime(3, 0));
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no task scheduler: no periodic notices";
    }

    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvSDPTaskManager *manager = sdp ? sdp->taskManager() : nullptr;
    if (!manager)
        return;
    addWindowTask(manager, OrvSDPPromoModule::instance(), "load", "bannerRefreshInterval");
    addWindowTask(manager, dataModules.bonuses(), "startDailyReloading", "bonusRefreshInterval");
    addWindowTask(manager, dataModules.karaoke(), "reload", "karaokeRefreshInterval");
}

} // namespace Zu
