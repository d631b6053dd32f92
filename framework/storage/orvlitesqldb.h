#ifndef ORVLITESQLDB_H
#define ORVLITESQLDB_H

#include "orvframework_export.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QtGlobal>

struct sqlite3;

// One SQLite connection. Every local database of the system opens through it:
// same open flags, a 5000 ms busy time-out and the "caseInsensitiveComparator"
// collation on every connection.
class ORVFRAMEWORK_EXPORT OrvLiteSqlDb
{
public:
    enum JournalMode {
        JournalOff = 0,
        JournalDelete = 1,
        JournalTruncate = 2,
        JournalPersist = 3,
        JournalMemory = 4,
        JournalWal = 5
    };

    enum Synchronous {
        SynchronousOff = 0,
        SynchronousNormal = 1,
        SynchronousFull = 2
    };

    OrvLiteSqlDb();
    ~OrvLiteSqlDb();

    bool open(const QString &path);
    int close();
    bool isOpen() const { return m_db != nullptr; }

    bool exec(const QString &sql);
    qint64 lastInsertId() const;
    int changes() const;
    void terminate() const;

    bool setJournalMode(JournalMode mode);
    bool setSynchronous(Synchronous mode);

    bool selectOne(const QString &query, QVariant &value);
    bool selectOneRecord(const QString &query, QList<QVariant> &record);

    void reportError();
    QString lastError() const { return m_lastError; }

    // The raw connection, null while closed.
    sqlite3 *handle() const { return m_db; }

private:
    Q_DISABLE_COPY(OrvLiteSqlDb)

    sqlite3 *m_db = nullptr;
    QString m_lastError;
};

#endif // ORVLITESQLDB_H
