#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialengine.h"
#include "social/networks/orvsocialengine_p.h"
#include "social/networks/orvsocialutils.h"

#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "orvlogcapture.h"
#include "socialprovider.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// A login that adds its token to every address and can refresh it.
class TokenLogin : public OrvSocialAuthorization
{
public:
    using OrvSocialAuthorization::OrvSocialAuthorization;
    int refreshes = 0;
    bool canRefresh = false;

    QNetworkRequest createGetRequest(const QUrl &url) const override
    {
        QUrl address = url;
        if (isActive())
            OrvSocial::addQueryItem(address, QStringLiteral("access_token"), tokenKey());
        return QNetworkRequest(address);
    }
    bool refreshToken() override
    {
        ++refreshes;
        if (!canRefresh)
            return OrvSocialAuthorization::refreshToken();
        QTimer::singleShot(0, this, [this]() {
            setTokenKey(QStringLiteral("fresh"));
            setTokenEndTime(0);
            finishRefreshToken();
        });
        return true;
    }
};

// An engine over the provider's plain JSON paths.
class ProbeEngine : public OrvSocialEngine
{
public:
    explicit ProbeEngine(const QUrl &origin)
        : m_origin(origin)
    {
        login = new TokenLogin(this);
        d_func()->m_authorization = login;
    }
    TokenLogin *login = nullptr;
    OrvSocialEnginePrivate *priv() const { return d_func(); }

protected:
    QUrl at(const QString &path) const
    {
        QUrl url = m_origin;
        url.setPath(path);
        return url;
    }
    QUrl userUrl(const QString &userId) const override
    {
        QUrl url = at(QStringLiteral("/users"));
        OrvSocial::addQueryItem(url, QStringLiteral("id"), userId);
        return url;
    }
    QUrl newsUrl() const override { return at(QStringLiteral("/news")); }
    QUrl friendsUrl() const override { return at(QStringLiteral("/friends")); }
    QUrl postsUrl(const QString &userId) const override
    {
        QUrl url = at(QStringLiteral("/posts"));
        OrvSocial::addQueryItem(url, QStringLiteral("user"), userId);
        return url;
    }
    QUrl commentsUrl(const OrvDataStorageItem &post) const override
    {
        QUrl url = at(QStringLiteral("/comments"));
        OrvSocial::addQueryItem(url, QStringLiteral("post"), post.valueAsString("id"));
        return url;
    }
    bool isTokenExpired(const QVariant &answer) const override
    {
        return answer.toMap().value(QStringLiteral("error")).toMap().value(QStringLiteral("code")).toString()
            == QLatin1String("190");
    }

    void onUserLoaded() override
    {
        const QVariant answer = d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
        OrvDataStorageItem record;
        OrvSocial::mapToDataItem(record, answer.toMap(), {}, QString());
        d_func()->m_userCache.insert(record.valueAsString("id"), new OrvDataStorageItem(record), 1);
        Q_EMIT dataChanged(UserData, {record});
    }
    void onNewsLoaded() override
    {
        const QVariant answer = d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
        d_func()->m_news = OrvSocial::dataItemList(answer.toList(), {}, {});
        Q_EMIT dataChanged(NewsData, d_func()->m_news);
    }
    void onFriendsLoaded() override
    {
        const QVariant answer = d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
        d_func()->m_friends = OrvSocial::dataItemList(answer.toList(), {}, {});
        Q_EMIT dataChanged(FriendsData, d_func()->m_friends);
    }
    void onPostsLoaded() override
    {
        const QVariant answer = d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
        Q_EMIT dataChanged(PostsData, OrvSocial::dataItemList(answer.toList(), {}, {}));
    }
    void onCommentsLoaded() override
    {
        QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
        const OrvDataStorageItem post = reply->request().attribute(QNetworkRequest::User).value<OrvDataStorageItem>();
        d_func()->readNetworkReply(reply, QStringLiteral("error"));
        Q_EMIT dataChanged(CommentsData, {post});
    }

private:
    QUrl m_origin;
};

} // namespace

class tst_OrvSocialEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void newsReloadsAtMostOncePerMinute();
    void userIsCachedAfterOneRequest();
    void pendingAddressWithTokenSuppressesRequest();
    void custom_data();
    void custom();
    void errorAnswerIsLoggedWithoutSecrets();
    void expiredTokenInAnswerStartsOneRefresh();
    void expiredTokenIsRefreshedBeforeRequest();
    void commentsCarryTheirPost();
    void replyDeletedElsewhereLeavesTable();
    void baseDefaults();

private:
    SocialProvider m_provider;
    std::unique_ptr<OrvNetworkAccessManager> m_manager;
    std::unique_ptr<ProbeEngine> m_engine;
};

void tst_OrvSocialEngine::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
    m_provider.setJson(QStringLiteral("/news"), R"([{"id": 1, "text": "first"}])");
    m_provider.setJson(QStringLiteral("/friends"), R"([{"id": 2}])");
    m_provider.setJson(QStringLiteral("/posts"), R"([])");
    m_provider.setJson(QStringLiteral("/comments"), R"([])");
    m_provider.setHandler(QStringLiteral("/users"), [](const SdpSimulator::Request &request) {
        return SocialProvider::jsonResponse("{\"id\": \"" + request.item(QStringLiteral("id")).toUtf8()
                                            + "\", \"name\": \"Name\"}");
    });
}

void tst_OrvSocialEngine::init()
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    m_manager.reset(new OrvNetworkAccessManager);
    m_engine.reset(new ProbeEngine(m_provider.url(QStringLiteral("/"))));
    m_engine->login->setNetworkManager(m_manager.get());
}

void tst_OrvSocialEngine::cleanup()
{
    m_engine.reset();
    m_manager.reset();
    orv_unfreezeTime();
    m_provider.clearRequests();
}

void tst_OrvSocialEngine::newsReloadsAtMostOncePerMinute()
{
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    QVERIFY(m_engine->news().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
    QCOMPARE(changed.first().at(0).toInt(), int(OrvSocialEngine::NewsData));

    orv_stepFrozenTime(10000);
    const QList<OrvDataStorageItem> cached = m_engine->news();
    QCOMPARE(cached.size(), 1);
    QCOMPARE(cached.first().valueAsString("text"), QStringLiteral("first"));
    QVERIFY(m_engine->priv()->m_replies.isEmpty());

    orv_stepFrozenTime(50000); // exactly one minute: not yet
    m_engine->news();
    QVERIFY(m_engine->priv()->m_replies.isEmpty());
    orv_stepFrozenTime(1);
    m_engine->news();
    QCOMPARE(m_engine->priv()->m_replies.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 20000);

    m_engine->clearCache();
    QVERIFY(m_engine->news().isEmpty());
    QCOMPARE(m_engine->priv()->m_replies.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, 20000);
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/news")).size(), 3);
}

void tst_OrvSocialEngine::userIsCachedAfterOneRequest()
{
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    QVERIFY(m_engine->user(QStringLiteral("7")).isEmpty());
    QVERIFY(m_engine->user(QStringLiteral("7")).isEmpty());
    QCOMPARE(m_engine->priv()->m_replies.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
    QCOMPARE(m_engine->user(QStringLiteral("7")).valueAsString("name"), QStringLiteral("Name"));
    QVERIFY(m_engine->priv()->m_replies.isEmpty());
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/users")).size(), 1);
}

void tst_OrvSocialEngine::pendingAddressWithTokenSuppressesRequest()
{
    m_engine->login->deserialize(QStringLiteral("u&tok&&0"));
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    m_engine->friends();
    const QNetworkReply *pending = m_engine->priv()->m_replies.constBegin().key();
    QVERIFY(pending->url().toString().endsWith(QLatin1String("/friends?access_token=tok")));
    // Containment: the same address without the token counts as pending.
    QVERIFY(m_engine->priv()->isUrlAlreadyRequested(m_provider.url(QStringLiteral("/friends"))));
    m_engine->clearCache();
    m_engine->friends();
    QCOMPARE(m_engine->priv()->m_replies.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/friends")).size(), 1);
    QCOMPARE(m_provider.requests().first().item(QStringLiteral("access_token")), QStringLiteral("tok"));
}

void tst_OrvSocialEngine::custom_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("sentMethod");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("answered");
    QTest::newRow("get") << int(HttpGet) << QByteArray("GET") << "a=1%2B1" << true;
    QTest::newRow("post") << int(HttpPost) << QByteArray("POST") << "a=1%2B1" << true;
    QTest::newRow("delete") << int(HttpDelete) << QByteArray("POST") << "a=1%2B1&method=delete" << true;
    QTest::newRow("unknown method") << 3 << QByteArray() << QString() << false;
}

void tst_OrvSocialEngine::custom()
{
    QFETCH(int, method);
    QFETCH(QByteArray, sentMethod);
    QFETCH(QString, query);
    QFETCH(bool, answered);
    m_provider.setJson(QStringLiteral("/write"), "{\"id\": 9007199254740993}");
    QUrl url = m_provider.url(QStringLiteral("/write"));
    OrvSocial::addQueryItem(url, QStringLiteral("a"), QStringLiteral("1+1"));
    const QVariant answer = m_engine->priv()->custom(HttpMethod(method), url);
    if (!answered) {
        QVERIFY(!answer.isValid());
        QVERIFY(m_engine->priv()->m_replies.isEmpty());
        QVERIFY(m_provider.requests().isEmpty());
        return;
    }
    QCOMPARE(answer.toMap().value(QStringLiteral("id")).toULongLong(), 9007199254740993ULL);
    QVERIFY(m_engine->priv()->m_replies.isEmpty());
    const QList<SdpSimulator::Request> sent = m_provider.requestsFor(QStringLiteral("/write"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, sentMethod);
    QCOMPARE(QString::fromLatin1(sent.first().rawQuery), query);
    QVERIFY(sent.first().body.isEmpty());
}

void tst_OrvSocialEngine::errorAnswerIsLoggedWithoutSecrets()
{
    m_provider.setJson(QStringLiteral("/news"), R"({"error": {"message": "bad request", "access_token": "LEAKED"}})");
    OrvLogCapture log;
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    m_engine->news();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
    const QString all = log.lines().join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QLatin1String("Error in json:")), qPrintable(all));
    QVERIFY(all.contains(QLatin1String("bad request")));
    QVERIFY(!all.contains(QLatin1String("LEAKED")));
    QCOMPARE(m_engine->login->refreshes, 0);
    m_provider.setJson(QStringLiteral("/news"), R"([{"id": 1, "text": "first"}])");
}

void tst_OrvSocialEngine::expiredTokenInAnswerStartsOneRefresh()
{
    // A NUL ends the answer: what follows it is not JSON.
    SdpSimulator::Response expired = SocialProvider::jsonResponse(QByteArray("{\"error\": {\"code\": 190}}\0trailing", 33));
    m_provider.setHandler(QStringLiteral("/posts"), [expired](const SdpSimulator::Request &) { return expired; });
    m_engine->login->deserialize(QStringLiteral("u&tok&&0"));
    QSignalSpy refreshed(m_engine->login, &OrvSocialAuthorization::tokenRefreshCompleted);
    m_engine->loadPosts(QStringLiteral("5"));
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, 20000);
    QCOMPARE(m_engine->login->refreshes, 1);
    QCOMPARE(refreshed.first().first().toInt(), int(OrvSocialAuthorization::TokenIsNotRefreshed));
    QTRY_VERIFY(m_engine->priv()->m_replies.isEmpty());
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/posts")).size(), 1);
    m_provider.setJson(QStringLiteral("/posts"), R"([])");
}

void tst_OrvSocialEngine::expiredTokenIsRefreshedBeforeRequest()
{
    m_engine->login->canRefresh = true;
    m_engine->login->deserialize(QStringLiteral("u&old&&1899999999"));
    QVERIFY(!m_engine->login->isValidToken());
    const QVariant answer = m_engine->priv()->custom(HttpGet, m_provider.url(QStringLiteral("/friends")));
    QCOMPARE(answer.toList().size(), 1);
    QCOMPARE(m_engine->login->refreshes, 1);
    const QList<SdpSimulator::Request> sent = m_provider.requestsFor(QStringLiteral("/friends"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("access_token")), QStringLiteral("fresh"));
}

void tst_OrvSocialEngine::commentsCarryTheirPost()
{
    OrvDataStorageItem post;
    post.insert("id", QStringLiteral("p1"));
    QSignalSpy changed(m_engine.get(), &OrvSocialEngine::dataChanged);
    m_engine->loadComments(post);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
    QCOMPARE(changed.first().at(0).toInt(), int(OrvSocialEngine::CommentsData));
    const QList<OrvDataStorageItem> data = changed.first().at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(data.value(0).valueAsString("id"), QStringLiteral("p1"));
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/comments")).first().item(QStringLiteral("post")), QStringLiteral("p1"));
}

void tst_OrvSocialEngine::replyDeletedElsewhereLeavesTable()
{
    m_engine->news();
    QCOMPARE(m_engine->priv()->m_replies.size(), 1);
    QNetworkReply *reply = m_engine->priv()->m_replies.constBegin().key();
    reply->abort();
    delete reply;
    QVERIFY(m_engine->priv()->m_replies.isEmpty());
    QVERIFY(!m_engine->priv()->isUrlAlreadyRequested(m_provider.url(QStringLiteral("/news"))));
}

void tst_OrvSocialEngine::baseDefaults()
{
    OrvSocialEngine engine;
    OrvDataStorageItem post;
    post.insert("text", QStringLiteral("hello"));
    QVERIFY(engine.addPost(QStringLiteral("1"), QStringLiteral("t"), QUrl(QStringLiteral("https://x.invalid"))).isEmpty());
    QVERIFY(engine.addComment(post, QStringLiteral("t")).isEmpty());
    QVERIFY(engine.repost(post).isEmpty());
    QVERIFY(engine.photo(QStringLiteral("1")).isEmpty());
    QVERIFY(!engine.setLike(post, true));
    QCOMPARE(engine.postText(post).toString(), QStringLiteral("hello"));
    QVERIFY(engine.postHasText(post));
    QVERIFY(!engine.postHasText(OrvDataStorageItem()));
    QVERIFY(!engine.postHasAttachment(post));
    QVERIFY(!engine.postDate(post).isValid());
    QVERIFY(!engine.postAuthorId(post).isValid());
    // Without a login nothing can be sent, and nothing breaks.
    QVERIFY(engine.news().isEmpty());
    QVERIFY(engine.user(QStringLiteral("1")).isEmpty());
    QVERIFY(!engine.authorization());
}

QTEST_GUILESS_MAIN(tst_OrvSocialEngine)
#include "tst_orvsocialengine.moc"
