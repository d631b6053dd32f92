// The storage engine against SQLite in memory on the same programme guide:
// 100,000 records (id, channel id, start, end, title, genre), three plain
// indexes and one sorting index on each side.
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvindex.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRandomGenerator>

#include <malloc.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRecords = 100000;
const int kChannels = 200;
const char *const kGenres[] = {"news", "film", "series", "sport", "kids", "music", "docs", "quiz", "show", "other"};

struct Programme
{
    int id;
    int channelId;
    int start;
    int end;
    std::string title;
    std::string genre;
};

const std::vector<Programme> &programmes()
{
    static const std::vector<Programme> data = [] {
        std::vector<Programme> list;
        list.reserve(kRecords);
        QRandomGenerator random(7);
        const int perChannel = kRecords / kChannels;
        int id = 1000000;
        for (int c = 0; c < kChannels; ++c) {
            int start = 0;
            for (int i = 0; i < perChannel; ++i) {
                const int length = 900 * (1 + int(random.bounded(8)));
                list.push_back({id++, c, start, start + length, "Programme title " + std::to_string(random.bounded(20000)),
                                kGenres[random.bounded(10)]});
                start += length;
            }
        }
        // Loads arrive in no particular order.
        for (size_t i = list.size() - 1; i > 0; --i)
            std::swap(list[i], list[size_t(random.bounded(quint32(i + 1)))]);
        return list;
    }();
    return data;
}

OrvDataSchema *schema()
{
    return new OrvWhiteListDataSchema(QStringList{"id : int", "channelId : int", "start : int", "end : int", "title", "genre"});
}

OrvDataStorage *loadStorage()
{
    OrvDataStorage *storage = new OrvDataStorage(schema());
    storage->setPrimaryKey("id");
    storage->createIndexForKey("channelId");
    storage->createIndexForKey("end");
    storage->createIndexForKey("genre");
    storage->createSortingIndexForKey("start");
    for (const Programme &p : programmes()) {
        OrvDataStorageItem item(storage);
        const std::string id = std::to_string(p.id);
        const std::string channel = std::to_string(p.channelId);
        const std::string start = std::to_string(p.start);
        const std::string end = std::to_string(p.end);
        // The readers' path: text from the answer converted by field type.
        item.insertUtf8StringNoSqueeze("id", id.c_str(), int(id.size()));
        item.insertUtf8StringNoSqueeze("channelId", channel.c_str(), int(channel.size()));
        item.insertUtf8StringNoSqueeze("start", start.c_str(), int(start.size()));
        item.insertUtf8StringNoSqueeze("end", end.c_str(), int(end.size()));
        item.insertUtf8StringNoSqueeze("title", p.title.c_str(), int(p.title.size()));
        item.insertUtf8StringNoSqueeze("genre", p.genre.c_str(), int(p.genre.size()));
        item.squeeze();
        storage->rawInsert(item);
    }
    storage->updateIndexes();
    return storage;
}

void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        abort();
    }
}

sqlite3 *loadSqlite()
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(":memory:", &db), db);
    check(sqlite3_exec(db,
                       "CREATE TABLE p (id INTEGER PRIMARY KEY, channelId INTEGER, start INTEGER, end INTEGER,"
                       " title TEXT, genre TEXT);"
                       "CREATE INDEX p_channel ON p(channelId);"
                       "CREATE INDEX p_end ON p(end);"
                       "CREATE INDEX p_genre ON p(genre);"
                       "CREATE INDEX p_start ON p(start);",
                       nullptr, nullptr, nullptr),
          db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO p VALUES (?,?,?,?,?,?)", -1, &insert, nullptr), db);
    for (const Programme &p : programmes()) {
        sqlite3_bind_int(insert, 1, p.id);
        sqlite3_bind_int(insert, 2, p.channelId);
        sqlite3_bind_int(insert, 3, p.start);
        sqlite3_bind_int(insert, 4, p.end);
        sqlite3_bind_text(insert, 5, p.title.c_str(), int(p.title.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, p.genre.c_str(), int(p.genre.size()), SQLITE_STATIC);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr), db);
    return db;
}

OrvDataStorage *storage()
{
    static OrvDataStorage *s = loadStorage();
    return s;
}

sqlite3 *database()
{
    static sqlite3 *db = loadSqlite();
    return db;
}

std::vector<int> runSqlite(sqlite3_stmt *stmt)
{
    std::vector<int> ids;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int(stmt, 0));
    sqlite3_reset(stmt);
    return ids;
}

// ---------------------------------------------------------------- load

void BM_Load_Orv(benchmark::State &state)
{
    programmes();
    for (auto _ : state) {
        OrvDataStorage *s = loadStorage();
        benchmark::DoNotOptimize(s);
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load_Orv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Load_Sqlite(benchmark::State &state)
{
    programmes();
    for (auto _ : state) {
        sqlite3 *db = loadSqlite();
        benchmark::DoNotOptimize(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Memory(benchmark::State &state)
{
    programmes();
    double rawBytes = 0;
    for (const Programme &p : programmes())
        rawBytes += 4 * 4 + double(p.title.size() + p.genre.size());
    rawBytes /= kRecords;
    double perRecord = 0;
    for (auto _ : state) {
        malloc_trim(0);
        // Large arrays (index nodes, hash spans) come from mmap and count
        // in hblkhd, not in uordblks.
        const struct mallinfo2 start = mallinfo2();
        const size_t before = start.uordblks + start.hblkhd;
        OrvDataStorage *s = loadStorage();
        const struct mallinfo2 end = mallinfo2();
        const size_t after = end.uordblks + end.hblkhd;
        perRecord = double(after - before) / kRecords;
        delete s;
    }
    state.counters["bytes_per_record"] = perRecord;
    state.counters["raw_field_bytes"] = rawBytes;
}
BENCHMARK(BM_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---------------------------------------------------------------- selections

// One selection per iteration (given the iteration's number); the rows of
// the first one as a counter, the same query on both sides, so that the two
// counters show the answers agree in size.
template<typename Select> void measureRows(benchmark::State &state, Select select)
{
    size_t rows = 0;
    int round = 0;
    for (auto _ : state) {
        const auto ids = select(round);
        if (round++ == 0)
            rows = size_t(ids.size());
        benchmark::DoNotOptimize(ids);
    }
    state.counters["rows"] = double(rows);
}

// The same with one prepared SQLite statement, bound per iteration.
template<typename Bind> void measureSqlite(benchmark::State &state, sqlite3 *db, const char *sql, Bind bind)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    measureRows(state, [&](int round) {
        bind(stmt, round);
        return runSqlite(stmt);
    });
    sqlite3_finalize(stmt);
}

void bindChannel(sqlite3_stmt *stmt, int round)
{
    sqlite3_bind_int(stmt, 1, round % kChannels);
}

void BM_Equal_Orv(benchmark::State &state)
{
    measureRows(state,
                [](int round) { return storage()->select(QStringLiteral("channelId = %1"), QVariant(round % kChannels)); });
}
BENCHMARK(BM_Equal_Orv)->Unit(benchmark::kMicrosecond);

void BM_Equal_Sqlite(benchmark::State &state)
{
    measureSqlite(state, database(), "SELECT id FROM p WHERE channelId = ?", bindChannel);
}
BENCHMARK(BM_Equal_Sqlite)->Unit(benchmark::kMicrosecond);

// Everything on air in a two-hour window, by start time.
const int kWindowFrom = 3600 * 24;

void BM_TimeRange_Orv(benchmark::State &state)
{
    measureRows(state, [](int) {
        return storage()->select(QStringLiteral("start >= %1 AND start < %2 ORDER BY start"),
                                 QList<QVariant>{kWindowFrom, kWindowFrom + 7200});
    });
}
BENCHMARK(BM_TimeRange_Orv)->Unit(benchmark::kMicrosecond);

void BM_TimeRange_Sqlite(benchmark::State &state)
{
    measureSqlite(state, database(), "SELECT id FROM p WHERE start >= ? AND start < ? ORDER BY start",
                  [](sqlite3_stmt *stmt, int) {
                      sqlite3_bind_int(stmt, 1, kWindowFrom);
                      sqlite3_bind_int(stmt, 2, kWindowFrom + 7200);
                  });
}
BENCHMARK(BM_TimeRange_Sqlite)->Unit(benchmark::kMicrosecond);

std::vector<int> inValues()
{
    std::vector<int> values;
    QRandomGenerator random(3);
    for (int i = 0; i < 1000; ++i)
        values.push_back(programmes()[size_t(random.bounded(kRecords))].end);
    return values;
}

void BM_In1000_Orv(benchmark::State &state)
{
    QVariantList values;
    for (int v : inValues())
        values.append(v);
    const QList<QVariant> args{QVariant(values)};
    measureRows(state, [&args](int) { return storage()->select(QStringLiteral("end IN %1"), args); });
}
BENCHMARK(BM_In1000_Orv)->Unit(benchmark::kMicrosecond);

void BM_In1000_Sqlite(benchmark::State &state)
{
    std::string sql = "SELECT id FROM p WHERE end IN (?";
    for (int i = 1; i < 1000; ++i)
        sql += ",?";
    sql += ")";
    const std::vector<int> values = inValues();
    measureSqlite(state, database(), sql.c_str(), [&values](sqlite3_stmt *stmt, int) {
        for (int i = 0; i < 1000; ++i)
            sqlite3_bind_int(stmt, i + 1, values[size_t(i)]);
    });
}
BENCHMARK(BM_In1000_Sqlite)->Unit(benchmark::kMicrosecond);

// One channel's programmes ordered by start and then title.
void BM_OrderBy2_Orv(benchmark::State &state)
{
    measureRows(state, [](int round) {
        return storage()->select(QStringLiteral("channelId = %1 ORDER BY start, title"), QVariant(round % kChannels));
    });
}
BENCHMARK(BM_OrderBy2_Orv)->Unit(benchmark::kMicrosecond);

void BM_OrderBy2_Sqlite(benchmark::State &state)
{
    measureSqlite(state, database(), "SELECT id FROM p WHERE channelId = ? ORDER BY start, title", bindChannel);
}
BENCHMARK(BM_OrderBy2_Sqlite)->Unit(benchmark::kMicrosecond);

// One channel's programmes of one genre: two indexed conditions.
void BM_TwoConditions_Orv(benchmark::State &state)
{
    measureRows(state, [](int round) {
        return storage()->select(QStringLiteral("channelId = %1 AND genre = %2"),
                                 QList<QVariant>{round % kChannels, QStringLiteral("news")});
    });
}
BENCHMARK(BM_TwoConditions_Orv)->Unit(benchmark::kMicrosecond);

void BM_TwoConditions_Sqlite(benchmark::State &state)
{
    measureSqlite(state, database(), "SELECT id FROM p WHERE channelId = ? AND genre = 'news'", bindChannel);
}
BENCHMARK(BM_TwoConditions_Sqlite)->Unit(benchmark::kMicrosecond);

// A second condition on a field without an index.
void BM_SecondUnindexed_Orv(benchmark::State &state)
{
    measureRows(state, [](int round) {
        return storage()->select(QStringLiteral("channelId = %1 AND title < %2"),
                                 QList<QVariant>{round % kChannels, QStringLiteral("Programme title 5")});
    });
}
BENCHMARK(BM_SecondUnindexed_Orv)->Unit(benchmark::kMicrosecond);

void BM_SecondUnindexed_Sqlite(benchmark::State &state)
{
    measureSqlite(state, database(), "SELECT id FROM p WHERE channelId = ? AND title < 'Programme title 5'", bindChannel);
}
BENCHMARK(BM_SecondUnindexed_Sqlite)->Unit(benchmark::kMicrosecond);

// One genre (~10,000 rows) by start, ties broken by title.
void BM_TiedSort_Orv(benchmark::State &state)
{
    measureRows(state, [](int round) {
        return storage()->select(QStringLiteral("genre = %1 ORDER BY start, title"),
                                 QVariant(QString::fromLatin1(kGenres[round % 10])));
    });
}
BENCHMARK(BM_TiedSort_Orv)->Unit(benchmark::kMicrosecond);

void BM_TiedSort_Sqlite(benchmark::State &state)
{
    measureSqlite(state, database(), "SELECT id FROM p WHERE genre = ? ORDER BY start, title",
                  [](sqlite3_stmt *stmt, int round) { sqlite3_bind_text(stmt, 1, kGenres[round % 10], -1, SQLITE_STATIC); });
}
BENCHMARK(BM_TiedSort_Sqlite)->Unit(benchmark::kMicrosecond);

// Channels by package: an indexed int vector of three packages each,
// asked for a range of packages (a channel with any package below the
// bound comes once). SQLite keeps the pairs in a second table.
const int kVectorChannels = 20000;

int packageOf(int channel, int slot)
{
    return (channel * 7 + slot * 131) % 500;
}

OrvDataStorage *packageStorage()
{
    static OrvDataStorage *s = [] {
        auto *storage = new OrvDataStorage(new OrvWhiteListDataSchema(QStringList{"id : int", "packages : intvector"}));
        storage->setPrimaryKey("id");
        storage->createIndexForKey("packages");
        for (int c = 0; c < kVectorChannels; ++c) {
            OrvDataStorageItem item(storage);
            item.insert("id", c);
            item.insertNoSqueeze("packages", QList<int>{packageOf(c, 0), packageOf(c, 1), packageOf(c, 2)});
            storage->rawInsert(item);
        }
        storage->updateIndexes();
        return storage;
    }();
    return s;
}

sqlite3 *packageDatabase()
{
    static sqlite3 *db = [] {
        sqlite3 *d = nullptr;
        check(sqlite3_open(":memory:", &d), d);
        check(sqlite3_exec(d,
                           "CREATE TABLE c (id INTEGER PRIMARY KEY); CREATE TABLE cp (channel INTEGER, package INTEGER);"
                           "CREATE INDEX cp_package ON cp(package); BEGIN;",
                           nullptr, nullptr, nullptr),
              d);
        sqlite3_stmt *channel = nullptr;
        sqlite3_stmt *pair = nullptr;
        sqlite3_prepare_v2(d, "INSERT INTO c VALUES (?)", -1, &channel, nullptr);
        sqlite3_prepare_v2(d, "INSERT INTO cp VALUES (?, ?)", -1, &pair, nullptr);
        for (int c = 0; c < kVectorChannels; ++c) {
            sqlite3_bind_int(channel, 1, c);
            check(sqlite3_step(channel), d);
            sqlite3_reset(channel);
            for (int slot = 0; slot < 3; ++slot) {
                sqlite3_bind_int(pair, 1, c);
                sqlite3_bind_int(pair, 2, packageOf(c, slot));
                check(sqlite3_step(pair), d);
                sqlite3_reset(pair);
            }
        }
        sqlite3_finalize(channel);
        sqlite3_finalize(pair);
        check(sqlite3_exec(d, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr), d);
        return d;
    }();
    return db;
}

void BM_VectorRange_Orv(benchmark::State &state)
{
    measureRows(state, [](int) { return packageStorage()->select(QStringLiteral("packages < %1"), QVariant(10)); });
}
BENCHMARK(BM_VectorRange_Orv)->Unit(benchmark::kMicrosecond);

void BM_VectorRange_Sqlite(benchmark::State &state)
{
    measureSqlite(state, packageDatabase(), "SELECT DISTINCT channel FROM cp WHERE package < ?",
                  [](sqlite3_stmt *stmt, int) { sqlite3_bind_int(stmt, 1, 10); });
}
BENCHMARK(BM_VectorRange_Sqlite)->Unit(benchmark::kMicrosecond);

// The parse of a query text already in the cache, with its arguments bound.
void BM_CachedParse_Orv(benchmark::State &state)
{
    const QString text = QStringLiteral("channelId = %1 AND start < %2 ORDER BY start, title");
    const QList<QVariant> args{12, 3600};
    for (auto _ : state) {
        OrvDataStorageQuery q = OrvDataStorageQuery::fromString(text, args);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_CachedParse_Orv)->Unit(benchmark::kNanosecond);

void BM_Prepare_Sqlite(benchmark::State &state)
{
    sqlite3 *db = database();
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT id FROM p WHERE channelId = ? AND start < ? ORDER BY start, title", -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, 1, 12);
        sqlite3_bind_int(stmt, 2, 3600);
        sqlite3_finalize(stmt);
    }
}
BENCHMARK(BM_Prepare_Sqlite)->Unit(benchmark::kNanosecond);

// Reads every index of a loaded storage, so that the keys the load left
// to be merged are in place, as SQLite's are once its inserts are done.
void readEveryIndex(OrvDataStorage *storage)
{
    for (const char *query : {"channelId = 0", "end = 0", "genre = 0", "start < 0 ORDER BY start"})
        benchmark::DoNotOptimize(storage->select(QString::fromLatin1(query), QList<QVariant>()));
}

// Removal of a tenth of the table and of one id more, both through the
// batch path (the indexes are rebuilt only above half the table), and of
// 100 ids. All remove every other id from the start, and the next query
// reads the indexes, so that deferred work is counted. With `indexesRead`
// the indexes were read once after the load, so that the merge of the
// load's keys is not counted as the removal's.
void removeIds(benchmark::State &state, int count, bool indexesRead = false)
{
    std::vector<int> ids;
    for (const Programme &p : programmes())
        ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    QList<int> removed;
    for (int i = 0; i < count; ++i)
        removed.append(ids[size_t(i) * 2]);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<OrvDataStorage> storage(loadStorage());
        if (indexesRead)
            readEveryIndex(storage.get());
        state.ResumeTiming();
        storage->remove(removed);
        benchmark::DoNotOptimize(storage->select(QStringLiteral("start < %1 ORDER BY start"), QVariant(3600)));
        state.PauseTiming();
        storage.reset();
        state.ResumeTiming();
    }
}

void BM_Remove10000Single_Orv(benchmark::State &state)
{
    removeIds(state, kRecords / 10);
}
BENCHMARK(BM_Remove10000Single_Orv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Remove10001Bulk_Orv(benchmark::State &state)
{
    removeIds(state, kRecords / 10 + 1);
}
BENCHMARK(BM_Remove10001Bulk_Orv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Remove100Single_Orv(benchmark::State &state)
{
    removeIds(state, 100);
}
BENCHMARK(BM_Remove100Single_Orv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Remove100Single_OrvIndexesRead(benchmark::State &state)
{
    removeIds(state, 100, true);
}
BENCHMARK(BM_Remove100Single_OrvIndexesRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of the removals: SQLite with the same indexes deletes the same
// ids in one transaction through one prepared DELETE, then runs the same
// query to its end.
void removeIdsSqlite(benchmark::State &state, int count)
{
    std::vector<int> ids;
    for (const Programme &p : programmes())
        ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3 *db = loadSqlite();
        state.ResumeTiming();
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt *remove = nullptr;
        check(sqlite3_prepare_v2(db, "DELETE FROM p WHERE id = ?", -1, &remove, nullptr), db);
        for (int i = 0; i < count; ++i) {
            sqlite3_bind_int(remove, 1, ids[size_t(i) * 2]);
            check(sqlite3_step(remove), db);
            sqlite3_reset(remove);
        }
        sqlite3_finalize(remove);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_stmt *query = nullptr;
        check(sqlite3_prepare_v2(db, "SELECT * FROM p WHERE start < ? ORDER BY start", -1, &query, nullptr), db);
        sqlite3_bind_int(query, 1, 3600);
        int rows = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(query);
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void BM_Remove10000_Sqlite(benchmark::State &state)
{
    removeIdsSqlite(state, kRecords / 10);
}
BENCHMARK(BM_Remove10000_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Remove10001_Sqlite(benchmark::State &state)
{
    removeIdsSqlite(state, kRecords / 10 + 1);
}
BENCHMARK(BM_Remove10001_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Remove100_Sqlite(benchmark::State &state)
{
    removeIdsSqlite(state, 100);
}
BENCHMARK(BM_Remove100_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Loaded once before any timing, whichever benchmarks the filter picks.
    storage();
    database();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// ---------------------------------------------------------------- the first read after a load

// Bulk insertions are sorted into the indexes at the first read after a
// load: that read on every index, timed apart from the load.
void BM_FirstReadAfterLoad_Orv(benchmark::State &state)
{
    programmes();
    for (auto _ : state) {
        state.PauseTiming();
        OrvDataStorage *s = loadStorage();
        state.ResumeTiming();
        for (const char *key : {"channelId", "end", "genre", "start"})
            benchmark::DoNotOptimize(s->index(key)->nodeCount() + s->index(key)->idAt(0));
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstReadAfterLoad_Orv)->Unit(benchmark::kMillisecond)->Iterations(3);
