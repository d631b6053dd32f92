#ifndef ORVMEDIASTORAGE_H
#define ORVMEDIASTORAGE_H

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvLiteSqlDb;

// The table of files the user-content module has copied, or begun to copy,
// onto the internal disk ("ugc.db"). Values reach SQLite only as bound
// parameters. A file of the first format (user_version 0, apostrophes kept
// as "&#39") is rewritten once when opened. GUI thread only.
class OrvMediaStorage : public QObject
{
    Q_OBJECT
public:
    struct FileInfo
    {
        int id = -1;
        QString path;
        QString originalPath;
        bool status = false;
        QDateTime createdTime;
        bool isValid() const { return !path.isEmpty(); }
    };

    static constexpr int SchemaVersion = 1;

    explicit OrvMediaStorage(QObject *parent = nullptr);
    ~OrvMediaStorage() override;

    bool open(const QString &path);
    bool isOpen() const;
    void checkAndCreateTables();
    // The new row's id; -1 when closed or the insert failed.
    int addFile(const QString &originalPath, bool status);
    // The newest row for originalPath; the default row when none.
    FileInfo file(const QString &originalPath) const;
    FileInfo fileById(int id) const;
    QList<FileInfo> allFiles() const;
    void removeFile(int id);
    void updateFileState(int id, bool status);
    void updateFilePath(int id, const QString &path);
    void shutdown();

private:
    bool migrate();
    std::unique_ptr<OrvLiteSqlDb> m_db;
};

#endif // ORVMEDIASTORAGE_H
