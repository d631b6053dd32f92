// The SDK device in a GUI process over the in-memory SDK.

#include "logcapture.h"
#include "sdktestrig.h"
#include "testplayerbase.h"

#include "core/orvregistry.h"
#include "linux/netdiag.h"
#include "core/orvsensors.h"
#include "core/orvsettingsresetcontroller.h"
#include "sdk/orvbrcmstb.h"
#include "sdk/orvdralosdkregistry.h"
#include "sdk/orvdralosdkstb_p.h"

#include <dralosdk/dralosdk.h>
#include <dralosdk/player.h>
#include <dralosdk/power.h>
#include <dralosdk/settings.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QTest>

#include <memory>

using namespace DraloSdk;

Q_DECLARE_METATYPE(OrvStb::HdmiStatus)

namespace {

// The Linux layer reads the MAC address from the kernel.
QString hostMac()
{
    return NetDiag::macAddress(QStringLiteral("eth0"));
}

// Journal entries that start with one of the prefixes, in order.
QStringList journalOf(const QStringList &prefixes)
{
    QStringList out;
    for (const QString &call : TestControl::journal()) {
        for (const QString &prefix : prefixes) {
            if (call.startsWith(prefix)) {
                out << call;
                break;
            }
        }
    }
    return out;
}

} // namespace

class tst_OrvBrcmStb : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SdkTestRig> rig;
    std::unique_ptr<OrvDraloSdkRegistry> registry;

    std::unique_ptr<OrvBrcmStb> makeDevice() { return std::make_unique<OrvBrcmStb>(rig->paths, nullptr); }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvStb::HdmiStatus>("OrvStb::HdmiStatus");
        TestControl::reset();
        registry = std::make_unique<OrvDraloSdkRegistry>();
        // Board type is kept from the first question: answer it with the
        // host board once, so later identities do not change it.
        SdkTestRig first;
        OrvBrcmStb device(first.paths, nullptr);
        QCOMPARE(device.boardType(), 1u);
    }

    void init()
    {
        TestControl::reset();
        rig = std::make_unique<SdkTestRig>();
    }

    void startUpAndShutDownOrder()
    {
        DraloSdk::set_persistent_env(QStringLiteral("stb.audio.downmix"), QStringLiteral("false"));
        TestControl::setSupportedVideoModes({{0x4, {8, 10}}});
        {
            auto device = makeDevice();
            QCOMPARE(journalOf({"enableRaptorFec", "initCas", "setMode", "downmixAudio", "setTranscodeDDPtoDDMode", "init("}),
                     QStringList({"enableRaptorFec(true)", "initCas(1,)", "setMode(4,8)", "downmixAudio(false)",
                                  "setTranscodeDDPtoDDMode(1)", "init(720)"}));
            TestControl::clearJournal();
        }
        QCOMPARE(journalOf({"termCas", "cleanup"}), QStringList({"termCas()", "cleanup()"}));
    }

    void audioStartValues_data()
    {
        QTest::addColumn<QString>("downmix");
        QTest::addColumn<bool>("downmixOn");
        QTest::addColumn<QString>("transcode");
        QTest::addColumn<int>("transcodeMode");
        QTest::newRow("missing") << QString() << true << QString() << 1;
        QTest::newRow("zero") << "0" << false << "always" << 2;
        QTest::newRow("false any case") << "FALSE" << false << "auto" << 1;
        QTest::newRow("one") << "1" << true << "Always" << 1;
        QTest::newRow("empty") << "" << false << "ALWAYS" << 1;
    }

    void audioStartValues()
    {
        QFETCH(QString, downmix);
        QFETCH(bool, downmixOn);
        QFETCH(QString, transcode);
        QFETCH(int, transcodeMode);
        DraloSdk::set_persistent_env(QStringLiteral("stb.audio.downmix"), downmix);
        DraloSdk::set_persistent_env(QStringLiteral("stb.audio.transcode_ddp_to_dd"), transcode);
        auto device = makeDevice();
        QCOMPARE(DraloSdk::Player::instance()->isAudioDownmixed(), downmixOn);
        QCOMPARE(int(device->transcodeDDPtoDDMode()), transcodeMode);
        QVERIFY(TestControl::journal().contains(QStringLiteral("setTranscodeDDPtoDDMode(%1)").arg(transcodeMode)));
    }

    void identity_data()
    {
        QTest::addColumn<QString>("sdkSerial");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("vendor");
        QTest::newRow("sdk serial, known board") << "ABC123"
                                                 << "ext-m12"
                                                 << "ABC123"
                                                 << "Ostrand";
        QTest::newRow("empty serial falls back to the MAC")
            << ""
            << "orv-a100" << QStringLiteral("SN") + hostMac().remove(QLatin1Char(':')) << "Velmora";
        QTest::newRow("unknown board") << "X"
                                       << "somebody-else"
                                       << "X"
                                       << "Velmora";
        QTest::newRow("board compared case-sensitively") << "X"
                                                         << "EXT-M12"
                                                         << "X"
                                                         << "Velmora";
    }

    void identity()
    {
        QFETCH(QString, sdkSerial);
        QFETCH(QString, board);
        QFETCH(QString, serial);
        QFETCH(QString, vendor);
        TestControl::setIdentity(sdkSerial, QStringLiteral("ModelX"), board);
        TestControl::setFirmwareVersion(QStringLiteral("1.2.3"));
        auto device = makeDevice();
        QCOMPARE(device->serial(), serial);
        QCOMPARE(device->vendorName(), vendor);
        QCOMPARE(device->boardName(), board);
        QCOMPARE(device->modelName(), QStringLiteral("ModelX"));
        QCOMPARE(device->macAddress(), hostMac());
        QCOMPARE(device->currentFirmwareVersion(), QStringLiteral("1.2.3"));
    }

    void standbyFiltersKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("inStandby");
        QTest::newRow("ordinary key") << int(Qt::Key_A) << int(Qt::Key_unknown);
        QTest::newRow("power key") << 0x01000093 << 0x01000093;
        QTest::newRow("leave-standby key") << 0x01010013 << 0x01010013;
        QTest::newRow("sleep key") << 0x01020004 << 0x01020004;
    }

    void standbyFiltersKeys()
    {
        QFETCH(int, key);
        QFETCH(int, inStandby);
        RecordingSystem system;
        auto device = makeDevice();
        Qt::KeyboardModifiers modifiers = Qt::ShiftModifier;
        QCOMPARE(device->translateKey(key, modifiers), key);
        QSignalSpy standby(device.get(), &OrvStb::standByDone);
        QSignalSpy woken(device.get(), &OrvStb::wakedUp);
        QCOMPARE(device->setPowerState(OrvStb::Standby), OrvStb::NoError);
        QCOMPARE(standby.count(), 1);
        QCOMPARE(device->translateKey(key, modifiers), inStandby);
        QCOMPARE(modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(DraloSdk::Power::instance()->currentPowerProfile(), 1);
        QCOMPARE(system.calls(), QStringList{"waitBeforeStandby"});
        device->setPowerState(OrvStb::Normal);
        QCOMPARE(woken.count(), 1);
        QCOMPARE(DraloSdk::Power::instance()->currentPowerProfile(), 0);
        QCOMPARE(journalOf({"changePowerProfile"}), QStringList({"changePowerProfile(1)", "changePowerProfile(0)"}));
    }

    void rebootAndClockGoThroughTheSystem()
    {
        RecordingSystem system;
        auto device = makeDevice();
        TestControl::clearJournal();
        device->reflash();
        QCOMPARE(system.calls(), QStringList{"syncAndReboot"});
        QCOMPARE(TestControl::persistentEnvironment().value(QStringLiteral("norflash.restore_firmware")), QStringLiteral("1"));
        QCOMPARE(journalOf({"flush_persistent_env"}).size(), 1);

        const QDateTime when = QDateTime::fromSecsSinceEpoch(4102444800LL, Qt::UTC); // past 2038
        QVERIFY(device->setCurrentDateTime(when));
        system.clockWorks = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to set time:.*Operation not permitted"));
        QVERIFY(!device->setCurrentDateTime(when));
        QCOMPARE(system.calls().at(1), QStringLiteral("setClock(4102444800)"));
    }

    void resetKeys_data()
    {
        QTest::addColumn<QByteArray>("branding");
        QTest::addColumn<QVector<QString>>("keys");
        QTest::addColumn<QList<int>>("times"); // duration, start, stop
        QTest::newRow("none") << QByteArray() << QVector<QString>() << QList<int>{0, 0, 0};
        QTest::newRow("mixed separators") << QByteArray(
            "BRANDING_FACTORY_RESET_KEYS = Red,Green;Blue\nBRANDING_FACTORY_RESET_TIME_MS=5000\n"
            "BRANDING_FACTORY_RESET_START_TIME_MS=100\nBRANDING_FACTORY_RESET_STOP_TIME_MS=abc\n")
                                          << QVector<QString>{"Red", "Green", "Blue"} << QList<int>{5000, 100, 0};
        QTest::newRow("two separators in a row")
            << QByteArray("BRANDING_FACTORY_RESET_KEYS=Red,,Blue") << QVector<QString>{"Red", "", "Blue"} << QList<int>{0, 0, 0};
        QTest::newRow("ends in a separator")
            << QByteArray("BRANDING_FACTORY_RESET_KEYS=Red Blue;") << QVector<QString>{"Red", "Blue"} << QList<int>{0, 0, 0};
    }

    void resetKeys()
    {
        QFETCH(QByteArray, branding);
        QFETCH(QVector<QString>, keys);
        QFETCH(QList<int>, times);
        rig->write(QStringLiteral("branding.conf"), branding);
        auto device = makeDevice();
        QCOMPARE(device->getResetKeys(), keys);
        QCOMPARE(
            (QList<int>{device->getKeyDuratiuonTimeMS(), device->getStartWaitResetTimeMS(), device->getStopWaitResetTimeMS()}),
            times);
        OrvSettingsResetController *controller = device->getSettingsResetController();
        QVERIFY(controller);
        QCOMPARE(device->getSettingsResetController(), controller);
        // The device owns the controller and deletes it with itself.
    }

    void settingsResetOnAnotherBoard()
    {
        TestControl::setSupportedVideoModes({{0x4, {5, 8, 10}}, {0x1, {2, 1}}});
        TestControl::setSettingKeys({{QStringLiteral("player.buffer"), 10}});
        TestPlayerBase player;
        auto device = makeDevice();
        DraloSdk::Settings::instance()->setValue(QStringLiteral("player.buffer"), 20);
        player.muted = true;
        TestControl::clearJournal();
        device->resetSettings();
        QCOMPARE(DraloSdk::Settings::instance()->value(QStringLiteral("player.buffer")), QVariant(10));
        QCOMPARE(journalOf({"setMode", "setAspectRatio", "setStereoMode"}),
                 QStringList({"setMode(1,1)", "setMode(4,8)", "setAspectRatio(1,8)", "setStereoMode(1)"}));
        QCOMPARE(device->currentOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI)), OrvStb::Mode720p50);
        QCOMPARE(TestControl::persistentEnvironment().value(QStringLiteral("stb.outputs.hdmi")), QStringLiteral("720p50"));
        QCOMPARE(int(player.ratio), 184);
        QVERIFY(!player.muted);
    }

    void brandingLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("inner blanks kept, outer dropped")
            << QByteArray("  KEY =  a b c   \n") << QVariantMap{{"KEY", QStringLiteral("a b c")}};
        QTest::newRow("empty value ignored") << QByteArray("KEY=\nOTHER =   \n") << QVariantMap();
        QTest::newRow("comment") << QByteArray("# KEY=1\n") << QVariantMap();
        QTest::newRow("word before the key") << QByteArray("export KEY=1\n") << QVariantMap{{"KEY", QStringLiteral("1")}};
        QTest::newRow("later wins") << QByteArray("KEY=1\nKEY=2\n") << QVariantMap{{"KEY", QStringLiteral("2")}};
        QTest::newRow("cut at NUL") << QByteArray("KEY=ab\0cd\n", 11) << QVariantMap{{"KEY", QStringLiteral("ab")}};
        QTest::newRow("no equals sign") << QByteArray("KEY 1\n") << QVariantMap();
    }

    void brandingLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariantMap, expected);
        rig->write(QStringLiteral("branding.conf"), content);
        QCOMPARE(OrvDraloSdkStbPrivate::readBrandingSettings(rig->paths.brandingFile), expected);
        QCOMPARE(OrvDraloSdkStbPrivate::readBrandingSettings(rig->path(QStringLiteral("missing.conf"))), QVariantMap());
    }

    void serviceAddressPriority()
    {
        rig->write(QStringLiteral("branding.conf"), "DEFAULT_MIDDLEWARE_URL=http://branding/\n");
        rig->write(QStringLiteral("dhcp/dhcp.info"), "middleware_url='http://dhcp/'\nproxy=''proxy:3128''\n");
        DraloSdk::set_persistent_env(QStringLiteral("norflash.forced_middleware_url"), QStringLiteral("http://forced/"));
        auto device = makeDevice();
        QCOMPARE(device->middlewareServer(), QStringLiteral("http://forced/"));
        QCOMPARE(device->middlewareUrlSource(), 9);
        QCOMPARE(device->proxy(), QStringLiteral("proxy:3128"));
        device->setProxy(QStringLiteral("set:1"));
        QCOMPARE(device->proxy(), QStringLiteral("set:1"));
        device->setMiddlewareServer(QStringLiteral("http://runtime/"));
        QCOMPARE(device->middlewareServer(), QStringLiteral("http://runtime/"));
        device->setMiddlewareServer(QString());
        QCOMPARE(device->middlewareServer(), QStringLiteral("http://forced/"));

        DraloSdk::set_persistent_env(QStringLiteral("norflash.forced_middleware_url"), QString());
        auto unforced = makeDevice();
        QCOMPARE(unforced->middlewareServer(), QStringLiteral("http://dhcp/"));
        QCOMPARE(unforced->middlewareUrlSource(), 1);
        QFile::remove(rig->path(QStringLiteral("dhcp/dhcp.info")));
        QCOMPARE(unforced->middlewareServer(), QStringLiteral("http://branding/"));
        QCOMPARE(unforced->middlewareUrlSource(), 3);
        rig->write(QStringLiteral("branding.conf"), "");
        QCOMPARE(makeDevice()->middlewareUrlSource(), 0);
    }

    void firmwareUrlOrder()
    {
        rig->write(QStringLiteral("dhcp/dhcp.info"), "upgrade_url=http://any/fw\n");
        rig->write(QStringLiteral("dhcp/dhcp_eth0.info"), "upgrade_url=http://eth0/fw\n");
        rig->write(QStringLiteral("dhcp/dhcp_wlan0.info"), "upgrade_url=\"http://[bad\"\n");
        rig->write(QStringLiteral("branding.conf"),
                   "BRANDING_DEFAULT_UPGRADE_URL = http://branding/fw\n#BRANDING_DEFAULT_UPGRADE_URL=http://second/\n");
        auto device = makeDevice();
        QCOMPARE(device->firmwareDownloadUrls(), (QList<QUrl>{QUrl("http://eth0/fw"), QUrl("http://any/fw"),
                                                              QUrl("http://branding/fw"), QUrl("http://second/")}));
    }

    void dhcpMergeAndFileChecks()
    {
        rig->write(QStringLiteral("dhcp/dhcp.info"), "middleware_url=http://generic/\ncustom1=from-generic\n");
        rig->write(QStringLiteral("dhcp/dhcp_eth0.info"), "middleware_url=http://eth0/\n");
        rig->write(QStringLiteral("dhcp/dhcp_eth1.info"), "custom0=group-writable\n",
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        QVERIFY(QFile::link(rig->path(QStringLiteral("elsewhere.info")), rig->path(QStringLiteral("dhcp/dhcp_eth2.info"))));
        rig->write(QStringLiteral("elsewhere.info"), "custom2=through-a-link\n");
        LogCapture log;
        auto device = makeDevice();
        OrvDraloSdkStbPrivate record(rig->paths);
        const QVariantMap options = record.readDhcpSettings(QStringLiteral("eth0"));
        QCOMPARE(options.value("middleware_url").toString(), QStringLiteral("http://eth0/"));
        QCOMPARE(options.value("custom1").toString(), QStringLiteral("from-generic"));
        QVERIFY(!options.contains("custom0"));
        QVERIFY(!options.contains("custom2"));
        QVERIFY(log.lines().filter("ignoring untrusted DHCP option file").size() >= 2);
        // The device keeps what it read at construction.
        rig->write(QStringLiteral("dhcp/dhcp.info"), "custom1=later\n");
        QCOMPARE(device->dhcpCustomOption(QStringLiteral("custom1")).toString(), QStringLiteral("from-generic"));
        QVERIFY(!device->dhcpCustomOption(QStringLiteral("custom9")).isValid());
    }

    void statisticsServer_data()
    {
        QTest::addColumn<QByteArray>("branding");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host without port") << QByteArray("BRANDING_FORCED_SPY_SERVER=stats.example") << true << "stats.example"
                                           << 5040;
        QTest::newRow("port not a number") << QByteArray("BRANDING_FORCED_SPY_SERVER = 10.1.1.1 : x") << true << "10.1.1.1"
                                           << 5040;
        QTest::newRow("host and port") << QByteArray("BRANDING_FORCED_SPY_SERVER=10.1.1.1:6000") << true << "10.1.1.1" << 6000;
        QTest::newRow("empty host") << QByteArray("BRANDING_FORCED_SPY_SERVER=:6000") << false << "" << 0;
    }

    void statisticsServer()
    {
        QFETCH(QByteArray, branding);
        QFETCH(bool, forced);
        QFETCH(QString, host);
        QFETCH(int, port);
        rig->write(QStringLiteral("branding.conf"), branding);
        auto device = makeDevice();
        QCOMPARE(device->property("statForcedConfig").toBool(), forced);
        device->setProperty("statServerAddress", QStringLiteral("other"));
        device->setProperty("statServerPort", quint16(1));
        device->setProperty("statLocationId", QStringLiteral("loc"));
        QCOMPARE(device->property("statServerAddress").toString(), forced ? host : QStringLiteral("other"));
        QCOMPARE(device->property("statServerPort").toInt(), forced ? port : 1);
        QCOMPARE(device->property("statLocationId").toString(), QStringLiteral("loc"));
    }

    void monitorStartsOnce()
    {
        auto device = makeDevice();
        device->setStatServerAddress(QStringLiteral("10.2.3.4"));
        device->setStatServerPort(7000);
        device->setStatLocationId(QStringLiteral("L"));
        device->setStatSubLocationId(QStringLiteral("S"));
        device->setStatServiceAccountNumber(QStringLiteral("A"));
        TestControl::setCallResult(QStringLiteral("start_spy"), false);
        QCOMPARE(device->property("statSpyStart").toBool(), false);
        QCOMPARE(device->property("statSpyStart").toBool(), true);
        const QStringList starts = journalOf({"start_spy"});
        QCOMPARE(starts.size(), 1);
        QVERIFY(starts.first().startsWith(QStringLiteral("start_spy(10.2.3.4,7000,L,A,")));
        QVERIFY(starts.first().endsWith(QLatin1Char(',') + hostMac() + QLatin1Char(')')));
    }

    void monitorAfterLookup()
    {
        auto device = makeDevice();
        device->setStatServerAddress(QStringLiteral("localhost"));
        QVERIFY(device->statSpyStart());
        QTRY_COMPARE(journalOf({"start_spy"}).size(), 1);
        QVERIFY(journalOf({"start_spy"}).first().startsWith(QStringLiteral("start_spy(127.0.0.1,")));
    }

    void monitorNeverStartsWithoutAddress()
    {
        LogCapture log;
        auto device = makeDevice();
        QVERIFY(device->statSpyStart());
        QTRY_VERIFY(!log.lines().filter("ERROR: Can't start DraloSpy").isEmpty());
        QVERIFY(journalOf({"start_spy"}).isEmpty());
    }

    void outputsStartUp_data()
    {
        QTest::addColumn<int>("sdkOutput");
        QTest::addColumn<QList<int>>("sdkModes");
        QTest::addColumn<QString>("savedKey");
        QTest::addColumn<QString>("savedValue");
        QTest::addColumn<QByteArray>("branding");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("mode");
        QTest::newRow("alternative text") << 0x4 << QList<int>{8, 10} << "stb.outputs.hdmi"
                                          << "1080i/25" << QByteArray() << 0x40 << 20;
        QTest::newRow("saved mode gone: default chain") << 0x4 << QList<int>{5, 8} << "stb.outputs.hdmi"
                                                        << "1080p60" << QByteArray() << 0x40 << 16;
        QTest::newRow("joint output, nothing saved") << 0x6 << QList<int>{5, 8, 10} << ""
                                                     << "" << QByteArray() << 0x41 << 16;
        QTest::newRow("old hd key") << 0x6 << QList<int>{5, 8, 10} << "stb.outputs.hd.mode"
                                    << "1080i50" << QByteArray() << 0x41 << 20;
        QTest::newRow("branding default") << 0x4 << QList<int>{5, 8, 14} << ""
                                          << "" << QByteArray("BRANDING_HD_MODE_DEFAULT=1080p50") << 0x40 << 28;
        QTest::newRow("unsupported branding default") << 0x4 << QList<int>{5, 8} << ""
                                                      << "" << QByteArray("BRANDING_HD_MODE_DEFAULT=1080p50") << 0x40 << 16;
        QTest::newRow("nothing of the chain: last") << 0x4 << QList<int>{14, 15} << ""
                                                    << "" << QByteArray() << 0x40 << 30;
        QTest::newRow("composite prefers pal") << 0x1 << QList<int>{2, 1} << ""
                                               << "" << QByteArray() << 0x20 << 1;
        QTest::newRow("composite without pal") << 0x1 << QList<int>{2, 3} << ""
                                               << "" << QByteArray() << 0x20 << 2;
        QTest::newRow("old sd key") << 0x1 << QList<int>{1, 2} << "stb.outputs.sd.mode"
                                    << "ntsc" << QByteArray() << 0x20 << 3;
        QTest::newRow("scart gets 576i50 and is refused") << 0x10 << QList<int>{1} << ""
                                                          << "" << QByteArray() << 0x10 << 0;
        QTest::newRow("excluded modes") << 0x4 << QList<int>{8, 14, 15} << ""
                                        << "" << QByteArray("BRANDING_HD_MODE_EXCLUDE=720p50,1080p60,bogus") << 0x40 << 28;
    }

    void outputsStartUp()
    {
        QFETCH(int, sdkOutput);
        QFETCH(QList<int>, sdkModes);
        QFETCH(QString, savedKey);
        QFETCH(QString, savedValue);
        QFETCH(QByteArray, branding);
        QFETCH(int, output);
        QFETCH(int, mode);
        TestControl::setSupportedVideoModes({{sdkOutput, sdkModes}});
        if (!savedKey.isEmpty())
            DraloSdk::set_persistent_env(savedKey, savedValue);
        rig->write(QStringLiteral("branding.conf"), branding);
        auto device = makeDevice();
        QCOMPARE(int(device->currentOutputMode(OrvVideoOutput(output))), mode);
        // Start-up never rewrites the saved key.
        const QMap<QString, QString> env = TestControl::persistentEnvironment();
        QCOMPARE(env.size(), savedKey.isEmpty() ? 0 : 1);
    }

    void exclusionsOnlyOnHdmi()
    {
        TestControl::setSupportedVideoModes({{0x1, {14, 15, 1}}, {0x4, {8, 14, 15}}});
        rig->write(QStringLiteral("branding.conf"), "BRANDING_HD_MODE_EXCLUDE=1080p50,1080p60,nonsense");
        auto device = makeDevice();
        QCOMPARE(device->supportedOutputModes(OrvVideoOutput(OrvVideoOutput::HDMI)),
                 QList<OrvStb::OutputMode>{OrvStb::Mode720p50});
        QCOMPARE(device->supportedOutputModes(OrvVideoOutput(OrvVideoOutput::CVBS)),
                 (QList<OrvStb::OutputMode>{OrvStb::Mode1080p50, OrvStb::Mode1080p60, OrvStb::Pal}));
        QCOMPARE(device->availableJointOutputInterfaces(), OrvVideoOutputList{OrvVideoOutput(0x60)});
        QCOMPARE(device->selectJointOutputInterface(OrvVideoOutput(0x60)), OrvStb::NoError);
        QCOMPARE(device->selectJointOutputInterface(OrvVideoOutput(0x40)), OrvStb::UnsupportedValue);
    }

    void setOutputMode()
    {
        TestControl::setSupportedVideoModes({{0x4, {5, 8}}});
        auto device = makeDevice();
        const OrvVideoOutput hdmi(OrvVideoOutput::HDMI);
        QCOMPARE(device->setOutputMode(hdmi, OrvStb::Mode1080i50, true), OrvStb::NotSupported);
        QCOMPARE(device->setOutputMode(OrvVideoOutput(OrvVideoOutput::Scart), OrvStb::Mode576i50, true), OrvStb::NotSupported);
        TestControl::setCallResult(QStringLiteral("setMode"), false);
        QCOMPARE(device->setOutputMode(hdmi, OrvStb::Mode576i50, true), OrvStb::Failed);
        QCOMPARE(device->currentOutputMode(hdmi), OrvStb::Mode720p50);
        QVERIFY(!TestControl::persistentEnvironment().contains(QStringLiteral("stb.outputs.hdmi")));

        TestControl::setRebootRequired(true);
        TestControl::clearJournal();
        QVERIFY(device->needRebootToSetOutputMode(hdmi));
        QCOMPARE(device->setOutputMode(hdmi, OrvStb::Mode576i50, true), OrvStb::NoError);
        QVERIFY(journalOf({"setMode"}).isEmpty());
        QCOMPARE(device->currentOutputMode(hdmi), OrvStb::Mode576i50);
        QCOMPARE(TestControl::persistentEnvironment().value(QStringLiteral("stb.outputs.hdmi")), QStringLiteral("576i50"));
    }

    void graphicsAndAspect()
    {
        TestControl::setSupportedOutputs(0x1);
        auto device = makeDevice();
        QCOMPARE(device->setGraphicResolution(OrvStb::GraphicResolution(7)), OrvStb::NoError);
        QCOMPARE(TestControl::persistentEnvironment().value(QStringLiteral("stb.gfx.resolution")), QStringLiteral("1280x720"));
        QCOMPARE(device->setGraphicResolution(OrvStb::SD480), OrvStb::NoError);
        QCOMPARE(TestControl::persistentEnvironment().value(QStringLiteral("stb.gfx.resolution")), QStringLiteral("640x480"));
        QCOMPARE(device->supportedGraphicResolutions(), (QList<OrvStb::GraphicResolution>{OrvStb::SD480, OrvStb::SD576}));
        rig->screenHeight = 1080;
        QCOMPARE(device->graphicResolution(), OrvStb::HD1080);
        rig->screenHeight = 600;
        QCOMPARE(device->graphicResolution(), OrvStb::SD576);

        QCOMPARE(device->setOutputAspectRatio(OrvStb::AspectAuto), OrvStb::UnsupportedValue);
        QCOMPARE(device->setOutputAspectRatio(OrvStb::Aspect4x3Safe), OrvStb::NoError);
        QCOMPARE(device->outputAspectRatio(), OrvStb::Aspect4x3Safe);
        TestControl::setAspectRatio(1, 5);
        QCOMPARE(device->outputAspectRatio(), OrvStb::AspectUnknown);
        QCOMPARE(device->setAntiFlickerMode(OrvStb::AntiFlickerMode(2)), OrvStb::Failed);
        TestControl::setCallResult(QStringLiteral("setAntiFlickerMode"), false);
        QCOMPARE(device->setAntiFlickerMode(OrvStb::AntiFlickerOn), OrvStb::Failed);
        std::unique_ptr<QImage> image(device->createAcceleratedImage(10, 20, QImage::Format_RGB32));
        QCOMPARE(image->size(), QSize(10, 20));
        QCOMPARE(device->upgradeWithUrl(QUrl("http://x/"), 0), OrvStb::Failed);
    }

    void hdmiEventsFromAnotherThread()
    {
        TestControl::setEdidModes({8, 99});
        auto device = makeDevice();
        QSignalSpy events(device.get(), &OrvStb::hdmiEvent);
        Outputs::HdmiStatus status;
        status.status = 1;
        status.name = "TV";
        status.device = 3;
        QThread *thread = QThread::create([status] { TestControl::emitHdmiEvent(status); });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QVERIFY(events.isEmpty()); // queued to the device's thread
        QTRY_COMPARE(events.count(), 1);
        const auto received = events.first().first().value<OrvStb::HdmiStatus>();
        QCOMPARE(received.state, 1);
        QCOMPARE(received.monitorName, QByteArray("TV"));
        QCOMPARE(received.secondState, 3);
        QCOMPARE(received.reserved1, -2);

        TestControl::emitHdmiEvent(3);
        QCOMPARE(events.count(), 1);
        QCOMPARE(device->hdmiEdidVideoModes(), (QSet<OrvStb::OutputMode>{OrvStb::Mode720p50, OrvStb::OutputModeNull}));
    }

    void hdmiStatusFromTheCache()
    {
        TestControl::queueHdmiStatuses({{0, {}, 0}, {1, "Screen", 1}});
        auto device = makeDevice();
        QTRY_COMPARE(device->hdmiStatus().state, 1);
        bool connected = false;
        QVERIFY(device->isHdmiConnected(&connected));
        QVERIFY(connected);
        QCOMPARE(device->monitorName(), QByteArray("Screen"));
        QCOMPARE(TestControl::hdmiStatusCalls(), 2);
    }

    void audio()
    {
        TestControl::setAudioStreams({0x1004, 0x1006, 0x1000});
        TestControl::setCodecs({0x1004, 0x3003, 0x7777}, {0x2000});
        auto device = makeDevice();
        TestControl::clearJournal();
        QCOMPARE(device->audioCodecsSupportingDownmix(), (QSet<OrvStb::AudioCodec>{OrvStb::DolbyDigital, OrvStb::DTS}));
        QCOMPARE(device->setAudioDownmix(OrvStb::NotDownmixed), OrvStb::NoError);
        QCOMPARE(TestControl::persistentEnvironment().value("stb.audio.downmix"), QStringLiteral("0"));
        QCOMPARE(device->audioDownmix(), OrvStb::NotDownmixed);
        QCOMPARE(device->setAudioCodecDownmix(OrvStb::AAC, OrvStb::Downmixed), OrvStb::NotSupported);
        QCOMPARE(device->audioDownmix(), OrvStb::NotDownmixed);
        QCOMPARE(device->setAudioCodecDownmix(OrvStb::DTS, OrvStb::Downmixed), OrvStb::NoError);
        QCOMPARE(device->isAudioCodecDownmixed(OrvStb::DolbyDigitalPlus), OrvStb::Downmixed);
        QCOMPARE(device->isAudioCodecDownmixed(OrvStb::AAC), OrvStb::DownmixUnsupported);
        QCOMPARE(TestControl::persistentEnvironment().value("stb.audio.downmix"), QStringLiteral("1"));
        QCOMPARE(device->setAudioDownmix(OrvStb::DownmixUnsupported), OrvStb::UnsupportedValue);
        QCOMPARE(device->setTranscodeDDPtoDDMode(OrvStb::TranscodeDDPtoDDMode(5)), OrvStb::NoError);
        QCOMPARE(int(device->transcodeDDPtoDDMode()), 5);
        QCOMPARE(TestControl::persistentEnvironment().value("stb.audio.transcode_ddp_to_dd"), QStringLiteral("auto"));
        QCOMPARE(journalOf({"setTranscodeDDPtoDDMode"}), QStringList{"setTranscodeDDPtoDDMode(1)"});
        QCOMPARE(device->supportedAudioCodecs(), (OrvStb::CodecSet{0x1004, 0x3002, 0}));
        QCOMPARE(device->supportedVideoCodecs(), (OrvStb::CodecSet{0x2000}));
    }

    void stereo()
    {
        TestPlayerBase player;
        auto device = makeDevice();
        QCOMPARE(device->supportedStereoModes(), QList<OrvStb::StereoMode>{OrvStb::Stereo2D});
        TestControl::setStereoModes(0x2 | 0x8);
        QCOMPARE(device->supportedStereoModes(),
                 (QList<OrvStb::StereoMode>{OrvStb::StereoSideBySide, OrvStb::StereoFramePacking}));
        TestControl::clearJournal();
        device->setStereoMode(OrvStb::StereoFramePacking);
        device->setStereoMode(OrvStb::StereoTopBottom);
        QCOMPARE(journalOf({"setStereoMode"}), (QStringList{"setStereoMode(1)", "setStereoMode(4)"}));
        QCOMPARE(device->stereoMode(), OrvStb::StereoTopBottom);
    }

    void sensorsKeepTheSdkOrder()
    {
        TestControl::setSensors({4, 1, 4, 42}, {{1, 40}, {42, QStringLiteral("odd")}}, {{1, QStringLiteral("Board")}});
        auto device = makeDevice();
        OrvSensors *sensors = device->sensors();
        QVERIFY(sensors);
        QCOMPARE(sensors->list(), (QList<OrvSensors::HwSensorId>{OrvSensors::HwSensorId(4), OrvSensors::BoardTemperature,
                                                                 OrvSensors::HwSensorId(4), OrvSensors::HwSensorId(42)}));
        QCOMPARE(sensors->get(OrvSensors::BoardTemperature), QVariant(40));
        QCOMPARE(sensors->get(OrvSensors::HwSensorId(42)), QVariant(QStringLiteral("odd")));
        QVERIFY(!sensors->get(OrvSensors::HwSensorId(7)).isValid());
        QCOMPARE(sensors->toString(OrvSensors::BoardTemperature), QStringLiteral("Board"));
    }

    void casAndUserAgent()
    {
        auto device = makeDevice();
        TestControl::clearJournal();
        QVERIFY(device->casOttInit(OrvStb::CasOttType2, {{QStringLiteral("-url"), QStringLiteral("x")}}));
        QVERIFY(!device->casOttInit(OrvStb::CasOttType(3), {}));
        QCOMPARE(journalOf({"initCas"}), QStringList{"initCas(5,-url)"});
        device->setUserAgent(OrvStb::UserAgentSdk, QStringLiteral("Agent/1"));
        QCOMPARE(device->userAgent(OrvStb::UserAgentSdk), QStringLiteral("Agent/1"));
        TestControl::setCallResult(QStringLiteral("setTZ"), false);
        QCOMPARE(device->setTZ(QStringLiteral("UTC"), true), OrvStb::Failed);
    }
};

QTEST_MAIN(tst_OrvBrcmStb)
#include "tst_orvbrcmstb.moc"
