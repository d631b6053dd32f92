#include "social/http/digestauthenticator.h"
#include "social/http/httpabstractresponse.h"
#include "social/http/httpauthenticationaccount.h"
#include "social/http/httpclientfactory.h"
#include "social/http/httpqnamclient.h"

#include "orvlogcapture.h"
#include "scriptedhttpserver.h"
#include "sdpsimulator.h"
#include "sdptestca.h"
#include "webpeer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QPointer>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const QByteArray DigestChallenge = "WWW-Authenticate: Digest realm=\"box\", nonce=\"n0nce\", qop=\"auth\", "
                                   "opaque=\"op\"";

// Waits for the one finished() of a response and checks no second follows
// the first before the event loop has run once more.
bool waitFinished(Http::AbstractResponse *response, QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(20000))
        return false;
    QCoreApplication::processEvents();
    return spy.size() == 1 && response->state() != Http::AbstractResponse::Running;
}

QByteArray htdigestLine(const QByteArray &user, const QByteArray &realm, const QByteArray &password)
{
    return user + ':' + realm + ':'
           + QCryptographicHash::hash(user + ':' + realm + ':' + password, QCryptographicHash::Md5).toHex() + '\n';
}

} // namespace

class tst_HttpQnamClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factory();
    void answersOneDigestChallenge();
    void secondChallengeGoesToCaller();
    void challengeWithoutAccountOrAnswer_data();
    void challengeWithoutAccountOrAnswer();
    void repeatsPostWithBody();
    void laterHeaderWins();
    void abortInFlight();
    void readAllOnceAndRedirectsNotFollowed();
    void cookiesPerClient();
    void untrustedCertificateEndsExchange();
    void logsNoSecrets();
    void apachePeer_data();
    void apachePeer();
    void lighttpdPeerPrefersSha256();
};

void tst_HttpQnamClient::factory()
{
    QObject parent;
    QVERIFY(qobject_cast<Http::QNAMClient *>(Http::ClientFactory::createClient(Http::ClientFactory::QNAMBackend, &parent)));
    QVERIFY(!Http::ClientFactory::createClient(Http::ClientFactory::Backend(2), &parent));
    QCOMPARE(parent.children().size(), 1);
}

void tst_HttpQnamClient::answersOneDigestChallenge()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(
                         401, "Unauthorized",
                         {"WWW-Authenticate: Basic realm=\"box\"", DigestChallenge, "Set-Cookie: sid=abc; Path=/; HttpOnly"}),
                     ScriptedHttpServer::reply(200, "OK", {}, "granted")};
    Http::AuthenticationAccount account;
    account.setUser(QStringLiteral("viewer"));
    account.setPassword(QStringLiteral("s3cret"));
    account.setAuthenticationType(Http::DigestAuthentication);
    Http::QNAMClient client;
    Http::Request request(server.url(QStringLiteral("/dir/index.html?a=1")));
    request.setAuthenticationAccount(&account);
    Http::AbstractResponse *response = client.get(request);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));

    QCOMPARE(response->httpStatusCode(), 200);
    QVERIFY(!response->hasError());
    QCOMPARE(response->state(), Http::AbstractResponse::Finished);
    QCOMPARE(response->readAll(), QByteArray("granted"));
    QCOMPARE(server.seen.size(), 2);
    QVERIFY(server.seen.at(0).header("Authorization").isEmpty());
    const ScriptedHttpServer::Seen &repeat = server.seen.at(1);
    QCOMPARE(repeat.requestLine, QByteArray("GET /dir/index.html?a=1 HTTP/1.1"));
    QCOMPARE(repeat.header("Cookie"), QByteArray("sid=abc"));

    // The answer is the one the authenticator gives for the same cnonce.
    const QByteArray authorization = repeat.header("Authorization");
    const auto items = DigestAuthenticator::parseParameters(authorization.mid(7));
    DigestAuthenticator check;
    check.parseHttpResponse({{"WWW-Authenticate", DigestChallenge.mid(18)}});
    check.setUser(QStringLiteral("viewer"));
    check.setPassword(QStringLiteral("s3cret"));
    check.setCnonce(items.value("cnonce"));
    QCOMPARE(authorization, check.calculateResponse("GET", request.url()));
    QCOMPARE(items.value("uri"), QByteArray("/dir/index.html?a=1"));
}

void tst_HttpQnamClient::secondChallengeGoesToCaller()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    const QByteArray challenge = ScriptedHttpServer::reply(401, "Unauthorized", {DigestChallenge}, "no");
    server.script = {challenge, challenge, challenge};
    Http::AuthenticationAccount account;
    account.setAuthenticationType(Http::DigestAuthentication);
    Http::QNAMClient client;
    Http::Request request(server.url(QStringLiteral("/")));
    request.setAuthenticationAccount(&account);
    Http::AbstractResponse *response = client.get(request);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(response->httpStatusCode(), 401);
    QVERIFY(response->hasError());
    QCOMPARE(server.seen.size(), 2);
}

void tst_HttpQnamClient::challengeWithoutAccountOrAnswer_data()
{
    QTest::addColumn<int>("type"); // -1: no account
    QTest::addColumn<QByteArray>("challenge");
    QTest::newRow("no account") << -1 << DigestChallenge;
    QTest::newRow("no authentication") << int(Http::NoAuthentication) << DigestChallenge;
    QTest::newRow("Basic only") << int(Http::DigestAuthentication) << QByteArray("WWW-Authenticate: Basic realm=\"b\"");
    QTest::newRow("SHA-512-256 only") << int(Http::DigestAuthentication)
                                      << QByteArray("WWW-Authenticate: Digest realm=\"b\", nonce=\"1\", "
                                                    "algorithm=SHA-512-256");
}

void tst_HttpQnamClient::challengeWithoutAccountOrAnswer()
{
    QFETCH(int, type);
    QFETCH(QByteArray, challenge);
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(401, "Unauthorized", {challenge}), ScriptedHttpServer::reply(200, "OK", {})};
    Http::AuthenticationAccount account;
    account.setAuthenticationType(Http::AuthenticationType(qMax(type, 0)));
    Http::QNAMClient client;
    Http::Request request(server.url(QStringLiteral("/x")));
    if (type >= 0)
        request.setAuthenticationAccount(&account);
    Http::AbstractResponse *response = client.get(request);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(response->httpStatusCode(), 401);
    QCOMPARE(server.seen.size(), 1);
}

void tst_HttpQnamClient::repeatsPostWithBody()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(401, "Unauthorized", {DigestChallenge}),
                     ScriptedHttpServer::reply(201, "Created", {}, "made")};
    Http::AuthenticationAccount account;
    account.setUser(QStringLiteral("u"));
    account.setAuthenticationType(Http::DigestAuthentication);
    Http::QNAMClient client;
    Http::Request request(server.url(QStringLiteral("/upload")));
    request.setAuthenticationAccount(&account);
    request.setHeader("Content-Type", "text/plain");
    Http::AbstractResponse *response = client.post(request, "the body");
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(response->httpStatusCode(), 201);
    QCOMPARE(server.seen.size(), 2);
    QCOMPARE(server.seen.at(1).requestLine, QByteArray("POST /upload HTTP/1.1"));
    QCOMPARE(server.seen.at(1).body, QByteArray("the body"));
    QVERIFY(server.seen.at(1).header("Authorization").contains("uri=\"/upload\""));
}

void tst_HttpQnamClient::laterHeaderWins()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(200, "OK", {})};
    Http::QNAMClient client;
    Http::Request request(server.url(QStringLiteral("/")));
    request.setHeader("User-Agent", "first");
    request.setHeader("user-agent", "second");
    QCOMPARE(request.header("User-Agent"), QByteArray("first"));
    QVERIFY(request.header("USER-AGENT").isNull());
    Http::AbstractResponse *response = client.get(request);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(server.seen.at(0).count("User-Agent"), 1);
    QCOMPARE(server.seen.at(0).header("User-Agent"), QByteArray("second"));
}

void tst_HttpQnamClient::abortInFlight()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {QByteArray()}; // never answers
    Http::QNAMClient client;
    Http::AbstractResponse *response = client.get(Http::Request(server.url(QStringLiteral("/hold"))));
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QTRY_COMPARE_WITH_TIMEOUT(server.seen.size(), 1, 20000);
    response->abort();
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(response->state(), Http::AbstractResponse::Aborted);
    QVERIFY(response->hasError());
}

void tst_HttpQnamClient::readAllOnceAndRedirectsNotFollowed()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(302, "Found", {"Location: /elsewhere"}, "moved")};
    Http::QNAMClient client;
    Http::AbstractResponse *response = client.get(Http::Request(server.url(QStringLiteral("/"))));
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(response->httpStatusCode(), 302);
    QCOMPARE(response->header("location"), QByteArray("/elsewhere"));
    QCOMPARE(response->readAll(), QByteArray("moved"));
    QCOMPARE(response->readAll(), QByteArray());
    QCOMPARE(server.seen.size(), 1);
}

void tst_HttpQnamClient::cookiesPerClient()
{
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(200, "OK", {"Set-Cookie: session=42; Path=/"}),
                     ScriptedHttpServer::reply(200, "OK", {}), ScriptedHttpServer::reply(200, "OK", {})};
    Http::QNAMClient first;
    Http::QNAMClient second;
    for (Http::QNAMClient *client : {&first, &first, &second}) {
        Http::AbstractResponse *response = client->get(Http::Request(server.url(QStringLiteral("/p"))));
        QSignalSpy finished(response, &Http::AbstractResponse::finished);
        QVERIFY(waitFinished(response, finished));
        response->deleteLater();
    }
    QCOMPARE(server.seen.size(), 3);
    QCOMPARE(server.seen.at(1).header("Cookie"), QByteArray("session=42"));
    QVERIFY(server.seen.at(2).header("Cookie").isEmpty());
}

void tst_HttpQnamClient::untrustedCertificateEndsExchange()
{
    SdpTestCa ca;
    if (!ca.generate())
        QSKIP(qPrintable(ca.errorString()));
    SdpSimulator server;
    SdpSimulator::PathReply ok;
    ok.body = "should not be read";
    server.setPathReply(QStringLiteral("/secure"), ok);
    QVERIFY(server.listenTls(ca.serverConfiguration(false)));
    Http::QNAMClient client;
    QUrl url = server.rootUrl();
    url.setPath(QStringLiteral("/secure"));
    Http::AbstractResponse *response = client.get(Http::Request(url));
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QVERIFY(response->hasError());
    QCOMPARE(response->httpStatusCode(), 0);
    QVERIFY(response->readAll().isEmpty());
}

void tst_HttpQnamClient::logsNoSecrets()
{
    OrvLogCapture log;
    ScriptedHttpServer server;
    QVERIFY(server.start());
    server.script = {ScriptedHttpServer::reply(200, "OK", {})};
    Http::QNAMClient client;
    Http::AbstractResponse *response =
        client.get(Http::Request(server.url(QStringLiteral("/cb?access_token=TOPSECRET&oauth_verifier=VERIFY9&x=1"))));
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    const QString all = log.lines().join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QLatin1String("GET:")), qPrintable(all));
    QVERIFY(all.contains(QLatin1String("x=1")));
    QVERIFY(!all.contains(QLatin1String("TOPSECRET")));
    QVERIFY(!all.contains(QLatin1String("VERIFY9")));
}

void tst_HttpQnamClient::apachePeer_data()
{
    QTest::addColumn<QByteArray>("qop");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("requests");
    const QString mufasa = QStringLiteral("Mufasa");
    QTest::newRow("qop auth") << QByteArray("auth") << mufasa << QStringLiteral("Circle Of Life") << 200 << 2;
    QTest::newRow("wrong password") << QByteArray("auth") << mufasa << QStringLiteral("wrong") << 401 << 2;
    // The user file holds UTF-8, as htdigest writes what the terminal typed.
    QTest::newRow("Cyrillic user and password")
        << QByteArray("auth") << QStringLiteral("Иван") << QStringLiteral("пароль") << 200 << 2;
    QTest::newRow("Cyrillic password of the same length")
        << QByteArray("auth") << QStringLiteral("Иван") << QStringLiteral("секрет") << 401 << 2;
}

void tst_HttpQnamClient::apachePeer()
{
    QFETCH(QByteArray, qop);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(int, requests);
    const QString modules = QStringLiteral("/usr/lib/apache2/modules/");
    if (!QFile::exists(QStringLiteral("/usr/sbin/apache2")) || !QFile::exists(modules + "mod_auth_digest.so"))
        QSKIP("apache2 is not installed (scripts/deps.sh)");

    WebPeer peer;
    const QByteArray dir = peer.folder().toUtf8();
    QVERIFY(QDir(peer.folder()).mkdir(QStringLiteral("htdocs")));
    QFile::setPermissions(peer.folder() + "/htdocs", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                         | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QVERIFY(peer.writeFile(QStringLiteral("htdocs/index.txt"), "behind digest\n"));
    QVERIFY(peer.writeFile(QStringLiteral("htdigest"),
                           htdigestLine("Mufasa", "orv test", "Circle Of Life")
                               + htdigestLine(QStringLiteral("Иван").toUtf8(), "orv test", QStringLiteral("пароль").toUtf8())));
    QByteArray conf;
    conf += "ServerRoot \"" + dir + "\"\nServerName 127.0.0.1\nListen 127.0.0.1:" + QByteArray::number(peer.port())
            + "\nPidFile \"" + dir + "/httpd.pid\"\nDefaultRuntimeDir \"" + dir + "\"\nMutex file:" + dir
            + " default\nErrorLog \"" + dir + "/error.log\"\nLogLevel warn\nCustomLog \"" + dir + "/access.log\" \"%m %U %>s\"\n";
    if (::geteuid() == 0)
        conf += "User nobody\nGroup nogroup\n";
    for (const char *module : {"mpm_event", "authn_core", "authn_file", "authz_core", "authz_user", "auth_digest"})
        conf += "LoadModule " + QByteArray(module) + "_module " + modules.toUtf8() + "mod_" + module + ".so\n";
    conf += "DocumentRoot \"" + dir + "/htdocs\"\n<Directory \"" + dir
            + "/htdocs\">\n  AuthType Digest\n  AuthName \"orv test\"\n  AuthDigestDomain /\n"
              "  AuthDigestProvider file\n  AuthUserFile \""
            + dir + "/htdigest\"\n  AuthDigestQop " + qop + "\n  Require valid-user\n</Directory>\n";
    QVERIFY(peer.writeFile(QStringLiteral("httpd.conf"), conf));
    QVERIFY2(peer.start(QStringLiteral("/usr/sbin/apache2"),
                        {QStringLiteral("-X"), QStringLiteral("-f"), peer.folder() + "/httpd.conf"}),
             peer.output().constData());

    Http::AuthenticationAccount account;
    account.setUser(user);
    account.setPassword(password);
    account.setAuthenticationType(Http::DigestAuthentication);
    Http::QNAMClient client;
    Http::Request request(QUrl(QStringLiteral("http://127.0.0.1:%1/index.txt").arg(peer.port())));
    request.setAuthenticationAccount(&account);
    Http::AbstractResponse *response = client.get(request);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QVERIFY2(response->httpStatusCode() == status,
             qPrintable(QStringLiteral("status %1: %2").arg(response->httpStatusCode()).arg(response->errorString())));
    if (status == 200)
        QCOMPARE(response->readAll(), QByteArray("behind digest\n"));
    // One challenge and one answer: a refused answer is not tried again.
    const auto logged = [&peer] {
        QFile log(peer.folder() + "/access.log");
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    };
    QTRY_COMPARE_WITH_TIMEOUT(logged(), requests, 10000);
}

void tst_HttpQnamClient::lighttpdPeerPrefersSha256()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/lighttpd")))
        QSKIP("lighttpd is not installed (scripts/deps.sh)");
    WebPeer peer;
    const QByteArray dir = peer.folder().toUtf8();
    QVERIFY(QDir(peer.folder()).mkdir(QStringLiteral("htdocs")));
    QFile::setPermissions(peer.folder() + "/htdocs", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                         | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QVERIFY(peer.writeFile(QStringLiteral("htdocs/index.txt"), "lighttpd digest\n"));
    QVERIFY(peer.writeFile(QStringLiteral("users"), "Mufasa:Circle of Life\n"));
    QByteArray conf = "server.document-root = \"" + dir
                      + "/htdocs\"\nserver.bind = \"127.0.0.1\"\nserver.port = " + QByteArray::number(peer.port())
                      + "\nserver.modules = (\"mod_auth\", \"mod_authn_file\")\n"
                        "auth.backend = \"plain\"\nauth.backend.plain.userfile = \""
                      + dir
                      + "/users\"\nauth.require = (\"\" => (\"method\" => \"digest\", \"realm\" => \"orv test\", "
                        "\"require\" => \"valid-user\", \"algorithm\" => \"MD5|SHA-256\"))\n";
    if (::geteuid() == 0)
        conf += "server.username = \"nobody\"\nserver.groupname = \"nogroup\"\n";
    QVERIFY(peer.writeFile(QStringLiteral("lighttpd.conf"), conf));
    QVERIFY2(peer.start(QStringLiteral("/usr/sbin/lighttpd"),
                        {QStringLiteral("-D"), QStringLiteral("-f"), peer.folder() + "/lighttpd.conf"}),
             peer.output().constData());
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/index.txt").arg(peer.port()));

    // The challenge as the server sends it: the answer takes SHA-256.
    Http::QNAMClient client;
    Http::AbstractResponse *plain = client.get(Http::Request(url));
    QSignalSpy plainFinished(plain, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(plain, plainFinished));
    QCOMPARE(plain->httpStatusCode(), 401);
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(plain->headers());
    const QByteArray answer = authenticator.calculateResponse("GET", url);
    QVERIFY2(answer.contains("algorithm=SHA-256"), plain->header("WWW-Authenticate").constData());

    Http::AuthenticationAccount account;
    account.setUser(QStringLiteral("Mufasa"));
    account.setPassword(QStringLiteral("Circle of Life"));
    account.setAuthenticationType(Http::DigestAuthentication);
    Http::Request request(url);
    request.setAuthenticationAccount(&account);
    Http::AbstractResponse *response = client.get(request);
    QSignalSpy finished(response, &Http::AbstractResponse::finished);
    QVERIFY(waitFinished(response, finished));
    QCOMPARE(response->httpStatusCode(), 200);
    QCOMPARE(response->readAll(), QByteArray("lighttpd digest\n"));
}

QTEST_GUILESS_MAIN(tst_HttpQnamClient)
#include "tst_httpqnamclient.moc"
