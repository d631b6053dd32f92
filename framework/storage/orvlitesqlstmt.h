#ifndef ORVLITESQLSTMT_H
#define ORVLITESQLSTMT_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QtGlobal>

struct sqlite3_stmt;
class OrvLiteSqlDb;

// A prepared statement on one OrvLiteSqlDb, which must outlive it.
// Outside values always go in through the bind functions, never into the SQL.
class ORVFRAMEWORK_EXPORT OrvLiteSqlStmt
{
public:
    explicit OrvLiteSqlStmt(OrvLiteSqlDb &db);
    ~OrvLiteSqlStmt();

    bool prepare(const QByteArray &sql);
    bool prepare(const QString &sql);
    bool isPrepared() const { return m_stmt != nullptr; }

    // Parameter indexes count from 1, as SQLite numbers them.
    bool bindInt(int index, int value);
    bool bindInt64(int index, qint64 value);
    bool bindDouble(int index, double value);
    bool bindText(int index, const QByteArray &utf8);
    bool bindText(int index, const QString &value);
    bool bindBlob(int index, const QByteArray &value);
    bool bindNull(int index);
    // Binds by the value's type: integers, floating point, text, bytes or NULL
    // for an invalid or null value; anything else is bound as its text.
    bool bind(int index, const QVariant &value);

    bool step(bool *ok = nullptr);
    bool step(QList<QVariant> &row, bool *ok = nullptr);

    // Columns count from 0.
    int toInt(int column);
    qint64 toInt64(int column);
    double toDouble(int column);
    QString toString(int column);
    QByteArray toByteArray(int column);
    // True when the column of the current row is NULL (or there is no row).
    bool isNull(int column);

    void reset();
    void finalize();
    void reportError();

    QString lastError() const { return m_lastError; }

private:
    Q_DISABLE_COPY(OrvLiteSqlStmt)

    bool bindResult(int rc);

    OrvLiteSqlDb &m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_lastError;
};

#endif // ORVLITESQLSTMT_H
