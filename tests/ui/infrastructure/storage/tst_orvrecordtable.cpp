#include "infrastructure/storage/orvrecordtable.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <algorithm>
#include <climits>
#include <map>

class tst_OrvRecordTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void denseIds_data();
    void denseIds();
    void sparseIdsUseTheHashUntilDenseAgain();
    void removeLeavesAnEmptySlot();
    void reserveAndClear();
    void randomAgainstMap();
};

static OrvDataStorageItem numbered(int n)
{
    OrvDataStorageItem item;
    item.insert("n", n);
    return item;
}

// Empty when table holds exactly the records of model (each record's "n"
// is its id), in id order when the table is flat.
static QString difference(const Orv::RecordTable &table, const std::map<int, int> &model)
{
    if (table.size() != int(model.size()))
        return QStringLiteral("%1 records instead of %2").arg(table.size()).arg(model.size());
    for (const auto &entry : model) {
        const OrvDataStorageItem *record = table.find(entry.first);
        if (!record || record->valueAsInt("n", -1) != entry.second)
            return QStringLiteral("id %1 not found or wrong").arg(entry.first);
    }
    QList<int> expected;
    for (const auto &entry : model)
        expected.append(entry.first);
    QList<int> keys = table.keys();
    if (!table.isFlat())
        std::sort(keys.begin(), keys.end());
    if (keys != expected)
        return QStringLiteral("keys differ");
    int visited = 0;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it, ++visited) {
        if (it.value().valueAsInt("n", -1) != model.at(it.key()))
            return QStringLiteral("iteration gives a wrong record for %1").arg(it.key());
    }
    return visited == table.size() ? QString() : QStringLiteral("iteration visits %1 records").arg(visited);
}

void tst_OrvRecordTable::denseIds_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("step");
    QTest::newRow("ascending from zero") << qint64(0) << qint64(1);
    QTest::newRow("descending") << qint64(500) << qint64(-1);
    QTest::newRow("across zero") << qint64(-250) << qint64(1);
    QTest::newRow("small gaps") << qint64(1000) << qint64(3);
    QTest::newRow("up to the largest id") << qint64(INT_MAX) << qint64(-1);
    QTest::newRow("down to the smallest id") << qint64(INT_MIN) << qint64(1);
}

void tst_OrvRecordTable::denseIds()
{
    QFETCH(qint64, first);
    QFETCH(qint64, step);
    Orv::RecordTable table;
    std::map<int, int> model;
    for (int i = 0; i < 500; ++i) {
        const int id = int(first + i * step);
        table.insert(id, numbered(id));
        model[id] = id;
    }
    QVERIFY(table.isFlat());
    QCOMPARE(difference(table, model), QString());
    QVERIFY(!table.contains(int(first - step)));
    QCOMPARE(table.value(int(first - step)).valueAsInt("n", -1), -1);
    QCOMPARE(table.constBegin().key(), model.begin()->first);
}

void tst_OrvRecordTable::sparseIdsUseTheHashUntilDenseAgain()
{
    Orv::RecordTable table;
    std::map<int, int> model;
    for (int id : {INT_MIN, 0, 1, INT_MAX}) {
        table.insert(id, numbered(id));
        model[id] = id;
    }
    QVERIFY(!table.isFlat());
    QCOMPARE(difference(table, model), QString());
    table.clear();
    model.clear();
    QVERIFY(table.isFlat());
    QCOMPARE(table.capacity(), 0);
    // One outlier, then the records fill the gap before it.
    for (int id : {0, 2000}) {
        table.insert(id, numbered(id));
        model[id] = id;
    }
    QVERIFY(!table.isFlat());
    for (int id = 1; id < 2000 && !table.isFlat(); ++id) {
        table.insert(id, numbered(id));
        model[id] = id;
    }
    QVERIFY(table.isFlat());
    QVERIFY(model.size() < 2000);
    QCOMPARE(difference(table, model), QString());
    // An emptied hash starts over as an array.
    table.clear();
    model.clear();
    table.insert(5, numbered(5));
    table.insert(1 << 30, numbered(1 << 30));
    QVERIFY(!table.isFlat());
    QVERIFY(table.remove(5));
    QVERIFY(table.remove(1 << 30));
    QVERIFY(!table.remove(1 << 30));
    table.insert(-7, numbered(-7));
    model[-7] = -7;
    QVERIFY(table.isFlat());
    QCOMPARE(difference(table, model), QString());
}

void tst_OrvRecordTable::removeLeavesAnEmptySlot()
{
    Orv::RecordTable table;
    for (int id = 0; id < 200; ++id)
        table.insert(id, numbered(id));
    const qsizetype capacity = table.capacity();
    // Drained from the front as a queue is: the first record is always the
    // lowest id left.
    for (int id = 0; id < 150; ++id) {
        QCOMPARE(table.constBegin().key(), id);
        QVERIFY(table.remove(id));
    }
    QVERIFY(!table.remove(3));
    QCOMPARE(table.size(), 50);
    QCOMPARE(table.capacity(), capacity);
    QVERIFY(!table.contains(149));
    QCOMPARE(table.keys().first(), 150);
    // A record put back, and one replaced through a writable iterator.
    const OrvDataStorageItem back = numbered(3);
    table.insert(3, back);
    QVERIFY(table.find(3)->isSharedWith(back));
    QCOMPARE(table.constBegin().key(), 3);
    auto it = table.begin();
    ++it;
    QCOMPARE(it.key(), 150);
    it.value() = numbered(-150);
    QCOMPARE(table.value(150).valueAsInt("n"), -150);
    QCOMPARE(table.values().size(), 51);
    // Replacing keeps the count.
    table.insert(3, numbered(33));
    QCOMPARE(table.size(), 51);
    QCOMPARE(table.value(3).valueAsInt("n"), 33);
    // Used as a queue (ids rising, the oldest removed) it keeps its size.
    Orv::RecordTable queue;
    const OrvDataStorageItem record = numbered(0);
    for (int id = 0; id < 10000; ++id) {
        queue.insert(id, record);
        if (id >= 10)
            queue.remove(id - 10);
    }
    QVERIFY(queue.isFlat());
    QCOMPARE(queue.size(), 10);
    QVERIFY(queue.capacity() < 100);
    QCOMPARE(queue.keys().first(), 9990);
}

void tst_OrvRecordTable::reserveAndClear()
{
    // Reserved before the first id: exactly the ids of an ascending load.
    Orv::RecordTable table;
    table.reserve(1000);
    for (int id = 500; id < 1500; ++id)
        table.insert(id, numbered(id));
    QCOMPARE(table.capacity(), 1000);
    // More after the highest id.
    table.reserve(24);
    QCOMPARE(table.capacity(), 1024);
    for (int id = 1500; id < 1524; ++id)
        table.insert(id, numbered(id));
    QCOMPARE(table.capacity(), 1024);
    QCOMPARE(table.size(), 1024);
    // A record inserted from the table itself survives the array moving.
    table.insert(2000, *table.find(500));
    QCOMPARE(table.value(2000).valueAsInt("n"), 500);
    table.clear();
    QVERIFY(table.isEmpty());
    QCOMPARE(table.capacity(), 0);
    // Loaded in no order: squeezing leaves exactly the span.
    QList<int> ids;
    for (int id = -500; id < 1500; ++id)
        ids.append(id);
    QRandomGenerator random(3);
    std::shuffle(ids.begin(), ids.end(), random);
    std::map<int, int> model;
    for (int id : std::as_const(ids)) {
        table.insert(id, numbered(id));
        model[id] = id;
    }
    table.squeeze();
    QVERIFY(table.isFlat());
    QCOMPARE(table.capacity(), 2000);
    QCOMPARE(difference(table, model), QString());
    table.clear();
    QVERIFY(table.constBegin() == table.constEnd());
    QVERIFY(table.keys().isEmpty());
}

// Random inserts and removals over ids of every spread, checked against a
// plain map after each step of a round.
void tst_OrvRecordTable::randomAgainstMap()
{
    QRandomGenerator random(7);
    Orv::RecordTable table;
    std::map<int, int> model;
    for (int round = 0; round < 40; ++round) {
        const int spread = round % 4;
        for (int step = 0; step < 300; ++step) {
            int id = int(random.bounded(400)) - 100;
            if (spread == 1)
                id = int(random.bounded(40000));
            else if (spread == 2 && random.bounded(50) == 0)
                id = int(random.generate());
            if (random.bounded(3) == 0) {
                QCOMPARE(table.remove(id), model.erase(id) == 1);
            } else {
                const int n = int(random.bounded(1000));
                table.insert(id, numbered(n));
                model[id] = n;
            }
        }
        QCOMPARE(difference(table, model), QString());
        if (spread == 3) {
            table.clear();
            model.clear();
        }
    }
}

QTEST_GUILESS_MAIN(tst_OrvRecordTable)
#include "tst_orvrecordtable.moc"
