#ifndef TOURDRIVER_H
#define TOURDRIVER_H

#include "tourroute.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>

class QWidget;

// Walks a route inside the running program: presses each step's keys the way
// the remote-control plug-in does, waits until the module controller names
// the step's module as active, then until the screen stops changing, and
// saves the main window with its dialogs drawn where they stand. Each step
// is appended to "steps.tsv" in the folder (number, keys, expected module,
// active module, "ok" or "timeout", picture, milliseconds); "# finished"
// closes the file, and the program is then asked to exit.
class TourDriver : public QObject
{
    Q_OBJECT
public:
    TourDriver(const QList<TourStep> &route, const QString &folder, QObject *parent = nullptr);

private:
    enum class Phase {
        Press,
        Release,
        KeySettle,
        Module,
        Settle
    };

    void tick();
    void beginStep();
    void startSettling();
    // The screen unchanged for stillMs (pictures a moment apart), or it
    // kept moving too long.
    bool settled(int stillMs);
    bool sendKey(bool press);
    void finishStep(bool reached);
    QObject *moduleController();
    QString activeModule();
    QImage picture();

    QList<TourStep> m_route;
    QString m_folder;
    QFile m_log;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
    QElapsedTimer m_grabClock;
    QElapsedTimer m_settleClock;
    QElapsedTimer m_stillClock;
    QPointer<QObject> m_controller;
    QPointer<QWidget> m_window;
    QImage m_lastGrab;
    Phase m_phase = Phase::Press;
    int m_step = -1;
    int m_key = 0;
    bool m_reached = false;
};

#endif // TOURDRIVER_H
