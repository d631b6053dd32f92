#include "social/http/httpabstractresponse.h"
#include "social/http/httpclientfactory.h"
#include "social/http/httpqhttpclient.h"
#include "social/http/httpqhttpresponse.h"

#include "orvlogcapture.h"
#include "orvtesthttpserver.h"
#include "refusedport.h"
#include "scriptedhttpserver.h"
#include "sdpsimulator.h"
#include "sdptestca.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

bool waitFinished(Http::AbstractResponse *response, QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(20000))
        return false;
    QCoreApplication::processEvents();
    return spy.size() == 1 && response->state() == Http::AbstractResponse::Finished;
}

QByteArray headerOf(const OrvTestHttpServer::Request &request, const QByteArray &name)
{
    for (const auto &h : request.headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

} // namespace

class tst_HttpQhttpClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factory();
    void targetKeepsQuestionMarkAndPort();
    void cookiesPerClient();
    void postBodyAndStatus();
    void laterHeaderWinsAndAbortDoesNothing();
    void everyMethodFinishes_data();
    void everyMethodFinishes();
    void untrustedCertificateEndsExchange();
    void refusedConnectionIsAnError();
};

void tst_HttpQhttpClient::factory()
{
    QObject parent;
    QVERIFY(qobject_cast<Http::QHTTPClient *>(Http::ClientFactory::createClient(Http::ClientFactory::QHTTPBackend, &parent)));
}

void tst_HttpQhttpClient::targetKeepsQuestionMarkAndPort()
{
    OrvLogCapture log;
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(200, "OK", {}, "page"), ScriptedHttpServer::reply(200, "OK", {})};
    Http::QHTTPClient client;
    Http::AbstractResponse *response = client.get(Http::Request(server.url(QStringLiteral("/oauth/authorize"))));
    QCOMPARE(response->state(), Http::AbstractResponse::Running);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(server.seen.at(0).requestLine, QByteArray("GET /oauth/authorize? HTTP/1.1"));
    // The explicit port is where it went, and the Host field names it.
    QCOMPARE(server.seen.at(0).header("Host"), "127.0.0.1:" + QByteArray::number(server.serverPort()));
    QCOMPARE(response->readAll(), QByteArray("page"));
    QCOMPARE(response->readAll(), QByteArray("page"));

    Http::AbstractResponse *secret =
        client.get(Http::Request(server.url(QStringLiteral("/cb?code=1&token=HIDDEN1&session_key=HIDDEN2"))));
    QSignalSpy secretFinished(secret, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(secret, secretFinished));
    QCOMPARE(server.seen.at(1).requestLine, QByteArray("GET /cb?code=1&token=HIDDEN1&session_key=HIDDEN2 HTTP/1.1"));
    const QString all = log.lines().join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QLatin1String("QHTTP_CLIENT:")), qPrintable(all));
    QVERIFY(!all.contains(QLatin1String("HIDDEN")));
}

void tst_HttpQhttpClient::cookiesPerClient()
{
    OrvTestHttpServer server;
    QVERIFY(server.listen());
    OrvTestHttpServer::Reply login = OrvTestHttpServer::xml("<ok/>");
    login.headers = {{"Set-Cookie", "sid=31; Path=/"}, {"Set-Cookie", "lang=ru; Path=/"}};
    server.setReply(QStringLiteral("/login"), login);
    server.setReply(QStringLiteral("/feed"), "<feed/>");

    Http::QHTTPClient first;
    Http::QHTTPClient second;
    auto fetch = [](Http::QHTTPClient &client, const Http::Request &request) {
        Http::AbstractResponse *response = client.get(request);
        QSignalSpy finished(response, &Http::AbstractResponse::finished);
        const bool ok = waitFinished(response, finished);
        response->deleteLater();
        return ok;
    };
    QVERIFY(fetch(first, Http::Request(server.url(QStringLiteral("/login")))));
    QVERIFY(fetch(first, Http::Request(server.url(QStringLiteral("/feed")))));
    Http::Request own(server.url(QStringLiteral("/feed")));
    own.setHeader("Cookie", "mine=1");
    QVERIFY(fetch(first, own));
    QVERIFY(fetch(second, Http::Request(server.url(QStringLiteral("/feed")))));

    const QList<OrvTestHttpServer::Request> seen = server.requests();
    QCOMPARE(seen.size(), 4);
    const QByteArray cookies = headerOf(seen.at(1), "Cookie");
    QVERIFY2(cookies == "sid=31;lang=ru;" || cookies == "lang=ru;sid=31;", cookies.constData());
    QCOMPARE(headerOf(seen.at(2), "Cookie"), cookies);
    QVERIFY(headerOf(seen.at(3), "Cookie").isEmpty());
    QCOMPARE(first.cookiesForUrl(server.url(QStringLiteral("/x"))), cookies);
}

void tst_HttpQhttpClient::postBodyAndStatus()
{
    OrvTestHttpServer server;
    QVERIFY(server.listen());
    server.setReply(QStringLiteral("/form"), "<done/>", 201);
    Http::QHTTPClient client;
    Http::AbstractResponse *withBody = client.post(Http::Request(server.url(QStringLiteral("/form"))), "a=1&b=2");
    QSignalSpy finished(withBody, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(withBody, finished));
    QCOMPARE(withBody->httpStatusCode(), 201);
    QCOMPARE(withBody->methodString(), QByteArray("POST"));
    QVERIFY(withBody->readAll().contains("<done/>"));

    Http::AbstractResponse *missing = client.post(Http::Request(server.url(QStringLiteral("/none"))), QByteArray());
    QSignalSpy missingFinished(missing, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(missing, missingFinished));
    QCOMPARE(missing->httpStatusCode(), 404);
    QVERIFY(!missing->hasError());

    const QList<OrvTestHttpServer::Request> seen = server.requests();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).method, QByteArray("POST"));
    QCOMPARE(seen.at(0).body, QByteArray("a=1&b=2"));
    QVERIFY(seen.at(1).body.isEmpty());
}

void tst_HttpQhttpClient::laterHeaderWinsAndAbortDoesNothing()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(200, "OK", {"X-Answer: 1"}, "body")};
    Http::QHTTPClient client;
    Http::Request request(server.url(QStringLiteral("/")));
    request.setHeader("User-Agent", "first");
    request.setHeader("User-Agent", "second");
    Http::AbstractResponse *response = client.get(request);
    response->abort();
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(server.seen.at(0).count("User-Agent"), 1);
    QCOMPARE(server.seen.at(0).header("User-Agent"), QByteArray("second"));
    QCOMPARE(response->header("x-answer"), QByteArray("1"));
    QCOMPARE(response->readAll(), QByteArray("body"));
}

void tst_HttpQhttpClient::everyMethodFinishes_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("requestLine");
    QTest::newRow("PUT with a body") << int(Http::Put) << QByteArray("name=x") << QByteArray("PUT /item/1? HTTP/1.1");
    QTest::newRow("DELETE") << int(Http::Delete) << QByteArray() << QByteArray("DELETE /item/1? HTTP/1.1");
    // Nothing is sent, but the caller is not left waiting.
    QTest::newRow("unknown method fails") << 9 << QByteArray() << QByteArray();
}

void tst_HttpQhttpClient::everyMethodFinishes()
{
    QFETCH(int, method);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, requestLine);
    OrvLogCapture log;
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(200, "OK", {}, "done")};
    Http::QHTTPClient client;
    auto *response = new Http::QHTTPResponse(Http::Method(method), Http::Request(server.url(QStringLiteral("/item/1"))), &client);
    response->setData(body);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    response->start();
    QVERIFY(waitFinished(response, finished));
    if (requestLine.isEmpty()) {
        QVERIFY(response->hasError());
        QVERIFY(server.seen.isEmpty());
        QVERIFY(log.lines().join(QLatin1Char(' ')).contains(QLatin1String("Method unsupported")));
        return;
    }
    QVERIFY(!response->hasError());
    QCOMPARE(response->httpStatusCode(), 200);
    QCOMPARE(server.seen.size(), 1);
    QCOMPARE(server.seen.at(0).requestLine, requestLine);
    QCOMPARE(server.seen.at(0).body, body);
    QCOMPARE(response->readAll(), QByteArray("done"));
}

void tst_HttpQhttpClient::untrustedCertificateEndsExchange()
{
    SdpTestCa ca;
    if (!ca.generate())
        QSKIP(qPrintable(ca.errorString()));
    SdpSimulator server;
    SdpSimulator::PathReply ok;
    ok.body = "should not be read";
    server.setPathReply(QStringLiteral("/secure"), ok);
    QVERIFY(server.listenTls(ca.serverConfiguration(false)));
    Http::QHTTPClient client;
    QUrl url = server.rootUrl();
    url.setPath(QStringLiteral("/secure"));
    Http::AbstractResponse *response = client.get(Http::Request(url));
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QVERIFY(response->hasError());
    QVERIFY(response->readAll().isEmpty());
    QVERIFY(server.requests().isEmpty());
}

void tst_HttpQhttpClient::refusedConnectionIsAnError()
{
    RefusedPort refused;
    QVERIFY(refused.isValid());
    Http::QHTTPClient client;
    Http::AbstractResponse *response = client.get(Http::Request(refused.url(QStringLiteral("http"))));
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QVERIFY(response->hasError());
    QVERIFY(!response->errorString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_HttpQhttpClient)
#include "tst_httpqhttpclient.moc"
