// The desktop run's box: the host's name servers, default gateway and the
// program's version, read under a root; its display shows protected content.

#include "core/orvapplication.h"
#include "linux/orvdesktopstb.h"

#include <QtNetwork/QHostAddress>
#include <QTest>

class tst_OrvDesktopStb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gatewayByInterface_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("iface");
        QTest::addColumn<QString>("gateway");
        const QString fixture = QStringLiteral(ORV_TEST_FIXTURES "/linux/root");
        QTest::newRow("default route") << fixture << QStringLiteral("eth0") << QStringLiteral("192.168.1.1");
        QTest::newRow("no default route") << fixture << QStringLiteral("eth1") << QString();
        QTest::newRow("unknown interface") << fixture << QStringLiteral("wlan9") << QString();
        QTest::newRow("no interface") << fixture << QString() << QString();
        QTest::newRow("no route table") << QStringLiteral(ORV_TEST_FIXTURES "/linux/root-nosys") << QStringLiteral("eth0")
                                        << QString();
    }
    void gatewayByInterface()
    {
        QFETCH(QString, root);
        QFETCH(QString, iface);
        QFETCH(QString, gateway);
        OrvDesktopStb stb(root, nullptr);
        QCOMPARE(stb.gateway(iface), gateway.isEmpty() ? QHostAddress() : QHostAddress(gateway));
    }

    // Every "nameserver" line in order, as the box reads them (one that is no
    // address gives a null address); none without the file.
    void nameServers()
    {
        OrvDesktopStb stb(QStringLiteral(ORV_TEST_FIXTURES "/linux/root"), nullptr);
        QCOMPARE(stb.dns(), (QList<QHostAddress>{QHostAddress(QStringLiteral("192.168.1.1")),
                                                 QHostAddress(QStringLiteral("10.0.0.53")), QHostAddress()}));
        OrvDesktopStb bare(QStringLiteral(ORV_TEST_FIXTURES "/linux/root-nosys"), nullptr);
        QVERIFY(bare.dns().isEmpty());
    }

    void firmwareVersionIsTheProgramsVersion()
    {
        OrvDesktopStb stb(QStringLiteral(ORV_TEST_FIXTURES "/linux/root"), nullptr);
        QVERIFY(!stb.currentFirmwareVersion().isEmpty());
        QCOMPARE(stb.currentFirmwareVersion(), OrvApplication::version());
    }

    // The host's display is digital: HD and other protected films may be
    // bought and played, where the base box refuses them.
    void hostDisplayShowsProtectedContent()
    {
        OrvDesktopStb stb(QStringLiteral(ORV_TEST_FIXTURES "/linux/root"), nullptr);
        QVERIFY(stb.canPlaybackPremiumContent());
        const OrvFakeStb box;
        QVERIFY(!box.canPlaybackPremiumContent());
    }
};

QTEST_GUILESS_MAIN(tst_OrvDesktopStb)
#include "tst_orvdesktopstb.moc"
