#include "social/http/digestauthenticator.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrl>
#include <QtTest/QTest>

using Http::HeaderList;

namespace {

// The value of one item of an Authorization header, quotes removed.
QByteArray item(const QByteArray &header, const QByteArray &key)
{
    if (!header.startsWith("Digest "))
        return QByteArray();
    return DigestAuthenticator::parseParameters(header.mid(7)).value(key);
}

HeaderList challenge(const QByteArray &value)
{
    return {{"WWW-Authenticate", value}};
}

} // namespace

class tst_DigestAuthenticator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void publishedVectors_data();
    void publishedVectors();
    void choosesAnswerableChallenge_data();
    void choosesAnswerableChallenge();
    void withoutQopUsesShortForm();
    void quotesValuesAndRefusesControlCharacters();
    void countsAnswersAndKeepsRealm();
    void digestUri_data();
    void digestUri();
    void freshClientNonces();
    void parsesParameterQuirks();
    void unicodeCredentials_data();
    void unicodeCredentials();
};

void tst_DigestAuthenticator::publishedVectors_data()
{
    QTest::addColumn<QByteArray>("challengeValue");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("cnonce");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("algorithm");

    QTest::newRow("RFC 2617 3.5") << QByteArray(
        "Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
        "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"")
                                  << QStringLiteral("Circle Of Life") << QByteArray("0a4f113b")
                                  << QByteArray("6629fae49393a05397450978507c4ef1") << QByteArray();
    // The qop list with a blank after the comma must still offer "auth".
    const QByteArray rfc7616 = "realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=%1, "
                               "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
                               "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"";
    const QByteArray cnonce = "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ";
    QTest::newRow("RFC 7616 3.9.1 MD5") << "Digest " + QByteArray(rfc7616).replace("%1", "MD5")
                                        << QStringLiteral("Circle of Life") << cnonce
                                        << QByteArray("8ca523f5e9506fed4657c9700eebdbec") << QByteArray("MD5");
    QTest::newRow("RFC 7616 3.9.1 SHA-256") << "Digest " + QByteArray(rfc7616).replace("%1", "SHA-256")
                                            << QStringLiteral("Circle of Life") << cnonce
                                            << QByteArray("753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1")
                                            << QByteArray("SHA-256");
    // Both offered in one joined value: the first is taken.
    QTest::newRow("RFC 7616 both, SHA-256 first")
        << "Digest " + QByteArray(rfc7616).replace("%1", "SHA-256") + ", Digest " + QByteArray(rfc7616).replace("%1", "MD5")
        << QStringLiteral("Circle of Life") << cnonce
        << QByteArray("753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1") << QByteArray("SHA-256");
}

void tst_DigestAuthenticator::publishedVectors()
{
    QFETCH(QByteArray, challengeValue);
    QFETCH(QString, password);
    QFETCH(QByteArray, cnonce);
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, algorithm);

    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(challenge(challengeValue));
    authenticator.setUser(QStringLiteral("Mufasa"));
    authenticator.setPassword(password);
    authenticator.setCnonce(cnonce);
    QVERIFY(authenticator.hasChallenge());
    const QByteArray header = authenticator.calculateResponse("GET", QUrl(QStringLiteral("http://h/dir/index.html")));
    QVERIFY2(header.startsWith("Digest username=\"Mufasa\", realm="), header.constData());
    QCOMPARE(item(header, "response"), response);
    QCOMPARE(item(header, "uri"), QByteArray("/dir/index.html"));
    QCOMPARE(item(header, "qop"), QByteArray("auth"));
    QCOMPARE(item(header, "nc"), QByteArray("00000001"));
    QCOMPARE(item(header, "cnonce"), cnonce);
    QCOMPARE(item(header, "algorithm"), algorithm);
    QVERIFY(!item(header, "opaque").isEmpty());
}

void tst_DigestAuthenticator::choosesAnswerableChallenge_data()
{
    QTest::addColumn<HeaderList>("headers");
    QTest::addColumn<QString>("realm"); // empty: nothing can be answered

    QTest::newRow("Basic then Digest, any case of name")
        << HeaderList{{"www-authenticate", "Basic realm=\"b\""}, {"WWW-AUTHENTICATE", "Digest realm=\"d\", nonce=\"n\""}}
        << QStringLiteral("d");
    QTest::newRow("lone Basic") << challenge("Basic realm=\"b\"") << QString();
    QTest::newRow("NTLM and Negotiate") << challenge("NTLM, Negotiate abc==") << QString();
    QTest::newRow("unknown algorithm skipped")
        << challenge("Digest realm=\"x\", nonce=\"1\", algorithm=SHA-512-256, Digest realm=\"y\", nonce=\"2\", "
                     "algorithm=MD5-sess")
        << QStringLiteral("y");
    QTest::newRow("auth-int alone") << challenge("Digest realm=\"x\", nonce=\"1\", qop=\"auth-int\"") << QString();
    QTest::newRow("auth-int, auth with blank")
        << challenge("Digest realm=\"x\", nonce=\"1\", qop=\"auth-int, auth\"") << QStringLiteral("x");
    QTest::newRow("no nonce") << challenge("Digest realm=\"x\"") << QString();
    QTest::newRow("Basic token68 then Digest in one value")
        << challenge("Basic dXNlcg==, Digest realm=\"z\", nonce=\"3\"") << QStringLiteral("z");
    QTest::newRow("other header only") << HeaderList{{"Proxy-Authenticate", "Digest realm=\"p\", nonce=\"1\""}} << QString();
    QTest::newRow("nothing") << HeaderList() << QString();
}

void tst_DigestAuthenticator::choosesAnswerableChallenge()
{
    QFETCH(HeaderList, headers);
    QFETCH(QString, realm);

    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(headers);
    authenticator.setUser(QStringLiteral("u"));
    authenticator.setPassword(QStringLiteral("p"));
    const QByteArray header = authenticator.calculateResponse("GET", QUrl(QStringLiteral("http://h/")));
    QCOMPARE(authenticator.hasChallenge(), !realm.isEmpty());
    QCOMPARE(authenticator.realm(), realm);
    QCOMPARE(header.isEmpty(), realm.isEmpty());
    if (!realm.isEmpty()) {
        QCOMPARE(item(header, "realm"), realm.toLatin1());
        QCOMPARE(authenticator.option(QStringLiteral("realm")).toString(), realm);
    }
}

void tst_DigestAuthenticator::withoutQopUsesShortForm()
{
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(challenge("Digest realm=\"r\", nonce=\"abc\", algorithm=md5-SESS"));
    authenticator.setUser(QStringLiteral("u"));
    authenticator.setPassword(QStringLiteral("p"));
    authenticator.setCnonce("c0");
    const QByteArray header = authenticator.calculateResponse("POST", QUrl(QStringLiteral("http://h/x?y=1")));

    auto md5 = [](const QByteArray &text) { return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex(); };
    const QByteArray ha1 = md5(md5("u:r:p") + ":abc:c0");
    QCOMPARE(item(header, "response"), md5(ha1 + ":abc:" + md5("POST:/x?y=1")));
    QCOMPARE(item(header, "algorithm"), QByteArray("md5-SESS"));
    QVERIFY(!header.contains("qop="));
    QVERIFY(!header.contains("nc="));
    QVERIFY(!header.contains("cnonce="));
    QVERIFY(!header.contains("opaque="));
}

void tst_DigestAuthenticator::quotesValuesAndRefusesControlCharacters()
{
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(challenge("Digest realm=\"a\\\"b\", nonce=\"n\", qop=auth"));
    QCOMPARE(authenticator.realm(), QStringLiteral("a\"b"));
    authenticator.setUser(QStringLiteral("x\"y\\z"));
    authenticator.setPassword(QStringLiteral("p"));
    const QByteArray header = authenticator.calculateResponse("GET", QUrl(QStringLiteral("http://h/")));
    QVERIFY2(header.contains("username=\"x\\\"y\\\\z\""), header.constData());
    QVERIFY2(header.contains("realm=\"a\\\"b\""), header.constData());
    QCOMPARE(item(header, "username"), QByteArray("x\"y\\z"));

    // A header cannot carry a line break or another control character.
    authenticator.setUser(QStringLiteral("evil\r\nX-Injected: 1"));
    QVERIFY(authenticator.calculateResponse("GET", QUrl(QStringLiteral("http://h/"))).isEmpty());
    authenticator.setUser(QStringLiteral("u"));
    DigestAuthenticator hostile;
    hostile.parseHttpResponse(challenge("Digest realm=\"r\", nonce=\"a\\\x01b\""));
    hostile.setUser(QStringLiteral("u"));
    QVERIFY(hostile.hasChallenge());
    QVERIFY(hostile.calculateResponse("GET", QUrl(QStringLiteral("http://h/"))).isEmpty());
}

void tst_DigestAuthenticator::countsAnswersAndKeepsRealm()
{
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(challenge("Digest realm=\"first\", nonce=\"n\", qop=\"auth\""));
    authenticator.parseHttpResponse(challenge("Digest realm=\"second\", nonce=\"m\", qop=\"auth\""));
    QCOMPARE(authenticator.realm(), QStringLiteral("first"));
    const QUrl url(QStringLiteral("http://h/"));
    QCOMPARE(item(authenticator.calculateResponse("GET", url), "nc"), QByteArray("00000001"));
    const QByteArray second = authenticator.calculateResponse("GET", url);
    QCOMPARE(item(second, "nc"), QByteArray("00000002"));
    QCOMPARE(item(second, "nonce"), QByteArray("m"));
}

void tst_DigestAuthenticator::digestUri_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("uri");
    QTest::newRow("fragment dropped") << QStringLiteral("http://u:p@h:81/a/b?c=1#frag") << QByteArray("/a/b?c=1");
    QTest::newRow("no path no query") << QStringLiteral("http://h") << QByteArray("/");
    QTest::newRow("encoded path") << QStringLiteral("http://h/a%20b/%E2%82%AC") << QByteArray("/a%20b/%E2%82%AC");
    QTest::newRow("empty query kept") << QStringLiteral("http://h/x?") << QByteArray("/x?");
}

void tst_DigestAuthenticator::digestUri()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, uri);
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(challenge("Digest realm=\"r\", nonce=\"n\""));
    QCOMPARE(item(authenticator.calculateResponse("GET", QUrl(url)), "uri"), uri);
}

void tst_DigestAuthenticator::freshClientNonces()
{
    DigestAuthenticator a;
    DigestAuthenticator b;
    const HeaderList headers = challenge("Digest realm=\"r\", nonce=\"n\", qop=auth");
    a.parseHttpResponse(headers);
    b.parseHttpResponse(headers);
    const QByteArray ca = item(a.calculateResponse("GET", QUrl(QStringLiteral("http://h/"))), "cnonce");
    const QByteArray cb = item(b.calculateResponse("GET", QUrl(QStringLiteral("http://h/"))), "cnonce");
    QCOMPARE(ca.size(), 32);
    QVERIFY(ca != cb);
}

void tst_DigestAuthenticator::parsesParameterQuirks()
{
    const auto map = DigestAuthenticator::parseParameters("realm =\"x\", nonce=\"a\\\"b\", opaque=plain , algorithm=MD5");
    QVERIFY(map.contains("realm "));
    QCOMPARE(map.value("nonce"), QByteArray("a\"b"));
    QCOMPARE(map.value("opaque"), QByteArray("plain"));
    QCOMPARE(map.value("algorithm"), QByteArray("MD5"));
    QVERIFY(DigestAuthenticator::parseParameters("key=").isEmpty());
    QVERIFY(DigestAuthenticator::parseParameters("key=\"").isEmpty());
    QCOMPARE(DigestAuthenticator::parseParameters("k=\"a\\").value("k"), QByteArray("a\\"));

    const auto challenges = DigestAuthenticator::splitChallenges("Basic realm=\"a, Digest b\", Digest realm=\"c\", nonce=\"d\"");
    QCOMPARE(challenges.size(), 2);
    QCOMPARE(challenges.at(0).scheme, QByteArray("Basic"));
    QCOMPARE(challenges.at(1).scheme, QByteArray("Digest"));
    QCOMPARE(challenges.at(1).parameters, QByteArray("realm=\"c\", nonce=\"d\""));
}

QTEST_GUILESS_MAIN(tst_DigestAuthenticator)
#include "tst_digestauthenticator.moc"

// Expected answers were computed apart from this code over the UTF-8
// bytes (Python's hashlib); a Latin-1 answer would send "????".
void tst_DigestAuthenticator::unicodeCredentials_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("userItem");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("hashedUser");
    const QString decomposed = QStringLiteral("\u0438\u0306\u043e\u0434"); // "йод" with a combining breve
    QTest::newRow("plain UTF-8") << QByteArray() << QStringLiteral("пароль") << QByteArray("username=\"Иван\"")
                                 << QByteArray("b15ae46d6709f09f060bc5f2996bb1b0") << false;
    QTest::newRow("same length, other answer") << QByteArray() << QStringLiteral("секрет") << QByteArray("username=\"Иван\"")
                                               << QByteArray("aeb5d4bb40f0f6a383ebdb093ba9642e") << false;
    QTest::newRow("charset: username* and normal form C")
        << QByteArray(", charset=UTF-8") << decomposed << QByteArray("username*=UTF-8''%D0%98%D0%B2%D0%B0%D0%BD")
        << QByteArray("b0fad81bdee3ab0ba492e7f7f915ec8c") << false;
    QTest::newRow("userhash") << QByteArray(", charset=\"utf-8\", userhash=true") << QStringLiteral("пароль")
                              << QByteArray("username=\"bc566790102538d563814cd9968cd93c\"")
                              << QByteArray("b15ae46d6709f09f060bc5f2996bb1b0") << true;
}

void tst_DigestAuthenticator::unicodeCredentials()
{
    QFETCH(QByteArray, extra);
    QFETCH(QString, password);
    QFETCH(QByteArray, userItem);
    QFETCH(QByteArray, response);
    QFETCH(bool, hashedUser);
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(challenge("Digest realm=\"box\", nonce=\"n0nce\", qop=\"auth\"" + extra));
    authenticator.setUser(QStringLiteral("Иван"));
    authenticator.setPassword(password);
    authenticator.setCnonce("0a4f113b");
    const QByteArray header = authenticator.calculateResponse("GET", QUrl(QStringLiteral("http://h/index.txt")));
    QVERIFY2(header.startsWith("Digest " + userItem + ", realm=\"box\""), header.constData());
    QCOMPARE(item(header, "response"), response);
    QCOMPARE(item(header, "userhash"), hashedUser ? QByteArray("true") : QByteArray());
    QVERIFY(!header.contains('?'));
}
