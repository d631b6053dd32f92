#include "infrastructure/helpers/orvmealymachine.h"

#include <QtCore/QDebug>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QPointer>

class OrvMealyMachinePrivate
{
public:
    QMap<QPair<int, int>, QPair<int, int>> transitions;
    int currentState = OrvMealyMachine::NoState;
    int previousState = OrvMealyMachine::NoState;
    QList<int> queue;
    bool processing = false;
};

OrvMealyMachine::OrvMealyMachine(QObject *parent) : QObject(parent), d_ptr(new OrvMealyMachinePrivate)
{ }

OrvMealyMachine::~OrvMealyMachine() = default;

int OrvMealyMachine::currentState() const
{
    Q_D(const OrvMealyMachine);
    return d->currentState;
}

void OrvMealyMachine::setCurrentState(int state)
{
    Q_D(OrvMealyMachine);
    if (state == d->currentState)
        return;
    const int old = d->currentState;
    d->previousState = old;
    // A handler may destroy the machine (a screen closing itself).
    QPointer<OrvMealyMachine> alive(this);
    Q_EMIT stateExited(old);
    if (!alive)
        return;
    d->currentState = state;
    Q_EMIT stateEntered(state);
}

void OrvMealyMachine::addTransition(int state, int input, int nextState, int out)
{
    Q_D(OrvMealyMachine);
    d->transitions.insert(qMakePair(state, input), qMakePair(nextState, out));
}

void OrvMealyMachine::addTransition(int state, const QList<int> &inputs, int nextState, int out)
{
    for (int input : inputs)
        addTransition(state, input, nextState, out);
}

void OrvMealyMachine::addTransitionToPreviousState(int state, int input, int out)
{
    addTransition(state, input, PreviousState, out);
}

void OrvMealyMachine::addOutput(int state, int input, int out)
{
    addTransition(state, input, state, out);
}

bool OrvMealyMachine::processKey(int input)
{
    Q_D(OrvMealyMachine);
    const auto it = d->transitions.constFind(qMakePair(d->currentState, input));
    if (it == d->transitions.constEnd())
        return false;
    int next = it.value().first;
    const int out = it.value().second;
    if (next == PreviousState) {
        next = d->previousState;
        if (next == NoState)
            qWarning() << "bool OrvMealyMachine::processKey(int)"
                       << "Previous state is invalid!";
    }
    if (out != NoOutput) {
        QPointer<OrvMealyMachine> alive(this);
        Q_EMIT output(out);
        if (!alive)
            return true;
    }
    setCurrentState(next);
    return true;
}

void OrvMealyMachine::enqueueKey(int input)
{
    Q_D(OrvMealyMachine);
    d->queue.append(input);
    if (!d->processing)
        processKeys();
}

void OrvMealyMachine::processKeys()
{
    Q_D(OrvMealyMachine);
    QPointer<OrvMealyMachine> alive(this);
    d->processing = true;
    while (alive && !d->queue.isEmpty())
        processKey(d->queue.takeFirst());
    if (alive)
        d->processing = false;
}

QList<int> keys(int first, int second)
{
    return QList<int>{first, second};
}

QList<int> keys(int first, int second, int third)
{
    return QList<int>{first, second, third};
}

#include "moc_orvmealymachine.cpp"
