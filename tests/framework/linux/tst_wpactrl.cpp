#include "linux/wpa_ctrl.h"
#include "linux/wpa_ctrl_p.h"

#include "wpascriptedpeer.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArrayList g_callbackMessages;

void recordMessage(char *msg, size_t len)
{
    g_callbackMessages.append(QByteArray(msg, qsizetype(len)));
}

QByteArray request(wpa_ctrl *ctrl, const QByteArray &command, int *result)
{
    QByteArray reply(4096, '\0');
    size_t length = size_t(reply.size());
    *result = wpa_ctrl_request(ctrl, command.constData(), size_t(command.size()), reply.data(), &length, nullptr);
    reply.truncate(*result == 0 ? qsizetype(length) : 0);
    return reply;
}

} // namespace

class tst_WpaCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_clientFolder = m_dir.filePath(QStringLiteral("clients"));
        WpaCtrlSettings::setSocketFolder(QFile::encodeName(m_clientFolder).constData());
        WpaCtrlSettings::setReplyWaitMs(10000);
        g_callbackMessages.clear();
    }
    void cleanup()
    {
        QDir(m_clientFolder).removeRecursively();
        QFile::remove(peerPath());
    }

    void requestGetsReply()
    {
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &cmd) {
            return cmd == "PING" ? QByteArrayList{"PONG\n"} : QByteArrayList{"UNKNOWN COMMAND\n"};
        });
        QVERIFY(peer.isBound());
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        int result = 1;
        QCOMPARE(request(ctrl, "PING", &result), QByteArray("PONG\n"));
        QCOMPARE(result, 0);
        QCOMPARE(peer.commands(), QByteArrayList{"PING"});
        QCOMPARE(wpa_ctrl_pending(ctrl), 0);
        // The local socket sits in the private folder, which only we may enter.
        QCOMPARE(QDir(m_clientFolder).entryList(QDir::System).size(), 1);
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(m_clientFolder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        wpa_ctrl_close(ctrl);
        QCOMPARE(QDir(m_clientFolder).entryList(QDir::System).size(), 0);
        wpa_ctrl_close(nullptr);
    }

    void abstractName()
    {
        const QByteArray name = "@abstract:orv-test-" + QByteArray::number(getpid());
        WpaScriptedPeer peer(name, [](const QByteArray &) { return QByteArrayList{"PONG\n"}; });
        QVERIFY(peer.isBound());
        wpa_ctrl *ctrl = wpa_ctrl_open(name.constData());
        QVERIFY(ctrl);
        int result = 1;
        QCOMPARE(request(ctrl, "PING", &result), QByteArray("PONG\n"));
        wpa_ctrl_close(ctrl);
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("108 bytes") << QByteArray("/") + QByteArray(107, 'x');
        QTest::newRow("200 bytes") << QByteArray("/") + QByteArray(199, 'x');
        QTest::newRow("no peer") << QByteArray("/nonexistent/wpa");
    }
    void openFailures()
    {
        QFETCH(QByteArray, path);
        QVERIFY(!wpa_ctrl_open(path.constData()));
        QCOMPARE(QDir(m_clientFolder).entryList(QDir::System).size(), 0);
        QVERIFY(!wpa_ctrl_open(nullptr));
    }

    void unsafeFolderRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("link");
        QTest::newRow("open to others") << 0777 << false;
        QTest::newRow("group may enter") << 0750 << false;
        QTest::newRow("link to a private folder") << 0700 << true;
    }
    void unsafeFolderRefused()
    {
        QFETCH(int, mode);
        QFETCH(bool, link);
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &) { return QByteArrayList{"PONG\n"}; });
        const QByteArray folder = QFile::encodeName(m_clientFolder);
        if (link) {
            const QByteArray target = QFile::encodeName(m_dir.filePath(QStringLiteral("target")));
            QCOMPARE(mkdir(target.constData(), 0700), 0);
            QCOMPARE(symlink(target.constData(), folder.constData()), 0);
        } else {
            QCOMPARE(mkdir(folder.constData(), 0700), 0);
            QCOMPARE(chmod(folder.constData(), mode_t(mode)), 0);
        }
        QVERIFY(!wpa_ctrl_open(peerPath().constData()));
        QFile::remove(m_clientFolder);
    }

    void staleSocketFileReplaced()
    {
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &) { return QByteArrayList{"PONG\n"}; });
        // Sockets left bound by a process that had our id: every next path.
        QCOMPARE(mkdir(QFile::encodeName(m_clientFolder).constData(), 0700), 0);
        for (int counter = 1; counter <= 200; ++counter) {
            const int s = socket(AF_UNIX, SOCK_DGRAM, 0);
            struct sockaddr_un address;
            memset(&address, 0, sizeof(address));
            address.sun_family = AF_UNIX;
            snprintf(address.sun_path, sizeof(address.sun_path), "%s/wpa_ctrl_%d-%d",
                     QFile::encodeName(m_clientFolder).constData(), int(getpid()), counter);
            QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
            ::close(s);
        }
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        int result = 1;
        QCOMPARE(request(ctrl, "PING", &result), QByteArray("PONG\n"));
        wpa_ctrl_close(ctrl);
        QCOMPARE(QDir(m_clientFolder).entryList(QDir::System).size(), 199);
    }

    void eventBeforeReply_data()
    {
        QTest::addColumn<bool>("callback");
        QTest::newRow("to the callback") << true;
        QTest::newRow("dropped") << false;
    }
    void eventBeforeReply()
    {
        QFETCH(bool, callback);
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &) {
            return QByteArrayList{"<3>CTRL-EVENT-SCAN-RESULTS ", "", "ignored"};
        });
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        char reply[64];
        size_t length = sizeof(reply);
        QCOMPARE(wpa_ctrl_request(ctrl, "SCAN", 4, reply, &length, callback ? recordMessage : nullptr), 0);
        // The empty datagram is the reply.
        QCOMPARE(length, size_t(0));
        QCOMPARE(g_callbackMessages, callback ? QByteArrayList{"<3>CTRL-EVENT-SCAN-RESULTS "} : QByteArrayList());
        wpa_ctrl_close(ctrl);
    }

    void eventFillingBufferIsCut()
    {
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &) { return QByteArrayList{"<3>0123456789", "OK"}; });
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        char reply[8];
        size_t length = sizeof(reply);
        QCOMPARE(wpa_ctrl_request(ctrl, "X", 1, reply, &length, recordMessage), 0);
        QCOMPARE(g_callbackMessages, QByteArrayList{"<3>0123"});
        QCOMPARE(QByteArray(reply, qsizetype(length)), QByteArray("OK"));
        wpa_ctrl_close(ctrl);
    }

    void silenceTimesOut()
    {
        WpaCtrlSettings::setReplyWaitMs(200);
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &) { return QByteArrayList(); });
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        int result = 0;
        request(ctrl, "PING", &result);
        QCOMPARE(result, -2);
        wpa_ctrl_close(ctrl);
    }

    void peerGone()
    {
        auto peer = std::make_unique<WpaScriptedPeer>(peerPath());
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        peer.reset();
        QFile::remove(peerPath());
        int result = 0;
        request(ctrl, "PING", &result);
        QCOMPARE(result, -1);
        wpa_ctrl_close(ctrl);
    }

    void attach_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("expected");
        QTest::newRow("OK and line feed") << QByteArray("OK\n") << 0;
        QTest::newRow("OK alone") << QByteArray("OK") << -1;
        QTest::newRow("FAIL") << QByteArray("FAIL\n") << -1;
        QTest::newRow("OK and more") << QByteArray("OK\n\n") << -1;
    }
    void attach()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, expected);
        WpaScriptedPeer peer(peerPath(), [reply](const QByteArray &) { return QByteArrayList{reply}; });
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        QCOMPARE(wpa_ctrl_attach(ctrl), expected);
        QCOMPARE(wpa_ctrl_detach(ctrl), expected);
        QCOMPARE(peer.commands(), (QByteArrayList{"ATTACH", "DETACH"}));
        wpa_ctrl_close(ctrl);
    }

    void attachTimesOut()
    {
        WpaCtrlSettings::setReplyWaitMs(100);
        // Only an event comes back: the wait runs out.
        WpaScriptedPeer peer(peerPath(), [](const QByteArray &) { return QByteArrayList{"<1>x"}; });
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        QCOMPARE(wpa_ctrl_attach(ctrl), -2);
        wpa_ctrl_close(ctrl);
    }

    void eventsAfterAttach()
    {
        WpaScriptedPeer peer(peerPath());
        wpa_ctrl *ctrl = wpa_ctrl_open(peerPath().constData());
        QVERIFY(ctrl);
        QCOMPARE(wpa_ctrl_attach(ctrl), 0);
        QCOMPARE(wpa_ctrl_pending(ctrl), 0);
        peer.sendEvent("<2>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:55 completed");
        QTRY_COMPARE(wpa_ctrl_pending(ctrl), 1);
        char buffer[128];
        size_t length = sizeof(buffer);
        QCOMPARE(wpa_ctrl_recv(ctrl, buffer, &length), 0);
        QVERIFY(QByteArray(buffer, qsizetype(length)).startsWith("<2>CTRL-EVENT-CONNECTED"));
        QVERIFY(wpa_ctrl_get_fd(ctrl) >= 0);
        wpa_ctrl_close(ctrl);
    }

private:
    QByteArray peerPath() const { return QFile::encodeName(m_dir.filePath(QStringLiteral("wlan0"))); }

    QTemporaryDir m_dir;
    QString m_clientFolder;
};

QTEST_GUILESS_MAIN(tst_WpaCtrl)
#include "tst_wpactrl.moc"
