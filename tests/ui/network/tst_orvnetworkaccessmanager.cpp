#include "network/orvnetworkaccessmanager.h"
#include "network/orvnetworkredaction.h"
#include "network/orvnetworkrequestjournal.h"
#include "core/orvtime.h"
#include "sdpsimulator.h"

#include <QtCore/QDateTime>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class TestJournal : public OrvNetworkRequestJournal
{
public:
    struct Row
    {
        QString subsystem;
        QString url;
        QByteArray body;
        bool hasBody = false;
    };
    QList<Row> rows;
    int metadata = 0;

    void logRequest(QNetworkReply *, const QString &subsystem, const QUrl &url) override
    {
        rows.append({subsystem, QString::fromLatin1(url.toEncoded()), QByteArray(), false});
    }
    void logRequestWithData(QNetworkReply *, const QString &subsystem, const QUrl &url, const QByteArray &body) override
    {
        rows.append({subsystem, QString::fromLatin1(url.toEncoded()), body, true});
    }
    QStringList metadataUrls;
    void logReplyMetadata(QNetworkReply *, const QUrl &url) override
    {
        ++metadata;
        metadataUrls << QString::fromLatin1(url.toEncoded());
    }
};

} // namespace

class tst_OrvNetworkAccessManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_simulator.reset(new SdpSimulator);
        QVERIFY(m_simulator->listen());
        m_simulator->loadSampleData();
        // One "second" of time-out lasts 20 ms.
        orv_setFastTimeMultiplyer(50);
    }
    void cleanup()
    {
        orv_setFastTimeMultiplyer(0);
        OrvNetworkRequestJournal::setInstance(nullptr);
        m_simulator.reset();
    }

    void stalledReplyIsAbortedAndMarked()
    {
        OrvNetworkAccessManager manager;
        manager.setNetworkTimeout(1);
        manager.setPollingInterval(500); // 10 ms under fast time
        m_simulator->setFault(QStringLiteral("stall"), SdpSimulator::Stall);
        QNetworkReply *reply =
            manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/stall")))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(reply->property("TimeoutExpired").toBool());
        QVERIFY(OrvNetworkAccessManager::timeoutErrorOccuredFor(reply));
        QCOMPARE(manager.pendingReplyCount(), 0);
        QVERIFY(!manager.isCheckTimerActive());
        delete reply;
    }

    void downloadThatKeepsReceivingIsNotAborted()
    {
        OrvNetworkAccessManager manager;
        // Qt reports download progress at most every 100 ms or so.
        manager.setNetworkTimeout(15);   // 300 ms
        manager.setPollingInterval(500); // 10 ms
        m_simulator->setTrickle(20, 40); // 800 ms in all, a byte every 20 ms
        m_simulator->setFault(QStringLiteral("slow"), SdpSimulator::Trickle);
        QNetworkReply *reply = manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/slow")))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(!OrvNetworkAccessManager::timeoutErrorOccuredFor(reply));
        QVERIFY(reply->readAll().contains("code=\"0\""));
        delete reply;
    }

    void ownerAbortIsNotATimeout()
    {
        OrvNetworkAccessManager manager;
        m_simulator->setFault(QStringLiteral("stall"), SdpSimulator::Stall);
        QNetworkReply *reply =
            manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/stall")))));
        QTRY_VERIFY_WITH_TIMEOUT(!m_simulator->requestsFor(QStringLiteral("stall")).isEmpty(), 5000);
        reply->abort();
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(!OrvNetworkAccessManager::timeoutErrorOccuredFor(reply));
        QVERIFY(!OrvNetworkAccessManager::timeoutErrorOccuredFor(nullptr));
        delete reply;
    }

    void zeroTimeoutExpiresAtNextCheck()
    {
        OrvNetworkAccessManager manager;
        manager.setNetworkTimeout(0);
        QVERIFY(!manager.isCheckTimerActive());
        m_simulator->setFault(QStringLiteral("stall"), SdpSimulator::Stall);
        QNetworkReply *reply =
            manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/stall")))));
        QVERIFY(manager.isCheckTimerActive());
        QCOMPARE(manager.pendingReplyCount(), 1);
        manager.abortExpiredReplies();
        QVERIFY(reply->isFinished());
        QVERIFY(OrvNetworkAccessManager::timeoutErrorOccuredFor(reply));
        QCOMPARE(manager.pendingReplyCount(), 0);
        delete reply;
    }

    // The first time sync steps the wall clock; pending replies must not
    // notice. Idle time runs on the manager's monotonic clock only.
    void wallClockStepDoesNotExpireReplies()
    {
        qint64 monotonic = 1000;
        OrvNetworkAccessManager manager;
        manager.setMonotonicClock([&monotonic] { return monotonic; });
        manager.setNetworkTimeout(600);
        orv_setFastTimeMultiplyer(0);
        orv_freezeTime(QDateTime::currentDateTime());
        m_simulator->setFault(QStringLiteral("stall"), SdpSimulator::Stall);
        QNetworkReply *reply =
            manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/stall")))));
        orv_stepFrozenTime(qint64(3) * 86400 * 1000);
        manager.abortExpiredReplies();
        orv_stepFrozenTime(qint64(-6) * 86400 * 1000);
        manager.abortExpiredReplies();
        orv_unfreezeTime();
        QVERIFY(!reply->isFinished());
        QVERIFY(!reply->property("TimeoutExpired").isValid());
        // Only the monotonic clock expires it.
        monotonic += 599 * 1000;
        manager.abortExpiredReplies();
        QVERIFY(!reply->property("TimeoutExpired").isValid());
        monotonic += 1000;
        manager.abortExpiredReplies();
        QVERIFY(reply->property("TimeoutExpired").toBool());
        QVERIFY(OrvNetworkAccessManager::timeoutErrorOccuredFor(reply));
        delete reply;
    }

    void deletedReplyLeavesTheList()
    {
        OrvNetworkAccessManager manager;
        m_simulator->setFault(QStringLiteral("stall"), SdpSimulator::Stall);
        QNetworkReply *reply =
            manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/stall")))));
        QCOMPARE(manager.pendingReplyCount(), 1);
        delete reply;
        QCOMPARE(manager.pendingReplyCount(), 0);
        QVERIFY(!manager.isCheckTimerActive());
    }

    void journalGetsOneRowPerRequestWithRedactedSecrets()
    {
        TestJournal journal;
        OrvNetworkRequestJournal::setInstance(&journal);
        OrvNetworkAccessManager manager;
        manager.setObjectName(QStringLiteral("SDP"));
        QNetworkRequest request(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/ServiceAccount/bind"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        QNetworkReply *logged = manager.logAndPost(request, "account=1&pin=4321&sn=S");
        QNetworkReply *plain = manager.post(request, QByteArray("pin=4321"));
        QNetworkReply *get =
            manager.get(QNetworkRequest(m_simulator->address().resolved(QUrl(QStringLiteral("ncdxml/x?password=secret&a=1")))));
        QCOMPARE(journal.rows.size(), 3);
        QCOMPARE(journal.rows.at(0).subsystem, QStringLiteral("SDP"));
        QVERIFY(journal.rows.at(0).hasBody);
        QCOMPARE(journal.rows.at(0).body, QByteArray("account=1&pin=*****&sn=S"));
        QVERIFY(!journal.rows.at(1).hasBody);
        QVERIFY(!journal.rows.at(2).url.contains(QLatin1String("secret")));
        QVERIFY(journal.rows.at(2).url.contains(QLatin1String("a=1")));
        QSignalSpy finished(get, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000) || get->isFinished());
        QTRY_VERIFY(logged->isFinished() && plain->isFinished());
        QVERIFY(journal.metadata >= 1);
        for (const QString &url : std::as_const(journal.metadataUrls))
            QVERIFY2(!url.contains(QLatin1String("secret")), qPrintable(url));
        delete logged;
        delete plain;
        delete get;
    }

    void redaction_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("pin") << QByteArray("a=1&pin=12") << QByteArray("a=1&pin=*****");
        QTest::newRow("hash and password") << QByteArray("hash=ab&password=x&b") << QByteArray("hash=*****&password=*****&b");
        QTest::newRow("activation code") << QByteArray("activationCode=9") << QByteArray("activationCode=*****");
        QTest::newRow("plain") << QByteArray("sn=1&mac=2") << QByteArray("sn=1&mac=2");
        QTest::newRow("activation number and pin")
            << QByteArray("uid=u&activationNumber=55&pin=1") << QByteArray("uid=u&activationNumber=*****&pin=*****");
        QTest::newRow("promo code") << QByteArray("promocode=AB12&profileId=3") << QByteArray("promocode=*****&profileId=3");
        QTest::newRow("payment receipt and code")
            << QByteArray("srcPayId=7&code=4321&clientEmail=a%40b.c&clientPhone=%2B7900")
            << QByteArray("srcPayId=7&code=*****&clientEmail=*****&clientPhone=*****");
    }

    // Texts that quote an address (Qt's error strings, log lines) lose the
    // secret values and keep the rest.
    void redactText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("error string") << QStringLiteral("Error transferring http://h/x?sn=1&pin=1234 - server replied: Not Found")
                                      << QStringLiteral(
                                             "Error transferring http://h/x?sn=1&pin=***** - server replied: Not Found");
        QTest::newRow("quoted") << QStringLiteral("URL: \"a?hash=ff00&x=1\"") << QStringLiteral("URL: \"a?hash=*****&x=1\"");
        QTest::newRow("encoded name") << QStringLiteral("a?promo%63ode=Z9") << QStringLiteral("a?promo%63ode=*****");
        QTest::newRow("nothing secret") << QStringLiteral("a?pinned=0 x=1") << QStringLiteral("a?pinned=0 x=1");
        QTest::newRow("subscription keys")
            << QStringLiteral("Error transferring http://h:8/subscribe/AB:CD/k3y/12 - server replied: Forbidden")
            << QStringLiteral("Error transferring http://h:8/subscribe/AB:CD/*****/***** - server replied: Forbidden");
        QTest::newRow("subscription without channels")
            << QStringLiteral("\"http://h/subscribe/AB:CD\" x") << QStringLiteral("\"http://h/subscribe/AB:CD\" x");
        QTest::newRow("subscription in capitals") << QStringLiteral("http://h/Subscribe/U/k3y and /SUBSCRIBE/V/w")
                                                  << QStringLiteral("http://h/Subscribe/U/***** and /SUBSCRIBE/V/*****");
        QTest::newRow("subscription key and a pin")
            << QStringLiteral("h/subscribe/U/key?pin=1 done") << QStringLiteral("h/subscribe/U/*****?pin=***** done");
        QTest::newRow("token in a fragment") << QStringLiteral("to https://h/cb#access_token=T0K&state=1 refused")
                                             << QStringLiteral("to https://h/cb#access_token=*****&state=1 refused");
        QTest::newRow("user information password") << QStringLiteral("Error transferring ftp://me:s3cret@h/x - denied")
                                                   << QStringLiteral("Error transferring ftp://me:*****@h/x - denied");
        QTest::newRow("port is not a password") << QStringLiteral("at http://h:8080/x") << QStringLiteral("at http://h:8080/x");
    }
    void redactUrl()
    {
        const QUrl url(QStringLiteral("https://push:9/subscribe/AB:CD/s3cr%2Ft/all?pin=12&a=1"));
        QCOMPARE(OrvNetworkRedaction::redactedText(url),
                 QStringLiteral("https://push:9/subscribe/AB:CD/*****/*****?pin=*****&a=1"));
        QCOMPARE(OrvNetworkRedaction::redactedText(QUrl(QStringLiteral("https://push:9/SubScribe/AB:CD/s3cr"))),
                 QStringLiteral("https://push:9/SubScribe/AB:CD/*****"));
        const QUrl plain(QStringLiteral("http://h/ncdxml/subscribe?pin=1"));
        QCOMPARE(OrvNetworkRedaction::redactedText(plain), QStringLiteral("http://h/ncdxml/subscribe?pin=*****"));
    }
    void redactXmlBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("elements") << QByteArray("<r><pin>12</pin><pinEnable>1</pinEnable><oldPin/><Password> a b </Password></r>")
                                  << QByteArray(
                                         "<r><pin>*****</pin><pinEnable>1</pinEnable><oldPin/><Password>*****</Password></r>");
        QTest::newRow("attributes") << QByteArray("<d uid='u' password='p\"w'/><d pin=\"\"/>")
                                    << QByteArray("<d uid='u' password='*****'/><d pin=\"\"/>");
        QTest::newRow("cdata") << QByteArray("<pin><![CDATA[4<2]]></pin>") << QByteArray("<pin><![CDATA[*****]]></pin>");
        QTest::newRow("nothing secret") << QByteArray("<?xml version=\"1.0\"?><a code=\"0\"><pinned>1</pinned></a>")
                                        << QByteArray("<?xml version=\"1.0\"?><a code=\"0\"><pinned>1</pinned></a>");
        QTest::newRow("cut short") << QByteArray("<a><pin>12") << QByteArray("<a><pin>*****");
        QTest::newRow("not xml") << QByteArray("pin=12") << QByteArray("pin=12");
        QTest::newRow("name and value attributes")
            << QByteArray("<row value=\"4711\" name=\"pin\"/><row name=\"lang\" value=\"ru\"/><row key='PinCode' value='1'/>")
            << QByteArray(
                   "<row value=\"*****\" name=\"pin\"/><row name=\"lang\" value=\"ru\"/><row key='PinCode' value='*****'/>");
        QTest::newRow("named element") << QByteArray("<field name=\"pin\">4711</field><field name=\"x\">1</field>")
                                       << QByteArray("<field name=\"pin\">*****</field><field name=\"x\">1</field>");
        QTest::newRow("pin codes") << QByteArray("<pinCode>1</pinCode><pin_code>2</pin_code><pinCodeSet>1</pinCodeSet>")
                                   << QByteArray("<pinCode>*****</pinCode><pin_code>*****</pin_code><pinCodeSet>1</pinCodeSet>");
        QTest::newRow("text after a comment") << QByteArray("<pin><!-- 1 -->4711<!--x--></pin><a>2</a>")
                                              << QByteArray("<pin><!--*****-->*****<!--*****--></pin><a>2</a>");
        QTest::newRow("comment cut short") << QByteArray("<pin><!-- 4711") << QByteArray("<pin><!--*****");
    }

    // Request and answer bodies in every form they come in.
    void redactBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("json string") << QByteArray("{\"pin\":\"4711\",\"a\":\"pin\"}")
                                     << QByteArray("{\"pin\":\"*****\",\"a\":\"pin\"}");
        QTest::newRow("json number and spaces")
            << QByteArray("{ \"PinCode\" : 4711 , \"n\": 1}") << QByteArray("{ \"PinCode\" : ***** , \"n\": 1}");
        QTest::newRow("json escapes") << QByteArray("{\"t\":\"\\\"pin\\\":1\",\"password\":\"a\\\"b\"}")
                                      << QByteArray("{\"t\":\"\\\"pin\\\":1\",\"password\":\"*****\"}");
        QTest::newRow("json nested") << QByteArray("[{\"profile\":{\"pin_code\":\"1\"}}]")
                                     << QByteArray("[{\"profile\":{\"pin_code\":\"*****\"}}]");
        QTest::newRow("form") << QByteArray("a=1&pinCode=12") << QByteArray("a=1&pinCode=*****");
        QTest::newRow("xml") << QByteArray("<r><pin>1</pin></r>") << QByteArray("<r><pin>*****</pin></r>");
        QTest::newRow("nothing secret") << QByteArray("{\"pinned\":true}") << QByteArray("{\"pinned\":true}");
    }

    void redactBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QCOMPARE(OrvNetworkRedaction::redactBody(body), expected);
    }
    void redactXmlBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QCOMPARE(OrvNetworkRedaction::redactXmlBody(body), expected);
    }
    void redactText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(OrvNetworkRedaction::redactText(text), expected);
    }
    void redaction()
    {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, expected);
        QCOMPARE(OrvNetworkRedaction::redactQuery(query), expected);
    }

private:
    std::unique_ptr<SdpSimulator> m_simulator;
};

QTEST_GUILESS_MAIN(tst_OrvNetworkAccessManager)
#include "tst_orvnetworkaccessmanager.moc"
