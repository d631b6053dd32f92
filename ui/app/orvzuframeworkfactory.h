#ifndef ORVZUFRAMEWORKFACTORY_H
#define ORVZUFRAMEWORKFACTORY_H

#include "core/orvframeworkfactory.h"

// The framework objects of the program: the desktop device (with the
// debug wrapper when asked), the device SDK's registry (its persistent
// domain is the SDK's persistent environment), the statistics facade with
// the statistics-server and the logging back-ends, the Linux system
// statistics, and the device SDK's recorder and players: the SDK player in a process with a screen, the idle
// Linux player in a console process, and a picture-in-picture player that
// plays nothing.
class OrvZuFrameworkFactory : public OrvFrameworkFactory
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
    bool isKeyboardLocked() const override;
};

#endif // ORVZUFRAMEWORKFACTORY_H
