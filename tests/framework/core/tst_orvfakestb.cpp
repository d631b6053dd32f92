#include "core/orvdebugstb.h"
#include "core/orvfakestb.h"
#include "core/orvkeycodes.h"

#include <QTest>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

// The desktop device: network facts read from a sysfs-like tree, settings
// kept in memory, desktop keys and the debug identity overrides.
class tst_OrvFakeStb : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sys;

    void makeInterface(const QString &name, const QStringList &entries, const QByteArray &carrier, const QByteArray &type = "1")
    {
        QDir root(sys.path());
        QVERIFY(root.mkpath(name));
        for (const QString &entry : entries)
            QVERIFY(root.mkpath(name + QLatin1Char('/') + entry));
        if (!carrier.isNull()) {
            QFile file(root.filePath(name + QStringLiteral("/carrier")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(carrier + '\n');
        }
        QFile typeFile(root.filePath(name + QStringLiteral("/type")));
        QVERIFY(typeFile.open(QIODevice::WriteOnly));
        typeFile.write(type + '\n');
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sys.isValid());
        makeInterface(QStringLiteral("eth0"), {QStringLiteral("device")}, "1");
        makeInterface(QStringLiteral("eth1"), {QStringLiteral("device")}, "0");
        makeInterface(QStringLiteral("wlan0"), {QStringLiteral("device"), QStringLiteral("wireless")}, QByteArray());
        makeInterface(QStringLiteral("lo"), {}, "1", "772");
        makeInterface(QStringLiteral("br0"), {}, "1");
        // Outside the tree: never reached through a crafted name.
        QDir(sys.path()).mkpath(QStringLiteral("../outside/device"));
    }

    void networkFacts_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<int>("media");
        QTest::addColumn<bool>("carrier");
        QTest::newRow("wired with carrier") << "eth0" << int(OrvStb::MediaWired) << true;
        QTest::newRow("wired without carrier") << "eth1" << int(OrvStb::MediaWired) << false;
        QTest::newRow("wireless, down") << "wlan0" << int(OrvStb::MediaWireless) << false;
        QTest::newRow("loopback") << "lo" << int(OrvStb::MediaLoopback) << true;
        QTest::newRow("virtual") << "br0" << int(OrvStb::MediaVirtual) << true;
        QTest::newRow("unknown") << "eth9" << int(OrvStb::MediaUnknown) << false;
        QTest::newRow("empty") << "" << int(OrvStb::MediaUnknown) << false;
        QTest::newRow("path outside") << "../outside" << int(OrvStb::MediaUnknown) << false;
    }

    void networkFacts()
    {
        QFETCH(QString, iface);
        QFETCH(int, media);
        QFETCH(bool, carrier);
        OrvFakeStb stb(sys.path(), nullptr);
        QCOMPARE(int(stb.networkInterfaceMedia(iface)), media);
        QCOMPARE(stb.isNetworkInterfaceCarrierDetected(iface), carrier);
    }

    void defaultInterfaceIsUpAndNotLoopback()
    {
        OrvFakeStb stb;
        const QString iface = stb.defaultNetworkInterface();
        if (iface.isEmpty())
            QSKIP("no running interface besides loopback on this host");
        QVERIFY(iface != QLatin1String("lo"));
        QVERIFY(stb.networkInterfaceMedia(iface) != OrvStb::MediaLoopback);
    }

    void settingsAndKeys()
    {
        qputenv("ORV_GRAPHIC_RESOLUTION", "HD720");
        OrvFakeStb stb;
        QCOMPARE(OrvStb::instance(), static_cast<OrvStb *>(&stb));
        unsigned width = 0;
        unsigned height = 0;
        QCOMPARE(stb.graphicResolution(&width, &height), OrvStb::HD720);
        QCOMPARE(width, 1280u);
        QCOMPARE(height, 720u);
        QCOMPARE(stb.setOutputAspectRatio(OrvStb::Aspect16x9), OrvStb::NoError);
        QCOMPARE(stb.outputAspectRatio(), OrvStb::Aspect16x9);
        QCOMPARE(stb.setPowerState(OrvStb::Standby), OrvStb::NoError);
        QCOMPARE(stb.powerState(), OrvStb::Standby);
        QVERIFY(stb.currentTZ().isEmpty());
        QCOMPARE(stb.setTZ(QStringLiteral("Europe/Moscow"), true), OrvStb::NoError);
        QCOMPARE(stb.currentTZ(), QStringLiteral("Europe/Moscow"));
        QVERIFY(!stb.setCurrentDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0))));
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // The desktop's Backspace is the remote's back key.
        QCOMPARE(stb.translateKey(Qt::Key_Backspace, modifiers), int(Orv::Key_Back));
        qunsetenv("ORV_GRAPHIC_RESOLUTION");
    }

    void debugIdentityOverrides()
    {
        OrvDebugStb<OrvFakeStb> stb(nullptr);
        const QString mac = stb.macAddress();
        qputenv("ORV_DEBUG_MAC", "02:00:00:00:00:01");
        qputenv("ORV_DEBUG_SERIAL", "");
        QCOMPARE(stb.macAddress(), QStringLiteral("02:00:00:00:00:01"));
        QCOMPARE(stb.serial(), QString());
        qunsetenv("ORV_DEBUG_MAC");
        qunsetenv("ORV_DEBUG_SERIAL");
        QCOMPARE(stb.macAddress(), mac);
    }
};

QTEST_MAIN(tst_OrvFakeStb)
#include "tst_orvfakestb.moc"
