// NetBIOS name lookup with the real nmblookup against a real nmbd in a second
// network namespace, over a veth pair; mount.cifs stays a recording stub.
#include "netnamespace.h"
#include "recordingscript.h"

#include "storage/orvsambaclient.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {
const QString PeerAddress = QStringLiteral("10.78.0.2");
const QString PeerName = QStringLiteral("PEERBOX");

// Helpers end with the test, even when it crashes.
void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
} // namespace

class tst_OrvSambaClientNmb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void mountResolvesNetbiosName();
    void unknownNameIsNotResolved();
    void realMount();

private:
    QStringList inPeer(const QStringList &command) const
    {
        return QStringList{QStringLiteral("--net=/proc/%1/ns/net").arg(m_holder.processId())} + command;
    }
    OrvSambaClient::Environment environment(const RecordingScript &mount) const;

    QTemporaryDir m_dir;
    QProcess m_holder;
    QProcess m_nmbd;
    QString m_nmblookup;
};

void tst_OrvSambaClientNmb::initTestCase()
{
    qRegisterMetaType<OrvSambaClient::MountError>();
    if (!NetNamespace::isolationProblem().isEmpty())
        QSKIP(qPrintable(NetNamespace::isolationProblem()));
    const QString ip = NetNamespace::findProgram(QStringLiteral("ip"));
    const QString nsenter = NetNamespace::findProgram(QStringLiteral("nsenter"));
    const QString unshare = NetNamespace::findProgram(QStringLiteral("unshare"));
    const QString nmbd = NetNamespace::findProgram(QStringLiteral("nmbd"));
    m_nmblookup = NetNamespace::findProgram(QStringLiteral("nmblookup"));
    if (ip.isEmpty() || nsenter.isEmpty() || unshare.isEmpty() || nmbd.isEmpty() || m_nmblookup.isEmpty())
        QSKIP("needs iproute2, util-linux, samba and smbclient");

    // The peer's namespace lives as long as this process reads its stdin;
    // "ready" is printed once it exists.
    endWithParent(m_holder);
    m_holder.start(unshare, {QStringLiteral("--net"), QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                             QStringLiteral("echo ready; exec cat")});
    QVERIFY(m_holder.waitForStarted());
    QByteArray said;
    QTRY_VERIFY2((said += m_holder.readAllStandardOutput()).contains("ready"), m_holder.readAllStandardError().constData());

    const QString pid = QString::number(m_holder.processId());
    QVERIFY(NetNamespace::ip(ip, {"link", "set", "lo", "up"}));
    QVERIFY(NetNamespace::ip(ip, {"link", "add", "nb0", "type", "veth", "peer", "name", "nb1", "netns", pid}));
    QVERIFY(NetNamespace::ip(ip, {"addr", "add", "10.78.0.1/24", "brd", "+", "dev", "nb0"}));
    QVERIFY(NetNamespace::ip(ip, {"link", "set", "nb0", "up"}));
    for (const QStringList &command :
         {QStringList{"link", "set", "lo", "up"}, QStringList{"addr", "add", PeerAddress + "/24", "brd", "+", "dev", "nb1"},
          QStringList{"link", "set", "nb1", "up"}})
        QVERIFY(NetNamespace::ip(nsenter, inPeer(QStringList{ip} + command)));

    // nmbd keeps all its state in the test folder.
    const QString root = m_dir.path();
    for (const char *sub : {"private", "lock", "state", "cache", "pid", "log"})
        QVERIFY(QDir(root).mkpath(QLatin1String(sub)));
    QFile config(m_dir.filePath(QStringLiteral("nmbd.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("[global]\n\tnetbios name = %2\n\tworkgroup = HOME\n\tinterfaces = nb1\n\tbind interfaces only = yes\n"
                       "\tprivate dir = %1/private\n\tlock directory = %1/lock\n\tstate directory = %1/state\n"
                       "\tcache directory = %1/cache\n\tpid directory = %1/pid\n\tlog file = %1/log/log.%m\n")
            .arg(root, PeerName)
            .toUtf8());
    config.close();
    m_nmbd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(m_nmbd);
    m_nmbd.start(nsenter, inPeer({nmbd, QStringLiteral("-F"), QStringLiteral("--no-process-group"), QStringLiteral("-s"),
                                  config.fileName()}));
    QVERIFY(m_nmbd.waitForStarted());

    // nmbd answers once it has registered its name on the interface.
    const auto answers = [this] {
        QProcess lookup;
        lookup.start(m_nmblookup, {PeerName});
        return lookup.waitForFinished(20000) && lookup.exitCode() == 0
               && lookup.readAllStandardOutput().contains(PeerAddress.toLatin1());
    };
    QTRY_VERIFY_WITH_TIMEOUT(answers(), 60000);
}

void tst_OrvSambaClientNmb::cleanupTestCase()
{
    m_nmbd.terminate();
    m_nmbd.waitForFinished();
    m_holder.closeWriteChannel();
    m_holder.waitForFinished();
}

OrvSambaClient::Environment tst_OrvSambaClientNmb::environment(const RecordingScript &mount) const
{
    OrvSambaClient::Environment e;
    e.nmblookup = m_nmblookup;
    e.mountCifs = mount.path();
    e.umount = mount.path();
    e.mountTemplate = m_dir.filePath(QStringLiteral("samba-XXXXXX"));
    e.credentialsRoot = m_dir.path();
    e.boardType = 0;
    return e;
}

void tst_OrvSambaClientNmb::mountResolvesNetbiosName()
{
    RecordingScript mount(QStringLiteral("mount.cifs"));
    OrvSambaClient client;
    client.setEnvironment(environment(mount));
    QSignalSpy done(&client, &OrvSambaClient::mountDone);
    QSignalSpy failed(&client, &OrvSambaClient::mountFailed);
    QCOMPARE(client.mount(QUrl(QStringLiteral("smb://peerbox/music"))), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size() + failed.size(), 1, 30000);
    QCOMPARE(done.size(), 1);
    QVERIFY(mount.calls().startsWith(QStringLiteral("//%1/music ").arg(PeerAddress)));
    client.unmountAll();
}

void tst_OrvSambaClientNmb::unknownNameIsNotResolved()
{
    RecordingScript mount(QStringLiteral("mount.cifs"));
    OrvSambaClient client;
    client.setEnvironment(environment(mount));
    QSignalSpy failed(&client, &OrvSambaClient::mountFailed);
    QCOMPARE(client.mount(QUrl(QStringLiteral("smb://nosuchbox/music"))), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
    QCOMPARE(failed.first().first().value<OrvSambaClient::MountError>(), OrvSambaClient::AddressNotResolved);
    QVERIFY(mount.calls().isEmpty());
    // The mount point made for the attempt is gone again.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("samba-*")}, QDir::Dirs), QStringList());
}

void tst_OrvSambaClientNmb::realMount()
{
    QFile filesystems(QStringLiteral("/proc/filesystems"));
    if (!filesystems.open(QIODevice::ReadOnly) || !filesystems.readAll().contains("cifs"))
        QSKIP("the kernel has no cifs");
    const QString smbd = NetNamespace::findProgram(QStringLiteral("smbd"));
    const QString smbpasswd = NetNamespace::findProgram(QStringLiteral("smbpasswd"));
    const QString nsenter = NetNamespace::findProgram(QStringLiteral("nsenter"));
    const QString mountCifs = NetNamespace::findProgram(QStringLiteral("mount.cifs"));
    if (smbd.isEmpty() || smbpasswd.isEmpty() || mountCifs.isEmpty())
        QSKIP("needs samba and cifs-utils");

    // A file server in the peer's namespace with one read-only share.
    const QString root = m_dir.filePath(QStringLiteral("smbd"));
    for (const char *sub : {"private", "lock", "state", "cache", "pid", "share"})
        QVERIFY(QDir(root).mkpath(QLatin1String(sub)));
    QFile hello(root + QStringLiteral("/share/hello.txt"));
    QVERIFY(hello.open(QIODevice::WriteOnly));
    hello.write("hello");
    hello.close();
    QFile config(root + QStringLiteral("/smb.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("[global]\n\tnetbios name = PEERSMB\n\tinterfaces = nb1\n\tbind interfaces only = yes\n"
                                "\tdisable netbios = yes\n\tprivate dir = %1/private\n\tlock directory = %1/lock\n"
                                "\tstate directory = %1/state\n\tcache directory = %1/cache\n\tpid directory = %1/pid\n"
                                "\tpassdb backend = tdbsam:%1/private/passdb.tdb\n\tlog file = %1/log.%m\n"
                                "[music]\n\tpath = %1/share\n\tread only = yes\n")
                     .arg(root)
                     .toUtf8());
    config.close();
    QProcess passwd;
    passwd.start(smbpasswd,
                 {QStringLiteral("-c"), config.fileName(), QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("root")});
    QVERIFY(passwd.waitForStarted());
    passwd.write("se,cret\nse,cret\n");
    passwd.closeWriteChannel();
    QVERIFY(passwd.waitForFinished(30000));
    QCOMPARE(passwd.exitCode(), 0);

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(server);
    server.start(nsenter, inPeer({smbd, QStringLiteral("-F"), QStringLiteral("--no-process-group"), QStringLiteral("-s"),
                                  config.fileName()}));
    QVERIFY(server.waitForStarted());
    const auto listening = [] {
        QTcpSocket socket;
        socket.connectToHost(PeerAddress, 445);
        return socket.waitForConnected(1000);
    };
    QTRY_VERIFY_WITH_TIMEOUT(listening(), 30000);

    OrvSambaClient::Environment e;
    e.nmblookup = m_nmblookup;
    e.mountCifs = mountCifs;
    e.mountTemplate = m_dir.filePath(QStringLiteral("samba-XXXXXX"));
    e.credentialsRoot = m_dir.path();
    e.boardType = 0;
    OrvSambaClient client;
    client.setEnvironment(e);
    QSignalSpy done(&client, &OrvSambaClient::mountDone);
    QSignalSpy failed(&client, &OrvSambaClient::mountFailed);
    // A comma in the password travels in the credentials file, not the options.
    QUrl url(QStringLiteral("smb://peerbox/music"));
    url.setUserName(QStringLiteral("root"));
    url.setPassword(QStringLiteral("se,cret"));
    QCOMPARE(client.mount(url), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.size() + failed.size(), 1, 60000);
    QCOMPARE(done.size(), 1);
    const QString point = done.first().first().toString();
    QFile mounted(point + QStringLiteral("/hello.txt"));
    QVERIFY(mounted.open(QIODevice::ReadOnly));
    QCOMPARE(mounted.readAll(), QByteArray("hello"));
    mounted.close();
    client.unmountAll();
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(point + QStringLiteral("/hello.txt")), 30000);
    server.terminate();
    server.waitForFinished();
}

int main(int argc, char **argv)
{
    // Before any thread exists: unshare applies to this thread only. The
    // mount namespace keeps a real share's mount away from the host.
    NetNamespace::isolate(true);
    QCoreApplication app(argc, argv);
    tst_OrvSambaClientNmb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvsambaclientnmb.moc"
