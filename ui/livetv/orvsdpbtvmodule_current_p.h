#ifndef ORVSDPBTVMODULE_CURRENT_P_H
#define ORVSDPBTVMODULE_CURRENT_P_H

#include "network/loading/orvnetworkloadingstarter.h"
#include "platform/client/orvsdptaskmanager.h"
#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRandomGenerator>

class OrvSDP;
class OrvSDPDeltaCommand;
class OrvSdpOlympicEpg;
class OrvSdpPayPerViewEpg;
class OrvSDPTaskCommand;

// What keeps the broadcast-TV module current after its initial load (the
// task manager of the daily refresh and the guide deltas, the starter that
// waits for the platform before a refresh) and the viewer's selections
// (favourite programmes, feedback, recommendations).
class OrvSDPBTVModuleCurrent
{
public:
    explicit OrvSDPBTVModuleCurrent(OrvSDP *client);

    OrvSDPTaskManager taskManager;
    OrvNetworkLoadingStarter refreshStarter;
    bool updateTasksRegistered = false;
    // Null when no refresh window is configured.
    OrvSDPTaskCommand *dailyRefreshCommand = nullptr;
    // Owned by the task manager while registered.
    OrvSDPDeltaCommand *epgDeltaCommand = nullptr;

    QList<OrvDataStorageItem> favouritePrograms;
    QHash<OrvId, int> feedback;
    QList<OrvDataStorageItem> recommendations;
    OrvId lastRecommendationGenre = OrvId(0);
    QRandomGenerator random;

    // Children of the module.
    OrvSdpOlympicEpg *olympicEpg = nullptr;
    OrvSdpPayPerViewEpg *payPerViewEpg = nullptr;
    OrvDataStorage ppvPurchases;
};

#endif // ORVSDPBTVMODULE_CURRENT_P_H
