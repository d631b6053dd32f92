// A film rented in the running program, against the simulator's demo
// operator: scripts/run.sh starts both, the tour plug-in presses the remote
// keys from the home screen to the film's purchase options and its PIN and
// checks each stop, and the simulator's own records (its console's
// "account") say what the operator charged and granted. A rental with the
// right PIN is charged once, billed and listed, and plays; a wrong PIN and
// a price above the balance (refused with code 11) change nothing.
#include "tourprocess.h"

#include <QtTest/QTest>

namespace {

// From the home screen to the card of "Последний маяка" (10262) in the
// subscription catalogue's new films, which offers the subscription first.
const char s_toTheCard[] =
    "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
    "right right ok\tVideoMenu\t10000\tmenu-video\tfocus=OrvZuMenuWindow_List; focus.text=Фильмы\n"
    "right right ok\tMovieSubscription\t10000\tsubscription\tfocus=VodSubscription_CategoryPanel_List; "
    "focus.text=Кино+ подписка\n"
    "down ok\tMovieSubscription\t10000\tnew\tfocus=OrvListView; focus.text=Город героя: Перезагрузка\n"
    "right ok\tMovieSubscription\t10000\tcard\tfocus=OrvZuMovieDetailsWindow_MainButtonBox; focus.text=Подписка за 299 руб.\n";

// From the card to its purchase options, SD for 99 roubles first.
const char s_toTheOptions[] = "right\tMovieSubscription\t10000\tcard-options\tfocus.text=Способы покупки\n"
                              "ok\tPurchaseOptions\t10000\toptions\tfocus.text=Арендовать на 48 часов SD за 99 рублей\n";

// The SD rental (rule 7001) from the options, to its PIN.
const char s_toTheSdPin[] = "ok\tMovieSubscription\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n";

// From the home screen to the PIN of the premiere "Северный героя" (10012,
// rule 7005, 1999 roubles for ever), dearer than the demo balance.
const char s_toThePremierePin[] =
    "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
    "right right ok\tVideoMenu\t10000\tmenu-video\tfocus=OrvZuMenuWindow_List; focus.text=Фильмы\n"
    "ok\tPopupBanner\t10000\tbanner\t-\n"
    "ok\tVideo\t10000\tcategories\tfocus=Vod_CategoryPanel_List; focus.text=Все фильмы\n"
    "right right\tVideo\t10000\tpremiere\tfocus=OrvListView; focus.text=Северный героя\n"
    "ok\tVideo\t10000\tcard\tfocus=OrvZuMovieDetailsWindow_MainButtonBox; focus.text=Купить HD за 1999 руб.\n"
    "ok\tVideo\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n";

const char s_wrongPin[] = "1 2 3 4\tMovieSubscription\t10000\tpin-typed\tfocus=OrvZuPinDialog_LineEdit; focus.text=****\n"
                          "ok\tMovieSubscription\t10000\tpin-wrong\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n";

// The last step waits for the simulator's account records, which the test
// asks for once the step before it has passed.
const char s_records[] = "wait:500\t-\t60000\trecords\trequest~balance \n";

// Walks the route, asks the account's records before its last step and
// returns the simulator's log once the walk ended with every step passed.
void walkAndAskTheAccount(TourProcess &run, QByteArray *served)
{
    QVERIFY2(run.commandWhenReached(run.stepCount() - 1, "account", 300000), run.steps().constData());
    QVERIFY2(run.waitForFinished(120000), run.output().constData());
    const QByteArray failure = run.firstFailure();
    QVERIFY2(failure.isEmpty(), failure.constData());
    QVERIFY2(run.finishedCleanly(), run.output().constData());
    *served = run.simulatorLog();
}

// The account's reply in the log: from its last "balance" line to the
// next request.
QByteArray accountReply(const QByteArray &served)
{
    const int start = served.lastIndexOf("\nbalance ") + 1;
    QByteArray reply;
    for (const QByteArray &line : served.mid(start > 0 ? start : served.size()).split('\n')) {
        if (!line.startsWith("balance ") && !line.startsWith("bill ") && !line.startsWith("purchased "))
            break;
        reply += line + '\n';
    }
    return reply;
}

// Film purchases of any kind the operator was asked for.
int purchaseRequests(const QByteArray &served)
{
    return int(served.count("ncdxml/VideoMovie/purchase") + served.count("ncdxml/VideoMovie/bonus_purchase"));
}

} // namespace

class tst_VodRentalProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rentalIsChargedOnceOrNotAtAll_data()
    {
        QTest::addColumn<QByteArray>("commands"); // console commands before the rental, or none
        QTest::addColumn<QByteArray>("toThePin"); // from the home screen to the PIN prompt
        QTest::addColumn<QByteArray>("steps");    // after the PIN prompt
        QTest::addColumn<QByteArray>("records");  // the account's records after it
        QTest::addColumn<int>("requests");        // purchase requests the operator received
        const QByteArray rental = QByteArray(s_toTheCard) + s_toTheOptions + s_toTheSdPin;

        QTest::newRow("rented with the PIN: charged, billed, listed, playing")
            << QByteArray() << rental
            << QByteArray("0 0 0 0\tMovieSubscription\t10000\tpin-typed\tfocus=OrvZuPinDialog_LineEdit; focus.text=****\n"
                          "ok\tVideoPlayback\t20000\tplaying\tPlayerManager.state=2; "
                          "PlayerManager.currentUrl~/demo/streams/1.ts; request~ncdxml/VideoMovie/purchase_no_content 200\n"
                          "menu\tMainWindow\t10000\thome-again\tfocus=MainMenu\n"
                          "ok\tVideoMenu\t10000\tvideo-menu\tfocus=OrvZuMenuWindow_List\n"
                          "right right right ok\tPurchasedMovies\t10000\tpurchased\tfocus=Vod_CategoryPanel_List; "
                          "focus.text=Купленные\n"
                          "down right\tPurchasedMovies\t10000\trented\tfocus=OrvListView; focus.text=Последний маяка\n")
            << QByteArray("balance 142100\n"
                          "bill 9900 Последний маяка — Прокат на 48 часов, SD\n"
                          "purchased 10262 7001\n")
            << 1;
        // The operator charges and lists the rental, then the answer is cut:
        // the program finds the rental in the reloaded records.
        QTest::newRow("answer lost after the charge: bought and charged once")
            << QByteArray("fault VideoMovie/purchase_no_content handled-reset\n") << rental
            << QByteArray(
                   "0 0 0 0\tMovieSubscription\t10000\tpin-typed\tfocus=OrvZuPinDialog_LineEdit; focus.text=****\n"
                   "ok\tMovieSubscription\t30000\tanswer-lost\tfocus=OrvZuMovieDetailsWindow_MainButtonBox; focus.text=Смотреть; "
                   "request~ncdxml/VideoMovie/purchase_no_content 200\n"
                   "menu\tMainWindow\t10000\thome-again\tfocus=MainMenu\n"
                   "ok\tVideoMenu\t10000\tvideo-menu\tfocus=OrvZuMenuWindow_List\n"
                   "right right right ok\tPurchasedMovies\t10000\tpurchased\tfocus=Vod_CategoryPanel_List; "
                   "focus.text=Купленные\n"
                   "down right\tPurchasedMovies\t10000\trented\tfocus=OrvListView; focus.text=Последний маяка; "
                   "MovieFrame/OrvListView.count=1\n")
            << QByteArray("balance 142100\n"
                          "bill 9900 Последний маяка — Прокат на 48 часов, SD\n"
                          "purchased 10262 7001\n")
            << 1;
        QTest::newRow("wrong PIN: nothing asked, nothing charged")
            << QByteArray() << rental << QByteArray(s_wrongPin) << QByteArray("balance 152000\n") << 0;
        // Each wrong entry is asked again; the third locks the prompt out,
        // and a purchase tried meanwhile asks nothing.
        QTest::newRow("three wrong PINs: locked out, nothing asked or charged")
            << QByteArray() << rental
            << QByteArray(s_wrongPin)
                   + "1 2 3 4 ok 1 2 3 4\tMovieSubscription\t10000\tpin-wrong-2\tfocus=OrvZuPinDialog_LineEdit; "
                   + "focus.text=****; OrvZuPinDialog_WrongEntryLabel.visible=true\n"
                   + "ok\tMovieSubscription\t10000\tlocked-out\tfocus=OrvZuMessageDialog_ButtonBox; "
                   + "OrvZuMessageDialog_MessageLabel.text~PIN-код введён неверно несколько раз. Повторите через 30 с.\n"
                   + "ok ok\tPurchaseOptions\t10000\toptions-again\tfocus.text=Арендовать на 48 часов SD за 99 рублей\n"
                   + "ok\tMovieSubscription\t10000\tstill-locked\tfocus=OrvZuMessageDialog_ButtonBox; "
                   + "OrvZuMessageDialog_MessageLabel.text~Повторите через\n"
            << QByteArray("balance 152000\n") << 0;
        QTest::newRow("price above the balance: refused, nothing charged or added")
            << QByteArray("balance 50\n") << rental
            << QByteArray("0 0 0 0\tMovieSubscription\t10000\tpin-typed\tfocus=OrvZuPinDialog_LineEdit; focus.text=****\n"
                          "ok\tMovieSubscription\t10000\trefused\tfocus=OrvZuMessageDialog_ButtonBox; "
                          "focus.text=Пополнить счёт; OrvZuMessageDialog_MessageLabel.text~Покупка стоит 99.00 руб., "
                          "а на Вашем счёте 50.00 руб.; request~ncdxml/VideoMovie/purchase_no_content 200\n"
                          "right ok\tMovieSubscription\t10000\tnot-bought\tfocus=OrvZuMovieDetailsWindow_MainButtonBox; "
                          "focus.text=Способы покупки\n")
            << QByteArray("balance 5000\n") << 1;
        // The demo's own premiere costs more than its balance: the refusal
        // names both and offers the top-up.
        QTest::newRow("premiere above the demo balance: refused with price and balance")
            << QByteArray() << QByteArray(s_toThePremierePin)
            << QByteArray("0 0 0 0\tVideo\t10000\tpin-typed\tfocus=OrvZuPinDialog_LineEdit; focus.text=****\n"
                          "ok\tVideo\t20000\trefused\tfocus=OrvZuMessageDialog_ButtonBox; focus.text=Пополнить счёт; "
                          "OrvZuMessageDialog_MessageLabel.text~Покупка стоит 1999.00 руб., а на Вашем счёте 1520.00 руб.; "
                          "request~ncdxml/VideoMovie/purchase_no_content 200\n")
            << QByteArray("balance 152000\n") << 1;
    }

    void rentalIsChargedOnceOrNotAtAll()
    {
        QFETCH(QByteArray, commands);
        QFETCH(QByteArray, toThePin);
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, records);
        QFETCH(int, requests);

        TourProcess run(toThePin + steps + s_records);
        QVERIFY2(run.start(), run.output().constData());
        for (const QByteArray &line : commands.split('\n')) {
            if (!line.isEmpty())
                QVERIFY(run.command(line));
        }
        QByteArray served;
        walkAndAskTheAccount(run, &served);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QString::fromUtf8(accountReply(served)), QString::fromUtf8(records));
        // One purchase request at most, and none without the PIN.
        QCOMPARE(int(served.count("ncdxml/VideoMovie/purchase_no_content")), requests);
    }

    // Each way "Способы покупки" lists buys that way: the request names its
    // usage rule (or goes to the bonus service), and the bill its price.
    void chosenOptionIsTheOneBought_data()
    {
        QTest::addColumn<QByteArray>("choice");  // from the options to the PIN
        QTest::addColumn<QByteArray>("request"); // the purchase service asked once
        QTest::addColumn<QByteArray>("records"); // the account's records after it

        QTest::newRow("HD rental for 149 roubles")
            << QByteArray("down\tPurchaseOptions\t10000\thd\tfocus.text=Арендовать на 48 часов HD за 149 рублей\n"
                          "ok\tMovieSubscription\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; "
                          "OrvZuPinDialog_HintLabel.text~в течение 48 часов, стоимость аренды составит 149 рублей\n")
            << QByteArray("ncdxml/VideoMovie/purchase_no_content")
            << QByteArray("balance 137100\n"
                          "bill 14900 Последний маяка — Прокат на 48 часов, HD\n"
                          "purchased 10262 7002\n");
        QTest::newRow("rental for 150 bonus points: no money")
            << QByteArray("down down\tPurchaseOptions\t10000\tbonus\tfocus.text=Арендовать на 48 часов за 150 бонусов\n"
                          "ok\tMovieSubscription\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; "
                          "OrvZuPinDialog_HintLabel.text~в течение 48 часов, стоимость аренды составит 150 бонусов\n")
            << QByteArray("ncdxml/VideoMovie/bonus_purchase")
            << QByteArray("balance 152000\n"
                          "purchased 10262 \n");
    }

    void chosenOptionIsTheOneBought()
    {
        QFETCH(QByteArray, choice);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, records);

        TourProcess run(QByteArray(s_toTheCard) + s_toTheOptions + choice + "0 0 0 0 ok\tVideoPlayback\t20000\tplaying\t"
                        + "PlayerManager.state=2; PlayerManager.currentUrl~/demo/streams/; request~" + request + " 200\n"
                        + s_records);
        QVERIFY2(run.start(), run.output().constData());
        QByteArray served;
        walkAndAskTheAccount(run, &served);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QString::fromUtf8(accountReply(served)), QString::fromUtf8(records));
        QCOMPARE(purchaseRequests(served), 1);
        QCOMPARE(int(served.count(request)), 1);
    }

    // The subscription the card offers first is paid once and held; the
    // film then plays, back in the list the film is still the one chosen,
    // and another film of its package plays without a price.
    void subscriptionOpensEveryFilmOfItsPackage()
    {
        TourProcess run(QByteArray(s_toTheCard)
                        + "ok\tServiceCard\t10000\tservice-card\tfocus=OrvTextBrowserWindow_ButtonBox_0; "
                          "focus.text=Подключить (299 рублей в 1 месяц)\n"
                          "ok\tServiceCard\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n"
                          "0 0 0 0 ok\tServiceCard\t20000\tconfirm\tfocus=OrvZuMessageDialog_ButtonBox; focus.text=Согласен; "
                          "OrvZuMessageDialog_MessageLabel.text=Добавить услугу?\n"
                          "ok\tVideoPlayback\t20000\tplaying\tPlayerManager.state=2; PlayerManager.currentUrl~/demo/streams/; "
                          "request~ServiceAccount/subscribe_on 200\n"
                          "back\tMovieSubscription\t20000\tlist\tfocus=OrvListView; focus.text=Последний маяка\n"
                          "left ok\tMovieSubscription\t10000\tother-card\tfocus=OrvZuMovieDetailsWindow_MainButtonBox; "
                          "focus.text=Смотреть; OrvZuMovieDetailsWindow_QLabel.text=Город героя: Перезагрузка\n"
                          "ok\tVideoPlayback\t20000\tother-playing\tPlayerManager.state=2; "
                          "PlayerManager.currentUrl~/demo/streams/; request~/demo/streams/\n"
                        + s_records);
        QVERIFY2(run.start(), run.output().constData());
        QByteArray served;
        walkAndAskTheAccount(run, &served);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QString::fromUtf8(accountReply(served)),
                 QStringLiteral("balance 122100\nbill 29900 Подключение: Кино+ подписка\n"));
        QVERIFY2(served.contains("\nactive 103 Кино+ подписка\n"), served.right(2000).constData());
        QCOMPARE(int(served.count("ncdxml/ServiceAccount/subscribe_on")), 1);
        QCOMPARE(purchaseRequests(served), 0);
    }
};

QTEST_GUILESS_MAIN(tst_VodRentalProcess)
#include "tst_vodrentalprocess.moc"
