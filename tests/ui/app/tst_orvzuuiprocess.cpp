#include "sdpsimulator.h"
#include "sdptestca.h"

#include <QTest>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The real program, started as a process on the offscreen platform: it
// comes up through the application object, shows the loading screen and
// keeps running until it is killed; against the platform simulator it
// walks the start chain to its first screen.
// The program's environment: offscreen, in the folder, every module logging
// at the level, at the resolution.
QProcessEnvironment programEnvironment(const QString &folder, const QString &level, const QString &resolution)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORV_APP_CURRENT_PATH"), folder);
    environment.insert(QStringLiteral("ORV_DEBUG_LEVEL"), level);
    environment.insert(QStringLiteral("ORV_DEBUG_MODULES"), QStringLiteral("all"));
    environment.insert(QStringLiteral("ORV_GRAPHIC_RESOLUTION"), resolution);
    return environment;
}

// The simulator program serving its demo operator over TLS, and the program
// against it; with the remote, the keyboard plug-in reads a FIFO in the
// program's folder as its input device. Both processes end with the run.
struct DemoRun
{
    QProcess serve;
    QByteArray served;
    QHash<QByteArray, QByteArray> fields; // "name: value" lines of the simulator
    QTemporaryDir folder;
    QProcess program;
    QByteArray output;
    qsizetype home = 0;                   // the output once the home screen shows and a channel plays
    int remote = -1;                      // the writing end of the plug-in's FIFO
    QHash<QByteArray, quint32> scanCodes; // button name to the code the kernel reports

    ~DemoRun()
    {
        for (QProcess *process : {&program, &serve}) {
            process->kill();
            process->waitForFinished(10000);
        }
        if (remote >= 0)
            ::close(remote);
    }

    // The scan codes of the remote in a LIRC file: pre_data and code, bit
    // order reversed, as the plug-in's receiver reports them.
    bool readRemote(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        quint32 preData = 0;
        bool inCodes = false;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QList<QByteArray> words = raw.simplified().split(' ');
            if (words.first() == "pre_data")
                preData = words.value(1).toUInt(nullptr, 16);
            else if (words.first() == "begin" || words.first() == "end")
                inCodes = words.first() == "begin" && words.value(1) == "codes";
            else if (inCodes && words.size() >= 2)
                scanCodes.insert(words.first(), reverseBits((preData << 16) | (words.value(1).toUInt(nullptr, 16) & 0xFFFFu)));
        }
        return !scanCodes.isEmpty();
    }

    static quint32 reverseBits(quint32 value)
    {
        quint32 result = 0;
        for (int i = 0; i < 32; ++i, value >>= 1)
            result = (result << 1) | (value & 1u);
        return result;
    }

    // A press and a release of the button, as the input device reports them.
    bool press(const QByteArray &button)
    {
        if (remote < 0 || !scanCodes.contains(button))
            return false;
        for (int value : {1, 0}) {
            input_event records[3] = {};
            records[0].type = EV_MSC;
            records[0].code = MSC_SCAN;
            records[0].value = qint32(scanCodes.value(button));
            records[1].type = EV_KEY;
            records[1].code = KEY_OK;
            records[1].value = value;
            records[2].type = EV_SYN;
            if (::write(remote, records, sizeof(records)) != ssize_t(sizeof(records)))
                return false;
        }
        return true;
    }

    // Waits until the module is activated and its screen shown.
    bool waitForScreen(qsizetype *from, const QByteArray &module)
    {
        return waitForLine(from, {"activateModule", "name: \"" + module + '"'})
               && waitForLine(from, {"SUBWINDOW_MANAGER: notified subwindow order has been changed."});
    }

    // Waits for a log line after *from that holds every part; on success
    // *from moves past that line.
    bool waitForLine(qsizetype *from, const QByteArrayList &parts, int timeout = 60000)
    {
        const auto found = [&] {
            for (qsizetype start = *from; start < output.size();) {
                const qsizetype end = output.indexOf('\n', start);
                if (end < 0)
                    return false;
                const QByteArray line = output.mid(start, end - start);
                start = end + 1;
                if (std::all_of(parts.cbegin(), parts.cend(), [&line](const QByteArray &part) { return line.contains(part); })) {
                    *from = start;
                    return true;
                }
            }
            return false;
        };
        return QTest::qWaitFor(found, timeout);
    }
};

class tst_OrvZuUIProcess : public QObject
{
    Q_OBJECT
private:
    static bool mainThreadSleeps(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        // "pid (name) S ...": the state follows the closing parenthesis.
        const int close = text.lastIndexOf(')');
        return close > 0 && text.mid(close + 2, 1) == "S";
    }

    // The children of a process with the given command name.
    static QList<qint64> childrenNamed(qint64 pid, const QByteArray &name)
    {
        QList<qint64> found;
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!children.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray &child : children.readAll().split(' ')) {
            const qint64 id = child.trimmed().toLongLong();
            if (id <= 0)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(id));
            if (comm.open(QIODevice::ReadOnly) && (name.isEmpty() || comm.readAll().trimmed() == name))
                found << id;
        }
        return found;
    }

    // Runs the driver that closes its window once started, to its end: a
    // normal exit with status 0; its output in *output.
    static void runClosingDriver(const QProcessEnvironment &environment, QByteArray *output)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(ORV_ZUUI_CLOSING_DRIVER), QStringList());
        QVERIFY(process.waitForStarted(10000));
        const auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(10000);
            }
        });
        QVERIFY(process.waitForFinished(60000));
        *output = process.readAll();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(output->contains("start-up returned 0\n"), output->right(4000).constData());
        QCOMPARE(process.exitCode(), 0);
    }

    // Starts the simulator program and the program against its demo
    // operator, at debug level, up to its home screen with the default
    // channel playing; with the remote, the keyboard plug-in reads the
    // run's FIFO.
    static void startOnTheDemoOperator(DemoRun &run, bool withRemote, const QByteArray &moreSettings = QByteArray())
    {
        QObject::connect(&run.serve, &QProcess::readyReadStandardOutput, &run.serve,
                         [&run] { run.served += run.serve.readAllStandardOutput(); });
        run.serve.start(QStringLiteral(SDPSIMULATOR_SERVE), {QStringLiteral("--tls")});
        QVERIFY(run.serve.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(run.served.contains("client key: "), 60000);
        for (const QByteArray &line : run.served.split('\n')) {
            const int colon = line.indexOf(": ");
            if (colon > 0)
                run.fields.insert(line.left(colon), line.mid(colon + 2).trimmed());
        }

        QVERIFY(run.folder.isValid());
        QFile settings(run.folder.filePath(QStringLiteral("settings.cfg")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        const QHash<QByteArray, QByteArray> &fields = run.fields;
        settings.write("[Connection]\nsdpAddress = " + fields.value("platform address") + "\nsdpCacheAddress = "
                       + fields.value("cache address") + "\nbackupDHCPSettigsServer = " + fields.value("pre-authorization")
                       + "\ntlsCaCertificates = " + fields.value("CA certificate")
                       + "\ntlsClientCertificate = " + fields.value("client certificate")
                       + "\ntlsClientKey = " + fields.value("client key") + "\n" + moreSettings);
        settings.close();
        const QString programFolder = QFileInfo(QStringLiteral(ORV_ZUUI_BINARY)).absolutePath();
        QFile::link(programFolder + QStringLiteral("/hd.rcc"), run.folder.filePath(QStringLiteral("hd.rcc")));

        QProcessEnvironment environment = programEnvironment(run.folder.path(), QStringLiteral("3"), QStringLiteral("HD720"));
        if (withRemote) {
            const QString lircd = QStringLiteral(ORV_TEST_FIXTURES "/rcukeyboard/navigation.lircd.conf");
            QVERIFY(run.readRemote(lircd));
            const QByteArray fifo = QFile::encodeName(run.folder.filePath(QStringLiteral("event0")));
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            // Read-write, so that opening does not wait for the plug-in.
            run.remote = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(run.remote >= 0);
            environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORV_PLUGIN_DIR));
            // Held keys repeat only after a minute: a loaded machine's late
            // release is not a held key.
            environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                               QStringLiteral("brcmkbd:delay=60000ms:evdev=%1:lircd=%2").arg(QFile::decodeName(fifo), lircd));
        }
        run.program.setProcessEnvironment(environment);
        run.program.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&run.program, &QProcess::readyRead, &run.program, [&run] { run.output += run.program.readAll(); });
        run.program.start(QStringLiteral(ORV_ZUUI_BINARY), QStringList());
        QVERIFY(run.program.waitForStarted(10000));
        QTRY_VERIFY2_WITH_TIMEOUT(run.output.contains("first screen: \"MainWindow\""), run.output.right(8000).constData(),
                                  120000);
        QVERIFY(run.waitForScreen(&run.home, "MainWindow"));
        QVERIFY2(run.waitForLine(&run.home, {"Started playing", "with main player"}), run.output.right(8000).constData());
    }

private Q_SLOTS:
    void startsAndKeepsRunning_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QByteArray>("resolution");
        QTest::addColumn<bool>("infoShown");
        QTest::addColumn<QString>("screen"); // the resolution's name and size in the start line
        QTest::newRow("info, 720p") << QByteArray("2") << QByteArray("HD720") << true << "HD720 1280x720";
        QTest::newRow("debug, 1080p") << QByteArray("3") << QByteArray("HD1080") << true << "HD1080 1920x1080";
        QTest::newRow("info, standard definition") << QByteArray("2x") << QByteArray("SD") << true << "SD576 720x576";
        QTest::newRow("level without digits hides info") << QByteArray("abc") << QByteArray("HD720") << false << "";
    }

    void startsAndKeepsRunning()
    {
        QFETCH(QByteArray, level);
        QFETCH(QByteArray, resolution);
        QFETCH(bool, infoShown);
        QFETCH(QString, screen);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile settings(folder.filePath(QStringLiteral("settings.cfg")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // A line without a value: the configuration reader names it.
        settings.write("[Profile]\nlocale = en\nmarker_of_the_test_folder\n");
        settings.close();

        const QProcessEnvironment environment =
            programEnvironment(folder.path(), QString::fromLatin1(level), QString::fromLatin1(resolution));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&process, &QProcess::readyRead, this, [&] { output += process.readAll(); });
        process.start(QStringLiteral(ORV_ZUUI_BINARY), QStringList());
        QVERIFY(process.waitForStarted(10000));
        // Killed on every way out, failures included.
        const auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(10000);
            }
        });

        const QString programFolder = QFileInfo(QStringLiteral(ORV_ZUUI_BINARY)).absolutePath();
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("Current path:"), 30000);
        if (infoShown) {
            QTRY_VERIFY_WITH_TIMEOUT(output.contains("APP_CONTROLLER:"), 30000);
            QVERIFY2(output.contains("ZUUI:"), output.constData());
            QVERIFY(output.contains("resolution " + screen.toLatin1()));
            QVERIFY(output.contains("loading screen activated"));
            QVERIFY(output.contains("marker_of_the_test_folder"));
        } else {
            // The event loop has run its first turn once the program idles.
            QTRY_VERIFY_WITH_TIMEOUT(mainThreadSleeps(process.processId()), 30000);
            output += process.readAll();
            QVERIFY2(!output.contains("ZUUI:"), output.constData());
            QVERIFY(!output.contains("APP_CONTROLLER:"));
        }
        QVERIFY2(output.contains(QByteArray("Current path: \"") + programFolder.toLocal8Bit() + '"'), output.constData());
        QCOMPARE(process.state(), QProcess::Running);

        process.kill();
        QVERIFY(process.waitForFinished(10000));
    }

    // Closing the main window ends the event loop; the window, the remote-log
    // controller, the context and the application object then end in turn,
    // without a crash or a warning, and start-up returns 0.
    void endsCleanlyWhenItsWindowCloses()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QProcessEnvironment environment = programEnvironment(folder.path(), QStringLiteral("2"), QStringLiteral("HD720"));

        QByteArray output;
        runClosingDriver(environment, &output);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(output.contains("loading screen activated"), output.constData());
        for (const char *fault : {"QObject::", "QWidget::", "QBasicTimer", "QSocketNotifier", "Timers cannot"})
            QVERIFY2(!output.contains(fault), output.constData());
    }

    // Settings saved in one run are there in the next: the first run saves
    // them and restarts through the controller (as a location change does),
    // a second process over the same files reads them back.
    void settingsSurviveARestart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment environment = programEnvironment(folder.path(), QStringLiteral("2"), QStringLiteral("HD720"));
        environment.insert(QStringLiteral("DRALOSDK_PERSISTENT_ENV"), folder.filePath(QStringLiteral("persistent.env")));
        QByteArray output;
        for (const char *mode : {"write", "read"}) {
            environment.insert(QStringLiteral("ORV_DRIVER_SETTINGS"), QLatin1String(mode));
            runClosingDriver(environment, &output);
            if (QTest::currentTestFailed())
                return;
        }
        for (const char *line :
             {"setting screenMargin=3\n", "setting exclusiveRCU=ir\n", "setting weatherCity=27\n", "setting vodsortorder=2\n"})
            QVERIFY2(output.contains(line), output.right(4000).constData());
    }

    // Started in a network namespace of its own (a downed loopback only),
    // the chain waits for the network on the network settings screen,
    // behind the reboot notice. Needs root and util-linux's unshare.
    void waitsForTheNetworkOnItsSettingsScreen()
    {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("needs unshare (util-linux)");
        if (::geteuid() != 0)
            QSKIP("needs root for a network namespace");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile settings(folder.filePath(QStringLiteral("settings.cfg")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Profile]\nlocale = en\n");
        settings.close();

        const QProcessEnvironment environment = programEnvironment(folder.path(), QStringLiteral("3"), QStringLiteral("HD720"));
        const QString shots = folder.filePath(QStringLiteral("shots"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&process, &QProcess::readyRead, this, [&] { output += process.readAll(); });
        process.start(unshare, {QStringLiteral("--net"), QStringLiteral("--"), QStringLiteral(ORV_ZUUI_BINARY),
                                QStringLiteral("--screenshots"), shots, QStringLiteral("--screenshots-exit")});
        QVERIFY(process.waitForStarted(10000));
        const auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(10000);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 90000);
        output += process.readAll();

        if (output.contains("unshare failed"))
            QSKIP("no network namespace here");
        QVERIFY2(output.contains("load state 1 "), output.constData());
        QVERIFY2(output.contains("start chain waits: \"no network\""), output.constData());
        bool settingsActivated = false;
        for (const QByteArray &line : output.split('\n'))
            settingsActivated = settingsActivated || (line.contains("activateModule") && line.contains("NetworkSettings"));
        QVERIFY2(settingsActivated, output.constData());
        QVERIFY2(!output.contains("load state 2 "), output.constData());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, output.right(8000).constData());
    }

    // The standalone simulator's managed box: load state 10, "MainWindow"
    // as the first screen, a picture of it, and status 0 with
    // --screenshots-exit.
    void reachesTheFirstScreenOnTheSimulator()
    {
        SdpTestCa ca;
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        SdpSimulator platform;
        QVERIFY(platform.listenTls(ca.serverConfiguration(true)));
        SdpSimulator preauth;
        QVERIFY(preauth.listen());
        for (SdpSimulator *simulator : {&platform, &preauth}) {
            simulator->loadSampleData();
            simulator->loadStandaloneRoutes();
            simulator->loadStartupFiles();
            QVERIFY(simulator->loadScenario(QStringLiteral("managed")));
        }

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile settings(folder.filePath(QStringLiteral("settings.cfg")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        QByteArray text = "[Connection]\n";
        text += "sdpAddress = " + platform.address().toEncoded() + "\n";
        text += "sdpCacheAddress = " + platform.cacheAddress().toEncoded() + "\n";
        text += "backupDHCPSettigsServer = " + preauth.rootUrl().resolved(QUrl(QStringLiteral("preauth/config.xml"))).toEncoded()
                + "\n";
        text += "tlsCaCertificates = " + ca.path(QStringLiteral("ca.pem")).toUtf8() + "\n";
        text += "tlsClientCertificate = " + ca.path(QStringLiteral("client.pem")).toUtf8() + "\n";
        text += "tlsClientKey = " + ca.path(QStringLiteral("client.key")).toUtf8() + "\n";
        settings.write(text);
        settings.close();
        // The local style bundle lives beside the program.
        const QString programFolder = QFileInfo(QStringLiteral(ORV_ZUUI_BINARY)).absolutePath();
        QFile::link(programFolder + QStringLiteral("/hd.rcc"), folder.filePath(QStringLiteral("hd.rcc")));

        const QProcessEnvironment environment = programEnvironment(folder.path(), QStringLiteral("2"), QStringLiteral("HD720"));
        const QString shots = folder.filePath(QStringLiteral("shots"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&process, &QProcess::readyRead, this, [&] { output += process.readAll(); });
        process.start(QStringLiteral(ORV_ZUUI_BINARY),
                      {QStringLiteral("--screenshots"), shots, QStringLiteral("--screenshots-exit")});
        QVERIFY(process.waitForStarted(10000));
        const auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(10000);
            }
        });
        // The simulators answer from this process's event loop.
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 90000);
        output += process.readAll();

        QVERIFY2(output.contains("load state 10 Loaded"), output.constData());
        QVERIFY2(output.contains("first screen: \"MainWindow\""), output.constData());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // The end of the output says why the program failed on its way out.
        QVERIFY2(process.exitCode() == 0, output.right(8000).constData());
        const QStringList pictures = QDir(shots).entryList({QStringLiteral("*-first-screen.png")}, QDir::Files);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(QFileInfo(QDir(shots).filePath(pictures.first())).size() > 0);
    }

    // The run script over this build tree: once the program shows its first
    // screen, a push line written to the simulator's console FIFO reaches
    // the application controller, which logs the command at Info (the
    // level the program runs with here); an account-state line queues its
    // notice, logged at Info with the notice's id.
    void pushLineFromTheConsoleReachesTheController()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_RUN_BUILD"), QStringLiteral(ORV_RUN_BUILD_DIR));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ORV_DEBUG_LEVEL"), QStringLiteral("2"));
        environment.insert(QStringLiteral("ORV_DEBUG_MODULES"), QStringLiteral("all"));

        QProcess script;
        script.setProcessEnvironment(environment);
        script.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&script, &QProcess::readyRead, this, [&] { output += script.readAll(); });
        script.start(QStringLiteral("bash"), {QStringLiteral(ORV_RUN_SCRIPT)});
        QVERIFY(script.waitForStarted(10000));
        // On every way out: the program ends, so the script stops the
        // simulator and removes its folder; what still runs then is killed.
        const auto killer = qScopeGuard([&script] {
            if (script.state() == QProcess::NotRunning)
                return;
            for (qint64 program : childrenNamed(script.processId(), QByteArrayLiteral("OrvZuUI")))
                ::kill(pid_t(program), SIGTERM);
            if (script.waitForFinished(10000))
                return;
            for (qint64 child : childrenNamed(script.processId(), QByteArray()))
                ::kill(pid_t(child), SIGKILL);
            script.kill();
            script.waitForFinished(10000);
        });

        QTRY_VERIFY_WITH_TIMEOUT(output.contains("first screen: \"MainWindow\""), 90000);
        const int console = output.indexOf("simulator console: ");
        QVERIFY2(console >= 0, output.constData());
        const int start = console + int(strlen("simulator console: "));
        const QString fifo = QString::fromLocal8Bit(output.mid(start, output.indexOf(' ', start) - start));
        QFile pipe(fifo);
        QVERIFY2(pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered), qPrintable(fifo));
        QVERIFY(pipe.write("push command?commandType=Control&commandName=reloadTextEvents\n") > 0);
        pipe.close();

        const auto dispatched = [&output] {
            for (const QByteArray &line : output.split('\n')) {
                if (line.contains("APP_CONTROLLER:") && line.contains("push command") && line.contains("reloadTextEvents"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(dispatched(), output.constData(), 30000);

        // The platform's account-state push: the account monitor takes the
        // state and the controller queues the self-block notice. The paired
        // devices poll the same simulator; a line that reaches only their
        // poll (the push channel reconnecting just then) is sent again. The
        // state changes once however often it comes.
        const auto noticed = [&output] {
            for (const QByteArray &line : output.split('\n')) {
                if (line.contains("APP_CONTROLLER:") && line.contains("notice queued: id ACCOUNT_STATE_SELFBLOCKED"))
                    return true;
            }
            return false;
        };
        for (int attempt = 0; attempt < 6; ++attempt) {
            QVERIFY2(pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered), qPrintable(fifo));
            QVERIFY(pipe.write("push command?commandType=Control&commandName=updateStatus&state=SELFBLOCKED\n") > 0);
            pipe.close();
            if (QTest::qWaitFor(noticed, 10000))
                break;
        }
        QVERIFY2(noticed(), output.constData());

        // The program ends; the script then stops the simulator and ends.
        const QList<qint64> children = childrenNamed(script.processId(), QByteArray());
        const QList<qint64> programs = childrenNamed(script.processId(), QByteArrayLiteral("OrvZuUI"));
        QCOMPARE(programs.size(), 1);
        QCOMPARE(children.size(), 2);
        QCOMPARE(::kill(pid_t(programs.first()), SIGTERM), 0);
        QVERIFY(script.waitForFinished(30000));
        for (qint64 child : children)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(child)));
    }

    // The program against the simulator program's demo operator, from start
    // to the first screen and 30 s of its time beyond: every request gets a
    // real answer (none unknown, none a generated stand-in), the line-up,
    // today's guide and the catalogue load, and the default channel's
    // address reaches the device player.
    void runsOnTheDemoOperator()
    {
        DemoRun run;
        startOnTheDemoOperator(run, false);
        if (QTest::currentTestFailed())
            return;
        QProcess &serve = run.serve;
        const QByteArray &served = run.served;
        const QByteArray &output = run.output;
        const QHash<QByteArray, QByteArray> &fields = run.fields;

        // Log lines begin with the program's own time, "yy.MM.dd hh:mm:ss.zzz".
        const auto stamp = [](const QByteArray &line) {
            return QDateTime::fromString(QString::fromLatin1(line.left(21)), QStringLiteral("yy.MM.dd hh:mm:ss.zzz"));
        };
        QDateTime firstScreen;
        const auto shown = [&] {
            for (const QByteArray &line : output.split('\n')) {
                if (line.contains("first screen: \"MainWindow\"")) {
                    firstScreen = stamp(line);
                    return firstScreen.isValid();
                }
            }
            return false;
        };
        QVERIFY2(QTest::qWaitFor(shown, 120000), output.right(8000).constData());
        // 30 s of the program's time: a line stamped that late.
        const auto later = [&] {
            for (const QByteArray &line : output.split('\n')) {
                const QDateTime at = stamp(line);
                if (at.isValid() && firstScreen.msecsTo(at) >= 30000)
                    return true;
            }
            return false;
        };
        // The program logs what it does; a push line now and then makes
        // sure it has something to log when it idles.
        for (int round = 0; round < 60 && !later(); ++round) {
            serve.write("push command?commandType=Control&commandName=reloadTextEvents\n");
            if (QTest::qWaitFor(later, 5000))
                break;
        }
        QVERIFY2(later(), output.right(8000).constData());
        QCOMPARE(run.program.state(), QProcess::Running);

        // "GET /path 200": none unknown (404), none a stand-in.
        int answered = 0;
        for (const QByteArray &line : served.split('\n')) {
            if (!line.startsWith("GET ") && !line.startsWith("POST "))
                continue;
            ++answered;
            QVERIFY2(!line.endsWith(" 404") && !line.endsWith(" stand-in"), line.constData());
        }
        QVERIFY(answered > 100);

        const auto number = [&output](const QByteArray &before, const QByteArray &after) {
            const int at = output.indexOf(before);
            if (at < 0)
                return -1;
            const int start = at + before.size();
            return output.mid(start, output.indexOf(after, start) - start).trimmed().toInt();
        };
        QVERIFY2(number("Channel loading finished. ", " channels loaded") >= 200, output.constData());
        QVERIFY2(number("EPG loading for ", " channels for date") >= 200, output.constData());
        QVERIFY(output.contains("onEpgLoaded() epg loaded"));
        QVERIFY(number("movies count: ", "\n") >= 300);
        // The catalogue's 20 and the demo's short serial.
        QCOMPARE(number("serials count: ", "\n"), 21);
        // The default channel's address, on the simulator's stream host.
        const QByteArray root = QUrl(QString::fromUtf8(fields.value("media address"))).toEncoded();
        QVERIFY2(output.contains("Stream \"" + root + "demo/streams/"), output.right(8000).constData());
    }

    // From the first screen, by remote keys through the keyboard plug-in:
    // OK on each main-menu entry, from the first along Right, opens that
    // entry's screen, and Back returns to the home screen.
    void remoteOpensEveryMainMenuEntry()
    {
        DemoRun run;
        startOnTheDemoOperator(run, true);
        if (QTest::currentTestFailed())
            return;
        qsizetype at = run.home;
        // The demo operator's box: every default entry, and radio for its
        // device type.
        const QByteArrayList modules{"TV", "EPG", "VideoMenu", "Service", "Internet", "Devices", "RadioPoints", "Settings"};
        for (int i = 0; i < modules.size(); ++i) {
            // The first entry is the default one: Left stops there.
            QVERIFY(run.press(i == 0 ? "left" : "right"));
            QVERIFY(run.press("ok"));
            QVERIFY2(run.waitForScreen(&at, modules.at(i)), run.output.right(8000).constData());
            QVERIFY(run.press("back"));
            QVERIFY2(run.waitForScreen(&at, "MainWindow"), run.output.right(8000).constData());
        }
        QVERIFY2(!run.output.contains("module without a view"), run.output.constData());
    }

    // Keys reach the program through the plug-in after a notice was shown
    // and closed, and after standby and wake by the power key.
    void remoteKeysArriveAfterANoticeAndAfterStandby()
    {
        DemoRun run;
        startOnTheDemoOperator(run, true);
        if (QTest::currentTestFailed())
            return;
        qsizetype at = run.home;
        const QByteArrayList homeTookKey{"ActionDispatcher::dispatch", "\"MainWindow\" action string:"};

        // Standby stops the channel; the waking key passes the standby
        // filter and the channel plays again.
        QVERIFY(run.press("power"));
        QVERIFY(run.waitForLine(&at, {"Stopped playing", "with main player"}));
        QVERIFY(run.waitForLine(&at, {"logPowerStateChangeReason"}));
        QVERIFY(run.press("power"));
        QVERIFY2(run.waitForLine(&at, {"STANDBY_KBD_FILTER: Forward standby key"}), run.output.right(8000).constData());
        QVERIFY(run.waitForLine(&at, {"PL_MANAGER: Play Live for channel"}));
        QVERIFY(run.press("ok"));
        QVERIFY2(run.waitForLine(&at, homeTookKey), run.output.right(8000).constData());
        QVERIFY(run.waitForScreen(&at, "TV"));
        QVERIFY(run.press("back"));
        QVERIFY(run.waitForScreen(&at, "MainWindow"));

        // The platform's account-state push opens a notice with the focus;
        // OK closes it. The push is sent again while it reaches only the
        // paired devices' poll.
        const qsizetype beforeNotice = at;
        bool queued = false;
        for (int attempt = 0; attempt < 6 && !queued; ++attempt) {
            run.serve.write("push command?commandType=Control&commandName=updateStatus&state=SELFBLOCKED\n");
            queued = run.waitForLine(&at, {"notice queued: id ACCOUNT_STATE_SELFBLOCKED"}, 10000);
        }
        QVERIFY2(queued, run.output.right(8000).constData());
        qsizetype shown = beforeNotice;
        QVERIFY(run.waitForLine(&shown, {"focus was set to", "NotificationMessageBox"}));
        at = qMax(at, shown);
        QVERIFY(run.press("ok"));
        QVERIFY(run.waitForLine(&at, {"SUBWINDOW_MANAGER: notified subwindow order has been changed."}));
        QVERIFY(run.press("ok"));
        QVERIFY2(run.waitForLine(&at, homeTookKey), run.output.right(8000).constData());
    }

    // Zapping in the TV screen, three channels by number and then by
    // channel up and down: each channel's address reaches the device
    // player, the SDK opens it, and the TV window follows the channel.
    void remoteZapsChannelsInTheTvScreen()
    {
        DemoRun run;
        startOnTheDemoOperator(run, true);
        if (QTest::currentTestFailed())
            return;
        qsizetype at = run.home;
        QVERIFY(run.press("left"));
        QVERIFY(run.press("ok"));
        QVERIFY(run.waitForScreen(&at, "TV"));

        // The channel the zap plays: its address, played and opened by the
        // SDK, and the TV window on it.
        const auto zapped = [&run, &at](const QByteArray &number) {
            const QByteArray playLive = "PL_MANAGER: Play Live for channel ";
            if (!run.waitForLine(&at, {playLive}))
                return QByteArray("no zap");
            const qsizetype line = run.output.lastIndexOf(playLive, at);
            const qsizetype urlAt = run.output.indexOf("URL \"", line) + 5;
            const QByteArray url = run.output.mid(urlAt, run.output.indexOf('"', urlAt) - urlAt);
            qsizetype request = at;
            if (!run.waitForLine(&request, {"Stream \"" + url + "\" playback required"}))
                return "not requested: " + url;
            if (!run.waitForLine(&request, {"Channel Id   : " + number + ' '}))
                return "not channel " + number + ": " + url;
            if (!run.waitForLine(&request, {"Started playing \"" + url + "\" with main player"}))
                return "not opened: " + url;
            qsizetype window = at;
            if (!run.waitForLine(&window, {"TV window on channel", '"' + number + '"'}))
                return "window not on channel " + number;
            at = qMax(request, window);
            return QByteArray();
        };
        for (const QByteArray &number : {QByteArray("5"), QByteArray("17"), QByteArray("3")}) {
            for (char digit : number)
                QVERIFY(run.press(QByteArray(1, digit)));
            const QByteArray fault = zapped(number);
            QVERIFY2(fault.isEmpty(), (fault + '\n' + run.output.right(8000)).constData());
        }
        for (const auto &[button, number] :
             {std::pair<QByteArray, QByteArray>("channel_next", "4"), {"channel_next", "5"}, {"channel_prev", "4"}}) {
            QVERIFY(run.press(button));
            const QByteArray fault = zapped(number);
            QVERIFY2(fault.isEmpty(), (fault + '\n' + run.output.right(8000)).constData());
        }
    }

    // Idle past the wait mode's time-out, the program shows the screen
    // saver, which plays the last channel's picture-in-picture address in
    // the device's second player.
    void screenSaverPlaysTheLastChannelInPictureInPicture()
    {
        DemoRun run;
        // Long enough for a loaded machine to play a channel first.
        startOnTheDemoOperator(run, false, "[Server]\nwaitModeEnabled = true\nwaitModeTimeOut = 20\n");
        if (QTest::currentTestFailed())
            return;
        qsizetype at = run.home;
        // The application tick looks at the idle time every 15 s.
        QVERIFY2(run.waitForScreen(&at, "ScreenSaver"), run.output.right(8000).constData());
        qsizetype pip = run.home;
        QVERIFY(run.waitForLine(&pip, {"playPipForLastChannel()", "play PIP \"http://"}));
        QVERIFY2(run.waitForLine(&pip, {"Started playing \"http://", "\" with pip player"}), run.output.right(8000).constData());
    }
};

QTEST_GUILESS_MAIN(tst_OrvZuUIProcess)
#include "tst_orvzuuiprocess.moc"
