#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworkinterfaces.h"
#include "network/orvnetworksettings.h"

#include "core/orvlogmessage.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "testnetworkstb.h"

#include <QtNetwork/QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

// Reading a record back from the device and writing one to it, their log
// form, and which interface serves a medium.
class tst_OrvNetworkSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestNetworkStb> stb;

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        stb.reset(new TestNetworkStb);
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired);
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateUp, QStringLiteral("10.1.0.5"),
                          QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
    }
    void cleanup()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        stb.reset();
        registry.reset();
    }

    void defaultRecord()
    {
        const OrvNetworkSettings record;
        QCOMPARE(record.ipMode, 0);
        QCOMPARE(record.proxyType, int(QNetworkProxy::NoProxy));
        QVERIFY(!record.proxyAuthRequired);
        QCOMPARE(record.proxyPort, 8080);
        QVERIFY(record.ipSettings.ip.isNull());
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<QString>("ethIp");
        QTest::addColumn<QString>("storedGateway");
        QTest::addColumn<QStringList>("dns");
        QTest::addColumn<QString>("expIface");
        QTest::addColumn<QString>("expIp");
        QTest::addColumn<QString>("expMask");
        QTest::addColumn<QString>("expGateway");
        QTest::addColumn<QString>("expDns1");
        QTest::addColumn<QString>("expDns2");

        const QStringList two{QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4")};
        QTest::newRow("addressed") << "eth0"
                                   << "192.168.1.10"
                                   << "" << two << "eth0"
                                   << "192.168.1.10"
                                   << "255.255.255.0"
                                   << "192.168.1.1"
                                   << "8.8.8.8"
                                   << "8.8.4.4";
        QTest::newRow("no address, stored gateway") << "eth0"
                                                    << ""
                                                    << "192.168.7.1" << two << "eth0"
                                                    << ""
                                                    << ""
                                                    << "192.168.7.1"
                                                    << "8.8.8.8"
                                                    << "8.8.4.4";
        QTest::newRow("no address, nothing stored") << "eth0"
                                                    << ""
                                                    << "" << QStringList() << "eth0"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "";
        QTest::newRow("no address, stored text not an address") << "eth0"
                                                                << ""
                                                                << "gateway" << QStringList() << "eth0"
                                                                << ""
                                                                << ""
                                                                << ""
                                                                << ""
                                                                << "";
        QTest::newRow("empty name is the default interface") << ""
                                                             << "192.168.1.10"
                                                             << "" << two << "eth0"
                                                             << "192.168.1.10"
                                                             << "255.255.255.0"
                                                             << "192.168.1.1"
                                                             << "8.8.8.8"
                                                             << "8.8.4.4";
        QTest::newRow("other interface has no DNS") << "wlan0"
                                                    << "192.168.1.10"
                                                    << "" << two << "wlan0"
                                                    << "10.1.0.5"
                                                    << "255.255.0.0"
                                                    << "10.1.0.1"
                                                    << ""
                                                    << "";
        QTest::newRow("one DNS server") << "eth0"
                                        << "192.168.1.10"
                                        << "" << QStringList{QStringLiteral("1.1.1.1")} << "eth0"
                                        << "192.168.1.10"
                                        << "255.255.255.0"
                                        << "192.168.1.1"
                                        << "1.1.1.1"
                                        << "";
    }
    void readBack()
    {
        QFETCH(QString, iface);
        QFETCH(QString, ethIp);
        QFETCH(QString, storedGateway);
        QFETCH(QStringList, dns);
        if (!ethIp.isEmpty())
            stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, ethIp, QStringLiteral("255.255.255.0"),
                              QStringLiteral("192.168.1.1"));
        if (!storedGateway.isEmpty())
            registry->persistent.insert(QStringLiteral("norflash.eth0_gateway"), storedGateway);
        for (const QString &server : dns)
            stb->dnsServers << QHostAddress(server);
        stb->interfaces[QStringLiteral("eth0")].mode = OrvStb::ModeManual;

        OrvNetworkConfigurator configurator;
        const OrvNetworkSettings record = configurator.settings(iface);
        const auto text = [](const QHostAddress &address) { return address.isNull() ? QString() : address.toString(); };
        QTEST(record.iface, "expIface");
        QTEST(text(record.ipSettings.ip), "expIp");
        QTEST(text(record.ipSettings.mask), "expMask");
        QTEST(text(record.ipSettings.gateway), "expGateway");
        QTEST(text(record.ipSettings.dns1), "expDns1");
        QTEST(text(record.ipSettings.dns2), "expDns2");
        QCOMPARE(record.ipMode, record.iface == QLatin1String("eth0") ? int(OrvStb::ModeManual) : int(OrvStb::ModeDhcp));
    }

    void readBackPppAndProxy_data()
    {
        QTest::addColumn<QNetworkProxy>("proxy");
        QTest::addColumn<bool>("pppReadable");
        QTest::addColumn<int>("expType");
        QTest::addColumn<QString>("expHost");
        QTest::addColumn<int>("expPort");
        QTest::addColumn<QString>("expUser");
        QTest::addColumn<bool>("expAuth");
        QTest::addColumn<QString>("expLogin");

        QTest::newRow("no proxy") << QNetworkProxy(QNetworkProxy::NoProxy) << true << int(QNetworkProxy::NoProxy) << "" << 8080
                                  << "" << false << "user@isp";
        QTest::newRow("http proxy with user") << QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.lan"), 3128,
                                                               QStringLiteral("bob"), QStringLiteral("pw"))
                                              << true << 3 << "proxy.lan" << 3128 << "bob" << true << "user@isp";
        QTest::newRow("socks proxy keeps port 8080")
            << QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("socks.lan"), 1080, QStringLiteral("eve")) << false
            << int(QNetworkProxy::Socks5Proxy) << "" << 8080 << "eve" << true << "";
    }
    void readBackPppAndProxy()
    {
        QFETCH(QNetworkProxy, proxy);
        QFETCH(bool, pppReadable);
        QNetworkProxy::setApplicationProxy(proxy);
        stb->ppp[QStringLiteral("eth0")] = {QStringLiteral("user@isp"), QStringLiteral("secret"), QStringLiteral("svc")};
        stb->pppReadable = pppReadable;

        OrvNetworkConfigurator configurator;
        const OrvNetworkSettings record = configurator.settings(QStringLiteral("eth0"));
        QTEST(record.proxyType, "expType");
        QTEST(record.proxyHost, "expHost");
        QTEST(record.proxyPort, "expPort");
        QTEST(record.proxyUser, "expUser");
        QTEST(record.proxyAuthRequired, "expAuth");
        QTEST(record.pppSettings.login, "expLogin");
        QCOMPARE(record.pppSettings.password, pppReadable ? QStringLiteral("secret") : QString());
        QCOMPARE(record.proxyPassword, proxy.password());
    }

    void apply_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("dns1");
        QTest::addColumn<QString>("dns2");
        QTest::addColumn<QStringList>("calls");

        const QString address = QStringLiteral("address eth0 192.168.1.10 255.255.255.0 192.168.1.1");
        QTest::newRow("manual, two DNS") << 3 << "8.8.8.8"
                                         << "8.8.4.4"
                                         << QStringList{address, QStringLiteral("mode eth0 3"), QStringLiteral("default eth0"),
                                                        QStringLiteral("dns 8.8.8.8,8.8.4.4")};
        QTest::newRow("manual, only the second DNS")
            << 3 << ""
            << "8.8.4.4"
            << QStringList{address, QStringLiteral("mode eth0 3"), QStringLiteral("default eth0"), QStringLiteral("dns 8.8.4.4")};
        QTest::newRow("dhcp clears DNS, leaves addresses")
            << 2 << "8.8.8.8"
            << "8.8.4.4" << QStringList{QStringLiteral("mode eth0 2"), QStringLiteral("default eth0"), QStringLiteral("dns ")};
        QTest::newRow("pppoe") << 4 << "8.8.8.8"
                               << ""
                               << QStringList{QStringLiteral("ppp eth0 user@isp svc"), QStringLiteral("mode eth0 4"),
                                              QStringLiteral("default eth0"), QStringLiteral("dns ")};
    }
    void apply()
    {
        QFETCH(int, mode);
        QFETCH(QString, dns1);
        QFETCH(QString, dns2);
        stb->defaultIface = QStringLiteral("wlan0");
        OrvNetworkSettings record;
        record.iface = QStringLiteral("eth0");
        record.ipMode = mode;
        record.ipSettings.ip = QHostAddress(QStringLiteral("192.168.1.10"));
        record.ipSettings.mask = QHostAddress(QStringLiteral("255.255.255.0"));
        record.ipSettings.gateway = QHostAddress(QStringLiteral("192.168.1.1"));
        record.ipSettings.dns1 = QHostAddress(dns1);
        record.ipSettings.dns2 = QHostAddress(dns2);
        record.pppSettings = {QStringLiteral("user@isp"), QStringLiteral("secret"), QStringLiteral("svc")};

        OrvNetworkConfigurator configurator;
        QSignalSpy applied(&configurator, &OrvNetworkConfigurator::settingsApplyed);
        configurator.applySettings(record);
        QTEST(stb->calls, "calls");
        QCOMPARE(applied.size(), 1);
        QCOMPARE(stb->defaultIface, QStringLiteral("eth0"));
        QCOMPARE(stb->ppp.value(QStringLiteral("eth0")).password, mode == 4 ? QStringLiteral("secret") : QString());
    }

    void logForm()
    {
        OrvNetworkSettings record;
        record.iface = QStringLiteral("eth0");
        record.ipMode = OrvStb::ModeManual;
        record.ipSettings.ip = QHostAddress(QStringLiteral("192.168.1.10"));
        record.ipSettings.mask = QHostAddress(QStringLiteral("255.255.255.0"));
        record.ipSettings.dns1 = QHostAddress(QStringLiteral("8.8.8.8"));
        record.ipSettings.dns2 = QHostAddress(QStringLiteral("8.8.4.4"));
        record.pppSettings.password = QStringLiteral("secret");
        OrvLogCapture capture;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << record;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << record.ipSettings;
        record.ipMode = OrvStb::ModeAccessPoint;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << record;
        const QString ip = QStringLiteral("IpSettings: \n(ip: 192.168.1.10, \nmask: 255.255.255.0, \ngateway: , "
                                          "\ndns: 8.8.4.4, 8.8.8.8)");
        const QStringList lines = capture.lines();
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).contains(QStringLiteral("OrvNetworkSettings iface: eth0\nstatic, \n") + ip),
                 qPrintable(lines.at(0)));
        QVERIFY(lines.at(1).contains(ip));
        QVERIFY(lines.at(2).contains(QStringLiteral("OrvNetworkSettings iface: eth0\n") + ip));
        QVERIFY(!lines.join(QString()).contains(QStringLiteral("secret")));
    }

    void controllerInterfaces()
    {
        QCOMPARE(OrvNetworkInterfaces::interfaceName(OrvStb::MediaWired), QStringLiteral("eth0"));
        QCOMPARE(OrvNetworkInterfaces::interfaceName(OrvStb::MediaWireless), QStringLiteral("wlan0"));
        QCOMPARE(OrvNetworkInterfaces::interfaceName(OrvStb::MediaVirtual), QString());
        QVERIFY(OrvNetworkInterfaces::isInterfaceWired());
        QVERIFY(OrvNetworkInterfaces::isInterfaceWired(QStringLiteral("eth0")));
        QVERIFY(!OrvNetworkInterfaces::isInterfaceWired(QStringLiteral("wlan0")));
        stb->defaultIface = QStringLiteral("wlan0");
        QVERIFY(!OrvNetworkInterfaces::isInterfaceWired());
        // A second wired interface is not "the" wired one.
        stb->addInterface(QStringLiteral("eth1"), OrvStb::MediaWired);
        QVERIFY(!OrvNetworkInterfaces::isInterfaceWired(QStringLiteral("eth1")));
    }
};

QTEST_GUILESS_MAIN(tst_OrvNetworkSettings)
#include "tst_orvnetworksettings.moc"
