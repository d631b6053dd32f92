#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpmulticasturls.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetvplatform.h"
#include "orvlogcapture.h"

#include <memory>

class tst_OrvSdpMulticastUrls : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;

    // Channel 1 has both addresses, 2 only the ordinary one, 3 only the
    // high-quality one, 4 neither.
    bool load()
    {
        platform->routes.generate(1, 4, 4);
        platform->routes.hqChannels = {1, 3};
        platform->routes.noLqChannels = {3, 4};
        platform->setPackages({"1"});
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        if (!(finished.size() == 1 || finished.wait(20000)))
            return false;
        return QTest::qWaitFor(
            [&] {
                return !platform->sim.requestsFor(QStringLiteral("BroadcastChannel/listUrlState")).isEmpty()
                       && !module->loader()->isLoading();
            },
            20000);
    }

    OrvSdpMulticastUrls *urls() const { return module->multicastUrls(); }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
    }

    void qualityByAddressesAndSetting_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("savedState"); // -1: nothing saved
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QList<int>>("available");
        QTest::newRow("both, nothing saved") << 1 << -1 << 1 << "udp-hq-1" << QList<int>{1, 0};
        QTest::newRow("both, low saved") << 1 << 0 << 0 << "udp-1" << QList<int>{1, 0};
        QTest::newRow("low only, high saved") << 2 << 1 << 0 << "udp-2" << QList<int>{0};
        QTest::newRow("high only, low saved") << 3 << 0 << 1 << "udp-hq-3" << QList<int>{1};
        QTest::newRow("neither") << 4 << -1 << 255 << QString() << QList<int>{};
    }

    void qualityByAddressesAndSetting()
    {
        QFETCH(int, channel);
        QFETCH(int, savedState);
        QFETCH(int, quality);
        QFETCH(QString, url);
        QFETCH(QList<int>, available);
        if (savedState >= 0)
            platform->routes.urlStates.insert(channel, {savedState, false});
        QVERIFY(load());
        OrvLogCapture log;
        QCOMPARE(int(urls()->channelQuality(OrvId(channel))), quality);
        QCOMPARE(module->channelUrlForId(OrvId(channel)), url);
        QCOMPARE(urls()->availableQualities(OrvId(channel)), available);
        QCOMPARE(urls()->isAutomaticQualityControl(OrvId(channel)), savedState < 0);
        QCOMPARE(log.count(QStringLiteral("unknown quality")), quality == 255 ? 2 : 0);
    }

    void savingAChoice()
    {
        QVERIFY(load());
        urls()->saveChannelQuality(OrvId(1), OrvSdpMulticastUrls::LowQuality, OrvSdpMulticastUrls::ManualControl);
        QCOMPARE(int(urls()->channelQuality(OrvId(1))), 0);
        QCOMPARE(module->channelUrlForId(OrvId(1)), QStringLiteral("udp-1"));
        QVERIFY(!urls()->isAutomaticQualityControl(OrvId(1)));
        QTRY_COMPARE_WITH_TIMEOUT(platform->sim.requestsFor(QStringLiteral("BroadcastChannel/setUrlState")).size(), 1, 20000);
        const auto request = platform->sim.requestsFor(QStringLiteral("BroadcastChannel/setUrlState")).first();
        QCOMPARE(request.item(QStringLiteral("channelId")), QStringLiteral("1"));
        QCOMPARE(request.item(QStringLiteral("state")), QStringLiteral("0"));
        QCOMPARE(request.item(QStringLiteral("isAuto")), QStringLiteral("0"));
        urls()->saveChannelQuality(OrvId(1), OrvSdpMulticastUrls::HighQuality, OrvSdpMulticastUrls::AutomaticControl);
        QCOMPARE(urls()->settings()->count(), 1);
        QCOMPARE(int(urls()->channelQuality(OrvId(1))), 1);
    }

    // Every reload adds the answer: one record per channel stays, the
    // newest, so a setting changed elsewhere takes effect.
    void reloadReplacesTheSetting()
    {
        platform->routes.urlStates.insert(1, {0, false});
        QVERIFY(load());
        QCOMPARE(int(urls()->channelQuality(OrvId(1))), 0);
        platform->routes.urlStates.insert(1, {1, true});
        platform->sim.clearRequests();
        urls()->loadSettings(module->loader());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !platform->sim.requestsFor(QStringLiteral("BroadcastChannel/listUrlState")).isEmpty()
                       && !module->loader()->isLoading();
            },
            20000));
        QCOMPARE(urls()->settings()->count(), 1);
        QCOMPARE(int(urls()->channelQuality(OrvId(1))), 1);
        QVERIFY(urls()->isAutomaticQualityControl(OrvId(1)));
    }
};

QTEST_MAIN(tst_OrvSdpMulticastUrls)
#include "tst_orvsdpmulticasturls.moc"
