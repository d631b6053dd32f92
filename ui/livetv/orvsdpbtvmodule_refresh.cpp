// The broadcast-TV module's refresh: the daily reload inside the configured
// window, the guide delta task, subscription changes, platform pushes and
// profile changes.

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmodule_current_p.h"

#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpolympicepg.h"
#include "livetv/orvsdppayperviewepg.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvtimehelpers.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpdeltacommand.h"
#include "platform/client/orvsdpinvokecommand.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

OrvSDPBTVModuleCurrent::OrvSDPBTVModuleCurrent(OrvSDP *client) : refreshStarter(client)
{
    taskManager.setObjectName(QStringLiteral("TvTaskManager"));
    refreshStarter.setLoadingName(QStringLiteral("Refresh channels and EPG"));
}

OrvNetworkLoadingStarter *OrvSDPBTVModule::tvDataRefreshStarter() const
{
    return &current().refreshStarter;
}

OrvSDPTaskManager *OrvSDPBTVModule::taskManager() const
{
    return &current().taskManager;
}

OrvSDPTaskCommand *OrvSDPBTVModule::dailyRefreshCommand() const
{
    return current().dailyRefreshCommand;
}

OrvSDPTaskCommand *OrvSDPBTVModule::epgDeltaCommand() const
{
    return current().epgDeltaCommand;
}

void OrvSDPBTVModule::initCurrentState()
{
    connect(&current().taskManager, &OrvSDPTaskManager::storageChanged, this, &OrvSDPBTVModule::taskFinished);
    connect(&current().refreshStarter, &OrvNetworkLoadingStarter::connectionEstablished, this,
            &OrvSDPBTVModule::startDailyRefreshChannelsAndEpg);
    current().olympicEpg = new OrvSdpOlympicEpg(platformClient(), channelStorage(), this);
    current().payPerViewEpg = new OrvSdpPayPerViewEpg(platformClient(), channelStorage(), this);
}

void OrvSDPBTVModule::initUpdateTasks()
{
    if (current().updateTasksRegistered)
        return;
    auto *refresh = new OrvSDPInvokeCommand(this, "startRefreshChannelsAndEpgWhenSdpAvail", OrvSDPTaskCommand::DailyTask);
    current().taskManager.addTask(refresh, QStringLiteral("channelRefreshInterval"));
    // Without a configured window the manager does not take the command.
    if (current().taskManager.hasTask(refresh))
        current().dailyRefreshCommand = refresh;
    else
        delete refresh;
    refreshEpgDeltaTask();
    current().updateTasksRegistered = true;
}

void OrvSDPBTVModule::startRefreshChannelsAndEpgWhenSdpAvail()
{
    if (current().refreshStarter.url().isValid())
        current().refreshStarter.start();
    else
        startDailyRefreshChannelsAndEpg();
}

void OrvSDPBTVModule::startDailyRefreshChannelsAndEpg()
{
    if (!isEnabled())
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "Daily refresh of channels and EPG is starting.";
    setDailyRefreshMarker(1);
    // No deltas while the guide is reloaded.
    removeEpgDeltaTask();
    reloadChannels();
    reloadChannelInteractive();
}

void OrvSDPBTVModule::updateEpgForNextDay()
{
    if (isEnabled())
        epgStorage()->removeOutdatedPrograms();
}

void OrvSDPBTVModule::loadNextDayEpg()
{
    emitChangeEvent(OrvSDPBTVModuleEvent::EpgLoaded);
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "Periodic EPG loading for next day.";
    loadEpgForAllChannels(orv_nextDay());
}

void OrvSDPBTVModule::onDailyEpgLoaded()
{
    refreshEpgDeltaTask();
    Q_EMIT dailyEpgLoaded();
}

void OrvSDPBTVModule::refreshEpgDeltaTask()
{
    if (!isEpgDeltaEnabled())
        return;
    removeEpgDeltaTask();
    auto *command = new OrvSDPDeltaCommand(&OrvSDPAPI::Epg::epgDelta, &OrvSDPAPI::Epg::listEpgItems);
    command->targetStorage = epgStorage()->storage();
    command->rootElement = QStringLiteral("epg");
    command->singleVersion = true;
    command->removeChangedItems = true;
    current().taskManager.addTask(command, QStringLiteral("epgDeltaInterval"));
    if (current().taskManager.hasTask(command))
        current().epgDeltaCommand = command;
    else
        delete command;
}

void OrvSDPBTVModule::removeEpgDeltaTask()
{
    OrvSDPDeltaCommand *command = current().epgDeltaCommand;
    if (!command)
        return;
    current().taskManager.removeTask(command);
    delete command;
    current().epgDeltaCommand = nullptr;
}

void OrvSDPBTVModule::taskFinished(OrvDataStorage *storage, const OrvDeltaInfo &deltaInfo)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvSDPBTVModule::taskFinished(OrvDataStorage*, const OrvDeltaInfo&)"
                                                 << storage << (deltaInfo.isEmpty() ? "true" : "false");
    if (storage == epgStorage()->storage()) {
        if (!deltaInfo.isEmpty())
            Q_EMIT deltaLoaded(deltaInfo);
    } else {
        Q_EMIT dataUpdated();
    }
}

void OrvSDPBTVModule::onServiceControllerEvent(OrvSDPServiceControllerEvent event)
{
    switch (event.type()) {
    case OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged:
        loadChannelsAndEpg();
        channelStorage()->resetSubscriptionCache();
        channelStorage()->updateSortOrderIfNeeded();
        Q_EMIT dataUpdated();
        break;
    case OrvSDPServiceControllerEvent::BundlePackageSubscriptionChanged:
        reloadInteractive();
        reloadChannelInteractive();
        break;
    case OrvSDPServiceControllerEvent::ServicesExpired: updateSubscribedChannelPackages(); break;
    default: break;
    }
}

void OrvSDPBTVModule::onSDPNotification(const QString &notification)
{
    const QUrl url(notification.simplified());
    if (!url.isValid() || !url.hasQuery())
        return;
    const QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("commandType")) != QLatin1String("Control"))
        return;
    const QString name = query.queryItemValue(QStringLiteral("commandName"));
    if (name != QLatin1String("QuotaRestrictAdd") && name != QLatin1String("QuotaRestrictRemove")
        && name != QLatin1String("reloadNPvrList"))
        return;
    if (OrvSDP *client = platformClient())
        client->reloadQuota();
    reloadNPVRRecords();
}

void OrvSDPBTVModule::onCurrentProfileChanged()
{
    if (isReady())
        reapplyProfileData();
}

void OrvSDPBTVModule::onProfileDataChanged(QSet<int> values)
{
    // 4: forbidden channels, 5: maximum access level.
    if (isReady() && (values.contains(4) || values.contains(5)))
        reapplyProfileData();
}

void OrvSDPBTVModule::reapplyProfileData()
{
    updateForbiddenChannelsFromCurrentProfile();
    initFavouritePrograms();
    initRemindersForPrograms();
    channelStorage()->updateSortOrderIfNeeded();
    Q_EMIT dataUpdated();
}
