#include "social/networks/orvvkontakteauthorization.h"
#include "social/networks/orvsocialutils.h"
#include "social/networks/orvvkontakteengine.h"

#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvVkontakteEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void userErrorCachesNothing();
    void communityAuthorsAreLoadedOnce();
    void setLike_data();
    void setLike();
    void addComment_data();
    void addComment();
    void addPost_data();
    void addPost();
    void accessors();

private:
    QList<QVariant> waitForData(int count);
    SocialProvider m_provider;
    std::unique_ptr<OrvNetworkAccessManager> m_manager;
    std::unique_ptr<OrvVkontakteEngine> m_engine;
    std::unique_ptr<QSignalSpy> m_changed;
};

void tst_OrvVkontakteEngine::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
}

void tst_OrvVkontakteEngine::init()
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    m_manager.reset(new OrvNetworkAccessManager);
    m_engine.reset(new OrvVkontakteEngine);
    m_engine->setApiHost(m_provider.authority());
    m_engine->authorization()->setNetworkManager(m_manager.get());
    m_engine->authorization()->deserialize(QStringLiteral("66&TOK&&0"));
    m_changed.reset(new QSignalSpy(m_engine.get(), &OrvSocialEngine::dataChanged));
}

void tst_OrvVkontakteEngine::cleanup()
{
    m_changed.reset();
    m_engine.reset();
    m_manager.reset();
    orv_unfreezeTime();
    m_provider.clearRequests();
}

QList<QVariant> tst_OrvVkontakteEngine::waitForData(int count)
{
    if (!QTest::qWaitFor([&]() { return m_changed->size() >= count; }, 20000))
        return {};
    return m_changed->at(count - 1);
}

void tst_OrvVkontakteEngine::loads_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fields"); // of the first record, name=value
    QTest::addColumn<QString>("query");      // items the request must carry

    QTest::newRow("news") << "news" << "newsfeed.get"
                          << QByteArray(R"({"response": {"items": [{"post_id": 5, "source_id": -15, "text": "hi",
                                 "date": 1700000000, "likes": {"user_likes": 1, "count": 3},
                                 "attachments": [{"type": "photo", "photo": {"src_big": "https://p.invalid/1.jpg"}}]}, 3]}})")
                          << int(OrvSocialEngine::NewsData) << 1
                          << QStringList{"id=5", "from_id=-15", "like=1", "object_type=post", "text=hi", "likes_count=3"}
                          << "filters=post&count=25&start_time=1898790400&access_token=TOK&v=3.0";
    QTest::newRow("news error") << "news" << "newsfeed.get" << QByteArray(R"({"error": {"error_code": 5}})")
                                << int(OrvSocialEngine::NewsData) << 0 << QStringList() << QString();
    QTest::newRow("friends") << "friends" << "friends.get"
                             << QByteArray(R"({"response": [{"uid": 1, "first_name": "Анна", "last_name": "B",
                                    "photo_max": "https://p.invalid/a", "sex": 1}, {"uid": 2, "sex": 2}]})")
                             << int(OrvSocialEngine::FriendsData) << 2
                             << QStringList{"id=1", QString::fromUtf8("name=Анна B"), "avatar_url=https://p.invalid/a",
                                            "gender=1"}
                             << "fields=uid%2Cfirst_name%2Clast_name%2Cphoto_max&access_token=TOK&v=3.0";
    QTest::newRow("wall") << "posts" << "wall.get" << QByteArray(R"({"response": [12, {"id": 1, "from_id": 66,
                                 "likes": {"user_likes": 0}}]})")
                          << int(OrvSocialEngine::PostsData) << 1 << QStringList{"id=1", "like=0", "object_type=post"}
                          << "owner_id=-7&access_token=TOK&v=3.0";
    QTest::newRow("comments") << "comments" << "wall.getComments"
                              << QByteArray(R"({"response": [2, {"cid": 9, "uid": 66, "text": "c",
                                     "likes": {"user_likes": 1}}]})")
                              << int(OrvSocialEngine::CommentsData) << 1
                              << QStringList{"id=9", "from_id=66", "like=1", "object_type=comment"}
                              << "post_id=5&owner_id=-7&count=25&need_likes=1&access_token=TOK&v=3.0";
    QTest::newRow("user") << "user" << "users.get"
                          << QByteArray(R"({"response": [{"uid": 7, "first_name": "A", "last_name": "B", "sex": 0}]})")
                          << int(OrvSocialEngine::UserData) << 1 << QStringList{"id=7", "name=A B"}
                          << "uids=7&fields=uid%2Cfirst_name%2Clast_name%2Cphoto_max%2Csex%2Cbdate&access_token=TOK&v=3.0";
    QTest::newRow("empty body") << "friends" << "friends.get" << QByteArray() << int(OrvSocialEngine::FriendsData) << 0
                                << QStringList() << QString();
}

void tst_OrvVkontakteEngine::loads()
{
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QByteArray, answer);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QStringList, fields);
    QFETCH(QString, query);

    m_provider.setJson(QStringLiteral("/method/") + method, answer);
    OrvDataStorageItem post;
    post.insert("id", 5);
    post.insert("from_id", -7);
    if (operation == QLatin1String("news"))
        m_engine->news();
    else if (operation == QLatin1String("friends"))
        m_engine->friends();
    else if (operation == QLatin1String("posts"))
        m_engine->loadPosts(QStringLiteral("-7"));
    else if (operation == QLatin1String("comments"))
        m_engine->loadComments(post);
    else
        m_engine->user(QStringLiteral("7"));
    const QList<QVariant> emitted = waitForData(1);
    QVERIFY(!emitted.isEmpty());
    QCOMPARE(emitted.at(0).toInt(), type);
    const QList<OrvDataStorageItem> records = emitted.at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(records.size(), count);
    for (const QString &field : fields) {
        const QString name = field.section(QLatin1Char('='), 0, 0);
        QCOMPARE(records.first().value(name.toUtf8().constData()).toString(), field.section(QLatin1Char('='), 1));
    }
    if (operation == QLatin1String("friends") && count == 2)
        QVERIFY(!records.at(1).contains("gender") || records.at(1).valueAsInt("gender") == 0);
    if (operation == QLatin1String("news"))
        QCOMPARE(m_engine->news().size(), count);
    if (!query.isEmpty())
        QCOMPARE(QString::fromLatin1(m_provider.requests().first().rawQuery), query);
}

void tst_OrvVkontakteEngine::userErrorCachesNothing()
{
    m_provider.setJson(QStringLiteral("/method/users.get"), R"({"error": {"error_code": 6}})");
    QVERIFY(m_engine->user(QStringLiteral("7")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_provider.requests().size(), 1, 20000);
    // Nothing was cached: once the error is read, the next call asks again.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->user(QStringLiteral("7")).isEmpty() && m_provider.requests().size() >= 2, 20000);
    QVERIFY(m_changed->isEmpty());
}

void tst_OrvVkontakteEngine::communityAuthorsAreLoadedOnce()
{
    m_provider.setJson(QStringLiteral("/method/groups.getById"),
                       R"({"response": [{"gid": 15, "name": "Club", "photo_medium": "https://p.invalid/g"}]})");
    OrvDataStorageItem post;
    post.insert("from_id", -15);
    OrvDataStorageItem other;
    other.insert("from_id", QStringLiteral("-1"));
    QVERIFY(!m_engine->postAuthorNickname(post).isValid());
    QVERIFY(!m_engine->postAuthorAvatar(post).isValid());
    // Pending gids=15 contains gids=1: that request waits for a later call.
    QVERIFY(!m_engine->postAuthorNickname(other).isValid());
    QVERIFY(!waitForData(1).isEmpty());
    QCOMPARE(m_engine->postAuthorNickname(post).toString(), QStringLiteral("Club"));
    QCOMPARE(m_engine->postAuthorAvatar(post).toString(), QStringLiteral("https://p.invalid/g"));
    QCOMPARE(m_engine->postAuthorId(post).toInt(), -15);
    const QList<SdpSimulator::Request> sent = m_provider.requestsFor(QStringLiteral("/method/groups.getById"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("gids")), QStringLiteral("15"));

    OrvDataStorageItem person;
    person.insert("from_id", QStringLiteral("x"));
    m_provider.setJson(QStringLiteral("/method/users.get"), R"({"response": []})");
    m_engine->postAuthorNickname(person);
    QTRY_COMPARE_WITH_TIMEOUT(m_provider.requestsFor(QStringLiteral("/method/users.get")).size(), 1, 20000);
}

void tst_OrvVkontakteEngine::setLike_data()
{
    QTest::addColumn<bool>("like");
    QTest::addColumn<QString>("objectType");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::newRow("like post") << true << "post" << QByteArray(R"({"response": {"likes": 4}})") << true;
    QTest::newRow("unlike comment") << false << "comment" << QByteArray(R"({"response": {"likes": 3}})") << true;
    QTest::newRow("refused") << true << "post" << QByteArray(R"({"error": {"error_code": 15}})") << false;
    QTest::newRow("empty answer") << true << "post" << QByteArray() << false;
}

void tst_OrvVkontakteEngine::setLike()
{
    QFETCH(bool, like);
    QFETCH(QString, objectType);
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    const QString method = like ? QStringLiteral("/method/likes.add") : QStringLiteral("/method/likes.delete");
    m_provider.setJson(method, answer);
    OrvDataStorageItem record;
    record.insert("id", 11);
    record.insert("from_id", -3);
    record.insert("object_type", objectType);
    record.insert("like", !like);
    QCOMPARE(m_engine->setLike(record, like), ok);
    QCOMPARE(record.valueAsBool("like"), ok ? like : !like);
    const QList<SdpSimulator::Request> sent = m_provider.requestsFor(method);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QByteArray("POST"));
    QCOMPARE(QString::fromLatin1(sent.first().rawQuery),
             QStringLiteral("owner_id=-3&type=%1&item_id=11&access_token=TOK&v=3.0").arg(objectType));
}

void tst_OrvVkontakteEngine::addComment_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("id");
    QTest::newRow("created") << QByteArray(R"({"response": {"cid": 77}})") << "77";
    QTest::newRow("no cid") << QByteArray(R"({"response": {}})") << QString();
    QTest::newRow("error") << QByteArray(R"({"error": {"error_code": 213}})") << QString();
}

void tst_OrvVkontakteEngine::addComment()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, id);
    m_provider.setJson(QStringLiteral("/method/wall.addComment"), answer);
    OrvDataStorageItem post;
    post.insert("id", 5);
    post.insert("from_id", 66);
    const OrvDataStorageItem comment = m_engine->addComment(post, QStringLiteral("a+b & c=д"));
    QCOMPARE(comment.valueAsString("id"), id);
    if (!id.isEmpty()) {
        QCOMPARE(comment.valueAsString("from_id"), QStringLiteral("66"));
        QCOMPARE(comment.valueAsString("object_type"), QStringLiteral("comment"));
    } else {
        QVERIFY(comment.isEmpty());
    }
    const SdpSimulator::Request sent = m_provider.requestsFor(QStringLiteral("/method/wall.addComment")).value(0);
    QCOMPARE(sent.item(QStringLiteral("text")), QStringLiteral("a+b & c=д"));
    QCOMPARE(sent.item(QStringLiteral("post_id")), QStringLiteral("5"));
}

void tst_OrvVkontakteEngine::addPost_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("query");
    QTest::newRow("message and link") << "I like \"A+B\" & more" << QUrl(QStringLiteral("https://l.invalid/x?y=1"))
                                      << "owner_id=66&message=I%20like%20%22A%2BB%22%20%26%20more"
                                         "&attachments=https%3A%2F%2Fl.invalid%2Fx%3Fy%3D1&access_token=TOK&v=3.0";
    QTest::newRow("nothing but owner") << QString() << QUrl() << "owner_id=66&access_token=TOK&v=3.0";
}

void tst_OrvVkontakteEngine::addPost()
{
    QFETCH(QString, message);
    QFETCH(QUrl, link);
    QFETCH(QString, query);
    m_provider.setJson(QStringLiteral("/method/wall.post"), R"({"response": {"post_id": 45}})");
    m_provider.setJson(QStringLiteral("/method/wall.getById"),
                       R"({"response": [{"id": 45, "from_id": 66, "text": "msg", "date": 1700000000}]})");
    const OrvDataStorageItem post = m_engine->addPost(QStringLiteral("66"), message, link);
    QCOMPARE(post.valueAsString("id"), QStringLiteral("45"));
    QCOMPARE(post.valueAsString("object_type"), QStringLiteral("post"));
    QCOMPARE(QString::fromLatin1(m_provider.requestsFor(QStringLiteral("/method/wall.post")).value(0).rawQuery), query);
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/method/wall.getById")).value(0).item(QStringLiteral("posts")),
             QStringLiteral("66_45"));

    m_provider.setJson(QStringLiteral("/method/wall.getById"), R"({"response": []})");
    QVERIFY(m_engine->addPost(QStringLiteral("66"), message, link).isEmpty());
}

void tst_OrvVkontakteEngine::accessors()
{
    const QList<OrvDataStorageItem> posts = OrvVkontakteEngine::newsDataItemList(OrvSocial::parseJson(QString::fromUtf8(
        R"({"response": {"items": [{"post_id": 1, "date": 1700000000, "attachments": [{"type": "link"},
             {"type": "photo", "photo": {"src_big": "first"}}, {"type": "photo", "photo": {"src_big": "second"}}]},
             {"post_id": 2, "attachments": [{"type": "video"}]}]}})")));
    QCOMPARE(posts.size(), 2);
    QCOMPARE(m_engine->postAttachment(posts.at(0)).toString(), QStringLiteral("first"));
    QVERIFY(m_engine->postHasAttachment(posts.at(0)));
    QVERIFY(!m_engine->postAttachment(posts.at(1)).isValid());
    QVERIFY(!m_engine->postHasAttachment(posts.at(1)));
    QCOMPARE(m_engine->postDate(posts.at(0)).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
}

QTEST_GUILESS_MAIN(tst_OrvVkontakteEngine)
#include "tst_orvvkontakteengine.moc"
