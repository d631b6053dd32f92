#ifndef ORVMEDIADBBASE_P_H
#define ORVMEDIADBBASE_P_H

#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"
#include "storage/orvtaginfo.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvMediaDbBase;

class OrvMediaDbBasePrivate : public QObject
{
public:
    explicit OrvMediaDbBasePrivate(OrvMediaDbBase *owner);
    ~OrvMediaDbBasePrivate() override;

    static QString escapeString(QString text);
    static QString unEscapeString(QString text);

    // "Version" as stored, empty when the file has none yet.
    QString storedVersion();
    bool checkAndCreate();
    int idFromTable(const QString &name, const QString &table);
    int idFromGenre(const QString &name) { return idFromTable(name, QStringLiteral("Genre")); }
    int idFromArtist(const QString &name) { return idFromTable(name, QStringLiteral("Artist")); }
    int idFromAlbum(const QString &name) { return idFromTable(name, QStringLiteral("Album")); }
    QString genreFromId(int id);
    OrvTagInfo createTagInfoFromId(int id);

    // Path as stored: relative to the database directory when under it, escaped.
    QString storedPath(const QString &filePath) const;
    // Full path of a stored (unescaped) path.
    QString fullPath(const QString &stored) const;

    // Runs a statement with bound values. The prepared statement is kept for
    // reuse; it is always reset afterwards so no read lock is left behind.
    bool run(const QString &sql, const QVariantList &values);
    // First row of a query: false on error, true with an empty row when none.
    bool selectRow(const QString &sql, const QVariantList &values, QList<QVariant> &row);
    bool selectValue(const QString &sql, const QVariantList &values, QVariant &value, bool *hasRow = nullptr);
    // The first column of every row, unescaped; ok is false when the query failed.
    QStringList selectNames(const QString &sql, const QVariantList &values, bool *ok = nullptr);
    QList<OrvTagInfo> selectTracks(const QString &sql, const QVariantList &values);

    bool nameId(const QString &table, const QString &escapedName, int media, qint64 *id);
    void clearStatements();

    OrvLiteSqlDb database;
    QString databaseDirectory;
    bool inTransaction = false;
    QString otherLabel;
    OrvMediaDbBase *owner = nullptr;

private:
    OrvLiteSqlStmt *statement(const QString &sql, const QVariantList &values);

    QHash<QString, OrvLiteSqlStmt *> m_statements;
};

#endif // ORVMEDIADBBASE_P_H
