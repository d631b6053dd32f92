#ifndef ORVFRAMEWORKFACTORY_H
#define ORVFRAMEWORKFACTORY_H

class QObject;
class OrvGfx;
class OrvPlayerControl;
class OrvRegistry;
class OrvStatisticsFacade;
class OrvStb;
class OrvSystemStatistic;

// Creates the long-lived objects of the framework that belong to other
// subsystems (device back-end, registry back-end, Linux statistics,
// statistics facade, recorder, players). OrvApplication calls the creation
// functions in the order they are declared here and owns what they return.
class OrvFrameworkFactory
{
public:
    virtual ~OrvFrameworkFactory() = default;

    // The device object; with debugDevice the debug wrapper whose identity
    // can be overridden from the environment. It becomes OrvStb::instance().
    virtual OrvStb *createStb(bool debugDevice, QObject *parent) = 0;
    virtual OrvGfx *createGfx() = 0;
    // The registry with its persistent back-end; it becomes
    // OrvRegistry::instance().
    virtual OrvRegistry *createRegistry() = 0;
    virtual OrvSystemStatistic *createSystemStatistic(QObject *parent) = 0;
    // The statistics facade with its two back-ends already added.
    virtual OrvStatisticsFacade *createStatisticsFacade() = 0;
    virtual QObject *createRecorder(QObject *parent) = 0;

    // Players are created on first use, not by the constructor.
    virtual OrvPlayerControl *createPlayer() = 0;
    // Null when no picture-in-picture player can be created.
    virtual OrvPlayerControl *createPipPlayer() = 0;

    // True while the player's HTTP control interface locks the keyboard.
    virtual bool isKeyboardLocked() const = 0;
};

#endif // ORVFRAMEWORKFACTORY_H
