#include "account/orvadultdurationlimit.h"
#include "account/orvplaybackdurationlimit.h"
#include "account/orvprofileerrornotifier.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpmoduleevent.h"

#include "accountdoubles.h"
#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtCore/QEventLoop>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// Hands the client the real engine in place of the profile double.
class EngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
};

class TickingEngine : public OrvUserProfileEngine
{
public:
    using OrvUserProfileEngine::OrvUserProfileEngine;
    using OrvUserProfileEngine::tick;
};

class TestErrorNotifier : public OrvProfileErrorNotifier
{
public:
    QList<int> contexts;
    void addSdpErrorNotification(int context, const OrvSdpAnswer &) override { contexts << context; }
};

class tst_OrvUserProfileEngine : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    EngineFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    TickingEngine *engine = nullptr;

    QList<SdpSimulator::Request> updates() const { return sim->requestsFor(QStringLiteral("Profile/update_new")); }

    void loadEngine()
    {
        engine = new TickingEngine(client);
        engine->load();
        sim->clearRequests();
    }

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        stb = new PlatformTestStb;
        factory = new EngineFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleProfiles();
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
    }

    void cleanup()
    {
        delete engine;
        engine = nullptr;
        delete client;
        delete sim;
        delete factory;
        delete stb;
        orv_setTestDateTime(QDateTime::currentDateTime());
        orv_unfreezeTime();
    }

    void firstLoadMakesLowerIdCurrent()
    {
        engine = new TickingEngine(client);
        QStringList order;
        connect(engine, &OrvSdpProfileSource::profilesLoaded, this, [&] { order << "loaded"; });
        connect(engine, &OrvUserProfileEngine::profilesUpdated, this, [&] { order << "updated"; });
        connect(engine, qOverload<>(&OrvUserProfileEngine::currentProfileChanged), this, [&] { order << "changed"; });
        connect(engine, qOverload<OrvUserProfile *>(&OrvUserProfileEngine::currentProfileChanged), this,
                [&](OrvUserProfile *p) { order << "changed " + p->id().toString(); });
        engine->load();
        QCOMPARE(order, (QStringList{"loaded", "updated", "changed", "changed 5"}));
        QVERIFY(engine->isReady());
        QCOMPARE(engine->profileIds(), (QList<OrvId>{OrvId(5), OrvId(9)}));
        QCOMPARE(engine->masterProfile()->id(), OrvId(5));
        QCOMPARE(updates().size(), 1);
        QCOMPARE(updates().first().method, QByteArray("POST"));
        QCOMPARE(updates().first().item("ID"), QStringLiteral("5"));
        QCOMPARE(updates().first().item("isCurrent"), QStringLiteral("1"));
        QVERIFY(!engine->currentProfile()->hasUpdatedValues());
        QCOMPARE(engine->profile(OrvId(9))->favorites(), (QSet<OrvId>{OrvId(12), OrvId(7)}));
        QCOMPARE(engine->profile(OrvId(9))->name(), QStringLiteral("Kids & co"));
        const auto favourites = sim->requestsFor("Profile/getFavouriteChannel");
        QCOMPARE(favourites.size(), 2);
        const auto kids = std::find_if(favourites.begin(), favourites.end(), [](const SdpSimulator::Request &r) {
            return r.item("profileName") == QLatin1String("Kids & co");
        });
        QVERIFY(kids != favourites.end());
        QVERIFY(kids->rawQuery.contains("Kids%20%26%20co"));
        QVERIFY(!engine->profile(OrvId(9))->isCurrent());
        QCOMPARE(engine->effectiveAccessLevel(), 3);
    }

    void changeFlushesOldProfile()
    {
        loadEngine();
        QSignalSpy required(engine, &OrvUserProfileEngine::authorizationRequired);
        QVERIFY(engine->setCurrentProfile(OrvId(5)));
        QVERIFY(!engine->setCurrentProfile(OrvId(9))); // PIN enabled
        QCOMPARE(required.size(), 1);
        QCOMPARE(required.first().at(0).toString(), QStringLiteral("changeProfile"));
        QVERIFY(!engine->setCurrentProfile(OrvId(77)));
        QVERIFY(sim->requests().isEmpty());

        engine->currentProfile()->setStyle("dark");
        QSignalSpy completed(engine, &OrvUserProfileEngine::authorizationCompleted);
        QVERIFY(engine->proceedAuthorizationRequest("changeProfile", OrvId(9)));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(sim->requestsFor("ServiceAccount/set_current_profile").first().item("profileId"), QStringLiteral("9"));
        QCOMPARE(updates().size(), 1);
        QCOMPARE(updates().first().item("ID"), QStringLiteral("5"));
        QCOMPARE(updates().first().item("isCurrent"), QStringLiteral("0"));
        QCOMPARE(updates().first().item("style"), QStringLiteral("dark"));
        QCOMPARE(engine->currentProfile()->id(), OrvId(9));
        QVERIFY(!engine->profile(OrvId(5))->updatedValues().contains(OrvUserProfile::IsCurrent));
        QVERIFY(!engine->profile(OrvId(9))->updatedValues().contains(OrvUserProfile::IsCurrent));
    }

    void flushCases()
    {
        loadEngine();
        OrvUserProfile *p = engine->profile(OrvId(9));
        QSignalSpy changed(engine, &OrvUserProfileEngine::profileDataChanged);
        QVERIFY(engine->flush(OrvId(9)));
        QVERIFY(sim->requests().isEmpty());
        QVERIFY(!engine->flush(OrvId(77)));

        p->setFavorites({OrvId(12), OrvId(7)});
        QVERIFY(engine->flush(OrvId(9)));
        QVERIFY(updates().isEmpty());
        const auto saved = sim->requestsFor("Profile/setFavouriteChannelsList");
        QCOMPARE(saved.size(), 1);
        const QStringList ids = saved.first().item("channelIdList").split(',');
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()), (QSet<QString>{"12", "7"}));
        QCOMPARE(changed.last().at(1).value<QSet<int>>(), QSet<int>{2});

        sim->clearRequests();
        p->markAsUpdatedValue(OrvUserProfile::IsPurchaseLimited);
        p->setPin("9999");
        QVERIFY(engine->flush(OrvId(9)));
        QVERIFY(sim->requestsFor("Profile/changePurchaseLimit").isEmpty());
        QCOMPARE(updates().size(), 1);
        QVERIFY(!updates().first().rawQuery.contains("pin"));
        QVERIFY(updates().first().body.contains("pin=9999"));

        sim->clearRequests();
        p->setPurchaseLimitedQuota(70000);
        p->markAsUpdatedValue(OrvUserProfile::PurchaseLimitedQuota);
        QVERIFY(engine->flush(OrvId(9)));
        QCOMPARE(sim->requestsFor("Profile/changePurchaseLimit").first().item("purchaseLimitedQuota"), QStringLiteral("70000"));
        QCOMPARE(p->purchaseLimitedBalance(), 12000); // refreshed from "Profile/list"

        sim->setAnswer("Profile/update_new", SdpSimulator::errorAnswer(1, "refused"));
        p->setNickname("n");
        QVERIFY(!engine->flush(OrvId(9)));
        QVERIFY(p->updatedValues().contains(OrvUserProfile::Nickname));
    }

    void effectiveLevelFollowsFlush()
    {
        loadEngine();
        QCOMPARE(engine->effectiveAccessLevel(), 3);
        engine->currentProfile()->setLastAccessLevelId(OrvId(4));
        QVERIFY(engine->flush(OrvId(5)));
        QCOMPARE(engine->effectiveAccessLevel(), 4);
        engine->currentProfile()->setLastAccessLevelId(OrvId(1));
        QVERIFY(engine->flush(OrvId(5)));
        QCOMPARE(engine->effectiveAccessLevel(), 4);
    }

    void asyncFlushSendsOnce()
    {
        loadEngine();
        engine->currentProfile()->setStyle("a");
        engine->asyncFlush(5);
        engine->asyncFlush(5);
        engine->currentProfile()->asyncFlush();
        QVERIFY(updates().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(updates().size(), 1, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(updates().size(), 1);
    }

    void autoFlushOnTicks()
    {
        loadEngine();
        OrvUserProfile *p = engine->currentProfile();
        p->setStyle("a");
        engine->tick(); // first tick flushes
        QCOMPARE(updates().size(), 1);
        p->setStyle("b");
        engine->tick();
        QCOMPARE(updates().size(), 1);
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 10, 30)));
        engine->tick();
        QCOMPARE(updates().size(), 2);
        p->setStyle("c");
        orv_setTestDateTime(QDateTime(QDate(2026, 4, 1), QTime(12, 0)));
        engine->tick(); // clock set back: the unsigned difference is large
        QCOMPARE(updates().size(), 3);
    }

    void accessLevels_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("3 limit") << 3 << true << false << QList<int>{1, 2, 3};
        QTest::newRow("3 both") << 3 << true << true << QList<int>{1, 2, 3};
        QTest::newRow("3 exclude") << 3 << false << true << QList<int>{1, 2, 3};
        QTest::newRow("3 none") << 3 << false << false << QList<int>{1, 2, 3, 4};
        QTest::newRow("4 both") << 4 << true << true << QList<int>{1, 2, 3};
        QTest::newRow("9 limit") << 9 << true << false << QList<int>{};
    }

    void accessLevels()
    {
        QFETCH(int, maximum);
        QFETCH(bool, limit);
        QFETCH(bool, exclude);
        QFETCH(QList<int>, levels);
        loadEngine();
        engine->proceedAuthorizationRequest("changeProfile", OrvId(9));
        engine->currentProfile()->setMaxAccessLevel(OrvId(maximum));
        QList<int> got;
        for (OrvId id : engine->accessLevelsId(limit, exclude))
            got << id.toInt();
        QCOMPARE(got, levels);
    }

    void levelsAndPins()
    {
        loadEngine();
        QVERIFY(engine->proceedAuthorizationRequest("changeProfile", OrvId(9)));
        QCOMPARE(engine->notAvailableAccessLevelsId(), QList<OrvId>{OrvId(4)});
        QVERIFY(engine->isAccessLevelAvaliable(OrvId(3)));
        QVERIFY(!engine->isAccessLevelAvaliable(OrvId(4)));
        QVERIFY(engine->isSufficientAccessLevel(OrvId(2)));
        QVERIFY(!engine->isSufficientAccessLevel(OrvId(3)));
        QCOMPARE(engine->maxAccessLevelOrder(true, true), 30);
        QCOMPARE(engine->maxAccessLevelId(), QStringLiteral("4"));
        QCOMPARE(engine->accessLevelSortOrder(QStringLiteral("x")), 0);
        QCOMPARE(engine->maxAccessLevel("2", "2"), QStringLiteral("2"));

        QSignalSpy required(engine, &OrvUserProfileEngine::authorizationRequired);
        QVERIFY(!engine->setAccessLevelWithPin(OrvId(3)));
        QCOMPARE(required.first().at(0).toString(), QStringLiteral("changeAccessLevel?accessLevel=3"));
        QCOMPARE(required.first().at(1).value<OrvId>(), OrvId(9));
        QVERIFY(engine->proceedAuthorizationRequest(required.first().at(0).toString(), OrvId(9)));
        QCOMPARE(engine->currentProfile()->lastAccessLevelId(), OrvId(3));
        QVERIFY(engine->setAccessLevelWithPin(OrvId(1)));
        QCOMPARE(engine->previousAccessLevel(), OrvId(3));
        QVERIFY(!engine->proceedAuthorizationRequest("other", OrvId(9)));

        engine->currentProfile()->setLastAccessLevelId(OrvId(2));
        engine->resetEffectiveAccessLevel();
        engine->setEffectiveAccessLevel(1);
        QCOMPARE(engine->effectiveAccessLevel(), 2);
        engine->setEffectiveAccessLevel(4);
        QVERIFY(engine->isSufficientEffectiveAccessLevel(3));
        engine->resetEffectiveAccessLevel();
        QVERIFY(!engine->isSufficientEffectiveAccessLevel(3));

        QVERIFY(engine->checkProfilePin(OrvId(5), "1111"));
        engine->masterProfile()->setPin("0000");
        QCOMPARE(engine->masterCopyPin(), QStringLiteral("1111"));
        QVERIFY(!engine->deleteProfile(OrvId(5)));
        QVERIFY(!engine->deleteProfile(OrvId(9)));
        QVERIFY(sim->requestsFor("Profile/delete_new").isEmpty());
    }

    void deleteAndAdd()
    {
        loadEngine();
        TestErrorNotifier notifier;
        engine->setErrorNotifier(&notifier);
        sim->setAnswer("Profile/delete_new", SdpSimulator::errorAnswer(7, "busy"));
        QVERIFY(!engine->deleteProfile(OrvId(9)));
        QCOMPARE(notifier.contexts, QList<int>{2});
        sim->setAnswer("Profile/delete_new", SdpSimulator::okAnswer({}));
        QSignalSpy removed(engine, &OrvUserProfileEngine::profileRemoved);
        QVERIFY(engine->deleteProfile(QStringLiteral("9")));
        QCOMPARE(removed.size(), 1);
        QVERIFY(!engine->profile(OrvId(9)));

        auto *fresh = new OrvUserProfile;
        fresh->setName("New one");
        fresh->setPin("4444");
        QSignalSpy added(engine, &OrvUserProfileEngine::profileAdded);
        QCOMPARE(engine->addProfile(fresh), OrvId(11));
        QCOMPARE(added.size(), 1);
        const auto insert = sim->requestsFor("Profile/insert_new").first();
        QCOMPARE(insert.method, QByteArray("POST"));
        QVERIFY(!insert.rawQuery.contains("4444"));
        QCOMPARE(insert.item("pin"), QStringLiteral("4444"));
        QCOMPARE(insert.item("name"), QStringLiteral("New one"));

        sim->setAnswer("Profile/insert_new", SdpSimulator::okAnswer({}));
        OrvUserProfile refused;
        QCOMPARE(engine->addProfile(&refused), OrvId());
        QCOMPARE(added.size(), 1);
    }

    void restoreBringsSavedState()
    {
        loadEngine();
        OrvUserProfile *p = engine->currentProfile();
        p->setMaxAccessLevel(OrvId(2));
        QVERIFY(!engine->isAccessLevelAvaliable(OrvId(3)));
        p->restore();
        QCOMPARE(p->maxAccessLevel(), OrvId(4));
        QVERIFY(engine->isAccessLevelAvaliable(OrvId(3)));
        QVERIFY(!p->hasUpdatedValues());
    }

    void timeWindow_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("inside");
        const QTime s(22, 0), e(6, 0);
        QTest::newRow("22:00") << s << e << QTime(22, 0) << true;
        QTest::newRow("23:00") << s << e << QTime(23, 0) << true;
        QTest::newRow("05:59:59") << s << e << QTime(5, 59, 59) << true;
        QTest::newRow("06:00") << s << e << QTime(6, 0) << true;
        QTest::newRow("06:00:01") << s << e << QTime(6, 0, 1) << false;
        QTest::newRow("12:00") << s << e << QTime(12, 0) << false;
        QTest::newRow("21:59:59") << s << e << QTime(21, 59, 59) << false;
        QTest::newRow("day 07:00") << QTime(8, 0) << QTime(20, 0) << QTime(7, 0) << false;
    }

    void timeWindow()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QTime, now);
        QFETCH(bool, inside);
        loadEngine();
        engine->currentProfile()->setFetureTimeInterval(OrvUserProfile::Playback, start, end);
        QCOMPARE(engine->checkFeatureTimeInterval(QDateTime(QDate(2026, 5, 1), now), OrvUserProfile::Playback), inside);
    }

    void featuresOnTicks()
    {
        TestPlayerState player;
        loadEngine();
        OrvUserProfile *p = engine->currentProfile();
        QVERIFY(engine->testCurrentProfileFeature(OrvUserProfile::Playback));
        // A window outside now stops playback and the budget does not count.
        p->playbackDurationLimit().setLimit(600);
        p->setFetureTimeInterval(OrvUserProfile::Playback, QTime(22, 0), QTime(6, 0));
        QSignalSpy features(engine, &OrvUserProfileEngine::currentFeaturesChanged);
        engine->tick();
        QVERIFY(!engine->testCurrentProfileFeature(OrvUserProfile::Playback));
        QCOMPARE(p->playbackDurationLimit().consumedDuration(), 0);
        QCOMPARE(features.size(), 1);

        // Adult viewing above the profile's own level, up to the limit.
        p->setFetureTimeInterval(OrvUserProfile::Playback, QTime(), QTime());
        p->setLastAccessLevelId(OrvId(2));
        engine->setEffectiveAccessLevel(4);
        p->adultPlaybackDurationLimit().setLimit(30);
        features.clear();
        for (int i = 0; i < 4; ++i)
            engine->tick();
        QCOMPARE(features.size(), 2); // playback allowed again, then adult cleared once
        QVERIFY(!engine->testCurrentProfileFeature(OrvUserProfile::AdultPlayback));
        QVERIFY(engine->testCurrentProfileFeature(OrvUserProfile::Playback));
        QCOMPARE(p->playbackDurationLimit().consumedDuration(), 40);
        engine->resetEffectiveAccessLevel();
        engine->tick();
        QCOMPARE(p->adultPlaybackDurationLimit().consumedDuration(), 0);
        QVERIFY(engine->testCurrentProfileFeature(OrvUserProfile::AdultPlayback));
    }

    void vodEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("requests");
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("4") << 4 << 1;
        QTest::newRow("5") << 5 << 0;
    }

    void vodEvents()
    {
        QFETCH(int, type);
        QFETCH(int, requests);
        loadEngine();
        QVERIFY(engine->proceedAuthorizationRequest("changeProfile", OrvId(9)));
        sim->clearRequests();
        engine->processVodModuleEvent(OrvSDPModuleEvent(OrvSDPModuleEvent::VodModuleEvent, type));
        QCOMPARE(sim->requestsFor("Profile/list").size(), requests);
        if (requests)
            QCOMPARE(sim->requestsFor("Profile/list").first().item("ID"), QStringLiteral("9"));
    }

    // Faults

    void reloadWhileFlushWaits()
    {
        // The client's own engine, which its push handling reaches.
        OrvUserProfileEngine *real = factory->engine;
        real->load();
        real->currentProfile()->setStyle("x");
        QSignalSpy updated(real, &OrvUserProfileEngine::profilesUpdated);
        sim->setHandler("Profile/update_new", [this](const SdpSimulator::Request &) {
            // Arrives while the engine's flush waits for this very answer.
            client->onNotification(QStringLiteral("c?commandType=Control&commandName=reloadUserProfiles"));
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer({});
            return response;
        });
        sim->clearRequests();
        QVERIFY(real->flush(OrvId(5)));
        QCOMPARE(updated.size(), 0);
        QVERIFY(sim->requestsFor("ServiceAccount/list_profiles").isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, 5000);
        QCOMPARE(real->currentProfile()->id(), OrvId(5));
    }

    void failedAnswersKeepData()
    {
        loadEngine();
        OrvUserProfile *kids = engine->profile(OrvId(9));
        // A failed list keeps the profiles and the current one.
        sim->setAnswer("ServiceAccount/list_profiles", SdpSimulator::errorAnswer(3, "down"));
        engine->reloadProfilesAndNotify();
        QCOMPARE(engine->profile(OrvId(9)), kids);
        QCOMPARE(engine->currentProfile()->id(), OrvId(5));

        // A failed limit refresh keeps the values.
        kids->setPurchaseLimitedBalance(321);
        sim->setAnswer("Profile/list", SdpSimulator::okAnswer({}));
        QVERIFY(engine->proceedAuthorizationRequest("changeProfile", OrvId(9)));
        kids = engine->currentProfile();
        engine->processVodModuleEvent(OrvSDPModuleEvent(OrvSDPModuleEvent::VodModuleEvent, 3));
        QCOMPARE(kids->purchaseLimitedBalance(), 321);
        QCOMPARE(kids->purchaseLimitedQuota(), 50000);
    }

    void failedFavouritesNeverOverwrite()
    {
        sim->setAnswer("Profile/getFavouriteChannel", SdpSimulator::errorAnswer(5, "down"));
        loadEngine();
        OrvUserProfile *p = engine->profile(OrvId(9));
        QVERIFY(p->favorites().isEmpty());
        p->insertToFavourites(OrvId(30));
        // Held back, the list is not stored: the flush says so.
        QVERIFY(!engine->flush(OrvId(9)));
        QVERIFY(sim->requestsFor("Profile/setFavouriteChannelsList").isEmpty());
        QVERIFY(p->updatedValues().contains(OrvUserProfile::Favorites));

        sim->setAnswer("Profile/getFavouriteChannel",
                       SdpSimulator::rowsAnswer("<items><item><channelId>12</channelId></item></items>"));
        QVERIFY(engine->flush(OrvId(9)));
        const auto saved = sim->requestsFor("Profile/setFavouriteChannelsList");
        QCOMPARE(saved.size(), 1);
        const QStringList ids = saved.first().item("channelIdList").split(',');
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()), (QSet<QString>{"12", "30"}));
        QVERIFY(!p->hasUpdatedValues());

        // Refused, the list fails the flush; the values beside it are stored.
        sim->clearRequests();
        sim->setAnswer("Profile/setFavouriteChannelsList", SdpSimulator::errorAnswer(5, "down"));
        p->removeFromFavourites(OrvId(12));
        p->setNickname("n");
        QVERIFY(!engine->flush(OrvId(9)));
        QCOMPARE(updates().size(), 1);
        QCOMPARE(updates().first().item("nickName"), QStringLiteral("n"));
        QCOMPARE(p->updatedValues(), (QSet<OrvUserProfile::UpdatedValues>{OrvUserProfile::Favorites}));
    }

    void noProfiles()
    {
        sim->setAnswer("ServiceAccount/list_profiles", SdpSimulator::okAnswer({}));
        loadEngine();
        QVERIFY(!engine->currentProfile());
        QVERIFY(!engine->testCurrentProfileFeature(OrvUserProfile::Playback));
        QCOMPARE(engine->masterCopyPin(), QString());
        QCOMPARE(engine->maxAccessLevelOrderOfCurrentProfile(), -1);
        QCOMPARE(engine->accessLevelsId(true, false).size(), 4);
        engine->tick();
        QVERIFY(sim->requests().isEmpty());
    }

    // Wiring

    void clientLoadsTheEngine()
    {
        QSignalSpy loaded(client, &OrvSDP::profileLoaded);
        client->loadServices();
        Q_EMIT factory->services->servicesLoaded();
        QCOMPARE(loaded.size(), 1);
        auto *real = qobject_cast<OrvUserProfileEngine *>(client->profiles());
        QVERIFY(real);
        QCOMPARE(real, factory->engine);
        QCOMPARE(real->profileIds().size(), 2);
        QVERIFY(real->currentProfile());
    }

    // Media positions: one action script per row; "flush" sends, others are
    // "ACTION:value" of key "k1", type "CHANNEL".
    void mediaFlush_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("quorne");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("play after pause") << "PAUSE" << QStringList{"PLAY:10", "flush"} << true << QStringList{"PLAY:10"}
                                          << QStringList{};
        QTest::newRow("repeated play as notice") << "" << QStringList{"PLAY:10", "flush", "PLAY:20", "flush"} << true
                                                 << QStringList{"PLAY:10"} << QStringList{"PLAY:20"};
        QTest::newRow("repeated play, notices off")
            << "" << QStringList{"PLAY:10", "flush", "PLAY:20", "flush"} << false << QStringList{"PLAY:10"} << QStringList{};
        QTest::newRow("stored play") << "PLAY" << QStringList{"PLAY:30", "flush"} << true << QStringList{}
                                     << QStringList{"PLAY:30"};
        QTest::newRow("coalesced") << "" << QStringList{"PAUSE:5", "PAUSE:7", "flush"} << true << QStringList{"PAUSE:7"}
                                   << QStringList{};
        QTest::newRow("nothing queued") << "PAUSE" << QStringList{"flush"} << true << QStringList{} << QStringList{};
    }

    void mediaFlush()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, script);
        QFETCH(bool, quorne);
        QFETCH(QStringList, positions);
        QFETCH(QStringList, notices);
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1A:2B:3C:4D:5E"));
        if (!stored.isEmpty())
            sim->setAnswer("Content/mediaPositionList",
                           SdpSimulator::rowsAnswer("<items><item><key>k1</key><type>CHANNEL</type><value>3</value><action>"
                                                    + stored.toUtf8()
                                                    + "</action><profileName>Parents</profileName><dt>100</dt>"
                                                      "<mac>00:1a:2b:3c:4d:5e</mac></item></items>"));
        loadEngine();
        engine->setPlayActionViaQuorne(quorne);
        for (const QString &step : script) {
            if (step == QLatin1String("flush")) {
                engine->flushMediaActions();
                continue;
            }
            const QStringList parts = step.split(':');
            engine->addMediaAction("k1", parts.at(1).toUInt(), "CHANNEL", Orv::mediaActionFromString(parts.at(0)));
        }
        const auto sent = [this] {
            QStringList out;
            for (const auto &r : sim->requestsFor("Content/addMediaPosition"))
                out << r.item("action") + ':' + r.item("value");
            return out;
        };
        const auto noticed = [this] {
            QStringList out;
            for (const auto &r : sim->requests()) {
                if (!r.path.contains("sendInAccountNotification"))
                    continue;
                const QUrl text(r.item("notification"));
                const QUrlQuery query(text);
                out << query.queryItemValue("action") + ':' + query.queryItemValue("value");
            }
            return out;
        };
        QTRY_COMPARE_WITH_TIMEOUT(sent(), positions, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(noticed(), notices, 10000);
        // A synchronous request after the fire-and-forget ones: nothing else came.
        QVERIFY(client->execCommand("ServiceAccount/set_current_profile?profileId=5"));
        QCOMPARE(sent(), positions);
        QCOMPARE(noticed(), notices);
        for (const auto &r : sim->requestsFor("Content/addMediaPosition")) {
            QCOMPARE(r.item("key"), QStringLiteral("k1"));
            QCOMPARE(r.item("type"), QStringLiteral("CHANNEL"));
            QCOMPARE(r.item("profileName"), QStringLiteral("Parents"));
            QCOMPARE(r.item("sourceUID"), QStringLiteral("00:1A:2B:3C:4D:5E"));
        }
    }

    void mediaPositions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("adjust");
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("action");
        QTest::addColumn<uint>("time");
        QTest::newRow("any: newest") << "m" << int(Orv::AnyAction) << true << 70u << int(Orv::Finished) << 1500u;
        QTest::newRow("pause only") << "m" << int(Orv::Pause) << true << 50u << int(Orv::Pause) << 1000u;
        QTest::newRow("nothing saved") << "m" << int(Orv::Stop) << true << 0u << int(Orv::InvalidAction) << 0u;
        QTest::newRow("play adjusted") << "p" << int(Orv::Play) << true << 720u << int(Orv::Play) << 0u;
        QTest::newRow("play unadjusted") << "p" << int(Orv::Play) << false << 600u << int(Orv::Play) << 0u;
        QTest::newRow("any never adjusted") << "p" << int(Orv::AnyAction) << true << 600u << int(Orv::Play) << 0u;
    }

    void mediaPositions()
    {
        QFETCH(QString, key);
        QFETCH(int, asked);
        QFETCH(bool, adjust);
        QFETCH(uint, value);
        QFETCH(int, action);
        QFETCH(uint, time);
        // The other profile's newer record is not seen.
        sim->setAnswer("Content/mediaPositionList",
                       SdpSimulator::rowsAnswer("<items><item><key>m</key><type>VIDEOMOVIE</type><value>50</value>"
                                                "<action>PAUSE</action><profileName>Parents</profileName><dt>1000</dt>"
                                                "<mac>aa</mac></item>"
                                                "<item><key>m</key><type>VIDEOMOVIE</type><value>70</value>"
                                                "<action>FINISHED</action><profileName>Parents</profileName>"
                                                "<dt>1500</dt><mac>bb</mac></item>"
                                                "<item><key>m</key><type>VIDEOMOVIE</type><value>9</value>"
                                                "<action>PAUSE</action><profileName>Kids &amp; co</profileName>"
                                                "<dt>2000</dt><mac>cc</mac></item></items>"));
        loadEngine();
        const QDateTime start = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
        orv_freezeTime(start);
        engine->addMediaAction("p", 600, "VIDEOMOVIE", Orv::Play);
        orv_stepFrozenTime(120 * 1000);
        const Orv::MediaPosition position = engine->mediaPosition(key, "VIDEOMOVIE", Orv::MediaAction(asked), adjust);
        QCOMPARE(position.value, value);
        QCOMPARE(int(position.action), action);
        QCOMPARE(position.paused, false);
        QCOMPARE(engine->mediaActionValue(key, "VIDEOMOVIE", Orv::MediaAction(asked), adjust), int(value));
        QCOMPARE(position.time, key == QLatin1String("p") ? uint(start.toSecsSinceEpoch()) : time);
        QCOMPARE(position.sourceUid, QString(time == 1500u ? "bb" : time == 1000u ? "aa" : ""));
    }

    void mediaLoadAndQueries()
    {
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1A:2B:3C:4D:5E"));
        const QByteArray rows = "<items>"
                                "<item><key>own</key><type>CHANNEL</type><value>1</value><action>PLAY</action>"
                                "<profileName>Parents</profileName><dt>10</dt><mac>00:1a:2b:3c:4d:5e</mac></item>"
                                "<item><key>other</key><type>CHANNEL</type><value>2</value><action>PLAY</action>"
                                "<profileName>Parents</profileName><dt>11</dt><mac>ff:ff</mac></item>"
                                "<item><key>paused</key><type>CHANNEL</type><value>3</value><action>PAUSE</action>"
                                "<profileName>Kids &amp; co</profileName><dt>12</dt><mac>ff:ff</mac></item>"
                                "<item><key>stopped</key><type>CHANNEL</type><value>4</value><action>STOP</action>"
                                "<profileName>Parents</profileName><dt>13</dt><mac>ff:ff</mac></item>"
                                "</items>";
        sim->setAnswer("Content/mediaPositionList", SdpSimulator::rowsAnswer(rows));
        loadEngine();
        QStringList keys;
        for (const OrvDataStorageItem &record : engine->mediaActions())
            keys << record.valueAsString("key");
        QCOMPARE(keys, (QStringList{"own", "stopped"}));
        QVERIFY(engine->hasMediaAction("own"));
        QVERIFY(!engine->hasMediaAction("other"));
        QVERIFY(engine->hasMediaAction("paused")); // another profile's pause
        QVERIFY(!engine->hasMediaAction("stopped"));
        QCOMPARE(engine->mediaAction("stopped", "CHANNEL").valueAsString("value"), QStringLiteral("4"));
        QVERIFY(engine->mediaAction("paused", "CHANNEL").isEmpty());

        // A newer local record sorts after the loaded ones.
        engine->addMediaAction("own", 7, "CHANNEL", Orv::Pause);
        keys.clear();
        for (const OrvDataStorageItem &record : engine->mediaActions())
            keys << record.valueAsString("key");
        QCOMPARE(keys, (QStringList{"stopped", "own"}));

        // Removal: nothing local, nothing sent; local records, one request.
        sim->clearRequests();
        engine->removeMediaActionOnBackend("none", "CHANNEL");
        QVERIFY(!engine->removeMediaAction("paused", "CHANNEL"));
        engine->removeMediaActionOnBackend("stopped", "CHANNEL");
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor("Content/deleteMediaPosition").size(), 1, 10000);
        const auto removed = sim->requestsFor("Content/deleteMediaPosition").first();
        QCOMPARE(removed.item("key"), QStringLiteral("stopped"));
        QCOMPARE(removed.item("profileName"), QStringLiteral("Parents"));
        QVERIFY(engine->mediaAction("stopped", "CHANNEL").isEmpty());

        // Removing all: the profile's records go even when the platform refuses.
        sim->setAnswer("Content/deleteMediaPosition", SdpSimulator::errorAnswer(7, "busy"));
        OrvLogCapture log(OrvLog::Warning);
        engine->removeAllMediaActions();
        QVERIFY(log.contains("Can't delete all media actions:"));
        QVERIFY(engine->mediaActions().isEmpty());
        QVERIFY(engine->hasMediaAction("paused"));
        const auto all = sim->requestsFor("Content/deleteMediaPosition").last();
        QVERIFY(!all.query.hasQueryItem("key"));
    }

    void mediaNotifications()
    {
        loadEngine();
        engine->addMediaAction("k", 5, "CHANNEL", Orv::Pause);
        QVERIFY(engine->setCurrentProfileNoPinCheck(engine->profile(OrvId(9))));
        engine->addMediaAction("k", 6, "CHANNEL", Orv::Pause);
        OrvLogCapture log(OrvLog::Warning);
        // Through the client, as the push channel delivers them.
        client->onNotification("syncMediaPosition?key=k&value=42&type=CHANNEL&action=PAUSE&profileName=Parents");
        client->onNotification("syncMediaPosition?key=k&value=43&type=CHANNEL&action=play&profileName=Kids%20%26%20co");
        client->onNotification("syncMediaPosition?key=k%26x&value=44&type=CHANNEL&action=STOP&profileName=Kids%20%26%20co");
        QTRY_VERIFY_WITH_TIMEOUT(!engine->mediaAction("k&x", "CHANNEL").isEmpty(), 10000);
        QVERIFY(log.contains("MEDIA_ACTIONS: Action"));
        QCOMPARE(engine->mediaActionValue("k", "CHANNEL", Orv::AnyAction, false), 6);
        QVERIFY(engine->setCurrentProfileNoPinCheck(engine->profile(OrvId(5))));
        QCOMPARE(engine->mediaActionValue("k", "CHANNEL", Orv::AnyAction, false), 42);

        // profileSync reloads the list from the platform, later.
        sim->setAnswer("Content/mediaPositionList", SdpSimulator::rowsAnswer("<items/>"));
        sim->clearRequests();
        client->onNotification("c?commandType=Control&commandName=profileSync");
        QVERIFY(sim->requestsFor("Content/mediaPositionList").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(engine->mediaActions().isEmpty(), 10000);
        QCOMPARE(sim->requestsFor("Content/mediaPositionList").size(), 1);
        QVERIFY(!engine->hasMediaAction("k"));
    }

    void tickSendsMediaActions()
    {
        loadEngine();
        QVERIFY(engine->setCurrentProfileNoPinCheck(engine->profile(OrvId(9))));
        engine->addMediaAction("k&type=x", 5, "CHANNEL", Orv::Stop);
        engine->tick();
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor("Content/addMediaPosition").size(), 1, 10000);
        // Outside texts stay values of their parameters.
        const SdpSimulator::Request sent = sim->requestsFor("Content/addMediaPosition").first();
        QCOMPARE(sent.item("key"), QStringLiteral("k&type=x"));
        QCOMPARE(sent.item("type"), QStringLiteral("CHANNEL"));
        QCOMPARE(sent.item("profileName"), QStringLiteral("Kids & co"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvUserProfileEngine)
#include "tst_orvuserprofileengine.moc"
