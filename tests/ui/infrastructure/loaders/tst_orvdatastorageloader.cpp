// The storage loader against a loopback platform server.
#include "infrastructure/loaders/orvabstractdatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvreplyjournal.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "orvtesthttpserver.h"
#include "orvtestsdptransport.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "infrastructure/loaders/orvxmlanswer.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkReply>
#include <QTest>
#include <QSignalSpy>

namespace {

const QByteArray kTwoChannels = "<answer code=\"0\"><channel><id>1</id><name>One</name></channel>"
                                "<channel><id>2</id><name>Two</name></channel></answer>";

// Keeps every answer: hands on a copy without the reply's headers.
class CopyingJournal : public OrvReplyJournal
{
public:
    QIODevice *logReplyData(QNetworkReply *reply) override
    {
        QBuffer *copy = new QBuffer;
        copy->setData(reply->readAll());
        copy->open(QIODevice::ReadOnly);
        reply->deleteLater();
        ++kept;
        return copy;
    }
    int kept = 0;
};

} // namespace

class tst_OrvDataStorageLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void loadsIntoStorageWithHeaders();
    void journalCopyHasNoHeaders();
    void failures_data();
    void failures();
    void firstNetworkFailureText();
    void noTransportEndsFromEventLoop();
    void waitReturnsAtOnceWhenIdle();
    void waitTimesOut();
    void waitLimitIsWithdrawn();
    void newLoadCancelsRunningOne();
    void loadTypeReplaces();
    void loadFromFile();
    void oversizedAnswerRefused_data();
    void oversizedAnswerRefused();
    void loaderLifetime();

private:
    OrvTestHttpServer *m_server = nullptr;
    OrvTestSdpTransport *m_transport = nullptr;
};

void tst_OrvDataStorageLoader::initTestCase()
{
    OrvAbstractDataStorageReader::setParseTrbHeaders(true);
}

void tst_OrvDataStorageLoader::init()
{
    m_server = new OrvTestHttpServer;
    QVERIFY(m_server->listen());
    m_transport = new OrvTestSdpTransport(m_server->url(QStringLiteral("/")));
    OrvSdpTransport::setInstance(m_transport);
}

void tst_OrvDataStorageLoader::cleanup()
{
    OrvSdpTransport::setInstance(nullptr);
    delete m_transport;
    delete m_server;
    Orv::setMaxAnswerSize(64 * 1024 * 1024);
    Orv::setMaxParseBytes(56 * 1024 * 1024);
    OrvReplyJournal::setInstance(nullptr);
}

void tst_OrvDataStorageLoader::loadsIntoStorageWithHeaders()
{
    OrvTestHttpServer::Reply reply = OrvTestHttpServer::xml(kTwoChannels);
    reply.headers = {{"X-Trb-Session", "s1"}, {"X-Other", "no"}, {"x-trb-lower", "no"}, {"X-Trb-Cache", "c"}};
    m_server->setReply(QStringLiteral("/channels"), reply);
    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("name")}));
    storage.createIndexForKey("id");
    OrvDataStorageLoader *loader = new OrvDataStorageLoader(&storage);
    QCOMPARE(storage.loader(), loader);
    QCOMPARE(loader->parent(), &storage);
    QSignalSpy loaded(loader, &OrvAbstractDataStorageLoader::dataLoaded);
    loader->setUrl(QStringLiteral("channels?from=0"));
    loader->load();
    QVERIFY(loader->isLoading());
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(!loader->isLoading());
    QVERIFY2(!loader->errorOccured(), qPrintable(loader->errorString()));
    QVERIFY(loader->errorString().isEmpty());
    QCOMPARE(storage.count(), 2);
    // The index was brought up to date before the end was told.
    QCOMPARE(storage.findFirst("id = %1", 2).valueAsString("name"), QStringLiteral("Two"));
    const QList<QPair<QByteArray, QByteArray>> expected{{"X-Trb-Session", "s1"}, {"X-Trb-Cache", "c"}};
    QCOMPARE(loader->sdpAnswer().headers, expected);
    QCOMPARE(m_server->requests().first().query, QStringLiteral("from=0"));
}

void tst_OrvDataStorageLoader::journalCopyHasNoHeaders()
{
    OrvTestHttpServer::Reply reply = OrvTestHttpServer::xml(kTwoChannels);
    reply.headers = {{"X-Trb-Session", "s1"}};
    m_server->setReply(QStringLiteral("/channels"), reply);
    CopyingJournal journal;
    OrvReplyJournal::setInstance(&journal);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.setUrl(QStringLiteral("channels"));
    loader.load();
    loader.wait(10000);
    QCOMPARE(journal.kept, 1);
    QCOMPARE(storage.count(), 2);
    QVERIFY(loader.sdpAnswer().headers.isEmpty());
}

void tst_OrvDataStorageLoader::failures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("errorStart");
    QTest::addColumn<int>("code");
    QTest::newRow("http 500") << int(OrvTestHttpServer::Answer) << 500 << QByteArray("<x/>") << QStringLiteral("Network error: ")
                              << -1;
    QTest::newRow("aborted") << int(OrvTestHttpServer::Abort) << 200 << QByteArray() << QStringLiteral("Network error: ") << -1;
    QTest::newRow("truncated") << int(OrvTestHttpServer::Truncate) << 200 << kTwoChannels << QStringLiteral("Network error: ")
                               << -1;
    QTest::newRow("unparsable") << int(OrvTestHttpServer::Answer) << 200 << QByteArray("<answer code=\"0\"><i>")
                                << QStringLiteral("XML reader error: ") << -1;
    QTest::newRow("error answer") << int(OrvTestHttpServer::Answer) << 200
                                  << QByteArray("<answer code=\"5\"><message>No rights</message></answer>")
                                  << QStringLiteral("SDP code=5 message=No rights. ") << 5;
    QTest::newRow("no code") << int(OrvTestHttpServer::Answer) << 200 << QByteArray("<answer><i/></answer>")
                             << QStringLiteral("SDP code is unknown. ") << -1;
}

void tst_OrvDataStorageLoader::failures()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, errorStart);
    QFETCH(int, code);
    OrvTestHttpServer::Reply reply = OrvTestHttpServer::xml(body, status);
    reply.mode = OrvTestHttpServer::Mode(mode);
    m_server->setReply(QStringLiteral("/list"), reply);
    m_server->setReply(QStringLiteral("/good"), kTwoChannels);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    // A successful load first, so a failure must not be mistaken for it.
    loader.setUrl(QStringLiteral("good"));
    loader.load();
    loader.wait(10000);
    QCOMPARE(storage.count(), 2);
    loader.setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    loader.setUrl(QStringLiteral("list"));
    QSignalSpy loaded(&loader, &OrvAbstractDataStorageLoader::dataLoaded);
    loader.load();
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(loader.errorOccured());
    QVERIFY2(loader.errorString().startsWith(errorStart), qPrintable(loader.errorString()));
    QCOMPARE(loader.sdpAnswerCode(), code);
    QCOMPARE(storage.count(), 2);
}

void tst_OrvDataStorageLoader::firstNetworkFailureText()
{
    OrvTestHttpServer::Reply reply;
    reply.mode = OrvTestHttpServer::Abort;
    m_server->setReply(QStringLiteral("/list"), reply);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.setUrl(QStringLiteral("list"));
    loader.load();
    loader.wait(10000);
    const QString text = loader.errorString();
    QVERIFY2(text.startsWith(QLatin1String("Network error: ")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("XML reader error: Internal error occurred. ")), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("SDP code is unknown. ")), qPrintable(text));
}

void tst_OrvDataStorageLoader::noTransportEndsFromEventLoop()
{
    OrvSdpTransport::setInstance(nullptr);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    QSignalSpy loaded(&loader, &OrvAbstractDataStorageLoader::dataLoaded);
    QSignalSpy internal(&loader, &OrvDataStorageLoader::internalDataLoaded);
    loader.load();
    QCOMPARE(internal.count(), 1);
    QCOMPARE(loaded.count(), 0); // never inside the call that ended the load
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(loader.errorOccured());
}

void tst_OrvDataStorageLoader::waitReturnsAtOnceWhenIdle()
{
    m_server->setReply(QStringLiteral("/good"), kTwoChannels);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.wait(0); // nothing runs: no endless wait
    loader.setUrl(QStringLiteral("good"));
    loader.load();
    loader.wait(10000);
    // Ended by the answer, not by the limit.
    QVERIFY(!loader.isLoading());
    QVERIFY2(!loader.errorOccured(), qPrintable(loader.errorString()));
    loader.wait(0); // already ended
    QCOMPARE(storage.count(), 2);
}

void tst_OrvDataStorageLoader::waitTimesOut()
{
    OrvTestHttpServer::Reply reply;
    reply.mode = OrvTestHttpServer::Hold;
    m_server->setReply(QStringLiteral("/slow"), reply);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    QSignalSpy loaded(&loader, &OrvAbstractDataStorageLoader::dataLoaded);
    loader.setUrl(QStringLiteral("slow"));
    loader.load();
    loader.wait(50);
    QVERIFY(!loader.isLoading());
    QCOMPARE(loaded.count(), 1);
    QVERIFY(loader.errorOccured());
    QVERIFY2(loader.errorString().contains(QLatin1String("cancel")), qPrintable(loader.errorString()));
    QTest::qWait(20);
    QCOMPARE(loaded.count(), 1); // ended once
}

void tst_OrvDataStorageLoader::waitLimitIsWithdrawn()
{
    OrvTestHttpServer::Reply slow = OrvTestHttpServer::xml(kTwoChannels);
    slow.delayMs = 400;
    m_server->setReply(QStringLiteral("/fast"), kTwoChannels);
    m_server->setReply(QStringLiteral("/slow"), slow);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.setUrl(QStringLiteral("fast"));
    loader.load();
    loader.wait(150);
    QVERIFY(!loader.errorOccured());
    // The limit of the wait above must not abort this later load.
    storage.clear();
    loader.setUrl(QStringLiteral("slow"));
    loader.load();
    loader.wait(0);
    QVERIFY2(!loader.errorOccured(), qPrintable(loader.errorString()));
    QCOMPARE(storage.count(), 2);
}

void tst_OrvDataStorageLoader::newLoadCancelsRunningOne()
{
    OrvTestHttpServer::Reply hold;
    hold.mode = OrvTestHttpServer::Hold;
    m_server->setReply(QStringLiteral("/slow"), hold);
    m_server->setReply(QStringLiteral("/good"), kTwoChannels);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    QSignalSpy loaded(&loader, &OrvAbstractDataStorageLoader::dataLoaded);
    loader.setUrl(QStringLiteral("slow"));
    loader.load();
    QTRY_COMPARE(m_server->requestCount(), 1);
    loader.setUrl(QStringLiteral("good"));
    loader.load();
    loader.wait(10000);
    QTRY_COMPARE(loaded.count(), 2); // the cancelled load ended too
    QVERIFY(!loader.errorOccured());
    QCOMPARE(storage.count(), 2);
}

void tst_OrvDataStorageLoader::loadTypeReplaces()
{
    m_server->setReply(QStringLiteral("/one"), "<answer code=\"0\"><c><id>7</id></c></answer>");
    m_server->setReply(QStringLiteral("/good"), kTwoChannels);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.setUrl(QStringLiteral("good"));
    loader.load();
    loader.wait(10000);
    loader.setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    loader.setUrl(QStringLiteral("one"));
    loader.load();
    loader.wait(10000);
    QCOMPARE(storage.count(), 1);
    QCOMPARE(storage.findFirst().valueAsInt("id"), 7);
}

void tst_OrvDataStorageLoader::loadFromFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answer.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kTwoChannels);
    file.close();
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    QSignalSpy loaded(&loader, &OrvAbstractDataStorageLoader::dataLoaded);
    QVERIFY(!loader.loadFromFile(dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(loader.loadFromFile(path));
    QCOMPARE(loaded.count(), 0);
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(storage.count(), 2);
    OrvDataStorageLoader orphan(nullptr);
    QVERIFY(!orphan.loadFromFile(path));
}

void tst_OrvDataStorageLoader::oversizedAnswerRefused_data()
{
    QTest::addColumn<bool>("parseBudget");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error");
    QTest::newRow("answer limit") << false << int(OrvTestHttpServer::Answer)
                                  << QStringLiteral("larger than the limit of 1000 bytes");
    QTest::newRow("parse budget") << true << int(OrvTestHttpServer::Answer)
                                  << QStringLiteral("larger than the parse budget of 1000 bytes");
    // The server announces the whole body and sends half: the refusal
    // comes from the announced length, before the body ends.
    QTest::newRow("parse budget, announced")
        << true << int(OrvTestHttpServer::Truncate) << QStringLiteral("larger than the parse budget of 1000 bytes");
}

void tst_OrvDataStorageLoader::oversizedAnswerRefused()
{
    QFETCH(bool, parseBudget);
    QFETCH(int, mode);
    QFETCH(QString, error);
    if (parseBudget)
        Orv::setMaxParseBytes(1000);
    else
        Orv::setMaxAnswerSize(1000);
    OrvTestHttpServer::Reply reply =
        OrvTestHttpServer::xml("<answer code=\"0\"><c><id>" + QByteArray(5000, '1') + "</id></c></answer>");
    reply.mode = OrvTestHttpServer::Mode(mode);
    m_server->setReply(QStringLiteral("/big"), reply);
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    loader.setUrl(QStringLiteral("big"));
    loader.load();
    loader.wait(10000);
    QVERIFY(loader.errorOccured());
    QVERIFY2(loader.errorString().contains(error), qPrintable(loader.errorString()));
    QCOMPARE(storage.count(), 0);
}

void tst_OrvDataStorageLoader::loaderLifetime()
{
    OrvDataStorage storage;
    {
        OrvDataStorageLoader outer(&storage);
        {
            // A second loader on the stack over the same storage: the storage
            // must not schedule the first one for deletion.
            OrvDataStorageLoader inner(&storage);
            QCOMPARE(storage.loader(), &inner);
        }
        QCOMPARE(storage.loader(), nullptr); // the destroyed loader detached itself
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        outer.setStorage(&storage);
        QCOMPARE(storage.loader(), &outer);
    }
    QCOMPARE(storage.loader(), nullptr);
    // A heap loader dies with its storage without touching it afterwards.
    OrvDataStorage *owner = new OrvDataStorage;
    QPointer<OrvDataStorageLoader> heap = new OrvDataStorageLoader(owner);
    delete owner;
    QVERIFY(heap.isNull());
}

QTEST_GUILESS_MAIN(tst_OrvDataStorageLoader)
#include "tst_orvdatastorageloader.moc"
