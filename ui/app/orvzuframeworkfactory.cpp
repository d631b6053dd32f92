#include "app/orvzuframeworkfactory.h"

#include "core/orvdebugstb.h"
#include "core/orvgfx.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "extras/orvplayerhttpapiserver.h"
#include "linux/orvdesktopstb.h"
#include "linux/orvlinuxsystemstatistic.h"
#include "sdk/orvdralosdkframeworkfactory.h"
#include "sdk/orvdralosdkregistry.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "statistics/orvvelmorastatisticscollector.h"

#include <QtCore/QObject>

OrvStb *OrvZuFrameworkFactory::createStb(bool debugDevice, QObject *parent)
{
    if (debugDevice)
        return new OrvDebugStb<OrvDesktopStb>(parent);
    return new OrvDesktopStb(parent);
}

OrvGfx *OrvZuFrameworkFactory::createGfx()
{
    return new OrvGfx;
}

OrvRegistry *OrvZuFrameworkFactory::createRegistry()
{
    // The device SDK's persistent environment keeps the settings from one
    // run to the next.
    return new OrvDraloSdkRegistry;
}

OrvSystemStatistic *OrvZuFrameworkFactory::createSystemStatistic(QObject *parent)
{
    return new OrvLinuxSystemStatistic(parent);
}

OrvStatisticsFacade *OrvZuFrameworkFactory::createStatisticsFacade()
{
    auto *collector = new OrvStatisticsCollector;
    collector->addStatisticCollectorImpl(new OrvVelmoraStatisticsCollector);
    collector->addStatisticCollectorImpl(new OrvStatisticsCollectorImpl);
    return collector;
}

// The recorder and the players are the device SDK's, made as its own
// factory makes them.
QObject *OrvZuFrameworkFactory::createRecorder(QObject *parent)
{
    return OrvDraloSdkFrameworkFactory().createRecorder(parent);
}

OrvPlayerControl *OrvZuFrameworkFactory::createPlayer()
{
    OrvPlayerControl *player = OrvDraloSdkFrameworkFactory().createPlayer();
    const auto *object = dynamic_cast<QObject *>(player);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "ZUUI: main player" << (object ? object->metaObject()->className() : "none");
    return player;
}

OrvPlayerControl *OrvZuFrameworkFactory::createPipPlayer()
{
    return OrvDraloSdkFrameworkFactory().createPipPlayer();
}

bool OrvZuFrameworkFactory::isKeyboardLocked() const
{
    return OrvPlayerHttpApiServer::lock_keyboard();
}
