// The access point's name against a real hostapd (wired driver on a veth
// end), inside a network namespace of the test's own. hostapd rereads the
// settings file the control rewrote; its own control socket tells what it
// took. Needs root and Debian's hostapd and iproute2; skips otherwise.
#include "linux/orvhostapcontrol.h"
#include "linux/wpa_ctrl.h"
#include "linux/wpa_ctrl_p.h"
#include "netnamespace.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace { } // namespace

class tst_OrvHostAPControlNetns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void setSsid_data();
    void setSsid();

private:
    bool ip(const QStringList &arguments);
    QByteArray settingsText(const QByteArray &ssid) const;
    QByteArray hostapdSsid();

    QString m_ip;
    QTemporaryDir m_dir;
    QProcess m_hostapd;
};

void tst_OrvHostAPControlNetns::initTestCase()
{
    if (!NetNamespace::isolationProblem().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no namespace of our own: ") + NetNamespace::isolationProblem()));
    m_ip = NetNamespace::findProgram(QStringLiteral("ip"));
    const QString hostapd = NetNamespace::findProgram(QStringLiteral("hostapd"));
    if (m_ip.isEmpty() || hostapd.isEmpty())
        QSKIP("needs ip (iproute2) and hostapd");
    QVERIFY(m_dir.isValid());
    WpaCtrlSettings::setSocketFolder(QFile::encodeName(m_dir.filePath(QStringLiteral("clients"))).constData());
    WpaCtrlSettings::setReplyWaitMs(10000);
    QVERIFY(NetNamespace::vethPair(m_ip, QStringLiteral("va"), QStringLiteral("vb")));

    QFile users(m_dir.filePath(QStringLiteral("eap_users")));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write("\"user\"\tMD5\t\"password\"\n");
    users.close();
    OrvHostAPControl::conf = m_dir.filePath(QStringLiteral("hostapd.conf"));
    QFile settings(OrvHostAPControl::conf);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(settingsText("OldName"));
    settings.close();

    // Commands run in the test's folder: anything a value made run would
    // leave its files there.
    m_hostapd.setWorkingDirectory(m_dir.path());
    m_hostapd.setProcessChannelMode(QProcess::MergedChannels);
    m_hostapd.start(hostapd, {OrvHostAPControl::conf});
    QVERIFY(m_hostapd.waitForStarted(10000));
    const QString socket = m_dir.filePath(QStringLiteral("ctrl/vb"));
    QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_hostapd.state() == QProcess::Running)
        m_hostapd.waitForReadyRead(50);
    QVERIFY2(QFileInfo::exists(socket), m_hostapd.readAll().constData());

    // Only this hostapd is told to reload.
    const qint64 pid = m_hostapd.processId();
    OrvHostAPControl::setReloadStep([pid] { ::kill(pid_t(pid), SIGHUP); });
}

void tst_OrvHostAPControlNetns::cleanupTestCase()
{
    OrvHostAPControl::setReloadStep(nullptr);
    if (m_hostapd.state() != QProcess::NotRunning) {
        m_hostapd.terminate();
        if (!m_hostapd.waitForFinished(10000))
            m_hostapd.kill();
        m_hostapd.waitForFinished(5000);
    }
}

bool tst_OrvHostAPControlNetns::ip(const QStringList &arguments)
{
    return NetNamespace::ip(m_ip, arguments);
}

QByteArray tst_OrvHostAPControlNetns::settingsText(const QByteArray &ssid) const
{
    return "interface=vb\n"
           "driver=wired\n"
           "ieee8021x=1\n"
           "eap_server=1\n"
           "eap_user_file="
           + QFile::encodeName(m_dir.filePath(QStringLiteral("eap_users")))
           + "\n"
             "ctrl_interface="
           + QFile::encodeName(m_dir.filePath(QStringLiteral("ctrl"))) + "\nssid=" + ssid + "\n";
}

// The name hostapd is running with, from its "GET_CONFIG".
QByteArray tst_OrvHostAPControlNetns::hostapdSsid()
{
    const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("ctrl/vb")));
    wpa_ctrl *ctrl = wpa_ctrl_open(path.constData());
    if (!ctrl)
        return QByteArray();
    char reply[4096];
    size_t length = sizeof(reply) - 1;
    const char command[] = "GET_CONFIG";
    const int result = wpa_ctrl_request(ctrl, command, sizeof(command) - 1, reply, &length, nullptr);
    wpa_ctrl_close(ctrl);
    if (result != 0)
        return QByteArray();
    for (const QByteArray &line : QByteArray(reply, qsizetype(length)).split('\n')) {
        if (line.startsWith("ssid="))
            return line.mid(5);
    }
    return QByteArray();
}

void tst_OrvHostAPControlNetns::init()
{
    // Every row starts from the same file, and hostapd runs with it.
    QFile settings(OrvHostAPControl::conf);
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(settingsText("OldName"));
    settings.close();
    QVERIFY(QFile::setPermissions(OrvHostAPControl::conf,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ::kill(pid_t(m_hostapd.processId()), SIGHUP);
    QTRY_COMPARE_WITH_TIMEOUT(hostapdSsid(), QByteArray("OldName"), 20000);
}

void tst_OrvHostAPControlNetns::setSsid_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("NewName") << true;
    QTest::newRow("slash") << QStringLiteral("a/b") << true;
    QTest::newRow("ampersand") << QStringLiteral("&") << true;
    QTest::newRow("command") << QStringLiteral("$(touch x)") << true;
    QTest::newRow("sed script") << QStringLiteral("x/;e touch y;s/a/b") << true;
    QTest::newRow("line break") << QStringLiteral("a\nwpa=0") << false;
}

void tst_OrvHostAPControlNetns::setSsid()
{
    QFETCH(QString, ssid);
    QFETCH(bool, accepted);
    QCOMPARE(OrvHostAPControl::setSsid(ssid), accepted);
    const QByteArray expected = accepted ? ssid.toUtf8() : QByteArray("OldName");
    QTRY_COMPARE_WITH_TIMEOUT(hostapdSsid(), expected, 20000);
    QCOMPARE(m_hostapd.state(), QProcess::Running);

    // Only the name changed; no backup is left, nothing ran.
    QFile settings(OrvHostAPControl::conf);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), settingsText(expected));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("eap_users"), QStringLiteral("hostapd.conf")}));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(OrvHostAPControl::conf).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), accepted ? 0600 : 0644);
}

int main(int argc, char **argv)
{
    NetNamespace::isolate(false);
    QCoreApplication app(argc, argv);
    tst_OrvHostAPControlNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvhostapcontrol_netns.moc"
