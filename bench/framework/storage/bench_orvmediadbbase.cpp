// Media library import and search through OrvMediaDbBase against the same
// schema and statements driven through the sqlite3 C API with statements
// prepared once: the floor for this work. The import runs fresh and checked
// (each path looked up first, as a rescan of a disk does).

#include "storage/orvmediadbbase.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

const int ItemCount = 50000;
const char SearchText[] = "artist 42";

struct Item
{
    QString path;
    QString title;
    QString artist;
    QString album;
    QString genre;
};

const std::vector<Item> &items(const QString &directory)
{
    static std::vector<Item> list;
    static QString listDirectory;
    if (listDirectory != directory) {
        list.clear();
        for (int i = 0; i < ItemCount; ++i) {
            Item item;
            item.artist = QStringLiteral("Artist %1").arg(i % 500);
            item.album = QStringLiteral("Album %1").arg(i % 2000);
            item.genre = QStringLiteral("Genre %1").arg(i % 20);
            item.title = QStringLiteral("Track %1").arg(i);
            item.path = directory + QStringLiteral("music/%1/%2/track_%3.mp3").arg(item.artist, item.album).arg(i);
            list.push_back(item);
        }
        listDirectory = directory;
    }
    return list;
}

OrvTagInfo tagInfo(const Item &item)
{
    OrvTagInfo info(item.path);
    info.setFileName(item.path.section(QLatin1Char('/'), -1));
    info.setTitle(item.title);
    info.setArtist(item.artist);
    info.setAlbum(item.album);
    info.setGenre(item.genre);
    info.setType(Orv::MediaAudio);
    return info;
}

// ---- reference: the C API ------------------------------------------------

int caseInsensitiveComparator(void *, int leftBytes, const void *left, int rightBytes, const void *right)
{
    const QString haystack = QString::fromUtf16(static_cast<const char16_t *>(left), leftBytes / 2);
    const QString needle = QString::fromUtf16(static_cast<const char16_t *>(right), rightBytes / 2);
    return haystack.contains(needle, Qt::CaseInsensitive) ? 0 : 1;
}

class Reference
{
public:
    explicit Reference(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(m_db, 5000);
        sqlite3_create_collation(m_db, "caseInsensitiveComparator", SQLITE_UTF16, nullptr, caseInsensitiveComparator);
        // The library's schema is the reference's schema.
        OrvMediaDbBase schema;
        schema.open(path);
    }
    ~Reference()
    {
        for (sqlite3_stmt *stmt : m_statements)
            sqlite3_finalize(stmt);
        sqlite3_close_v2(m_db);
    }

    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        m_statements.push_back(stmt);
        return stmt;
    }

    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    std::vector<sqlite3_stmt *> m_statements;
};

void bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

struct NameStatements
{
    sqlite3_stmt *select;
    sqlite3_stmt *insert;
    sqlite3_stmt *update;
};

qint64 referenceNameId(sqlite3 *db, const NameStatements &s, const QString &name)
{
    sqlite3_reset(s.select);
    bindText(s.select, 1, name);
    if (sqlite3_step(s.select) != SQLITE_ROW) {
        sqlite3_reset(s.insert);
        bindText(s.insert, 1, name);
        sqlite3_bind_int(s.insert, 2, Orv::MediaAudio);
        sqlite3_step(s.insert);
        return sqlite3_last_insert_rowid(db);
    }
    const qint64 id = sqlite3_column_int64(s.select, 0);
    const qint64 count = sqlite3_column_int64(s.select, 1);
    sqlite3_reset(s.update);
    sqlite3_bind_int64(s.update, 1, count + 1);
    sqlite3_bind_int(s.update, 2, Orv::MediaAudio);
    sqlite3_bind_int64(s.update, 3, id);
    sqlite3_step(s.update);
    return id;
}

void referenceImport(Reference &ref, const QString &directory, bool checked)
{
    sqlite3_stmt *existing = ref.prepare("SELECT Id FROM Files WHERE Path=?1");
    NameStatements genre = {ref.prepare("SELECT Id, RefCount FROM Genre WHERE Name=?1"),
                            ref.prepare("INSERT INTO Genre (Name,Media) VALUES(?1,?2)"),
                            ref.prepare("UPDATE Genre SET RefCount=?1, Media=?2 WHERE Id=?3")};
    NameStatements album = {ref.prepare("SELECT Id, RefCount FROM Album WHERE Name=?1"),
                            ref.prepare("INSERT INTO Album (Name,Media) VALUES(?1,?2)"),
                            ref.prepare("UPDATE Album SET RefCount=?1, Media=?2 WHERE Id=?3")};
    NameStatements artist = {ref.prepare("SELECT Id, RefCount FROM Artist WHERE Name=?1"),
                             ref.prepare("INSERT INTO Artist (Name,Media) VALUES(?1,?2)"),
                             ref.prepare("UPDATE Artist SET RefCount=?1, Media=?2 WHERE Id=?3")};
    sqlite3_stmt *insert = ref.prepare("INSERT OR REPLACE INTO Files (AlbumId,ArtistId,GenreId,Path,Title,Artist,"
                                       "Album,Media,Genre,Comment,Year,Track) VALUES "
                                       "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12)");
    const QString empty = QStringLiteral("");
    ref.exec("BEGIN TRANSACTION");
    for (const Item &item : items(directory)) {
        const QString path = item.path.mid(directory.size());
        if (checked) {
            sqlite3_reset(existing);
            bindText(existing, 1, path);
            sqlite3_step(existing);
        }
        const qint64 genreId = referenceNameId(ref.db(), genre, item.genre);
        const qint64 albumId = referenceNameId(ref.db(), album, item.album);
        const qint64 artistId = referenceNameId(ref.db(), artist, item.artist);
        sqlite3_reset(insert);
        sqlite3_bind_int64(insert, 1, albumId);
        sqlite3_bind_int64(insert, 2, artistId);
        sqlite3_bind_int64(insert, 3, genreId);
        bindText(insert, 4, path);
        bindText(insert, 5, item.title);
        bindText(insert, 6, item.artist);
        bindText(insert, 7, item.album);
        sqlite3_bind_int(insert, 8, Orv::MediaAudio);
        bindText(insert, 9, item.genre);
        bindText(insert, 10, empty);
        bindText(insert, 11, empty);
        bindText(insert, 12, empty);
        sqlite3_step(insert);
    }
    ref.exec("END TRANSACTION");
}

int referenceFind(Reference &ref, const QString &directory)
{
    sqlite3_stmt *find = ref.prepare(
        "SELECT Id, Path, Title, Artist, Album FROM Files WHERE "
        "(Title=?1 COLLATE caseInsensitiveComparator OR Artist=?1 COLLATE caseInsensitiveComparator "
        "OR Album=?1 COLLATE caseInsensitiveComparator OR Comment=?1 COLLATE caseInsensitiveComparator) AND Media=?2");
    bindText(find, 1, QString::fromLatin1(SearchText).toLower());
    sqlite3_bind_int(find, 2, Orv::MediaAudio);
    std::vector<OrvTagInfo> found;
    while (sqlite3_step(find) == SQLITE_ROW) {
        auto column = [find](int i) {
            return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(find, i)),
                                      sqlite3_column_bytes16(find, i) / 2);
        };
        OrvTagInfo info(directory + column(1));
        info.setTitle(column(2));
        info.setArtist(column(3));
        info.setAlbum(column(4));
        found.push_back(info);
    }
    sqlite3_reset(find);
    return int(found.size());
}

// ---- benchmarks -------------------------------------------------------------

// Argument: 1 looks up each path before adding it.
void BM_ImportOrvMediaDb(benchmark::State &state)
{
    const bool checked = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString directory = dir.path() + QLatin1Char('/');
        std::vector<OrvTagInfo> infos;
        for (const Item &item : items(directory))
            infos.push_back(tagInfo(item));
        OrvMediaDbBase library;
        library.open(directory + QStringLiteral("media.db"));
        state.ResumeTiming();

        library.beginTransaction();
        for (const OrvTagInfo &info : infos)
            library.addItem(info, checked);
        library.commitTransaction();
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_ImportSqliteDirect(benchmark::State &state)
{
    const bool checked = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString directory = dir.path() + QLatin1Char('/');
        items(directory);
        Reference ref(directory + QStringLiteral("media.db"));
        state.ResumeTiming();

        referenceImport(ref, directory, checked);
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

struct Filled
{
    Filled()
    {
        directory = dir.path() + QLatin1Char('/');
        OrvMediaDbBase library;
        library.open(directory + QStringLiteral("media.db"));
        library.beginTransaction();
        for (const Item &item : items(directory))
            library.addItem(tagInfo(item), false);
        library.commitTransaction();
    }
    QTemporaryDir dir;
    QString directory;
};

Filled &filled()
{
    static Filled library;
    return library;
}

void BM_FindOrvMediaDb(benchmark::State &state)
{
    OrvMediaDbBase library;
    library.open(filled().directory + QStringLiteral("media.db"));
    int count = 0;
    for (auto _ : state)
        count = int(library.find(QString::fromLatin1(SearchText), Orv::MediaAudio).size());
    state.counters["found"] = count;
}

void BM_FindSqliteDirect(benchmark::State &state)
{
    Reference ref(filled().directory + QStringLiteral("media.db"));
    int count = 0;
    for (auto _ : state)
        count = referenceFind(ref, filled().directory);
    state.counters["found"] = count;
}

} // namespace

BENCHMARK(BM_ImportOrvMediaDb)->ArgName("checked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportSqliteDirect)->ArgName("checked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FindOrvMediaDb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSqliteDirect)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
