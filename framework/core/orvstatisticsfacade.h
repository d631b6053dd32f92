#ifndef ORVSTATISTICSFACADE_H
#define ORVSTATISTICSFACADE_H

class QDateTime;

// What the framework core reports to the statistics facade. The statistics
// subsystem implements it; the object created through the application's
// factory registers itself as the instance for its lifetime.
class OrvStatisticsFacade
{
public:
    OrvStatisticsFacade();
    virtual ~OrvStatisticsFacade();

    // Null before the facade exists and after it is gone.
    static OrvStatisticsFacade *instance();

    virtual void logKeypress(int key, const QDateTime &time) = 0;
    virtual void logPowerStateChangeReason(int reason, const QDateTime &time) = 0;
    // A state of -1 records no standby but flushes the pending reason.
    virtual void logStbEnterStandby(int state, const QDateTime &time) = 0;

private:
    OrvStatisticsFacade(const OrvStatisticsFacade &) = delete;
    OrvStatisticsFacade &operator=(const OrvStatisticsFacade &) = delete;
    static OrvStatisticsFacade *s_instance;
};

#endif // ORVSTATISTICSFACADE_H
