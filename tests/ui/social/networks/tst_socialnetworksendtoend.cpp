// A VKontakte account from login to a shared like: the login at the loopback
// provider, its credentials in the "social" key chain, the account bound at
// the platform simulator, and a like from the programme list reaching the
// platform as feedback and the provider as one wall post.

#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "social/networks/orvsocialmodelsourceadapter.h"

#include "core/orvconfig.h"
#include "memoryregistry.h"
#include "models/orvprogramlistmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "social/keychain/orvkeychain.h"
#include "socialprovider.h"

#include "../../models/btvsourcedouble.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_SocialNetworksEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loginBindAndLike();
};

void tst_SocialNetworksEndToEnd::loginBindAndLike()
{
    SocialProvider provider;
    if (!provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + provider.errorString()));
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    SdpSimulator sim;
    QVERIFY(sim.listen());
    OrvSDP sdp(&factory);
    OrvSDPConnectionSettings settings;
    settings.setAddress(sim.address());
    settings.setCacheAddress(sim.cacheAddress());
    sdp.setupConnection(settings);
    TestUserProfile profile;
    profile.profileId = OrvId(7);
    factory.profiles->profile = &profile;
    MemoryRegistry registry;
    QTemporaryDir keys;

    QBuffer config;
    config.setData("[SocialNetwork]\nvkontakteClientId = app7\nvkontakteApiHost = " + provider.authority().toUtf8()
                   + "\nvkontakteOAuthHost = " + provider.authority().toUtf8() + "\n");
    config.open(QIODevice::ReadOnly);
    OrvConfig::init(&config);

    OrvSDPSocialNetworkModule module(&sdp, &registry);
    module.setKeyFolder(keys.path());
    module.applyConfig();
    module.onCurrentProfileChanged();
    module.toggleFeedback(Orv::VkontakteNetwork);

    // The login at the provider.
    SocialProvider::OAuth2Login script;
    script.permissionPage = true;
    provider.serveOAuth2Login(script);
    QSignalSpy completed(&module, &OrvSDPSocialNetworkModule::authorizationCompleted);
    module.authorize(Orv::VkontakteNetwork, script.user, script.password);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 30000);
    QCOMPARE(completed.at(0).at(0).toInt(), int(Orv::VkontakteNetwork));
    QCOMPARE(completed.at(0).at(1).toInt(), 0);
    QVERIFY(module.isNetworkActive(Orv::VkontakteNetwork));

    // Its credentials only in the key chain.
    {
        OrvKeyChain chain(QStringLiteral("social"), nullptr, &registry);
        chain.setKeyFolder(keys.path());
        chain.upgradeDataFormat();
        QCOMPARE(chain.value(QStringLiteral("social.token.vkontakte.7")), QByteArray("66&TOKEN1&&0"));
    }
    for (auto it = registry.persistent.cbegin(); it != registry.persistent.cend(); ++it) {
        QVERIFY2(!it.key().contains(QLatin1String("TOKEN1")), qPrintable(it.key()));
        QVERIFY2(!it.value().toString().contains(QLatin1String("TOKEN1")), qPrintable(it.key()));
    }

    // Bound at the platform with the token in the body.
    const auto binds = sim.requestsFor(QStringLiteral("SocialNetworks/add_external_network"));
    QCOMPARE(binds.size(), 1);
    QCOMPARE(binds.at(0).method, QByteArray("POST"));
    QVERIFY(binds.at(0).rawQuery.isEmpty());
    QVERIFY(!binds.at(0).path.contains(QLatin1String("TOKEN1")));
    QCOMPARE(binds.at(0).item(QStringLiteral("token")), QStringLiteral("TOKEN1"));
    QCOMPARE(binds.at(0).item(QStringLiteral("externalId")), QStringLiteral("VK"));
    QCOMPARE(binds.at(0).item(QStringLiteral("userId")), QStringLiteral("66"));

    // A like from the programme list.
    provider.setJson(QStringLiteral("/method/wall.post"), R"({"response": {"post_id": 45}})");
    provider.setJson(QStringLiteral("/method/wall.getById"),
                     R"({"response": [{"id": 45, "from_id": 66, "text": "msg", "date": 1700000000}]})");
    OrvSocialModelSourceAdapter adapter(&module);
    OrvSocialModelSource::setInstance(&adapter);
    BtvSourceDouble source;
    const qint64 start = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC).toSecsSinceEpoch();
    source.guides["5"] = {BtvSourceDouble::program(1, 5, start, start + 7200, QStringLiteral("News & \"Sport\""))};
    source.channelList << BtvSourceDouble::channel(5, QStringLiteral("First+"), 7);
    OrvProgramListModel model;
    model.setChannelId(QStringLiteral("5"));
    QVERIFY(model.setData(model.index(0), 1, 48));
    OrvSocialModelSource::setInstance(nullptr);

    const QString text = QStringLiteral("I like \"News & \"Sport\"\" on channel \"First+\"");
    QTRY_COMPARE_WITH_TIMEOUT(sim.requestsFor(QStringLiteral("SocialNetworks/add_content_feedback")).size(), 1, 10000);
    const SdpSimulator::Request feedback = sim.requestsFor(QStringLiteral("SocialNetworks/add_content_feedback")).first();
    QCOMPARE(feedback.item(QStringLiteral("text")), text);
    QCOMPARE(feedback.item(QStringLiteral("contentId")), QStringLiteral("1"));
    QCOMPARE(feedback.item(QStringLiteral("contentType")), QStringLiteral("PROGRAM"));
    QCOMPARE(feedback.item(QStringLiteral("feedback")), QStringLiteral("1"));
    QVERIFY(feedback.item(QStringLiteral("Sport\"\" on channel \"First")).isEmpty());
    const auto posts = provider.requestsFor(QStringLiteral("/method/wall.post"));
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.at(0).item(QStringLiteral("message")), text);
    QCOMPARE(posts.at(0).item(QStringLiteral("owner_id")), QStringLiteral("66"));
}

QTEST_GUILESS_MAIN(tst_SocialNetworksEndToEnd)
#include "tst_socialnetworksendtoend.moc"
