#include "social/networks/orvfacebookauthorization.h"

#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "socialprovider.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

Q_DECLARE_METATYPE(SdpSimulator::Response)

class tst_OrvFacebookAuthorization : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void deviceLogin_data();
    void deviceLogin();
    void requestsCarryToken();
    void cancelStopsPollingAndKeepsNothing();

private:
    SocialProvider m_provider;
};

void tst_OrvFacebookAuthorization::initTestCase()
{
    if (!m_provider.start())
        QSKIP(qPrintable(QStringLiteral("no loopback provider: ") + m_provider.errorString()));
    // Polls every 50 ms instead of every second.
    orv_setFastTimeMultiplyer(20);
}

void tst_OrvFacebookAuthorization::cleanupTestCase()
{
    orv_setFastTimeMultiplyer(1);
}

void tst_OrvFacebookAuthorization::cleanup()
{
    m_provider.clearRequests();
}

void tst_OrvFacebookAuthorization::deviceLogin_data()
{
    QTest::addColumn<QByteArray>("codeAnswer");
    QTest::addColumn<QList<SdpSimulator::Response>>("polls");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pollsSent"); // at least, as polls go on while one is answered

    const QByteArray code = "{\"code\": \"DEV 1\", \"user_code\": \"ABCD-EF\", \"expires_in\": 420, \"interval\": 1}";
    SdpSimulator::Response notJson = SocialProvider::jsonResponse("<html>busy</html>");
    SdpSimulator::Response serverError = SocialProvider::jsonResponse("{}", 500);
    // A backslash in a value stays: the answer is read as it came.
    SdpSimulator::Response escaped = SocialProvider::jsonResponse("{\"access_token\": \"EA\\\\u0041\\\\x\"}");
    QTest::newRow("confirmed after a pending poll")
        << code << QList<SdpSimulator::Response>{SocialProvider::pendingPoll(), SocialProvider::tokenPoll("EAAB")} << 0 << 2;
    QTest::newRow("code expired (subcode 1349152)")
        << code << QList<SdpSimulator::Response>{SocialProvider::pendingPoll(), SocialProvider::expiredPoll()} << 1 << 2;
    QTest::newRow("HTTP error mid-polling") << code
                                            << QList<SdpSimulator::Response>{serverError, SocialProvider::tokenPoll("EAAB")} << 0
                                            << 2;
    QTest::newRow("poll answer not JSON") << code << QList<SdpSimulator::Response>{notJson, SocialProvider::tokenPoll("EAAB")}
                                          << 0 << 2;
    QTest::newRow("escapes kept") << code << QList<SdpSimulator::Response>{escaped} << 0 << 1;
    QTest::newRow("no user code") << QByteArray("{\"error\": {\"code\": 100}}") << QList<SdpSimulator::Response>{} << 1 << 0;
    QTest::newRow("counted out") << QByteArray("{\"code\": \"D\", \"user_code\": \"U\", \"expires_in\": 3, \"interval\": 1}")
                                 << QList<SdpSimulator::Response>{SocialProvider::pendingPoll()} << 1 << 3;
    QTest::newRow("interval missing") << QByteArray("{\"code\": \"D\", \"user_code\": \"U\", \"expires_in\": 10}")
                                      << QList<SdpSimulator::Response>{SocialProvider::tokenPoll("T")} << 0 << 1;
}

void tst_OrvFacebookAuthorization::deviceLogin()
{
    QFETCH(QByteArray, codeAnswer);
    QFETCH(QList<SdpSimulator::Response>, polls);
    QFETCH(int, code);
    QFETCH(int, pollsSent);

    SocialProvider::DeviceLogin script;
    script.codeAnswer = codeAnswer;
    script.polls = polls;
    script.meAnswer = "{\"name\": \"Anna\", \"picture\": {\"data\": {\"url\": \""
                      + m_provider.url(QStringLiteral("/a.png")).toEncoded() + "\"}}}";
    m_provider.serveDeviceLogin(script);

    FacebookDialog dialog;
    OrvZuUIDialogs::s_facebookDialog = &dialog;
    OrvNetworkAccessManager manager;
    OrvFacebookAuthorization login;
    login.setNetworkManager(&manager);
    login.setApiHost(m_provider.authority());
    login.setClientId(QStringLiteral("app"));
    login.setClientToken(QStringLiteral("client|token"));
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorize(QString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 30000);
    QCOMPARE(completed.first().first().toInt(), code);
    QVERIFY(!login.isPolling());
    OrvZuUIDialogs::s_facebookDialog = nullptr;

    const QList<SdpSimulator::Request> start = m_provider.requestsFor(QStringLiteral("/v2.9/device/login"));
    QCOMPARE(start.size(), 1);
    QCOMPARE(start.first().body,
             QByteArray(
                 "access_token=app%7Cclient%7Ctoken&scope=public_profile%2Cuser_friends%2Cemail%2Cuser_posts%2Cpublish_actions"));
    const QString status = QStringLiteral("/v2.9/device/login_status");
    // Polls go out on the timer whether or not the last one was answered, so
    // the final ones may still be on their way when the login gives up.
    if (QTest::currentDataTag() == QByteArray("counted out"))
        QTRY_COMPARE_WITH_TIMEOUT(m_provider.requestsFor(status).size(), pollsSent, 30000);
    const QList<SdpSimulator::Request> sent = m_provider.requestsFor(status);
    if (QTest::currentDataTag() == QByteArray("counted out"))
        QCOMPARE(sent.size(), pollsSent);
    else
        QVERIFY2(sent.size() >= pollsSent, qPrintable(QString::number(sent.size())));
    QCOMPARE(completed.size(), 1);
    if (pollsSent > 0 && codeAnswer.contains("DEV 1")) {
        QCOMPARE(sent.first().body, QByteArray("access_token=app%7Cclient%7Ctoken&code=DEV%201"));
        QCOMPARE(sent.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    }
    if (code == 0) {
        QCOMPARE(login.userId(), QStringLiteral("me"));
        QVERIFY(!login.tokenKey().isEmpty());
        if (QTest::currentDataTag() == QByteArray("escapes kept"))
            QCOMPARE(login.tokenKey(), QStringLiteral("EA\\u0041\\x"));
        QCOMPARE(m_provider.requestsFor(QStringLiteral("/v2.9/me")).size(), 1);
        QVERIFY(dialog.text().contains(QLatin1String("Anna")));
    } else {
        QVERIFY(!login.isActive());
        QVERIFY(m_provider.requestsFor(QStringLiteral("/v2.9/me")).isEmpty());
    }
}

// The dialog closed while polls are out: no more polls, and the token that
// a poll already sent brings back is not taken.
void tst_OrvFacebookAuthorization::cancelStopsPollingAndKeepsNothing()
{
    SocialProvider::DeviceLogin script;
    script.codeAnswer = "{\"code\": \"D\", \"user_code\": \"U\", \"expires_in\": 420, \"interval\": 1}";
    script.polls = {SocialProvider::tokenPoll("LATE-TOKEN")};
    m_provider.serveDeviceLogin(script);
    // Answers come late, so that a poll is still out when the user leaves.
    m_provider.server().setAnswerDelay(3000);
    const auto undelay = qScopeGuard([this] { m_provider.server().setAnswerDelay(0); });

    OrvNetworkAccessManager manager;
    QSignalSpy answered(&manager, &QNetworkAccessManager::finished);
    OrvFacebookAuthorization login;
    login.setNetworkManager(&manager);
    login.setApiHost(m_provider.authority());
    login.setClientId(QStringLiteral("app"));
    login.setClientToken(QStringLiteral("client|token"));
    QSignalSpy completed(&login, &OrvSocialAuthorization::authorizationCompleted);
    login.authorize(QString(), QString());
    const QString status = QStringLiteral("/v2.9/device/login_status");
    QTRY_VERIFY_WITH_TIMEOUT(!m_provider.requestsFor(status).isEmpty(), 30000);
    QVERIFY(login.isPolling());
    login.cancelAuthorization();
    QVERIFY(!login.isPolling());
    // Counted where they are sent: some may not have reached the server yet.
    const int polls = login.pollCount();

    // The code request and every poll sent are answered, and dropped; no
    // poll follows in the meantime.
    QTRY_VERIFY_WITH_TIMEOUT(answered.size() >= 1 + polls, 30000);
    QCoreApplication::processEvents();
    QCOMPARE(login.pollCount(), polls);
    QVERIFY(!login.isPolling());
    QVERIFY(completed.isEmpty());
    QVERIFY(!login.isActive());
    QVERIFY(login.tokenKey().isEmpty());
    QVERIFY(m_provider.requestsFor(QStringLiteral("/v2.9/me")).isEmpty());
}

void tst_OrvFacebookAuthorization::requestsCarryToken()
{
    OrvFacebookAuthorization login;
    const QUrl url(QStringLiteral("https://graph.invalid/me/home?date_format=U"));
    QCOMPARE(login.createGetRequest(url).url(), url);
    login.deserialize(QStringLiteral("me&TOK&&0"));
    QCOMPARE(login.createPostRequest(url).url().query(), QStringLiteral("date_format=U&access_token=TOK"));
}

QTEST_MAIN(tst_OrvFacebookAuthorization)
#include "tst_orvfacebookauthorization.moc"
