#ifndef ORVNETWORKCONFIGURATOR_P_H
#define ORVNETWORKCONFIGURATOR_P_H

#include "network/orvnetworksettings.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

class OrvNetworkConfigurator;
class OrvNetworkTester;

// The six states of a configuration run, written out as a transition table.
// Each state's entry call is queued (it runs from the event loop after the
// transition); a trigger the current state has no transition for is
// ignored, and so is every trigger while the machine is stopped.
class OrvNetworkConfiguratorImpl : public QObject
{
    Q_OBJECT
public:
    // The values are the states' object names in the state log.
    enum State {
        NoState = 0,
        ApplyState = 46,
        DecideState = 50,
        UpState = 54,
        DownState = 59,
        WaitAddressState = 64,
        FinalState = 69
    };

    explicit OrvNetworkConfiguratorImpl(OrvNetworkConfigurator *front);
    ~OrvNetworkConfiguratorImpl() override;

    bool isRunning() const { return m_runFlag; }
    // Whether the machine is in one of its states (a run not yet at "69").
    bool isMachineRunning() const { return m_state != NoState; }
    // The object name of the active state; empty while stopped.
    QString currentState() const;

    void setSettings(const OrvNetworkSettings &settings);
    void processNetworkEvent(const QString &ifaceName, int networkEventCode);
    void setTester(OrvNetworkTester *tester);
    OrvNetworkTester *tester() const;
    void clearRunFlags() { m_runFlag = false; }

Q_SIGNALS:
    void settingsApplyed();
    void needWaitUpNetwork();
    void needWaitDownNetwork();
    void notNeedWait();
    void ipSettingsChanged();
    void ipSettingsNotChanged();
    void networkDownFinished();
    void networkUpFinished();
    // Every state entered, by its object name.
    void stateEntered(const QString &name);

private Q_SLOTS:
    void stateMachineFinished();
    void onSettingsChanged();
    void startStateMachine();
    void stopStateMachine();
    void startConfiguring();
    void applyNextSettings();
    void upNetwork();
    void downNetwork();
    void waitIpAdress();
    void stopWaitingIpAddress();
    void printState();

private:
    enum Trigger {
        SettingsApplyedTrigger,
        NeedWaitUpTrigger,
        NeedWaitDownTrigger,
        NotNeedWaitTrigger,
        IpSettingsChangedTrigger,
        IpSettingsNotChangedTrigger,
        NetworkDownFinishedTrigger,
        NetworkUpFinishedTrigger,
        UpTimeoutTrigger,
        DownTimeoutTrigger
    };

    void fire(Trigger trigger);
    void enter(State state);
    void leave(State state);
    static bool hasAllAddresses(const QString &iface);
    static QString defaultInterface();

    OrvNetworkConfigurator *m_front;
    State m_state = NoState;
    // Tells a queued entry call of an abandoned run from a current one.
    quint64 m_generation = 0;
    bool m_runFlag = false;
    QTimer m_stateLogTimer;
    OrvNetworkSettings m_nextSettings;
    OrvNetworkSettings m_previousSettings;
    QPointer<OrvNetworkTester> m_tester;
    QTimer m_upTimeoutTimer;
    QTimer m_addressCheckTimer;
    QTimer m_downTimeoutTimer;
    QTimer m_addressWaitTimer;
};

#endif // ORVNETWORKCONFIGURATOR_P_H
