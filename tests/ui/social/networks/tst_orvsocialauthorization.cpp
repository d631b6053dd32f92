#include "social/networks/orvsocialauthorization.h"

#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"
#include "orvlogcapture.h"

#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkCookieJar>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// A login that starts at one address and records how its answers were
// dispatched.
class ProbeLogin : public OrvSocialAuthorization
{
public:
    QUrl start;
    QList<int> processed;
    QList<int> unknown;
    QList<QUrl> redirectUris;
    QString passwordWhileRunning;

    using OrvSocialAuthorization::authorize;
    using OrvSocialAuthorization::password;
    using OrvSocialAuthorization::setRedirectUri;

protected:
    QNetworkReply *authorize() override
    {
        passwordWhileRunning = password();
        return get(createGetRequest(start));
    }
    void processReply(QNetworkReply *reply) override
    {
        processed.append(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        emitAuthorizationCompleted(NoError);
    }
    void processUnknownReplyCode(int status, QNetworkReply *reply) override
    {
        unknown.append(status);
        OrvSocialAuthorization::processUnknownReplyCode(status, reply);
    }
    void processRedirectUri(const QUrl &location) override
    {
        redirectUris.append(location);
        emitAuthorizationCompleted(NoError);
    }
};

} // namespace

class tst_OrvSocialAuthorization : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void serialize_data();
    void serialize();
    void deserialize_data();
    void deserialize();
    void tokenValidity();
    void clearKeepsClientSettings();
    void baseRefreshReportsAtOnce();
    void dispatch_data();
    void dispatch();
    void withoutManagerNothingIsSent();
    void refusedRedirectLogsNoSecret_data();
    void refusedRedirectLogsNoSecret();

private:
    SocialProvider m_provider;
};

void tst_OrvSocialAuthorization::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
}

void tst_OrvSocialAuthorization::cleanup()
{
    orv_unfreezeTime();
    m_provider.clearRequests();
}

void tst_OrvSocialAuthorization::serialize_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<uint>("end");
    QTest::newRow("empty secret") << "u1&tok&&0"
                                  << "u1"
                                  << "tok" << QString() << 0u;
    QTest::newRow("all set") << "42&t&s&4000000000"
                             << "42"
                             << "t"
                             << "s" << 4000000000u;
    QTest::newRow("empty account") << "&&&0" << QString() << QString() << QString() << 0u;
}

void tst_OrvSocialAuthorization::serialize()
{
    QFETCH(QString, data);
    QFETCH(QString, userId);
    QFETCH(QString, token);
    QFETCH(QString, secret);
    QFETCH(uint, end);
    OrvSocialAuthorization login;
    login.deserialize(data);
    QCOMPARE(login.userId(), userId);
    QCOMPARE(login.tokenKey(), token);
    QCOMPARE(login.tokenSecret(), secret);
    QCOMPARE(login.tokenEndTime(), end);
    QCOMPARE(login.serialize().toString(), data);
}

void tst_OrvSocialAuthorization::deserialize_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("expected");
    const QString before = QStringLiteral("old&oldtok&olds&7");
    QTest::newRow("invalid variant") << QVariant() << before;
    QTest::newRow("three parts") << QVariant(QStringLiteral("a&b&c")) << before;
    QTest::newRow("end not a number") << QVariant(QStringLiteral("a&b&c&x")) << "a&b&c&0";
    QTest::newRow("negative end") << QVariant(QStringLiteral("a&b&c&-5")) << "a&b&c&0";
    QTest::newRow("fifth part ignored") << QVariant(QStringLiteral("a&b&c&5&extra")) << "a&b&c&5";
}

void tst_OrvSocialAuthorization::deserialize()
{
    QFETCH(QVariant, data);
    QFETCH(QString, expected);
    OrvSocialAuthorization login;
    login.deserialize(QStringLiteral("old&oldtok&olds&7"));
    login.deserialize(data);
    QCOMPARE(login.serialize().toString(), expected);
}

void tst_OrvSocialAuthorization::tokenValidity()
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC);
    orv_freezeTime(now);
    OrvSocialAuthorization login;
    login.deserialize(QStringLiteral("u&t&&0"));
    QVERIFY(login.isActive());
    QVERIFY(login.isValidToken());
    login.deserialize(QStringLiteral("u&t&&1900000000"));
    QVERIFY(login.isValidToken());
    login.deserialize(QStringLiteral("u&t&&1899999999"));
    QVERIFY(!login.isValidToken());
    login.deserialize(QStringLiteral("u&&&0"));
    QVERIFY(!login.isActive());
}

void tst_OrvSocialAuthorization::clearKeepsClientSettings()
{
    OrvNetworkAccessManager manager;
    QNetworkCookieJar *jar = manager.cookieJar();
    jar->setCookiesFromUrl({QNetworkCookie("session", "1")}, m_provider.url(QStringLiteral("/")));
    ProbeLogin login;
    login.setNetworkManager(&manager);
    login.setClientId(QStringLiteral("client"));
    login.deserialize(QStringLiteral("u&t&s&9"));
    login.clear();
    QCOMPARE(login.serialize().toString(), QStringLiteral("&&&0"));
    QCOMPARE(login.networkManager(), &manager);
    QVERIFY(manager.cookieJar() != jar);
    QVERIFY(manager.cookieJar()->cookiesForUrl(m_provider.url(QStringLiteral("/"))).isEmpty());
}

void tst_OrvSocialAuthorization::baseRefreshReportsAtOnce()
{
    OrvSocialAuthorization login;
    int codeSeen = -1;
    bool returned = false;
    connect(&login, &OrvSocialAuthorization::tokenRefreshCompleted, this, [&](int code) {
        QVERIFY(!returned);
        codeSeen = code;
    });
    QVERIFY(!login.refreshToken());
    returned = true;
    QCOMPARE(codeSeen, int(OrvSocialAuthorization::TokenIsNotRefreshed));
    QCOMPARE(login.lastErrorCode(), int(OrvSocialAuthorization::TokenIsNotRefreshed));
}

void tst_OrvSocialAuthorization::dispatch_data()
{
    // Each answer: "path status [location]"; in a location "$" is this
    // provider's https origin and "$http" the same origin over http.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<QList<int>>("processed");
    QTest::addColumn<QList<int>>("unknown");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("redirectUri");

    QTest::newRow("200") << QStringList{"/start 200"} << QStringList{"/start"} << QList<int>{200} << QList<int>{} << 0
                         << QString();
    QTest::newRow("400 is read") << QStringList{"/start 400"} << QStringList{"/start"} << QList<int>{400} << QList<int>{} << 0
                                 << QString();
    QTest::newRow("303 not followed") << QStringList{"/start 303 /next", "/next 200"} << QStringList{"/start"} << QList<int>{}
                                      << QList<int>{303} << 1 << QString();
    QTest::newRow("500") << QStringList{"/start 500"} << QStringList{"/start"} << QList<int>{} << QList<int>{500} << 1
                         << QString();
    QTest::newRow("302 relative") << QStringList{"/start 302 next", "/next 200"} << QStringList{"/start", "/next"}
                                  << QList<int>{200} << QList<int>{} << 0 << QString();
    QTest::newRow("301 then 307") << QStringList{"/start 301 $/mid", "/mid 307 /next", "/next 200"}
                                  << QStringList{"/start", "/mid", "/next"} << QList<int>{200} << QList<int>{} << 0 << QString();
    QTest::newRow("redirect to http refused") << QStringList{"/start 302 $http/next", "/next 200"} << QStringList{"/start"}
                                              << QList<int>{} << QList<int>{} << 1 << QString();
    QStringList ten;
    QStringList tenVisited;
    QStringList eleven;
    QStringList elevenVisited;
    for (int hop = 0; hop <= OrvSocialAuthorization::MaxRedirects; ++hop) {
        ten << QStringLiteral("/r%1 302 /r%2").arg(hop).arg(hop + 1);
        eleven << QStringLiteral("/r%1 302 /r%2").arg(hop).arg(hop + 1);
        tenVisited << QStringLiteral("/r%1").arg(hop);
        elevenVisited << QStringLiteral("/r%1").arg(hop);
    }
    ten.last() = QStringLiteral("/r%1 200").arg(OrvSocialAuthorization::MaxRedirects);
    eleven << QStringLiteral("/r%1 200").arg(OrvSocialAuthorization::MaxRedirects + 1);
    QTest::newRow("ten hops followed") << ten << tenVisited << QList<int>{200} << QList<int>{} << 0 << QString();
    QTest::newRow("eleventh hop refused") << eleven << elevenVisited << QList<int>{} << QList<int>{} << 1 << QString();
    QTest::newRow("redirect uri ends the flow")
        << QStringList{"/start 302 $/callback/done#access_token=T1&user_id=5", "/callback/done 200"} << QStringList{"/start"}
        << QList<int>{} << QList<int>{} << 0 << "/callback/done#access_token=T1&user_id=5";
}

void tst_OrvSocialAuthorization::dispatch()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, visited);
    QFETCH(QList<int>, processed);
    QFETCH(QList<int>, unknown);
    QFETCH(int, code);
    QFETCH(QString, redirectUri);

    const QString origin = m_provider.url(QString()).toString(QUrl::StripTrailingSlash);
    QString plainOrigin = origin;
    plainOrigin.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    for (const QString &answer : answers) {
        const QStringList parts = answer.split(QLatin1Char(' '));
        const int status = parts.at(1).toInt();
        if (parts.size() > 2) {
            QString location = parts.at(2);
            location.replace(QStringLiteral("$http"), plainOrigin).replace(QStringLiteral("$"), origin);
            m_provider.setRedirect(parts.at(0), location.toUtf8(), status);
        } else {
            m_provider.setJson(parts.at(0), "{}", status);
        }
    }

    OrvNetworkAccessManager manager;
    ProbeLogin login;
    login.setNetworkManager(&manager);
    login.start = m_provider.url(answers.first().section(QLatin1Char(' '), 0, 0));
    login.setRedirectUri(m_provider.url(QStringLiteral("/callback")));
    OrvLogCapture capture;
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorize(QStringLiteral("user@example.invalid"), QStringLiteral("secret-pw"));
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
    QVERIFY2(completed.first().first().toInt() == code, qPrintable(capture.lines().join("\n")));
    QCOMPARE(login.lastErrorCode(), code);
    QCOMPARE(login.processed, processed);
    QCOMPARE(login.unknown, unknown);
    QCOMPARE(login.passwordWhileRunning, QStringLiteral("secret-pw"));
    QVERIFY(login.password().isEmpty());
    if (redirectUri.isEmpty())
        QVERIFY(login.redirectUris.isEmpty());
    else
        QCOMPARE(login.redirectUris, QList<QUrl>{QUrl(origin + redirectUri)});

    QStringList paths;
    for (const SdpSimulator::Request &request : m_provider.requests()) {
        paths << request.path;
        QCOMPARE(request.header("User-Agent"), QByteArray(OrvSocialAuthorization::UserAgent));
    }
    QCOMPARE(paths, visited);
}

void tst_OrvSocialAuthorization::withoutManagerNothingIsSent()
{
    ProbeLogin login;
    login.start = m_provider.url(QStringLiteral("/start"));
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    QVERIFY(!login.get(QNetworkRequest(login.start)));
    QVERIFY(!login.post(QNetworkRequest(login.start), "x"));
    login.authorize(QStringLiteral("u"), QStringLiteral("p"));
    QCOMPARE(completed.size(), 0);
    QVERIFY(m_provider.requests().isEmpty());
}

void tst_OrvSocialAuthorization::refusedRedirectLogsNoSecret_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("shown");
    QTest::newRow("implicit grant fragment")
        << QByteArray("$http/next#access_token=TOKEN-VALUE&expires_in=86400") << "/next#access_token=*****&expires_in=86400";
    QTest::newRow("query and fragment") << QByteArray("$http/next?state=s1&token=TOKEN-VALUE#refresh_token=TOKEN-VALUE")
                                        << "/next?state=s1&token=*****#refresh_token=*****";
    QTest::newRow("user information") << QByteArray("http://user:TOKEN-VALUE@127.0.0.1:9/next")
                                      << "http://user:*****@127.0.0.1:9/next";
}

void tst_OrvSocialAuthorization::refusedRedirectLogsNoSecret()
{
    QFETCH(QByteArray, location);
    QFETCH(QString, shown);
    QString plainOrigin = m_provider.url(QString()).toString(QUrl::StripTrailingSlash);
    plainOrigin.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    m_provider.setRedirect(QStringLiteral("/start"), location.replace("$http", plainOrigin.toUtf8()), 302);

    OrvNetworkAccessManager manager;
    ProbeLogin login;
    login.setNetworkManager(&manager);
    login.start = m_provider.url(QStringLiteral("/start"));
    OrvLogCapture capture;
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorize(QStringLiteral("u"), QStringLiteral("p"));
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
    QCOMPARE(completed.first().first().toInt(), int(OrvSocialAuthorization::AuthorizationError));
    const QStringList lines = capture.lines();
    const auto refused = std::find_if(lines.cbegin(), lines.cend(),
                                      [](const QString &line) { return line.contains(QLatin1String("redirect refused")); });
    QVERIFY2(refused != lines.cend(), qPrintable(lines.join("\n")));
    QVERIFY2(refused->contains(shown), qPrintable(*refused));
    QVERIFY2(!lines.join("\n").contains(QLatin1String("TOKEN-VALUE")), qPrintable(lines.join("\n")));
}

QTEST_GUILESS_MAIN(tst_OrvSocialAuthorization)
#include "tst_orvsocialauthorization.moc"
