// 1000 media position look-ups over 10,000 and 50,000 stored actions of
// five profiles: the profile engine's storage, SQLite in memory with an
// index on (profileName, type, key, dt) and the same newest-record query,
// and a QHash by profile, type and key as the floor.
#include "account/orvmediaactionstorage.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>

#include <string>
#include <vector>

namespace {

const int kLookups = 1000;
const char *const kProfiles[] = {"Parents", "Kids", "Guest", "Gran", "Night"};
const char *const kTypes[] = {"CHANNEL", "VIDEOMOVIE"};
const char *const kActions[] = {"PLAY", "PAUSE", "STOP", "FINISHED"};

struct Action
{
    QString profile;
    QString type;
    QString key;
    QString action;
    uint value;
    uint dt;
};

std::vector<Action> actions(int count)
{
    std::vector<Action> list;
    list.reserve(size_t(count));
    QRandomGenerator random(11);
    // Two records per content on average, so the newest one must be chosen.
    for (int i = 0; i < count; ++i) {
        list.push_back({QString::fromLatin1(kProfiles[i % 5]), QString::fromLatin1(kTypes[(i / 5) % 2]),
                        QStringLiteral("content-%1").arg(i / 10), QString::fromLatin1(kActions[random.bounded(4)]),
                        random.bounded(7200u), 1700000000u + random.bounded(1000000u)});
    }
    return list;
}

std::vector<int> lookupIndexes(int count)
{
    std::vector<int> out;
    QRandomGenerator random(3);
    for (int i = 0; i < kLookups; ++i)
        out.push_back(int(random.bounded(quint32(count))));
    return out;
}

void BM_Lookups_Orv(benchmark::State &state)
{
    const std::vector<Action> data = actions(int(state.range(0)));
    OrvMediaActionStorage store;
    for (const Action &a : data) {
        OrvDataStorageItem record;
        record.insert("key", a.key);
        record.insert("value", a.value);
        record.insert("type", a.type);
        record.insert("action", a.action);
        record.insert("profileName", a.profile);
        record.insert("dt", a.dt);
        store.storage()->insert(record);
    }
    store.storage()->updateIndexesIfNeeded();
    const std::vector<int> lookups = lookupIndexes(int(data.size()));
    for (auto _ : state) {
        uint sum = 0;
        for (int i : lookups) {
            const Action &a = data[size_t(i)];
            sum += store.position(a.profile, a.key, a.type, Orv::AnyAction, false, 0).value;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Lookups_Orv)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Lookups_Sqlite(benchmark::State &state)
{
    const std::vector<Action> data = actions(int(state.range(0)));
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE m (key TEXT, value INTEGER, type TEXT, action TEXT, profileName TEXT, dt INTEGER, mac TEXT);"
                 "CREATE INDEX m_lookup ON m (profileName, type, key, dt);",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO m VALUES (?,?,?,?,?,?,'')", -1, &insert, nullptr);
    for (const Action &a : data) {
        const std::string key = a.key.toStdString(), type = a.type.toStdString(), action = a.action.toStdString(),
                          profile = a.profile.toStdString();
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, a.value);
        sqlite3_bind_text(insert, 3, type.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, action.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, profile.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 6, a.dt);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt *query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT value, dt, mac, action FROM m WHERE key = ? AND type = ? AND profileName = ? "
                       "ORDER BY dt DESC LIMIT 1",
                       -1, &query, nullptr);
    const std::vector<int> lookups = lookupIndexes(int(data.size()));
    for (auto _ : state) {
        uint sum = 0;
        for (int i : lookups) {
            const Action &a = data[size_t(i)];
            const QByteArray key = a.key.toUtf8(), type = a.type.toUtf8(), profile = a.profile.toUtf8();
            sqlite3_bind_text(query, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(query, 2, type.constData(), int(type.size()), SQLITE_STATIC);
            sqlite3_bind_text(query, 3, profile.constData(), int(profile.size()), SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW)
                sum += uint(sqlite3_column_int64(query, 0));
            sqlite3_reset(query);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
}
BENCHMARK(BM_Lookups_Sqlite)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Lookups_QHashFloor(benchmark::State &state)
{
    const std::vector<Action> data = actions(int(state.range(0)));
    QHash<QString, Action> newest;
    for (const Action &a : data) {
        const QString key = a.profile + QLatin1Char('\n') + a.type + QLatin1Char('\n') + a.key;
        auto it = newest.find(key);
        if (it == newest.end() || it->dt < a.dt)
            newest.insert(key, a);
    }
    const std::vector<int> lookups = lookupIndexes(int(data.size()));
    for (auto _ : state) {
        uint sum = 0;
        for (int i : lookups) {
            const Action &a = data[size_t(i)];
            sum += newest.value(a.profile + QLatin1Char('\n') + a.type + QLatin1Char('\n') + a.key).value;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Lookups_QHashFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
