#include "storage/orvlitesqlstmt.h"

#include "storage/orvlitesqldb.h"

#include <sqlite3.h>

OrvLiteSqlStmt::OrvLiteSqlStmt(OrvLiteSqlDb &db) : m_db(db)
{ }

OrvLiteSqlStmt::~OrvLiteSqlStmt()
{
    finalize();
}

bool OrvLiteSqlStmt::prepare(const QByteArray &sql)
{
    finalize();
    if (!m_db.handle()) {
        reportError();
        return false;
    }
    // Only the first statement of the text is prepared; the rest is ignored.
    const int rc = sqlite3_prepare_v2(m_db.handle(), sql.constData(), int(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK || !m_stmt) {
        finalize();
        reportError();
        return false;
    }
    m_lastError.clear();
    return true;
}

bool OrvLiteSqlStmt::prepare(const QString &sql)
{
    finalize();
    if (!m_db.handle()) {
        reportError();
        return false;
    }
    // The byte length includes the terminating zero character.
    const int bytes = int((sql.size() + 1) * 2);
    const int rc = sqlite3_prepare16_v2(m_db.handle(), sql.utf16(), bytes, &m_stmt, nullptr);
    if (rc != SQLITE_OK || !m_stmt) {
        finalize();
        reportError();
        return false;
    }
    m_lastError.clear();
    return true;
}

bool OrvLiteSqlStmt::bindResult(int rc)
{
    if (rc != SQLITE_OK) {
        reportError();
        return false;
    }
    m_lastError.clear();
    return true;
}

bool OrvLiteSqlStmt::bindInt(int index, int value)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_int(m_stmt, index, value));
}

bool OrvLiteSqlStmt::bindInt64(int index, qint64 value)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_int64(m_stmt, index, value));
}

bool OrvLiteSqlStmt::bindDouble(int index, double value)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_double(m_stmt, index, value));
}

bool OrvLiteSqlStmt::bindText(int index, const QByteArray &utf8)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

bool OrvLiteSqlStmt::bindText(int index, const QString &value)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_text16(m_stmt, index, value.utf16(), int(value.size() * 2), SQLITE_TRANSIENT));
}

bool OrvLiteSqlStmt::bindBlob(int index, const QByteArray &value)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_blob(m_stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT));
}

bool OrvLiteSqlStmt::bindNull(int index)
{
    if (!m_stmt)
        return false;
    return bindResult(sqlite3_bind_null(m_stmt, index));
}

bool OrvLiteSqlStmt::bind(int index, const QVariant &value)
{
    if (!value.isValid())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return bindInt64(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return bindDouble(index, value.toDouble());
    case QMetaType::QByteArray: return bindBlob(index, value.toByteArray());
    default: return bindText(index, value.toString());
    }
}

bool OrvLiteSqlStmt::step(bool *ok)
{
    const int rc = m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        if (ok)
            *ok = true;
        m_lastError.clear();
        return rc == SQLITE_ROW;
    }
    reportError();
    finalize();
    if (ok)
        *ok = false;
    return false;
}

bool OrvLiteSqlStmt::step(QList<QVariant> &row, bool *ok)
{
    row.clear();
    bool stepOk = false;
    const bool hasRow = step(&stepOk);
    if (ok)
        *ok = stepOk;
    if (!hasRow)
        return false;

    const int count = sqlite3_column_count(m_stmt);
    row.reserve(count);
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER: row.append(QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)))); break;
        case SQLITE_FLOAT: row.append(QVariant(sqlite3_column_double(m_stmt, i))); break;
        case SQLITE_BLOB: row.append(QVariant(toByteArray(i))); break;
        case SQLITE_NULL: row.append(QVariant()); break;
        default: row.append(QVariant(toString(i))); break;
        }
    }
    return true;
}

int OrvLiteSqlStmt::toInt(int column)
{
    return m_stmt ? sqlite3_column_int(m_stmt, column) : 0;
}

qint64 OrvLiteSqlStmt::toInt64(int column)
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

double OrvLiteSqlStmt::toDouble(int column)
{
    return m_stmt ? sqlite3_column_double(m_stmt, column) : 0.0;
}

QString OrvLiteSqlStmt::toString(int column)
{
    if (!m_stmt)
        return QString();
    const void *text = sqlite3_column_text16(m_stmt, column);
    if (!text)
        return QString();
    const int bytes = sqlite3_column_bytes16(m_stmt, column);
    return QString::fromUtf16(static_cast<const char16_t *>(text), bytes / 2);
}

QByteArray OrvLiteSqlStmt::toByteArray(int column)
{
    if (!m_stmt)
        return QByteArray();
    // The pointer must be read before the byte count.
    const void *data = sqlite3_column_blob(m_stmt, column);
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    if (!data || bytes <= 0)
        return QByteArray();
    return QByteArray(static_cast<const char *>(data), bytes);
}

bool OrvLiteSqlStmt::isNull(int column)
{
    return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

void OrvLiteSqlStmt::reset()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
}

void OrvLiteSqlStmt::finalize()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

void OrvLiteSqlStmt::reportError()
{
    m_db.reportError();
    m_lastError = m_db.lastError();
}
