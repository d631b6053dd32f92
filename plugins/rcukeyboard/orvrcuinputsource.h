#ifndef ORVRCUINPUTSOURCE_H
#define ORVRCUINPUTSOURCE_H

#include <QtCore/QString>

// One raw key event of the remote control.
struct OrvRcuInputEvent
{
    enum Type {
        KeyPress = 1,
        KeyRelease = 2
    };
    enum Flag : quint32 {
        Repeat = 0x400
    }; // the source's own key repeat

    int type = 0;
    quint32 flags = 0;
    quint32 keyCode = 0; // 32-bit hardware code
};

// Where the input thread reads raw remote-control codes from. open, waitForEvent
// and close run in the input thread; wakeUp may be called from any thread.
class OrvRcuInputSource
{
public:
    enum WaitResult {
        GotEvent,
        Interrupted,
        Failed
    };

    virtual ~OrvRcuInputSource();

    // Fills error with a short reason on failure.
    virtual bool open(QString *error) = 0;
    // Blocks until an event arrives (GotEvent), wakeUp was called (Interrupted)
    // or the source broke for good (Failed).
    virtual WaitResult waitForEvent(OrvRcuInputEvent *event) = 0;
    virtual void wakeUp() = 0;
    virtual void close() = 0;
};

#endif // ORVRCUINPUTSOURCE_H
