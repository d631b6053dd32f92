// The TV-commerce client against the loopback server: the requests as the
// server receives them, the answers as signals, and the log lines.
#include "services/tvcommerce/getshoptvmanager.h"

#include "network/orvnetworkaccessmanager.h"
#include "core/orvlog.h"
#include "orvlogcapture.h"
#include "orvtesthttpserver.h"
#include "teststbbase.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

using gstv::GetShopTvManager;

Q_DECLARE_METATYPE(OrvTestHttpServer::Reply)

namespace {

const QString Key = QStringLiteral("K3y-secret-key");
const QString San = QStringLiteral("SAN-7788");
const QString ClientId = QStringLiteral("CL-ID-55");
const QString Phone = QStringLiteral("79001234567");
const QString Code = QStringLiteral("C0DE42");

OrvTestHttpServer::Reply answer(int status, const QByteArray &body)
{
    OrvTestHttpServer::Reply reply;
    reply.status = status;
    reply.reason = status == 200 ? QByteArray("OK") : QByteArray("Status");
    reply.body = body;
    reply.contentType = "application/json";
    return reply;
}

OrvTestHttpServer::Reply held()
{
    OrvTestHttpServer::Reply reply;
    reply.mode = OrvTestHttpServer::Hold;
    return reply;
}

// The client's signals, by name, counted.
class SignalCounter : public QObject
{
public:
    explicit SignalCounter(GetShopTvManager *client)
    {
        const QMetaObject *meta = client->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            auto *spy = new QSignalSpy(client, QByteArray("2") + method.methodSignature());
            spies.insert(QString::fromLatin1(method.name()), spy);
        }
    }
    ~SignalCounter() override { qDeleteAll(spies); }
    // "name:count" of every signal that came.
    QStringList fired() const
    {
        QStringList out;
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            if (it.value()->count())
                out << it.key() + QLatin1Char(':') + QString::number(it.value()->count());
        return out;
    }
    QSignalSpy *spy(const QString &name) const { return spies.value(name); }

private:
    QMap<QString, QSignalSpy *> spies;
};

} // namespace

class tst_GetShopTvManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestStbBase> stb;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvNetworkAccessManager> manager;
    std::unique_ptr<GetShopTvManager> client;
    qint64 clockMs = 0;

    void run(const QString &op)
    {
        GetShopTvManager &c = *client;
        if (op == "initialPlaylist")
            c.loadInitialPlaylist(42, "loc 1", "udp://239.1.1.1:1234");
        else if (op == "initialPlaylistNoChannel")
            c.loadInitialPlaylist(-1, "7", "");
        else if (op == "initialPlaylistChannel0")
            c.loadInitialPlaylist(0, "", "m");
        else if (op == "playlist")
            c.loadPlaylist("ev1", 42, "7", "udp://x");
        else if (op == "banner")
            c.loadBanner("ev1");
        else if (op == "microsite")
            c.loadMicrosite("ev1");
        else if (op == "clientInfo")
            c.loadClientInfo("ev1");
        else if (op == "deleteClientInfo")
            c.deleteClientInfo("ev1", "ph1");
        else if (op == "sendCode")
            c.sendCode("ev1", Phone);
        else if (op == "sendCodeByPhoneId")
            c.sendCodeByPhoneId("ev1", "ph1");
        else if (op == "purchaseBoth")
            c.sendPurchaseIntent("ev1", "s1", "b1", Code, Phone, "ph1");
        else if (op == "purchasePhoneId")
            c.sendPurchaseIntent("ev1", "s1", "b1", Code, "", "ph1");
        else if (op == "purchaseNeither")
            c.sendPurchaseIntent("ev1", "s1", "b1", Code, "", "");
        else if (op == "deviceInfo")
            c.sendDeviceInfo();
        else if (op == "activity")
            c.sendActivity({"open", "42", "m"});
        else if (op == "log")
            c.sendLog("ev1", gstv::LogEvent("banner displayed", QString()));
        else if (op == "error")
            c.sendError("ev1", gstv::LogEvent("banner loading failed", QString()));
        else if (op == "testEvent0")
            c.testEvent("ev1", 0);
        else if (op == "separators")
            c.sendCode("e&v=1", "+7 900");
        else
            QFAIL(qPrintable("unknown operation " + op));
    }

    // Every reply finished and its worker gone: no signal can follow.
    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(manager->findChildren<QNetworkReply *>().isEmpty(), 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.reset(new TestStbBase);
        stb->resolution = OrvStb::HD720;
    }

    void init()
    {
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        server->setDefaultReply(answer(200, "{}"));
        manager.reset(new OrvNetworkAccessManager);
        clockMs = 0;
        manager->setMonotonicClock([this] { return clockMs; });
        client.reset(new GetShopTvManager(manager.get(), nullptr));
        client->setApiUrl(server->url("/v1/zu/live").toString());
        client->setApiKey(Key);
        client->setSan(San);
        client->setClientId(ClientId);
        client->setClientVersion("1.2.3");
        client->setClientModel("M1");
    }

    void cleanup()
    {
        client.reset();
        manager.reset();
        server.reset();
    }

    void builtInAddressIsHttps()
    {
        GetShopTvManager fresh(manager.get(), nullptr);
        QVERIFY(fresh.apiUrl().startsWith("https://"));
        QVERIFY(fresh.apiUrl().endsWith("/v1/zu/live"));
        QCOMPARE(fresh.objectName(), QString("GetShopTvManager"));
    }

    void requests_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("bodyKeys");
        QTest::addColumn<QStringList>("rawParts");

        const QString key = "key=" + Key;
        const QStringList display{"display_width=1280", "display_height=720"};
        QTest::newRow("initial playlist")
            << "initialPlaylist" << "GET" << "/v1/zu/live/playlist"
            << (QStringList{key, "san=" + San, "client_id=" + ClientId, "location=loc 1", "mcast=udp://239.1.1.1:1234",
                            "channel_id=42", "client_version=1.2.3"}
                + display)
            << QStringList() << QStringList{"location=loc%201", "mcast=udp%3A%2F%2F239.1.1.1%3A1234"};
        QTest::newRow("channel -1 left out")
            << "initialPlaylistNoChannel" << "GET" << "/v1/zu/live/playlist"
            << (QStringList{key, "san=" + San, "client_id=" + ClientId, "location=7", "client_version=1.2.3"} + display)
            << QStringList() << QStringList();
        QTest::newRow("channel 0 sent")
            << "initialPlaylistChannel0" << "GET" << "/v1/zu/live/playlist"
            << (QStringList{key, "san=" + San, "client_id=" + ClientId, "mcast=m", "channel_id=0", "client_version=1.2.3"}
                + display)
            << QStringList() << QStringList();
        QTest::newRow("next playlist") << "playlist" << "GET" << "/v1/zu/live/playlist"
                                       << QStringList{key,           "san=" + San,    "client_id=" + ClientId, "location=7",
                                                      "mcast=udp://x", "channel_id=42", "event_id=ev1"}
                                       << QStringList() << QStringList();
        QTest::newRow("banner") << "banner" << "GET" << "/v1/zu/live/banner" << (QStringList{key, "event_id=ev1"} + display)
                                << QStringList() << QStringList();
        QTest::newRow("microsite") << "microsite" << "GET" << "/v1/zu/live/microsite"
                                   << (QStringList{key, "event_id=ev1"} + display) << QStringList() << QStringList();
        QTest::newRow("client info") << "clientInfo" << "GET" << "/v1/zu/live/client/info"
                                     << QStringList{key, "event_id=ev1"} << QStringList() << QStringList();
        QTest::newRow("delete phone") << "deleteClientInfo" << "DELETE" << "/v1/zu/live/client/info"
                                      << QStringList{key, "event_id=ev1", "phone_id=ph1"} << QStringList() << QStringList();
        QTest::newRow("code by phone") << "sendCode" << "GET" << "/v1/zu/live/client/code"
                                       << QStringList{key, "event_id=ev1", "phone=" + Phone} << QStringList()
                                       << QStringList();
        QTest::newRow("code by phone id") << "sendCodeByPhoneId" << "GET" << "/v1/zu/live/client/code"
                                          << QStringList{key, "event_id=ev1", "phone_id=ph1"} << QStringList()
                                          << QStringList();
        QTest::newRow("phone beats phone id")
            << "purchaseBoth" << "POST" << "/v1/zu/live/client/send"
            << QStringList{key, "event_id=ev1", "screen_id=s1", "button_id=b1", "code=" + Code, "phone=" + Phone}
            << QStringList() << QStringList();
        QTest::newRow("phone id alone") << "purchasePhoneId" << "POST" << "/v1/zu/live/client/send"
                                        << QStringList{key, "event_id=ev1", "screen_id=s1", "button_id=b1", "code=" + Code,
                                                       "phone_id=ph1"}
                                        << QStringList() << QStringList();
        QTest::newRow("neither") << "purchaseNeither" << "POST" << "/v1/zu/live/client/send"
                                 << QStringList{key, "event_id=ev1", "screen_id=s1", "button_id=b1", "code=" + Code}
                                 << QStringList() << QStringList();
        QTest::newRow("device data") << "deviceInfo" << "POST" << "/v1/zu/live/client/device" << QStringList{key}
                                     << QStringList{"client_id", "client_model", "client_version"} << QStringList();
        QTest::newRow("activity") << "activity" << "POST" << "/v1/zu/live/client/log/activity"
                                  << QStringList{key, "client_id=" + ClientId}
                                  << QStringList{"action", "channel", "message", "timestamp"} << QStringList();
        QTest::newRow("log") << "log" << "POST" << "/v1/zu/live/client/log" << QStringList{key, "event_id=ev1"}
                             << QStringList{"log_events"} << QStringList();
        QTest::newRow("error") << "error" << "POST" << "/v1/zu/live/client/error" << QStringList{key, "event_id=ev1"}
                               << QStringList{"log_events"} << QStringList();
        QTest::newRow("test event at 0") << "testEvent0" << "GET" << "/v1/zu/live/test/at"
                                         << QStringList{key, "eventId=ev1", "when=1970-01-01T00:00:00Z"} << QStringList()
                                         << QStringList{"when=1970-01-01T00%3A00%3A00Z"};
        QTest::newRow("separators inside values")
            << "separators" << "GET" << "/v1/zu/live/client/code" << QStringList{key, "event_id=e&v=1", "phone=+7 900"}
            << QStringList() << QStringList{"event_id=e%26v%3D1&", "phone=%2B7%20900"};
    }

    void requests()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, bodyKeys);
        QFETCH(QStringList, rawParts);
        run(op);
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 1, 10000);
        const OrvTestHttpServer::Request seen = server->requests().first();
        QTEST(QString::fromLatin1(seen.method), "method");
        QTEST(seen.path, "path");
        QStringList items;
        const QUrlQuery query(QString::fromLatin1(seen.rawQuery));
        for (const auto &item : query.queryItems(QUrl::FullyDecoded))
            items << item.first + QLatin1Char('=') + item.second;
        QTEST(items, "items");
        for (const QString &part : rawParts)
            QVERIFY2(seen.rawQuery.contains(part.toLatin1()), seen.rawQuery.constData());
        QStringList keys;
        if (!seen.body.isEmpty()) {
            const QJsonDocument document = QJsonDocument::fromJson(seen.body);
            QVERIFY(document.isObject());
            keys = document.object().keys();
        }
        QCOMPARE(keys, bodyKeys);
        settle();
    }

    void logBodyHoldsOneRecord()
    {
        run("error");
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 1, 10000);
        const QJsonArray records = QJsonDocument::fromJson(server->requests().first().body).object().value("log_events").toArray();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().toObject().value("message").toString(), QString("banner loading failed"));
        settle();
    }

    void emptyKeyKeepsTheQuestionMark()
    {
        client->setApiKey(QString());
        client->loadBanner("ev1");
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 1, 10000);
        QVERIFY(server->requests().first().rawQuery.startsWith("&event_id=ev1&"));
        settle();
    }

    void displaySizeKeptAfterResolutionChange()
    {
        client->loadBanner("ev1");
        stb->resolution = OrvStb::SD576;
        client->loadMicrosite("ev1");
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 2, 10000);
        stb->resolution = OrvStb::HD720;
        for (const OrvTestHttpServer::Request &seen : server->requests()) {
            const QUrlQuery query(QString::fromLatin1(seen.rawQuery));
            QCOMPARE(query.queryItemValue("display_width"), QString("1280"));
            QCOMPARE(query.queryItemValue("display_height"), QString("720"));
        }
        settle();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<OrvTestHttpServer::Reply>("reply");
        QTest::addColumn<QStringList>("fired");

        const QByteArray playlist = R"({"events":[{"id":"a","type":"banner","datetime":10},{"id":"b","type":"x"}]})";
        QTest::newRow("playlist") << "initialPlaylist" << answer(200, playlist) << QStringList{"playlistLoaded:1"};
        QTest::newRow("playlist without events") << "playlist" << answer(200, R"({"next":1})")
                                                 << QStringList{"playlistLoaded:1"};
        QTest::newRow("playlist empty body") << "playlist" << answer(200, "") << QStringList{"playlistLoadingFailed:1"};
        QTest::newRow("playlist not json") << "playlist" << answer(200, "<html/>") << QStringList{"playlistLoadingFailed:1"};
        QTest::newRow("playlist array") << "playlist" << answer(200, "[1,2]") << QStringList{"playlistLoadingFailed:1"};
        QTest::newRow("playlist redirect") << "playlist" << answer(302, playlist) << QStringList{"playlistLoadingFailed:1"};
        QTest::newRow("playlist 500") << "playlist" << answer(500, "{}") << QStringList{"playlistLoadingFailed:1"};
        QTest::newRow("banner") << "banner" << answer(200, "{\"image\":\"http://p/b.png\",\"width\":400,\"height\":100}")
                                << QStringList{"bannerLoaded:1"};
        QTest::newRow("banner empty body") << "banner" << answer(200, "") << QStringList{"bannerLoadingFailed:1"};
        QTest::newRow("banner 404") << "banner" << answer(404, "{}") << QStringList{"bannerLoadingFailed:1"};
        QTest::newRow("microsite") << "microsite" << answer(200, R"({"layout":"fullscreen"})")
                                   << QStringList{"micrositeLoaded:1"};
        QTest::newRow("microsite string") << "microsite" << answer(200, R"("fullscreen")")
                                          << QStringList{"micrositeLoadingFailed:1"};
        QTest::newRow("client info") << "clientInfo" << answer(200, R"({"phones":[]})") << QStringList{"clientInfoLoaded:1"};
        QTest::newRow("client info 403") << "clientInfo" << answer(403, "{}") << QStringList{"clientInfoLoadingFailed:1"};
        QTest::newRow("phone deleted") << "deleteClientInfo" << answer(200, "") << QStringList{"clientInfoDeleted:1"};
        QTest::newRow("phone not deleted") << "deleteClientInfo" << answer(500, "") << QStringList();
        QTest::newRow("purchase confirmed") << "purchaseBoth" << answer(200, "") << QStringList{"purchaseIntentConfirmed:1"};
        QTest::newRow("purchase rejected") << "purchaseBoth" << answer(400, "{}")
                                           << QStringList{"purchaseIntentRejected:1"};
        QTest::newRow("test event") << "testEvent0" << answer(200, R"({"phones":[{"id":"p"}]})")
                                    << QStringList{"clientInfoLoaded:1"};
        QTest::newRow("test event bad answer") << "testEvent0" << answer(200, "x") << QStringList();
        QTest::newRow("code sent") << "sendCode" << answer(200, "{}") << QStringList();
    }

    void answers()
    {
        QFETCH(QString, op);
        QFETCH(OrvTestHttpServer::Reply, reply);
        server->setDefaultReply(reply);
        SignalCounter counter(client.get());
        run(op);
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 1, 10000);
        settle();
        QTEST(counter.fired(), "fired");
    }

    void playlistRecords()
    {
        server->setDefaultReply(answer(200, QByteArray(R"({"events":[{"id":"a","type":"banner","datetime":10},5]})")
                                            + QByteArray(1, '\0') + "garbage"));
        SignalCounter counter(client.get());
        client->loadInitialPlaylist(1, "", "");
        QTRY_COMPARE_WITH_TIMEOUT(counter.fired(), QStringList{"playlistLoaded:1"}, 10000);
        const auto events = counter.spy("playlistLoaded")->first().first().value<QVector<gstv::Event>>();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).id, QString("a"));
        QCOMPARE(events.at(0).datetime, qint64(10));
        QCOMPARE(events.at(1).type, 0);
    }

    void timeOutFailsOnce()
    {
        client->setRequestTimeoutForTesting(50);
        server->setDefaultReply(held());
        SignalCounter counter(client.get());
        client->loadBanner("ev1");
        settle();
        QCOMPARE(counter.fired(), QStringList{"bannerLoadingFailed:1"});
    }

    void abortByAnotherPartyFails()
    {
        server->setDefaultReply(held());
        SignalCounter counter(client.get());
        client->loadMicrosite("ev1");
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 1, 10000);
        clockMs += qint64(manager->networkTimeout()) * 1000 + 1;
        manager->abortExpiredReplies();
        settle();
        QCOMPARE(counter.fired(), QStringList{"micrositeLoadingFailed:1"});
    }

    void terms_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<OrvTestHttpServer::Reply>("reply");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("terms");

        OrvTestHttpServer::Reply text = answer(200, "Условия оферты\n" + QByteArray(1, '\0') + "tail");
        QTest::newRow("terms") << "/terms.txt" << text << 1 << "Условия оферты\n";
        QTest::newRow("not found") << "/terms.txt" << answer(404, "") << 1 << QString();
        QTest::newRow("redirect") << "/terms.txt" << answer(301, "") << 1 << QString();
        QTest::newRow("local file") << "file:///etc/hostname" << text << 0 << QString();
        QTest::newRow("resource") << "qrc:/core/appConfig/CustomConfigs/limited.cfg" << text << 0 << QString();
        QTest::newRow("no host") << "http:///terms.txt" << text << 0 << QString();
        QTest::newRow("empty") << "" << text << 0 << QString();
    }

    void terms()
    {
        QFETCH(QString, url);
        QFETCH(OrvTestHttpServer::Reply, reply);
        QFETCH(int, requests);
        QFETCH(QString, terms);
        server->setDefaultReply(reply);
        SignalCounter counter(client.get());
        client->loadTerms(url.startsWith('/') ? server->url(url).toString() : url);
        QTRY_COMPARE_WITH_TIMEOUT(counter.spy("termsLoaded")->count() + counter.spy("termsLoadingFailed")->count(), 1, 10000);
        settle();
        QCOMPARE(server->requestCount(), requests);
        QCOMPARE(counter.fired().size(), 1);
        if (terms.isEmpty())
            QCOMPARE(counter.spy("termsLoadingFailed")->count(), 1);
        else
            QCOMPARE(counter.spy("termsLoaded")->first().first().toString(), terms);
    }

    void auditRefusesLocalAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("loopback") << QString();
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("localhost name") << "http://localhost:1/pixel";
        QTest::newRow("name resolving to loopback") << QString();
    }

    void auditRefusesLocalAddresses()
    {
        QFETCH(QString, url);
        if (QByteArray(QTest::currentDataTag()) == "loopback")
            url = server->url("/pixel?san=" + San).toString();
        if (QByteArray(QTest::currentDataTag()) == "name resolving to loopback") {
            // The box's own name stands for a loopback address in its hosts file.
            const QString name = QHostInfo::localHostName();
            const QList<QHostAddress> own = QHostInfo::fromName(name).addresses();
            if (name.isEmpty() || own.isEmpty()
                || !std::all_of(own.cbegin(), own.cend(), [](const QHostAddress &a) { return a.isLoopback(); }))
                QSKIP("the host name does not stand for a loopback address here");
            QUrl named = server->url("/pixel?san=" + San);
            named.setHost(name);
            url = named.toString();
        }
        OrvLogCapture capture;
        client->audit(url);
        QCoreApplication::processEvents();
        if (!url.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(capture.count("GET_SHOP_TV: tracking address refused"), 1, 10000);
        settle();
        QCOMPARE(server->requestCount(), 0);
        QCOMPARE(capture.count("GET_SHOP_TV: tracking address refused"), url.isEmpty() ? 0 : 1);
        QVERIFY(!capture.lines().join('\n').contains(San));
    }

    void plainHttpAddressWarnsOnce()
    {
        OrvLogCapture capture;
        client->setApiUrl("http://service.example/v1/zu/live");
        client->setApiUrl("https://service.example/v1/zu/live");
        QCOMPARE(capture.count("plain http"), 1);
    }

    // Debug for every module, with failures of every kind: no key, account
    // number, client id, phone or code in any line.
    void logsHoldNoSecrets()
    {
        OrvLogCapture capture(OrvLog::Debug);
        client->setRequestTimeoutForTesting(2000);
        OrvTestHttpServer::Reply moved = answer(302, "{}");
        server->setReply("/v1/zu/live/client/send", answer(404, "{\"code\":\"" + Code.toLatin1() + "\"}"));
        server->setReply("/v1/zu/live/client/code", moved);
        server->setReply("/v1/zu/live/banner", held());
        client->setRequestTimeoutForTesting(100);
        for (const char *op : {"initialPlaylist", "playlist", "sendCode", "sendCodeByPhoneId", "purchaseBoth",
                                  "purchasePhoneId", "deviceInfo", "activity", "log", "banner"})
            run(QString::fromLatin1(op));
        client->loadTerms(server->url("/terms?phone=" + Phone).toString());
        settle();
        const QString all = capture.lines().join('\n');
        QVERIFY(all.contains("GET_SHOP_TV:"));
        QVERIFY(all.contains("is timed out"));
        for (const QString &secret : {Key, San, ClientId, Phone, Code})
            QVERIFY2(!all.contains(secret), qPrintable(secret + " in:\n" + all));
    }
};

QTEST_GUILESS_MAIN(tst_GetShopTvManager)
#include "tst_getshoptvmanager.moc"
