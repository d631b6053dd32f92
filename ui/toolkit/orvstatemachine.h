#ifndef ORVSTATEMACHINE_H
#define ORVSTATEMACHINE_H

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>

// A table-driven state machine fed with key codes. Key -3 marks an
// unconditional transition, taken at once after entering its state; next
// state -2 means the previous state. An action is a state entered and left
// again in one key press.
class OrvStateMachine : public QObject
{
    Q_OBJECT
public:
    static constexpr int NoState = -1;
    static constexpr int PreviousState = -2;
    static constexpr int Unconditional = -3;

    explicit OrvStateMachine(QObject *parent = nullptr);
    ~OrvStateMachine() override;

    int currentState() const { return current; }
    void setCurrentState(int state);

    void addTransition(int state, int key, int nextState);
    void addTransitionToPreviousState(int state, int key);
    void addTransitionToPreviousState(int state);
    void addUnconditionalTransition(int state, int nextState);
    void addAction(int state, int key, int actionState);

    bool processKey(int key);
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void stateChanged(int state);
    void stateEntered(int state);
    void stateExited(int state);

private:
    void moveTo(int nextState);

    QMap<QPair<int, int>, int> transitions;
    int current = NoState;
    int previous = NoState;
};

#endif // ORVSTATEMACHINE_H
