// The mapped data loader against a loopback platform server.
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "orvtesthttpserver.h"
#include "orvtestsdptransport.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "infrastructure/loaders/veskloadingtaskwithcreator.h"
#include "infrastructure/loaders/vesksdpdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "veskteststructs.h"

#include <QTest>
#include <QtCore/QTemporaryFile>
#include <QSignalSpy>

#include <memory>

namespace {

QByteArray items(int first, int count, int code = 0)
{
    QByteArray xml = "<answer code=\"" + QByteArray::number(code) + "\">";
    if (code)
        xml += "<message>code " + QByteArray::number(code) + "</message>";
    for (int i = first; i < first + count; ++i)
        xml += "<item><id>" + QByteArray::number(i) + "</id></item>";
    return xml + "</answer>";
}

QList<int> idsOf(const QList<TestItem> &list)
{
    QList<int> ids;
    for (const TestItem &item : list)
        ids << item.id;
    return ids;
}

} // namespace

class Log : public QObject, public vesk::DataLoadingTask::FinishedListener
{
    Q_OBJECT
public:
    QStringList entries;
    void onLoadingFinished(void *data) override { entries << QStringLiteral("listener %1").arg(*static_cast<int *>(data)); }
public Q_SLOTS:
    void callback() { entries << QStringLiteral("callback"); }
    void success() { entries << QStringLiteral("success"); }
    void error(int code, const QString &text) { entries << QStringLiteral("error %1 %2").arg(code).arg(text); }
};

class tst_VeskDataLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tasksThenCallback();
    void idleCallbackRunsAtOnce();
    void failedMiddleAddress();
    void sdpErrorAndNetworkError();
    void creatorPerAddress();
    void addByValue();
    void operations();
    void noReplyRetriesOrFails();
    void syncLoadFromFile();
    void clearDropsTasks();

private:
    OrvTestHttpServer *m_server = nullptr;
    OrvTestSdpTransport *m_transport = nullptr;
    std::unique_ptr<vesk::XmlMapping> m_mapping;
};

void tst_VeskDataLoader::init()
{
    m_server = new OrvTestHttpServer;
    QVERIFY(m_server->listen());
    m_transport = new OrvTestSdpTransport(m_server->url(QStringLiteral("/")));
    m_mapping.reset(makeTestItemMapping());
    for (int i = 0; i < 4; ++i)
        m_server->setReply(QStringLiteral("/p%1").arg(i), items(i * 10, 2));
    m_server->setReply(QStringLiteral("/fail"), OrvTestHttpServer::xml("<x/>", 500));
    m_server->setReply(QStringLiteral("/bad"), "<answer code=\"0\"><item>");
    m_server->setReply(QStringLiteral("/sdp7"), items(0, 1, 7));
}

void tst_VeskDataLoader::cleanup()
{
    delete m_transport;
    delete m_server;
    m_mapping.reset();
}

void tst_VeskDataLoader::tasksThenCallback()
{
    Log log;
    QList<TestItem> list;
    vesk::DataLoader loader(m_transport);
    connect(&loader, &vesk::DataLoader::finished, this, [&]() { log.entries << QStringLiteral("finished"); });
    int first = 1;
    int second = 2;
    auto *a = new vesk::SdpDataLoadingTask(m_mapping.get());
    a->setDataAdaptor(new TestListCreator<TestItem>(&list));
    a->addUrl(QUrl(QStringLiteral("p0")));
    a->setFinishedListener(&log, &first);
    a->asyncTaskResult()->then()->onSuccess(&log, SLOT(success()));
    auto *b = new vesk::SdpDataLoadingTask(m_mapping.get());
    b->setDataAdaptor(new TestListCreator<TestItem>(&list));
    b->addUrl(QUrl(QStringLiteral("p1")));
    b->setFinishedListener(&log, &second);
    loader.add(a);
    QCOMPARE(m_transport->calls.size(), 1); // requested at once
    loader.add(b);
    loader.addToQueue(OrvCallback(&log, "callback"));
    QTRY_VERIFY(log.entries.contains(QStringLiteral("finished")));
    QCOMPARE(log.entries, (QStringList{"listener 1", "success", "listener 2", "callback", "finished"}));
    QCOMPARE(idsOf(list), (QList<int>{0, 1, 10, 11}));
    QVERIFY(!loader.isLoading());
}

void tst_VeskDataLoader::idleCallbackRunsAtOnce()
{
    Log log;
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    loader.addToQueue(OrvCallback(&log, "callback"));
    QCOMPARE(log.entries, QStringList{"callback"});
    QCOMPARE(finished.count(), 0);
}

void tst_VeskDataLoader::failedMiddleAddress()
{
    Log log;
    QList<TestItem> list;
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    int data = 5;
    auto *task = new vesk::SdpDataLoadingTask(m_mapping.get());
    task->setDataAdaptor(new TestListCreator<TestItem>(&list));
    for (const char *path : {"p0", "fail", "p2"})
        task->addUrl(QUrl(QString::fromLatin1(path)));
    task->setFinishedListener(&log, &data);
    task->asyncTaskResult()->then()->onError(&log, SLOT(error(int, QString)));
    loader.add(task);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_server->requestedPaths(), (QStringList{"/p0", "/fail", "/p2"}));
    QCOMPARE(log.entries.size(), 2);
    QCOMPARE(log.entries.at(0), QStringLiteral("listener 5"));
    QVERIFY2(log.entries.at(1).startsWith(QStringLiteral("error %1").arg(int(QNetworkReply::InternalServerError))),
             qPrintable(log.entries.at(1)));
    QCOMPARE(idsOf(list), (QList<int>{0, 1, 20, 21}));
}

void tst_VeskDataLoader::sdpErrorAndNetworkError()
{
    Log log;
    QList<TestItem> list;
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    auto *platform = new vesk::SdpDataLoadingTask(QUrl(QStringLiteral("sdp7")));
    platform->setDataAdaptor(new TestListCreator<TestItem>(&list));
    platform->asyncTaskResult()->then()->onError(&log, SLOT(error(int, QString)));
    auto *network = new vesk::SdpDataLoadingTask(QUrl(QStringLiteral("fail")));
    network->asyncTaskResult()->setId(2)->then()->onError(&log, SLOT(error(int, QString)));
    auto *parse = new vesk::SdpDataLoadingTask(m_mapping.get());
    parse->addUrl(QUrl(QStringLiteral("bad")));
    parse->asyncTaskResult()->then()->onError(&log, SLOT(error(int, QString)));
    loader.add(platform);
    loader.add(network);
    loader.add(parse);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(log.entries.size(), 3);
    QCOMPARE(log.entries.at(0), QStringLiteral("error 7 code 7"));
    QVERIFY(log.entries.at(1).startsWith(QStringLiteral("error %1").arg(int(QNetworkReply::InternalServerError))));
    QCOMPARE(log.entries.at(2), QStringLiteral("error -1 Parsing error"));
    QVERIFY(list.isEmpty());
}

void tst_VeskDataLoader::creatorPerAddress()
{
    QList<TestItem> own;
    QList<TestItem> second;
    vesk::SdpXmlReader reader(m_mapping.get());
    auto *ownCreator = new TestListCreator<TestItem>(&own);
    reader.setItemCreator(ownCreator);
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    auto *task = new vesk::LoadingTaskWithCreator(&reader);
    task->addUrl(QUrl(QStringLiteral("p0")));
    task->addUrl(QUrl(QStringLiteral("p1")), new TestListCreator<TestItem>(&second));
    loader.add(task);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(idsOf(own), (QList<int>{0, 1}));
    QCOMPARE(idsOf(second), (QList<int>{10, 11}));
    QCOMPARE(reader.itemCreator(), ownCreator);
}

void tst_VeskDataLoader::addByValue()
{
    Log log;
    QList<TestItem> list;
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&list));
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    {
        vesk::DataLoadingTask task(QUrl(QStringLiteral("p3")), &reader);
        task.addParam("k", 1);
        // An owned listener stays with this task; the queued copy has none.
        task.asyncTaskResult()->then()->onSuccess(&log, SLOT(success()));
        loader.add(task);
    }
    {
        // A task owning its parser cannot be copied: it is refused, and its
        // own result ends with an error so that nobody waits on it.
        vesk::SdpDataLoadingTask owning(QUrl(QStringLiteral("p0")));
        owning.asyncTaskResult()->then()->onError(&log, SLOT(error(int, QString)));
        loader.add(owning);
        QCOMPARE(log.entries.size(), 1);
        QVERIFY(log.entries.first().startsWith(QLatin1String("error ")));
        log.entries.clear();
    }
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(idsOf(list), (QList<int>{30, 31}));
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(m_server->requestedPaths(), QStringList{"/p3"});
}

void tst_VeskDataLoader::operations()
{
    QList<TestItem> list;
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&list));
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    auto *internet = new vesk::DataLoadingTask(QUrl(QStringLiteral("p0")), &reader);
    internet->setConnectionId(vesk::DataLoadingTask::InternetConnection);
    auto *post = new vesk::DataLoadingTask(QUrl(QStringLiteral("p1?a=1&b=2")), &reader);
    post->setOperation(vesk::DataLoadingTask::Post);
    loader.add(internet);
    loader.add(post);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_transport->calls.at(0).first, QStringLiteral("internet"));
    QCOMPARE(m_transport->calls.at(1).first, QStringLiteral("post"));
    QCOMPARE(m_server->requests().at(1).method, QByteArray("POST"));
    QCOMPARE(m_server->requests().at(1).body, QByteArray("a=1&b=2"));
    QCOMPARE(idsOf(list), (QList<int>{0, 1, 10, 11}));
}

void tst_VeskDataLoader::noReplyRetriesOrFails()
{
    Log log;
    QList<TestItem> list;
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&list));
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    m_transport->setRefuse(true);
    auto *task = new vesk::DataLoadingTask(QUrl(QStringLiteral("p0")), &reader);
    task->addUrl(QUrl(QStringLiteral("p1")));
    task->asyncTaskResult()->then()->onError(&log, SLOT(error(int, QString)));
    loader.add(task);
    QVERIFY(!loader.isLoading()); // idle, the address stays at the head
    m_transport->setRefuse(false);
    loader.start();
    QVERIFY(loader.isLoading());
    // The second address gets no reply while the loader moves on: it fails
    // as a network error instead of leaving the loader waiting on nothing.
    connect(m_server, &OrvTestHttpServer::requestReceived, this, [&]() { m_transport->setRefuse(true); });
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(log.entries.size(), 1);
    QVERIFY(log.entries.first().startsWith(QStringLiteral("error %1").arg(int(QNetworkReply::UnknownNetworkError))));
    QCOMPARE(idsOf(list), (QList<int>{0, 1}));
}

void tst_VeskDataLoader::syncLoadFromFile()
{
    QList<TestItem> list;
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&list));
    vesk::DataLoader loader(m_transport);
    vesk::DataLoadingTask missing(QUrl::fromLocalFile(QStringLiteral("/nonexistent/answer.xml")), &reader);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VESK_LOADER:.*Cant open file.*\"/nonexistent/answer.xml\""));
    QVERIFY(!loader.syncLoadFromFile(missing));
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(items(5, 1));
    file.close();
    vesk::DataLoadingTask present(QUrl::fromLocalFile(file.fileName()), &reader);
    QVERIFY(loader.syncLoadFromFile(present));
    QCOMPARE(idsOf(list), QList<int>{5});
    QVERIFY(!present.isFinished());
}

void tst_VeskDataLoader::clearDropsTasks()
{
    Log log;
    QList<TestItem> list;
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&list));
    OrvTestHttpServer::Reply hold;
    hold.mode = OrvTestHttpServer::Hold;
    m_server->setReply(QStringLiteral("/hold"), hold);
    vesk::DataLoader loader(m_transport);
    QSignalSpy finished(&loader, &vesk::DataLoader::finished);
    auto *task = new vesk::DataLoadingTask(QUrl(QStringLiteral("hold")), &reader);
    task->asyncTaskResult()->then()->onFinished(&log, SLOT(success()));
    loader.add(task);
    loader.addToQueue(OrvCallback(&log, "callback"));
    QTRY_COMPARE(m_server->requestCount(), 1);
    loader.clear();
    QVERIFY(!loader.isLoading());
    loader.add(new vesk::DataLoadingTask(QUrl(QStringLiteral("p0")), &reader));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(idsOf(list), (QList<int>{0, 1}));
}

QTEST_GUILESS_MAIN(tst_VeskDataLoader)
#include "tst_veskdataloader.moc"
