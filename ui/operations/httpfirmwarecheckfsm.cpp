#include "operations/httpfirmwarecheckfsm.h"

namespace Zu {

namespace {

struct HttpFirmwareCheckTransition
{
    int from;
    int input;
    int to;
    int output;
};

const HttpFirmwareCheckTransition HttpFirmwareCheckTransitions[] = {
    {HttpFirmwareCheckFSM::NoNetwork, HttpFirmwareCheckFSM::WantToCheck, HttpFirmwareCheckFSM::NetworkWizard,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::NetworkConnected, HttpFirmwareCheckFSM::WantToCheck, HttpFirmwareCheckFSM::CheckingInternet,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::NoNetwork, HttpFirmwareCheckFSM::NetworkHasBeenConnected, HttpFirmwareCheckFSM::WaitingForDns,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::NetworkWizard, HttpFirmwareCheckFSM::NetworkHasBeenConnected, HttpFirmwareCheckFSM::WaitingForDns,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::CheckingInternet, HttpFirmwareCheckFSM::InternetAvailable, HttpFirmwareCheckFSM::CheckingFirmware,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::CheckingInternet, HttpFirmwareCheckFSM::InternetUnavailable, HttpFirmwareCheckFSM::Finished,
     HttpFirmwareCheckFSM::ContinueLoading},
    {HttpFirmwareCheckFSM::WaitingForDns, HttpFirmwareCheckFSM::DnsResolvedOk, HttpFirmwareCheckFSM::CheckingFirmware,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::WaitingForDns, HttpFirmwareCheckFSM::DnsResolveFailed, HttpFirmwareCheckFSM::RestartNeeded,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::RestartNeeded, HttpFirmwareCheckFSM::NotificationTimeout, HttpFirmwareCheckFSM::Finished,
     HttpFirmwareCheckFSM::RestartApplication},
    {HttpFirmwareCheckFSM::CheckingFirmware, HttpFirmwareCheckFSM::NewFirmwareFound, HttpFirmwareCheckFSM::LoadingFirmware,
     HttpFirmwareCheckFSM::LoadFirmware},
    {HttpFirmwareCheckFSM::CheckingFirmware, HttpFirmwareCheckFSM::NewFirmwareNotFound, HttpFirmwareCheckFSM::NoNewFirmware,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::NoNewFirmware, HttpFirmwareCheckFSM::NotificationTimeout, HttpFirmwareCheckFSM::Finished,
     HttpFirmwareCheckFSM::ContinueLoading},
    {HttpFirmwareCheckFSM::LoadingFirmware, HttpFirmwareCheckFSM::NewFirmwareLoaded, HttpFirmwareCheckFSM::FirmwareLoaded,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::LoadingFirmware, HttpFirmwareCheckFSM::FirmwareLoadErrorRetry, HttpFirmwareCheckFSM::LoadingFirmware,
     HttpFirmwareCheckFSM::LoadFirmware},
    {HttpFirmwareCheckFSM::LoadingFirmware, HttpFirmwareCheckFSM::FirmwareLoadErrorFinal, HttpFirmwareCheckFSM::LoadingError,
     OrvMealyMachine::NoOutput},
    {HttpFirmwareCheckFSM::FirmwareLoaded, HttpFirmwareCheckFSM::NotificationTimeout, HttpFirmwareCheckFSM::Finished,
     HttpFirmwareCheckFSM::Reboot},
    {HttpFirmwareCheckFSM::LoadingError, HttpFirmwareCheckFSM::NotificationTimeout, HttpFirmwareCheckFSM::Finished,
     HttpFirmwareCheckFSM::ContinueLoading},
};

} // namespace

HttpFirmwareCheckFSM::HttpFirmwareCheckFSM(QObject *parent) : QObject(parent)
{
    m_notificationTimer.setSingleShot(true);
    m_notificationTimer.setInterval(3000);
    connect(&m_notificationTimer, &QTimer::timeout, this, &HttpFirmwareCheckFSM::notificationTimeoutExpired);
    for (const HttpFirmwareCheckTransition &t : HttpFirmwareCheckTransitions)
        m_machine.addTransition(t.from, t.input, t.to, t.output);
    connect(&m_machine, &OrvMealyMachine::stateEntered, this, &HttpFirmwareCheckFSM::onStateEntered);
    connect(&m_machine, &OrvMealyMachine::stateExited, this, &HttpFirmwareCheckFSM::stateExited);
    connect(&m_machine, &OrvMealyMachine::output, this, &HttpFirmwareCheckFSM::handleFsmCommand);
    reset();
}

HttpFirmwareCheckFSM::~HttpFirmwareCheckFSM() = default;

void HttpFirmwareCheckFSM::reset()
{
    m_machine.setCurrentState(Initial);
}

void HttpFirmwareCheckFSM::setNetworkConnected(bool connected)
{
    m_machine.setCurrentState(connected ? NetworkConnected : NoNetwork);
}

int HttpFirmwareCheckFSM::currentState() const
{
    return m_machine.currentState();
}

void HttpFirmwareCheckFSM::setNotificationTimeout(int msecs)
{
    m_notificationTimer.setInterval(msecs);
}

int HttpFirmwareCheckFSM::notificationTimeout() const
{
    return m_notificationTimer.interval();
}

void HttpFirmwareCheckFSM::setLoadAttemptsCount(int count)
{
    m_loadAttemptsCount = count;
}

void HttpFirmwareCheckFSM::wantToCheck()
{
    m_machine.enqueueKey(WantToCheck);
}

void HttpFirmwareCheckFSM::networkHasBeenConnected()
{
    m_machine.enqueueKey(NetworkHasBeenConnected);
}

void HttpFirmwareCheckFSM::internetAvailable()
{
    m_machine.enqueueKey(InternetAvailable);
}

void HttpFirmwareCheckFSM::internetUnavailable()
{
    m_machine.enqueueKey(InternetUnavailable);
}

void HttpFirmwareCheckFSM::dnsResolvedOk()
{
    m_machine.enqueueKey(DnsResolvedOk);
}

void HttpFirmwareCheckFSM::dnsResolveFailed()
{
    m_machine.enqueueKey(DnsResolveFailed);
}

void HttpFirmwareCheckFSM::newFirmwareFound()
{
    m_machine.enqueueKey(NewFirmwareFound);
}

void HttpFirmwareCheckFSM::newFirmwareNotFound()
{
    m_machine.enqueueKey(NewFirmwareNotFound);
}

void HttpFirmwareCheckFSM::newFirmwareLoaded()
{
    m_machine.enqueueKey(NewFirmwareLoaded);
}

void HttpFirmwareCheckFSM::firmwareLoadError()
{
    m_machine.enqueueKey(m_attemptsLeft != 0 ? FirmwareLoadErrorRetry : FirmwareLoadErrorFinal);
}

void HttpFirmwareCheckFSM::notificationTimeoutExpired()
{
    m_machine.enqueueKey(NotificationTimeout);
}

void HttpFirmwareCheckFSM::onStateEntered(int state)
{
    switch (state) {
    case RestartNeeded:
    case NoNewFirmware:
    case FirmwareLoaded:
    case LoadingError: m_notificationTimer.start(); break;
    case CheckingFirmware: m_attemptsLeft = m_loadAttemptsCount; break;
    default: break;
    }
    Q_EMIT stateEntered(state);
}

void HttpFirmwareCheckFSM::handleFsmCommand(int command)
{
    if (command == LoadFirmware)
        --m_attemptsLeft;
    Q_EMIT this->command(command);
}

} // namespace Zu

#include "moc_httpfirmwarecheckfsm.cpp"
