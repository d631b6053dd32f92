#include "social/networks/orvtwitterauthorization.h"

#include "core/json.h"
#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The OAuth parameters of a header value, decoded, in header order.
QList<QPair<QString, QString>> headerParameters(const QByteArray &header)
{
    QList<QPair<QString, QString>> pairs;
    static const QRegularExpression pair(QStringLiteral("([a-z_]+)=\"([^\"]*)\""));
    QRegularExpressionMatchIterator it = pair.globalMatch(QString::fromLatin1(header));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        pairs.append({match.captured(1), OrvSocial::decode(match.captured(2).toLatin1())});
    }
    return pairs;
}

QString headerValue(const QByteArray &header, const QString &name)
{
    for (const auto &pair : headerParameters(header)) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

} // namespace

class tst_OrvTwitterAuthorization : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void rfc5849Signature_data();
    void rfc5849Signature();
    void headerLayout();
    void login_data();
    void login();
    void verifier_data();
    void verifier();

private:
    SocialProvider m_provider;
};

void tst_OrvTwitterAuthorization::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
}

void tst_OrvTwitterAuthorization::cleanup()
{
    orv_unfreezeTime();
    m_provider.clearRequests();
}

void tst_OrvTwitterAuthorization::rfc5849Signature_data()
{
    QTest::addColumn<bool>("withVersion");
    QTest::addColumn<QByteArray>("expected");
    // The example of RFC 5849, section 1.2, without and with oauth_version.
    QTest::newRow("section 1.2") << false << QByteArray("MdpQcU8iPSUjWoN/UDMsK2sui9I=");
    QTest::newRow("with version") << true << QByteArray("1IAE9RzK+DqSqVTdQ/0zWANXVzs=");
}

void tst_OrvTwitterAuthorization::rfc5849Signature()
{
    QFETCH(bool, withVersion);
    QFETCH(QByteArray, expected);
    OrvSocial::QueryItems oauth{{QStringLiteral("oauth_consumer_key"), QStringLiteral("dpf43f3p2l4k3l03")},
                                {QStringLiteral("oauth_token"), QStringLiteral("nnch734d00sl2jdk")},
                                {QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")},
                                {QStringLiteral("oauth_timestamp"), QStringLiteral("137131202")},
                                {QStringLiteral("oauth_nonce"), QStringLiteral("chapoH")}};
    if (withVersion)
        oauth.append({QStringLiteral("oauth_version"), QStringLiteral("1.0")});
    const QUrl url(QStringLiteral("http://photos.example.net/photos?file=vacation.jpg&size=original"));
    const QByteArray header = OrvTwitterAuthorization::authorizationHeader(
        "GET", url, {}, oauth, QStringLiteral("kd94hf93k423kf44"), QStringLiteral("pfkkdhi9sl3r4s00"));
    QCOMPARE(headerValue(header, QStringLiteral("oauth_signature")).toLatin1(), expected);
    // The query items are signed but not repeated in the header.
    QVERIFY(!header.contains("file="));
    QVERIFY(header.contains("oauth_signature=\"" + QUrl::toPercentEncoding(QString::fromLatin1(expected)) + '"'));
}

void tst_OrvTwitterAuthorization::headerLayout()
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    OrvTwitterAuthorization login;
    login.setClientId(QStringLiteral("key"));
    login.setClientSecret(QStringLiteral("se/cret"));
    const QUrl url(QStringLiteral("https://api.invalid/1.1/statuses/update.json?status=a%2Bb"));
    const QByteArray first = login.createPostRequest(url).rawHeader("Authorization");
    const QByteArray second = login.createPostRequest(url).rawHeader("Authorization");
    QVERIFY(first.startsWith("OAuth "));
    QStringList names;
    for (const auto &pair : headerParameters(first))
        names << pair.first;
    QCOMPARE(names, (QStringList{"oauth_consumer_key", "oauth_nonce", "oauth_signature", "oauth_signature_method",
                                 "oauth_timestamp", "oauth_version"}));
    QCOMPARE(headerValue(first, QStringLiteral("oauth_timestamp")), QStringLiteral("1900000000"));
    QCOMPARE(headerValue(second, QStringLiteral("oauth_timestamp")), QStringLiteral("1900000000"));
    QVERIFY(headerValue(first, QStringLiteral("oauth_nonce")) != headerValue(second, QStringLiteral("oauth_nonce")));
    // No token yet: the key is the consumer secret and "&".
    const OrvSocial::QueryItems signedPairs{
        {QStringLiteral("oauth_consumer_key"), QStringLiteral("key")},
        {QStringLiteral("oauth_nonce"), headerValue(first, QStringLiteral("oauth_nonce"))},
        {QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")},
        {QStringLiteral("oauth_timestamp"), QStringLiteral("1900000000")},
        {QStringLiteral("oauth_version"), QStringLiteral("1.0")},
        {QStringLiteral("status"), QStringLiteral("a+b")}};
    QCOMPARE(headerValue(first, QStringLiteral("oauth_signature")).toLatin1(),
             OrvTwitterAuthorization::signature("POST", url, signedPairs, QStringLiteral("se/cret"), QString()));
    QCOMPARE(OrvTwitterAuthorization::signature("POST", url, signedPairs, QStringLiteral("se/cret"), QString()),
             OrvSocial::hmacSha1("se%2Fcret&",
                                 "POST&https%3A%2F%2Fapi.invalid%2F1.1%2Fstatuses%2Fupdate.json&"
                                     + OrvSocial::encode(OrvSocial::queryItemsToString(
                                         {{"oauth_consumer_key", "key"},
                                          {"oauth_nonce", headerValue(first, QStringLiteral("oauth_nonce"))},
                                          {"oauth_signature_method", "HMAC-SHA1"},
                                          {"oauth_timestamp", "1900000000"},
                                          {"oauth_version", "1.0"},
                                          {"status", "a%2Bb"}},
                                         QStringLiteral("="), QStringLiteral("&")))));
    login.deserialize(QStringLiteral("1&tok&sec&0"));
    QCOMPARE(headerValue(login.createGetRequest(url).rawHeader("Authorization"), QStringLiteral("oauth_token")),
             QStringLiteral("tok"));
}

void tst_OrvTwitterAuthorization::login_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::newRow("access token") << "pa ss+&=word" << 0;
    QTest::newRow("wrong password") << "wrong" << 4;
}

void tst_OrvTwitterAuthorization::login()
{
    QFETCH(QString, password);
    QFETCH(int, code);
    SocialProvider::OAuth1Login script;
    m_provider.serveOAuth1Login(script);
    OrvNetworkAccessManager manager;
    OrvTwitterAuthorization login;
    login.setNetworkManager(&manager);
    login.setApiHost(m_provider.authority());
    login.setClientId(QStringLiteral("consumer key"));
    login.setClientSecret(QStringLiteral("consumer/secret+"));
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorize(script.user, password);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 30000);
    QCOMPARE(completed.first().first().toInt(), code);

    const QList<SdpSimulator::Request> sent = m_provider.requests();
    QStringList legs;
    for (const SdpSimulator::Request &request : sent)
        legs << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    QStringList expected{"POST /oauth/request_token", "GET /oauth/authorize", "POST /oauth/authorize"};
    if (code == 0)
        expected << "POST /oauth/access_token";
    QCOMPARE(legs, expected);
    QVERIFY(headerValue(sent.at(0).header("Authorization"), QStringLiteral("oauth_token")).isEmpty());
    QCOMPARE(headerValue(sent.at(1).header("Authorization"), QStringLiteral("oauth_token")), QStringLiteral("RT1"));
    const SdpSimulator::Request &form = sent.at(2);
    QCOMPARE(form.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(SocialProvider::formValue(form, QStringLiteral("session[password]")), password);
    QCOMPARE(SocialProvider::formValue(form, QStringLiteral("authenticity_token")), QStringLiteral("at+1/2"));
    QVERIFY(!form.body.contains("cancel"));
    if (code == 0) {
        QCOMPARE(sent.at(3).body, QByteArray("oauth_verifier=VER1"));
        QCOMPARE(login.serialize().toString(), QStringLiteral("1234567890123456789&1234567890123456789-AT&AS1&0"));
    } else {
        QVERIFY(!login.isActive());
    }

    // Every leg's signature as oauthlib computes it.
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import oauthlib")});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        QSKIP("python3-oauthlib is not installed");
    QVariantList requests;
    const QStringList tokenSecrets{QString(), QStringLiteral("RS/1+"), QStringLiteral("RS/1+"), QStringLiteral("RS/1+")};
    for (int i = 0; i < sent.size(); ++i) {
        const SdpSimulator::Request &request = sent.at(i);
        QUrl uri = m_provider.url(request.path);
        uri.setQuery(QString::fromLatin1(request.rawQuery), QUrl::StrictMode);
        requests.append(QVariantMap{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                                    {QStringLiteral("uri"), uri.toString(QUrl::FullyEncoded)},
                                    {QStringLiteral("authorization"), QString::fromLatin1(request.header("Authorization"))},
                                    {QStringLiteral("content_type"), QString::fromLatin1(request.header("Content-Type"))},
                                    {QStringLiteral("body"), QString::fromUtf8(request.body)},
                                    {QStringLiteral("consumer_secret"), QStringLiteral("consumer/secret+")},
                                    {QStringLiteral("token_secret"), tokenSecrets.at(i)}});
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORV_OAUTH1_CHECK)});
    QVERIFY(python.waitForStarted(30000));
    python.write(QtJson::Json::serialize(requests));
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    const QString verdict = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    if (verdict.isEmpty())
        QFAIL(python.readAllStandardError().constData());
    QCOMPARE(verdict, QStringList(QVector<QString>(sent.size(), QStringLiteral("ok")).toList()).join(QLatin1Char('\n')));
}

void tst_OrvTwitterAuthorization::verifier_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in a link") << "<a href=\"https://c.invalid/?oauth_token=a&oauth_verifier=V1\">" << "V1";
    QTest::newRow("before ampersand") << "oauth_verifier=V2&x=1" << "V2";
    QTest::newRow("before tag end") << "oauth_verifier=V3>" << "V3";
    QTest::newRow("empty run") << "oauth_verifier=\"" << QString();
    QTest::newRow("absent") << "<code>1234</code>" << QString();
}

void tst_OrvTwitterAuthorization::verifier()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    QCOMPARE(OrvTwitterAuthorization::verifier(page), expected);
}

QTEST_GUILESS_MAIN(tst_OrvTwitterAuthorization)
#include "tst_orvtwitterauthorization.moc"
