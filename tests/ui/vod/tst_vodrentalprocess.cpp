// A film rented in the running program, against the simulator's demo
// operator: scripts/run.sh starts both, the tour plug-in presses the remote
// keys from the home screen to the film's purchase options and its PIN and
// checks each stop, and the simulator's own records (its console's
// "account") say what the operator charged and granted. A rental with the
// right PIN is charged once, billed and listed, and plays; a wrong PIN and
// a price above the balance (refused with code 11) change nothing.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

namespace {

// From the home screen to the SD rental of "Последний маяка" (10262, rule
// 7001, 99 roubles) in the subscription catalogue's new films, and its PIN.
const char s_toThePin[] =
    "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
    "right right ok\tVideoMenu\t10000\tmenu-video\tfocus=OrvZuMenuWindow_List; focus.text=Фильмы\n"
    "right right ok\tMovieSubscription\t10000\tsubscription\tfocus=VodSubscription_CategoryPanel_List; "
    "focus.text=Кино+ подписка\n"
    "down ok\tMovieSubscription\t10000\tnew\tfocus=OrvListView; focus.text=Город героя: Перезагрузка\n"
    "right ok\tMovieSubscription\t10000\tcard\tfocus=OrvZuMovieDetailsWindow_MainButtonBox; focus.text=Подписка за 299 руб.\n"
    "right\tMovieSubscription\t10000\tcard-options\tfocus.text=Способы покупки\n"
    "ok\tPurchaseOptions\t10000\toptions\tfocus.text=Арендовать на 48 часов SD за 99 рублей\n"
    "ok\tMovieSubscription\t10000\tpin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n";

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

int stepCount(const QByteArray &route)
{
    return int(route.count('\n'));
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
        const QByteArray rental(s_toThePin);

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

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray route = toThePin + steps + s_records;
        QFile routeFile(folder.filePath(QStringLiteral("route.tsv")));
        QVERIFY(routeFile.open(QIODevice::WriteOnly));
        routeFile.write(route);
        routeFile.close();
        const QString tour = folder.filePath(QStringLiteral("tour"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_RUN_BUILD"), QStringLiteral(ORV_RUN_BUILD_DIR));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ORV_GRAPHIC_RESOLUTION"), QStringLiteral("HD720"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORV_TOUR_PLUGIN_DIR));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvtour"));
        environment.insert(QStringLiteral("ORV_TOUR_ROUTE"), routeFile.fileName());
        environment.insert(QStringLiteral("ORV_TOUR_FOLDER"), tour);
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.setStandardInputFile(QProcess::nullDevice());
        QByteArray output;
        connect(&run, &QProcess::readyRead, &run, [&] { output += run.readAll(); });
        run.start(QStringLiteral("bash"), {QStringLiteral(ORV_RUN_SCRIPT)});
        QVERIFY(run.waitForStarted(10000));
        const auto field = [&output](const QByteArray &name) {
            const int at = output.indexOf("\n" + name + ": ");
            const int start = at + name.size() + 3;
            const int end = at < 0 ? -1 : output.indexOf('\n', start);
            return end < 0 ? QByteArray() : output.mid(start, end - start).split(' ').value(0);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!field("simulator log").isEmpty(), output.right(4000).constData(), 60000);

        // The script removes its folder as it ends: the log stays readable
        // through the file kept open.
        QFile log(QString::fromLocal8Bit(field("simulator log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QFile console(QString::fromLocal8Bit(field("simulator console")));
        QVERIFY(console.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        if (!commands.isEmpty())
            QCOMPARE(console.write(commands), qint64(commands.size()));

        // Once every step before the last has passed, the records are asked.
        const QString stepsFile = QDir(tour).filePath(QStringLiteral("steps.tsv"));
        const QByteArray beforeRecords = QByteArray::number(stepCount(route) - 1) + '\t';
        const auto stepsSoFar = [&] {
            QFile file(stepsFile);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(stepsSoFar().contains("\n" + beforeRecords) || run.state() == QProcess::NotRunning,
                                  stepsSoFar().constData(), 300000);
        console.write("account\n");
        QVERIFY2(run.waitForFinished(120000), output.right(4000).constData());

        const QByteArray walked = stepsSoFar();
        QVERIFY2(walked.endsWith("# finished\n"), walked.constData());
        for (const QByteArray &line : walked.split('\n')) {
            if (!line.isEmpty() && !line.startsWith('#'))
                QVERIFY2(line.split('\t').value(4) == "ok", line.constData());
        }
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);

        // The account's reply: from its "balance" line to the next request.
        const QByteArray served = log.readAll();
        const int start = served.lastIndexOf("\nbalance ") + 1;
        QVERIFY2(start > 0, served.right(4000).constData());
        QByteArray reply;
        for (const QByteArray &line : served.mid(start).split('\n')) {
            if (!line.startsWith("balance ") && !line.startsWith("bill ") && !line.startsWith("purchased "))
                break;
            reply += line + '\n';
        }
        QCOMPARE(QString::fromUtf8(reply), QString::fromUtf8(records));
        // One purchase request at most, and none without the PIN.
        QCOMPARE(int(served.count("ncdxml/VideoMovie/purchase_no_content")), requests);
    }
};

QTEST_GUILESS_MAIN(tst_VodRentalProcess)
#include "tst_vodrentalprocess.moc"
