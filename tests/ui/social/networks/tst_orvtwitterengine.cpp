#include "social/networks/orvsocialutils.h"
#include "social/networks/orvtwitterauthorization.h"
#include "social/networks/orvtwitterengine.h"

#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
// One tweet as the API sends it (moc reads this file: no raw strings here).
const char TwitterTweet[] =
    "{\"id\": 1234567890123456789, \"text\": \"hello\", \"created_at\": \"Wed Aug 27 13:08:45 +0000 2008\", "
    "\"in_reply_to_status_id\": 1234567890123456700, "
    "\"user\": {\"id\": 42, \"name\": \"Anna\", \"screen_name\": \"anna\", \"profile_image_url\": \"https://p.invalid/a_normal_normal.png\"}, "
    "\"entities\": {\"media\": [{\"type\": \"video\", \"media_url\": \"v\"}, {\"type\": \"photo\", \"media_url\": \"https://p.invalid/m.jpg\"}]}} ";
}

class tst_OrvTwitterEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void repliesAreFilteredByPost();
    void writes_data();
    void writes();
    void tweetFields();
    void postDate_data();
    void postDate();

private:
    SocialProvider m_provider;
    std::unique_ptr<OrvNetworkAccessManager> m_manager;
    std::unique_ptr<OrvTwitterEngine> m_engine;
    std::unique_ptr<QSignalSpy> m_changed;
};

void tst_OrvTwitterEngine::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
}

void tst_OrvTwitterEngine::init()
{
    m_manager.reset(new OrvNetworkAccessManager);
    m_engine.reset(new OrvTwitterEngine);
    m_engine->setApiHost(m_provider.authority());
    m_engine->authorization()->setNetworkManager(m_manager.get());
    m_engine->authorization()->setClientId(QStringLiteral("ck"));
    m_engine->authorization()->setClientSecret(QStringLiteral("cs"));
    m_engine->authorization()->deserialize(QStringLiteral("42&AT&AS&0"));
    m_changed.reset(new QSignalSpy(m_engine.get(), &OrvSocialEngine::dataChanged));
}

void tst_OrvTwitterEngine::cleanup()
{
    m_changed.reset();
    m_engine.reset();
    m_manager.reset();
    m_provider.clearRequests();
}

void tst_OrvTwitterEngine::loads_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("query");

    QTest::newRow("home timeline") << "news" << "/1.1/statuses/home_timeline.json"
                                   << QByteArray("[") + TwitterTweet + ", 5]" << int(OrvSocialEngine::NewsData) << 1
                                   << QStringList{"id=1234567890123456789", "from_id=42", "from_name=Anna",
                                                  "user_screen_name=anna"}
                                   << "count=25&include_rts=1&include_entities=1";
    QTest::newRow("timeline error") << "news" << "/1.1/statuses/home_timeline.json"
                                    << QByteArray(R"({"errors": [{"code": 89, "message": "Invalid or expired token."}]})")
                                    << int(OrvSocialEngine::NewsData) << 0 << QStringList() << QString();
    QTest::newRow("user timeline") << "posts" << "/1.1/statuses/user_timeline.json"
                                   << QByteArray("[") + TwitterTweet + "]" << int(OrvSocialEngine::PostsData) << 1
                                   << QStringList{"text=hello"} << "user_id=15&count=25&include_rts=1";
    QTest::newRow("friend ids") << "friends" << "/1.1/friends/ids.json"
                                << QByteArray(R"({"ids": [9007199254740993, 7], "next_cursor": 0})")
                                << int(OrvSocialEngine::FriendsData) << 2 << QStringList{"id=9007199254740993"}
                                << "user_id=42";
    QTest::newRow("no friends") << "friends" << "/1.1/friends/ids.json" << QByteArray(R"({"ids": []})")
                                << int(OrvSocialEngine::FriendsData) << 0 << QStringList() << QString();
    QTest::newRow("users") << "user" << "/1.1/users/lookup.json"
                           << QByteArray(R"([{"id": 15, "name": "B", "profile_image_url": "https://p.invalid/b"}])")
                           << int(OrvSocialEngine::UserData) << 1 << QStringList{"id=15", "avatar_url=https://p.invalid/b"}
                           << "user_id=15";
    QTest::newRow("empty body") << "user" << "/1.1/users/lookup.json" << QByteArray() << int(OrvSocialEngine::UserData)
                                << 0 << QStringList() << QString();
}

void tst_OrvTwitterEngine::loads()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QStringList, fields);
    QFETCH(QString, query);
    m_provider.setJson(path, answer);
    if (operation == QLatin1String("news"))
        m_engine->news();
    else if (operation == QLatin1String("posts"))
        m_engine->loadPosts(QStringLiteral("15"));
    else if (operation == QLatin1String("friends"))
        m_engine->friends();
    else
        m_engine->user(QStringLiteral("15"));
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    QCOMPARE(m_changed->first().at(0).toInt(), type);
    const QList<OrvDataStorageItem> records = m_changed->first().at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(records.size(), count);
    for (const QString &field : fields)
        QCOMPARE(records.first().value(field.section(QLatin1Char('='), 0, 0).toUtf8().constData()).toString(),
                 field.section(QLatin1Char('='), 1));
    const SdpSimulator::Request sent = m_provider.requestsFor(path).value(0);
    QVERIFY(sent.header("Authorization").startsWith("OAuth "));
    QVERIFY(sent.header("Authorization").contains("oauth_token=\"AT\""));
    if (!query.isEmpty())
        QCOMPARE(QString::fromLatin1(sent.rawQuery), query);
    if (operation == QLatin1String("user") && count == 1)
        QCOMPARE(m_engine->user(QStringLiteral("15")).valueAsString("name"), QStringLiteral("B"));
}

void tst_OrvTwitterEngine::repliesAreFilteredByPost()
{
    m_provider.setJson(QStringLiteral("/1.1/search/tweets.json"),
                       R"({"statuses": [{"id": 2, "in_reply_to_status_id": 1234567890123456789},
                           {"id": 3, "in_reply_to_status_id": 2}, {"id": 4, "in_reply_to_status_id": 1234567890123456789}]})");
    const OrvDataStorageItem post = OrvTwitterEngine::tweetToDataItem(OrvSocial::parseJson(QString::fromUtf8(TwitterTweet)));
    m_engine->loadComments(post);
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    const QList<OrvDataStorageItem> replies = m_changed->first().at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(replies.size(), 2);
    QCOMPARE(replies.at(0).valueAsInt("id"), 2);
    QCOMPARE(replies.at(1).valueAsInt("id"), 4);
    const SdpSimulator::Request sent = m_provider.requests().value(0);
    QCOMPARE(QString::fromLatin1(sent.rawQuery), QStringLiteral("count=200&q=to%3Aanna"));
}

void tst_OrvTwitterEngine::writes_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("id");
    QTest::newRow("tweet") << "post" << "/1.1/statuses/update.json" << QByteArray(TwitterTweet)
                           << "status=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%20a%2Bb%20%26%20c&include_entities=1"
                           << "1234567890123456789";
    QTest::newRow("refused tweet") << "post" << "/1.1/statuses/update.json"
                                   << QByteArray(R"({"errors": [{"code": 187, "message": "Status is a duplicate."}]})")
                                   << QString() << QString();
    QTest::newRow("reply") << "comment" << "/1.1/statuses/update.json" << QByteArray(TwitterTweet)
                           << "status=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%20a%2Bb%20%26%20c"
                              "&in_reply_to_status_id=1234567890123456700&include_entities=1"
                           << "1234567890123456789";
    QTest::newRow("refused reply") << "comment" << "/1.1/statuses/update.json" << QByteArray() << QString() << QString();
    QTest::newRow("retweet") << "repost" << "/1.1/statuses/retweet/1234567890123456700.json" << QByteArray(TwitterTweet)
                             << QString() << "1234567890123456789";
    QTest::newRow("refused retweet") << "repost" << "/1.1/statuses/retweet/1234567890123456700.json"
                                     << QByteArray(R"({"errors": [{"code": 327}]})") << QString() << QString();
}

void tst_OrvTwitterEngine::writes()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    QFETCH(QString, query);
    QFETCH(QString, id);
    m_provider.setJson(path, answer);
    OrvDataStorageItem post;
    post.insert("id", QVariant(qulonglong(1234567890123456700ULL)));
    const QString text = QString::fromUtf8("Привет a+b & c");
    OrvDataStorageItem made;
    if (operation == QLatin1String("post"))
        made = m_engine->addPost(QStringLiteral("ignored"), text, QUrl(QStringLiteral("https://ignored.invalid")));
    else if (operation == QLatin1String("comment"))
        made = m_engine->addComment(post, text);
    else
        made = m_engine->repost(post);
    QCOMPARE(made.value("id").toString(), id);
    QCOMPARE(made.isEmpty(), id.isEmpty());
    const QList<SdpSimulator::Request> sent = m_provider.requestsFor(path);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QByteArray("POST"));
    QVERIFY(sent.first().body.isEmpty());
    if (!query.isEmpty())
        QCOMPARE(QString::fromLatin1(sent.first().rawQuery), query);
}

void tst_OrvTwitterEngine::tweetFields()
{
    const OrvDataStorageItem tweet = OrvTwitterEngine::tweetToDataItem(OrvSocial::parseJson(QString::fromUtf8(TwitterTweet)));
    QCOMPARE(tweet.value("id").toString(), QStringLiteral("1234567890123456789"));
    QCOMPARE(m_engine->postAuthorNickname(tweet).toString(), QStringLiteral("Anna"));
    QCOMPARE(m_engine->postAuthorId(tweet).toInt(), 42);
    QCOMPARE(m_engine->postAuthorAvatar(tweet).toString(), QStringLiteral("https://p.invalid/a_bigger_bigger.png"));
    QCOMPARE(m_engine->postAttachment(tweet).toString(), QStringLiteral("https://p.invalid/m.jpg"));
    QVERIFY(m_engine->postHasAttachment(tweet));
    OrvDataStorageItem plain;
    plain.insert("avatar_url", QStringLiteral("https://p.invalid/x.png"));
    QCOMPARE(m_engine->postAuthorAvatar(plain).toString(), QStringLiteral("https://p.invalid/x.png"));
    QVERIFY(!m_engine->postAttachment(plain).isValid());
    QVERIFY(!m_engine->setLike(plain, true));
}

void tst_OrvTwitterEngine::postDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("utc") << "Wed Aug 27 13:08:45 +0000 2008" << QDateTime(QDate(2008, 8, 27), QTime(13, 8, 45), Qt::UTC);
    QTest::newRow("missing") << QString() << QDateTime();
    QTest::newRow("garbage") << "yesterday" << QDateTime();
}

void tst_OrvTwitterEngine::postDate()
{
    QFETCH(QString, date);
    QFETCH(QDateTime, expected);
    OrvDataStorageItem post;
    post.insert("date", date);
    QCOMPARE(m_engine->postDate(post).toDateTime(), expected);
}

QTEST_GUILESS_MAIN(tst_OrvTwitterEngine)
#include "tst_orvtwitterengine.moc"
