// The SDK device in a console process, with the network settings the start
// scripts read.

#include "logcapture.h"
#include "sdktestrig.h"

#include "core/orvregistry.h"
#include "sdk/orvbrcmstb.h"
#include "sdk/orvdralosdkregistry.h"

#include <dralosdk/testcontrol.h>

#include <QTest>

#include <memory>

using namespace DraloSdk;

class tst_OrvBrcmStbConsole : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SdkTestRig> rig;
    std::unique_ptr<OrvDraloSdkRegistry> registry;
    std::unique_ptr<OrvBrcmStb> device;

    QString env(const char *key) const { return TestControl::persistentEnvironment().value(QLatin1String(key)); }

private Q_SLOTS:
    void initTestCase() { registry = std::make_unique<OrvDraloSdkRegistry>(); }

    void init()
    {
        TestControl::reset();
        rig = std::make_unique<SdkTestRig>();
        device = std::make_unique<OrvBrcmStb>(rig->paths, nullptr);
    }

    void cleanup() { device.reset(); }

    void noSdkStartUpButCasEnds()
    {
        QVERIFY(TestControl::journal().isEmpty());
        QVERIFY(device->availableOutputInterfacesWithAdjustableModes().isEmpty());
        device.reset();
        QCOMPARE(TestControl::journal(), QStringList{"termCas()"});
    }

    void defaults()
    {
        QCOMPARE(device->defaultNetworkInterface(), QStringLiteral("eth0"));
        QCOMPARE(device->networkInterfaceMode(QStringLiteral("eth7")), OrvStb::ModeDhcp);
        registry->setValue(QStringLiteral("norflash.eth7_mode"), QStringLiteral("PPPoE"), OrvRegistry::Persistent);
        QCOMPARE(device->networkInterfaceMode(QStringLiteral("eth7")), OrvStb::ModeDhcp);
        registry->setValue(QStringLiteral("norflash.eth7_mode"), QStringLiteral("hostap"), OrvRegistry::Persistent);
        QCOMPARE(device->networkInterfaceMode(QStringLiteral("eth7")), OrvStb::ModeAccessPoint);
    }

    void pppoeInterfaceAnswersForPpp0()
    {
        QCOMPARE(device->ipAddress(QStringLiteral("lo")), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(device->setNetworkInterfaceMode(QStringLiteral("lo"), OrvStb::ModePppoe));
        QCOMPARE(env("norflash.lo_mode"), QStringLiteral("pppoe"));
        QCOMPARE(device->ipAddress(QStringLiteral("lo")), device->OrvLinuxStb::ipAddress(QStringLiteral("ppp0")));
        QVERIFY(device->ipAddress(QStringLiteral("lo")) != QHostAddress(QHostAddress::LocalHost));
    }

    void defaultInterfaceRunsTheScript_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("result");
        QTest::newRow("script succeeds") << 0 << true;
        QTest::newRow("script fails") << 3 << false;
    }

    void defaultInterfaceRunsTheScript()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, result);
        rig->setExitCode(QStringLiteral("network-interface"), exitCode);
        QCOMPARE(device->setDefaultNetworkInterface(QStringLiteral("wlan0")), result);
        QCOMPARE(rig->argv(QStringLiteral("network-interface")), QStringList{"wlan0 refresh"});
        QCOMPARE(env("norflash.default_netiface"), QStringLiteral("wlan0"));
        QCOMPARE(TestControl::journal().filter("flush_persistent_env").size(), 1);
    }

    void interfaceState()
    {
        QVERIFY(!device->setNetworkInterfaceState(QStringLiteral("eth0"), OrvStb::StateUp)); // already up
        QVERIFY(!device->setNetworkInterfaceState(QStringLiteral("eth0"), OrvStb::StateUnknown));
        QVERIFY(rig->argv(QStringLiteral("network-interface")).isEmpty());
        QVERIFY(device->setNetworkInterfaceState(QStringLiteral("eth0"), OrvStb::StateDown));
        QCOMPARE(rig->argv(QStringLiteral("network-interface")), QStringList{"eth0 stop"});
    }

    void scriptTextIsChecked_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::newRow("empty") << QString();
        QTest::newRow("slash") << "../eth0";
        QTest::newRow("blank") << "eth0 up";
        QTest::newRow("too long") << "abcdefghijklmnop";
        QTest::newRow("newline") << "eth0\nx";
    }

    void scriptTextIsChecked()
    {
        QFETCH(QString, iface);
        QVERIFY(!device->setDefaultNetworkInterface(iface));
        QVERIFY(!device->setNetworkInterfaceMode(iface, OrvStb::ModeManual));
        QVERIFY(!device->setNetworkInterfaceAddress(iface, QHostAddress("10.0.0.2"), QHostAddress("255.0.0.0"), QHostAddress()));
        QVERIFY(TestControl::persistentEnvironment().isEmpty());
        QVERIFY(rig->argv(QStringLiteral("network-interface")).isEmpty());
    }

    void staticAddress()
    {
        QVERIFY(device->setNetworkInterfaceAddress(QStringLiteral("eth1"), QHostAddress("10.0.0.2"), QHostAddress("255.0.0.0"),
                                                   QHostAddress()));
        QCOMPARE(env("norflash.eth1_ip"), QStringLiteral("10.0.0.2"));
        QCOMPARE(env("norflash.eth1_netmask"), QStringLiteral("255.0.0.0"));
        QCOMPARE(env("norflash.eth1_gateway"), QString(""));
        QVERIFY(!device->setNetworkInterfaceMode(QStringLiteral("eth1"), OrvStb::NetworkInterfaceMode(9)));
    }

    void pppCredentials()
    {
        QVERIFY(device->setNetworkInterfacePppCredentials(QStringLiteral("eth0"), QStringLiteral("  user "),
                                                          QStringLiteral(" secret "), QStringLiteral(" isp ")));
        QString user, password, service;
        QVERIFY(device->getNetworkInterfacePppCredentials(QString(), &user, &password, &service));
        QCOMPARE(QStringList({user, password, service}), QStringList({"user", " secret ", "isp"}));
        QVERIFY(device->setNetworkInterfacePppCredentials(QStringLiteral("eth0"), QStringLiteral("  "), QStringLiteral("pw"),
                                                          QString()));
        const QMap<QString, QString> stored = TestControl::persistentEnvironment();
        QVERIFY(!stored.contains("norflash.ppp_login"));
        QVERIFY(!stored.contains("norflash.ppp_password"));
        QVERIFY(!stored.contains("norflash.ppp_service"));
        QVERIFY(!device->setNetworkInterfacePppCredentials(QStringLiteral("eth0"), QStringLiteral("user\nroot"),
                                                           QStringLiteral("pw"), QString()));
        QVERIFY(!TestControl::persistentEnvironment().contains("norflash.ppp_login"));
    }

    void dnsServers()
    {
        QVERIFY(device->setCustomDns({}));
        QCOMPARE(env("norflash.nameservers"), QString(""));
        QVERIFY(QFile::exists(rig->path(QStringLiteral("generate_resolv_conf.sh.argv")))); // ran, without arguments
        rig->setExitCode(QStringLiteral("generate_resolv_conf.sh"), 1);
        QVERIFY(!device->setCustomDns({QHostAddress("1.1.1.1"), QHostAddress("::1")}));
        QCOMPARE(env("norflash.nameservers"), QStringLiteral("1.1.1.1 ::1"));
        registry->setValue(QStringLiteral("norflash.nameservers"), QStringLiteral("8.8.8.8  bogus 9.9.9.9"),
                           OrvRegistry::Persistent);
        QCOMPARE(device->customDns(), (QList<QHostAddress>{QHostAddress("8.8.8.8"), QHostAddress("9.9.9.9")}));
    }

    void ntpServers()
    {
        QCOMPARE(device->setNtpServers({QStringLiteral("pool.ntp.example"), QStringLiteral("10.0.0.1")}), OrvStb::NoError);
        QCOMPARE(rig->argv(QStringLiteral("ntpd")), QStringList{"restart"});
        QCOMPARE(device->ntpServers(), (QList<QString>{"pool.ntp.example", "10.0.0.1"}));
        rig->setExitCode(QStringLiteral("ntpd"), 1);
        QCOMPARE(device->setNtpServers({QStringLiteral("a.example")}), OrvStb::Failed);
        QCOMPARE(device->setNtpServers({QStringLiteral("a.example; reboot")}), OrvStb::UnsupportedValue);
        QCOMPARE(device->setNtpServers({QStringLiteral("-x")}), OrvStb::UnsupportedValue);
        QCOMPARE(env("norflash.ntp_servers"), QStringLiteral("a.example"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvBrcmStbConsole)
#include "tst_orvbrcmstbconsole.moc"
