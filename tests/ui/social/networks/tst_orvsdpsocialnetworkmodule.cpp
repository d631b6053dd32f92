#include "social/networks/orvsdpsocialnetworkmodule.h"

#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialengine.h"
#include "social/networks/orvsocialmodelsourceadapter.h"
#include "social/networks/orvvkontakteauthorization.h"
#include "social/networks/orvvkontakteengine.h"

#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "social/keychain/orvkeychain.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The module over a real platform client at the simulator, with the
// registry in memory and the key chain's key in a temporary folder.
class tst_OrvSdpSocialNetworkModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void freshModule();
    void profileChangeReadsFeedbackAndCredentials();
    void clearCredentialsMoveIntoKeyChain();
    void credentialsStayWhenTheChainRefuses();
    void loginStoresAndBindsWithTokenInBody();
    void failedLoginChangesNothing();
    void deactivateCommand_data();
    void deactivateCommand();
    void failedRefreshLogsOut();
    void dataChangedCarriesNetwork();
    void applyConfigSetsHosts();
    void twitterSplit_data();
    void twitterSplit();
    void feedbackGoesToPlatformEncoded();
    void adapterForwards();
    void platformRequests_data();
    void platformRequests();
    void friendRequestAnnouncedAfterSuccess();
    void listsAreMarkedAsOwnNetwork();
    void contactNamesFromOwnFriends();

private:
    OrvSocialAuthorization *login(int network) const { return m_module->engine(network)->authorization(); }
    QByteArray chainValue(const QString &key);

    PlatformTestStb *m_stb = nullptr;
    TestSubsystemFactory *m_factory = nullptr;
    std::unique_ptr<SdpSimulator> m_sim;
    std::unique_ptr<OrvSDP> m_sdp;
    std::unique_ptr<MemoryRegistry> m_registry;
    std::unique_ptr<QTemporaryDir> m_keys;
    TestUserProfile m_profile;
    std::unique_ptr<OrvSDPSocialNetworkModule> m_module;
};

void tst_OrvSdpSocialNetworkModule::init()
{
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    OrvConfig::init(&empty);
    m_stb = new PlatformTestStb;
    m_factory = new TestSubsystemFactory;
    m_sim.reset(new SdpSimulator);
    QVERIFY(m_sim->listen());
    m_sdp.reset(new OrvSDP(m_factory));
    OrvSDPConnectionSettings settings;
    settings.setAddress(m_sim->address());
    settings.setCacheAddress(m_sim->cacheAddress());
    m_sdp->setupConnection(settings);
    m_profile.profileId = OrvId(7);
    m_factory->profiles->profile = &m_profile;
    m_registry.reset(new MemoryRegistry);
    m_keys.reset(new QTemporaryDir);
    m_module.reset(new OrvSDPSocialNetworkModule(m_sdp.get(), m_registry.get()));
    m_module->setKeyFolder(m_keys->path());
}

void tst_OrvSdpSocialNetworkModule::cleanup()
{
    m_module.reset();
    m_sdp.reset();
    m_sim.reset();
    m_registry.reset();
    m_keys.reset();
    delete m_factory;
    delete m_stb;
}

QByteArray tst_OrvSdpSocialNetworkModule::chainValue(const QString &key)
{
    OrvKeyChain chain(QStringLiteral("social"), nullptr, m_registry.get());
    chain.setKeyFolder(m_keys->path());
    chain.upgradeDataFormat();
    return chain.value(key);
}

void tst_OrvSdpSocialNetworkModule::freshModule()
{
    QCOMPARE(m_module->activeNetworks(), 16);
    for (int network : {1, 2, 4, 8}) {
        QVERIFY(!m_module->isNetworkActive(network));
        QVERIFY(!m_module->isEnabledFeedback(network));
    }
    QVERIFY(m_module->isEnabledFeedback(16));
    QCOMPARE(m_module->networkName(8), QStringLiteral("mailru"));
    QVERIFY(m_module->networkName(16).isEmpty());
    // Unknown networks answer empty.
    QVERIFY(!m_module->engine(32));
    QVERIFY(m_module->user(32, QStringLiteral("1")).isEmpty());
    QVERIFY(m_module->news(6).isEmpty());

    QSignalSpy dialog(m_module.get(), &OrvSDPSocialNetworkModule::authorizationDialogRequired);
    m_module->activateNetwork(4);
    m_module->activateNetwork(16);
    QCOMPARE(dialog.size(), 1);
    QCOMPARE(dialog.at(0).at(0).toInt(), 4);
}

void tst_OrvSdpSocialNetworkModule::profileChangeReadsFeedbackAndCredentials()
{
    m_registry->persistent.insert(QStringLiteral("social.feedbacks.7"), 6);
    {
        OrvKeyChain chain(QStringLiteral("social"), nullptr, m_registry.get());
        chain.setKeyFolder(m_keys->path());
        chain.upgradeDataFormat();
        chain.setValue(QStringLiteral("social.token.vkontakte.7"), "66&TOK&&0");
    }
    m_module->onCurrentProfileChanged();
    QVERIFY(m_module->isEnabledFeedback(2) && m_module->isEnabledFeedback(4) && m_module->isEnabledFeedback(16));
    QVERIFY(!m_module->isEnabledFeedback(1));
    QCOMPARE(m_module->activeNetworks(), 4 | 16);
    QCOMPARE(m_module->userId(4), QStringLiteral("66"));

    // Another profile has nothing stored: everything but the own network is off.
    m_profile.profileId = OrvId(8);
    m_module->onCurrentProfileChanged();
    QCOMPARE(m_module->activeNetworks(), 16);
    QVERIFY(m_module->userId(4).isEmpty());

    m_module->toggleFeedback(1);
    QCOMPARE(m_registry->persistent.value(QStringLiteral("social.feedbacks.8")).toInt(), 17);
    QVERIFY(m_registry->flushes > 0);
}

void tst_OrvSdpSocialNetworkModule::clearCredentialsMoveIntoKeyChain()
{
    const QString key = QStringLiteral("social.token.facebook.7");
    m_registry->persistent.insert(key, QStringLiteral("u1&SECRET-TOKEN&&0"));
    m_module->onCurrentProfileChanged();
    QVERIFY(m_module->isNetworkActive(2));
    QVERIFY(!m_registry->persistent.contains(key));
    QCOMPARE(chainValue(key), QByteArray("u1&SECRET-TOKEN&&0"));
    for (auto it = m_registry->persistent.cbegin(); it != m_registry->persistent.cend(); ++it)
        QVERIFY2(!it.value().toString().contains(QLatin1String("SECRET-TOKEN")), qPrintable(it.key()));
}

void tst_OrvSdpSocialNetworkModule::credentialsStayWhenTheChainRefuses()
{
    // The chain cannot keep its protection key: every write fails.
    QFile blocker(m_keys->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_module->setKeyFolder(blocker.fileName() + "/keys");
    const QString key = QStringLiteral("social.token.facebook.7");
    m_registry->persistent.insert(key, QStringLiteral("u1&SECRET-TOKEN&&0"));
    m_module->onCurrentProfileChanged();
    QVERIFY(m_module->isNetworkActive(2));
    QCOMPARE(m_module->userId(2), QStringLiteral("u1"));
    QCOMPARE(m_registry->persistent.value(key).toString(), QStringLiteral("u1&SECRET-TOKEN&&0"));

    // A new login is kept for the session, never written in the clear.
    OrvSocialAuthorization *vkontakte = login(4);
    vkontakte->deserialize(QStringLiteral("66&NEW-TOKEN&&0"));
    Q_EMIT vkontakte->authorizationCompleted(0);
    QVERIFY(m_module->isNetworkActive(4));
    for (auto it = m_registry->persistent.cbegin(); it != m_registry->persistent.cend(); ++it)
        QVERIFY2(!it.value().toString().contains(QLatin1String("NEW-TOKEN")), qPrintable(it.key()));
}

void tst_OrvSdpSocialNetworkModule::loginStoresAndBindsWithTokenInBody()
{
    m_module->onCurrentProfileChanged();
    QSignalSpy completed(m_module.get(), &OrvSDPSocialNetworkModule::authorizationCompleted);
    OrvSocialAuthorization *facebook = login(2);
    facebook->deserialize(QStringLiteral("u 1&T+K/1&&0"));
    Q_EMIT facebook->authorizationCompleted(0);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).toInt(), 2);
    QCOMPARE(completed.at(0).at(1).toInt(), 0);
    QVERIFY(m_module->isNetworkActive(2));
    QCOMPARE(chainValue(QStringLiteral("social.token.facebook.7")), QByteArray("u 1&T+K/1&&0"));
    QVERIFY(!m_registry->persistent.contains(QStringLiteral("social.token.facebook.7")));

    const auto binds = m_sim->requestsFor(QStringLiteral("SocialNetworks/add_external_network"));
    QCOMPARE(binds.size(), 1);
    QCOMPARE(binds.at(0).method, QByteArray("POST"));
    QVERIFY(binds.at(0).rawQuery.isEmpty());
    QCOMPARE(binds.at(0).item(QStringLiteral("token")), QStringLiteral("T+K/1"));
    QCOMPARE(binds.at(0).item(QStringLiteral("userId")), QStringLiteral("u 1"));
    QCOMPARE(binds.at(0).item(QStringLiteral("externalId")), QStringLiteral("FACEBOOK"));
    QCOMPARE(binds.at(0).item(QStringLiteral("profileId")), QStringLiteral("7"));
    const auto searches = m_sim->requestsFor(QStringLiteral("SocialNetworks/search_external_friends"));
    QCOMPARE(searches.size(), 1);
    QVERIFY(searches.at(0).rawQuery.isEmpty());
    QCOMPARE(searches.at(0).item(QStringLiteral("token")), QStringLiteral("T+K/1"));
}

void tst_OrvSdpSocialNetworkModule::failedLoginChangesNothing()
{
    m_module->onCurrentProfileChanged();
    QSignalSpy completed(m_module.get(), &OrvSDPSocialNetworkModule::authorizationCompleted);
    Q_EMIT login(8)->authorizationCompleted(4);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).toInt(), 8);
    QCOMPARE(completed.at(0).at(1).toInt(), 4);
    QCOMPARE(m_module->activeNetworks(), 16);
    QVERIFY(chainValue(QStringLiteral("social.token.mailru.7")).isEmpty());
    QVERIFY(m_sim->requestsFor(QStringLiteral("SocialNetworks/add_external_network")).isEmpty());
}

void tst_OrvSdpSocialNetworkModule::deactivateCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("externalId");
    QTest::newRow("mail.ru") << "DEACTIVATE_NETWORK?id=8" << 8 << QString();
    QTest::newRow("facebook") << "DEACTIVATE_NETWORK?id=2" << 2 << "FACEBOOK";
    QTest::newRow("other command") << "UgcComplete?id=8" << 0 << QString();
    QTest::newRow("lower case") << "deactivate_network?id=8" << 0 << QString();
    QTest::newRow("no id") << "DEACTIVATE_NETWORK" << 0 << QString();
    QTest::newRow("inactive network") << "DEACTIVATE_NETWORK?id=4" << 0 << QString();
}

void tst_OrvSdpSocialNetworkModule::deactivateCommand()
{
    QFETCH(QString, command);
    QFETCH(int, network);
    QFETCH(QString, externalId);
    {
        OrvKeyChain chain(QStringLiteral("social"), nullptr, m_registry.get());
        chain.setKeyFolder(m_keys->path());
        chain.upgradeDataFormat();
        chain.setValue(QStringLiteral("social.token.mailru.7"), "m1&MTOK&MSEC&0");
        chain.setValue(QStringLiteral("social.token.facebook.7"), "f1&FTOK&&0");
    }
    m_module->onCurrentProfileChanged();
    QCOMPARE(m_module->activeNetworks(), 2 | 8 | 16);
    QSignalSpy finished(m_module.get(), &OrvSDPSocialNetworkModule::deactivationFinished);
    m_module->processCommand(command);
    if (!network) {
        QCOMPARE(finished.size(), 0);
        QCOMPARE(m_module->activeNetworks(), 2 | 8 | 16);
        QVERIFY(m_sim->requestsFor(QStringLiteral("SocialNetworks/remove_external_network")).isEmpty());
        return;
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), network);
    QVERIFY(!m_module->isNetworkActive(network));
    QCOMPARE(chainValue(QStringLiteral("social.token.%1.7").arg(m_module->networkName(network))), QByteArray("&&&0"));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->requestsFor(QStringLiteral("SocialNetworks/remove_external_network")).size(), 1, 10000);
    const auto unbinds = m_sim->requestsFor(QStringLiteral("SocialNetworks/remove_external_network"));
    QCOMPARE(unbinds.size(), 1);
    QCOMPARE(unbinds.at(0).item(QStringLiteral("externalId")), externalId);
    QCOMPARE(unbinds.at(0).item(QStringLiteral("profileId")), QStringLiteral("7"));
    // A second deactivation of the same network does nothing.
    m_module->processCommand(command);
    QCOMPARE(finished.size(), 1);
}

void tst_OrvSdpSocialNetworkModule::failedRefreshLogsOut()
{
    {
        OrvKeyChain chain(QStringLiteral("social"), nullptr, m_registry.get());
        chain.setKeyFolder(m_keys->path());
        chain.upgradeDataFormat();
        chain.setValue(QStringLiteral("social.token.mailru.7"), "m1&MTOK&MSEC&0");
    }
    m_module->onCurrentProfileChanged();
    Q_EMIT login(8)->tokenRefreshCompleted(1);
    QVERIFY(m_module->isNetworkActive(8));
    Q_EMIT login(8)->tokenRefreshCompleted(3);
    QVERIFY(!m_module->isNetworkActive(8));
    QCOMPARE(chainValue(QStringLiteral("social.token.mailru.7")), QByteArray("&&&0"));
    // The platform is not told.
    QVERIFY(m_sim->requestsFor(QStringLiteral("SocialNetworks/remove_external_network")).isEmpty());
}

void tst_OrvSdpSocialNetworkModule::dataChangedCarriesNetwork()
{
    QSignalSpy changed(m_module.get(), &OrvSDPSocialNetworkModule::dataChanged);
    OrvDataStorageItem first;
    first.insert("id", 1);
    OrvDataStorageItem second;
    second.insert("id", 2);
    Q_EMIT m_module->engine(4)->dataChanged(OrvSocialEngine::NewsData, {first, second});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 4);
    QCOMPARE(changed.at(0).at(1).toInt(), int(OrvSocialEngine::NewsData));
    const auto records = changed.at(0).at(2).value<QList<OrvDataStorageItem>>();
    QCOMPARE(records.size(), 2);
    for (const OrvDataStorageItem &record : records)
        QCOMPARE(record.value("social_network").toInt(), 4);
}

void tst_OrvSdpSocialNetworkModule::applyConfigSetsHosts()
{
    QBuffer config;
    config.setData("[SocialNetwork]\nvkontakteApiHost = api.example.test:8443\nvkontakteOAuthHost = oauth.example.test\n"
                   "vkontakteClientId = 42\n");
    config.open(QIODevice::ReadOnly);
    OrvConfig::init(&config);
    m_module->applyConfig();
    auto *vkontakte = qobject_cast<OrvVkontakteEngine *>(m_module->engine(4));
    QVERIFY(vkontakte);
    QCOMPARE(vkontakte->apiHost(), QStringLiteral("api.example.test:8443"));
    QCOMPARE(vkontakte->vkontakteAuthorization()->oauthHost(), QStringLiteral("oauth.example.test"));
    QVERIFY(vkontakte->vkontakteAuthorization()->authorizeUrl().toString().contains(QLatin1String("client_id=42")));
}

void tst_OrvSdpSocialNetworkModule::twitterSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("posts");
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QString text300;
    while (text300.size() < 300)
        text300 += letters;
    text300.truncate(300);
    QTest::newRow("140") << text300.left(140) << QStringList{text300.left(140)};
    const QString text141 = text300.left(141);
    QTest::newRow("141") << text141 << QStringList{text141.left(137) + "...", "..." + text141.right(4)};
    QTest::newRow("300") << text300 << QStringList{text300.left(137) + "...", "..." + text300.mid(137, 134) + "..."};
    // A pair at code point 137 stays whole in the second post; 140 code
    // points are one post although they are 141 UTF-16 units.
    const QString pair = QString::fromUcs4(U"\U0001F600", 1);
    const QString withPair = text300.left(137) + pair + text300.left(10);
    QTest::newRow("pair at 137") << withPair << QStringList{text300.left(137) + "...", "..." + pair + text300.left(10)};
    const QString pairOf140 = text300.left(137) + pair + text300.left(2);
    QTest::newRow("pair within 140") << pairOf140 << QStringList{pairOf140};
}

void tst_OrvSdpSocialNetworkModule::twitterSplit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, posts);
    const QStringList split = OrvSDPSocialNetworkModule::splitTwitterText(text);
    QCOMPARE(split, posts);
    for (const QString &post : split) {
        QVERIFY(post.toUcs4().size() <= 140);
        QVERIFY(!post.back().isHighSurrogate());
        QVERIFY(!post.front().isLowSurrogate());
    }
}

void tst_OrvSdpSocialNetworkModule::feedbackGoesToPlatformEncoded()
{
    m_module->onCurrentProfileChanged();
    m_module->setFeedbackForContent(QStringLiteral("55"), QStringLiteral("PROGRAM"), 0, QStringLiteral("a&b=c d"), QUrl());
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->requestsFor(QStringLiteral("SocialNetworks/add_content_feedback")).size(), 1, 10000);
    const auto sent = m_sim->requestsFor(QStringLiteral("SocialNetworks/add_content_feedback"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).item(QStringLiteral("text")), QStringLiteral("a&b=c d"));
    QCOMPARE(sent.at(0).item(QStringLiteral("contentId")), QStringLiteral("55"));
    QCOMPARE(sent.at(0).item(QStringLiteral("feedback")), QStringLiteral("0"));
    QVERIFY(sent.at(0).item(QStringLiteral("b")).isEmpty());

    // Off for the own network: nothing reaches the platform.
    m_module->toggleFeedback(16);
    m_module->setFeedbackForContent(QStringLiteral("55"), QStringLiteral("PROGRAM"), 1, QStringLiteral("x"), QUrl());
    m_module->setRatingForSeason(3, 4.5f, QStringLiteral("x"), QUrl());
    // A blocking request sent after them on the same client.
    m_module->removeFriendship(QStringLiteral("1"));
    QCOMPARE(m_sim->requestsFor(QStringLiteral("SocialNetworks/add_content_feedback")).size(), 1);
    QVERIFY(m_sim->requestsFor(QStringLiteral("ContentBundle/rate")).isEmpty());
}

void tst_OrvSdpSocialNetworkModule::adapterForwards()
{
    OrvSocialModelSourceAdapter adapter(m_module.get());
    adapter.setFeedbackForContent(QStringLiteral("9"), QStringLiteral("PROGRAM"), 1, QStringLiteral("like"), QUrl());
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->requestsFor(QStringLiteral("SocialNetworks/add_content_feedback")).size(), 1, 10000);
    // No own-network engine: no name.
    QVERIFY(adapter.contactName(QStringLiteral("3")).isEmpty());
    // The settings menu's questions are the module's answers.
    for (int network : {1, 2, 4, 8, 16}) {
        QCOMPARE(adapter.isNetworkActive(network), m_module->isNetworkActive(network));
        QCOMPARE(adapter.isEnabledFeedback(network), m_module->isEnabledFeedback(network));
    }
    const bool feedback = m_module->isEnabledFeedback(2);
    adapter.toggleFeedback(2);
    QCOMPARE(m_module->isEnabledFeedback(2), !feedback);
    QSignalSpy finished(&adapter, &OrvSocialModelSource::deactivationFinished);
    Q_EMIT m_module->deactivationFinished(4);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 4);
    m_module.reset();
    QVERIFY(!adapter.isNetworkActive(2));
    QVERIFY(!adapter.isEnabledFeedback(2));
    adapter.toggleFeedback(2);
    adapter.activateNetwork(2);
    adapter.processCommand(QStringLiteral("DEACTIVATE_NETWORK?id=2"));
    adapter.setFeedbackForContent(QStringLiteral("9"), QStringLiteral("PROGRAM"), 1, QStringLiteral("like"), QUrl());
    QVERIFY(adapter.contactName(QStringLiteral("3")).isEmpty());
}

void tst_OrvSdpSocialNetworkModule::platformRequests_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("items"); // name=value, decoded
    QTest::newRow("approve") << "approve"
                             << "SocialNetworks/set_friendship_state" << QStringList{"id=r&1", "stateId=1"};
    QTest::newRow("decline") << "decline"
                             << "SocialNetworks/set_friendship_state" << QStringList{"id=r1", "stateId=2"};
    QTest::newRow("remove") << "remove"
                            << "SocialNetworks/remove_friendship" << QStringList{"id=f 1"};
    QTest::newRow("share") << "share"
                           << "SocialNetworks/recomend_content_to"
                           << QStringList{"profileId=7", "contentId=c+1", "toProfile=9", "text="};
    QTest::newRow("comment") << "comment"
                             << "SocialNetworks/add_content_feedback"
                             << QStringList{"profileId=7", "contentId=5", "contentType=VOD", "feedback=0",
                                            QString::fromUtf8("text=хорошо & 100%")};
    QTest::newRow("rating") << "rating"
                            << "SocialNetworks/set_content_rating" << QStringList{"contentId=12", "feedback=4.5", "text=a+b"};
    QTest::newRow("whole rating") << "whole rating"
                                  << "SocialNetworks/set_content_rating" << QStringList{"feedback=3"};
    QTest::newRow("season") << "season"
                            << "ContentBundle/rate" << QStringList{"contentId=3", "rate=4.5"};
}

void tst_OrvSdpSocialNetworkModule::platformRequests()
{
    QFETCH(QString, operation);
    QFETCH(QString, service);
    QFETCH(QStringList, items);
    m_module->onCurrentProfileChanged();
    if (operation == QLatin1String("approve"))
        m_module->approveFriendRequest(QStringLiteral("r&1"));
    else if (operation == QLatin1String("decline"))
        m_module->declineFriendRequest(QStringLiteral("r1"));
    else if (operation == QLatin1String("remove"))
        m_module->removeFriendship(QStringLiteral("f 1"));
    else if (operation == QLatin1String("share"))
        m_module->shareContentToFriend(QStringLiteral("c+1"), QStringLiteral("9"));
    else if (operation == QLatin1String("comment"))
        m_module->commentForContent(QStringLiteral("5"), QStringLiteral("VOD"), QString::fromUtf8("хорошо & 100%"));
    else if (operation == QLatin1String("rating"))
        m_module->setRatingForContent(12, 4.5f, QStringLiteral("a+b"), QUrl());
    else if (operation == QLatin1String("whole rating"))
        m_module->setRatingForContent(12, 3.0f, QString(), QUrl());
    else
        m_module->setRatingForSeason(3, 4.5f, QString(), QUrl());
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->requestsFor(service).size(), 1, 10000);
    const SdpSimulator::Request request = m_sim->requestsFor(service).first();
    for (const QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        QCOMPARE(request.item(item.left(equals)), item.mid(equals + 1));
    }
}

void tst_OrvSdpSocialNetworkModule::friendRequestAnnouncedAfterSuccess()
{
    m_module->onCurrentProfileChanged();
    QSignalSpy events(m_module.get(), &OrvSDPSocialNetworkModule::eventOccured);
    // Unknown to the simulator: an error answer, so nothing is announced.
    QVERIFY(!m_module->sendFriendRequest(QStringLiteral("9")));
    QCOMPARE(events.size(), 0);
    m_sim->setAnswer(QStringLiteral("SocialNetworks/request_friendship"), SdpSimulator::okAnswer({}));
    QVERIFY(m_module->sendFriendRequest(QStringLiteral("9")));
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0).at(0).value<OrvSocialNetworkEvent>().type(), 0);
    const auto sent = m_sim->requestsFor(QStringLiteral("SocialNetworks/request_friendship"));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).item(QStringLiteral("profileIdFirst")), QStringLiteral("7"));
    QCOMPARE(sent.at(1).item(QStringLiteral("profileIdSecond")), QStringLiteral("9"));
}

void tst_OrvSdpSocialNetworkModule::listsAreMarkedAsOwnNetwork()
{
    m_module->onCurrentProfileChanged();
    m_sim->setAnswer(QStringLiteral("SocialNetworks/search_internal_friends"),
                     SdpSimulator::okAnswer({{{"id", "3"}, {"nickName", "ann"}}, {{"id", "4"}, {"nickName", "bob"}}}));
    const QList<OrvDataStorageItem> users =
        m_module->findUser(QStringLiteral("00:11"), QStringLiteral("a&b"), QString::fromUtf8("ан на"));
    QCOMPARE(users.size(), 2);
    for (const OrvDataStorageItem &user : users)
        QCOMPARE(user.value("social_network").toInt(), 16);
    const auto sent = m_sim->requestsFor(QStringLiteral("SocialNetworks/search_internal_friends"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).item(QStringLiteral("activationNumber")), QStringLiteral("a&b"));
    QCOMPARE(sent.at(0).item(QStringLiteral("nickName")), QString::fromUtf8("ан на"));
    // A failed request gives an empty list.
    QVERIFY(m_module->suggestedFriends().isEmpty());
    QCOMPARE(m_sim->requestsFor(QStringLiteral("SocialNetworks/list_external_friends")).size(), 1);
}

void tst_OrvSdpSocialNetworkModule::contactNamesFromOwnFriends()
{
    m_sim->setAnswer(QStringLiteral("SocialNetworks/list_internal_friends"),
                     SdpSimulator::okAnswer(
                         {{{"profileId", "3"}, {"nickName", "ann"}, {"name", "Anna"}}, {{"profileId", "4"}, {"name", "Boris"}}}));
    QSignalSpy changed(m_module.get(), &OrvSDPSocialNetworkModule::dataChanged);
    QVERIFY(!m_module->userHasFriends(16));
    // A profile change starts the own network's friends loading.
    m_module->onCurrentProfileChanged();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
    QCOMPARE(changed.at(0).at(0).toInt(), 16);
    QVERIFY(m_module->userHasFriends(2));
    OrvSocialModelSourceAdapter adapter(m_module.get());
    QCOMPARE(adapter.contactName(QStringLiteral("3")), QStringLiteral("ann"));
    QCOMPARE(adapter.contactName(QStringLiteral("4")), QStringLiteral("Boris"));
    QVERIFY(adapter.contactName(QStringLiteral("5")).isEmpty());
    QCOMPARE(m_module->contacts(16).size(), 2);
}

QTEST_GUILESS_MAIN(tst_OrvSdpSocialNetworkModule)
#include "tst_orvsdpsocialnetworkmodule.moc"
