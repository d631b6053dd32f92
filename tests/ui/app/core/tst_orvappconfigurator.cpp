#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/datamodules.h"
#include "app/core/hlsqualityaccess.h"
#include "app/core/orvappconfigurator.h"
#include "channelpreviewdoubles.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "commerce/ulpapaymentsystemaccess.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvxmlanswer.h"
#include "livetv/orvsdpbtvmodule.h"
#include "network/loading/orvnetworkloadingstarter.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "shellaccessdoubles.h"
#include "testhddstoragecontroller.h"
#include "testplayerbase.h"
#include "testsettingsstb.h"
#include "toolkit/orvbuttonbox_p.h"
#include "toolkit/orvfadeeffect.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorageconf.h"
#include "toolkit/orvmoveanimation.h"
#include "toolkit/orvslideeffect.h"
#include "tvscreens/genreepg/genreepg.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QSslConfiguration>
#include <QtWidgets/QWidget>
#include <QTest>

#include <memory>

namespace {

// Board type 9 (local pause-live) for the whole run: the device caches it.
class BoardNineStb : public TestSettingsStb
{
public:
    QString boardName() const override { return QStringLiteral("ext-m08"); }
};

const QStringList s_keys = {"Server/maxGetRequestLenght",
                            "Server/pauseLiveTimeout",
                            "Server/injectorStartTimeoutMsec",
                            "Profile/rtspServerType",
                            "Server/ottCasServer",
                            "ImageStorage/rejectedUrlsPeriod",
                            "Server/npvrEndtimeTail",
                            "Server/pauseLiveValidPosDuration",
                            "Connection/sdpPingUrl",
                            "Connection/sdpPingInterval",
                            "Connection/sdpPingMaxAttempts",
                            "ChannelPreview/enabled",
                            "ChannelPreview/duration",
                            "ChannelPreview/resetInterval",
                            "Storage/maxRecordCount",
                            "CardPaymentStatus/initialInterval",
                            "CardPaymentStatus/intervalMultiplier",
                            "CardPaymentStatus/maxAttempts",
                            "ChannelQuality/testPeriod",
                            "ChannelQuality/delayOfFirstMeasurement",
                            "ChannelQuality/monitoringPeriod",
                            "ChannelQuality/dataErrorThreshold",
                            "ChannelQuality/decodingErrorThreshold",
                            "HlsQuality/noDataDurationForInsufficientSpeed",
                            "Server/disableMenuItemFOOTBALL_CUP",
                            "Server/disableMenuItemOLYMPICS",
                            "FootballCup/epgGenreId",
                            "UI/olympicEpgGenreId",
                            "VoD/subscriptionsAvailableIfNoOss",
                            "VoD/forceHideSubscriptions"};

class TestHlsQualityAccess : public Zu::HlsQualityAccess
{
public:
    int noDataDuration = -1;
    TestHlsQualityAccess() { setInstance(this); }
    ~TestHlsQualityAccess() override { setInstance(nullptr); }
    void setEnabled(bool) override { }
    void setNoDataDurationForInsufficientSpeed(int msecs) override { noDataDuration = msecs; }
};

void loadConfig(const QByteArray &text)
{
    for (const QString &path : s_keys)
        OrvConfig::instance()->insert(path.section('/', 0, 0), path.section('/', 1), QVariant());
    QByteArray copy = text;
    QBuffer buffer(&copy);
    OrvConfig::init(&buffer);
}

} // namespace

class tst_OrvAppConfigurator : public QObject
{
    Q_OBJECT

    std::unique_ptr<BoardNineStb> stb;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestPlayerManagerAccess> players;
    std::unique_ptr<TestHddStorageController> storage;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvAppConfigurator> configurator;

private Q_SLOTS:
    void initTestCase()
    {
        BoardNineStb probe;
        QCOMPARE(probe.boardType(), 9u);
    }

    void init()
    {
        stb.reset(new BoardNineStb);
        registry.reset(new MemoryRegistry);
        players.reset(new TestPlayerManagerAccess);
        storage.reset(new TestHddStorageController);
        client.reset(new OrvSDP(nullptr));
        configurator.reset(new OrvAppConfigurator(nullptr));
        loadConfig(QByteArray());
    }

    void cleanup()
    {
        configurator.reset();
        client.reset();
        storage.reset();
        players.reset();
        registry.reset();
        stb.reset();
    }

    void emptyConfiguration()
    {
        OrvLogCapture log(OrvLog::Info);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(players->journal, (QStringList{QStringLiteral("pauseLiveTimeout %1").arg(orv_applyFastTimeMultiplyer(21600)),
                                                "localPL 0", "injectorStart 0"}));
        QVERIFY(log.contains(QStringLiteral("APP_CONFIGURATOR: Read config...")));
        QVERIFY(log.contains(QStringLiteral("wrong maxGetRequestLenght value! Value:  0  toIntOk:  false")));
        QVERIFY(log.contains(QStringLiteral("Read config params dependent on settings from SDP account...")));
        QVERIFY(stb->calls.isEmpty());
    }

    void requestLength_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("warning");
        QTest::newRow("positive") << QByteArray("2048") << QString();
        QTest::newRow("zero") << QByteArray("0") << "Value:  0  toIntOk:  true";
        QTest::newRow("negative") << QByteArray("-5") << "Value:  -5  toIntOk:  true";
        QTest::newRow("junk") << QByteArray("abc") << "Value:  0  toIntOk:  false";
        QTest::newRow("huge") << QByteArray("99999999999") << "Value:  0  toIntOk:  false";
    }

    void requestLength()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, warning);
        loadConfig("[Server]\nmaxGetRequestLenght = " + value + "\n");
        OrvLogCapture log(OrvLog::Info);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(log.contains(QStringLiteral("wrong maxGetRequestLenght value!")), !warning.isEmpty());
        if (!warning.isEmpty())
            QVERIFY2(log.contains(warning), qPrintable(log.lines().join('\n')));
    }

    void recordBudget_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("budget");
        QTest::addColumn<bool>("warned");
        QTest::newRow("absent keeps the default") << QByteArray() << 200000 << false;
        QTest::newRow("set") << QByteArray("50000") << 50000 << false;
        QTest::newRow("zero") << QByteArray("0") << 200000 << true;
        QTest::newRow("negative") << QByteArray("-3") << 200000 << true;
        QTest::newRow("junk") << QByteArray("many") << 200000 << true;
    }

    void recordBudget()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, budget);
        QFETCH(bool, warned);
        const int before = Orv::maxRecordCount();
        Orv::setMaxRecordCount(200000);
        loadConfig(value.isEmpty() ? QByteArray() : "[Storage]\nmaxRecordCount = " + value + "\n");
        OrvLogCapture log(OrvLog::Info);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        const int after = Orv::maxRecordCount();
        Orv::setMaxRecordCount(before);
        QCOMPARE(after, budget);
        QCOMPARE(log.contains(QStringLiteral("wrong maxRecordCount value")), warned);
    }

    // Seconds in the file, milliseconds at the monitors; the HLS duration
    // stays unset without its key.
    void qualityMonitors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("testing");
        QTest::addColumn<QList<int>>("monitor");
        QTest::addColumn<int>("noData");
        QTest::newRow("defaults") << QByteArray() << 60000 << QList<int>{60000, 30000, 10, 3} << -1;
        QTest::newRow("file values")
            << QByteArray("[ChannelQuality]\ntestPeriod = 20\ndelayOfFirstMeasurement = 5\nmonitoringPeriod = 7\n"
                          "dataErrorThreshold = 4\ndecodingErrorThreshold = 0\n[HlsQuality]\n"
                          "noDataDurationForInsufficientSpeed = 12\n")
            << 20000 << QList<int>{5000, 7000, 4, 0} << 12000;
        QTest::newRow("not numbers keep the defaults")
            << QByteArray("[ChannelQuality]\ntestPeriod = 20\nmonitoringPeriod = 30s\ndataErrorThreshold = ten\n"
                          "decodingErrorThreshold = \n")
            << 20000 << QList<int>{60000, 30000, 10, 3} << -1;
    }
    void qualityMonitors()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, testing);
        QFETCH(QList<int>, monitor);
        QFETCH(int, noData);
        TestTvQualityAccess quality;
        TestHlsQualityAccess hls;
        loadConfig(text);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(quality.testingDuration, testing);
        QCOMPARE(quality.monitor, monitor);
        QCOMPARE(hls.noDataDuration, noData);
    }

    void playerSettings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ott");
        QTest::addColumn<QString>("rtspType");
        QTest::addColumn<QStringList>("calls");
        const int sixHours = orv_applyFastTimeMultiplyer(21600);
        QTest::newRow("file values") << QByteArray("[Server]\npauseLiveTimeout = 2\ninjectorStartTimeoutMsec = 700\n"
                                                   "[Profile]\nrtspServerType = RAW/TS/UDP\n")
                                     << false << "RAW/TS/UDP"
                                     << QStringList{QStringLiteral("pauseLiveTimeout %1").arg(orv_applyFastTimeMultiplyer(120)),
                                                    "localPL 0", "injectorStart 700"};
        QTest::newRow("over-the-top ignores the file's server type")
            << QByteArray("[Profile]\nrtspServerType = RAW/TS/UDP\n") << true << "RAW/RAW/TCP"
            << QStringList{QStringLiteral("pauseLiveTimeout %1").arg(sixHours), "localPL 0", "injectorStart 0"};
        QTest::newRow("no server type: player untouched")
            << QByteArray() << false << "untouched"
            << QStringList{QStringLiteral("pauseLiveTimeout %1").arg(sixHours), "localPL 0", "injectorStart 0"};
        QTest::newRow("junk keeps the defaults")
            << QByteArray("[Server]\npauseLiveTimeout = 25:99\ninjectorStartTimeoutMsec = x\n") << false << "untouched"
            << QStringList{QStringLiteral("pauseLiveTimeout %1").arg(sixHours), "localPL 0", "injectorStart 0"};
    }

    void playerSettings()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ott);
        QFETCH(QString, rtspType);
        QFETCH(QStringList, calls);
        TestPlayerBase player;
        QCOMPARE(OrvPlayer::player(), static_cast<OrvPlayer *>(&player));
        player.setRTSPServerType(QStringLiteral("untouched"));
        client->setDeviceType(ott ? Sdp::OttSetTopBox : 1);
        loadConfig(text);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(player.getRTSPServerType(), rtspType);
        QCOMPARE(players->journal, calls);
        client->setDeviceType(1);
    }

    void localPauseLive_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("80 % of the free space")
            << true << qint64(1000000) << QStringList{"cache /media/hdd/pauselive/ 800000 66 0"};
        // Single precision, as the device has always been given.
        QTest::newRow("large disk") << true << qint64(500) * 1000 * 1000 * 1000
                                    << QStringList{"cache /media/hdd/pauselive/ 399999991808 66 0"};
        QTest::newRow("no disk mounted") << false << qint64(1000000) << QStringList();
    }

    void localPauseLive()
    {
        QFETCH(bool, mounted);
        QFETCH(qint64, free);
        QFETCH(QStringList, calls);
        storage->mounted = mounted;
        storage->mountPath = QStringLiteral("/media/hdd");
        storage->freeBytes.insert(storage->mountPath, free);
        QCOMPARE(configurator->localPLEnabled(), mounted);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(stb->calls, calls);
        QVERIFY(players->journal.contains(QStringLiteral("localPL %1").arg(int(mounted))));
    }

    void overTheTopCas_data()
    {
        QTest::addColumn<bool>("ott");
        QTest::addColumn<bool>("ottChannels");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("over-the-top device") << true << false << QStringList{"casOtt 2 cas.example:80 /tmp/"};
        QTest::newRow("over-the-top channel addresses") << false << true << QStringList{"casOtt 2 cas.example:80 /tmp/"};
        QTest::newRow("neither") << false << false << QStringList();
    }

    void overTheTopCas()
    {
        QFETCH(bool, ott);
        QFETCH(bool, ottChannels);
        QFETCH(QStringList, calls);
        loadConfig("[Server]\nottCasServer = cas.example:80\n");
        client->setDeviceType(ott ? Sdp::OttSetTopBox : 1);
        OrvSDPAccount account;
        account.useOttUrlForChannels = ottChannels;
        configurator->configureFrom(OrvConfig::instance(), account);
        QCOMPARE(stb->calls, calls);
        client->setDeviceType(1);
    }

    void hotel_data()
    {
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<bool>("controlEnabled");
        QTest::addColumn<bool>("cec");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("controlAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("first run, active: TV on")
            << false << false << true << int(OrvSDPAccount::Active) << true << QStringList{"power 5"};
        QTest::newRow("first run, blocked: TV off")
            << false << false << true << int(OrvSDPAccount::Blocked) << true << QStringList{"power 3"};
        QTest::newRow("first run, other state") << false << false << true << int(OrvSDPAccount::Closed) << true << QStringList();
        QTest::newRow("first run without CEC") << false << false << false << int(OrvSDPAccount::Active) << true << QStringList();
        QTest::newRow("later run keeps control off")
            << true << false << true << int(OrvSDPAccount::Active) << false << QStringList();
        QTest::newRow("later run, control on")
            << true << true << true << int(OrvSDPAccount::Blocked) << true << QStringList{"power 3"};
    }

    void hotel()
    {
        QFETCH(bool, initialized);
        QFETCH(bool, controlEnabled);
        QFETCH(bool, cec);
        QFETCH(int, state);
        QFETCH(bool, controlAfter);
        QFETCH(QStringList, calls);
        if (initialized)
            registry->persistent.insert(QStringLiteral("output.power.control.hotelSettingsInitialized"), true);
        registry->persistent.insert(QStringLiteral("output.power.control.enabled"), controlEnabled);
        stb->cec = cec;
        OrvSDPAccount account;
        account.accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        account.state = OrvSDPAccount::State(state);
        configurator->configureFrom(OrvConfig::instance(), account);
        QCOMPARE(registry->persistent.value(QStringLiteral("output.power.control.hotelSettingsInitialized")).toBool(), true);
        QCOMPARE(stb->isOutputPowerControlEnabled(), controlAfter);
        QCOMPARE(stb->calls, calls);
    }

    void notHotelNotOttDoesNothing()
    {
        OrvSDPAccount account;
        account.state = OrvSDPAccount::Blocked;
        configurator->configureFrom(OrvConfig::instance(), account);
        QVERIFY(stb->calls.isEmpty());
        QVERIFY(registry->persistent.isEmpty());
    }

    void imageStoragePresets_data()
    {
        QTest::addColumn<unsigned>("board");
        QTest::addColumn<QList<int>>("fields");
        QTest::newRow("default") << 9u << QList<int>{5767168, 8388608, 6291456, 4718592, 2, 26, 10485760};
        QTest::newRow("medium") << 12u << QList<int>{2621440, 838860, 4194304, 2621440, 1, 20, 10485760};
        QTest::newRow("small 10") << 10u << QList<int>{1572864, 838860, 2097152, 1363148, 1, 20, 10485760};
        QTest::newRow("small 11") << 11u << QList<int>{1572864, 838860, 2097152, 1363148, 1, 20, 10485760};
    }

    void imageStoragePresets()
    {
        QFETCH(unsigned, board);
        QFETCH(QList<int>, fields);
        const OrvImageStorageConf conf = OrvAppConfigurator::imageStorageConfFor(board);
        QCOMPARE((QList<int>{conf.loadedSize, conf.renderedSize, conf.resourceSize, conf.maxImageSize, conf.maxParallelRequests,
                             conf.maxQueueLength, conf.maxDecodeSize}),
                 fields);
    }

    void applyConfigSetsTheBoardsStorage()
    {
        configurator->applyConfig();
        OrvImageStorage *images = OrvImageStorage::instance();
        QCOMPARE(images->configuration().loadedSize, 5767168);
        QVERIFY(!images->additionalCacheEnabled());
    }

    void applyConfigSetsTheToolkitAndTheTvModule()
    {
        OrvSDPBTVModule tv(client.get(), nullptr);
        tv.setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature
                          | OrvSDPBTVModule::ChannelSortOrderFeature,
                      true);
        OrvButtonBox::setImageAcceleration(Orv::DefaultImageAcceleration);
        OrvFadeEffect::setDefaultUpdateInterval(40);
        OrvSlideEffect::setDefaultUpdateInterval(40);
        OrvMoveAnimation::setDefaultUpdateInterval(40);
        configurator->applyConfig();
        QCOMPARE(OrvButtonBoxPrivate::s_imageAcceleration, Orv::NoImageAcceleration);
        QCOMPARE(tv.requiredRecommendedProgramsCount(), 9);
        QVERIFY(!tv.testFeature(OrvSDPBTVModule::ChannelSubjectsFeature));
        QVERIFY(!tv.testFeature(OrvSDPBTVModule::ProgramCategoriesFeature));
        QVERIFY(tv.testFeature(OrvSDPBTVModule::ChannelSortOrderFeature));
        // Board 9 animates at the common interval.
        QCOMPARE(OrvFadeEffect::defaultUpdateInterval(), 25);
        QCOMPARE(OrvSlideEffect::defaultUpdateInterval(), 25);
        QCOMPARE(OrvMoveAnimation().updateInterval(), 25);
    }

    void tvModuleSettings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("tstv");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("attempts");
        const QString movieList = QStringLiteral("cache:useLangFragment:VodPackage/list_movies?locationId=0&ID=0&deviceType=1");
        QTest::newRow("empty configuration") << QByteArray() << 300 << 259200 << movieList << 3600 << 10;
        QTest::newRow("values") << QByteArray("[Server]\nnpvrEndtimeTail = 60\npauseLiveValidPosDuration = 2\n"
                                              "[Connection]\nsdpPingUrl = http://127.0.0.1:9/ping\nsdpPingInterval = 30\n"
                                              "sdpPingMaxAttempts = 3\n")
                                << 60 << 7200 << "http://127.0.0.1:9/ping" << 30 << 3;
        QTest::newRow("junk keeps the defaults")
            << QByteArray("[Server]\nnpvrEndtimeTail = abc\npauseLiveValidPosDuration = 25:99\n"
                          "[Connection]\nsdpPingUrl =\nsdpPingInterval = x\nsdpPingMaxAttempts = -\n")
            << 300 << 259200 << movieList << 3600 << 10;
        QTest::newRow("huge hours held at the limit")
            << QByteArray("[Server]\npauseLiveValidPosDuration = 2147483647\n") << 300 << 2147483647 << movieList << 3600 << 10;
    }

    void tvModuleSettings()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, tail);
        QFETCH(int, tstv);
        QFETCH(QString, url);
        QFETCH(int, interval);
        QFETCH(int, attempts);
        OrvSDPBTVModule tv(client.get(), nullptr);
        loadConfig(text);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(tv.npvrEndtimeTail(), tail);
        QCOMPARE(tv.tstvDuration(), tstv);
        OrvNetworkLoadingStarter *starter = tv.tvDataRefreshStarter();
        const QUrl expected(url.startsWith(QLatin1String("cache:")) ? client->getUrl(url) : url);
        QVERIFY(expected.toString().contains(url.section(QLatin1Char(':'), -1)));
        QCOMPARE(starter->url(), expected);
        QCOMPARE(starter->attemptInterval(), orv_applyFastTimeMultiplyer(interval));
        QCOMPARE(starter->maxAttempts(), attempts);
    }

    void channelPreview_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("deviceDuration");
        QTest::addColumn<int>("deviceReset");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("reset");
        // The double's timer starts at 11 s and 22 s, so untouched shows.
        const QByteArray file("[ChannelPreview]\nenabled = true\nduration = 300\nresetInterval = 3600\n");
        QTest::newRow("nothing given: untouched") << QByteArray() << -1 << -1 << QStringList() << 11 << 22;
        QTest::newRow("file values") << file << -1 << -1 << QStringList{"enabled 1"} << 300 << 3600;
        QTest::newRow("platform duration wins, file reset interval")
            << file << 120 << -1 << QStringList{"enabled 1"} << 120 << 3600;
        QTest::newRow("platform values without a file") << QByteArray() << 120 << 7200 << QStringList() << 120 << 7200;
        QTest::newRow("platform zero is a value") << file << 0 << 0 << QStringList{"enabled 1"} << 0 << 0;
        QTest::newRow("junk: switched off, limits untouched")
            << QByteArray("[ChannelPreview]\nenabled = abc\nduration = abc\nresetInterval = 25:99\n") << -1 << -1
            << QStringList{"enabled 0"} << 11 << 22;
    }

    void channelPreview()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, deviceDuration);
        QFETCH(int, deviceReset);
        QFETCH(QStringList, switches);
        QFETCH(int, duration);
        QFETCH(int, reset);
        TestChannelPreviewAccess preview;
        preview.previewTimer.setDefaultDuration(11);
        preview.previewTimer.setDefaultResetInterval(22);
        loadConfig(text);
        Sdp::DeviceSettingsInfo device;
        device.channelPreviewDuration = deviceDuration;
        device.channelPreviewResetInterval = deviceReset;
        configurator->configure(OrvConfig::instance(), device);
        QCOMPARE(preview.journal, switches);
        QCOMPARE(preview.previewTimer.defaultDuration(), duration);
        QCOMPARE(preview.previewTimer.defaultResetInterval(), orv_applyFastTimeMultiplyer(reset));
    }

    // "CardPaymentStatus" reaches the payment-system gateway; a key that is
    // missing or not a number keeps the gateway's value.
    void cardPaymentStatusPolling_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("initialInterval");
        QTest::addColumn<int>("intervalMultiplier");
        QTest::addColumn<int>("maxAttempts");
        QTest::newRow("none") << QByteArray() << 1000 << 2 << 3;
        QTest::newRow("500 and x") << QByteArray("[CardPaymentStatus]\ninitialInterval = 500\nintervalMultiplier = x\n")
                                   << 500 << 2 << 3;
        QTest::newRow("all") << QByteArray("[CardPaymentStatus]\ninitialInterval = 2000\nintervalMultiplier = 3\nmaxAttempts = 0\n")
                             << 2000 << 3 << 0;
    }
    void cardPaymentStatusPolling()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, initialInterval);
        QFETCH(int, intervalMultiplier);
        QFETCH(int, maxAttempts);
        loadConfig(config);
        Ulpa::CardPaymentGateway gateway(client.get());
        Ulpa::PaymentSystemAccessAdapter access(&gateway);
        Zu::PaymentSystemAccess::setInstance(&access);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        Zu::PaymentSystemAccess::setInstance(nullptr);
        const Ulpa::MultiRequestParams params = gateway.paramsForGetStatus();
        QCOMPARE(params.initialInterval, initialInterval);
        QCOMPARE(params.intervalMultiplier, intervalMultiplier);
        QCOMPARE(params.maxAttempts, maxAttempts);
    }

    // The "VoD" switches reach the VOD catalogue through the services.
    void vodCatalogSwitches_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("switches");
        QTest::newRow("none") << QByteArray() << "ifNoOss true, hide false";
        QTest::newRow("both turned") << QByteArray("[VoD]\nsubscriptionsAvailableIfNoOss = false\nforceHideSubscriptions = true\n")
                                     << "ifNoOss false, hide true";
        QTest::newRow("numbers") << QByteArray("[VoD]\nsubscriptionsAvailableIfNoOss = 0\nforceHideSubscriptions = 1\n")
                                 << "ifNoOss false, hide true";
    }
    void vodCatalogSwitches()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, switches);
        struct Services : Zu::ApplicationServices
        {
            QStringList calls;
            void configureVodCatalog(bool ifNoOss, bool hide) override
            {
                calls << QStringLiteral("ifNoOss %1, hide %2").arg(ifNoOss ? "true" : "false", hide ? "true" : "false");
            }
        } services;
        loadConfig(config);
        Zu::ApplicationServices::setInstance(&services);
        configurator->configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        Zu::ApplicationServices::setInstance(nullptr);
        QCOMPARE(services.calls, QStringList{switches});
    }

    void genreGuides_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("football");
        QTest::addColumn<int>("olympic");
        const QByteArray ids = "[FootballCup]\nepgGenreId = 7\n[UI]\nolympicEpgGenreId = 9\n";
        QTest::newRow("no keys") << QByteArray() << -1 << -1;
        QTest::newRow("both ids") << ids << 7 << 9;
        QTest::newRow("olympics disabled") << "[Server]\ndisableMenuItemOLYMPICS = true\n" + ids << 7 << -1;
        QTest::newRow("football disabled") << "[Server]\ndisableMenuItemFOOTBALL_CUP = true\n" + ids << -1 << 9;
        QTest::newRow("switches off") << "[Server]\ndisableMenuItemOLYMPICS = false\n" + ids << 7 << 9;
        QTest::newRow("not a number") << QByteArray("[FootballCup]\nepgGenreId = football\n") << -1 << -1;
    }

    void genreGuides()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, football);
        QFETCH(int, olympic);
        Zu::DataModules modules;
        modules.create(client.get(), nullptr);
        struct Controller : Zu::ApplicationControllerInterface
        {
            Zu::DataModules *modules = nullptr;
            QWidget *view() const override { return nullptr; }
            Zu::DataModules *dataModules() override { return modules; }
            bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
        } controller;
        controller.modules = &modules;
        Zu::ApplicationContext context;
        context.setAppController(&controller);
        OrvAppConfigurator bound(&context);
        loadConfig(config);
        bound.configure(OrvConfig::instance(), Sdp::DeviceSettingsInfo());
        QCOMPARE(modules.footballEpg()->genreId(), football);
        QCOMPARE(modules.olympicEpg()->genreId(), olympic);
        QCOMPARE(modules.olympicEpg()->isEnabled(), olympic != -1);
    }

    void cardPaymentNeedsModernTls()
    {
        QCOMPARE(OrvAppConfigurator::cardPaymentSslConfiguration().protocol(), QSsl::TlsV1_2OrLater);
    }

    void moduleProperties()
    {
        // Board 9: menu animation on, main-window animation off.
        QWidget window;
        auto *menu = new QWidget(&window);
        menu->setObjectName(QStringLiteral("MainMenu"));
        auto *band = new QWidget(menu);
        band->setObjectName(QStringLiteral("PromoBand"));
        auto *other = new QWidget(&window);
        other->setObjectName(QStringLiteral("Other"));
        Zu::ApplicationContext context;
        struct Controller : Zu::ApplicationControllerInterface
        {
            QWidget *window;
            QWidget *view() const override { return window; }
            Zu::DataModules *dataModules() override { return nullptr; }
            bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
        } controller;
        controller.window = &window;
        context.setAppController(&controller);
        OrvAppConfigurator bound(&context);
        OrvMoveAnimation::setAnimationEnabled(false);
        bound.applyModuleConfig();
        QVERIFY(OrvMoveAnimation::animationEnabled());
        QCOMPARE(menu->property("animationEnabled"), QVariant(true));
        QCOMPARE(band->property("animationEnabled"), QVariant(true));
        QVERIFY(!other->property("animationEnabled").isValid());
    }
};

QTEST_MAIN(tst_OrvAppConfigurator)
#include "tst_orvappconfigurator.moc"
