#include "operations/httpfirmwarecheckfsm.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::HttpFirmwareCheckFSM;

namespace {

// Feeds an input through its public method; 9 and 10 are both a failed
// download, told apart by the attempts left.
void feed(HttpFirmwareCheckFSM &fsm, int input)
{
    switch (input) {
    case 0: fsm.wantToCheck(); break;
    case 1: fsm.networkHasBeenConnected(); break;
    case 2: fsm.internetAvailable(); break;
    case 3: fsm.internetUnavailable(); break;
    case 4: fsm.dnsResolvedOk(); break;
    case 5: fsm.dnsResolveFailed(); break;
    case 6: fsm.newFirmwareFound(); break;
    case 7: fsm.newFirmwareNotFound(); break;
    case 8: fsm.newFirmwareLoaded(); break;
    case 9:
    case 10: fsm.firmwareLoadError(); break;
    case 11: fsm.notificationTimeoutExpired(); break;
    default: break;
    }
}

// Brings the machine into the state by inputs from its start.
void reach(HttpFirmwareCheckFSM &fsm, int state)
{
    switch (state) {
    case HttpFirmwareCheckFSM::Initial: fsm.reset(); break;
    case HttpFirmwareCheckFSM::NoNetwork: fsm.setNetworkConnected(false); break;
    case HttpFirmwareCheckFSM::NetworkConnected: fsm.setNetworkConnected(true); break;
    case HttpFirmwareCheckFSM::NetworkWizard:
        reach(fsm, HttpFirmwareCheckFSM::NoNetwork);
        feed(fsm, 0);
        break;
    case HttpFirmwareCheckFSM::CheckingInternet:
        reach(fsm, HttpFirmwareCheckFSM::NetworkConnected);
        feed(fsm, 0);
        break;
    case HttpFirmwareCheckFSM::WaitingForDns:
        reach(fsm, HttpFirmwareCheckFSM::NoNetwork);
        feed(fsm, 1);
        break;
    case HttpFirmwareCheckFSM::RestartNeeded:
        reach(fsm, HttpFirmwareCheckFSM::WaitingForDns);
        feed(fsm, 5);
        break;
    case HttpFirmwareCheckFSM::CheckingFirmware:
        reach(fsm, HttpFirmwareCheckFSM::CheckingInternet);
        feed(fsm, 2);
        break;
    case HttpFirmwareCheckFSM::NoNewFirmware:
        reach(fsm, HttpFirmwareCheckFSM::CheckingFirmware);
        feed(fsm, 7);
        break;
    case HttpFirmwareCheckFSM::LoadingFirmware:
        reach(fsm, HttpFirmwareCheckFSM::CheckingFirmware);
        feed(fsm, 6);
        break;
    case HttpFirmwareCheckFSM::FirmwareLoaded:
        reach(fsm, HttpFirmwareCheckFSM::LoadingFirmware);
        feed(fsm, 8);
        break;
    case HttpFirmwareCheckFSM::LoadingError:
        reach(fsm, HttpFirmwareCheckFSM::LoadingFirmware);
        for (int i = 0; i < 3; ++i)
            feed(fsm, 9);
        break;
    case HttpFirmwareCheckFSM::Finished:
        reach(fsm, HttpFirmwareCheckFSM::CheckingInternet);
        feed(fsm, 3);
        break;
    default: break;
    }
}

struct FsmRow
{
    int from;
    int input;
    int to;
    int output; // -1 none
};

const FsmRow FsmTable[] = {
    {1, 0, 3, -1},  {2, 0, 4, -1}, {1, 1, 5, -1},   {3, 1, 5, -1},   {4, 2, 7, -1},   {4, 3, 12, 2},
    {5, 4, 7, -1},  {5, 5, 6, -1}, {6, 11, 12, 1},  {7, 6, 9, 3},    {7, 7, 8, -1},   {8, 11, 12, 2},
    {9, 8, 10, -1}, {9, 9, 9, 3},  {9, 10, 11, -1}, {10, 11, 12, 0}, {11, 11, 12, 2},
};

} // namespace

class tst_HttpFirmwareCheckFSM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void construction();
    void transitions_data();
    void transitions();
    void downloadAttempts();
    void notificationTimer_data();
    void notificationTimer();
};

void tst_HttpFirmwareCheckFSM::construction()
{
    HttpFirmwareCheckFSM fsm;
    QCOMPARE(fsm.currentState(), int(HttpFirmwareCheckFSM::Initial));
    QCOMPARE(fsm.notificationTimeout(), 3000);
    QCOMPARE(fsm.attemptsLeft(), 0);
    // Input 0 has no transition from Initial.
    QSignalSpy entered(&fsm, &HttpFirmwareCheckFSM::stateEntered);
    fsm.wantToCheck();
    QCOMPARE(fsm.currentState(), int(HttpFirmwareCheckFSM::Initial));
    QVERIFY(entered.isEmpty());
}

// Every (state, input) pair: the listed ones move and command as the table
// says, every other one changes nothing.
void tst_HttpFirmwareCheckFSM::transitions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("output");
    for (int state = 0; state <= 12; ++state) {
        for (int input = 0; input <= 11; ++input) {
            // 9 and 10 depend on the attempts left: only LoadingFirmware
            // can tell them apart, and the table has both rows there.
            if (state == HttpFirmwareCheckFSM::LoadingFirmware && input == 10)
                continue;
            int to = state;
            int output = -1;
            for (const FsmRow &row : FsmTable) {
                if (row.from == state && row.input == input) {
                    to = row.to;
                    output = row.output;
                }
            }
            QTest::addRow("%d x %d", state, input) << state << input << to << output;
        }
    }
}

void tst_HttpFirmwareCheckFSM::transitions()
{
    QFETCH(int, from);
    QFETCH(int, input);
    QFETCH(int, to);
    QFETCH(int, output);

    HttpFirmwareCheckFSM fsm;
    reach(fsm, from);
    QCOMPARE(fsm.currentState(), from);
    QList<QString> events;
    connect(&fsm, &HttpFirmwareCheckFSM::command, this, [&](int c) { events << QStringLiteral("command %1").arg(c); });
    connect(&fsm, &HttpFirmwareCheckFSM::stateExited, this, [&](int s) { events << QStringLiteral("exit %1").arg(s); });
    connect(&fsm, &HttpFirmwareCheckFSM::stateEntered, this, [&](int s) { events << QStringLiteral("enter %1").arg(s); });
    feed(fsm, input);
    QCOMPARE(fsm.currentState(), to);
    QList<QString> expected;
    if (output >= 0)
        expected << QStringLiteral("command %1").arg(output);
    if (to != from)
        expected << QStringLiteral("exit %1").arg(from) << QStringLiteral("enter %1").arg(to);
    QCOMPARE(events, expected);
}

// Three downloads at most: the load command counts down, a repeat stays in
// the state without leaving it, the third failure gives up.
void tst_HttpFirmwareCheckFSM::downloadAttempts()
{
    HttpFirmwareCheckFSM fsm;
    reach(fsm, HttpFirmwareCheckFSM::CheckingFirmware);
    QCOMPARE(fsm.attemptsLeft(), 3);
    QSignalSpy commands(&fsm, &HttpFirmwareCheckFSM::command);
    QSignalSpy exited(&fsm, &HttpFirmwareCheckFSM::stateExited);
    fsm.newFirmwareFound();
    QCOMPARE(fsm.attemptsLeft(), 2);
    fsm.firmwareLoadError();
    fsm.firmwareLoadError();
    QCOMPARE(fsm.attemptsLeft(), 0);
    QCOMPARE(fsm.currentState(), int(HttpFirmwareCheckFSM::LoadingFirmware));
    QCOMPARE(commands.size(), 3);
    QCOMPARE(exited.size(), 1); // CheckingFirmware only
    fsm.firmwareLoadError();
    QCOMPARE(fsm.currentState(), int(HttpFirmwareCheckFSM::LoadingError));
    QCOMPARE(commands.size(), 3);

    // A new check starts with the count again; a smaller count is kept.
    fsm.setLoadAttemptsCount(1);
    reach(fsm, HttpFirmwareCheckFSM::LoadingFirmware);
    QCOMPARE(fsm.attemptsLeft(), 0);
    fsm.firmwareLoadError();
    QCOMPARE(fsm.currentState(), int(HttpFirmwareCheckFSM::LoadingError));
}

void tst_HttpFirmwareCheckFSM::notificationTimer_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("output");
    QTest::newRow("restart needed") << int(HttpFirmwareCheckFSM::RestartNeeded) << int(HttpFirmwareCheckFSM::RestartApplication);
    QTest::newRow("no new firmware") << int(HttpFirmwareCheckFSM::NoNewFirmware) << int(HttpFirmwareCheckFSM::ContinueLoading);
    QTest::newRow("loaded") << int(HttpFirmwareCheckFSM::FirmwareLoaded) << int(HttpFirmwareCheckFSM::Reboot);
    QTest::newRow("loading error") << int(HttpFirmwareCheckFSM::LoadingError) << int(HttpFirmwareCheckFSM::ContinueLoading);
}

// The texts that stay on screen end by themselves, with one command.
void tst_HttpFirmwareCheckFSM::notificationTimer()
{
    QFETCH(int, state);
    QFETCH(int, output);
    HttpFirmwareCheckFSM fsm;
    fsm.setNotificationTimeout(10);
    QSignalSpy commands(&fsm, &HttpFirmwareCheckFSM::command);
    reach(fsm, state);
    commands.clear();
    QTRY_COMPARE(fsm.currentState(), int(HttpFirmwareCheckFSM::Finished));
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.first().first().toInt(), output);
}

QTEST_GUILESS_MAIN(tst_HttpFirmwareCheckFSM)
#include "tst_httpfirmwarecheckfsm.moc"
