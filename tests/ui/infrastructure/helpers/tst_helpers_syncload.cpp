// The synchronous platform request of the helpers, through the platform
// client double and a loopback platform server.
#include "fakeplatformclient.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "orvtesthttpserver.h"
#include "orvtestsdptransport.h"

#include <QTest>
#include <QtCore/QTimer>

namespace {

OrvTestSdpTransport *s_transport = nullptr;

QNetworkReply *sendToServer(const QString &request)
{
    return s_transport->get(QUrl(request));
}

QNetworkReply *noReply(const QString &)
{
    return nullptr;
}

} // namespace

class tst_HelpersSyncLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void withoutClientOrReply();
    void otherEventsRunWhileWaiting();

private:
    OrvTestHttpServer *m_server = nullptr;
};

void tst_HelpersSyncLoad::init()
{
    m_server = new OrvTestHttpServer;
    QVERIFY(m_server->listen());
    s_transport = new OrvTestSdpTransport(m_server->url(QStringLiteral("/")));
}

void tst_HelpersSyncLoad::cleanup()
{
    delete s_transport;
    s_transport = nullptr;
    delete m_server;
    m_server = nullptr;
}

void tst_HelpersSyncLoad::loads_data()
{
    QTest::addColumn<OrvTestHttpServer::Reply>("reply");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");

    const QStringList kept{"kept"};
    QTest::newRow("success") << OrvTestHttpServer::xml(
        "<answer code=\"0\"><meta><n>skipped</n></meta><list><p><id>1</id><name>One</name></p>"
        "<p><id>2</id><name>Two</name></p></list></answer>")
                             << true << QStringList{"One", "Two"};
    QTest::newRow("success without records")
        << OrvTestHttpServer::xml("<answer code=\"0\"><list/></answer>") << true << QStringList();
    QTest::newRow("platform error") << OrvTestHttpServer::xml(
        "<answer code=\"12\"><message>refused</message><list><p><name>x</name></p></list></answer>")
                                    << false << kept;
    QTest::newRow("no code") << OrvTestHttpServer::xml("<answer><list><p><name>x</name></p></list></answer>") << false << kept;
    QTest::newRow("malformed") << OrvTestHttpServer::xml("<answer code=\"0\"><list><p>") << false << kept;
    QTest::newRow("http error") << OrvTestHttpServer::xml("<answer code=\"0\"><list><p><name>x</name></p></list></answer>", 500)
                                << false << kept;
    OrvTestHttpServer::Reply aborted;
    aborted.mode = OrvTestHttpServer::Abort;
    QTest::newRow("connection dropped") << aborted << false << kept;
}

void tst_HelpersSyncLoad::loads()
{
    QFETCH(OrvTestHttpServer::Reply, reply);
    QFETCH(bool, result);
    QFETCH(QStringList, names);
    m_server->setReply(QStringLiteral("/services"), reply);
    FakePlatformClient client;
    client.replyFactory = sendToServer;

    QList<OrvDataStorageItem> items;
    OrvDataStorageItem old;
    old.insert("name", QStringLiteral("kept"));
    items << old;
    QCOMPARE(syncLoadDataItems(QStringLiteral("services?kind=tv"), QStringLiteral("list"), &items), result);
    QCOMPARE(client.requests, QStringList{"services?kind=tv"});
    // A dropped connection may be retried once by the network stack.
    QVERIFY(!m_server->requests().isEmpty());
    QCOMPARE(m_server->requests().first().query, QStringLiteral("kind=tv"));
    QStringList got;
    for (const OrvDataStorageItem &item : std::as_const(items))
        got << item.valueAsString("name");
    std::sort(got.begin(), got.end());
    QCOMPARE(got, names);
    if (result && !names.isEmpty()) {
        QVector<int> ids = selectIntFields(items, "id");
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QVector<int>{1, 2}));
    }
}

void tst_HelpersSyncLoad::withoutClientOrReply()
{
    QList<OrvDataStorageItem> items;
    items << OrvDataStorageItem();
    QVERIFY(!OrvPlatformClient::instance());
    QVERIFY(!syncLoadDataItems(QStringLiteral("services"), QStringLiteral("list"), &items));
    QCOMPARE(items.size(), 1);

    FakePlatformClient client;
    client.replyFactory = noReply;
    QVERIFY(!syncLoadDataItems(QStringLiteral("services"), QStringLiteral("list"), &items));
    QCOMPARE(client.requests.size(), 1);
    QCOMPARE(items.size(), 1);
}

void tst_HelpersSyncLoad::otherEventsRunWhileWaiting()
{
    OrvTestHttpServer::Reply slow = OrvTestHttpServer::xml("<answer code=\"0\"><list><p><name>late</name></p></list></answer>");
    slow.delayMs = 200;
    m_server->setReply(QStringLiteral("/slow"), slow);
    FakePlatformClient client;
    client.replyFactory = sendToServer;
    bool timerRan = false;
    QTimer::singleShot(0, this, [&timerRan]() { timerRan = true; });
    QList<OrvDataStorageItem> items;
    QVERIFY(syncLoadDataItems(QStringLiteral("slow"), QStringLiteral("list"), &items));
    QVERIFY(timerRan);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().valueAsString("name"), QStringLiteral("late"));
}

QTEST_GUILESS_MAIN(tst_HelpersSyncLoad)
#include "tst_helpers_syncload.moc"
