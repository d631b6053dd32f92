#include "storage/orvlitesqldb.h"

#include "storage/orvlitesqlstmt.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QDebug>

#include <sqlite3.h>

namespace {

const int BusyTimeoutMs = 5000;
const char NotOpenError[] = "database is not open";

// Equality only, not an ordering: the right text matches when it occurs
// anywhere in the left text, case ignored. SQLite hands the left operand of a
// comparison first, so "Title=?1 COLLATE caseInsensitiveComparator" is a
// case-insensitive substring search of ?1 in Title.
int sqliteCaseInsensitiveComparator(void *, int leftBytes, const void *left, int rightBytes, const void *right)
{
    const QString haystack = QString::fromUtf16(static_cast<const char16_t *>(left), leftBytes / 2);
    const QString needle = QString::fromUtf16(static_cast<const char16_t *>(right), rightBytes / 2);
    return haystack.contains(needle, Qt::CaseInsensitive) ? 0 : 1;
}

const char *journalModeText(OrvLiteSqlDb::JournalMode mode)
{
    switch (mode) {
    case OrvLiteSqlDb::JournalOff: return "OFF";
    case OrvLiteSqlDb::JournalDelete: return "DELETE";
    case OrvLiteSqlDb::JournalTruncate: return "TRUNCATE";
    case OrvLiteSqlDb::JournalPersist: return "PERSIST";
    case OrvLiteSqlDb::JournalMemory: return "MEMORY";
    case OrvLiteSqlDb::JournalWal: return "WAL";
    }
    return nullptr;
}

const char *synchronousText(OrvLiteSqlDb::Synchronous mode)
{
    switch (mode) {
    case OrvLiteSqlDb::SynchronousOff: return "0";
    case OrvLiteSqlDb::SynchronousNormal: return "1";
    case OrvLiteSqlDb::SynchronousFull: return "2";
    }
    return nullptr;
}

} // namespace

OrvLiteSqlDb::OrvLiteSqlDb() = default;

OrvLiteSqlDb::~OrvLiteSqlDb()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

bool OrvLiteSqlDb::open(const QString &path)
{
    if (m_db)
        close();

    sqlite3_enable_shared_cache(0);

    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may hand out a handle even when opening failed; the wrapper stays closed.
        sqlite3_close_v2(db);
        return false;
    }
    m_db = db;

    sqlite3_busy_timeout(m_db, BusyTimeoutMs);

    const int collationRc =
        sqlite3_create_collation(m_db, "caseInsensitiveComparator", SQLITE_UTF16, nullptr, sqliteCaseInsensitiveComparator);
    if (collationRc != SQLITE_OK)
        qDebug() << "Could not add string collation function: " << collationRc;
    return true;
}

int OrvLiteSqlDb::close()
{
    if (!m_db)
        return -1;
    // The real close waits until the last statement on the connection is finalized.
    const int rc = sqlite3_close_v2(m_db);
    m_db = nullptr;
    return rc;
}

bool OrvLiteSqlDb::exec(const QString &sql)
{
    if (!m_db) {
        m_lastError = QLatin1String(NotOpenError);
        return false;
    }
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
        return true;
    m_lastError = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_free(error);
    return false;
}

qint64 OrvLiteSqlDb::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int OrvLiteSqlDb::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

void OrvLiteSqlDb::terminate() const
{
    if (m_db)
        sqlite3_interrupt(m_db);
}

bool OrvLiteSqlDb::setJournalMode(JournalMode mode)
{
    const char *text = journalModeText(mode);
    if (!text)
        return false;
    return exec(QLatin1String("PRAGMA journal_mode = ") + QLatin1String(text));
}

bool OrvLiteSqlDb::setSynchronous(Synchronous mode)
{
    const char *text = synchronousText(mode);
    if (!text)
        return false;
    return exec(QLatin1String("PRAGMA synchronous = ") + QLatin1String(text));
}

bool OrvLiteSqlDb::selectOne(const QString &query, QVariant &value)
{
    value = QVariant();
    OrvLiteSqlStmt stmt(*this);
    if (!stmt.prepare(query))
        return false;
    QList<QVariant> row;
    bool ok = false;
    stmt.step(row, &ok);
    if (ok && !row.isEmpty())
        value = row.first();
    return ok;
}

bool OrvLiteSqlDb::selectOneRecord(const QString &query, QList<QVariant> &record)
{
    record.clear();
    OrvLiteSqlStmt stmt(*this);
    if (!stmt.prepare(query))
        return false;
    bool ok = false;
    stmt.step(record, &ok);
    return ok;
}

void OrvLiteSqlDb::reportError()
{
    if (m_db)
        m_lastError = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(m_db)));
    else
        m_lastError = QLatin1String(NotOpenError);
    OrvLogMessage(OrvLog::Error, OrvLog::Common) << m_lastError;
}
