#include "infrastructure/storage/orvabstractdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastoragecursor.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvdatastoragetrigger.h"
#include "infrastructure/storage/orvindex.h"
#include "infrastructure/storage/orvvariantcompare.h"
#include "infrastructure/storage/orvvariantset.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "orvlogcapture.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

class RecordingTrigger : public OrvDataStorageTrigger
{
public:
    void itemAdded(const OrvDataStorageItem &item) override { events << "+" + item.valueAsString("title"); }
    void itemRemoved(const OrvDataStorageItem &item) override { events << "-" + item.valueAsString("title"); }
    QStringList events;
};

class LoaderDouble : public OrvAbstractDataStorageLoader
{
public:
    void setStorage(OrvDataStorage *s) override
    {
        m_storage = s;
        if (s)
            s->setLoader(this);
    }
    void setStorageWeak(OrvDataStorage *s) override { m_storage = s; }
    OrvDataStorage *storage() const override { return m_storage; }
    void wait(int ms) override { waits << ms; }
    QList<int> waits;
    OrvDataStorage *m_storage = nullptr;
};

class tst_OrvDataStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowIds();
    void primaryKeyReplacesAndTellsTriggers();
    void uniqueKeys();
    void removalWhileRawInserted();
    void bulkRemovalTellsTriggers_data();
    void bulkRemovalTellsTriggers();
    void removalsFreeThinnedLoadSlabs_data();
    void removalsFreeThinnedLoadSlabs();
    void updateField();
    void packageVersions();
    void deferredRelease();
    void indexNodeOrder();
    void sortingIndexPositions();
    void vectorIndexes();
    void select_data();
    void select();
    void unorderedQueryListsByKey();
    void refusals_data();
    void refusals();
    void primaryKeySelection();
    void queryRemovalAndTake();
    void insertUnique();
    void indexedMatchesBruteForce();
    void furtherIndexedConditionsOverAnyIds_data();
    void furtherIndexedConditionsOverAnyIds();
    void vectorRangesListEachRecordOnce_data();
    void vectorRangesListEachRecordOnce();
    void vectorIndexesMatchBruteForce();
    void unparsedConditionLogsOneLine();
    void singleRemovalsKeepIndexesWhole();
    void intIndexesAcrossLoadsMatchScan();
    void cursorAndLoader();
    void swapData();
    void replacedLoaderIsForgotten();

private:
    static OrvDataStorage *programmes(QObject *parent);
};

static OrvDataSchema *programmeSchema()
{
    return new OrvWhiteListDataSchema(QStringList{"id : int", "channelId : int", "start : int", "title", "genre"});
}

OrvDataStorage *tst_OrvDataStorage::programmes(QObject *parent)
{
    OrvDataStorage *storage = new OrvDataStorage(programmeSchema(), parent);
    storage->setPrimaryKey("id");
    storage->createIndexForKey("channelId");
    storage->createIndexForKey("genre");
    storage->createSortingIndexForKey("start");
    storage->createSortingIndexForKey("title");
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/infrastructure/programmes.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return storage;
    const char *names[] = {"id", "channelId", "start", "title", "genre"};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split(';');
        OrvDataStorageItem item(storage);
        for (int i = 0; i < 5 && i < parts.size(); ++i)
            item.insertUtf8StringNoSqueeze(names[i], parts.at(i).constData(), int(parts.at(i).size()));
        storage->rawInsert(item);
    }
    storage->updateIndexes();
    return storage;
}

static OrvDataStorageItem record(OrvDataStorage &storage, const QString &title, const QVariant &value = QVariant())
{
    OrvDataStorageItem item(&storage);
    item.insert("title", title);
    if (value.isValid())
        item.insert("v", value);
    return item;
}

void tst_OrvDataStorage::rowIds()
{
    OrvDataStorage storage;
    for (int i = 0; i < 3; ++i)
        storage.insert(record(storage, "r"));
    QList<int> ids = storage.select();
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{0, 1, 2}));
    storage.clear();
    storage.insert(record(storage, "r"));
    QCOMPARE(storage.select(), QList<int>{3});
    QVERIFY(storage.data(99).isSharedWith(OrvDataStorageItem::Null));
}

void tst_OrvDataStorage::primaryKeyReplacesAndTellsTriggers()
{
    OrvDataStorage storage;
    storage.setPrimaryKey("id");
    RecordingTrigger trigger;
    storage.addTrigger(&trigger);
    storage.addTrigger(&trigger);
    storage.insert(record(storage, "first"));
    storage.insert(record(storage, "second"));
    QCOMPARE(storage.count(), 1);
    QVERIFY(storage.contains(0));
    QCOMPARE(trigger.events, (QStringList{"+first", "-first", "+second"}));
}

void tst_OrvDataStorage::uniqueKeys()
{
    OrvDataStorage storage;
    storage.createIndexForKey("title");
    storage.insert(record(storage, "A"));
    storage.insert(record(storage, "B"));
    storage.insert(record(storage, "A"));
    storage.setUniqueValuesForKey("title", true);
    QCOMPARE(storage.count(), 2);
    QVERIFY(storage.checkIndexes());
    storage.insert(record(storage, "B", 1));
    QCOMPARE(storage.count(), 2);
    QCOMPARE(storage.findFirst("title = B", QVariant()).valueAsInt("v"), 1);
    QVERIFY(storage.contains(3));
    QCOMPARE(storage.uniqueKeys(), QList<QByteArray>{"title"});
    // Many distinct texts: each keeps its own record.
    for (int i = 0; i < 3000; ++i)
        storage.insert(record(storage, QStringLiteral("text %1").arg(i)));
    QCOMPARE(storage.count(), 3002);
    QVERIFY(storage.checkIndexes());
    storage.setUniqueValuesForKey("title", false);
    QVERIFY(!storage.isUniqueValuesForKey("title"));
}

void tst_OrvDataStorage::removalWhileRawInserted()
{
    OrvLogCapture log(OrvLog::Warning);
    OrvDataStorage storage;
    storage.rawInsert(record(storage, "a"));
    QVERIFY(!storage.remove(0));
    QVERIFY(!storage.remove(QList<int>{0}));
    QCOMPARE(log.count("Storage is in inconsistent state, remove is prohibited"), 2);
    // Taking the first record is refused too, and the record stays stored.
    QVERIFY(storage.takeFirst().isSharedWith(OrvDataStorageItem::Null));
    QCOMPARE(storage.count(), 1);
    storage.updateIndexesIfNeeded();
    QCOMPARE(storage.takeFirst().valueAsString("title"), QString("a"));
    QCOMPARE(storage.count(), 0);
    QVERIFY(storage.takeFirst().isSharedWith(OrvDataStorageItem::Null));
}

void tst_OrvDataStorage::bulkRemovalTellsTriggers_data()
{
    QTest::addColumn<int>("removed");
    QTest::newRow("few") << 10;
    QTest::newRow("half") << 50;
    QTest::newRow("most") << 51;
}

void tst_OrvDataStorage::bulkRemovalTellsTriggers()
{
    QFETCH(int, removed);
    OrvDataStorage storage;
    storage.createSortingIndexForKey("title");
    QList<OrvDataStorageItem> records;
    for (int i = 0; i < 100; ++i)
        records << record(storage, QStringLiteral("t%1").arg(i));
    storage.insert(records);
    RecordingTrigger trigger;
    storage.addTrigger(&trigger);
    QList<int> ids;
    for (int i = 0; i < removed; ++i)
        ids << i * 100 / removed;
    QVERIFY(storage.remove(ids));
    QCOMPARE(trigger.events.size(), removed);
    QCOMPARE(storage.count(), 100 - removed);
    QVERIFY(storage.checkIndexes());
}

void tst_OrvDataStorage::removalsFreeThinnedLoadSlabs_data()
{
    QTest::addColumn<int>("keepEvery");
    QTest::addColumn<bool>("moved");
    QTest::newRow("three in four removed") << 4 << true;
    QTest::newRow("one in three removed") << 3 << true;
    QTest::newRow("one in ten removed: too few") << -10 << false;
}

// Records of a load share slabs, which a single record left keeps
// allocated: once many are removed the others move to tight blocks of their
// own, all but one held elsewhere, which stays as it is.
void tst_OrvDataStorage::removalsFreeThinnedLoadSlabs()
{
    QFETCH(int, keepEvery);
    QFETCH(bool, moved);
    const int total = 3000;
    OrvDataStorage storage;
    storage.setSchema(new OrvWhiteListDataSchema({QStringLiteral("title"), QStringLiteral("v : int")}));
    storage.createSortingIndexForKey("title");
    storage.createIndexForKey("v");
    // Cut on another thread, as a loader's reader does.
    QList<OrvDataStorageItem> made;
    std::unique_ptr<QThread> reader(QThread::create([&storage, &made] {
        for (int i = 0; i < total; ++i) {
            OrvDataStorageItem item = OrvDataStorageItemData::handle(
                OrvDataStorageItemData::create(storage.schema(), storage.schema()->fieldNumber(), 0, true));
            item.insert("title", QStringLiteral("a title of row %1").arg(i, 4, 10, QLatin1Char('0')));
            item.insert("v", i % 7);
            made << item;
        }
    }));
    reader->start();
    QVERIFY(reader->wait(30000));
    storage.insert(made);
    made.clear();
    QHash<int, const void *> blocks;
    for (int id = 0; id < total; ++id)
        blocks.insert(id, storage.data(id).data_ptr());
    QList<int> removed;
    for (int id = 0; id < total; ++id) {
        const bool kept = keepEvery > 0 ? id % keepEvery == 0 : id % -keepEvery != 0;
        if (!kept)
            removed << id;
    }
    const int heldId = removed.first() == 0 ? 1 : 0;
    const OrvDataStorageItem held = storage.data(heldId);
    QVERIFY(storage.remove(removed));
    QCOMPARE(storage.count(), total - int(removed.size()));
    int movedCount = 0;
    int threes = 0;
    for (auto it = storage.constBegin(); it != storage.constEnd(); ++it) {
        const int id = it.key();
        threes += id % 7 == 3 ? 1 : 0;
        QCOMPARE(it->valueAsString("title"), QStringLiteral("a title of row %1").arg(id, 4, 10, QLatin1Char('0')));
        QCOMPARE(it->valueAsInt("v", -1), id % 7);
        movedCount += it->data_ptr() != blocks.value(id) ? 1 : 0;
    }
    QVERIFY(storage.data(heldId).isSharedWith(held));
    QCOMPARE(movedCount, moved ? storage.count() - 1 : 0);
    QVERIFY(storage.checkIndexes());
    const int probe = 2700 + heldId;
    QCOMPARE(storage.select("title = %1", QStringLiteral("a title of row %1").arg(probe)), QList<int>{probe});
    QCOMPARE(int(storage.select("v = %1 ORDER BY title", 3).size()), threes);
}

void tst_OrvDataStorage::updateField()
{
    OrvDataStorage storage;
    storage.createIndexForKey("v");
    storage.insert(record(storage, "a", 5));
    RecordingTrigger trigger;
    storage.addTrigger(&trigger);
    QVERIFY(storage.update(0, "v", 7));
    QCOMPARE(storage.select("v = %1", 7), QList<int>{0});
    QVERIFY(storage.update(0, "v", QVariant()));
    QVERIFY(!storage.data(0).contains("v"));
    QVERIFY(!storage.update(5, "v", 1));
    QCOMPARE(trigger.events, (QStringList{"-a", "+a", "-a", "+a"}));
    QVERIFY(storage.checkIndexes());
}

void tst_OrvDataStorage::packageVersions()
{
    OrvDataStorage storage;
    storage.setPackageVersion("b", "2");
    storage.setPackageVersion("a", "1");
    QCOMPARE(storage.packagesId(), (QStringList{"a", "b"}));
    QVERIFY(storage.packageVersion("c").isNull());
    storage.setLastDataVersion("9");
    QCOMPARE(storage.lastDataVersion(), QString("9"));
}

void tst_OrvDataStorage::deferredRelease()
{
    OrvDataStorage storage;
    storage.createIndexForKey("v");
    QList<OrvDataStorageItem> records;
    for (int i = 0; i < 3000; ++i)
        records << record(storage, "r", i < 2500 ? 1 : 2);
    storage.insert(records);
    RecordingTrigger trigger;
    storage.addTrigger(&trigger);
    QSignalSpy finished(&storage, &OrvDataStorage::removeFinished);
    storage.removeAsync("v = %1", 1);
    QCOMPARE(storage.count(), 500);
    QCOMPARE(trigger.events.size(), 2500);
    storage.removeAsync("v = %1", 2);
    QCOMPARE(storage.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QTest::qWait(0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(storage.checkIndexes());
}

void tst_OrvDataStorage::indexNodeOrder()
{
    OrvGenericDataSchema *schema = new OrvGenericDataSchema;
    schema->addField("v", OrvDataSchema::Int);
    schema->ref();
    Orv::Index index(schema, "v", false);
    index.insertNode(1, 5);
    index.insertNode(2, 3);
    index.insertNode(3, 5);
    QList<int> ids;
    for (const Orv::IndexNode &node : index.nodes())
        ids << node.id;
    QCOMPARE(ids, (QList<int>{2, 3, 1}));
    // Bulk insertions end in the same order.
    Orv::Index raw(schema, "v", false);
    raw.rawInsertNode(1, 5);
    raw.rawInsertNode(2, 3);
    raw.rawInsertNode(3, 5);
    ids.clear();
    for (const Orv::IndexNode &node : raw.nodes())
        ids << node.id;
    QCOMPARE(ids, (QList<int>{2, 3, 1}));
    QCOMPARE(index.findFirstNodeIndex(9), 3);
    QCOMPARE(index.findLastNodeIndex(1), -1);
    int first = 0;
    int last = 0;
    index.findNodeIndexRange(4, &first, &last);
    QCOMPARE(first, last + 1);
    index.findNodeIndexRange(QString("5"), &first, &last);
    QCOMPARE(first, 1);
    QCOMPARE(last, 2);
    index.insertNode(4, QVariant());
    QCOMPARE(index.nodes().first().id, 4);
    OrvDataSchema::release(schema);

    OrvGenericDataSchema *texts = new OrvGenericDataSchema;
    texts->addField("t", OrvDataSchema::String);
    texts->ref();
    Orv::Index textIndex(texts, "t", false);
    textIndex.insertNode(1, QString("9"));
    textIndex.insertNode(2, QString("10"));
    QCOMPARE(textIndex.nodes().first().id, 2);
    OrvDataSchema::release(texts);
}

void tst_OrvDataStorage::sortingIndexPositions()
{
    OrvDataStorage storage;
    storage.setPrimaryKey("id");
    storage.createSortingIndexForKey("v");
    const int values[] = {30, 10, 20};
    for (int i = 0; i < 3; ++i) {
        OrvDataStorageItem item(&storage);
        item.insert("id", i + 1);
        item.insert("v", values[i]);
        storage.insert(item);
    }
    const Orv::Index *index = storage.index("v");
    QCOMPARE(index->positions(), (QHash<int, int>{{2, 0}, {3, 1}, {1, 2}}));
    QVERIFY(storage.remove(3));
    QCOMPARE(index->positions(), (QHash<int, int>{{2, 0}, {1, 1}}));
    QVERIFY(storage.checkIndexes());
}

void tst_OrvDataStorage::vectorIndexes()
{
    OrvDataStorage storage;
    storage.setPrimaryKey("id");
    OrvDataStorageItem a(&storage);
    a.insert("id", 1);
    a.insertNoSqueeze("genres", QList<int>{4, 2, 4});
    OrvDataStorageItem sub1;
    sub1.insert("id", 7);
    OrvDataStorageItem sub2;
    sub2.insert("id", 7);
    QList<OrvDataStorageItem> subs{sub1, sub2};
    a.insertNoSqueeze("packages", subs);
    storage.insert(a);
    OrvDataStorageItem b(&storage);
    b.insert("id", 2);
    storage.insert(b);
    storage.createIndexForKey("genres");
    storage.createIndexForKey("packages/id");
    QCOMPARE(storage.index("genres")->nodeCount(), 2);
    QCOMPARE(storage.index("packages/id")->nodeCount(), 1);
    // One argument holding both values: the record has both, it comes once.
    QCOMPARE(storage.select("genres IN %1", QVariantList{QVariantList{2, 4}}), QList<int>{1});
    QCOMPARE(storage.select("genres IN %1", QVariant(QVariantList{2, 4})), QList<int>{1});
    QCOMPARE(storage.select("genres NOT_IN %1", QVariantList{9}), QList<int>{1});
    QCOMPARE(storage.select("packages/id = %1", 7), QList<int>{1});
    QVERIFY(storage.checkIndexes());
}

void tst_OrvDataStorage::select_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QList<int>>("ids");

    QTest::newRow("equal") << "channelId = %1 ORDER BY start" << QVariantList{20} << QList<int>{4, 5, 6};
    QTest::newRow("equal desc") << "channelId = %1 ORDER BY start DESC" << QVariantList{10} << QList<int>{3, 2, 1};
    QTest::newRow("less") << "start < %1 ORDER BY title" << QVariantList{200} << QList<int>{7, 4, 1, 10};
    QTest::newRow("greater or equal") << "start >= %1 AND channelId = %2 ORDER BY start" << QVariantList{250, 30}
                                      << QList<int>{9};
    QTest::newRow("time range") << "start >= %1 AND start < %2 ORDER BY title" << QVariantList{200, 300}
                                << QList<int>{2, 5, 9, 8};
    QTest::newRow("in") << "genre IN %1 ORDER BY start, title" << (QVariantList() << QVariant(QVariantList{"kids", "quiz"}))
                        << QList<int>{7, 8, 9};
    // Both sides of the equal range are ordered together by the sort field.
    QTest::newRow("not equal") << "channelId != %1 ORDER BY title" << QVariantList{20} << QList<int>{7, 2, 1, 3, 9, 10, 8};
    QTest::newRow("not equal desc") << "channelId != %1 ORDER BY title DESC" << QVariantList{20}
                                    << QList<int>{8, 10, 9, 3, 1, 2, 7};
    QTest::newRow("not equal and range desc")
        << "channelId != %1 AND start >= %2 ORDER BY title DESC" << QVariantList{20, 200} << QList<int>{8, 9, 3, 2};
    QTest::newRow("not equal, same sort field")
        << "start != %1 ORDER BY start DESC, title" << QVariantList{200} << QList<int>{6, 3, 9, 7, 4, 1, 10};
    QTest::newRow("not in desc") << "channelId NOT_IN %1 ORDER BY title DESC"
                                 << (QVariantList() << QVariant(QVariantList{10, 30})) << QList<int>{10, 4, 6, 5};
    QTest::newRow("not in and not equal") << "genre NOT_IN %1 AND channelId != %2 ORDER BY title"
                                          << (QVariantList() << QVariant(QVariantList{"film"}) << 30) << QList<int>{4, 1, 3};
    QTest::newRow("two sort fields") << "genre = %1 ORDER BY start, title DESC" << QVariantList{"film"}
                                     << QList<int>{10, 5, 2, 6};
    QTest::newRow("no conditions, sorted") << "ORDER BY start DESC, title" << QVariantList{}
                                           << QList<int>{6, 3, 9, 2, 5, 8, 7, 4, 1, 10};
    QTest::newRow("text argument on int index") << "channelId = %1 AND genre = %2" << QVariantList{"30", "quiz"} << QList<int>{8};
}

void tst_OrvDataStorage::select()
{
    QFETCH(QString, query);
    QFETCH(QVariantList, args);
    QFETCH(QList<int>, ids);
    QScopedPointer<OrvDataStorage> storage(programmes(nullptr));
    QCOMPARE(storage->count(), 10);
    QCOMPARE(storage->select(query, args), ids);
    QList<int> brute = storage->selectUsingBruteForce(query, args);
    QList<int> sortedIds = ids;
    std::sort(brute.begin(), brute.end());
    std::sort(sortedIds.begin(), sortedIds.end());
    QCOMPARE(brute, sortedIds);
    QCOMPARE(storage->selectData(query, args).size(), ids.size());
}

// Sparse keys live in a hash whose order changes from run to run: a query
// without an order lists them by key all the same.
void tst_OrvDataStorage::unorderedQueryListsByKey()
{
    OrvDataStorage storage(programmeSchema());
    storage.setPrimaryKey("id");
    QList<int> ids;
    for (int i = 0; i < 60; ++i)
        ids << (i * 7919) % 100003 + 1;
    for (int k = int(ids.size()) - 1; k >= 0; --k) {
        OrvDataStorageItem item(&storage);
        item.insert("id", ids.at(k));
        storage.rawInsert(item);
    }
    storage.updateIndexes();
    std::sort(ids.begin(), ids.end());
    QCOMPARE(storage.select(QString(), QList<QVariant>()), ids);
}

void tst_OrvDataStorage::refusals_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    QTest::newRow("no index") << "title2 = 1"
                              << "hasn't index for field";
    QTest::newRow("no sort index") << "channelId = 10 ORDER BY channelId2"
                                   << "hasn't index for field";
    QTest::newRow("sort index without sorting") << "start = 100 ORDER BY genre"
                                                << "sorting support required";
    QTest::newRow("primary key range") << "id > 5"
                                       << "Primary key supports only = and IN operations";
    // Parsed on the first call, tested on the others: each says it once.
    QTest::newRow("bad condition") << "channelId = 1.5"
                                   << "channelId = 1.5";
}

void tst_OrvDataStorage::refusals()
{
    QFETCH(QString, query);
    QFETCH(QString, message);
    QScopedPointer<OrvDataStorage> storage(programmes(nullptr));
    OrvLogCapture log(OrvLog::Warning);
    QVERIFY(storage->select(query, QVariantList{}).isEmpty());
    QVERIFY(storage->findFirst(query, QVariantList{}).isSharedWith(OrvDataStorageItem::Null));
    QVERIFY(!storage->remove(query, QVariantList{}));
    const int lines = log.count(message);
    QVERIFY2(lines >= 3, qPrintable(log.lines().join('\n')));
    // One line per call, never one per record.
    QCOMPARE(log.lines().size(), 3);
    QCOMPARE(storage->count(), 10);
    // Sorting by a plain index is fine without conditions.
    QCOMPARE(storage->select("ORDER BY genre", QVariantList{}).size(), 10);
}

void tst_OrvDataStorage::primaryKeySelection()
{
    QScopedPointer<OrvDataStorage> storage(programmes(nullptr));
    QCOMPARE(storage->select("id = %1", 5), QList<int>{5});
    QCOMPARE(storage->select("id = %1 AND genre = news", 5), QList<int>{});
    QCOMPARE(storage->select("id = %1", 55), QList<int>{});
    QCOMPARE(storage->select("id IN %1 ORDER BY title DESC", (QVariantList() << QVariant(QVariantList{3, 1, 2}))),
             (QList<int>{3, 1, 2}));
}

void tst_OrvDataStorage::queryRemovalAndTake()
{
    QScopedPointer<OrvDataStorage> storage(programmes(nullptr));
    const OrvDataStorageItem taken = storage->takeFirst("channelId = %1 ORDER BY start", 10);
    QCOMPARE(taken.valueAsInt("id"), 1);
    QVERIFY(!storage->contains(1));
    QVERIFY(storage->remove("genre = %1", QString("film")));
    QCOMPARE(storage->count(), 5);
    storage->removeUsingBruteForce("title = %1", QString("Zoo"));
    QCOMPARE(storage->count(), 4);
    QVERIFY(storage->checkIndexes());
    QCOMPARE(storage->findFirstUsingBruteForce("start > %1 ORDER BY start", 100).valueAsInt("start"), 200);
    const QList<OrvDataStorageItem> sorted = storage->selectDataUsingBruteForce("start >= 0 ORDER BY title DESC", QVariantList());
    QCOMPARE(sorted.first().valueAsString("title"), QString::fromUtf8("Квиз"));
}

void tst_OrvDataStorage::insertUnique()
{
    OrvLogCapture log(OrvLog::Warning);
    OrvDataStorage storage;
    storage.createIndexForKey("v");
    storage.insert(record(storage, "a", 1));
    storage.insert(record(storage, "b", 1));
    storage.insertUnique(record(storage, "c", 1), "v");
    QCOMPARE(storage.count(), 1);
    QCOMPARE(storage.findFirst().valueAsString("title"), QString("c"));
    storage.insertUnique(record(storage, "d", 1), "title");
    QCOMPARE(storage.count(), 2);
    QCOMPARE(log.count("hasn't index for field"), 1);
}

// Empty when the indexed path selects exactly what a scan selects and in
// the order of every sort order: non-decreasing in the first, and within
// equal values of the earlier ones in the next. Otherwise what differs.
static QString differenceFromScan(const OrvDataStorage &storage, const QString &query, const QVariantList &args)
{
    const QList<int> indexed = storage.select(query, args);
    QList<int> sortedIndexed = indexed;
    QList<int> brute = storage.selectUsingBruteForce(query, args);
    std::sort(sortedIndexed.begin(), sortedIndexed.end());
    std::sort(brute.begin(), brute.end());
    if (sortedIndexed != brute)
        return QStringLiteral("%1 ids instead of %2: ").arg(indexed.size()).arg(brute.size()) + query;
    const int orderBy = query.indexOf("ORDER BY ");
    if (orderBy == -1)
        return QString();
    const QStringList orders = query.mid(orderBy + 9).split(", ");
    for (int i = 1; i < indexed.size(); ++i) {
        const OrvDataStorageItem a = storage.data(indexed.at(i - 1));
        const OrvDataStorageItem b = storage.data(indexed.at(i));
        for (const QString &order : orders) {
            const QByteArray field = order.section(' ', 0, 0).toUtf8();
            const bool descending = order.endsWith("DESC");
            const QVariant va = a.value(field);
            const QVariant vb = b.value(field);
            if (descending ? qVariantLessThan(va, vb) : qVariantLessThan(vb, va))
                return QStringLiteral("ids %1, %2 out of order: ").arg(indexed.at(i - 1)).arg(indexed.at(i)) + query;
            if (qVariantLessThan(va, vb) || qVariantLessThan(vb, va))
                break;
        }
    }
    return QString();
}

// Random records and queries: the indexed path must select exactly what a
// scan selects, in the order of the sort field.
void tst_OrvDataStorage::indexedMatchesBruteForce()
{
    QRandomGenerator random(42);
    OrvDataStorage storage(new OrvWhiteListDataSchema(
        QStringList{"id : int", "channelId : int", "start : int", "title", "genre", "created : uint", "score : float"}));
    storage.createIndexForKey("channelId");
    storage.createIndexForKey("genre");
    storage.createSortingIndexForKey("start");
    storage.createSortingIndexForKey("created");
    const QStringList genres{"news", "film", "kids", "sport", "quiz"};
    for (int i = 0; i < 2000; ++i) {
        OrvDataStorageItem item(&storage);
        item.insert("id", i);
        item.insert("channelId", random.bounded(30));
        if (random.bounded(10))
            item.insert("start", random.bounded(500));
        item.insert("genre", genres.at(random.bounded(genres.size())));
        // Long shared beginnings, and texts whose UTF-16 order differs from
        // their UTF-8 byte order (a supplementary character against U+FF5A).
        const QStringList prefixes{QString(), QStringLiteral("Программа "), QStringLiteral("Programme title \U0001D11E"),
                                   QStringLiteral("Programme title \uFF5A")};
        // Some past 255 bytes, whose length takes a longer prefix.
        const QString longer = i % 9 == 5 ? QString(260, QLatin1Char('L')) : QString();
        const QString title = longer + prefixes.at(i % 4) + QStringLiteral("t%1").arg(random.bounded(300));
        if (i % 13)
            item.insert("title", title);
        // Few distinct values, some above the signed range.
        if (random.bounded(10))
            item.insert("created", uint(random.bounded(40)) * 100000000u);
        if (i % 11)
            item.insert("score", float(i % 7 - 3));
        // Cells in every form: texts on the heap, texts packed into the
        // block, and cells moved out of it (two swaps give them back).
        if (i % 3 == 1) {
            item.squeeze();
        } else if (i % 3 == 2) {
            OrvDataStorageItem other(&storage);
            item.deepSwap(other);
            item.deepSwap(other);
        }
        storage.rawInsert(item);
    }
    storage.updateIndexes();
    QVERIFY(storage.checkIndexes());
    const QStringList queries{
        "channelId = %1 AND start < %2 ORDER BY start", "start >= %2 AND channelId != %1 ORDER BY start",
        "genre IN %3 AND start <= %2 ORDER BY start", "channelId NOT_IN %4 AND genre = kids ORDER BY start",
        "start > %2 AND genre != film", "start >= %2 AND start < %5 AND genre != news ORDER BY start",
        "start < %5 AND start > %2 AND start <= %5 ORDER BY start DESC", "channelId != %1 ORDER BY created DESC",
        "channelId != %1 ORDER BY created", "genre != %6 ORDER BY start DESC",
        "channelId != %1 AND start < %2 ORDER BY created DESC", "channelId != %1 AND genre NOT_IN %3 ORDER BY start",
        "channelId NOT_IN %4 ORDER BY created DESC", "genre NOT_IN %3 ORDER BY start",
        "genre NOT_IN %3 AND channelId != %1 AND start >= %2 ORDER BY created DESC", "start != %2 ORDER BY created, start DESC",
        "created != %7 ORDER BY start DESC",
        // Further conditions an index answers, with and
        // without conditions left for the records.
        "channelId = %1 AND genre = %6", "genre = %6 AND channelId = %1 ORDER BY start, title", "genre = %6 AND start < %2",
        "genre = %6 AND start >= %2 AND channelId != %1 ORDER BY start DESC",
        "channelId = %1 AND start >= %2 AND genre = %6 AND title < %8", "channelId NOT_IN %4 AND genre = %6 AND created = %7",
        "channelId = %1 AND title < %8 ORDER BY created DESC",
        // Ties of the first sort order broken by further
        // ones of every kind of value.
        "genre = %6 ORDER BY start, title", "genre = %6 ORDER BY start DESC, title DESC",
        "genre IN %3 ORDER BY created, channelId DESC, title", "channelId != %1 ORDER BY start, created",
        "genre = %6 ORDER BY start, score DESC, title", "channelId = %1 ORDER BY created DESC, genre, score"};
    for (int round = 0; round < 50; ++round) {
        const QVariantList args{random.bounded(30),
                                random.bounded(500),
                                QVariantList{genres.at(random.bounded(5)), genres.at(random.bounded(5))},
                                QVariantList{random.bounded(30), random.bounded(30), QString::number(random.bounded(30))},
                                random.bounded(500),
                                genres.at(random.bounded(5)),
                                uint(random.bounded(40)) * 100000000u,
                                QStringLiteral("t%1").arg(random.bounded(300))};
        for (const QString &query : queries) {
            const QString difference = differenceFromScan(storage, query, args);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        // Change the table between rounds.
        QList<int> some = storage.select("channelId = %1", random.bounded(30));
        storage.remove(some);
        QVERIFY(storage.checkIndexes());
    }
}

// Row ids as primary keys choose them: later indexed conditions narrow the
// candidates by id whether the ids are dense, negative or far apart.
void tst_OrvDataStorage::furtherIndexedConditionsOverAnyIds_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QList<int>>("earlierIds");
    QTest::newRow("dense") << qint64(0) << qint64(1) << QList<int>();
    QTest::newRow("negative") << qint64(-700) << qint64(1) << QList<int>();
    QTest::newRow("gaps") << qint64(-5000) << qint64(37) << QList<int>();
    QTest::newRow("far apart") << qint64(INT_MIN) << qint64(7000000) << QList<int>();
    QTest::newRow("small gaps") << qint64(-300) << qint64(3) << QList<int>();
    // Sparse at first, dense once the gap fills.
    QTest::newRow("dense after an outlier") << qint64(0) << qint64(1) << QList<int>{1000};
}

void tst_OrvDataStorage::furtherIndexedConditionsOverAnyIds()
{
    QFETCH(qint64, first);
    QFETCH(qint64, step);
    QFETCH(QList<int>, earlierIds);
    QRandomGenerator random(5);
    OrvDataStorage storage(
        new OrvWhiteListDataSchema(QStringList{"id : int", "channelId : int", "start : int", "title", "genre"}));
    storage.setPrimaryKey("id");
    storage.createIndexForKey("channelId");
    storage.createIndexForKey("genre");
    storage.createSortingIndexForKey("start");
    const QStringList genres{"news", "film", "kids"};
    for (int id : earlierIds) {
        OrvDataStorageItem item(&storage);
        item.insert("id", id);
        item.insert("channelId", 1);
        item.insert("start", 50);
        item.insert("genre", genres.first());
        item.insert("title", QStringLiteral("t1"));
        storage.insert(item);
    }
    for (int i = 0; i < 600; ++i) {
        OrvDataStorageItem item(&storage);
        item.insert("id", int(first + i * step));
        item.insert("channelId", random.bounded(8));
        item.insert("start", random.bounded(100));
        item.insert("genre", genres.at(random.bounded(genres.size())));
        item.insert("title", QStringLiteral("t%1").arg(random.bounded(50)));
        storage.insert(item);
    }
    const QStringList queries{"channelId = %1 AND genre = %2", "genre = %2 AND channelId = %1 ORDER BY start DESC, title",
                              "genre = %2 AND start < %3", "start >= %3 AND channelId = %1 ORDER BY start, title"};
    for (int round = 0; round < 20; ++round) {
        const QVariantList args{random.bounded(8), genres.at(random.bounded(genres.size())), random.bounded(100)};
        for (const QString &query : queries) {
            const QString difference = differenceFromScan(storage, query, args);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
}

static OrvDataStorageItem numbered(OrvDataStorage &storage, int id, int number, const QList<int> &packages)
{
    OrvDataStorageItem item(&storage);
    item.insert("id", id);
    item.insert("number", number);
    if (!packages.isEmpty())
        item.insertNoSqueeze("packages", packages);
    return item;
}

void tst_OrvDataStorage::vectorRangesListEachRecordOnce_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("greater, ordered") << "packages > 3 ORDER BY number" << QList<int>{3, 1};
    QTest::newRow("greater or equal, descending") << "packages >= 4 ORDER BY number DESC" << QList<int>{1, 3};
    QTest::newRow("less, ordered") << "packages < 6 ORDER BY number" << QList<int>{3, 1, 2};
    QTest::newRow("not equal, ordered") << "packages != 5 ORDER BY number" << QList<int>{3, 1, 2};
    QTest::newRow("greater") << "packages > 3" << QList<int>{1, 3};
    QTest::newRow("not equal") << "packages != 1" << QList<int>{1, 3};
    QTest::newRow("greater, further condition") << "packages > 0 AND number < 35 ORDER BY number" << QList<int>{3, 1, 2};
    // Conditions after the first are tested record by record, where a vector
    // knows only = and IN: a second bound is refused, not folded into the range.
    QTest::newRow("two bounds") << "packages >= 4 AND packages < 5" << QList<int>{};
}

void tst_OrvDataStorage::vectorRangesListEachRecordOnce()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, expected);
    OrvDataStorage storage;
    storage.setPrimaryKey("id");
    storage.insert(numbered(storage, 1, 20, {4, 5}));
    storage.insert(numbered(storage, 2, 30, {1}));
    storage.insert(numbered(storage, 3, 10, {6, 4, 5}));
    storage.insert(numbered(storage, 4, 40, {}));
    storage.createIndexForKey("packages");
    storage.createSortingIndexForKey("number");
    QList<int> ids = storage.select(query, QVariantList{});
    if (!query.contains("ORDER BY"))
        std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, expected);
}

// Nested-record keys hold one node per distinct value, like int vectors,
// and the scanning path reads them the same way: a record matches when one
// of its values does. (NOT_IN differs by design: the index leaves out a
// record with any value in the set, the scan keeps one with any value out.)
void tst_OrvDataStorage::vectorIndexesMatchBruteForce()
{
    QRandomGenerator random(7);
    OrvDataStorage storage;
    storage.setPrimaryKey("id");
    for (int i = 1; i <= 600; ++i) {
        OrvDataStorageItem item(&storage);
        item.insert("id", i);
        item.insert("number", random.bounded(60));
        QList<OrvDataStorageItem> packages;
        const int count = random.bounded(5);
        for (int p = 0; p < count; ++p) {
            OrvDataStorageItem package;
            package.insert("id", random.bounded(10));
            packages.append(package);
        }
        if (count || random.bounded(2))
            item.insertNoSqueeze("packages", packages);
        QList<int> genres;
        for (int g = random.bounded(4); g > 0; --g)
            genres.append(random.bounded(8));
        if (!genres.isEmpty())
            item.insertNoSqueeze("genres", genres);
        storage.insert(item);
    }
    storage.createIndexForKey("packages/id");
    storage.createIndexForKey("genres");
    storage.createSortingIndexForKey("number");
    const QStringList queries{"packages/id > %1",
                              "packages/id > %1 ORDER BY number",
                              "packages/id >= %1 ORDER BY number DESC",
                              "packages/id < %1 ORDER BY number",
                              "packages/id <= %1",
                              "packages/id != %1",
                              "packages/id != %1 ORDER BY number",
                              "packages/id != %1 ORDER BY number DESC",
                              "packages/id >= %1 AND number < %2 ORDER BY number",
                              "packages/id IN %3 ORDER BY number",
                              "packages/id >= %1 AND packages/id < 5",
                              "genres = %1 ORDER BY number",
                              "genres IN %3",
                              "genres IN %3 ORDER BY number DESC"};
    for (int round = 0; round < 30; ++round) {
        const QVariantList args{random.bounded(10), random.bounded(60), QVariantList{random.bounded(10), random.bounded(10)}};
        for (const QString &query : queries) {
            const QList<int> indexed = storage.select(query, args);
            QList<int> sortedIndexed = indexed;
            std::sort(sortedIndexed.begin(), sortedIndexed.end());
            QList<int> brute = storage.selectUsingBruteForce(query, args);
            std::sort(brute.begin(), brute.end());
            QVERIFY2(sortedIndexed == brute, qPrintable(query));
            if (!query.contains("ORDER BY"))
                continue;
            const bool descending = query.endsWith("DESC");
            for (int i = 1; i < indexed.size(); ++i) {
                const int a = storage.data(indexed.at(i - 1)).valueAsInt("number");
                const int b = storage.data(indexed.at(i)).valueAsInt("number");
                QVERIFY2(descending ? a >= b : a <= b, qPrintable(query));
            }
        }
        // Single removals between rounds keep the indexes whole.
        const QList<int> some = storage.select("packages/id = %1", random.bounded(10));
        storage.remove(some.mid(0, 5));
        QVERIFY(storage.checkIndexes());
    }
}

// Single removals leave gaps in the indexes that later reads and changes
// close; every step must leave them whole.
void tst_OrvDataStorage::singleRemovalsKeepIndexesWhole()
{
    QRandomGenerator random(11);
    OrvDataStorage storage(new OrvWhiteListDataSchema(QStringList{"id : int", "number : int", "packages : intvector", "title"}));
    storage.setPrimaryKey("id");
    storage.createIndexForKey("packages");
    storage.createIndexForKey("title");
    storage.createSortingIndexForKey("number");
    const auto make = [&](int id) {
        QList<int> packages;
        for (int n = random.bounded(3); n > 0; --n)
            packages.append(random.bounded(6));
        OrvDataStorageItem item = numbered(storage, id, random.bounded(50), packages);
        item.insert("title", QStringLiteral("title %1").arg(random.bounded(20)));
        return item;
    };
    for (int id = 1; id <= 300; ++id)
        storage.insert(make(id));
    const auto same = [&storage](const QString &query, const QVariant &arg) {
        QList<int> indexed = storage.select(query, arg);
        QList<int> brute = storage.selectUsingBruteForce(query, arg);
        std::sort(indexed.begin(), indexed.end());
        std::sort(brute.begin(), brute.end());
        return indexed == brute;
    };
    for (int id = 2; id <= 40; id += 2)
        QVERIFY(storage.remove(id));
    QVERIFY(storage.checkIndexes());
    QCOMPARE(storage.index("number")->nodeCount(), 280);
    QVERIFY(same("number < %1 ORDER BY number", 25));
    QVERIFY(same("packages = %1", 3));
    // Insertions after removals.
    for (int id = 2; id <= 10; id += 2)
        storage.insert(make(id));
    QVERIFY(storage.checkIndexes());
    QVERIFY(storage.remove(QList<int>{1, 3, 5, 7, 99, 1000}));
    QCOMPARE(storage.index("number")->nodeCount(), 280);
    QCOMPARE(storage.index("number")->positions().size(), 280);
    for (int id = 1; id <= 7; id += 2)
        storage.rawInsert(make(id));
    storage.updateIndexes();
    QVERIFY(storage.checkIndexes());
    QVERIFY(same("title != %1 ORDER BY number", QStringLiteral("title 3")));
    QVERIFY(same("number >= %1", 10));
}

// Bool, int and uint indexes over several bulk loads, with values missing,
// negative, extreme and above the signed range, between removals.
void tst_OrvDataStorage::intIndexesAcrossLoadsMatchScan()
{
    QRandomGenerator random(23);
    OrvDataStorage storage(new OrvWhiteListDataSchema(QStringList{"id : int", "n : int", "u : uint", "flag : bool", "m : int"}));
    storage.setPrimaryKey("id");
    storage.createSortingIndexForKey("n");
    storage.createSortingIndexForKey("u");
    storage.createIndexForKey("flag");
    storage.createIndexForKey("m");
    const int extremes[] = {INT_MIN, -1, 0, INT_MAX};
    int nextId = 0;
    const QStringList queries{"n < %1 ORDER BY n",       "n >= %1 AND flag = %3 ORDER BY n DESC",
                              "u >= %2 ORDER BY u",      "u < %2 AND m = %4 ORDER BY u DESC",
                              "flag = %3 ORDER BY u, n", "m IN %5 ORDER BY n",
                              "flag != %3 AND m != %4",  "m NOT_IN %5 ORDER BY u DESC, n"};
    for (int load = 0; load < 4; ++load) {
        for (int i = 0; i < 400; ++i) {
            OrvDataStorageItem item(&storage);
            item.insert("id", nextId++);
            if (random.bounded(8))
                item.insert("n", random.bounded(6) ? int(random.bounded(-300, 300)) : extremes[random.bounded(4)]);
            if (random.bounded(8))
                item.insert("u", uint(random.bounded(12)) * 0x18000000u);
            if (random.bounded(8))
                item.insert("flag", random.bounded(2) == 1);
            if (random.bounded(8))
                item.insert("m", random.bounded(20) - 10);
            storage.rawInsert(item);
        }
        storage.updateIndexes();
        QVERIFY(storage.checkIndexes());
        for (int round = 0; round < 10; ++round) {
            const QVariantList args{int(random.bounded(-300, 300)), uint(random.bounded(12)) * 0x18000000u,
                                    random.bounded(2) == 1, random.bounded(20) - 10,
                                    QVariantList{random.bounded(20) - 10, QString::number(random.bounded(20) - 10)}};
            for (const QString &query : queries) {
                const QString difference = differenceFromScan(storage, query, args);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
        }
        storage.remove(storage.select("m = %1", random.bounded(20) - 10));
        storage.remove(QList<int>{nextId - 1, nextId - 7});
        QVERIFY(storage.checkIndexes());
    }
}

void tst_OrvDataStorage::unparsedConditionLogsOneLine()
{
    QScopedPointer<OrvDataStorage> storage(programmes(nullptr));
    OrvLogCapture log(OrvLog::Warning);
    // A text no other case parses: the first call parses it.
    const QString query = QStringLiteral("start = 2.5 AND channelId = 10");
    QVERIFY(storage->select(query, QVariantList{}).isEmpty());
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(log.count("Cannot parse condition"), 1);
    QVERIFY(storage->select(query, QVariantList{}).isEmpty());
    QCOMPARE(log.lines().size(), 2);
    QCOMPARE(log.count("Unknown query condition found"), 1);
}

void tst_OrvDataStorage::cursorAndLoader()
{
    QScopedPointer<OrvDataStorage> storage(programmes(nullptr));
    LoaderDouble *loader = new LoaderDouble;
    storage->setLoader(loader);
    QCOMPARE(storage->loader(), loader);
    QCOMPARE(loader->storage(), storage.data());
    QCOMPARE(loader->parent(), storage.data());
    OrvDataStorageCursor *cursor = storage->cursor();
    QSignalSpy loaded(cursor, &OrvDataStorageCursor::dataLoaded);
    cursor->select("channelId = 30 ORDER BY start");
    QCOMPARE(cursor->size(), 3);
    QCOMPARE(cursor->at(2).valueAsString("title"), QString("Zoo"));
    Q_EMIT loader->dataLoaded();
    QCOMPARE(loaded.count(), 1);
    cursor->wait();
    QCOMPARE(loader->waits, QList<int>{50000});
    QCOMPARE(cursor->loader(), loader);
}

void tst_OrvDataStorage::swapData()
{
    QScopedPointer<OrvDataStorage> full(programmes(nullptr));
    full->setPackageVersion("p1", "7");
    full->setLastDataVersion("7");
    OrvDataStorage empty;
    LoaderDouble *fullLoader = new LoaderDouble;
    full->setLoader(fullLoader);
    LoaderDouble *emptyLoader = new LoaderDouble;
    empty.setLoader(emptyLoader);
    RecordingTrigger fullTrigger;
    full->addTrigger(&fullTrigger);
    RecordingTrigger emptyTrigger;
    empty.addTrigger(&emptyTrigger);
    empty.cloneStructureFrom(*full);
    QCOMPARE(empty.primaryKey(), QByteArray("id"));
    QVERIFY(empty.index("start"));
    empty.swapData(full.data());
    // The data moved ...
    QCOMPARE(empty.count(), 10);
    QCOMPARE(full->count(), 0);
    QCOMPARE(empty.select("channelId = %1", 40), QList<int>{10});
    QCOMPARE(empty.packageVersion("p1"), QString("7"));
    QCOMPARE(empty.lastDataVersion(), QString("7"));
    QVERIFY(full->packagesId().isEmpty());
    QVERIFY(empty.checkIndexes());
    QVERIFY(full->checkIndexes());
    // ... each storage kept its loader and its triggers.
    QCOMPARE(empty.loader(), emptyLoader);
    QCOMPARE(emptyLoader->storage(), &empty);
    QCOMPARE(emptyLoader->parent(), &empty);
    QCOMPARE(full->loader(), fullLoader);
    QCOMPARE(fullLoader->storage(), full.data());
    QCOMPARE(fullLoader->parent(), full.data());
    QVERIFY(emptyTrigger.events.isEmpty());
    QVERIFY(fullTrigger.events.isEmpty());
    QVERIFY(empty.remove(10));
    QCOMPARE(emptyTrigger.events.size(), 1);
    QVERIFY(fullTrigger.events.isEmpty());
    full->insert(record(*full, "new"));
    QCOMPARE(fullTrigger.events, QStringList{"+new"});
    QCOMPARE(emptyTrigger.events.size(), 1);
}

void tst_OrvDataStorage::replacedLoaderIsForgotten()
{
    OrvDataStorage storage;
    QPointer<LoaderDouble> heap = new LoaderDouble;
    storage.setLoader(heap);
    {
        LoaderDouble onStack;
        storage.setLoader(&onStack);
        QCOMPARE(storage.loader(), &onStack);
        // The replaced loader is neither deleted now nor later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!heap.isNull());
        QCOMPARE(heap->parent(), &storage);
        storage.setLoader(heap);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(storage.loader(), heap.data());
    // A loader destroyed while attached is not left dangling.
    delete heap.data();
    QCOMPARE(storage.loader(), nullptr);
}

QTEST_GUILESS_MAIN(tst_OrvDataStorage)
#include "tst_orvdatastorage.moc"
