// The queued loader and the group loader against a loopback platform server.
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/orvdatastoragegrouploader.h"
#include "infrastructure/loaders/orvdatastorageloadingtask.h"
#include "infrastructure/storage/orvdatastoragetrigger.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "orvtesthttpserver.h"
#include "orvtestsdptransport.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

#include <QTest>
#include <QSignalSpy>

namespace {

QByteArray answer(int first, int count)
{
    QByteArray xml = "<answer code=\"0\">";
    for (int i = first; i < first + count; ++i)
        xml += "<c><id>" + QByteArray::number(i) + "</id></c>";
    return xml + "</answer>";
}

OrvDataStorage *newStorage(QObject *parent)
{
    OrvDataStorage *storage =
        new OrvDataStorage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("tag")}), parent);
    storage->setPrimaryKey("id");
    return storage;
}

QList<int> ids(const OrvDataStorage &storage)
{
    QList<int> result;
    for (const OrvDataStorageItem &item : storage.selectData())
        result << item.valueAsInt("id");
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

// Writes what happens into one log, in order.
class Recorder : public QObject
{
    Q_OBJECT
public:
    QStringList log;
public Q_SLOTS:
    void callback() { log << QStringLiteral("callback"); }
    void endpoint() { log << QStringLiteral("endpoint"); }
};

class CountingTrigger : public OrvDataStorageTrigger
{
public:
    void itemAdded(const OrvDataStorageItem &) override { ++added; }
    void itemRemoved(const OrvDataStorageItem &) override { ++removed; }
    int added = 0;
    int removed = 0;
};

class tst_OrvDataStorageQueues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void queuedRunsOneAtATime();
    void queuedCallbackAfterLoads();
    void queuedStorageQueueFinished();
    void queuedIdleRunnablesRun();
    void queuedErrorGoesOn();
    void queuedClearWhileDownloading();
    void groupTransactionalFailure();
    void groupTransactionalSuccess();
    void groupNonTransactionalLastFails();
    void groupAdditionalInfoPerAddress();
    void groupCallbacksAndClear();
    void groupCommitKeepsStorageLoader();

private:
    OrvTestHttpServer *m_server = nullptr;
    OrvTestSdpTransport *m_transport = nullptr;
};

void tst_OrvDataStorageQueues::init()
{
    m_server = new OrvTestHttpServer;
    QVERIFY(m_server->listen());
    m_transport = new OrvTestSdpTransport(m_server->url(QStringLiteral("/")));
    OrvSdpTransport::setInstance(m_transport);
    for (int i = 0; i < 5; ++i)
        m_server->setReply(QStringLiteral("/a%1").arg(i), answer(i * 10, 2));
    OrvTestHttpServer::Reply failed = OrvTestHttpServer::xml("<x/>", 500);
    m_server->setReply(QStringLiteral("/fail"), failed);
}

void tst_OrvDataStorageQueues::cleanup()
{
    OrvSdpTransport::setInstance(nullptr);
    delete m_transport;
    delete m_server;
}

void tst_OrvDataStorageQueues::queuedRunsOneAtATime()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    OrvDataStorageQueuedLoader queue;
    QList<int> progress;
    QList<int> requestsAtProgress;
    connect(&queue, &OrvDataStorageQueuedLoader::progressChanged, this, [&](int percent) {
        progress << percent;
        requestsAtProgress << m_server->requestCount();
    });
    QSignalSpy finished(&queue, &OrvDataStorageQueuedLoader::finished);
    queue.add(storage, QStringLiteral("a0"));
    queue.add(storage, QStringLiteral("a1"));
    queue.add(storage, QStringLiteral("a2"));
    QVERIFY(queue.isLoading());
    QCOMPARE(queue.queueItemCount(), 2);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(progress, (QList<int>{33, 66, 100}));
    QCOMPARE(requestsAtProgress, (QList<int>{1, 2, 3})); // never a request ahead
    QCOMPARE(m_server->requestedPaths(), (QStringList{"/a0", "/a1", "/a2"}));
    QCOMPARE(ids(*storage), (QList<int>{0, 1, 10, 11, 20, 21}));
    QVERIFY(!queue.isLoading());
}

void tst_OrvDataStorageQueues::queuedCallbackAfterLoads()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    Recorder recorder;
    OrvDataStorageQueuedLoader queue;
    connect(&queue, &OrvDataStorageQueuedLoader::progressChanged, this,
            [&](int percent) { recorder.log << QStringLiteral("progress %1").arg(percent); });
    connect(&queue, &OrvDataStorageQueuedLoader::finished, this, [&]() { recorder.log << QStringLiteral("finished"); });
    queue.add(storage, QStringLiteral("a0"));
    queue.add(storage, QStringLiteral("a1"));
    queue.addToQueue(OrvCallback(&recorder, "callback"));
    Orv::addTaskEndpoint(&queue)->then()->onSuccess(&recorder, SLOT(endpoint()));
    queue.add(storage, QStringLiteral("a2"));
    QTRY_VERIFY(recorder.log.contains(QStringLiteral("finished")));
    QCOMPARE(recorder.log, (QStringList{"progress 33", "progress 66", "callback", "endpoint", "progress 100", "finished"}));
}

void tst_OrvDataStorageQueues::queuedStorageQueueFinished()
{
    QObject owner;
    OrvDataStorage *first = newStorage(&owner);
    OrvDataStorage *second = newStorage(&owner);
    OrvDataStorageQueuedLoader queue;
    QStringList events;
    connect(&queue, &OrvDataStorageQueuedLoader::storageQueueFinished, this, [&](OrvDataStorage *storage) {
        events << QStringLiteral("%1 after %2").arg(storage == first ? "first" : "second").arg(m_server->requestCount());
    });
    QSignalSpy finished(&queue, &OrvDataStorageQueuedLoader::finished);
    queue.add(first, QStringLiteral("a0"));
    queue.add(second, QStringLiteral("a1"));
    // The same address twice, and one whose text changes as a QUrl.
    queue.add(first, QStringLiteral("a0"));
    queue.add(first, QStringLiteral("a2?q=a b"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(events, (QStringList{"second after 2", "first after 4"}));
}

void tst_OrvDataStorageQueues::queuedIdleRunnablesRun()
{
    Recorder recorder;
    OrvDataStorageQueuedLoader queue;
    QSignalSpy finished(&queue, &OrvDataStorageQueuedLoader::finished);
    queue.addToQueue(OrvCallback(&recorder, "callback"));
    Orv::addTaskEndpoint(&queue)->then()->onSuccess(&recorder, SLOT(endpoint()));
    QVERIFY(recorder.log.isEmpty()); // not inside the call
    QTRY_COMPARE(recorder.log, (QStringList{"callback", "endpoint"}));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(queue.queueItemCount(), 0);

    // A load added behind an idle runnable waits for it.
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    recorder.log.clear();
    connect(m_server, &OrvTestHttpServer::requestReceived, this, [&]() { recorder.log << QStringLiteral("request"); });
    queue.addToQueue(OrvCallback(&recorder, "callback"));
    queue.add(storage, QStringLiteral("a0"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(recorder.log, (QStringList{"callback", "request"}));
}

void tst_OrvDataStorageQueues::queuedErrorGoesOn()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    OrvDataStorageQueuedLoader queue;
    QSignalSpy errors(&queue, &OrvDataStorageQueuedLoader::error);
    QSignalSpy finished(&queue, &OrvDataStorageQueuedLoader::finished);
    QList<bool> loads;
    connect(&queue, &OrvDataStorageQueuedLoader::loadFinished, this, [&](OrvDataStorage *loaded, bool ok) {
        QCOMPARE(loaded, storage);
        loads << ok;
    });
    queue.add(storage, QStringLiteral("fail"));
    queue.add(storage, QStringLiteral("a1"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(loads, (QList<bool>{false, true}));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), -1);
    QVERIFY(errors.at(0).at(1).toString().startsWith(QLatin1String("Network error: ")));
    QCOMPARE(ids(*storage), (QList<int>{10, 11}));
}

void tst_OrvDataStorageQueues::queuedClearWhileDownloading()
{
    OrvTestHttpServer::Reply hold;
    hold.mode = OrvTestHttpServer::Hold;
    m_server->setReply(QStringLiteral("/hold"), hold);
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    Recorder recorder;
    OrvDataStorageQueuedLoader queue;
    QSignalSpy errors(&queue, &OrvDataStorageQueuedLoader::error);
    QSignalSpy finished(&queue, &OrvDataStorageQueuedLoader::finished);
    queue.add(storage, QStringLiteral("hold"));
    queue.add(storage, QStringLiteral("a0"));
    queue.addToQueue(OrvCallback(&recorder, "callback"));
    QTRY_COMPARE(m_server->requestCount(), 1);
    queue.clear();
    QVERIFY(!queue.isLoading());
    QCOMPARE(queue.queueItemCount(), 0);
    // A load added right after starts at once; the dropped load stays silent.
    queue.add(storage, QStringLiteral("a1"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(recorder.log.isEmpty());
    QCOMPARE(m_server->requestedPaths(), (QStringList{"/hold", "/a1"}));
    QCOMPARE(ids(*storage), (QList<int>{10, 11}));
}

void tst_OrvDataStorageQueues::groupTransactionalFailure()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    OrvDataStorageItem old(storage);
    old.insert("id", 99);
    storage->insert(old);
    OrvDataStorageGroupLoader group;
    QSignalSpy errors(&group, &OrvDataStorageGroupLoader::error);
    QSignalSpy taskFinished(&group, &OrvDataStorageGroupLoader::taskFinished);
    QSignalSpy finished(&group, &OrvDataStorageGroupLoader::finished);
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.errorHandling = OrvDataStorageLoadingTask::Transactional;
    task.urls = QStringList{"a0", "fail", "a2"};
    group.add(task);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(taskFinished.count(), 0);
    QCOMPARE(m_server->requestedPaths(), (QStringList{"/a0", "/fail"}));
    QCOMPARE(ids(*storage), QList<int>{99});
}

void tst_OrvDataStorageQueues::groupTransactionalSuccess()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    storage->createIndexForKey("tag");
    OrvDataStorageItem old(storage);
    old.insert("id", 99);
    storage->insert(old);
    OrvDataStorageGroupLoader group;
    QList<int> seenBeforeEnd;
    connect(m_server, &OrvTestHttpServer::requestReceived, this, [&]() { seenBeforeEnd << storage->count(); });
    QSignalSpy taskFinished(&group, &OrvDataStorageGroupLoader::taskFinished);
    QSignalSpy finished(&group, &OrvDataStorageGroupLoader::finished);
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.loadType = OrvDataStorageLoader::AppendToStorage;
    task.errorHandling = OrvDataStorageLoadingTask::Transactional;
    task.urls = QStringList{"a0", "a1", "a2"};
    group.add(task);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(taskFinished.count(), 1);
    // The storage kept its old data until the last answer, then took the new data in one step.
    QCOMPARE(seenBeforeEnd, (QList<int>{1, 1, 1}));
    QCOMPARE(ids(*storage), (QList<int>{0, 1, 10, 11, 20, 21}));
    QVERIFY(storage->index("tag")); // its indexes came with the structure
}

void tst_OrvDataStorageQueues::groupNonTransactionalLastFails()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    OrvDataStorageGroupLoader group;
    QStringList events;
    connect(&group, &OrvDataStorageGroupLoader::error, this, [&](const OrvDataStorageLoadingTask &, int code, const QString &) {
        events << QStringLiteral("error %1").arg(code);
    });
    connect(&group, &OrvDataStorageGroupLoader::taskFinished, this,
            [&](const OrvDataStorageLoadingTask &) { events << QStringLiteral("taskFinished"); });
    connect(&group, &OrvDataStorageGroupLoader::finished, this, [&]() { events << QStringLiteral("finished"); });
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.urls = QStringList{"a0", "fail"};
    group.add(task);
    QTRY_VERIFY(events.contains(QStringLiteral("finished")));
    QCOMPARE(events, (QStringList{"error -1", "taskFinished", "finished"}));
    QCOMPARE(ids(*storage), (QList<int>{0, 1}));
}

void tst_OrvDataStorageQueues::groupAdditionalInfoPerAddress()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    OrvDataStorageGroupLoader group;
    QSignalSpy finished(&group, &OrvDataStorageGroupLoader::finished);
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.urls = QStringList{"a0", "a1"};
    task.additionalInfo.insert(QStringLiteral("a0"), {{QStringLiteral("tag"), QStringLiteral("first")}});
    group.add(task);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(storage->findFirst("id = %1", 0).valueAsString("tag"), QStringLiteral("first"));
    QVERIFY(!storage->findFirst("id = %1", 10).contains("tag"));
}

void tst_OrvDataStorageQueues::groupCallbacksAndClear()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    Recorder recorder;
    OrvDataStorageGroupLoader group;
    QSignalSpy finished(&group, &OrvDataStorageGroupLoader::finished);
    QSignalSpy errors(&group, &OrvDataStorageGroupLoader::error);
    // On an idle group a callback runs on the next turn.
    group.addToQueue(OrvCallback(&recorder, "callback"));
    QVERIFY(recorder.log.isEmpty());
    QTRY_COMPARE(recorder.log, QStringList{"callback"});

    OrvTestHttpServer::Reply hold;
    hold.mode = OrvTestHttpServer::Hold;
    m_server->setReply(QStringLiteral("/hold"), hold);
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.urls = QStringList{"hold"};
    group.add(task);
    group.addToQueue(OrvCallback(&recorder, "endpoint"));
    QTRY_COMPARE(m_server->requestCount(), 1);
    group.clear();
    QVERIFY(!group.isLoading());
    task.urls = QStringList{"a0"};
    group.add(task);
    group.addToQueue(OrvCallback(&recorder, "callback"));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(recorder.log, (QStringList{"callback", "callback"}));
    QCOMPARE(ids(*storage), (QList<int>{0, 1}));

    // A task without a storage or an address is refused.
    group.add(OrvDataStorageLoadingTask());
    QVERIFY(!group.isLoading());
}

void tst_OrvDataStorageQueues::groupCommitKeepsStorageLoader()
{
    QObject owner;
    OrvDataStorage *storage = newStorage(&owner);
    CountingTrigger trigger;
    storage->addTrigger(&trigger);
    QPointer<OrvDataStorageLoader> own = new OrvDataStorageLoader(storage);
    OrvDataStorageGroupLoader group;
    QSignalSpy finished(&group, &OrvDataStorageGroupLoader::finished);
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.errorHandling = OrvDataStorageLoadingTask::Transactional;
    task.urls = QStringList{"a0"};
    group.add(task);
    QTRY_COMPARE(finished.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!own.isNull());
    QCOMPARE(storage->loader(), own.data());
    QCOMPARE(own->storage(), storage);
    QCOMPARE(own->parent(), storage);
    QCOMPARE(ids(*storage), (QList<int>{0, 1}));
    // The records were read into the intermediate copy: the storage's
    // trigger saw none of them, and it is still registered afterwards.
    QCOMPARE(trigger.added, 0);
    OrvDataStorageItem item(storage);
    item.insert("id", 5);
    storage->insert(item);
    QCOMPARE(trigger.added, 1);
    QVERIFY(storage->remove(0));
    QCOMPARE(trigger.removed, 1);

    // A second transactional load into the same storage: its own loader still
    // loads into it, and the trigger still fires.
    task.urls = QStringList{"a1"};
    group.add(task);
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(ids(*storage), (QList<int>{10, 11})); // exactly the new answer
    own->setUrl(QStringLiteral("a2"));
    own->load();
    own->wait(10000);
    QVERIFY(!own->errorOccured());
    QCOMPARE(ids(*storage), (QList<int>{10, 11, 20, 21}));
    QCOMPARE(trigger.added, 3);
}

QTEST_GUILESS_MAIN(tst_OrvDataStorageQueues)
#include "tst_orvdatastoragequeues.moc"
