#ifndef ORVMEALYMACHINE_H
#define ORVMEALYMACHINE_H

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvMealyMachinePrivate;

// A finite-state machine over plain integers. A transition is keyed by
// (state, input) and yields (next state, output); taking it emits the output
// first and then moves to the next state. Next state -2 means "the state
// before the current one"; output -1 means "no output". Users own an
// instance and connect to its signals instead of subclassing it.
class OrvMealyMachine : public QObject
{
    Q_OBJECT
public:
    enum {
        NoState = -1,
        PreviousState = -2,
        NoOutput = -1
    };

    explicit OrvMealyMachine(QObject *parent = nullptr);
    ~OrvMealyMachine() override;

    int currentState() const;
    void setCurrentState(int state);

    void addTransition(int state, int input, int nextState, int out);
    void addTransition(int state, const QList<int> &inputs, int nextState, int out);
    void addTransitionToPreviousState(int state, int input, int out);
    void addOutput(int state, int input, int out);

    // Takes the transition for (current state, input) at once; false when
    // there is none.
    bool processKey(int input);
    // Queues the input and drains the queue unless a drain is running.
    void enqueueKey(int input);

public Q_SLOTS:
    void processKeys();

Q_SIGNALS:
    void stateEntered(int state);
    void stateExited(int state);
    void output(int out);

private:
    Q_DISABLE_COPY(OrvMealyMachine)
    std::unique_ptr<OrvMealyMachinePrivate> d_ptr;
    Q_DECLARE_PRIVATE(OrvMealyMachine)
};

QList<int> keys(int first, int second);
QList<int> keys(int first, int second, int third);

#endif // ORVMEALYMACHINE_H
