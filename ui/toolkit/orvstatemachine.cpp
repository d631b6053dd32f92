#include "toolkit/orvstatemachine.h"

#include <QtGui/QKeyEvent>

OrvStateMachine::OrvStateMachine(QObject *parent) : QObject(parent)
{ }

OrvStateMachine::~OrvStateMachine() = default;

void OrvStateMachine::setCurrentState(int state)
{
    if (state == current)
        return;
    previous = current;
    Q_EMIT stateExited(previous);
    current = state;
    Q_EMIT stateEntered(state);
    Q_EMIT stateChanged(state);
}

void OrvStateMachine::addTransition(int state, int key, int nextState)
{
    transitions.insert(qMakePair(state, key), nextState);
}

void OrvStateMachine::addTransitionToPreviousState(int state, int key)
{
    addTransition(state, key, PreviousState);
}

void OrvStateMachine::addTransitionToPreviousState(int state)
{
    addTransition(state, Unconditional, PreviousState);
}

void OrvStateMachine::addUnconditionalTransition(int state, int nextState)
{
    addTransition(state, Unconditional, nextState);
}

void OrvStateMachine::addAction(int state, int key, int actionState)
{
    addTransition(state, key, actionState);
    addTransitionToPreviousState(actionState);
}

// A move to the previous state while there is none stays where it is,
// instead of standing in the marker state -2.
void OrvStateMachine::moveTo(int nextState)
{
    if (nextState == PreviousState) {
        if (previous == NoState)
            return;
        nextState = previous;
    }
    setCurrentState(nextState);
}

bool OrvStateMachine::processKey(int key)
{
    const auto it = transitions.constFind(qMakePair(current, key));
    if (it == transitions.constEnd())
        return false;
    moveTo(it.value());
    const auto unconditional = transitions.constFind(qMakePair(current, int(Unconditional)));
    if (unconditional != transitions.constEnd())
        moveTo(unconditional.value());
    return true;
}

bool OrvStateMachine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return processKey(static_cast<QKeyEvent *>(event)->key());
    return QObject::eventFilter(watched, event);
}

#include "moc_orvstatemachine.cpp"
