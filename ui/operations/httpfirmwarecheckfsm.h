#ifndef ZU_HTTPFIRMWARECHECKFSM_H
#define ZU_HTTPFIRMWARECHECKFSM_H

#include "infrastructure/helpers/orvmealymachine.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

namespace Zu {

// The states, inputs and commands of the start-up firmware check. Inputs
// are queued on the machine, so an input fed from inside an entry action
// runs after the current one. A command is emitted before the state it
// leads to is entered; LoadFirmware counts down the attempts left. The
// texts of RestartNeeded, NoNewFirmware, FirmwareLoaded and LoadingError
// stay for the notification time-out, which then feeds its own input.
class HttpFirmwareCheckFSM : public QObject
{
    Q_OBJECT
public:
    enum State {
        Initial = 0,
        NoNetwork = 1,
        NetworkConnected = 2,
        NetworkWizard = 3,
        CheckingInternet = 4,
        WaitingForDns = 5,
        RestartNeeded = 6,
        CheckingFirmware = 7,
        NoNewFirmware = 8,
        LoadingFirmware = 9,
        FirmwareLoaded = 10,
        LoadingError = 11,
        Finished = 12
    };
    Q_ENUM(State)

    enum Input {
        WantToCheck = 0,
        NetworkHasBeenConnected = 1,
        InternetAvailable = 2,
        InternetUnavailable = 3,
        DnsResolvedOk = 4,
        DnsResolveFailed = 5,
        NewFirmwareFound = 6,
        NewFirmwareNotFound = 7,
        NewFirmwareLoaded = 8,
        FirmwareLoadErrorRetry = 9,
        FirmwareLoadErrorFinal = 10,
        NotificationTimeout = 11
    };

    enum Command {
        Reboot = 0,
        RestartApplication = 1,
        ContinueLoading = 2,
        LoadFirmware = 3
    };
    Q_ENUM(Command)

    explicit HttpFirmwareCheckFSM(QObject *parent = nullptr);
    ~HttpFirmwareCheckFSM() override;

    void reset();
    void setNetworkConnected(bool connected);
    int currentState() const;

    void setNotificationTimeout(int msecs);
    int notificationTimeout() const;
    void setLoadAttemptsCount(int count);
    int attemptsLeft() const { return m_attemptsLeft; }

    void wantToCheck();
    void networkHasBeenConnected();
    void internetAvailable();
    void internetUnavailable();
    void dnsResolvedOk();
    void dnsResolveFailed();
    void newFirmwareFound();
    void newFirmwareNotFound();
    void newFirmwareLoaded();
    // Input 9 while attempts are left, input 10 after the last one.
    void firmwareLoadError();

Q_SIGNALS:
    void stateEntered(int state);
    void stateExited(int state);
    void command(int command);

public Q_SLOTS:
    void notificationTimeoutExpired();
    void onStateEntered(int state);
    void handleFsmCommand(int command);

private:
    OrvMealyMachine m_machine;
    QTimer m_notificationTimer;
    int m_loadAttemptsCount = 3;
    int m_attemptsLeft = 0;
};

} // namespace Zu

#endif // ZU_HTTPFIRMWARECHECKFSM_H
