#include "storage/orvmediadbbase.h"
#include "storage/orvmediadbbase_p.h"

#include "core/orvtime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <sqlite3.h>

namespace {

const char CurrentVersion[] = "1";
const int PageSize = 40;

// Every value of these tables is stored escaped (a single quote as "&#39");
// existing library files carry that form, so it is kept.
const char *const SchemaStatements[] = {
    "CREATE TABLE IF NOT EXISTS Files (Id INTEGER PRIMARY KEY ASC, AlbumId INTEGER, ArtistId INTEGER, "
    "GenreId INTEGER DEFAULT(-1), Path TEXT, Title TEXT, Artist TEXT, Album TEXT, Media INTEGER, "
    "Genre TEXT, Comment TEXT, Year TEXT, Track TEXT)",
    "CREATE TABLE IF NOT EXISTS Genre (Id INTEGER PRIMARY KEY ASC, Name TEXT, RefCount INTEGER DEFAULT(1), Media INTEGER)",
    "CREATE TABLE IF NOT EXISTS Artist (Id INTEGER PRIMARY KEY ASC, Name TEXT, RefCount INTEGER DEFAULT(1), Media INTEGER)",
    "CREATE TABLE IF NOT EXISTS Album (Id INTEGER PRIMARY KEY ASC, Name TEXT, RefCount INTEGER DEFAULT(1), Media INTEGER)",
    "CREATE TABLE IF NOT EXISTS PlayedTracks (Id INTEGER PRIMARY KEY ASC, ContentType INT, TrackName TEXT, "
    "Path TEXT UNIQUE, Position INTEGER, Timestamp INTEGER)",
    "CREATE INDEX IF NOT EXISTS PlayedTracksIndex ON PlayedTracks (ContentType, Timestamp DESC)",
    "CREATE TABLE IF NOT EXISTS DownloadFiles (Id INTEGER PRIMARY KEY ASC, ContentType INT, TrackName TEXT, "
    "Path TEXT UNIQUE, Timestamp INTEGER)",
    // Bounds the history and the stored positions.
    "DELETE FROM PlayedTracks WHERE id NOT IN (SELECT id FROM PlayedTracks ORDER BY TimeStamp DESC LIMIT 50)",
    "CREATE TABLE IF NOT EXISTS CustomSettings (Id INTEGER PRIMARY KEY ASC, Key TEXT UNIQUE, Value TEXT)",
    // The look-ups of addItem and deleteItem: without them a checked import
    // scans the whole table for every item.
    "CREATE INDEX IF NOT EXISTS FilesPathIndex ON Files (Path)",
    "CREATE INDEX IF NOT EXISTS GenreNameIndex ON Genre (Name)",
    "CREATE INDEX IF NOT EXISTS ArtistNameIndex ON Artist (Name)",
    "CREATE INDEX IF NOT EXISTS AlbumNameIndex ON Album (Name)",
};

struct NameTable
{
    const char *name;
    const char *idColumn; // column of Files holding the row id
};

const NameTable GenreTable = {"Genre", "GenreId"};
const NameTable AlbumTable = {"Album", "AlbumId"};
const NameTable ArtistTable = {"Artist", "ArtistId"};

bool isNameTable(const QString &table)
{
    return table == QLatin1String(GenreTable.name) || table == QLatin1String(AlbumTable.name)
           || table == QLatin1String(ArtistTable.name);
}

// The shared libraries live until the program ends; they close their
// databases then.
struct OrvMediaDbBaseRegistry
{
    ~OrvMediaDbBaseRegistry() { qDeleteAll(map); }
    QHash<QString, OrvMediaDbBase *> map;
};

QHash<QString, OrvMediaDbBase *> &libraries()
{
    static OrvMediaDbBaseRegistry registry;
    return registry.map;
}

qint64 nowSeconds()
{
    return orv_currentDateTime().toSecsSinceEpoch();
}

QString sql(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// ---- private part ---------------------------------------------------------

OrvMediaDbBasePrivate::OrvMediaDbBasePrivate(OrvMediaDbBase *ownerObject) : owner(ownerObject)
{ }

OrvMediaDbBasePrivate::~OrvMediaDbBasePrivate()
{
    clearStatements();
}

QString OrvMediaDbBasePrivate::escapeString(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1String("&#39"));
}

QString OrvMediaDbBasePrivate::unEscapeString(QString text)
{
    return text.replace(QLatin1String("&#39"), QLatin1String("'"));
}

void OrvMediaDbBasePrivate::clearStatements()
{
    qDeleteAll(m_statements);
    m_statements.clear();
}

OrvLiteSqlStmt *OrvMediaDbBasePrivate::statement(const QString &text, const QVariantList &values)
{
    OrvLiteSqlStmt *stmt = m_statements.value(text);
    if (!stmt) {
        stmt = new OrvLiteSqlStmt(database);
        m_statements.insert(text, stmt);
    }
    // A failed step finalizes the statement; prepare it again then.
    if (!stmt->isPrepared() && !stmt->prepare(text))
        return nullptr;
    stmt->reset();
    for (int i = 0; i < values.size(); ++i) {
        if (!stmt->bind(i + 1, values.at(i))) {
            stmt->finalize();
            return nullptr;
        }
    }
    return stmt;
}

bool OrvMediaDbBasePrivate::run(const QString &text, const QVariantList &values)
{
    OrvLiteSqlStmt *stmt = statement(text, values);
    if (!stmt)
        return false;
    bool ok = false;
    while (stmt->step(&ok)) {
    }
    stmt->reset();
    return ok;
}

bool OrvMediaDbBasePrivate::selectRow(const QString &text, const QVariantList &values, QList<QVariant> &row)
{
    row.clear();
    OrvLiteSqlStmt *stmt = statement(text, values);
    if (!stmt)
        return false;
    bool ok = false;
    stmt->step(row, &ok);
    stmt->reset();
    return ok;
}

bool OrvMediaDbBasePrivate::selectValue(const QString &text, const QVariantList &values, QVariant &value, bool *hasRow)
{
    value = QVariant();
    QList<QVariant> row;
    const bool ok = selectRow(text, values, row);
    if (!row.isEmpty())
        value = row.first();
    if (hasRow)
        *hasRow = !row.isEmpty();
    return ok;
}

QStringList OrvMediaDbBasePrivate::selectNames(const QString &text, const QVariantList &values, bool *ok)
{
    QStringList names;
    OrvLiteSqlStmt *stmt = statement(text, values);
    if (ok)
        *ok = stmt != nullptr;
    if (!stmt)
        return names;
    while (stmt->step())
        names.append(unEscapeString(stmt->toString(0)));
    stmt->reset();
    return names;
}

QList<OrvTagInfo> OrvMediaDbBasePrivate::selectTracks(const QString &text, const QVariantList &values)
{
    QList<OrvTagInfo> result;
    OrvLiteSqlStmt *stmt = statement(text, values);
    if (!stmt)
        return result;
    while (stmt->step()) {
        OrvTagInfo info(fullPath(unEscapeString(stmt->toString(1))));
        info.setTitle(unEscapeString(stmt->toString(2)));
        info.setArtist(unEscapeString(stmt->toString(3)));
        info.setAlbum(unEscapeString(stmt->toString(4)));
        result.append(info);
    }
    stmt->reset();
    return result;
}

QString OrvMediaDbBasePrivate::storedPath(const QString &filePath) const
{
    QString path = filePath;
    if (!databaseDirectory.isEmpty() && path.startsWith(databaseDirectory))
        path.remove(0, databaseDirectory.size());
    return escapeString(path);
}

QString OrvMediaDbBasePrivate::fullPath(const QString &stored) const
{
    // Files outside the database directory are stored with their absolute path.
    if (QDir::isAbsolutePath(stored))
        return stored;
    return databaseDirectory + stored;
}

QString OrvMediaDbBasePrivate::storedVersion()
{
    QVariant hasSettings;
    if (!selectValue(sql("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='CustomSettings'"), {}, hasSettings)
        || hasSettings.toInt() == 0)
        return QString();
    QVariant version;
    selectValue(sql("SELECT Value FROM CustomSettings WHERE Key='Version'"), {}, version);
    return version.toString();
}

bool OrvMediaDbBasePrivate::checkAndCreate()
{
    for (const char *statementText : SchemaStatements) {
        if (!database.exec(QString::fromLatin1(statementText)))
            return false;
    }
    return true;
}

int OrvMediaDbBasePrivate::idFromTable(const QString &name, const QString &table)
{
    if (name.isEmpty())
        return -1;
    // The table name becomes part of the SQL, so only the name tables are accepted.
    if (!isNameTable(table))
        return -2;
    QVariant id;
    bool hasRow = false;
    if (!selectValue(QStringLiteral("SELECT Id FROM %1 WHERE Name=?1").arg(table), {name}, id, &hasRow) || !hasRow)
        return -2;
    return id.toInt();
}

QString OrvMediaDbBasePrivate::genreFromId(int id)
{
    QVariant name;
    if (!selectValue(sql("SELECT Name FROM Genre WHERE Id=?1"), {id}, name))
        return QString();
    return name.toString();
}

OrvTagInfo OrvMediaDbBasePrivate::createTagInfoFromId(int id)
{
    OrvTagInfo info;
    QList<QVariant> row;
    if (!selectRow(sql("SELECT Id, AlbumId, ArtistId, GenreId, Path, Title, Artist, Album, Media, Genre, "
                       "Comment, Year, Track FROM Files WHERE Id=?1"),
                   {id}, row)
        || row.size() < 13)
        return info;
    info.setFilePath(fullPath(row.at(4).toString()));
    info.setTitle(row.at(5).toString());
    info.setArtist(row.at(6).toString());
    info.setAlbum(row.at(7).toString());
    info.setType(Orv::OrvMediaType(row.at(8).toInt()));
    info.setGenre(row.at(9).toString());
    info.setComment(row.at(10).toString());
    info.setYear(row.at(11).toString());
    info.setTrack(row.at(12).toString());
    return info;
}

// Finds or creates the row of a genre, album or artist name and counts the
// new reference. An empty name is -1 (no tag).
bool OrvMediaDbBasePrivate::nameId(const QString &table, const QString &escapedName, int media, qint64 *id)
{
    *id = -1;
    if (escapedName.isEmpty())
        return true;
    QList<QVariant> row;
    if (!selectRow(QStringLiteral("SELECT Id, RefCount FROM %1 WHERE Name=?1").arg(table), {escapedName}, row))
        return false;
    if (row.isEmpty()) {
        if (!run(QStringLiteral("INSERT INTO %1 (Name,Media) VALUES(?1,?2)").arg(table), {escapedName, media}))
            return false;
        *id = qint32(database.lastInsertId());
        return true;
    }
    *id = row.at(0).toLongLong();
    // A failed count update does not stop the item from being added.
    run(QStringLiteral("UPDATE %1 SET RefCount=?1, Media=?2 WHERE Id=?3").arg(table), {row.at(1).toLongLong() + 1, media, *id});
    return true;
}

// ---- library --------------------------------------------------------------

OrvMediaDbBase::OrvMediaDbBase(QObject *parent) : QObject(parent), d_ptr(new OrvMediaDbBasePrivate(this))
{
    Q_D(OrvMediaDbBase);
    d->otherLabel = QCoreApplication::translate("OrvMediaDbBase", "Other");
}

OrvMediaDbBase::~OrvMediaDbBase()
{
    close();
}

OrvMediaDbBase *OrvMediaDbBase::instance(const QString &path)
{
    QHash<QString, OrvMediaDbBase *> &map = libraries();
    if (OrvMediaDbBase *library = map.value(path))
        return library;
    auto *library = new OrvMediaDbBase(nullptr);
    if (!library->open(path))
        qWarning() << "static OrvMediaDbBase* OrvMediaDbBase::instance(const QString&)"
                   << "Cant' open db:" << path;
    map.insert(path, library);
    return library;
}

bool OrvMediaDbBase::open(const QString &path)
{
    Q_D(OrvMediaDbBase);
    d->clearStatements();
    d->inTransaction = false;
    d->databaseDirectory = QFileInfo(path).absolutePath() + QLatin1Char('/');
    if (!d->database.open(path))
        return false;
    // A library written by another version of this code is only read: even
    // the schema step writes (it prunes the history).
    const QString version = d->storedVersion();
    if (!version.isEmpty() && version != QLatin1String(CurrentVersion)) {
        qWarning() << "bool OrvMediaDbBase::open(const QString&)"
                   << "Unknown library version" << version << "in" << path << "- opened read-only";
        d->database.exec(sql("PRAGMA query_only = ON"));
        return false;
    }
    const bool created = d->checkAndCreate();
    // A library from before the version key is the current layout.
    if (version.isEmpty())
        setCustomSetting(QStringLiteral("Version"), QLatin1String(CurrentVersion));
    return created;
}

int OrvMediaDbBase::close()
{
    Q_D(OrvMediaDbBase);
    d->clearStatements();
    if (d->inTransaction)
        qWarning() << "int OrvMediaDbBase::close()"
                   << "Closing with an open transaction; its changes are dropped";
    d->inTransaction = false;
    return d->database.close();
}

bool OrvMediaDbBase::isOpen() const
{
    Q_D(const OrvMediaDbBase);
    return d->database.isOpen();
}

bool OrvMediaDbBase::deleteAllItems()
{
    Q_D(OrvMediaDbBase);
    return d->database.exec(sql("DELETE FROM Files")) && d->database.exec(sql("DELETE FROM Genre"))
           && d->database.exec(sql("DELETE FROM Artist")) && d->database.exec(sql("DELETE FROM Album"));
}

void OrvMediaDbBase::beginTransaction()
{
    Q_D(OrvMediaDbBase);
    if (d->inTransaction)
        return;
    d->inTransaction = d->database.exec(sql("BEGIN TRANSACTION"));
}

bool OrvMediaDbBase::commitTransaction()
{
    Q_D(OrvMediaDbBase);
    if (!d->inTransaction)
        return true;
    d->inTransaction = false;
    if (d->database.exec(sql("END TRANSACTION")))
        return true;
    // SQLite keeps the transaction open after a failed commit (a reader still
    // holds the file, for instance); later statements would then run inside it
    // and be lost at close. End it here, so that the caller's false stands for
    // every change since beginTransaction and nothing after it.
    qWarning() << "bool OrvMediaDbBase::commitTransaction()"
               << "Commit failed, changes rolled back:" << d->database.lastError();
    if (d->database.handle() && !sqlite3_get_autocommit(d->database.handle()))
        d->database.exec(sql("ROLLBACK TRANSACTION"));
    return false;
}

void OrvMediaDbBase::terminateLastOperation()
{
    Q_D(OrvMediaDbBase);
    d->database.terminate();
}

void OrvMediaDbBase::setCustomSetting(const QString &key, const QString &value)
{
    Q_D(OrvMediaDbBase);
    if (key.isEmpty())
        return;
    const QString escapedKey = OrvMediaDbBasePrivate::escapeString(key);
    if (value.isEmpty()) {
        d->run(sql("DELETE FROM CustomSettings WHERE Key=?1"), {escapedKey});
        return;
    }
    const QString escapedValue = OrvMediaDbBasePrivate::escapeString(value);
    if (d->run(sql("UPDATE CustomSettings SET Value=?1 WHERE Key=?2"), {escapedValue, escapedKey}) && d->database.changes() == 0)
        d->run(sql("INSERT INTO CustomSettings (Key, Value) VALUES (?1, ?2)"), {escapedKey, escapedValue});
}

QString OrvMediaDbBase::customSetting(const QString &key)
{
    Q_D(OrvMediaDbBase);
    QVariant value;
    if (!d->selectValue(sql("SELECT Value FROM CustomSettings WHERE Key=?1"), {OrvMediaDbBasePrivate::escapeString(key)}, value))
        return QString();
    return value.toString();
}

// ---- items ----------------------------------------------------------------

bool OrvMediaDbBase::addItem(const OrvTagInfo &info, bool checkExisting)
{
    Q_D(OrvMediaDbBase);
    const QString path = d->storedPath(info.filePath());

    qint64 existingId = -1;
    if (checkExisting) {
        QVariant id;
        bool hasRow = false;
        if (!d->selectValue(sql("SELECT Id FROM Files WHERE Path=?1"), {path}, id, &hasRow))
            return false;
        if (hasRow)
            existingId = id.toLongLong();
    }

    const int media = int(info.type());
    qint64 genreId = -1;
    qint64 albumId = -1;
    qint64 artistId = -1;
    if (!d->nameId(QLatin1String(GenreTable.name), OrvMediaDbBasePrivate::escapeString(info.genre()), media, &genreId)
        || !d->nameId(QLatin1String(AlbumTable.name), OrvMediaDbBasePrivate::escapeString(info.album()), media, &albumId)
        || !d->nameId(QLatin1String(ArtistTable.name), OrvMediaDbBasePrivate::escapeString(info.artist()), media, &artistId))
        return false;

    const QString title = info.title().isEmpty() ? info.fileName() : info.title();
    QVariantList values = {
        albumId,
        artistId,
        genreId,
        path,
        OrvMediaDbBasePrivate::escapeString(title),
        OrvMediaDbBasePrivate::escapeString(info.artist()),
        OrvMediaDbBasePrivate::escapeString(info.album()),
        media,
        OrvMediaDbBasePrivate::escapeString(info.genre()),
        OrvMediaDbBasePrivate::escapeString(info.comment()),
        OrvMediaDbBasePrivate::escapeString(info.year()),
        OrvMediaDbBasePrivate::escapeString(info.track()),
    };
    if (existingId < 0) {
        return d->run(sql("INSERT OR REPLACE INTO Files (AlbumId,ArtistId,GenreId,Path,Title,Artist,Album,Media,"
                          "Genre,Comment,Year,Track) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12)"),
                      values);
    }
    values.prepend(existingId);
    return d->run(sql("INSERT OR REPLACE INTO Files VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13)"), values);
}

void OrvMediaDbBase::deleteItem(const OrvTagInfo &info)
{
    Q_D(OrvMediaDbBase);
    QStringList paths = {info.filePath()};
    if (!d->databaseDirectory.isEmpty() && info.filePath().startsWith(d->databaseDirectory))
        paths.append(info.filePath().mid(d->databaseDirectory.size()));
    for (const QString &path : std::as_const(paths)) {
        const QString escaped = OrvMediaDbBasePrivate::escapeString(path);
        d->run(sql("DELETE FROM PlayedTracks WHERE Path=?1"), {escaped});
        d->run(sql("DELETE FROM DownloadFiles WHERE Path=?1"), {escaped});
        d->run(sql("DELETE FROM Files WHERE Path=?1"), {escaped});
    }
}

QStringList OrvMediaDbBase::genre(const QString &, Orv::OrvMediaType type)
{
    Q_D(OrvMediaDbBase);
    return d->selectNames(sql("SELECT Name FROM Genre WHERE Media=?1"), {int(type)});
}

QStringList OrvMediaDbBase::artists(const QString &genre, const QString &, Orv::OrvMediaType type)
{
    Q_D(OrvMediaDbBase);
    const QString escapedGenre = OrvMediaDbBasePrivate::escapeString(genre);
    QStringList names;
    bool ok = false;
    QString probe;
    QVariantList probeValues;
    if (!escapedGenre.isEmpty()) {
        QVariant genreId;
        bool hasRow = false;
        if (!d->selectValue(sql("SELECT Id FROM Genre WHERE Name=?1"), {escapedGenre}, genreId, &hasRow) || !hasRow)
            return names;
        names = d->selectNames(sql("SELECT DISTINCT Artist.Name FROM Artist INNER JOIN Files ON "
                                   "Artist.Id=Files.ArtistId WHERE Files.GenreId=?1 AND Artist.Media=?2"),
                               {genreId, int(type)}, &ok);
        probe = sql("SELECT ArtistId FROM Files WHERE Files.GenreId=?1 AND ArtistId='-1'");
        probeValues = {genreId};
    } else {
        names = d->selectNames(sql("SELECT Name FROM Artist WHERE Media=?1"), {int(type)}, &ok);
        probe = sql("SELECT ArtistId FROM Files WHERE ArtistId='-1'");
    }
    if (!ok)
        return QStringList();
    QVariant unused;
    bool hasUnknown = false;
    if (d->selectValue(probe, probeValues, unused, &hasUnknown) && hasUnknown)
        names.append(d->otherLabel);
    return names;
}

QStringList OrvMediaDbBase::albums(const QString &artist, const QString &genre, const QString &filter, Orv::OrvMediaType)
{
    Q_D(OrvMediaDbBase);
    const QString escapedArtist = OrvMediaDbBasePrivate::escapeString(artist);
    const QString escapedGenre = OrvMediaDbBasePrivate::escapeString(genre);
    // Names are stored escaped, so the filter is too; it is a bound LIKE pattern.
    const QString pattern = QLatin1Char('%') + OrvMediaDbBasePrivate::escapeString(filter) + QLatin1Char('%');

    QString query;
    QString probe;
    QVariantList values;
    QVariantList probeValues;
    if (escapedArtist.isEmpty() && escapedGenre.isEmpty()) {
        if (!filter.isEmpty()) {
            query = sql("SELECT Name FROM Album WHERE Name LIKE ?1");
            values = {pattern};
        } else {
            query = sql("SELECT Name FROM Album");
        }
        probe = sql("SELECT AlbumId FROM Files WHERE AlbumId='-1'");
    } else {
        QStringList conditions;
        const struct
        {
            const QString &name;
            NameTable table;
        } lookups[] = {{escapedArtist, ArtistTable}, {escapedGenre, GenreTable}};
        for (const auto &lookup : lookups) {
            if (lookup.name.isEmpty())
                continue;
            QVariant id;
            bool hasRow = false;
            if (!d->selectValue(QStringLiteral("SELECT Id FROM %1 WHERE Name=?1").arg(QLatin1String(lookup.table.name)),
                                {lookup.name}, id, &hasRow)
                || !hasRow)
                return QStringList();
            QString condition = QStringLiteral("Files.%1=?").arg(QLatin1String(lookup.table.idColumn));
            values.append(id);
            if (lookup.name == d->otherLabel)
                condition += QStringLiteral(" OR Files.%1='-1'").arg(QLatin1String(lookup.table.idColumn));
            conditions.append(condition);
        }
        const QString where = conditions.join(QLatin1String(") AND ("));
        probeValues = values;
        if (!filter.isEmpty()) {
            query = QStringLiteral("SELECT DISTINCT Album.Name FROM Album INNER JOIN Files ON Album.Id=Files.AlbumId "
                                   "WHERE (%1) AND Album.Name LIKE ?")
                        .arg(where);
            values.append(pattern);
        } else {
            query = QStringLiteral("SELECT DISTINCT Album.Name FROM Album INNER JOIN Files ON Album.Id=Files.AlbumId "
                                   "WHERE (%1)")
                        .arg(where);
        }
        probe = QStringLiteral("SELECT AlbumId FROM Files WHERE (%1) AND AlbumId='-1'").arg(where);
    }

    bool ok = false;
    QStringList names = d->selectNames(query, values, &ok);
    if (!ok)
        return QStringList();
    QVariant unused;
    bool hasUnknown = false;
    if (d->selectValue(probe, probeValues, unused, &hasUnknown) && hasUnknown)
        names.append(d->otherLabel);
    return names;
}

QList<OrvTagInfo> OrvMediaDbBase::tracks(const QString &artist, const QString &album, const QString &genre,
                                         Orv::OrvMediaType type)
{
    Q_D(OrvMediaDbBase);
    const QString escaped[] = {OrvMediaDbBasePrivate::escapeString(artist), OrvMediaDbBasePrivate::escapeString(album),
                               OrvMediaDbBasePrivate::escapeString(genre)};
    const NameTable tables[] = {ArtistTable, AlbumTable, GenreTable};

    if (escaped[0].isEmpty() && escaped[1].isEmpty() && escaped[2].isEmpty()) {
        return d->selectTracks(sql("SELECT Id, Path, Title, Artist, Album FROM Files WHERE Media=?1 ORDER BY Title ASC"),
                               {int(type)});
    }

    QStringList groups;
    QVariantList values;
    for (int i = 0; i < 3; ++i) {
        const QString &name = escaped[i];
        if (name.isEmpty())
            continue;
        const QString column = QLatin1String(tables[i].idColumn);
        QStringList group;
        const int id = d->idFromTable(name, QLatin1String(tables[i].name));
        if (id != -2) {
            group.append(QStringLiteral("Files.%1=?").arg(column));
            values.append(id);
        }
        if (name == d->otherLabel)
            group.append(QStringLiteral("Files.%1='-1'").arg(column));
        // A name that is neither stored nor the other label matches nothing.
        if (group.isEmpty())
            return QList<OrvTagInfo>();
        groups.append(group.join(QLatin1String(" OR ")));
    }
    values.append(int(type));
    const QString query = QStringLiteral("SELECT Id, Path, Title, Artist, Album FROM Files WHERE (%1) AND Media=? "
                                         "ORDER BY Title ASC")
                              .arg(groups.join(QLatin1String(") AND (")));
    return d->selectTracks(query, values);
}

QList<OrvTagInfo> OrvMediaDbBase::find(const QString &text, Orv::OrvMediaType type)
{
    Q_D(OrvMediaDbBase);
    const QString needle = OrvMediaDbBasePrivate::escapeString(text.toLower());
    return d->selectTracks(sql("SELECT Id, Path, Title, Artist, Album FROM Files WHERE "
                               "(Title=?1 COLLATE caseInsensitiveComparator OR Artist=?1 COLLATE caseInsensitiveComparator "
                               "OR Album=?1 COLLATE caseInsensitiveComparator OR Comment=?1 COLLATE caseInsensitiveComparator) "
                               "AND Media=?2"),
                           {needle, int(type)});
}

OrvLiteSqlStmt *OrvMediaDbBase::createFilter()
{
    Q_D(OrvMediaDbBase);
    return new OrvLiteSqlStmt(d->database);
}

bool OrvMediaDbBase::applyFilter(OrvLiteSqlStmt &filter, Orv::OrvMediaType type)
{
    if (!filter.prepare(sql("SELECT Id, Path, Title, Artist, Album, Media FROM Files WHERE Media=?1")))
        return false;
    return filter.bindInt(1, int(type));
}

QList<OrvTagInfo> OrvMediaDbBase::nexts(OrvLiteSqlStmt &filter)
{
    Q_D(OrvMediaDbBase);
    QList<OrvTagInfo> page;
    if (!filter.isPrepared())
        return page;
    for (int i = 0; i < PageSize; ++i) {
        if (!filter.step()) {
            filter.finalize();
            break;
        }
        OrvTagInfo info(d->fullPath(OrvMediaDbBasePrivate::unEscapeString(filter.toString(1))));
        info.setTitle(OrvMediaDbBasePrivate::unEscapeString(filter.toString(2)));
        info.setArtist(OrvMediaDbBasePrivate::unEscapeString(filter.toString(3)));
        info.setAlbum(OrvMediaDbBasePrivate::unEscapeString(filter.toString(4)));
        info.setType(Orv::OrvMediaType(filter.toInt(5)));
        page.append(info);
    }
    return page;
}

QList<OrvTagInfo> OrvMediaDbBase::findLimitsItems(const QString &, int)
{
    return QList<OrvTagInfo>();
}

// ---- played tracks, positions and downloads --------------------------------

void OrvMediaDbBase::updateLastPlayedTrack(const TrackInfo &track)
{
    Q_D(OrvMediaDbBase);
    if (track.path.isEmpty())
        return;
    const QVariantList values = {OrvMediaDbBasePrivate::escapeString(track.trackName), int(track.contentType),
                                 OrvMediaDbBasePrivate::escapeString(track.path), nowSeconds()};
    if (!d->run(sql("UPDATE PlayedTracks SET TrackName=?1, ContentType=?2, Timestamp=?4 WHERE Path=?3"), values)
        || d->database.changes() != 0)
        return;
    d->run(sql("INSERT INTO PlayedTracks (TrackName, ContentType, Path, Timestamp) VALUES (?1, ?2, ?3, ?4)"), values);
}

void OrvMediaDbBase::addToDownloadList(const TrackInfo &track)
{
    Q_D(OrvMediaDbBase);
    if (track.path.isEmpty())
        return;
    const QVariantList values = {OrvMediaDbBasePrivate::escapeString(track.trackName), int(track.contentType),
                                 OrvMediaDbBasePrivate::escapeString(track.path), nowSeconds()};
    if (!d->run(sql("UPDATE DownloadFiles SET TrackName=?1, ContentType=?2, Timestamp=?4 WHERE Path=?3"), values)
        || d->database.changes() != 0)
        return;
    d->run(sql("INSERT INTO DownloadFiles (TrackName, ContentType, Path, Timestamp) VALUES (?1, ?2, ?3, ?4)"), values);
}

void OrvMediaDbBase::setTrackPosition(const QString &path, int position)
{
    Q_D(OrvMediaDbBase);
    if (path.isEmpty())
        return;
    const QVariantList values = {OrvMediaDbBasePrivate::escapeString(path), position, nowSeconds()};
    if (!d->run(sql("UPDATE PlayedTracks SET Position=?2, Timestamp=?3 WHERE Path=?1"), values) || d->database.changes() != 0)
        return;
    d->run(sql("INSERT INTO PlayedTracks (Path, Position, Timestamp) VALUES (?1, ?2, ?3)"), values);
}

void OrvMediaDbBase::removeTrackPosition(const QString &path)
{
    Q_D(OrvMediaDbBase);
    d->run(sql("UPDATE PlayedTracks SET Position='0', Timestamp=?2 WHERE Path=?1"),
           {OrvMediaDbBasePrivate::escapeString(path), nowSeconds()});
}

int OrvMediaDbBase::trackPosition(const QString &path)
{
    Q_D(OrvMediaDbBase);
    QVariant position;
    if (!d->selectValue(sql("SELECT Position FROM PlayedTracks WHERE Path=?1"), {OrvMediaDbBasePrivate::escapeString(path)},
                        position)
        || !position.isValid())
        return -1;
    return position.toInt();
}

namespace {

QList<OrvMediaDbBase::TrackInfo> trackList(OrvMediaDbBasePrivate *d, const QString &query, Orv::OrvMediaType type, int count)
{
    QList<OrvMediaDbBase::TrackInfo> result;
    QList<QVariant> row;
    OrvLiteSqlStmt stmt(d->database);
    if (!stmt.prepare(query) || !stmt.bindInt(1, int(type)) || !stmt.bindInt(2, count))
        return result;
    while (stmt.step(row)) {
        OrvMediaDbBase::TrackInfo track;
        track.contentType = type;
        track.trackName = OrvMediaDbBasePrivate::unEscapeString(row.value(0).toString());
        track.path = OrvMediaDbBasePrivate::unEscapeString(row.value(1).toString());
        result.append(track);
    }
    return result;
}

} // namespace

QList<OrvMediaDbBase::TrackInfo> OrvMediaDbBase::lastPlayedTracks(Orv::OrvMediaType type, int count)
{
    Q_D(OrvMediaDbBase);
    return trackList(d,
                     sql("SELECT TrackName, Path FROM PlayedTracks WHERE ContentType=?1 "
                         "ORDER BY Timestamp DESC, Id DESC LIMIT ?2"),
                     type, count);
}

QList<OrvMediaDbBase::TrackInfo> OrvMediaDbBase::downloadList(Orv::OrvMediaType type, int count)
{
    Q_D(OrvMediaDbBase);
    return trackList(d,
                     sql("SELECT TrackName, Path FROM DownloadFiles WHERE ContentType=?1 "
                         "ORDER BY Timestamp DESC, Id DESC LIMIT ?2"),
                     type, count);
}

#include "moc_orvmediadbbase.cpp"
