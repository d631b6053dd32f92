#include "social/networks/orvmailruauthorization.h"

#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "social/networks/orvsocialutils.h"
#include "socialprovider.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvMailRuAuthorization : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void login_data();
    void login();
    void refresh_data();
    void refresh();
    void signing();

private:
    SocialProvider m_provider;
    std::unique_ptr<OrvNetworkAccessManager> m_manager;
    std::unique_ptr<OrvMailRuAuthorization> m_login;
};

void tst_OrvMailRuAuthorization::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
    m_provider.serveMailLogin({});
}

void tst_OrvMailRuAuthorization::init()
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(1900000000, Qt::UTC));
    m_manager.reset(new OrvNetworkAccessManager);
    m_login.reset(new OrvMailRuAuthorization);
    m_login->setNetworkManager(m_manager.get());
    m_login->setOAuthHost(m_provider.authority());
    m_login->setAppHost(m_provider.authority());
    m_login->setClientId(QStringLiteral("app1"));
    m_login->setPrivateKey(QStringLiteral("pk+/"));
}

void tst_OrvMailRuAuthorization::cleanup()
{
    m_login.reset();
    m_manager.reset();
    orv_unfreezeTime();
    m_provider.clearRequests();
}

void tst_OrvMailRuAuthorization::login_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::newRow("token") << "anna@mail.invalid" << "pa ss+&=word" << 0;
    QTest::newRow("wrong password (fail)") << "anna@mail.invalid" << "nope" << 4;
    QTest::newRow("no domain") << "anna" << "pa ss+&=word" << 4;
}

void tst_OrvMailRuAuthorization::login()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(int, code);
    QSignalSpy completed(m_login.get(), &OrvSocialAuthorization::authorizationCompleted);
    for (int round = 0; round < 2; ++round) {
        m_login->authorize(address, password);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), round + 1, 30000);
        QCOMPARE(completed.last().first().toInt(), code);
    }
    const QList<SdpSimulator::Request> pages = m_provider.requestsFor(QStringLiteral("/oauth/authorize"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.first().item(QStringLiteral("scope")), QStringLiteral("photos guestbook stream messages events"));
    QCOMPARE(pages.first().item(QStringLiteral("redirect_uri")),
             QStringLiteral("http://") + m_provider.authority() + QStringLiteral("/oauth/success.html"));
    QCOMPARE(pages.first().header("User-Agent"), QByteArray(OrvSocialAuthorization::UserAgent));
    // The authorize page's cookie went with the first login.
    QVERIFY(pages.at(1).header("Cookie").isEmpty());
    const QList<SdpSimulator::Request> forms = m_provider.requestsFor(QStringLiteral("/cgi-bin/auth"));
    QCOMPARE(forms.size(), 2);
    QCOMPARE(SocialProvider::formValue(forms.first(), QStringLiteral("Password")), password);
    QCOMPARE(SocialProvider::formValue(forms.first(), QStringLiteral("Login")), address.section(QLatin1Char('@'), 0, 0));
    QCOMPARE(SocialProvider::formValue(forms.first(), QStringLiteral("Domain")), address.section(QLatin1Char('@'), 1, 1));
    QCOMPARE(SocialProvider::formValue(forms.first(), QStringLiteral("page")), QStringLiteral("https://origin.invalid/?a=1&b=2"));
    QVERIFY(m_provider.requestsFor(QStringLiteral("/oauth/success.html")).isEmpty());
    if (code == 0) {
        QCOMPARE(m_login->serialize().toString(), QStringLiteral("555&AT1&R+1/=&1900086400"));
    } else {
        QVERIFY(!m_login->isActive());
    }
}

void tst_OrvMailRuAuthorization::refresh_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("after");
    QTest::newRow("refreshed") << "555&AT1&R+1/=&1899999999" << 200 << 0 << "555&AT2&R2&1900086400";
    QTest::newRow("grant refused") << "555&AT1&wrong&1899999999" << 200 << 3 << "&&&0";
    QTest::newRow("server error") << "555&AT1&R+1/=&1899999999" << 500 << 3 << "555&AT1&R+1/=&1899999999";
}

void tst_OrvMailRuAuthorization::refresh()
{
    QFETCH(QString, stored);
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QString, after);
    if (status != 200)
        m_provider.setJson(QStringLiteral("/oauth/token"), "{}", status);
    m_login->deserialize(stored);
    QSignalSpy refreshed(m_login.get(), &OrvSocialAuthorization::tokenRefreshCompleted);
    QVERIFY(m_login->refreshToken());
    QCOMPARE(refreshed.size(), 0); // reported from the event loop
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.size(), 1, 30000);
    QCOMPARE(refreshed.first().first().toInt(), code);
    QCOMPARE(m_login->serialize().toString(), after);
    const SdpSimulator::Request sent = m_provider.requestsFor(QStringLiteral("/oauth/token")).value(0);
    QCOMPARE(sent.body, "client_id=app1&client_secret=pk%2B%2F&grant_type=refresh_token&refresh_token="
                            + OrvSocial::encode(stored.section(QLatin1Char('&'), 2, 2)));
    if (status != 200)
        m_provider.serveMailLogin({});
}

void tst_OrvMailRuAuthorization::signing()
{
    m_login->deserialize(QStringLiteral("555&sess&&0"));
    QUrl url(QStringLiteral("https://api.invalid/platform/api?method=stream.get&uid=1"));
    const QUrl sent = m_login->createGetRequest(url).url();
    const QUrlQuery query(sent);
    QCOMPARE(query.queryItems().last().first, QStringLiteral("sig"));
    const QByteArray expected = QCryptographicHash::hash(
        "555app_id=app1method=stream.getsession_key=sessuid=1pk+/", QCryptographicHash::Md5).toHex();
    QCOMPARE(query.queryItemValue(QStringLiteral("sig")).toLatin1(), expected);
    QVERIFY(!sent.toEncoded().contains('+'));
    QCOMPARE(OrvMailRuAuthorization::signature(QStringLiteral("555"), sent.adjusted(QUrl::RemoveQuery), QStringLiteral("k")),
             QString::fromLatin1(QCryptographicHash::hash("555k", QCryptographicHash::Md5).toHex()));
}

QTEST_GUILESS_MAIN(tst_OrvMailRuAuthorization)
#include "tst_orvmailruauthorization.moc"
