// The request worker against the loopback server: each request ends in
// exactly one signal, whatever happens to its reply.
#include "services/tvcommerce/gstvrequestworker.h"

#include "network/orvnetworkaccessmanager.h"
#include "orvtesthttpserver.h"

#include <QtCore/QPointer>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using gstv::RequestWorker;

Q_DECLARE_METATYPE(OrvTestHttpServer::Reply)

namespace {

OrvTestHttpServer::Reply answer(int status, const QByteArray &body, const QByteArray &contentType = "application/json")
{
    OrvTestHttpServer::Reply reply;
    reply.status = status;
    reply.reason = status == 200 ? QByteArray("OK") : QByteArray("Status");
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

OrvTestHttpServer::Reply mode(OrvTestHttpServer::Mode mode)
{
    OrvTestHttpServer::Reply reply;
    reply.mode = mode;
    return reply;
}

} // namespace

class tst_GstvRequestWorker : public QObject
{
    Q_OBJECT

    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvNetworkAccessManager> manager;
    qint64 clockMs = 0;

    // One worker, spied on before it runs; the spies live with the test.
    struct Run
    {
        QPointer<RequestWorker> worker;
        std::unique_ptr<QSignalSpy> received;
        std::unique_ptr<QSignalSpy> failed;
        std::unique_ptr<QSignalSpy> destroyed;
    };

    Run start(const QString &path, const QString &method = QStringLiteral("GET"), const QByteArray &body = QByteArray(),
              int timeoutMs = 20000)
    {
        Run run;
        auto *worker = new RequestWorker(manager.get(), nullptr);
        run.worker = worker;
        run.received.reset(new QSignalSpy(worker, &RequestWorker::responseReceived));
        run.failed.reset(new QSignalSpy(worker, &RequestWorker::requestFailed));
        run.destroyed.reset(new QSignalSpy(worker, &QObject::destroyed));
        worker->setInput({QString::fromLatin1(server->url(path).toEncoded()), method, body});
        worker->setTimeoutInterval(timeoutMs);
        worker->execute();
        return run;
    }

    // Waits for the worker to go with its reply, then checks that exactly
    // one signal came.
    static void finish(Run &run)
    {
        QTRY_COMPARE_WITH_TIMEOUT(run.destroyed->count(), 1, 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(run.received->count() + run.failed->count(), 1);
    }

private Q_SLOTS:
    void init()
    {
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        manager.reset(new OrvNetworkAccessManager);
        clockMs = 0;
        manager->setMonotonicClock([this] { return clockMs; });
    }

    void cleanup()
    {
        manager.reset();
        server.reset();
    }

    void answers_data()
    {
        QTest::addColumn<OrvTestHttpServer::Reply>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("json") << answer(200, "{\"a\":1}") << true << 0 << QByteArray("{\"a\":1}");
        QTest::newRow("empty answer") << answer(200, "") << true << 0 << QByteArray();
        QTest::newRow("404") << answer(404, "{}") << false << int(QNetworkReply::ContentNotFoundError) << QByteArray();
        QTest::newRow("500") << answer(500, "oops") << false << int(QNetworkReply::InternalServerError) << QByteArray();
        QTest::newRow("redirect") << answer(302, "{\"a\":1}") << false << int(QNetworkReply::ProtocolFailure)
                                  << QByteArray();
        QTest::newRow("connection closed") << mode(OrvTestHttpServer::Abort) << false
                                           << int(QNetworkReply::RemoteHostClosedError) << QByteArray();
    }

    void answers()
    {
        QFETCH(OrvTestHttpServer::Reply, reply);
        QFETCH(bool, success);
        server->setReply(QStringLiteral("/svc"), reply);
        Run run = start(QStringLiteral("/svc"));
        finish(run);
        QCOMPARE(run.received->count(), success ? 1 : 0);
        if (success) {
            QTEST(run.received->first().first().toByteArray(), "body");
        } else {
            QTEST(run.failed->first().first().toInt(), "errorCode");
            QVERIFY(!run.failed->first().at(1).toString().isEmpty());
        }
    }

    void timeOutReportsOnce()
    {
        server->setReply(QStringLiteral("/slow"), mode(OrvTestHttpServer::Hold));
        Run run = start(QStringLiteral("/slow"), QStringLiteral("GET"), QByteArray(), 50);
        finish(run);
        QCOMPARE(run.failed->count(), 1);
        QCOMPARE(run.failed->first().at(0).toInt(), 4);
        QCOMPARE(run.failed->first().at(1).toString(), QString("Timed out"));
    }

    // The access manager's idle check cancels the reply: the owner hears of
    // it instead of waiting for ever.
    void abortByAnotherPartyFails()
    {
        server->setReply(QStringLiteral("/slow"), mode(OrvTestHttpServer::Hold));
        Run run = start(QStringLiteral("/slow"));
        QTRY_COMPARE_WITH_TIMEOUT(server->requestCount(), 1, 10000);
        clockMs += qint64(manager->networkTimeout()) * 1000 + 1;
        manager->abortExpiredReplies();
        finish(run);
        QCOMPARE(run.failed->count(), 1);
        QCOMPARE(run.failed->first().at(0).toInt(), int(QNetworkReply::OperationCanceledError));
    }

    void methods_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("GET") << "GET" << QByteArray();
        QTest::newRow("POST with body") << "POST" << QByteArray("{\"k\":1}");
        QTest::newRow("POST empty") << "POST" << QByteArray();
        QTest::newRow("PUT") << "PUT" << QByteArray("{}");
        QTest::newRow("DELETE") << "DELETE" << QByteArray();
        QTest::newRow("PATCH with body") << "PATCH" << QByteArray("{\"p\":2}");
        QTest::newRow("OPTIONS with body") << "OPTIONS" << QByteArray("[1]");
    }

    void methods()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, body);
        server->setReply(QStringLiteral("/m"), answer(200, "{}"));
        Run run = start(QStringLiteral("/m"), method, body);
        finish(run);
        QCOMPARE(run.received->count(), 1);
        QCOMPARE(server->requestCount(), 1);
        const OrvTestHttpServer::Request seen = server->requests().first();
        QCOMPARE(QString::fromLatin1(seen.method), method);
        QCOMPARE(seen.body, body);
        QByteArray contentType;
        for (const auto &header : seen.headers)
            if (header.first.toLower() == "content-type")
                contentType = header.second;
        // Without a body Qt may name a form type of its own; never JSON.
        QCOMPARE(contentType == "application/json", !body.isEmpty());
    }

    void unknownMethodFailsWithoutSending()
    {
        Run run = start(QStringLiteral("/m"), QStringLiteral("BREW"));
        finish(run);
        QCOMPARE(run.failed->count(), 1);
        QCOMPARE(server->requestCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_GstvRequestWorker)
#include "tst_gstvrequestworker.moc"
