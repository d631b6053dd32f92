#include "social/networks/orvvkontakteauthorization.h"

#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvVkontakteAuthorization : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void login_data();
    void login();
    void browserMode();
    void requestsCarryTokenAndVersion();
    void pageScraping_data();
    void pageScraping();

private:
    SocialProvider m_provider;
};

void tst_OrvVkontakteAuthorization::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
}

void tst_OrvVkontakteAuthorization::cleanup()
{
    m_provider.clearRequests();
}

void tst_OrvVkontakteAuthorization::login_data()
{
    QTest::addColumn<int>("captchaRounds");
    QTest::addColumn<bool>("permissionPage");
    QTest::addColumn<bool>("refusePermission");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("formAction");
    QTest::addColumn<QStringList>("typedCaptchas");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("formPosts");

    const QString right = QStringLiteral("pa ss+&=word");
    QTest::newRow("token at once") << 0 << false << false << right << QByteArray() << QStringList() << 0 << 1;
    QTest::newRow("permission page") << 0 << true << false << right << QByteArray() << QStringList() << 0 << 1;
    QTest::newRow("captcha twice") << 2 << true << false << right << QByteArray() << QStringList{"k 1", "k+2"} << 0 << 3;
    QTest::newRow("captcha not entered") << 1 << false << false << right << QByteArray() << QStringList{QString()} << 2
                                         << 1;
    QTest::newRow("wrong password") << 0 << false << false << QStringLiteral("wrong") << QByteArray() << QStringList()
                                    << 4 << 1;
    QTest::newRow("permission refused") << 0 << true << true << right << QByteArray() << QStringList() << 1 << 1;
    QTest::newRow("form posts over http") << 0 << false << false << right << QByteArray("http://127.0.0.1:1/login")
                                          << QStringList() << 1 << 0;
    QTest::newRow("form posts to another host") << 0 << false << false << right
                                                << QByteArray("https://elsewhere.invalid/login") << QStringList() << 1
                                                << 0;
}

void tst_OrvVkontakteAuthorization::login()
{
    QFETCH(int, captchaRounds);
    QFETCH(bool, permissionPage);
    QFETCH(bool, refusePermission);
    QFETCH(QString, password);
    QFETCH(QByteArray, formAction);
    QFETCH(QStringList, typedCaptchas);
    QFETCH(int, code);
    QFETCH(int, formPosts);

    SocialProvider::OAuth2Login script;
    script.captchaRounds = captchaRounds;
    script.permissionPage = permissionPage;
    script.refusePermission = refusePermission;
    script.formAction = formAction;
    m_provider.serveOAuth2Login(script);

    OrvNetworkAccessManager manager;
    OrvVkontakteAuthorization login;
    login.setNetworkManager(&manager);
    login.setClientId(QStringLiteral("app 7"));
    login.setOAuthHost(m_provider.authority());
    QStringList captchaUrls;
    connect(&login, &OrvSocialAuthorization::captchaNeeded, this,
            [&](const QString &url, QString *key) {
                captchaUrls << url;
                *key = typedCaptchas.value(captchaUrls.size() - 1);
            },
            Qt::DirectConnection);
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorize(script.user, password);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 30000);
    QCOMPARE(completed.first().first().toInt(), code);

    const QList<SdpSimulator::Request> authorize = m_provider.requestsFor(QStringLiteral("/authorize"));
    QVERIFY(!authorize.isEmpty());
    QCOMPARE(authorize.first().item(QStringLiteral("client_id")), QStringLiteral("app 7"));
    QCOMPARE(authorize.first().item(QStringLiteral("display")), QStringLiteral("page"));
    QCOMPARE(authorize.first().item(QStringLiteral("redirect_uri")),
             QStringLiteral("http://") + m_provider.authority() + QStringLiteral("/blank.html"));

    const QList<SdpSimulator::Request> posts = m_provider.requestsFor(QStringLiteral("/login"));
    QCOMPARE(posts.size(), formPosts);
    for (int i = 0; i < posts.size(); ++i) {
        const SdpSimulator::Request &post = posts.at(i);
        QCOMPARE(post.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(post.item(QStringLiteral("email")), script.user);
        QCOMPARE(post.item(QStringLiteral("pass")), password);
        QCOMPARE(post.item(QStringLiteral("ip_h")), QStringLiteral("a1&b"));
        if (i > 0)
            QCOMPARE(post.item(QStringLiteral("captcha_key")), typedCaptchas.at(i - 1));
    }
    QCOMPARE(captchaUrls.size(), captchaRounds > 0 && formPosts > 0 ? qMin(captchaRounds, typedCaptchas.size()) : 0);
    for (const QString &url : captchaUrls)
        QCOMPARE(url, QStringLiteral("/captcha.png?sid=1"));
    // The blank page is never fetched: its address carries the token.
    QVERIFY(m_provider.requestsFor(QStringLiteral("/blank.html")).isEmpty());
    QCOMPARE(m_provider.requestsFor(QStringLiteral("/grant")).size(), permissionPage && formPosts > 0 && code != 2 ? 1 : 0);
    if (code == 0) {
        QCOMPARE(login.tokenKey(), QStringLiteral("TOKEN1"));
        QCOMPARE(login.userId(), QStringLiteral("66"));
        QCOMPARE(login.serialize().toString(), QStringLiteral("66&TOKEN1&&0"));
    } else {
        QVERIFY(!login.isActive());
    }
}

void tst_OrvVkontakteAuthorization::browserMode()
{
    OrvNetworkAccessManager manager;
    OrvVkontakteAuthorization login;
    login.setNetworkManager(&manager);
    login.setOAuthHost(m_provider.authority());
    QSignalSpy opened(&login, &OrvSocialAuthorization::openBrowser);
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorizeInBrowser();
    QCOMPARE(opened.size(), 1);
    const QUrl shown = opened.first().first().toUrl();
    QCOMPARE(QUrlQuery(shown).queryItemValue(QStringLiteral("display")), QStringLiteral("mobile"));
    QVERIFY(m_provider.requests().isEmpty());

    const auto load = [&login](const QUrl &url) { QMetaObject::invokeMethod(&login, "onPageLoaded", Q_ARG(QUrl, url)); };
    load(m_provider.url(QStringLiteral("/authorize")));
    load(QUrl(QStringLiteral("https://site.invalid/page#access_token=STRANGER&user_id=1")));
    QCOMPARE(completed.size(), 0);
    load(QUrl(QStringLiteral("http://") + m_provider.authority()
              + QStringLiteral("/blank.html#access_token=BT&expires_in=0&user_id=9")));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().first().toInt(), 0);
    QCOMPARE(login.serialize().toString(), QStringLiteral("9&BT&&0"));
}

void tst_OrvVkontakteAuthorization::requestsCarryTokenAndVersion()
{
    OrvVkontakteAuthorization login;
    const QUrl api(QStringLiteral("https://api.invalid/method/users.get?uids=1"));
    QCOMPARE(login.createGetRequest(api).url().query(), QStringLiteral("uids=1&v=3.0"));
    login.deserialize(QStringLiteral("5&tok&&0"));
    QCOMPARE(login.createPostRequest(api).url().query(), QStringLiteral("uids=1&access_token=tok&v=3.0"));
}

void tst_OrvVkontakteAuthorization::pageScraping_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("captcha");
    QTest::addColumn<QString>("location");
    QTest::newRow("captcha, last src after marker")
        << "<img src=\"/a.png\"><div class=\"oauth_captcha\">\n<img src=\"/b.png\"><img src=\"/c.png\"></div>"
        << "/c.png" << QString();
    QTest::newRow("unclosed last src") << "<i class=\"oauth_captcha\"><img src=\"/b.png\"> src=\"/c" << "/b.png"
                                       << QString();
    QTest::newRow("no marker") << "<img src=\"/a.png\">" << QString() << QString();
    QTest::newRow("permission") << "<script>location.href = \"https://h.invalid/grant?a=1&b=%2B\";</script>" << QString()
                                << "https://h.invalid/grant?a=1&b=%2B";
    QTest::newRow("unclosed location") << "location.href = \"https://h.invalid" << QString() << QString();
}

void tst_OrvVkontakteAuthorization::pageScraping()
{
    QFETCH(QString, page);
    QFETCH(QString, captcha);
    QFETCH(QString, location);
    QCOMPARE(OrvVkontakteAuthorization::captchaImageUrl(page), captcha);
    QCOMPARE(QString::fromLatin1(OrvVkontakteAuthorization::permissionLocation(page).toEncoded()), location);
}

QTEST_GUILESS_MAIN(tst_OrvVkontakteAuthorization)
#include "tst_orvvkontakteauthorization.moc"
