#ifndef PLAYBACKWIDGETFACTORY_H
#define PLAYBACKWIDGETFACTORY_H

class OrvPlayerManager;
class OrvPlayerWidgetController;
class OrvZuPlayerWidget;
class QWidget;

// The playback bar for a full-screen screen: it follows the manager's
// state, progress and begin time and fills its background with Dark. The
// manager is not owned; null takes the program's one.
OrvZuPlayerWidget *createPlayer(QWidget *parent, OrvPlayerManager *manager = nullptr);

// The hint and settings panel of a full-screen screen's bar, following the
// manager's state. The manager is not owned; null takes the program's one.
OrvPlayerWidgetController *createPlayerWidgetController(QWidget *widget, OrvPlayerManager *manager = nullptr);

#endif // PLAYBACKWIDGETFACTORY_H
