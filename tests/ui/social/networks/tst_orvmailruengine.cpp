#include "social/networks/orvmailruauthorization.h"
#include "social/networks/orvmailruengine.h"
#include "social/networks/orvsocialutils.h"

#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvMailRuEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void commentsComeWithTheEntry();
    void setLike_data();
    void setLike();
    void writes();
    void authorsAndAttachments();

private:
    void answer(const QString &method, const QByteArray &json) { m_answers.insert(method, json); }
    SocialProvider m_provider;
    QHash<QString, QByteArray> m_answers;
    std::unique_ptr<OrvNetworkAccessManager> m_manager;
    std::unique_ptr<OrvMailRuEngine> m_engine;
    std::unique_ptr<QSignalSpy> m_changed;
};

void tst_OrvMailRuEngine::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
    m_provider.setHandler(QStringLiteral("/platform/api"), [this](const SdpSimulator::Request &request) {
        return SocialProvider::jsonResponse(m_answers.value(request.item(QStringLiteral("method"))));
    });
}

void tst_OrvMailRuEngine::init()
{
    m_answers.clear();
    m_manager.reset(new OrvNetworkAccessManager);
    m_engine.reset(new OrvMailRuEngine);
    m_engine->setApiHost(m_provider.authority());
    m_engine->authorization()->setNetworkManager(m_manager.get());
    m_engine->authorization()->setClientId(QStringLiteral("app1"));
    m_engine->authorization()->setPrivateKey(QStringLiteral("pk"));
    m_engine->authorization()->deserialize(QStringLiteral("555&sess&r&0"));
    m_changed.reset(new QSignalSpy(m_engine.get(), &OrvSocialEngine::dataChanged));
}

void tst_OrvMailRuEngine::cleanup()
{
    m_changed.reset();
    m_engine.reset();
    m_manager.reset();
    m_provider.clearRequests();
}

void tst_OrvMailRuEngine::loads_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("stream") << "news" << "stream.get"
                            << QByteArray("[{\"thread_id\": \"t1\", \"user_text\": \"hi\", \"time\": 1700000000, "
                                          "\"author\": {\"nick\": \"Ann\", \"uid\": \"9\"}, "
                                          "\"likes\": [{\"uid\": \"555\"}], \"comments\": [{\"text\": \"c\"}]}, 3]")
                            << int(OrvSocialEngine::NewsData) << 1
                            << QStringList{"thread_id=t1", "text=hi", "date=1700000000", "from_name=Ann", "from_id=9",
                                           "like=true"}
                            << QStringList{"limit=25", "filter_group=bro", "app_id=app1", "session_key=sess"};
    QTest::newRow("stream error") << "news" << "stream.get" << QByteArray("{\"error\": {\"error_code\": 102}}")
                                  << int(OrvSocialEngine::NewsData) << 0 << QStringList() << QStringList();
    QTest::newRow("friends") << "friends" << "friends.get"
                             << QByteArray("[{\"uid\": \"7\", \"nick\": \"Bo\", \"pic\": \"https://p.invalid/b\"}]")
                             << int(OrvSocialEngine::FriendsData) << 1
                             << QStringList{"id=7", "name=Bo", "avatar_url=https://p.invalid/b"}
                             << QStringList{"ext=1"};
    QTest::newRow("user's stream") << "posts" << "stream.getByAuthor" << QByteArray("[{\"thread_id\": \"t2\"}]")
                                   << int(OrvSocialEngine::PostsData) << 1 << QStringList{"like=false"}
                                   << QStringList{"uid=7", "limit=25"};
    QTest::newRow("users") << "user" << "users.getInfo" << QByteArray("[{\"uid\": \"7\", \"nick\": \"Bo\"}]")
                           << int(OrvSocialEngine::UserData) << 1 << QStringList{"id=7"} << QStringList{"uids=7"};
}

void tst_OrvMailRuEngine::loads()
{
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QByteArray, json);
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, items);
    answer(method, json);
    if (operation == QLatin1String("news"))
        m_engine->news();
    else if (operation == QLatin1String("friends"))
        m_engine->friends();
    else if (operation == QLatin1String("posts"))
        m_engine->loadPosts(QStringLiteral("7"));
    else
        m_engine->user(QStringLiteral("7"));
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    QCOMPARE(m_changed->first().at(0).toInt(), type);
    const QList<OrvDataStorageItem> records = m_changed->first().at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(records.size(), count);
    for (const QString &field : fields)
        QCOMPARE(records.first().value(field.section(QLatin1Char('='), 0, 0).toUtf8().constData()).toString(),
                 field.section(QLatin1Char('='), 1));
    const SdpSimulator::Request sent = m_provider.requests().value(0);
    for (const QString &item : items)
        QCOMPARE(sent.item(item.section(QLatin1Char('='), 0, 0)), item.section(QLatin1Char('='), 1));
    QVERIFY(!sent.item(QStringLiteral("sig")).isEmpty());
}

void tst_OrvMailRuEngine::commentsComeWithTheEntry()
{
    const QList<OrvDataStorageItem> stream = OrvMailRuEngine::postDataItemList(OrvSocial::parseJson(QStringLiteral(
        "[{\"thread_id\": \"t1\", \"comments\": [{\"text\": \"c1\", \"author\": {\"uid\": \"4\"}}, {\"text\": \"c2\"}]}]")));
    m_engine->loadComments(stream.first());
    QCOMPARE(m_changed->size(), 1);
    const QList<OrvDataStorageItem> comments = m_changed->first().at(1).value<QList<OrvDataStorageItem>>();
    QCOMPARE(comments.size(), 2);
    QCOMPARE(comments.first().valueAsString("from_id"), QStringLiteral("4"));
    QVERIFY(m_provider.requests().isEmpty());
}

void tst_OrvMailRuEngine::setLike_data()
{
    QTest::addColumn<bool>("like");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::newRow("liked") << true << QByteArray("1") << true;
    QTest::newRow("unliked") << false << QByteArray("{\"result\": 1}") << true;
    QTest::newRow("error") << true << QByteArray("{\"error\": {\"error_code\": 3}}") << false;
    QTest::newRow("empty answer") << true << QByteArray() << false;
    QTest::newRow("empty object") << true << QByteArray("{}") << false;
}

void tst_OrvMailRuEngine::setLike()
{
    QFETCH(bool, like);
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    const QString method = like ? QStringLiteral("stream.like") : QStringLiteral("stream.unlike");
    answer(method, json);
    OrvDataStorageItem entry;
    entry.insert("thread_id", QStringLiteral("t 1"));
    entry.insert("like", !like);
    QCOMPARE(m_engine->setLike(entry, like), ok);
    QCOMPARE(entry.valueAsBool("like"), ok ? like : !like);
    const SdpSimulator::Request sent = m_provider.requests().value(0);
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.item(QStringLiteral("method")), method);
    QCOMPARE(sent.item(QStringLiteral("thread_id")), QStringLiteral("t 1"));
}

void tst_OrvMailRuEngine::writes()
{
    OrvDataStorageItem entry;
    entry.insert("thread_id", QStringLiteral("t1"));
    answer(QStringLiteral("stream.comment"), "{\"comment\": true}");
    const OrvDataStorageItem comment = m_engine->addComment(entry, QStringLiteral("a+b & c"));
    QCOMPARE(comment.valueAsString("text"), QStringLiteral("a+b & c"));
    QCOMPARE(comment.valueAsString("from_id"), QStringLiteral("555"));
    QCOMPARE(m_provider.requests().value(0).item(QStringLiteral("text")), QStringLiteral("a+b & c"));
    answer(QStringLiteral("stream.comment"), "{\"comment\": false}");
    QVERIFY(m_engine->addComment(entry, QStringLiteral("x")).isEmpty());

    answer(QStringLiteral("stream.post"), "[{\"thread_id\": \"t9\", \"user_text\": \"new\"}]");
    const OrvDataStorageItem post = m_engine->addPost(QStringLiteral("ignored"), QStringLiteral("new"), QUrl());
    QCOMPARE(post.valueAsString("thread_id"), QStringLiteral("t9"));
    answer(QStringLiteral("stream.post"), "{\"error\": {\"error_code\": 100}}");
    QVERIFY(m_engine->addPost(QString(), QStringLiteral("new"), QUrl()).isEmpty());
}

void tst_OrvMailRuEngine::authorsAndAttachments()
{
    const QList<OrvDataStorageItem> stream = OrvMailRuEngine::postDataItemList(OrvSocial::parseJson(QStringLiteral(
        "[{\"authors\": [{\"nick\": \"A\", \"uid\": \"1\", \"pic\": \"pa\"}], \"description\": \"d\","
        "  \"attachments\": [{\"object\": \"image\", \"src\": \"https://p.invalid/p-1/p-2.jpg\"}]},"
        " {\"authors\": [], \"attachments\": [{\"object\": \"user\", \"nick\": \"U\", \"uid\": \"2\"}]},"
        " {\"from_id\": \"77\", \"text\": \"t\"}]")));
    QCOMPARE(stream.size(), 3);
    QCOMPARE(m_engine->postAuthorNickname(stream.at(0)).toString(), QStringLiteral("A"));
    QCOMPARE(m_engine->postAuthorId(stream.at(0)).toString(), QStringLiteral("1"));
    QCOMPARE(m_engine->postText(stream.at(0)).toString(), QStringLiteral("d"));
    QCOMPARE(m_engine->postAttachment(stream.at(0)).toString(), QStringLiteral("https://p.invalid/i-1/i-2.jpg"));
    QCOMPARE(m_engine->postAuthorNickname(stream.at(1)).toString(), QStringLiteral("U"));
    QVERIFY(!m_engine->postAttachment(stream.at(1)).isValid());
    // The third falls back to the user lookup, which starts a request.
    answer(QStringLiteral("users.getInfo"), "[{\"uid\": \"77\", \"nick\": \"Cached\"}]");
    QVERIFY(!m_engine->postAuthorNickname(stream.at(2)).isValid());
    QTRY_COMPARE_WITH_TIMEOUT(m_changed->size(), 1, 20000);
    QCOMPARE(m_engine->postAuthorNickname(stream.at(2)).toString(), QStringLiteral("Cached"));
    QVERIFY(!m_engine->postAuthorId(stream.at(2)).isValid());
}

QTEST_GUILESS_MAIN(tst_OrvMailRuEngine)
#include "tst_orvmailruengine.moc"
