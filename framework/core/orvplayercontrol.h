#ifndef ORVPLAYERCONTROL_H
#define ORVPLAYERCONTROL_H

class QEvent;
class QObject;
class QWidget;

// What the framework core asks of a player: the player subsystem's classes
// implement it, and the application object hands out the main and the
// picture-in-picture player through OrvApplication::player() and pipPlayer().
class OrvPlayerControl
{
public:
    virtual ~OrvPlayerControl() = default;

    // Stops the current playback.
    virtual void stop() = 0;
    // Sees every delivered key event (after translation) and every mouse
    // double-click before delivery; the result is not used.
    virtual bool eventHook(QObject *receiver, QEvent *event) = 0;
    // The top-level drawing surface above the video.
    virtual void setMainWidget(QWidget *widget) = 0;
};

#endif // ORVPLAYERCONTROL_H
