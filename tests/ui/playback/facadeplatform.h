#ifndef FACADEPLATFORM_H
#define FACADEPLATFORM_H

// The platform side of the player facade's tests: a client authorized on the
// simulator with the live-TV routes and the real profile engine over the
// sample profiles, the current profile "Kids & co" (id 9, PIN 2222, levels
// up to 3, chosen level 2), the broadcast-TV module loaded, a notification
// queue, the standard notices recorded, a scripted PIN prompt and a frozen
// uptime clock for the PIN lock-out.
//
// Access levels: 1 "All", 2 "12+", 3 "18+", 4 "Night" (sort orders 10-40).
// Line-up: package 1 (subscribed) holds channels 1-4, package 2 (not
// subscribed) channels 5 and 6. Channel 1 has level 1 and both backup
// addresses, 2 level 3, 3 level 4, 4 level 1 with only a second backup,
// 5 and 6 level 1. Channel c plays from udp://239.0.0.c:1234.

#include "../livetv/livetvplatform.h"

#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/notificationscollectionaccess.h"
#include "platform/client/orvsdpaccount.h"
#include "fakeuptimeclock.h"
#include "testnotificationengine.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <optional>

class FacadeEngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
};

// The standard notices by name, in order.
class RecordingNotices : public Zu::NotificationsCollectionAccess
{
public:
    QStringList journal;

    RecordingNotices() { setInstance(this); }
    ~RecordingNotices() override
    {
        if (instance() == this)
            setInstance(nullptr);
    }

    void notifyProfileDeniesVideo() override { journal << QStringLiteral("profileDeniesVideo"); }
    void notifyTimeToWatchVideoExpired() override { journal << QStringLiteral("timeToWatchExpired"); }
    void notifyErrorSavingProfile() override { journal << QStringLiteral("errorSavingProfile"); }
    void notifyNotEnoughQuota() override { journal << QStringLiteral("notEnoughQuota"); }
    void notifyMovieNotAvailable() override { journal << QStringLiteral("movieNotAvailable"); }
    void notifyCurrentSubscriptionNotAvailable() override { journal << QStringLiteral("subscriptionNotAvailable"); }
    void notifyHdmiRequired() override { journal << QStringLiteral("hdmiRequired"); }
    void notifySubscriptionNotAllowed() override { journal << QStringLiteral("subscriptionNotAllowed"); }
    void notifyAccountBlocked() override { journal << QStringLiteral("accountBlocked"); }
    void notifyPreorderSucceeded(const QDateTime &) override { journal << QStringLiteral("preorderSucceeded"); }
    void notifyPreorderFailed() override { journal << QStringLiteral("preorderFailed"); }
    void askUserToChangeStereoModeIfNeeded(int mode) override { journal << QStringLiteral("stereo %1").arg(mode); }
    void notifyPreorderPurchaseFailed(int, int, int) override { journal << QStringLiteral("preorderPurchaseFailed"); }
    void notifyPreorderPurchased(const QVector<int> &, const QVector<int> &) override
    {
        journal << QStringLiteral("preorderPurchased");
    }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { journal << QStringLiteral("newEpisodes"); }
};

// Answers with the queued entries in order; an empty queue cancels. The
// hook runs inside the prompt, as code reached from a nested event loop
// would.
class ScriptedPinPrompt : public OrvPinPrompt
{
public:
    ScriptedPinPrompt() { setInstance(this); }
    ~ScriptedPinPrompt() override
    {
        if (instance() == this)
            setInstance(nullptr);
    }

    QStringList entries;
    int prompts = 0;
    std::function<void()> insidePrompt;

    std::optional<QString> askPin(const QString &, bool) override
    {
        ++prompts;
        if (insidePrompt) {
            const std::function<void()> hook = insidePrompt;
            insidePrompt = nullptr;
            hook();
        }
        if (entries.isEmpty())
            return std::nullopt;
        return entries.takeFirst();
    }
};

class FacadePlatform
{
public:
    static constexpr int KidsProfile = 9;
    static const char *kidsPin() { return "2222"; }

    PlatformTestStb stb;
    FacadeEngineFactory factory;
    SdpSimulator sim;
    SdpTvRoutes routes;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvSDPBTVModule> tv;
    FakeUptimeClock uptime;
    TestNotificationEngine queue;
    RecordingNotices notices;
    ScriptedPinPrompt prompt;

    bool start()
    {
        OrvPinCheck::resetForTest();
        orv_setFastTimeMultiplyer(0);
        if (!sim.listen())
            return false;
        sim.loadSampleData();
        sim.loadSampleProfiles();
        QList<QHash<QString, QString>> levels;
        const char *names[] = {"All", "12+", "18+", "Night"};
        for (int id = 1; id <= 4; ++id)
            levels.append({{QStringLiteral("AccessLevelDictionary_ID"), QString::number(id)},
                           {QStringLiteral("AccessLevelDictionary_name"), QString::fromLatin1(names[id - 1])},
                           {QStringLiteral("AccessLevelDictionary_sortOrder"), QString::number(id * 10)}});
        sim.setAnswer(QStringLiteral("AccessLevelDictionary/list"), SdpSimulator::okAnswer(levels));
        routes.packages.insert(QStringLiteral("1"), {1, 2, 3, 4});
        routes.packages.insert(QStringLiteral("2"), {5, 6});
        routes.channelLevels = {{2, 3}, {3, 4}};
        for (int id = 1; id <= 6; ++id)
            routes.channelUrls.insert(id, "udp://239.0.0." + QByteArray::number(id) + ":1234");
        routes.channelExtras[1] += "<backupUrl1>udp://239.1.1.1:1234</backupUrl1><backupUrl2>udp://239.2.1.1:1234</backupUrl2>";
        routes.channelExtras[4] += "<backupUrl2>rtsp://viewer:s3cret@10.0.0.4:554/b2</backupUrl2>";
        routes.install(&sim);
        client.reset(new OrvSDP(&factory));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setCacheAddress(sim.cacheAddress());
        client->setupConnection(settings);
        client->setInsecureApiConnectionEnabled(false);
        client->setSyncRequestTimeout(10000);
        if (!client->connectToSDP(true))
            return false;
        QSignalSpy completed(client.get(), &OrvSDP::authorizationCompleted);
        client->authorize();
        if (!completed.wait(10000) && completed.isEmpty())
            return false;
        OrvSdpTransport::setInstance(client.get());
        if (!factory.engine)
            return false;
        factory.engine->load();
        if (!factory.engine->setCurrentProfileNoPinCheck(factory.engine->profile(OrvId(KidsProfile))))
            return false;
        setPackages({QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("1")});
        tv.reset(new OrvSDPBTVModule(client.get(), nullptr));
        tv->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        tv->setEnabled(true);
        if (!runInitialLoad(*tv))
            return false;
        sim.clearRequests();
        return !tv->channelForId(OrvId(6)).isEmpty();
    }

    ~FacadePlatform()
    {
        tv.reset();
        OrvSdpTransport::setInstance(nullptr);
        client.reset();
        OrvPinCheck::resetForTest();
    }

    OrvUserProfileEngine *engine() const { return factory.engine; }
    OrvUserProfile *profile() const { return factory.engine->currentProfile(); }
    OrvDataStorageItem channel(int id) const { return tv->channelForId(OrvId(id)); }
    void setAccountActive(bool active)
    {
        client->account().state = active ? OrvSDPAccount::Active : OrvSDPAccount::Blocked;
    }

    // Loadable packages, of which the active ones are subscribed.
    void setPackages(const QStringList &loadable, const QStringList &active)
    {
        QList<OrvDataStorageItem> all;
        QList<OrvDataStorageItem> subscribed;
        for (const QString &id : loadable) {
            OrvDataStorageItem service(&m_services);
            service.insert("id", id);
            service.insert("channelPreviewEnabled", true);
            all << service;
            if (active.contains(id))
                subscribed << service;
        }
        factory.services->loadable.insert(QStringLiteral("CHANNELPACKAGE"), all);
        factory.services->active.insert(QStringLiteral("CHANNELPACKAGE"), subscribed);
        factory.services->all.insert(QStringLiteral("CHANNELPACKAGE"), all);
        factory.services->activeIds.clear();
        for (const OrvDataStorageItem &service : subscribed)
            factory.services->activeIds.insert(OrvId(service.valueAsInt("id")));
    }

private:
    OrvDataStorage m_services;
};

#endif // FACADEPLATFORM_H
