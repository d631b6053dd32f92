#ifndef ORVRCUCLOCK_H
#define ORVRCUCLOCK_H

#include <QtCore/QtGlobal>

class QObject;
class OrvRcuTimer;

// Monotonic time and single-shot timers for the keyboard plug-in. The plug-in
// asks this seam for every hold time and repeat timer, so that its timing can be
// driven from a controlled clock.
class OrvRcuClock
{
public:
    virtual ~OrvRcuClock();

    // Milliseconds since an arbitrary fixed point; never goes backwards.
    virtual qint64 nowMs() const = 0;
    // A stopped single-shot timer living in the calling thread.
    virtual OrvRcuTimer *createTimer(QObject *parent = nullptr) = 0;

    // The steady clock of the system with QTimer-based timers.
    static OrvRcuClock *system();
};

#endif // ORVRCUCLOCK_H
