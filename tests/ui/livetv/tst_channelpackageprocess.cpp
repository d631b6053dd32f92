// A channel of a package the account lacks, bought in the running program
// against the simulator's demo operator (scripts/run.sh, the tour plug-in
// pressing the remote's keys): its number offers the package, the card
// subscribes with the family's PIN, and the simulator's own records (its
// console's "account") say what the operator charged and turned on.
#include "tourprocess.h"

#include <QtTest/QTest>

namespace {

// From the home screen to the confirmation of "Кино и сериалы" (service 3,
// 299 roubles a month), offered by its channel 122.
const char s_toTheConfirmation[] =
    "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
    "ok\tTV\t10000\ttv\tfocus=OrvZuTvWindow; PlayerManager.state=2; PlayerManager.lastChannelId=2\n"
    "1 2 2\tChannelPackages\t10000\toffer\tfocus=ZuSelectorWidget_ListView; focus.text=Кино и сериалы; "
    "PlayerManager.lastChannelId=2\n"
    "ok\tServiceCard\t10000\tcard\tfocus=OrvTextBrowserWindow_ButtonBox_0; focus.text=Подключить (299 рублей в 1 месяц)\n"
    "ok\tServiceCard\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n"
    "0 0 0 0 ok\tServiceCard\t10000\tconfirm\tfocus=OrvZuMessageDialog_ButtonBox; focus.text=Согласен\n";

// The last step waits for the account's records, asked for once the step
// before it has passed; only they list the services in force.
const char s_records[] = "wait:500\t-\t60000\trecords\trequest~active 2 Расширенный\n";

// The account's reply in the log: from its last "balance" line on, as
// long as its lines go.
QByteArray accountReply(const QByteArray &served)
{
    const int start = served.lastIndexOf("\nbalance ") + 1;
    QByteArray reply;
    for (const QByteArray &line : served.mid(start > 0 ? start : served.size()).split('\n')) {
        if (!line.startsWith("balance ") && !line.startsWith("bill ") && !line.startsWith("purchased ")
            && !line.startsWith("active "))
            break;
        reply += line + '\n';
    }
    return reply;
}

} // namespace

class tst_ChannelPackageProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subscribedOnceOrNotAtAll_data()
    {
        QTest::addColumn<QByteArray>("commands"); // console commands before the walk
        QTest::addColumn<QByteArray>("steps");    // after the confirmation
        QTest::addColumn<QByteArray>("balance");  // the account's balance line after it
        QTest::addColumn<int>("bills");           // bill lines for the package
        QTest::addColumn<bool>("active");         // the package in force

        QTest::newRow("agreed: charged once, in force, the channel plays")
            << QByteArray()
            << QByteArray("ok\tTV\t20000\tplays\tfocus=OrvZuTvWindow; request~/ServiceAccount/subscribe_on 200; "
                          "PlayerManager.state=2; PlayerManager.lastChannelId=122\n")
            << QByteArray("balance 122100") << 1 << true;
        QTest::newRow("disagreed: nothing asked, nothing charged, the card still offers it")
            << QByteArray()
            << QByteArray("right ok\tServiceCard\t10000\tdeclined\tfocus=OrvTextBrowserWindow_ButtonBox_0; "
                          "focus.text=Подключить (299 рублей в 1 месяц)\n")
            << QByteArray("balance 152000") << 0 << false;
        // The operator refuses a price above the balance (code 11): the
        // viewer is told, and the card keeps its button and its price.
        QTest::newRow("price above the balance: refused, told, nothing charged, the card still offers it")
            << QByteArray("balance 50")
            << QByteArray("ok\tServiceCard\t20000\trefused\tNotificationToolTip.visible=true; "
                          "focus=OrvTextBrowserWindow_ButtonBox_0; focus.text=Подключить (299 рублей в 1 месяц); "
                          "request~/ServiceAccount/subscribe_on 200\n")
            << QByteArray("balance 5000") << 0 << false;
    }

    void subscribedOnceOrNotAtAll()
    {
        QFETCH(QByteArray, commands);
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, balance);
        QFETCH(int, bills);
        QFETCH(bool, active);

        TourProcess run(s_toTheConfirmation + steps + s_records);
        QVERIFY2(run.start(), run.output().constData());
        for (const QByteArray &command : commands.split('\n')) {
            if (!command.isEmpty())
                QVERIFY(run.command(command));
        }
        const int records = run.stepCount();
        QVERIFY2(QTest::qWaitFor([&run, records] { return run.reached(records - 1) || !run.isRunning(); }, 300000),
                 run.steps().constData());
        QVERIFY(run.command("account"));
        QVERIFY2(run.waitForFinished(120000), run.output().constData());
        const QByteArray failure = run.firstFailure();
        QVERIFY2(failure.isEmpty(), failure.constData());
        QVERIFY2(run.finishedCleanly(), run.output().constData());

        const QByteArray reply = accountReply(run.simulatorLog());
        QVERIFY2(reply.startsWith(balance + '\n'), reply.constData());
        QCOMPARE(reply.count("bill 29900 Подключение: Кино и сериалы\n"), bills);
        QCOMPARE(reply.contains("\nactive 3 Кино и сериалы\n"), active);
    }
};

QTEST_GUILESS_MAIN(tst_ChannelPackageProcess)
#include "tst_channelpackageprocess.moc"
