// The SMB server control: NetBIOS names, the configuration text and what is
// refused in it, the user tool's arguments and input, the daemons' states
// and a real smbd on 127.0.0.1 logged into with smbclient.
#include "recordingscript.h"
#include "teststbbase.h"
#include "testprocesses.h"

#include "storage/orvsambacontrol.h"

#include "core/orvregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passes every shell-special character a password may hold.
const QString TrickyPassword = QStringLiteral("a\"b$c`d\\e'f");

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    return permissions ? file.setPermissions(permissions) : true;
}

bool writeScript(const QString &path, const QByteArray &body)
{
    return writeFile(path, "#!/bin/sh\n" + body, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool portAccepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

quint16 freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
}

// A fake /proc with one living process.
void addFakeProcess(const QString &procRoot, qint64 pid)
{
    QDir().mkpath(procRoot + QLatin1Char('/') + QString::number(pid));
    writeFile(procRoot + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/status"), "Name:\tsmbd\n");
}

const char GlobalSection[] = "[global]\n"
                             "\tworkgroup = HOME\n"
                             "\tnetbios name = BOX\n"
                             "\tsocket options = TCP_NODELAY IPTOS_LOWDELAY SO_KEEPALIVE SO_RCVBUF=65536 SO_SNDBUF=65536\n"
                             "\tsecurity = user\n"
                             "\tencrypt passwords = yes\n"
                             "\tload printers = no\n"
                             "\tlog file = /var/log/samba/log.%m\n"
                             "\tlog level = 2\n"
                             "\tsyslog = 2\n"
                             "\tmax log size = 1000\n"
                             "\tos level = 255\n"
                             "\tlocal master = yes\n"
                             "\tpreferred master = yes\n"
                             "\tserver string = Orv TV\n"
                             "\tdomain master = yes\n"
                             "\twins support = no\n"
                             "\tdns proxy = no\n"
                             "\tguest ok = yes\n"
                             "\tguest account = nobody\n"
                             "\tunix charset = utf8\n"
                             "\tdos charset = cp1251\n"
                             "\tdisplay charset = cp1251\n"
                             "\tusername map = CONFIG/smbusers\n"
                             "\n";

const char MediaSection[] = "[media]\n"
                            "\tcomment = USB disk\n"
                            "\tpath = /media/usb1\n"
                            "\tguest ok = no\n"
                            "\tread only = yes\n"
                            "\thide dot files = yes\n"
                            "\thide files = /a/b/\n"
                            "\tforce user = root\n"
                            "\tforce group = root\n"
                            "\tcreate mask = 1655\n"
                            "\tdirectory mask = 1755\n"
                            "\tinherit owner = yes\n"
                            "\tinherit acls = yes\n"
                            "\tinherit permissions = yes\n"
                            "\tmap acl inherit = yes\n"
                            "\tlocking = no\n"
                            "\n";

OrvSambaControl::SharedDirectory mediaShare()
{
    OrvSambaControl::SharedDirectory share;
    share.path = QStringLiteral("/media/usb1");
    share.name = QStringLiteral("media");
    share.comment = QStringLiteral("USB disk");
    share.readOnly = true;
    share.hideDotFiles = true;
    share.hiddenNames = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    return share;
}

} // namespace

// The tools here are shell scripts: on a loaded machine one run can take seconds.
static constexpr int ProcessWaitMs = 30000;

class tst_OrvSambaControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_registry = std::make_unique<OrvRegistry>(); }
    void init();
    void cleanup();
    void defaultNetbiosName();
    void setNetbiosName_data();
    void setNetbiosName();
    void configText();
    void testparmAcceptsConfig();
    void refusedValues_data();
    void refusedValues();
    void unsafeConfigDirectory_data();
    void unsafeConfigDirectory();
    void readPid_data();
    void readPid();
    void startAndStopStates();
    void userToolGetsPasswordOnStdin();
    void userToolFailure();
    void smbdThatNeverStartsTripsLimit();
    void instanceStartsNmbd();
    void realSmbd();

private:
    OrvSambaControl::Environment environment() const;
    QString configDir() const { return m_dir->path() + QStringLiteral("/config"); }

    std::unique_ptr<OrvRegistry> m_registry;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestStbBase> m_stb;
    QList<qint64> m_daemonPids;
};

OrvSambaControl::Environment tst_OrvSambaControl::environment() const
{
    OrvSambaControl::Environment env;
    const QString root = m_dir->path();
    env.smbdLocations = QStringList{root + QStringLiteral("/missing/smbd"), root + QStringLiteral("/smbd")};
    env.nmbdLocations = QStringList{root + QStringLiteral("/nmbd")};
    env.smbpasswd = root + QStringLiteral("/smbpasswd");
    env.configDirectory = configDir();
    env.smbdPidFile = root + QStringLiteral("/pid/smbd.pid");
    env.nmbdPidFile = root + QStringLiteral("/pid/nmbd.pid");
    env.procRoot = root + QStringLiteral("/proc");
    return env;
}

void tst_OrvSambaControl::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkpath(QStringLiteral("pid"));
    QDir(m_dir->path()).mkpath(QStringLiteral("proc"));
    m_stb = std::make_unique<TestStbBase>();
    m_stb->board = QStringLiteral("0123456789");
    m_stb->mac = QStringLiteral("00:1A:2B:3C:4D:5E");
    for (const char *key : {"workgroup", "userName", "userPasswd", "netbiosName"})
        OrvRegistry::instance()->remove(QLatin1String(key));
}

void tst_OrvSambaControl::cleanup()
{
    for (qint64 pid : qAsConst(m_daemonPids))
        ::kill(pid_t(pid), SIGTERM);
    for (qint64 pid : qAsConst(m_daemonPids))
        QTRY_VERIFY_WITH_TIMEOUT(!TestProcesses::isAlive(pid), 20000);
    m_daemonPids.clear();
    m_stb.reset();
    m_dir.reset();
}

void tst_OrvSambaControl::defaultNetbiosName()
{
    OrvSambaControl control(environment());
    // Board name, a minus and the last six digits of the address, cut to 15.
    QCOMPARE(control.netbiosName(), QStringLiteral("0123456789-3C4D"));
    QCOMPARE(control.workgroup(), QStringLiteral("WORKGROUP"));
}

void tst_OrvSambaControl::setNetbiosName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << "BOX"
                           << "BOX";
    QTest::newRow("15") << "ABCDEFGHIJKLMNO"
                        << "ABCDEFGHIJKLMNO";
    QTest::newRow("16 cut to 15") << "ABCDEFGHIJKLMNOP"
                                  << "ABCDEFGHIJKLMNO";
    QTest::newRow("empty gives the default") << ""
                                             << "0123456789-3C4D";
}

void tst_OrvSambaControl::setNetbiosName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    OrvSambaControl control(environment());
    QCOMPARE(control.setNetbiosName(name), OrvSambaControl::NoError);
    QCOMPARE(control.netbiosName(), expected);
    QCOMPARE(OrvRegistry::instance()->value(QStringLiteral("netbiosName")).toString(), expected);
}

void tst_OrvSambaControl::configText()
{
    OrvSambaControl control(environment());
    control.setWorkgroup(QStringLiteral("HOME"));
    control.setNetbiosName(QStringLiteral("BOX"));
    const QString global = QString::fromLatin1(GlobalSection).replace(QStringLiteral("CONFIG"), configDir());
    // Without shares: only the global section and its empty line.
    QCOMPARE(control.configText(true), global);
    control.setSharedDirectories({mediaShare()});
    QCOMPARE(control.configText(false), global);
    QCOMPARE(control.configText(true), global + QString::fromLatin1(MediaSection));
}

void tst_OrvSambaControl::testparmAcceptsConfig()
{
    const QString testparm = QStandardPaths::findExecutable(QStringLiteral("testparm"));
    if (testparm.isEmpty())
        QSKIP("testparm is not installed");
    OrvSambaControl control(environment());
    control.setSharedDirectories({mediaShare()});
    const QString path = m_dir->filePath(QStringLiteral("smb.conf"));
    QVERIFY(writeFile(path, control.configText(true).toUtf8()));
    QProcess process;
    process.start(testparm, {QStringLiteral("-s"), path});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // testparm exits 0 even on unknown parameters: the only one may be the
    // display charset newer servers ignore.
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    const QStringList unknown = errors.split(QLatin1Char('\n')).filter(QStringLiteral("Unknown parameter"));
    QCOMPARE(unknown, QStringList{QStringLiteral("Unknown parameter encountered: \"display charset\"")});
    QVERIFY(process.readAllStandardOutput().contains("[media]"));
}

void tst_OrvSambaControl::refusedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("share name with a newline") << "name"
                                               << "media\n[root]";
    QTest::newRow("share name with brackets") << "name"
                                              << "me[d]ia";
    QTest::newRow("comment with a newline") << "comment"
                                            << "disk\n\tpath = /";
    QTest::newRow("path with a carriage return") << "path"
                                                 << "/media/usb1\r";
    QTest::newRow("hidden name with a slash") << "hidden"
                                              << "a/b";
    QTest::newRow("hidden name with a tab") << "hidden"
                                            << "a\tb";
    QTest::newRow("workgroup with a newline") << "workgroup"
                                              << "HOME\n[x]";
    QTest::newRow("user with a newline") << "user"
                                         << "alice\nroot = bob";
    QTest::newRow("password with a newline") << "password"
                                             << "pw\nother";
}

void tst_OrvSambaControl::refusedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    RecordingScript smbpasswd(QStringLiteral("smbpasswd"));
    QVERIFY(writeScript(m_dir->filePath(QStringLiteral("smbd")), "exit 0\n"));
    OrvSambaControl::Environment env = environment();
    env.smbpasswd = smbpasswd.path();
    OrvSambaControl control(env);
    control.setWorkgroup(field == QLatin1String("workgroup") ? value : QStringLiteral("HOME"));
    control.setUser(field == QLatin1String("user") ? value : QStringLiteral("alice"),
                    field == QLatin1String("password") ? value : QStringLiteral("secret"));
    OrvSambaControl::SharedDirectory share = mediaShare();
    if (field == QLatin1String("name"))
        share.name = value;
    else if (field == QLatin1String("comment"))
        share.comment = value;
    else if (field == QLatin1String("path"))
        share.path = value;
    else if (field == QLatin1String("hidden"))
        share.hiddenNames.append(value);
    control.setSharedDirectories({mediaShare(), share});

    QCOMPARE(control.start(), OrvSambaControl::StartFailed);
    QVERIFY(!QFile::exists(control.configPath()));
    QVERIFY(!QFile::exists(control.userMapPath()));
    QVERIFY(smbpasswd.calls().isEmpty());
}

void tst_OrvSambaControl::unsafeConfigDirectory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("open to others") << "open";
    QTest::newRow("a link to another directory") << "link";
}

void tst_OrvSambaControl::unsafeConfigDirectory()
{
    QFETCH(QString, kind);
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (kind == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(configDir()));
        QVERIFY(::chmod(QFile::encodeName(configDir()).constData(), 0755) == 0);
    } else {
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        QVERIFY(QFile::link(elsewhere, configDir()));
    }
    RecordingScript smbpasswd(QStringLiteral("smbpasswd"));
    OrvSambaControl::Environment env = environment();
    env.smbpasswd = smbpasswd.path();
    OrvSambaControl control(env);
    control.setUser(QStringLiteral("alice"), QStringLiteral("secret"));
    QCOMPARE(control.start(), OrvSambaControl::StartFailed);
    QVERIFY(QDir(configDir()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(elsewhere).entryList(QDir::Files).isEmpty());
}

void tst_OrvSambaControl::readPid_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("pid");
    QTest::newRow("plain") << QByteArray("1234\n") << qint64(1234);
    QTest::newRow("blanks") << QByteArray(" 77 \nmore\n") << qint64(77);
    QTest::newRow("init") << QByteArray("1\n") << qint64(0);
    QTest::newRow("zero") << QByteArray("0") << qint64(0);
    QTest::newRow("negative") << QByteArray("-5") << qint64(0);
    QTest::newRow("plus sign") << QByteArray("+5") << qint64(0);
    QTest::newRow("text") << QByteArray("abc") << qint64(0);
    QTest::newRow("trailing text") << QByteArray("12abc") << qint64(0);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("huge") << QByteArray("99999999999999999999999") << qint64(0);
}

void tst_OrvSambaControl::readPid()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, pid);
    const QString path = m_dir->filePath(QStringLiteral("test.pid"));
    QVERIFY(writeFile(path, content));
    QCOMPARE(OrvSambaControl::readPid(path), pid);
    QCOMPARE(OrvSambaControl::readPid(m_dir->filePath(QStringLiteral("missing.pid"))), qint64(0));
}

void tst_OrvSambaControl::startAndStopStates()
{
    OrvSambaControl::Environment env = environment();
    QVERIFY(writeScript(m_dir->filePath(QStringLiteral("smbd")), "exit 0\n"));
    OrvSambaControl control(env);
    QVERIFY(!control.isRunning());
    QCOMPARE(control.stop(), OrvSambaControl::NotRunning);

    // An empty workgroup writes nothing.
    control.setWorkgroup(QString());
    control.setUser(QStringLiteral("alice"), QStringLiteral("secret"));
    QCOMPARE(control.start(), OrvSambaControl::StartFailed);
    QVERIFY(!QFile::exists(control.configPath()));

    // A pid file naming a living process: smbd runs already.
    QVERIFY(writeFile(env.smbdPidFile, "4321\n"));
    addFakeProcess(env.procRoot, 4321);
    QVERIFY(control.isRunning());
    control.setWorkgroup(QStringLiteral("HOME"));
    QCOMPARE(control.start(), OrvSambaControl::AlreadyRunning);
    QVERIFY(!QFile::exists(control.configPath()));
}

void tst_OrvSambaControl::userToolGetsPasswordOnStdin()
{
    // Each call's arguments and standard input, in files of their own.
    const QByteArray body = "n=$(ls \"$(dirname \"$0\")\" | grep -c '^in')\n"
                            "cat > \"$(dirname \"$0\")/in$n\"\n";
    RecordingScript smbpasswd(QStringLiteral("smbpasswd"), body);
    QVERIFY(writeScript(m_dir->filePath(QStringLiteral("smbd")), "exit 0\n"));
    OrvSambaControl::Environment env = environment();
    env.smbpasswd = smbpasswd.path();
    env.nmbdLocations.clear();
    OrvSambaControl control(env);
    control.setUser(QStringLiteral("alice"), TrickyPassword);
    QCOMPARE(control.start(), OrvSambaControl::NoError);

    QCOMPARE(smbpasswd.calls(), QStringLiteral("-c %1 -a -s root\n-c %1 -e root\n").arg(control.configPath()));
    QCOMPARE(readFile(smbpasswd.folder() + QStringLiteral("/in0")),
             TrickyPassword + QLatin1Char('\n') + TrickyPassword + QLatin1Char('\n'));
    QCOMPARE(readFile(control.userMapPath()), QStringLiteral("root = alice\n"));
    const QFileInfo dir(configDir());
    QCOMPARE(dir.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(!readFile(control.configPath()).contains(TrickyPassword));
}

void tst_OrvSambaControl::userToolFailure()
{
    RecordingScript smbpasswd(QStringLiteral("smbpasswd"), "exit 1\n");
    QVERIFY(writeScript(m_dir->filePath(QStringLiteral("smbd")), "exit 0\n"));
    OrvSambaControl::Environment env = environment();
    env.smbpasswd = smbpasswd.path();
    OrvSambaControl control(env);
    control.setUser(QStringLiteral("alice"), QStringLiteral("secret"));
    QCOMPARE(control.start(), OrvSambaControl::StartFailed);
    // The add failed: the user is not enabled.
    QCOMPARE(smbpasswd.calls().count(QLatin1Char('\n')), 1);
}

void tst_OrvSambaControl::smbdThatNeverStartsTripsLimit()
{
    RecordingScript smbpasswd(QStringLiteral("smbpasswd"));
    RecordingScript smbd(QStringLiteral("smbd"));
    OrvSambaControl::Environment env = environment();
    env.smbpasswd = smbpasswd.path();
    env.smbdLocations = QStringList{smbd.path()};
    env.nmbdLocations.clear();
    env.stateCheckLimitMs = 100;
    OrvSambaControl control(env);
    control.setUser(QStringLiteral("alice"), QStringLiteral("secret"));
    QSignalSpy states(&control, &OrvSambaControl::serviceState);
    QCOMPARE(control.start(), OrvSambaControl::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 10000);
    QCOMPARE(states.first().first().toInt(), 0);
    // smbd was started with the configuration it is to read.
    QTRY_COMPARE_WITH_TIMEOUT(smbd.calls(), QStringLiteral("-s %1\n").arg(control.configPath()), ProcessWaitMs);
}

void tst_OrvSambaControl::instanceStartsNmbd()
{
    RecordingScript nmbd(QStringLiteral("nmbd"));
    OrvSambaControl::Environment env = environment();
    env.nmbdLocations = QStringList{nmbd.path()};
    OrvSambaControl::setDefaultEnvironment(env);
    std::unique_ptr<OrvSambaControl> control(OrvSambaControl::instance());
    QCOMPARE(OrvSambaControl::instance(), control.get());
    QVERIFY(!control->isNmbdRunned());
    // On the next turn of the event loop, with a global-only configuration.
    QTRY_VERIFY_WITH_TIMEOUT(control->isNmbdRunned(), ProcessWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(nmbd.calls(), QStringLiteral("-s %1\n").arg(control->configPath()), ProcessWaitMs);
    QVERIFY(!readFile(control->configPath()).contains(QLatin1String("[media]")));
    control.reset();
    OrvSambaControl::setDefaultEnvironment(OrvSambaControl::Environment());
}

void tst_OrvSambaControl::realSmbd()
{
    if (::geteuid() != 0)
        QSKIP("smbd needs root");
    const QString smbclient = QStandardPaths::findExecutable(QStringLiteral("smbclient"));
    if (!QFileInfo(QStringLiteral("/usr/sbin/smbd")).isExecutable() || smbclient.isEmpty()
        || !QFileInfo(QStringLiteral("/usr/bin/smbpasswd")).isExecutable())
        QSKIP("samba is not installed");
    const quint16 port = freePort();
    QVERIFY(port != 0);

    // The daemons' own state stays in the test folder; the generated file
    // comes last so that its sections are whole.
    const QString root = m_dir->path();
    for (const char *sub : {"private", "lock", "state", "cache", "share"})
        QVERIFY(QDir(root).mkpath(QLatin1String(sub)));
    const QString wrapperConfig = root + QStringLiteral("/wrapper.conf");
    QVERIFY(writeFile(wrapperConfig, QStringLiteral("[global]\n"
                                                    "\tprivate dir = %1/private\n"
                                                    "\tlock directory = %1/lock\n"
                                                    "\tstate directory = %1/state\n"
                                                    "\tcache directory = %1/cache\n"
                                                    "\tpid directory = %1/pid\n"
                                                    "\tncalrpc dir = %1/lock/ncalrpc\n"
                                                    "\tpassdb backend = tdbsam:%1/private/passdb.tdb\n"
                                                    "\tinterfaces = 127.0.0.1\n"
                                                    "\tbind interfaces only = yes\n"
                                                    "\tsmb ports = %2\n"
                                                    "\tdisable netbios = yes\n"
                                                    "\tinclude = %3/smb.conf\n")
                                         .arg(root)
                                         .arg(port)
                                         .arg(configDir())
                                         .toUtf8()));
    const QByteArray wrapper = QFile::encodeName(wrapperConfig);
    QVERIFY(writeScript(root + QStringLiteral("/smbd"), "exec /usr/sbin/smbd -D -s '" + wrapper
                                                            + "' --option='log file=" + QFile::encodeName(root) + "/log.%m'\n"));
    // smbpasswd takes the wrapper configuration in place of the one it is given.
    QVERIFY(writeScript(root + QStringLiteral("/smbpasswd"), "shift 2\nexec /usr/bin/smbpasswd -c '" + wrapper + "' \"$@\"\n"));
    // nmbd is a stand-in that stays up until it is killed by its pid file.
    QVERIFY(writeScript(root + QStringLiteral("/nmbd"),
                        "echo $$ > '" + QFile::encodeName(root) + "/pid/nmbd.pid'\nexec sleep 600\n"));

    OrvSambaControl::Environment env = environment();
    env.procRoot = QStringLiteral("/proc");
    env.kill = QStringLiteral("/bin/kill");
    OrvSambaControl control(env);
    QVERIFY(control.isInstalled());
    control.setWorkgroup(QStringLiteral("HOME"));
    control.setNetbiosName(QStringLiteral("BOX"));
    control.setUser(QStringLiteral("alice"), TrickyPassword);
    OrvSambaControl::SharedDirectory share = mediaShare();
    share.path = root + QStringLiteral("/share");
    share.readOnly = false;
    share.hiddenNames.clear();
    control.setSharedDirectories({share});
    QVERIFY(writeFile(root + QStringLiteral("/share/hello.txt"), "hello"));

    QSignalSpy states(&control, &OrvSambaControl::serviceState);
    QCOMPARE(control.start(), OrvSambaControl::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 30000);
    QCOMPARE(states.takeFirst().first().toInt(), 1);
    QVERIFY(control.isRunning());
    QVERIFY(control.isNmbdRunned());
    const qint64 smbdPid = OrvSambaControl::readPid(env.smbdPidFile);
    QVERIFY(smbdPid > 1);
    m_daemonPids << smbdPid;
    QTRY_VERIFY_WITH_TIMEOUT(OrvSambaControl::readPid(env.nmbdPidFile) > 1, ProcessWaitMs);
    m_daemonPids << OrvSambaControl::readPid(env.nmbdPidFile);

    // smbd writes its pid file before it listens.
    QTRY_VERIFY_WITH_TIMEOUT(portAccepts(port), 30000);
    const QString clientConfig = root + QStringLiteral("/client.conf");
    QVERIFY(writeFile(clientConfig, "[global]\n"));
    auto login = [&](const QString &password) {
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PASSWD"), password);
        client.setProcessEnvironment(environment);
        client.start(smbclient, {QStringLiteral("-s"), clientConfig, QStringLiteral("-p"), QString::number(port),
                                 QStringLiteral("//127.0.0.1/media"), QStringLiteral("-U"), QStringLiteral("alice"),
                                 QStringLiteral("-c"), QStringLiteral("ls")});
        if (!client.waitForFinished(60000))
            return QByteArray("timed out");
        if (client.exitCode() != 0)
            qWarning() << "smbclient:" << client.readAllStandardOutput() << client.readAllStandardError();
        return client.exitCode() == 0 ? client.readAllStandardOutput() : QByteArray("refused");
    };
    QVERIFY(login(TrickyPassword).contains("hello.txt"));
    QCOMPARE(login(QStringLiteral("wrong")), QByteArray("refused"));

    QCOMPARE(control.stop(), OrvSambaControl::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 30000);
    QCOMPARE(states.takeFirst().first().toInt(), 0);
}

QTEST_GUILESS_MAIN(tst_OrvSambaControl)
#include "tst_orvsambacontrol.moc"
