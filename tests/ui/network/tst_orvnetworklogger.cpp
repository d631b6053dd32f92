#include "network/orvnetworklogger.h"

#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvreplyjournal.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "network/orvnetworkaccessmanager.h"
#include "orvlogcapture.h"
#include "orvtesthttpserver.h"
#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Row
{
    int id = -1;
    QString subsystem;
    QString url;
    QString method;
    QString requestHeaders;
    QVariant requestData;
    QVariant replyTime;
    QString replyStatus;
    QString replyHeaders;
    QVariant replyData;
};

// The program hands the loader's answers to the journal like this.
class LoaderJournal : public OrvReplyJournal
{
public:
    explicit LoaderJournal(OrvNetworkLogger *logger) : m_logger(logger) { }
    QIODevice *logReplyData(QNetworkReply *reply) override { return m_logger->logReplyData(reply); }

private:
    OrvNetworkLogger *m_logger;
};

} // namespace

// The journal behind a real access manager, against the loopback server;
// rows are read back from the database file.
class tst_OrvNetworkLogger : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<OrvNetworkLogger> logger;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvNetworkAccessManager> manager;

    QString logDir() const { return dir->filePath(QStringLiteral("journal")); }

    QList<Row> rows(const QString &file = QString())
    {
        QList<Row> out;
        OrvLiteSqlDb db;
        if (!db.open(file.isEmpty() ? logger->fileName() : file))
            return out;
        OrvLiteSqlStmt stmt(db);
        stmt.prepare(QByteArray("SELECT Id, Subsystem, RequestUrl, RequestMethod, RequestHeaders, RequestData, ReplyTime, "
                                "ReplyStatus, ReplyHeaders, ReplyData FROM NetworkLog ORDER BY Id"));
        QList<QVariant> r;
        while (stmt.step(r)) {
            Row row;
            row.id = r.at(0).toInt();
            row.subsystem = r.at(1).toString();
            row.url = r.at(2).toString();
            row.method = r.at(3).toString();
            row.requestHeaders = r.at(4).toString();
            row.requestData = r.at(5);
            row.replyTime = r.at(6);
            row.replyStatus = r.at(7).toString();
            row.replyHeaders = r.at(8).toString();
            row.replyData = r.at(9);
            out << row;
        }
        return out;
    }
    QNetworkReply *finished(QNetworkReply *reply)
    {
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            done.wait(10000);
        return reply;
    }

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime(QDate(2015, 3, 5), QTime(14, 3, 7)));
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
        logger.reset(new OrvNetworkLogger(logDir()));
        OrvNetworkRequestJournal::setInstance(logger.get());
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        manager.reset(new OrvNetworkAccessManager);
        manager->setObjectName(QStringLiteral("SDP"));
    }
    void cleanup()
    {
        manager.reset();
        OrvNetworkRequestJournal::setInstance(nullptr);
        logger.reset();
        server.reset();
        dir.reset();
        orv_unfreezeTime();
    }

    void switchFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("yes") << QByteArray("yes") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void switchFromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QTEST(OrvNetworkLogger::isSwitchOn(value), "on");
    }

    void getAnsweredOk()
    {
        server->setReply(QStringLiteral("/ok"), "hello");
        QNetworkReply *reply = finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/ok?pin=1234")))));
        QCOMPARE(QFileInfo(logger->fileName()).fileName(), QStringLiteral("networkLog_05_03_2015_14_03.db"));
        QList<Row> logged = rows();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).id, 0);
        QCOMPARE(logged.at(0).subsystem, QStringLiteral("SDP"));
        QCOMPARE(logged.at(0).method, QStringLiteral("GET"));
        QVERIFY2(logged.at(0).url.endsWith(QLatin1String("/ok?pin=*****")), qPrintable(logged.at(0).url));
        QCOMPARE(logged.at(0).replyStatus, QStringLiteral("200 (OK)"));
        QVERIFY(logged.at(0).replyTime.isNull());

        std::unique_ptr<QIODevice> body(logger->logReplyData(reply));
        QVERIFY(body.get() != reply);
        QCOMPARE(body->readAll(), QByteArray("hello"));
        logged = rows();
        QCOMPARE(logged.at(0).replyData.toByteArray(), QByteArray("hello"));
        QCOMPARE(logged.at(0).replyTime.toString(), QStringLiteral("05 Mar 14:03:07.000"));
    }

    void notFoundGetsItsTimeWithTheMetadata()
    {
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/missing")))));
        const QList<Row> logged = rows();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).replyStatus, QStringLiteral("404 (Not Found)"));
        QVERIFY(!logged.at(0).replyTime.isNull());
    }

    void postBodies()
    {
        server->setReply(QStringLiteral("/post"), "ok");
        QNetworkRequest request(server->url(QStringLiteral("/post")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        finished(manager->logAndPost(request, "pin=1234&name=x"));
        finished(manager->post(request, QByteArray("pin=1234")));
        const QList<Row> logged = rows();
        QCOMPARE(logged.size(), 2);
        QCOMPARE(logged.at(0).method, QStringLiteral("POST"));
        QCOMPARE(logged.at(0).requestData.toByteArray(), QByteArray("pin=*****&name=x"));
        QCOMPARE(logged.at(1).method, QStringLiteral("POST"));
        QVERIFY(logged.at(1).requestData.isNull());
    }

    void methods()
    {
        server->setReply(QStringLiteral("/r"), "ok");
        const QNetworkRequest request(server->url(QStringLiteral("/r")));
        finished(manager->head(request));
        finished(manager->put(request, QByteArray("x")));
        finished(manager->deleteResource(request));
        finished(manager->sendCustomRequest(request, "PATCH"));
        QStringList methods;
        for (const Row &row : rows())
            methods << row.method;
        QCOMPARE(methods, (QStringList{"HEAD", "PUT", "DELETE", "Custom"}));
    }

    void replyNeverLogged()
    {
        server->setReply(QStringLiteral("/plain"), "body");
        QNetworkAccessManager plain;
        QNetworkReply *reply = finished(plain.get(QNetworkRequest(server->url(QStringLiteral("/plain")))));
        OrvLogCapture capture;
        QCOMPARE(logger->logReplyData(reply), static_cast<QIODevice *>(reply));
        QVERIFY(
            capture.contains(QStringLiteral("warning: No id found. You should call logRequest on logged QNetworkReply objects")));
        QCOMPARE(reply->readAll(), QByteArray("body"));
        delete reply;
    }

    void credentialsInHeadersAreMasked()
    {
        OrvTestHttpServer::Reply answer = OrvTestHttpServer::xml("ok");
        answer.headers = {{"Set-Cookie", "session=s3cr3t"}, {"X-Plain", "visible"}};
        server->setReply(QStringLiteral("/h"), answer);
        QNetworkRequest request(server->url(QStringLiteral("/h")));
        request.setRawHeader("Cookie", "session=s3cr3t");
        request.setRawHeader("Authorization", "Basic dXNlcjpwYXNz");
        request.setRawHeader("X-Mac", "00:11");
        finished(manager->get(request));
        const QList<Row> logged = rows();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.at(0).requestHeaders.contains(QLatin1String("Cookie: *****\n")), qPrintable(logged.at(0).requestHeaders));
        QVERIFY(logged.at(0).requestHeaders.contains(QLatin1String("Authorization: *****\n")));
        QVERIFY(logged.at(0).requestHeaders.contains(QLatin1String("X-Mac: 00:11\n")));
        QVERIFY2(logged.at(0).replyHeaders.contains(QLatin1String("Set-Cookie: *****\n")), qPrintable(logged.at(0).replyHeaders));
        QVERIFY(logged.at(0).replyHeaders.contains(QLatin1String("X-Plain: visible\n")));
        QVERIFY(!(logged.at(0).requestHeaders + logged.at(0).replyHeaders).contains(QLatin1String("s3cr3t")));
        // Private to the user: the folder 0700, the file 0600.
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others =
            QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(logDir()).permissions() & (owner | others), owner);
        QCOMPARE(QFileInfo(logger->fileName()).permissions() & (owner | others), QFile::ReadOwner | QFile::WriteOwner);
    }

    void secondJournalOfTheMinuteContinues()
    {
        server->setReply(QStringLiteral("/a"), "a");
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/a")))));
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/a")))));
        const QString first = logger->fileName();
        orv_stepFrozenTime(20000);
        OrvNetworkLogger second(logDir());
        OrvNetworkRequestJournal::setInstance(&second);
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/a")))));
        QCOMPARE(second.fileName(), first);
        QList<int> ids;
        for (const Row &row : rows(first))
            ids << row.id;
        QCOMPARE(ids, (QList<int>{0, 1, 2}));
        OrvNetworkRequestJournal::setInstance(logger.get());
    }

    void dataLoaderAnswerIsKeptAndParsed()
    {
        const QByteArray answer = "<answer code=\"0\"><channel><id>1</id><name>One</name></channel>"
                                  "<channel><id>2</id><name>Two</name></channel></answer>";
        server->setReply(QStringLiteral("/channels"), answer);
        LoaderJournal journal(logger.get());
        OrvReplyJournal::setInstance(&journal);
        OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("name")}));
        OrvDataStorageLoader *loader = new OrvDataStorageLoader(&storage);
        QSignalSpy loaded(loader, &OrvAbstractDataStorageLoader::dataLoaded);
        loader->loadFromReply(manager->get(QNetworkRequest(server->url(QStringLiteral("/channels")))));
        QTRY_COMPARE(loaded.count(), 1);
        OrvReplyJournal::setInstance(nullptr);
        QVERIFY2(!loader->errorOccured(), qPrintable(loader->errorString()));
        QCOMPARE(storage.count(), 2);
        const QList<Row> logged = rows();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.at(0).replyData.toByteArray(), answer);
        QVERIFY(!logged.at(0).replyTime.isNull());
    }

    // The profile list carries every profile's PIN: the reader gets it, the
    // journal's copy of the body does not.
    void profileListPinsStayOutOfTheJournal()
    {
        QList<QHash<QString, QString>> profiles;
        profiles.append({{QStringLiteral("id"), QStringLiteral("5")},
                         {QStringLiteral("name"), QStringLiteral("Parents")},
                         {QStringLiteral("pin"), QStringLiteral("7391")},
                         {QStringLiteral("pinEnable"), QStringLiteral("1")}});
        profiles.append({{QStringLiteral("id"), QStringLiteral("9")},
                         {QStringLiteral("name"), QStringLiteral("Kids & co")},
                         {QStringLiteral("pin"), QStringLiteral("2864")},
                         {QStringLiteral("maxAllow"), QStringLiteral("3")}});
        QByteArray answer = SdpSimulator::okAnswer(profiles);
        // The same secrets as an attribute and in a CDATA section.
        answer.replace("</response>", "<row id=\"11\" password=\"hunter22\"><newPin><![CDATA[5150]]></newPin></row></response>");
        server->setReply(QStringLiteral("/ServiceAccount/list_profiles"), answer);
        LoaderJournal journal(logger.get());
        OrvReplyJournal::setInstance(&journal);
        OrvDataStorage storage(new OrvWhiteListDataSchema(
            {QStringLiteral("id : int"), QStringLiteral("name"), QStringLiteral("pin"), QStringLiteral("pinEnable : bool")}));
        storage.setPrimaryKey("id");
        OrvDataStorageLoader *loader = new OrvDataStorageLoader(&storage);
        QSignalSpy loaded(loader, &OrvAbstractDataStorageLoader::dataLoaded);
        loader->loadFromReply(manager->get(QNetworkRequest(server->url(QStringLiteral("/ServiceAccount/list_profiles")))));
        QTRY_COMPARE(loaded.count(), 1);
        OrvReplyJournal::setInstance(nullptr);
        QVERIFY2(!loader->errorOccured(), qPrintable(loader->errorString()));
        QCOMPARE(storage.findFirst("id = %1", 5).valueAsString("pin"), QStringLiteral("7391"));
        QCOMPARE(storage.findFirst("id = %1", 9).valueAsString("pin"), QStringLiteral("2864"));

        const QByteArray stored = rows().value(0).replyData.toByteArray();
        for (const char *secret : {"7391", "2864", "hunter22", "5150"})
            QVERIFY2(!stored.contains(secret), stored.constData());
        QVERIFY2(stored.contains("<pin>*****</pin>"), stored.constData());
        QVERIFY(stored.contains("password=\"*****\""));
        QVERIFY(stored.contains("<newPin><![CDATA[*****]]></newPin>"));
        // Everything else as it came.
        QVERIFY(stored.contains("<pinEnable>1</pinEnable>"));
        QVERIFY(stored.contains("<name>Kids &amp; co</name>"));
        QCOMPARE(stored.size() - stored.count("*****") * 5, answer.size() - 4 - 4 - 8 - 4);
    }

    void failedInsertDoesNotStopTheJournal()
    {
        server->setReply(QStringLiteral("/a"), "a");
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/a")))));
        {
            // A row in the way of the next Id.
            OrvLiteSqlDb db;
            QVERIFY(db.open(logger->fileName()));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO NetworkLog (Id, Subsystem) VALUES (1, 'test')")));
        }
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/a?n=2")))));
        finished(manager->get(QNetworkRequest(server->url(QStringLiteral("/a?n=3")))));
        const QList<Row> logged = rows();
        QCOMPARE(logged.size(), 3);
        QCOMPARE(logged.at(1).subsystem, QStringLiteral("test"));
        QCOMPARE(logged.at(2).id, 2);
        QVERIFY(logged.at(2).url.endsWith(QLatin1String("/a?n=3")));
        QCOMPARE(logged.at(2).replyStatus, QStringLiteral("200 (OK)"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvNetworkLogger)
#include "tst_orvnetworklogger.moc"
