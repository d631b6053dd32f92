#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/orvzusettingsfacade.h"
#include "infrastructure/loaders/orvcallback.h"
#include "memoryregistry.h"
#include "network/firmware/orvfirmwarechecker.h"
#include "network/firmware/stbconfiguration.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "refusedport.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "testsettingsstb.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtNetwork/QTcpServer>
#include <QTest>

namespace {

const QString s_update = QStringLiteral("Profile/update_new");

class FirmwareReceiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> answers;
public Q_SLOTS:
    void onChecked(bool found) { answers.append(found); }
};

} // namespace

class tst_OrvZuSettingsFacade : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvUserProfileEngine> engine;

    void loadProfiles()
    {
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleProfiles();
        factory.reset(new TestSubsystemFactory);
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        engine.reset(new OrvUserProfileEngine(client.get()));
        engine->load();
        QVERIFY(engine->isReady());
        QVERIFY(engine->currentProfile());
    }

    OrvVideoOutputList desktop;

    OrvVideoOutput output(int type) const
    {
        for (const OrvVideoOutput &candidate : desktop) {
            if (candidate.type() == type)
                return candidate;
        }
        return desktop.first();
    }

private Q_SLOTS:
    void initTestCase()
    {
        desktop = TestSettingsStb::desktopOutputs();
        QVERIFY(output(OrvVideoOutput::HDMI).type() == OrvVideoOutput::HDMI);
        QVERIFY(output(OrvVideoOutput::CVBS).type() == OrvVideoOutput::CVBS);
    }

    void init()
    {
        stb.reset(new TestSettingsStb);
        stb->outputs = desktop;
        registry.reset(new MemoryRegistry);
    }

    void cleanup()
    {
        engine.reset();
        client.reset();
        sim.reset();
        factory.reset();
        registry.reset();
        stb.reset();
    }

    void stereoModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("cacheCleared");
        QTest::newRow("plain mode keeps the images") << 1 << QStringList{"stereo 1"} << false;
        QTest::newRow("stereo mode clears the images") << 2 << QStringList{"stereo 2"} << true;
        QTest::newRow("unsupported mode refused") << 8 << QStringList() << false;
    }

    void stereoModes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, calls);
        QFETCH(bool, cacheCleared);
        OrvLogCapture log(OrvLog::Info);
        stb->stereoModes = {OrvStb::Stereo2D, OrvStb::StereoSideBySide};
        stb->stereo = OrvStb::StereoTopBottom;
        OrvImageStorage *images = OrvImageStorage::instance();
        QVERIFY(images->insertRenderedImage(QStringLiteral("probe"), new QImage(4, 4, QImage::Format_ARGB32)));
        OrvZuSettingsFacade facade(nullptr, nullptr);
        // Through the slot, as the notifications call it.
        QVERIFY(QMetaObject::invokeMethod(&facade, "setStereoMode", Q_ARG(QVariant, QVariant(mode))));
        QCOMPARE(stb->calls, calls);
        QCOMPARE(images->getRenderedImage(QStringLiteral("probe")) == nullptr, cacheCleared);
        images->removeRenderedImage(QStringLiteral("probe"));
        QCOMPARE(log.contains(QStringLiteral("- unsupported mode!")), calls.isEmpty());
    }

    void outputs_data()
    {
        QTest::addColumn<bool>("needsReboot");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("currentMode");
        QTest::newRow("plain change") << false << 0 << QStringList{"mode 64 7 1"} << 7;
        QTest::newRow("change that needs a reboot") << true << 0 << QStringList{"mode 64 7 1", "reboot"} << 7;
        QTest::newRow("failed change still reboots") << true << int(OrvStb::Failed) << QStringList{"mode 64 7 1", "reboot"} << 0;
        QTest::newRow("failed change") << false << int(OrvStb::Failed) << QStringList{"mode 64 7 1"} << 0;
    }

    void outputs()
    {
        QFETCH(bool, needsReboot);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        QFETCH(int, currentMode);
        OrvLogCapture log(OrvLog::Info);
        if (needsReboot)
            stb->rebootOutputs = {OrvVideoOutput::HDMI};
        stb->outputAnswer = OrvStb::Error(answer);
        stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(3));
        OrvZuSettingsFacade facade(nullptr, nullptr);
        facade.setOutputResolution(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
        QCOMPARE(stb->calls, calls);
        QCOMPARE(stb->reboots, needsReboot ? 1 : 0);
        QCOMPARE(int(facade.currentVideoOutParams().second), currentMode);
        QCOMPARE(log.contains(QStringLiteral("Error from OrvStb::setOutputMode: ")), answer != 0);
    }

    void resetGoesBackToTheModeLeft()
    {
        stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(3));
        OrvZuSettingsFacade facade(nullptr, nullptr);
        QCOMPARE(facade.currentVideoOutParams().first, 0);
        facade.setOutputResolution(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
        facade.resetOutputResolution();
        QCOMPARE(stb->outputModes.value(OrvVideoOutput::HDMI), OrvStb::OutputMode(3));
        QCOMPARE(facade.currentVideoOutParams(), qMakePair(int(OrvVideoOutput::HDMI), OrvStb::OutputMode(3)));
        // Reset again: back to the mode just left.
        facade.resetOutputResolution();
        QCOMPARE(stb->outputModes.value(OrvVideoOutput::HDMI), OrvStb::OutputMode(7));
    }

    void videoOut_data()
    {
        QTest::addColumn<bool>("needsReboot");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("no reboot") << false << QStringList{"select 32"};
        QTest::newRow("selected, then rebooted") << true << QStringList{"select 32", "reboot"};
    }

    void videoOut()
    {
        QFETCH(bool, needsReboot);
        QFETCH(QStringList, calls);
        if (needsReboot)
            stb->rebootOutputs = {OrvVideoOutput::CVBS};
        OrvZuSettingsFacade facade(nullptr, nullptr);
        QCOMPARE(facade.needRebootToSetOutputMode(output(OrvVideoOutput::CVBS)), needsReboot);
        facade.setVideoOut(output(OrvVideoOutput::CVBS));
        QCOMPARE(stb->calls, calls);
        QCOMPARE(stb->reboots, needsReboot ? 1 : 0);
    }

    void unknownOutputTypeRefused()
    {
        OrvLogCapture log(OrvLog::Info);
        OrvZuSettingsFacade facade(nullptr, nullptr);
        facade.setOutputResolution(OrvVideoOutput::Monitor, OrvStb::OutputMode(7));
        QVERIFY(stb->calls.isEmpty());
        QVERIFY(log.contains(QStringLiteral("SETTINGS: no output of type 2048")));
        // Nothing set before: the reset has nothing to go back to.
        facade.resetOutputResolution();
        QVERIFY(stb->calls.isEmpty());
    }

    void withoutProfilesQueriesAnswerDefaultsAndSettersDoNothing()
    {
        OrvZuSettingsFacade facade(nullptr, nullptr);
        const OrvUserProfile fresh;
        QCOMPARE(facade.waitModeEnabled(), fresh.waitModeEnabled());
        QCOMPARE(facade.tvQualityMonitoring(), fresh.tvQualityMonitoring());
        QCOMPARE(facade.isGetShopInTvPlayerEnabled(), fresh.isGetShopInTvPlayerEnabled());
        QCOMPARE(facade.isRateMovieEnabled(), fresh.isRateMovieEnabled());
        QCOMPARE(facade.isAudioDownmixed(), fresh.isAudioDownmixed());
        facade.switchWaitModeEnabled();
        facade.setTvQualityMonitoring(!fresh.tvQualityMonitoring());
        facade.toggleGetShopInTvPlayer();
        facade.switchRateMovieEnabled();
        facade.flushCurrentProfileIfNeeded();
        QCOMPARE(facade.waitModeEnabled(), fresh.waitModeEnabled());
        QCOMPARE(facade.tvQualityMonitoring(), fresh.tvQualityMonitoring());
        // The device still takes the downmix; there is no profile to keep it.
        facade.toggleAudioDownmix();
        QCOMPARE(stb->calls, QStringList{QStringLiteral("downmix %1").arg(fresh.isAudioDownmixed() ? 1 : 2)});
    }

    void switchesFlushOnce()
    {
        loadProfiles();
        OrvUserProfile *profile = engine->currentProfile();
        OrvZuSettingsFacade facade(nullptr, engine.get());
        const bool wait = profile->waitModeEnabled();
        facade.switchWaitModeEnabled();
        QCOMPARE(profile->waitModeEnabled(), !wait);
        facade.switchWaitModeEnabled();
        QCOMPARE(profile->waitModeEnabled(), wait);
        facade.switchRateMovieEnabled();
        QCOMPARE(facade.isRateMovieEnabled(), profile->isRateMovieEnabled());
        facade.toggleGetShopInTvPlayer();
        facade.switchTvQualityMonitoring();
        QCOMPARE(facade.tvQualityMonitoring(), profile->tvQualityMonitoring());

        sim->clearRequests();
        facade.flushCurrentProfileIfNeeded();
        QCOMPARE(sim->requestsFor(s_update).size(), 1);
        facade.flushCurrentProfileIfNeeded();
        QCOMPARE(sim->requestsFor(s_update).size(), 1);
    }

    void downmix_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        QTest::newRow("accepted") << 0 << true;
        QTest::newRow("refused by the device") << int(OrvStb::Failed) << false;
    }

    void downmix()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        loadProfiles();
        OrvLogCapture log(OrvLog::Info);
        OrvUserProfile *profile = engine->currentProfile();
        profile->setAudioDownmix(true);
        stb->downmixAnswer = OrvStb::Error(answer);
        OrvZuSettingsFacade facade(nullptr, engine.get());
        QVERIFY(facade.isAudioDownmixed());
        facade.toggleAudioDownmix();
        QCOMPARE(stb->calls, QStringList{"downmix 1"});
        QCOMPARE(profile->isAudioDownmixed(), !stored);
        QCOMPARE(log.contains(QStringLiteral("setAudioDownmix failed, returned 2")), !stored);
        sim->clearRequests();
        facade.flushCurrentProfileIfNeeded();
        QCOMPARE(sim->requestsFor(s_update).size(), stored ? 1 : 0);
    }

    void firmware()
    {
        OrvZuSettingsFacade facade(nullptr, nullptr);
        QVERIFY(facade.isNewFirmwareNotification());
        facade.setNewFirmwareNotification(false);
        QVERIFY(!facade.isNewFirmwareNotification());
        QVERIFY(!registry->persistent.contains(QStringLiteral("notifyNewFirmware")));

        stb->firmware = QStringLiteral("2.4.10");
        QVERIFY(facade.isFirmwareLaterThenCurrent(QStringLiteral("2.4.11")));
        QVERIFY(!facade.isFirmwareLaterThenCurrent(QStringLiteral("2.4.10")));
        QVERIFY(!facade.isFirmwareLaterThenCurrent(QStringLiteral("2.4.9")));

        // The real checker against a loopback port nobody listens on: no
        // source answers, so each check says "nothing new". A second check
        // concludes the running one; both answers go to the latest
        // callback, which stays for the next check.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Orv::Firmware::StbConfiguration::setBrandingFilePath(dir.filePath(QStringLiteral("branding.conf")));
        Orv::Firmware::StbConfiguration::setDhcpInfoPathTemplate(dir.filePath(QStringLiteral("dhcp_%1.info")));
        RefusedPort refused;
        QVERIFY(refused.isValid());
        Orv::Firmware::StbConfiguration::setDefaultFirmwareHost(QStringLiteral("127.0.0.1"), refused.port());
        FirmwareReceiver first;
        FirmwareReceiver second;
        facade.checkForNewFirmware(OrvCallback(&first, "onChecked"));
        facade.checkForNewFirmware(OrvCallback(&second, "onChecked"));
        QTRY_COMPARE_WITH_TIMEOUT(second.answers.size(), 2, 20000);
        QCOMPARE(second.answers, (QList<bool>{false, false}));
        QVERIFY(first.answers.isEmpty());
        facade.firmwareChecker()->checkForNewFirmware();
        QTRY_COMPARE_WITH_TIMEOUT(second.answers.size(), 3, 20000);
    }
};

QTEST_GUILESS_MAIN(tst_OrvZuSettingsFacade)
#include "tst_orvzusettingsfacade.moc"
