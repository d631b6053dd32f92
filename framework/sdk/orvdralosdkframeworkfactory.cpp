#include "sdk/orvdralosdkframeworkfactory.h"

#include "sdk/orvbrcmplayer.h"
#include "sdk/orvbrcmstb.h"
#include "sdk/orvdralosdkpipplayer.h"
#include "sdk/orvdralosdkrecorder.h"
#include "sdk/orvdralosdkregistry.h"

#include "core/orvapplication.h"
#include "core/orvdebugstb.h"
#include "core/orvgfx.h"
#include "linux/orvlinuxplayer.h"
#include "linux/orvlinuxsystemstatistic.h"
#include "player/orvdummypipplayer.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "statistics/orvvelmorastatisticscollector.h"

#include <QtGui/QGuiApplication>

OrvStb *OrvDraloSdkFrameworkFactory::createStb(bool debugDevice, QObject *parent)
{
    if (debugDevice)
        return new OrvDebugStb<OrvBrcmStb>(parent);
    return new OrvBrcmStb(parent);
}

OrvGfx *OrvDraloSdkFrameworkFactory::createGfx()
{
    return new OrvGfx;
}

OrvRegistry *OrvDraloSdkFrameworkFactory::createRegistry()
{
    return new OrvDraloSdkRegistry;
}

OrvSystemStatistic *OrvDraloSdkFrameworkFactory::createSystemStatistic(QObject *parent)
{
    return new OrvLinuxSystemStatistic(parent);
}

OrvStatisticsFacade *OrvDraloSdkFrameworkFactory::createStatisticsFacade()
{
    auto *collector = new OrvStatisticsCollector;
    collector->addStatisticCollectorImpl(new OrvVelmoraStatisticsCollector);
    collector->addStatisticCollectorImpl(new OrvStatisticsCollectorImpl);
    return collector;
}

QObject *OrvDraloSdkFrameworkFactory::createRecorder(QObject *parent)
{
    return new OrvDraloSdkRecorder(parent);
}

OrvPlayerControl *OrvDraloSdkFrameworkFactory::createPlayer()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return new OrvBrcmPlayer(true, orvApp);
    return new OrvLinuxPlayer(true, nullptr);
}

OrvPlayerControl *OrvDraloSdkFrameworkFactory::createPipPlayer()
{
    // The second decoder serves a program with a screen; without one the
    // picture-in-picture calls go to the no-op player.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return new OrvDraloSdkPipPlayer(orvApp);
    return new OrvDummyPipPlayer(orvApp);
}

bool OrvDraloSdkFrameworkFactory::isKeyboardLocked() const
{
    return false;
}
