#ifndef ORVDRALOSDKFRAMEWORKFACTORY_H
#define ORVDRALOSDKFRAMEWORKFACTORY_H

#include "orvframework_export.h"
#include "core/orvframeworkfactory.h"

// The framework objects of the device: the SDK device (with the debug
// wrapper when asked), its registry back-end and recorder, the statistics
// facade with the statistics-server and logging back-ends, system
// statistics without a Linux part, and the players: the SDK player in a
// process with a screen, the idle Linux player in a console process, and a
// picture-in-picture player that plays nothing.
class ORVFRAMEWORK_EXPORT OrvDraloSdkFrameworkFactory : public OrvFrameworkFactory
{
public:
    OrvStb *createStb(bool debugDevice, QObject *parent) override;
    OrvGfx *createGfx() override;
    OrvRegistry *createRegistry() override;
    OrvSystemStatistic *createSystemStatistic(QObject *parent) override;
    OrvStatisticsFacade *createStatisticsFacade() override;
    QObject *createRecorder(QObject *parent) override;
    OrvPlayerControl *createPlayer() override;
    OrvPlayerControl *createPipPlayer() override;
    // The keyboard is never locked on this device.
    bool isKeyboardLocked() const override;
};

#endif // ORVDRALOSDKFRAMEWORKFACTORY_H
