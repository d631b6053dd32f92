#include "social/orvmediastorage.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"

#include <QtCore/QVariant>

namespace {

const char CreateFiles[] = "CREATE TABLE IF NOT EXISTS Files (Id INTEGER PRIMARY KEY ASC, Path TEXT, OriginalPath TEXT, "
                           "CreatedTime INTEGER, Status TEXT)";
const char SelectColumns[] = "SELECT Id, Path, OriginalPath, CreatedTime, Status FROM Files";
// How the first format kept an apostrophe inside its statements' text.
const QString LegacyApostrophe = QStringLiteral("&#39");

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void warn(const char *signature, const QString &error)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << error;
}

OrvMediaStorage::FileInfo rowOf(OrvLiteSqlStmt &stmt)
{
    OrvMediaStorage::FileInfo info;
    info.id = int(stmt.toInt64(0));
    info.path = stmt.toString(1);
    info.originalPath = stmt.toString(2);
    info.createdTime = QDateTime::fromSecsSinceEpoch(stmt.toInt64(3));
    info.status = QVariant(stmt.toString(4)).toBool();
    return info;
}

} // namespace

OrvMediaStorage::OrvMediaStorage(QObject *parent) : QObject(parent), m_db(new OrvLiteSqlDb)
{ }

OrvMediaStorage::~OrvMediaStorage()
{
    m_db->close();
}

bool OrvMediaStorage::isOpen() const
{
    return m_db->isOpen();
}

bool OrvMediaStorage::open(const QString &path)
{
    if (!m_db->open(path)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "bool OrvMediaStorage::open(const QString&)"
                                                       << "Can't open db " << path;
        return false;
    }
    checkAndCreateTables();
    if (!migrate()) {
        // A table we cannot bring up to date is not used at all.
        m_db->close();
        return false;
    }
    return true;
}

void OrvMediaStorage::checkAndCreateTables()
{
    if (!m_db->exec(QString::fromLatin1(CreateFiles)))
        warn("void OrvMediaStorage::checkAndCreateTables()", m_db->lastError());
}

bool OrvMediaStorage::migrate()
{
    QVariant version;
    if (!m_db->selectOne(QStringLiteral("PRAGMA user_version"), version))
        return false;
    if (version.toInt() >= SchemaVersion)
        return true;
    // The first format stored an apostrophe as "&#39": read the old way
    // once, then keep the text as it is.
    if (!m_db->exec(QStringLiteral("BEGIN")))
        return false;
    bool ok = true;
    {
        OrvLiteSqlStmt update(*m_db);
        ok = update.prepare(QStringLiteral("UPDATE Files SET Path = replace(Path, ?1, ''''), "
                                           "OriginalPath = replace(OriginalPath, ?1, '''')"))
            && update.bindText(1, LegacyApostrophe);
        if (ok)
            update.step(&ok);
    }
    ok = ok && m_db->exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (!ok) {
        warn("bool OrvMediaStorage::migrate()", m_db->lastError());
        m_db->exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return m_db->exec(QStringLiteral("COMMIT"));
}

int OrvMediaStorage::addFile(const QString &originalPath, bool status)
{
    if (!m_db->isOpen())
        return -1;
    OrvLiteSqlStmt stmt(*m_db);
    bool ok = stmt.prepare(QStringLiteral("INSERT INTO Files (Path, OriginalPath, CreatedTime, Status) VALUES ('', ?1, ?2, ?3)"))
        && stmt.bindText(1, originalPath) && stmt.bindInt64(2, orv_currentSecsSinceEpoch())
        && stmt.bindText(3, boolText(status));
    if (ok)
        stmt.step(&ok);
    if (!ok) {
        warn("int OrvMediaStorage::addFile(const QString&, bool)", stmt.lastError());
        return -1;
    }
    return int(m_db->lastInsertId());
}

OrvMediaStorage::FileInfo OrvMediaStorage::file(const QString &originalPath) const
{
    if (!m_db->isOpen())
        return FileInfo();
    OrvLiteSqlStmt stmt(*m_db);
    if (!stmt.prepare(QString::fromLatin1(SelectColumns) + QStringLiteral(" WHERE OriginalPath = ?1 ORDER BY Id DESC LIMIT 1"))
        || !stmt.bindText(1, originalPath)) {
        warn("OrvMediaStorage::FileInfo OrvMediaStorage::file(const QString&) const", stmt.lastError());
        return FileInfo();
    }
    return stmt.step() ? rowOf(stmt) : FileInfo();
}

OrvMediaStorage::FileInfo OrvMediaStorage::fileById(int id) const
{
    if (!m_db->isOpen())
        return FileInfo();
    OrvLiteSqlStmt stmt(*m_db);
    if (!stmt.prepare(QString::fromLatin1(SelectColumns) + QStringLiteral(" WHERE Id = ?1")) || !stmt.bindInt64(1, id)) {
        warn("OrvMediaStorage::FileInfo OrvMediaStorage::fileById(int) const", stmt.lastError());
        return FileInfo();
    }
    return stmt.step() ? rowOf(stmt) : FileInfo();
}

QList<OrvMediaStorage::FileInfo> OrvMediaStorage::allFiles() const
{
    QList<FileInfo> files;
    if (!m_db->isOpen())
        return files;
    OrvLiteSqlStmt stmt(*m_db);
    if (!stmt.prepare(QString::fromLatin1(SelectColumns) + QStringLiteral(" ORDER BY CreatedTime ASC, Id ASC"))) {
        warn("QList<OrvMediaStorage::FileInfo> OrvMediaStorage::allFiles() const", stmt.lastError());
        return files;
    }
    while (stmt.step())
        files.append(rowOf(stmt));
    stmt.finalize();
    return files;
}

void OrvMediaStorage::removeFile(int id)
{
    if (!m_db->isOpen())
        return;
    OrvLiteSqlStmt stmt(*m_db);
    bool ok = stmt.prepare(QStringLiteral("DELETE FROM Files WHERE Id = ?1")) && stmt.bindInt64(1, id);
    if (ok)
        stmt.step(&ok);
    if (!ok)
        warn("void OrvMediaStorage::removeFile(int)", stmt.lastError());
}

void OrvMediaStorage::updateFileState(int id, bool status)
{
    if (!m_db->isOpen())
        return;
    OrvLiteSqlStmt stmt(*m_db);
    bool ok = stmt.prepare(QStringLiteral("UPDATE Files SET Status = ?1 WHERE Id = ?2")) && stmt.bindText(1, boolText(status))
        && stmt.bindInt64(2, id);
    if (ok)
        stmt.step(&ok);
    if (!ok)
        warn("void OrvMediaStorage::updateFileState(int, bool)", stmt.lastError());
}

void OrvMediaStorage::updateFilePath(int id, const QString &path)
{
    if (!m_db->isOpen())
        return;
    OrvLiteSqlStmt stmt(*m_db);
    bool ok = stmt.prepare(QStringLiteral("UPDATE Files SET Path = ?1 WHERE Id = ?2")) && stmt.bindText(1, path)
        && stmt.bindInt64(2, id);
    if (ok)
        stmt.step(&ok);
    if (!ok)
        warn("void OrvMediaStorage::updateFilePath(int, const QString&)", stmt.lastError());
}

void OrvMediaStorage::shutdown()
{
    m_db->terminate();
    m_db->close();
}

#include "moc_orvmediastorage.cpp"
