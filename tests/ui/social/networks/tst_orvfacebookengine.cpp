#include "social/networks/orvfacebookauthorization.h"
#include "social/networks/orvfacebookengine.h"
#include "social/networks/orvsocialutils.h"

#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvFacebookEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void profileErrorCachesNothing();
    void photoAttachmentLoadsOnce();
    void setLike_data();
    void setLike();
    void writes_data();
    void writes();
    void expiredTokenAsksForRefresh();

private:
    SocialProvider m_provider;
    std::unique_ptr<OrvNetworkAccessManager> m_manager;
    std::unique_ptr<OrvFacebookEngine> m_engine;
    std::unique_ptr<QSignalSpy> m_changed;
};

void tst_OrvFacebookEngine::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
}

void tst_OrvFacebookEngine::init()
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    m_manager.reset(new OrvNetworkAccessManager);
    m_engine.reset(new OrvFacebookEngine);
    m_engine->setApiHost(m_provider.authority());
    m_engine->authorization()->setNetworkManager(m_manager.get());
    m_engine->authorization()->deserialize(QStringLiteral("me&TOK&&0"));
    m_changed.reset(new QSignalSpy(m_engine.get(), &OrvSocialEngine::dataChanged));
}

void tst_OrvFacebookEngine::cleanup()
{
    m_changed.reset();
    m_engine.reset();
    m_manager.reset();
    orv_unfreezeTime();
    m_provider.clearRequests();
}

void tst_OrvFacebookEngine::loads_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("query");

    QTest::newRow("home feed")
        << "news" << "/me/home"
        << QByteArray("{\"data\": [{\"id\": \"1_2\", \"message\": \"hi\", \"created_time\": 1700000000, "
                      "\"from\": {\"id\": \"7\", \"name\": \"A\"}, \"likes\": {\"data\": [{\"id\": \"9\"}, {\"id\": \"me\"}]}}, "
                      "{\"id\": \"1_3\"}]}")
        << int(OrvSocialEngine::NewsData) << 2 << QStringList{"id=1_2", "text=hi", "date=1700000000", "from_id=7", "like=true"}
        << "date_format=U&limit=25&since=1898790400&access_token=TOK&access_token=TOK";
    QTest::newRow("feed error") << "news" << "/me/home" << QByteArray("{\"error\": {\"code\": 100}}")
                                << int(OrvSocialEngine::NewsData) << 0 << QStringList() << QString();
    QTest::newRow("wall") << "posts" << "/42/feed" << QByteArray("{\"data\": [{\"id\": \"5\"}]}")
                          << int(OrvSocialEngine::PostsData) << 1 << QStringList{"id=5", "like=false"}
                          << "date_format=U&access_token=TOK";
    QTest::newRow("friends") << "friends" << "/me/friends"
                             << QByteArray("{\"data\": [{\"id\": \"8\", \"name\": \"B\", \"picture\": {\"data\": {\"url\": \"u\"}}}]}")
                             << int(OrvSocialEngine::FriendsData) << 1 << QStringList{"id=8", "picture_data_url=u"}
                             << "fields=id%2Cname%2Cpicture.height%28100%29.width%28100%29&access_token=TOK";
    QTest::newRow("comments") << "comments" << "/1_2/comments"
                              << QByteArray("{\"data\": [{\"id\": \"c\", \"message\": \"m\", \"created_time\": 5, "
                                            "\"user_likes\": true, \"from\": {\"id\": \"7\"}}]}")
                              << int(OrvSocialEngine::CommentsData) << 1
                              << QStringList{"text=m", "created_time=5", "like=true", "from_id=7"}
                              << "date_format=U&access_token=TOK";
    QTest::newRow("profile") << "user" << "/7"
                             << QByteArray("{\"id\": \"7\", \"name\": \"A\", \"gender\": \"female\", "
                                           "\"picture\": {\"data\": {\"url\": \"https://p.invalid/a\"}}}")
                             << int(OrvSocialEngine::UserData) << 1
                             << QStringList{"id=7", "gender=1", "avatar_url=https://p.invalid/a"}
                             << "fields=id%2Cname%2Cfirst_name%2Clast_name%2Cpicture.height%28200%29.width%28200%29%2Cgender%2Cbirthday"
                                "&access_token=TOK";
    QTest::newRow("profile, other gender") << "user" << "/7" << QByteArray("{\"id\": \"7\", \"gender\": \"custom\"}")
                                           << int(OrvSocialEngine::UserData) << 1 << QStringList{"gender=custom"} << QString();
}

void tst_OrvFacebookEngine::loads()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QStringList, fields);
    QFETCH(QString, query);
    m_provider.setJson(path, answer);
    OrvDataStorageItem post;
    post.insert("id", QStringLiteral("1_2"));
    if (operation == QLatin1String("news"))
        m_engine->news();
    else if (operation == QLatin1String("posts"))
        m_engine->loadPosts(QStringLiteral("42"));
    else if (operation == QLatin1String("friends"))
        m_engine->friends();
    else if (operation == QLatin1String("comments"))
        m_engine->loadComments(post);
    else
        m_engine->user(QStringLiteral("7"));
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    QCOMPARE(m_changed->first().at(0).toInt(), type);
    const QList<OrvDataStorageItem> records = m_changed->first().at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(records.size(), count);
    for (const QString &field : fields)
        QCOMPARE(records.first().value(field.section(QLatin1Char('='), 0, 0).toUtf8().constData()).toString(),
                 field.section(QLatin1Char('='), 1));
    if (!query.isEmpty())
        QCOMPARE(QString::fromLatin1(m_provider.requestsFor(path).value(0).rawQuery), query);
}

void tst_OrvFacebookEngine::profileErrorCachesNothing()
{
    m_provider.setJson(QStringLiteral("/7"), "{\"error\": {\"code\": 803}}");
    OrvDataStorageItem post;
    post.insert("from_id", QStringLiteral("7"));
    post.insert("from_name", QStringLiteral("not used"));
    QVERIFY(!m_engine->postAuthorNickname(post).isValid());
    QTRY_COMPARE_WITH_TIMEOUT(m_provider.requests().size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->postAuthorAvatar(post).isValid() && m_provider.requests().size() >= 2, 20000);
    QVERIFY(m_changed->isEmpty());
}

void tst_OrvFacebookEngine::photoAttachmentLoadsOnce()
{
    m_provider.setJson(QStringLiteral("/99"), "{\"id\": \"99\", \"source\": \"https://p.invalid/99.jpg\"}");
    OrvDataStorageItem post;
    post.insert("object_id", QStringLiteral("99"));
    post.insert("picture", QStringLiteral("https://p.invalid/small.jpg"));
    QVERIFY(!m_engine->postAttachment(post).isValid());
    QVERIFY(!m_engine->postAttachment(post).isValid());
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    QCOMPARE(m_changed->first().at(0).toInt(), int(OrvSocialEngine::PhotoData));
    QCOMPARE(m_engine->postAttachment(post).toString(), QStringLiteral("https://p.invalid/99.jpg"));
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/99")).size(), 1);
    OrvDataStorageItem plain;
    plain.insert("picture", QStringLiteral("https://p.invalid/p.jpg"));
    QVERIFY(m_engine->postHasAttachment(plain));
    QCOMPARE(m_engine->postAttachment(plain).toString(), QStringLiteral("https://p.invalid/p.jpg"));
    QVERIFY(!m_engine->postHasAttachment(OrvDataStorageItem()));
}

void tst_OrvFacebookEngine::setLike_data()
{
    QTest::addColumn<bool>("like");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("query");
    QTest::newRow("like") << true << QByteArray("true") << true << "access_token=TOK";
    QTest::newRow("unlike") << false << QByteArray("true") << true << "method=delete&access_token=TOK";
    QTest::newRow("object answer") << true << QByteArray("{\"success\": true}") << false << "access_token=TOK";
    QTest::newRow("error") << true << QByteArray("{\"error\": {\"code\": 200}}") << false << "access_token=TOK";
}

void tst_OrvFacebookEngine::setLike()
{
    QFETCH(bool, like);
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QFETCH(QString, query);
    m_provider.setJson(QStringLiteral("/1_2/likes"), answer);
    OrvDataStorageItem post;
    post.insert("id", QStringLiteral("1_2"));
    post.insert("like", !like);
    QCOMPARE(m_engine->setLike(post, like), ok);
    QCOMPARE(post.valueAsBool("like"), ok ? like : !like);
    const SdpSimulator::Request sent = m_provider.requestsFor(QStringLiteral("/1_2/likes")).value(0);
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(QString::fromLatin1(sent.rawQuery), query);
}

void tst_OrvFacebookEngine::writes_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("id");
    QTest::newRow("post") << "post" << QByteArray("{\"id\": \"42_7\"}")
                          << "date_format=U&message=a%2Bb%20%26%20c&link=https%3A%2F%2Fl.invalid%2F%3Fx%3D1"
                             "&access_token=TOK&access_token=TOK"
                          << "42_7";
    QTest::newRow("refused post") << "post" << QByteArray("{\"error\": {\"code\": 506}}") << QString() << QString();
    QTest::newRow("comment") << "comment" << QByteArray("{\"id\": \"c1\"}") << "date_format=U&message=a%2Bb%20%26%20c&access_token=TOK"
                             << "c1";
    QTest::newRow("refused comment") << "comment" << QByteArray() << QString() << QString();
}

void tst_OrvFacebookEngine::writes()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, answer);
    QFETCH(QString, query);
    QFETCH(QString, id);
    const QString path = operation == QLatin1String("post") ? QStringLiteral("/42/feed") : QStringLiteral("/1_2/comments");
    m_provider.setJson(path, answer);
    m_provider.setJson(QStringLiteral("/") + id, "{\"id\": \"" + id.toUtf8() + "\", \"message\": \"a+b & c\", \"created_time\": 9}");
    OrvDataStorageItem post;
    post.insert("id", QStringLiteral("1_2"));
    const QString text = QStringLiteral("a+b & c");
    const OrvDataStorageItem made = operation == QLatin1String("post")
        ? m_engine->addPost(QStringLiteral("42"), text, QUrl(QStringLiteral("https://l.invalid/?x=1")))
        : m_engine->addComment(post, text);
    QCOMPARE(made.valueAsString("id"), id);
    if (id.isEmpty()) {
        QVERIFY(made.isEmpty());
        QCOMPARE(m_provider.requests().size(), 1); // nothing read back
        return;
    }
    QCOMPARE(made.valueAsString("text"), text);
    QCOMPARE(made.valueAsInt("date"), 9);
    QCOMPARE(QString::fromLatin1(m_provider.requestsFor(path).value(0).rawQuery), query);
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/") + id).size(), 1);
}

void tst_OrvFacebookEngine::expiredTokenAsksForRefresh()
{
    m_provider.setJson(QStringLiteral("/42/feed"), "{\"error\": {\"code\": 190, \"message\": \"expired\"}}");
    QSignalSpy refreshed(m_engine->authorization(), &OrvSocialAuthorization::tokenRefreshCompleted);
    m_engine->loadPosts(QStringLiteral("42"));
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(refreshed.first().first().toInt(), int(OrvSocialAuthorization::TokenIsNotRefreshed));
}

QTEST_MAIN(tst_OrvFacebookEngine)
#include "tst_orvfacebookengine.moc"
