#include "social/networks/orvtelvoraengine.h"

#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The own network's engine over a real platform client at the simulator.
class tst_OrvTelvoraEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newsLoadsOnceAMinute();
    void friendsAndUsers();
    void wallOfAnyProfile();
    void noProfileNoRequest();
    void postAccessors_data();
    void postAccessors();

private:
    PlatformTestStb *m_stb = nullptr;
    TestSubsystemFactory *m_factory = nullptr;
    std::unique_ptr<SdpSimulator> m_sim;
    std::unique_ptr<OrvSDP> m_sdp;
    TestUserProfile m_profile;
    std::unique_ptr<OrvTelvoraEngine> m_engine;
};

void tst_OrvTelvoraEngine::init()
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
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
    m_engine.reset(new OrvTelvoraEngine(m_sdp.get()));
}

void tst_OrvTelvoraEngine::cleanup()
{
    m_engine.reset();
    m_sdp.reset();
    m_sim.reset();
    delete m_factory;
    delete m_stb;
    orv_unfreezeTime();
}

void tst_OrvTelvoraEngine::newsLoadsOnceAMinute()
{
    m_sim->setAnswer(QStringLiteral("SocialNetworks/get_newsfeed"),
                     SdpSimulator::okAnswer({{{"id", "1"},
                                              {"textMessage", "hello"},
                                              {"dateAdded", "03/10/2026 08:30:00"},
                                              {"fromNick", "ann"},
                                              {"fromId", "3"},
                                              {"secret", "dropped"}}}));
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    QVERIFY(m_engine->news().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
    QCOMPARE(changed.at(0).at(0).toInt(), int(OrvSocialEngine::NewsData));
    const auto records = changed.at(0).at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(records.size(), 1);
    const OrvDataStorageItem post = records.first();
    QCOMPARE(post.valueAsString("text"), QStringLiteral("hello"));
    QCOMPARE(post.valueAsString("from_name"), QStringLiteral("ann"));
    QCOMPARE(post.valueAsString("from_id"), QStringLiteral("3"));
    QVERIFY(!post.value("secret").isValid());
    QCOMPARE(m_sim->requestsFor(QStringLiteral("SocialNetworks/get_newsfeed")).first().item(QStringLiteral("profileId")),
             QStringLiteral("7"));

    // Within the minute: what is held, nothing sent.
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000059, Qt::UTC));
    QCOMPARE(m_engine->news().size(), 1);
    QCOMPARE(m_sim->requestsFor(QStringLiteral("SocialNetworks/get_newsfeed")).size(), 1);
    // Due again: cleared at once, the answer follows.
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000061, Qt::UTC));
    QVERIFY(m_engine->news().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 10000);
    QCOMPARE(m_sim->requestsFor(QStringLiteral("SocialNetworks/get_newsfeed")).size(), 2);
    // A cleared cache reloads at once.
    m_engine->clearCache();
    m_engine->news();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, 10000);
}

void tst_OrvTelvoraEngine::friendsAndUsers()
{
    m_sim->setAnswer(QStringLiteral("SocialNetworks/list_internal_friends"),
                     SdpSimulator::okAnswer({{{"profileId", "3"}, {"nickName", "ann"}, {"name", "Anna"}},
                                             {{"profileId", "4"}, {"name", QString::fromUtf8("Борис")}}}));
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    QVERIFY(!m_engine->userHasFriends());
    m_engine->friends();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
    QCOMPARE(changed.at(0).at(0).toInt(), int(OrvSocialEngine::FriendsData));
    QVERIFY(m_engine->userHasFriends());
    QCOMPARE(m_engine->user(QStringLiteral("4")).valueAsString("name"), QString::fromUtf8("Борис"));
    QVERIFY(m_engine->user(QStringLiteral("9")).isEmpty());
    // A lookup never asks.
    QCOMPARE(m_sim->requests().size(), 1);
}

void tst_OrvTelvoraEngine::wallOfAnyProfile()
{
    m_sim->setAnswer(QStringLiteral("SocialNetworks/list_wall_content"), SdpSimulator::okAnswer({{{"id", "5"}}}));
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    m_engine->loadPosts(QStringLiteral("3&x=1"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
    QCOMPARE(changed.at(0).at(0).toInt(), int(OrvSocialEngine::PostsData));
    const auto sent = m_sim->requestsFor(QStringLiteral("SocialNetworks/list_wall_content"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("profileId")), QStringLiteral("3&x=1"));
    QVERIFY(sent.first().item(QStringLiteral("x")).isEmpty());
    // A failed load publishes an empty list.
    m_sim->setAnswer(QStringLiteral("SocialNetworks/list_wall_content"), SdpSimulator::errorAnswer(1, QStringLiteral("no")));
    m_engine->loadPosts(QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 10000);
    QVERIFY(changed.at(1).at(1).value<QList<OrvDataStorageItem>>().isEmpty());
}

void tst_OrvTelvoraEngine::noProfileNoRequest()
{
    m_factory->profiles->profile = nullptr;
    QVERIFY(m_engine->news().isEmpty());
    QVERIFY(m_engine->friends().isEmpty());
    QVERIFY(m_sim->requests().isEmpty());
    // Nothing the network does not offer is sent either.
    OrvDataStorageItem post;
    post.insert("id", 1);
    QVERIFY(!m_engine->setLike(post, true));
    QVERIFY(m_engine->addPost(QStringLiteral("7"), QStringLiteral("x"), QUrl()).isEmpty());
    QVERIFY(m_sim->requests().isEmpty());
}

void tst_OrvTelvoraEngine::postAccessors_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("fits") << "03/10/2026 08:30:05" << QDateTime(QDate(2026, 3, 10), QTime(8, 30, 5));
    QTest::newRow("day first") << "10.03.2026 08:30:05" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void tst_OrvTelvoraEngine::postAccessors()
{
    QFETCH(QString, date);
    QFETCH(QDateTime, expected);
    OrvDataStorageItem post;
    post.insert("date", date);
    post.insert("from_name", QStringLiteral("ann"));
    post.insert("from_id", 3);
    QCOMPARE(m_engine->postDate(post).toDateTime(), expected);
    QCOMPARE(m_engine->postAuthorNickname(post).toString(), QStringLiteral("ann"));
    QCOMPARE(m_engine->postAuthorId(post).toInt(), 3);
    QCOMPARE(m_engine->postAuthorAvatar(post).toString(), QStringLiteral(":/style/pix/mainmenu/profile.png"));
}

QTEST_GUILESS_MAIN(tst_OrvTelvoraEngine)
#include "tst_orvtelvoraengine.moc"
