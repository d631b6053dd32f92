#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/hlsqualityaccess.h"
#include "app/orvzuuibase.h"
#include "app/programsdpparts.h"
#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "sdpsimulator.h"
#include "sdptestca.h"
#include "testsettingsstb.h"

#include <QtCore/QBuffer>
#include <QTest>

#include <memory>

namespace {

// Counts the writes of the last pre-authorization's device type.
class DeviceTypeRegistry : public MemoryRegistry
{
public:
    int deviceTypeWrites = 0;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override
    {
        if (key == QLatin1String("lastPreauth_deviceType"))
            ++deviceTypeWrites;
        MemoryRegistry::setValue(key, value, domain);
    }
};

// Records the switches of the HLS quality monitor.
class PreauthHlsQuality : public Zu::HlsQualityAccess
{
public:
    QList<bool> switches;
    PreauthHlsQuality() { setInstance(this); }
    ~PreauthHlsQuality() override { setInstance(nullptr); }
    void setEnabled(bool enabled) override { switches << enabled; }
    void setNoDataDurationForInsufficientSpeed(int) override { }
};

} // namespace

// A pre-authorization answer applied by the controller to the real platform
// client, which then talks HTTPS with the in-process platform.
class tst_ApplicationControllerPreauth : public QObject
{
    Q_OBJECT

    Zu::ProgramSdpParts parts;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<DeviceTypeRegistry> registry;
    std::unique_ptr<OrvZuUIBase> window;
    SdpTestCa ca;
    std::unique_ptr<SdpSimulator> sim;

    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(window->controller()); }

    void loadConfig(bool withTls)
    {
        QByteArray text = "[Connection]\n";
        text += "sdpAddress=" + sim->address().toEncoded() + "\n";
        text += "sdpCacheAddress=" + sim->cacheAddress().toEncoded() + "\n";
        if (withTls) {
            text += "tlsClientCertificate=" + ca.path(QStringLiteral("client.pem")).toUtf8() + "\n";
            text += "tlsCaCertificates=" + ca.path(QStringLiteral("ca.pem")).toUtf8() + "\n";
            text += "tlsClientKey=" + ca.path(QStringLiteral("client.key")).toUtf8() + "\n";
        }
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&parts);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvSdpSubsystemFactory::setInstance(nullptr);
    }

    void init()
    {
        stb.reset(new TestSettingsStb);
        registry.reset(new DeviceTypeRegistry);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listenTls(ca.serverConfiguration(true)));
        sim->loadSampleData();
        window.reset(new OrvZuUIBase);
    }

    void cleanup()
    {
        window.reset();
        sim.reset();
        registry.reset();
        stb.reset();
        OrvSDP::instance()->setPreauthHttpHeaders({});
    }

    // Without the provisioned files the platform refuses the handshake;
    // nothing falls back to a built-in identity. First, while the client
    // has no cached answer for the command.
    void missingTlsFilesNoIdentity()
    {
        loadConfig(false);
        d()->setDeviceTypeAndConnectionSettings(Sdp::PreauthorizationConfig());
        QList<OrvDataStorageItem> rows;
        QVERIFY(!OrvSDP::instance()->execCommand(QStringLiteral("ServiceAccount/get_quotas"), &rows));
        QVERIFY(sim->requests().isEmpty());
    }

    // A managed box with the local addresses: the provisioned identity opens
    // the platform's HTTPS; an empty answer keeps the box an Stb.
    void managedBoxOverHttps()
    {
        loadConfig(true);
        d()->setDeviceTypeAndConnectionSettings(Sdp::PreauthorizationConfig());
        OrvSDP *client = OrvSDP::instance();
        QVERIFY(!client->isOtt());
        QCOMPARE(registry->value(QStringLiteral("injector.hls.buffer_bytes")).toInt(), 5242880);
        QList<OrvDataStorageItem> rows;
        QVERIFY2(client->execCommand(QStringLiteral("ServiceAccount/get_quotas"), &rows), qPrintable(client->lastErrorMessage()));
        QCOMPARE(rows.size(), 1);
        QVERIFY(!sim->requests().isEmpty());
    }

    // Only an OTT box (device type 2) watches its HLS speed; a later answer
    // of another type switches the watch off again.
    void hlsQualityByDeviceType_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("OTT") << QByteArray("OTTSTB") << true;
        QTest::newRow("managed box") << QByteArray("STB") << false;
        QTest::newRow("no type") << QByteArray() << false;
        QTest::newRow("other spelling") << QByteArray("ottstb") << false;
    }

    void hlsQualityByDeviceType()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, enabled);
        loadConfig(false);
        PreauthHlsQuality hls;
        Sdp::PreauthorizationConfig config;
        config.pdata()->deviceType = type;
        d()->setDeviceTypeAndConnectionSettings(config);
        QCOMPARE(hls.switches, QList<bool>{enabled});
        d()->setDeviceTypeAndConnectionSettings(config.withDeviceType("STB"));
        QCOMPARE(hls.switches, (QList<bool>{enabled, false}));
    }

    // An OTT answer: its headers go with the requests, except those the
    // client sets itself; the buffer grows; the type is written once.
    void ottAnswerHeadersAndType()
    {
        loadConfig(true);
        Sdp::PreauthorizationConfig config;
        config.pdata()->deviceType = "OTTSTB";
        config.pdata()->httpHeaders = {{"X-Region", "77"}, {"Host", "evil.example"}, {"X-Split", "a\r\nCookie: b"}};
        d()->setDeviceTypeAndConnectionSettings(config);
        d()->setDeviceTypeAndConnectionSettings(config);

        OrvSDP *client = OrvSDP::instance();
        QVERIFY(client->isOtt());
        QCOMPARE(registry->value(QStringLiteral("injector.hls.buffer_bytes")).toInt(), 10485760);
        QCOMPARE(registry->persistent.value(QStringLiteral("lastPreauth_deviceType")).toByteArray(), QByteArray("OTTSTB"));
        QCOMPARE(registry->deviceTypeWrites, 1);

        QList<OrvDataStorageItem> rows;
        QVERIFY2(client->execCommand(QStringLiteral("ServiceAccount/get_quotas"), &rows), qPrintable(client->lastErrorMessage()));
        const QList<SdpSimulator::Request> requests = sim->requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.last().header("X-Region"), QByteArray("77"));
        QCOMPARE(requests.last().header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(sim->port()));
        QVERIFY(requests.last().header("X-Split").isEmpty());
        QVERIFY(requests.last().header("Cookie").isEmpty());
    }
};

QTEST_MAIN(tst_ApplicationControllerPreauth)
#include "tst_applicationcontrollerpreauth.moc"
