#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvid.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvabstractdatastoragereader.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "operations/orverrornotificationengine.h"
#include "platform/client/orvsdp.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtTest/QTest>

using Headers = QList<QPair<QByteArray, QByteArray>>;
Q_DECLARE_METATYPE(Headers)

class tst_OrvErrorNotificationEngine : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;
    OrvNotificationEngine *queue = nullptr;

    // Makes the client's last answer an error with the code, message,
    // named parameters and kept headers.
    void failLastRequest(int code, const QString &message, const QList<QPair<QString, QString>> &params = {},
                         const Headers &headers = {})
    {
        const QByteArray body = SdpSimulator::errorAnswer(code, message, params);
        sim->setHandler(QStringLiteral("Op/fail"), [body, headers](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = body;
            response.headers = headers;
            return response;
        });
        QVERIFY(!client->execCommand(QStringLiteral("Op/fail")));
        QCOMPARE(client->lastErrorCode(), code);
    }

    OrvNotificationPtr onlyQueued() const
    {
        const QList<OrvNotificationPtr> queued = queue->notifications();
        return queued.size() == 1 ? queued.first() : OrvNotificationPtr();
    }

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client = new OrvSDP(factory);
        OrvPlatformClient::setInstance(client);
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        queue = new OrvNotificationEngine;
        OrvNotificationEngine::setInstance(queue);
    }

    void cleanup()
    {
        delete queue;
        OrvPlatformClient::setInstance(nullptr);
        delete client;
        delete sim;
        delete factory;
        delete stb;
        orv_setTestDateTime(QDateTime::currentDateTime());
        orv_unfreezeTime();
    }

    void errorLine_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        QTest::newRow("code 1 is the message") << 1 << "plain" << "plain";
        QTest::newRow("code 11 is the message") << 11 << "eleven" << "eleven";
        QTest::newRow("code 12 drops the message") << 12 << "owned" << "ERROR_CODE: 12";
        QTest::newRow("other code with message") << 404 << "gone" << "ERROR_CODE: 404, gone";
        QTest::newRow("other code without message") << 7 << "" << "ERROR_CODE: 7";
        QTest::newRow("minus one") << -1 << "down" << "ERROR_CODE: -1, down";
    }
    void errorLine()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, line);
        QCOMPARE(OrvErrorNotificationEngine::errorMessageWithCode(code, message), line);
    }

    // Context x code x the platform's last answer: the record queued.
    void composition_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answerCode");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("body");

        QTest::newRow("no context, code 1") << 0 << 1 << "Refused" << 5 << "" << "SDP_ERROR" << "Refused";
        QTest::newRow("unknown context") << 42 << 404 << "gone" << 5 << "" << "SDP_ERROR" << "ERROR_CODE: 404, gone";
        QTest::newRow("minus one with text") << 0 << -1 << "down" << 5 << "" << "SDP_ERROR" << "ERROR_CODE: -1, down";
        QTest::newRow("purchase, code 1 keeps the body") << 1 << 1 << "No money" << 5 << "" << "ERROR_PURCHASE_HEADER"
                                                         << "No money";
        QTest::newRow("purchase, other code") << 1 << 30 << "x" << 5 << "" << "ERROR_PURCHASE_HEADER"
                                              << "ERROR_PURCHASE_TEXT\nERROR_CODE: 30, x";
        QTest::newRow("purchase limit without profile") << 1 << 10001 << "limit" << 5 << "" << "ERROR_PURCHASE_HEADER"
                                                        << "ERROR_PURCHASE_LIMITED_BALANCE=0.\n";
        QTest::newRow("delete profile") << 2 << 7 << "busy" << 5 << "" << "PROFILE_DELETE_ERROR" << "ERROR_CODE: 7, busy";
        QTest::newRow("record quota") << 3 << 2217 << "full" << 5 << "" << "RECORD_ERROR_HEADER"
                                      << "RECORD_CREATION_QUOTA_ERROR_MESSAGE\nERROR_CODE: 2217, full";
        QTest::newRow("record other") << 3 << 2218 << "bad" << 5 << "" << "RECORD_ERROR_HEADER" << "ERROR_CODE: 2218, bad";
        QTest::newRow("subscription accepted, day 0")
            << 4 << 3 << "x" << 18 << "0" << "SUBSCRIPTION_ERROR_HEADER"
            << "SUBSCRIPTION_REQUEST_RECEIVED_TEXT%1 WILL_BE_PROCESSED01.01.1970\n";
        QTest::newRow("subscription accepted, no day") << 4 << 3 << "x" << 18 << "" << "SUBSCRIPTION_ERROR_HEADER"
                                                       << "SUBSCRIPTION_REQUEST_RECEIVED_TEXT%1\n";
        QTest::newRow("subscription accepted, bad day") << 4 << 3 << "x" << 18 << "soon" << "SUBSCRIPTION_ERROR_HEADER"
                                                        << "SUBSCRIPTION_REQUEST_RECEIVED_TEXT%1\n";
        QTest::newRow("subscription notice") << 4 << 3 << "x" << 20 << "" << "SUBSCRIPTION_ERROR_HEADER"
                                             << "Answer message\n";
        QTest::newRow("unsubscription accepted") << 4 << 3 << "x" << 17 << "86400" << "SUBSCRIPTION_ERROR_HEADER"
                                                 << "UNSUBSCRIPTION_REQUEST_RECEIVED_TEXT WILL_BE_PROCESSED02.01.1970\n";
        QTest::newRow("subscription other answer") << 4 << 18 << "x" << 5 << "" << "SUBSCRIPTION_ERROR_HEADER"
                                                   << "SUBSCRIPTION_ERROR_TEXT\nERROR_CODE: 18, x";
        QTest::newRow("gift, region") << 5 << 10002 << "x" << 5 << "" << "NO_MOVIE_IN_FRIEND_REGION_HEADER"
                                      << "NO_MOVIE_IN_FRIEND_REGION_TEXT\n";
        QTest::newRow("gift, package") << 5 << 10004 << "x" << 5 << "" << "FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_HEADER"
                                       << "FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_TEXT\n";
        QTest::newRow("gift, bought") << 5 << 12 << "x" << 5 << "" << "MOVIE_ALREADY_PURCHASED_HEADER"
                                      << "MOVIE_ALREADY_PURCHASED_TEXT\n";
        QTest::newRow("gift, other") << 5 << 99 << "x" << 5 << "" << "SDP_ERROR" << "ERROR_CODE: 99, x";
    }
    void composition()
    {
        QFETCH(int, context);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, answerCode);
        QFETCH(QString, day);
        QFETCH(QString, header);
        QFETCH(QString, body);
        QList<QPair<QString, QString>> params;
        if (!day.isEmpty())
            params.append({QStringLiteral("day"), day});
        failLastRequest(answerCode, QStringLiteral("Answer message"), params);

        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(context, code, text);
        const OrvNotificationPtr queued = onlyQueued();
        QVERIFY(queued);
        QCOMPARE(int(queued->priority()), int(OrvNotification::Highest));
        QCOMPARE(queued->header(), header);
        QCOMPARE(queued->text(), body);
    }

    void platformAndServiceErrors()
    {
        failLastRequest(404, QStringLiteral("no such thing"));
        // No context, or -1 without text: the client's last error.
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification();
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(4, -1, QString());
        // 111: the client's message alone, without a header.
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(2, 111, QStringLiteral("ignored"));
        // With a context: the service controller's last error.
        factory->services->errorCode = 2217;
        factory->services->errorString = QStringLiteral("quota");
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(3);
        // The profile engine's road: an answer.
        OrvSdpAnswer answer;
        answer.code = 7;
        answer.message = QStringLiteral("busy");
        static_cast<OrvProfileErrorNotifier *>(OrvErrorNotificationEngine::instance())->addSdpErrorNotification(2, answer);

        QStringList got;
        for (const OrvNotificationPtr &queued : queue->notifications())
            got << queued->header() + QLatin1Char('|') + queued->text();
        QCOMPARE(got, (QStringList{"SDP_ERROR|ERROR_CODE: 404, no such thing", "SDP_ERROR|ERROR_CODE: 404, no such thing",
                                   "|no such thing",
                                   "RECORD_ERROR_HEADER|RECORD_CREATION_QUOTA_ERROR_MESSAGE\nERROR_CODE: 2217, quota",
                                   "PROFILE_DELETE_ERROR|ERROR_CODE: 7, busy"}));
    }

    void purchaseLimitOfCurrentProfile()
    {
        sim->loadSampleProfiles();
        OrvUserProfileEngine profiles(client);
        profiles.load();
        QVERIFY(profiles.currentProfile());
        profiles.currentProfile()->setPurchaseLimitedBalance(15050);
        failLastRequest(10001, QStringLiteral("limit"));
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(OrvErrorNotificationEngine::PurchaseVod, 10001,
                                                                          QStringLiteral("limit"));
        QVERIFY(onlyQueued());
        QCOMPARE(onlyQueued()->text(), QStringLiteral("ERROR_PURCHASE_LIMITED_BALANCE=150.\n"));
    }

    void extendedTextFromKeptHeaders_data()
    {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QString>("extText");
        QTest::newRow("none") << Headers{} << "";
        QTest::newRow("two") << Headers{{"X-Trb-Request-Id", "r-17"}, {"X-Trb-Node", "n2"}}
                             << "Request-Id: r-17\nNode: n2\n";
        QTest::newRow("others are not kept") << Headers{{"X-Other", "1"}} << "";
    }
    void extendedTextFromKeptHeaders()
    {
        QFETCH(Headers, headers);
        QFETCH(QString, extText);
        // The client keeps the diagnostic headers when told to.
        OrvAbstractDataStorageReader::setParseTrbHeaders(true);
        failLastRequest(404, QStringLiteral("gone"), {}, headers);
        QCOMPARE(OrvErrorNotificationEngine::sdpAnswerExtInfo(client->lastError()), extText);
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification();
        QVERIFY(onlyQueued());
        QCOMPARE(onlyQueued()->extText(), extText);
        OrvAbstractDataStorageReader::setParseTrbHeaders(false);
    }

    void zeroBytesInNames()
    {
        OrvSdpAnswer answer;
        answer.headers.append({QByteArray("X-Trb-A\0B", 9), QByteArray("v")});
        answer.headers.append({QByteArray("X-Trb"), QByteArray()});
        QCOMPARE(OrvErrorNotificationEngine::sdpAnswerExtInfo(answer), QStringLiteral("A: v\n: \n"));
    }

    void nothingWithoutQueue()
    {
        OrvNotificationEngine::setInstance(nullptr);
        OrvErrorNotificationEngine::instance()->addSdpErrorNotification(2, 7, QStringLiteral("busy"));
        OrvNotificationEngine::setInstance(queue);
        QVERIFY(queue->notifications().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvErrorNotificationEngine)
#include "tst_orverrornotificationengine.moc"
