// powerkeyd as a program: a FIFO stands in for the input event device, a script
// or the real irw client (against Debian's lircd with a simulated remote) for
// the LIRC source. Always with --dry-run.
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QTest>

#include <fcntl.h>
#include <linux/input.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString fixtures = QStringLiteral(ORV_TEST_FIXTURES "/powerkeyd/");

QByteArray record(int type, int code, int value)
{
    input_event event = {};
    event.type = quint16(type);
    event.code = quint16(code);
    event.value = value;
    return QByteArray(reinterpret_cast<const char *>(&event), sizeof(event));
}

// A FIFO held open for writing by the test (read-write, so opening never waits).
struct Fifo
{
    explicit Fifo(const QString &path) : path(path)
    {
        mkfifo(QFile::encodeName(path).constData(), 0600);
        open();
    }
    ~Fifo() { close(); }

    void open() { fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    bool write(const QByteArray &data) { return ::write(fd, data.constData(), size_t(data.size())) == data.size(); }

    QString path;
    int fd = -1;
};

struct Daemon
{
    // The daemon and the remote reader it runs share a process group, so
    // both go at once: a reader left blocked opening its FIFO would outlive
    // the test.
    ~Daemon()
    {
        const qint64 pid = process.processId();
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        process.kill();
        process.waitForFinished(5000);
    }

    void start(const QStringList &args, const QProcessEnvironment &env)
    {
        process.setProcessEnvironment(env);
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.start(QStringLiteral(POWERKEYD_PROGRAM), args);
    }

    QString errors()
    {
        err += process.readAllStandardError();
        return QString::fromLocal8Bit(err);
    }

    QProcess process;
    QByteArray err;
};

} // namespace

class tst_PowerKeyDRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        dir.reset(new QTemporaryDir); // each test its own FIFOs
        QVERIFY(dir->isValid());
    }
    void usage();
    void inputDevice();
    void irwClient();
    void execThroughPathWithArguments();
    void lircdSimulatedRemote();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_PowerKeyDRun::usage()
{
    QProcess process;
    process.start(QStringLiteral(POWERKEYD_PROGRAM), {QStringLiteral("--evdev-key=767"), QStringLiteral("-x")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("evdev reboot key range is (0; 767)")), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().startsWith("Usage: "));
}

void tst_PowerKeyDRun::inputDevice()
{
    Fifo evdev(dir->filePath(QStringLiteral("event0")));
    Fifo irw(dir->filePath(QStringLiteral("irw")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("IRW_FIFO"), irw.path);

    Daemon daemon;
    daemon.start({"--dry-run", "--timeout=1", "--evdev=" + evdev.path, "--exec=" + fixtures + "fake-irw.sh"}, env);
    QTRY_VERIFY(daemon.errors().contains(QStringLiteral("fake irw started")));

    // Repeats before any press, then garbage: never a reboot.
    QVERIFY(evdev.write(record(EV_KEY, 116, 2) + record(EV_KEY, 116, 2)));
    QVERIFY(evdev.write(QByteArray(10, '\x7f')));
    QTRY_VERIFY(daemon.errors().contains(
        QStringLiteral("ignore event because received data size (10) is less than expected (%1)").arg(sizeof(input_event))));
    QVERIFY(!daemon.errors().contains(QStringLiteral("rebooting")));

    QElapsedTimer held;
    held.start();
    QVERIFY(evdev.write(record(EV_KEY, 116, 1) + record(EV_SYN, 0, 0)));
    QTimer repeats;
    connect(&repeats, &QTimer::timeout, this, [&] { evdev.write(record(EV_KEY, 116, 2)); });
    repeats.start(100);
    QTRY_VERIFY_WITH_TIMEOUT(daemon.errors().contains(QStringLiteral("rebooting ...")), 10000);
    QVERIFY(held.elapsed() >= 1000);
    // Still held: every further repeat logs again (and would try again).
    QTRY_VERIFY(daemon.errors().count(QStringLiteral("rebooting ...")) >= 2);
}

void tst_PowerKeyDRun::irwClient()
{
    Fifo evdev(dir->filePath(QStringLiteral("event0")));
    Fifo irw(dir->filePath(QStringLiteral("irw")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("IRW_FIFO"), irw.path);

    Daemon daemon;
    daemon.start({"--dry-run", "-t", "1", "--evdev=" + evdev.path, "-e", fixtures + "fake-irw.sh"}, env);
    QTRY_VERIFY(daemon.errors().contains(QStringLiteral("fake irw started")));

    QElapsedTimer held;
    held.start();
    QVERIFY(irw.write("000000000000fd80 00 power r\n000000000000fd80 01 POWER r\n000000000000fd80 zz power r\n"));
    QTimer repeats;
    connect(&repeats, &QTimer::timeout, this, [&] { irw.write("000000000000fd80 01 power r\n"); });
    repeats.start(100);
    QTRY_VERIFY_WITH_TIMEOUT(daemon.errors().contains(QStringLiteral("rebooting after 1 seconds ...")), 10000);
    QVERIFY(held.elapsed() >= 1000);
    QVERIFY(daemon.errors().contains(QStringLiteral("ignore irw line with bad repeat count \"zz\"")));
    repeats.stop();

    // The client ends: both sources are opened again and the client restarted.
    irw.close();
    QTRY_VERIFY(daemon.errors().contains(QStringLiteral("poll failed: ")));
    irw.open();
    QTRY_COMPARE_WITH_TIMEOUT(daemon.errors().count(QStringLiteral("fake irw started")), 2, 10000);
}

void tst_PowerKeyDRun::execThroughPathWithArguments()
{
    Fifo evdev(dir->filePath(QStringLiteral("event0")));
    Fifo irw(dir->filePath(QStringLiteral("irw fifo")));
    const QString marker = dir->filePath(QStringLiteral("marker"));
    // The client by name through PATH, its FIFO as an argument; no shell
    // sees the line, so the rest is only more arguments.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("IRW_FIFO"));
    env.insert(QStringLiteral("PATH"), fixtures + ":" + env.value(QStringLiteral("PATH")));
    Daemon daemon;
    daemon.start({"--dry-run", "--timeout=1", "--evdev=" + evdev.path,
                  "--exec=fake-irw.sh '" + irw.path + "' ;touch " + marker + " $(touch " + marker + ")"},
                 env);
    QTRY_VERIFY(daemon.errors().contains(QStringLiteral("fake irw started")));
    QVERIFY(irw.write("000000000000fd80 00 power r\n"));
    QTimer repeats;
    connect(&repeats, &QTimer::timeout, this, [&] { irw.write("000000000000fd80 01 power r\n"); });
    repeats.start(100);
    QTRY_VERIFY_WITH_TIMEOUT(daemon.errors().contains(QStringLiteral("rebooting after")), 10000);
    QVERIFY(!QFile::exists(marker));
}

void tst_PowerKeyDRun::lircdSimulatedRemote()
{
    const QString lircd = QStandardPaths::findExecutable(QStringLiteral("lircd"));
    const QString irsend = QStandardPaths::findExecutable(QStringLiteral("irsend"));
    if (lircd.isEmpty() || irsend.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/irw")))
        QSKIP("Debian's lirc package is not installed");

    const QString socket = dir->filePath(QStringLiteral("lircd.socket"));
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    server.start(lircd,
                 {"--nodaemon", "--driver=file", "--device=/dev/null", "--allow-simulate", "--output=" + socket,
                  "--pidfile=" + dir->filePath("lircd.pid"), "--logfile=" + dir->filePath("lircd.log"), fixtures + "lircd.conf"});
    if (!server.waitForStarted(5000))
        QSKIP("lircd does not start here");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists() || server.state() == QProcess::NotRunning, 10000);
    if (server.state() == QProcess::NotRunning)
        QSKIP("lircd ended at once in this environment");

    Fifo evdev(dir->filePath(QStringLiteral("event0")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LIRCD_SOCKET"), socket);
    Daemon daemon;
    daemon.start({"--dry-run", "--timeout=1", "--evdev=" + evdev.path, "--exec=" + fixtures + "lircd-irw.sh"}, env);
    QVERIFY(daemon.process.waitForStarted(5000));

    auto simulate = [&](const char *repeat) {
        return QProcess::execute(
            irsend, {"--device=" + socket, "SIMULATE", QStringLiteral("000000000000fd80 %1 power testremote").arg(repeat)});
    };
    // lircd takes the simulated presses as soon as it runs.
    QTRY_VERIFY_WITH_TIMEOUT(simulate("00") == 0 && daemon.process.state() == QProcess::Running, 10000);
    // irw connects some time after the daemon started it, and a press sent
    // before that reaches nobody: press again every ten repeats until a
    // hold is seen whole.
    int sent = 0;
    QTimer repeats;
    connect(&repeats, &QTimer::timeout, this, [&] { simulate(++sent % 10 == 0 ? "00" : "01"); });
    repeats.start(200);
    const QRegularExpression rebooting(QStringLiteral(R"(^rebooting after [1-9]\d* seconds \.\.\.$)"),
                                       QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(rebooting.match(daemon.errors()).hasMatch(), 30000);
    repeats.stop();
    server.terminate();
    QVERIFY(server.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(tst_PowerKeyDRun)
#include "tst_powerkeyd_run.moc"
