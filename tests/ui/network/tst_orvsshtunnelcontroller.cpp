#include "network/orvsshtunnelcontroller.h"

#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "recordingscript.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QTest>

using Keys = QHash<QString, QString>;
Q_DECLARE_METATYPE(Keys)

namespace {

const QString Host = QStringLiteral("norflash.ssh_remote_host");
const QString Port = QStringLiteral("norflash.ssh_remote_port");
const QString Tunnel = QStringLiteral("norflash.ssh_remote_http_tunnel_url");

} // namespace

// Push commands against a registry with a persistent domain and a stub
// tunnel script that writes its arguments to a file.
class tst_OrvSshTunnelController : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingScript> stub;
    QString script;

    QString calls() const { return stub->calls(); }

private Q_SLOTS:
    void init()
    {
        stub.reset(new RecordingScript(QStringLiteral("ssh-tunnel")));
        QVERIFY(stub->isReady());
        script = stub->path();
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Keys>("expKeys");
        QTest::addColumn<QString>("expCall");

        const Keys stored{{Host, "old.example"}, {Port, "2200"}, {Tunnel, "http://old.example/t"}};
        QTest::newRow("enable with http tunnel")
            << "?commandType=SshTunnel&commandName=enable&server=tun.example&port=22&http_tunnel_url=https://tun.example:8443"
            << Keys{{Host, "tun.example"}, {Port, "22"}, {Tunnel, "https://tun.example:8443"}} << "restart";
        QTest::newRow("http tunnel without port, with slash")
            << "?commandType=SshTunnel&commandName=enable&server=tun.example&port=22&http_tunnel_url=http://10.0.0.2/"
            << Keys{{Host, "tun.example"}, {Port, "22"}, {Tunnel, "http://10.0.0.2/"}} << "restart";
        QTest::newRow("enable without http tunnel removes it")
            << "?commandType=SshTunnel&commandName=enable&server=10.0.0.1&port=2222" << Keys{{Host, "10.0.0.1"}, {Port, "2222"}}
            << "restart";
        QTest::newRow("blanks folded") << "  ?commandType=SshTunnel&commandName=enable&server=h1&port=22\n"
                                       << Keys{{Host, "h1"}, {Port, "22"}} << "restart";
        QTest::newRow("only server") << "?commandType=SshTunnel&commandName=enable&server=tun.example" << stored << "";
        QTest::newRow("disable keeps port and url")
            << "?commandType=SshTunnel&commandName=disable" << Keys{{Port, "2200"}, {Tunnel, "http://old.example/t"}} << "stop";
        QTest::newRow("other command type") << "?commandType=RemoteLog&commandName=enable&server=h&port=22" << stored << "";
        QTest::newRow("other command name") << "?commandType=SshTunnel&commandName=reboot&server=h&port=22" << stored << "";
        // Hostile end points: refused, nothing changes.
        QTest::newRow("server with a shell word")
            << "?commandType=SshTunnel&commandName=enable&server=h%3Breboot&port=22" << stored << "";
        QTest::newRow("server like an option")
            << "?commandType=SshTunnel&commandName=enable&server=-oProxyCommand%3Dx&port=22" << stored << "";
        QTest::newRow("server with a blank") << "?commandType=SshTunnel&commandName=enable&server=a%20b&port=22" << stored << "";
        QTest::newRow("server too long") << "?commandType=SshTunnel&commandName=enable&server=" + QString(254, 'a') + "&port=22"
                                         << stored << "";
        QTest::newRow("port out of range") << "?commandType=SshTunnel&commandName=enable&server=h&port=65536" << stored << "";
        QTest::newRow("port zero") << "?commandType=SshTunnel&commandName=enable&server=h&port=0" << stored << "";
        QTest::newRow("port not decimal") << "?commandType=SshTunnel&commandName=enable&server=h&port=0x16" << stored << "";
        QTest::newRow("tunnel url of another scheme")
            << "?commandType=SshTunnel&commandName=enable&server=h&port=22&http_tunnel_url=file:///etc/passwd" << stored << "";
        QTest::newRow("tunnel url with a control character")
            << "?commandType=SshTunnel&commandName=enable&server=h&port=22&http_tunnel_url=http://h/a%0Ab" << stored << "";
        // Only scheme, host and port: whatever else a script might run is refused.
        const QStringList hostileUrls{"http://h/%24(reboot)", "http://h/a%3Breboot", "http://h/%27x", "http://h%3Breboot",
                                      "http://h:22%24(x)",    "http://u@h",          "http://h/?a=b",  "http://h/%23f",
                                      "http://h/path",        "http://h:0",          "http://:80",     "https://h:99999"};
        for (const QString &url : hostileUrls)
            QTest::addRow("tunnel url %s", qPrintable(url))
                << "?commandType=SshTunnel&commandName=enable&server=h&port=22&http_tunnel_url=" + url << stored << "";
    }
    void commands()
    {
        QFETCH(QString, command);
        QFETCH(Keys, expKeys);
        QFETCH(QString, expCall);
        MemoryRegistry registry;
        registry.persistent = {{Host, "old.example"}, {Port, "2200"}, {Tunnel, "http://old.example/t"}};
        OrvSshTunnelController controller;
        controller.setScriptPath(script);
        OrvLogCapture capture;

        controller.processCommand(command);
        Keys keys;
        for (auto it = registry.persistent.cbegin(); it != registry.persistent.cend(); ++it)
            keys.insert(it.key(), it.value().toString());
        QCOMPARE(keys, expKeys);
        QCOMPARE(registry.flushes, expCall.isEmpty() ? 0 : 1);
        if (!expCall.isEmpty()) {
            QTRY_COMPARE(calls(), expCall + QLatin1Char('\n'));
            if (expCall == QLatin1String("restart"))
                QVERIFY(capture.contains(QStringLiteral("warning: [NETWORK] >> Warning: SSH tunnel enabled to \"%1\" port \"%2\"")
                                             .arg(expKeys.value(Host), expKeys.value(Port))));
            return;
        }
        const bool hostile = command.contains(QLatin1String("commandType=SshTunnel&commandName=enable"))
                             && command.contains(QLatin1String("port="));
        QCOMPARE(capture.contains(QStringLiteral("SSH tunnel command refused")), hostile);
        // The script was not started: the next start is the only one it records.
        controller.disableSshTunnel();
        QTRY_VERIFY(calls().contains(QLatin1String("stop")));
        QCOMPARE(calls(), QStringLiteral("stop\n"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvSshTunnelController)
#include "tst_orvsshtunnelcontroller.moc"
