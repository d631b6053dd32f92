#include "extras/networkhandler.h"
#include "groupcall.h"
#include "testnetworkstb.h"

#include <QtTest/QTest>

using P = NetworkHandler::Processor;

class tst_NetworkHandler : public QObject
{
    Q_OBJECT
private:
    TestNetworkStb *m_stb = nullptr;
    NetworkHandler m_group{nullptr};

    GroupReply call(const QString &query) { return callGroup(m_group, QStringLiteral("/network?command=") + query); }

private Q_SLOTS:
    void init()
    {
        m_stb = new TestNetworkStb;
        m_stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("10.1.2.3"),
                            QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
        m_stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateDown);
        m_stb->addInterface(QStringLiteral("lo"), OrvStb::MediaLoopback, OrvStb::StateUp);
        m_stb->ppp[QStringLiteral("ppp0")] = {QStringLiteral("user"), QStringLiteral("s3cret"), QStringLiteral("isp")};
        OrvStb::NetworkInterfaceStats stats;
        stats.rxBytes = 4000000000u;
        stats.txBytes = 2;
        stats.rxPackets = 3;
        stats.iface = QStringLiteral("eth0");
        stats.timestamp = 1700000000123;
        m_stb->counters.insert(QStringLiteral("br0"), stats);
        m_stb->speeds.insert(QStringLiteral("eth0"), 1000);
        m_stb->fullDuplex << QStringLiteral("eth0");
    }
    void cleanup() { delete m_stb; }

    void mediaNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("wired") << "wired" << 2 << true;
        QTest::newRow("set") << "Wired|Wireless" << 6 << true;
        QTest::newRow("Unknown") << "Unknown" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("with unknown") << "Wired|Unknown" << 0 << false;
    }
    void mediaNames()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(bool, ok);
        bool found = !ok;
        QCOMPARE(int(P::orv_network_iface_media_type_str.fromString(name, &found)), value);
        QCOMPARE(found, ok);
        QCOMPARE(P::orv_network_iface_media_type_str.toString(OrvStb::NetworkInterfaceMedia(6)),
                 QStringLiteral("Wired|Wireless"));
        QCOMPARE(P::orv_network_iface_type_str.toString(OrvStb::NetworkInterfaceMode(9)), QString());
    }

    void commands_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("calls");

        QTest::newRow("mac") << "macAddress" << 200 << QByteArray("mac=00:11:22:33:44:55\r\n") << "";
        QTest::newRow("media") << "networkInterfaceMedia&name=wlan0" << 200 << QByteArray("val=Wireless\r\n") << "";
        QTest::newRow("all interfaces") << "networkInterfaces" << 200 << QByteArray("val=eth0,wlan0,lo\r\n") << "";
        QTest::newRow("wired interfaces") << "networkInterfaces&name=Wired" << 200 << QByteArray("val=eth0\r\n") << "";
        QTest::newRow("unknown media") << "networkInterfaces&name=Unknown" << 400
                                       << QByteArray("The parameter is incorrect: name") << "";
        QTest::newRow("ip") << "ipAddress&name=eth0" << 200 << QByteArray("val=10.1.2.3\r\n") << "";
        QTest::newRow("ip without name") << "ipAddress" << 400 << QByteArray("Parameter is not specified: name") << "";
        QTest::newRow("mask") << "netMask&name=eth0" << 200 << QByteArray("val=255.255.0.0\r\n") << "";
        QTest::newRow("gateway") << "gateway&name=eth0" << 200 << QByteArray("val=10.1.0.1\r\n") << "";
        QTest::newRow("no dns") << "dns" << 200 << QByteArray("val=\r\n") << "";
        QTest::newRow("dns commas") << "setCustomDns&addr=,," << 200 << QByteArray("err=1\r\n") << "";
        QTest::newRow("dns two") << "setCustomDns&addr=1.1.1.1,,8.8.8.8" << 200 << QByteArray("err=0\r\n")
                                 << "dns 1.1.1.1,8.8.8.8";
        QTest::newRow("mode dhcp") << "setNetworkInterfaceMode&name=eth0&mode=dHcP" << 200 << QByteArray("err=0\r\n")
                                   << "mode eth0 2";
        QTest::newRow("mode static") << "setNetworkInterfaceMode&name=eth0&mode=static" << 400
                                     << QByteArray("The parameter is incorrect: mode") << "";
        QTest::newRow("mode read") << "networkInterfaceMode&name=eth0" << 200 << QByteArray("val=DHCP\r\n") << "";
        QTest::newRow("address without mask") << "setNetworkInterfaceAddress&name=eth0&addr=10.0.0.9" << 400
                                              << QByteArray("Parameter is not specified: mask") << "";
        QTest::newRow("state read") << "networkInterfaceState&name=wlan0" << 200 << QByteArray("val=Down\r\n") << "";
        QTest::newRow("state bad") << "setNetworkInterfaceState&name=eth0&state=sideways" << 400
                                   << QByteArray("The parameter is incorrect: state") << "";
        QTest::newRow("state unknown") << "setNetworkInterfaceState&name=eth0&state=unknown" << 200 << QByteArray("err=0\r\n")
                                       << "state eth0 0";
        QTest::newRow("stats") << "getNetworkInterfaceStats&name=br0" << 200
                               << QByteArray("err=0&mesureTimestamp=1700000000123&physicalIfaceName=eth0&receiveBytes="
                                             "4000000000&receiveDropped=0&receiveErrors=0&receiveMulticast=0&"
                                             "receivePackets=3&transmitBytes=2&transmitDropped=0&transmitErrors=0&"
                                             "transmitPackets=0\r\n")
                               << "";
        QTest::newRow("stats failing") << "getNetworkInterfaceStats&name=eth9" << 200 << QByteArray("err=1\r\n") << "";
        QTest::newRow("duplex") << "isNetworkInterfaceInFullDuplexMode&name=eth0" << 200 << QByteArray("val=1\r\n") << "";
        QTest::newRow("speed") << "getNetworkInterfaceSpeed&name=eth0" << 200 << QByteArray("val=1000\r\n") << "";
        QTest::newRow("carrier") << "isNetworkInterfaceCarrierDetected&name=eth0" << 200 << QByteArray("val=1\r\n") << "";
        QTest::newRow("ppp set") << "setNetworkInterfacePppCredentials&name=ppp0&login=a&pass=b&service=c" << 200
                                 << QByteArray("err=0\r\n") << "ppp ppp0 a c";
        QTest::newRow("ppp set missing pass") << "setNetworkInterfacePppCredentials&name=ppp0&login=a&service=c" << 400
                                              << QByteArray("Parameter is not specified: pass") << "";
        // The password stays on the device.
        QTest::newRow("ppp get") << "getNetworkInterfacePppCredentials&name=ppp0" << 200
                                 << QByteArray("err=0&login=user&service=isp\r\n") << "";
        QTest::newRow("default") << "defaultNetworkInterface" << 200 << QByteArray("val=eth0\r\n") << "";
        QTest::newRow("no command") << "" << 0 << QByteArray() << "";
    }
    void commands()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, calls);
        const GroupReply reply = call(query);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
        QCOMPARE(m_stb->calls.join(QLatin1Char(';')), calls);
    }

    void pppReadFailure()
    {
        m_stb->pppReadable = false;
        QCOMPARE(call(QStringLiteral("getNetworkInterfacePppCredentials&name=ppp0")).body, QByteArray("err=1\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_NetworkHandler)
#include "tst_networkhandler.moc"
