#ifndef TOURDRIVER_H
#define TOURDRIVER_H

#include "tourprobe.h"
#include "tourroute.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtGui/QImage>

// Walks a route inside the running program: presses each step's keys the way
// the remote-control plug-in does, each once the program has done what the
// key before set off (TourActivity); then waits until the step's module is
// active and its expectations hold, lets the program settle and checks the
// stop: the expectations still hold, the keys changed at least one thing
// the step names, and the screen's geometry has no fault. The main window is
// saved with its other windows drawn where they stand.
//
// Each step is appended to "steps.tsv" in the folder, tab-separated: number,
// keys, expected module, active module, result ("ok", "timeout",
// "unchanged", "geometry"), picture, milliseconds, what was expected, what
// was found, the faults ("; "-separated). "# finished" closes the file, and
// the program is then asked to exit.
//
// The simulator's request log (requestLog, may be empty) is read for the
// "request" expectations.
class TourDriver : public QObject
{
    Q_OBJECT
public:
    TourDriver(const QList<TourStep> &route, const QString &folder, const QString &requestLog, QObject *parent = nullptr);

private:
    enum class Phase {
        Press,
        Release,
        KeySettle,
        Wait,
        Expect,
        Settle
    };

    void tick();
    void beginStep();
    bool sendKey(bool press);
    // Every expectation of the step and its module hold; the unmet ones
    // are named in *unmet.
    bool expectationsHold(QStringList *unmet);
    QString requestsSinceStepBegan();
    QString found(const TourExpectation &expectation);
    void finishStep();
    QImage picture();

    QList<TourStep> m_route;
    QString m_folder;
    QFile m_log;
    QString m_requestLog;
    // The program's graphics resolution, for keys pressed at one size only.
    QString m_resolution;
    qint64 m_requestLogStart = 0;
    TourProbe m_probe;
    TourActivity m_activity;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
    QElapsedTimer m_settleClock;
    QHash<QString, QString> m_before;
    Phase m_phase = Phase::Press;
    int m_step = -1;
    int m_key = 0;
    bool m_reached = false;
    // What was still unmet when the step's wait ran out.
    QStringList m_unmet;
};

#endif // TOURDRIVER_H
