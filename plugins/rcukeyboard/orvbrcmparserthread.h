#ifndef ORVBRCMPARSERTHREAD_H
#define ORVBRCMPARSERTHREAD_H

#include "orvlircconfig.h"
#include "orvrcuinputsource.h"
#include "orvrcuparserthread.h"

#include <memory>

class OrvRcuClock;
class OrvRcuRebooter;

// What the input thread works with; empty members take the device defaults.
struct OrvBrcmParserSetup
{
    QString configPath;                        // default "/etc/lircd.conf"
    std::unique_ptr<OrvRcuInputSource> source; // default DirectFB
    OrvRcuClock *clock = nullptr;              // not owned; default the system clock
    OrvRcuRebooter *rebooter = nullptr;        // not owned; default the forced reboot
};

// The input thread: reads raw remote-control codes, maps them through the LIRC
// key tables, filters toggle frames and foreign remotes in exclusive mode, and
// emits key events. Auto-repeat comes from a single-shot timer that lives in the
// thread that created this object (the GUI thread), as do its slots.
class OrvBrcmParserThread : public OrvRCUParserThread
{
    Q_OBJECT
public:
    using Setup = OrvBrcmParserSetup;

    // Reads the LIRC configuration at once; start() starts reading keys.
    OrvBrcmParserThread(int repeatDelay, int repeatRate, bool debug, QObject *parent = nullptr, Setup setup = Setup());
    // Stops and joins the input loop.
    ~OrvBrcmParserThread() override;

    // Wakes the input loop, ends it and waits for it. Must not be called from
    // the input thread itself.
    void stop();

    RCUMap remotes() const;

    // One raw event, handled as the input loop handles it (input thread only,
    // or any one thread while the loop is not running).
    void processInputEvent(const OrvRcuInputEvent &event);

Q_SIGNALS:
    void keyEvent(uint keycode, bool isPress, bool autoRepeat);
    void startRepeatTimer(int repeatRate);
    void stopRepeatTimer();

protected:
    void run() override;

private Q_SLOTS:
    void onTimer();
    void onStartRepeatTimer(int interval);
    void onStopRepeatTimer();

private:
    void loadConfiguration();
    // Ends the held key: its release goes out and its repeat stops.
    void releaseKey(bool onlyHeld);

    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVBRCMPARSERTHREAD_H
