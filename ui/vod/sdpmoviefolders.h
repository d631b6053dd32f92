#ifndef SDPMOVIEFOLDERS_H
#define SDPMOVIEFOLDERS_H

#include "platform/typed/sdpmoviefolder.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>

#include <memory>

class OrvDataStorageItem;

namespace Sdp {

class BackendGateway;
class MovieFoldersPrivate;

// One folder's share of a filter pass: the folder's movies met in the
// list, in order, and the latest time one of them counts as new.
class FilteredFolder
{
public:
    explicit FilteredFolder(const MovieFolder *folder) : m_folder(folder) { }

    const MovieFolder *folderData() const { return m_folder; }
    int folderId() const { return m_folder ? m_folder->id : -1; }
    bool alreadyInserted() const { return m_inserted; }
    QVector<int> childIds() const { return m_childIds; }
    int counter() const { return int(m_childIds.size()); }
    unsigned int newsTime() const { return m_newsTime; }

    void registerMovie(const OrvDataStorageItem &movie);
    void makeAsInserted() { m_inserted = true; }
    void reset();

private:
    const MovieFolder *m_folder = nullptr;
    bool m_inserted = false;
    QVector<int> m_childIds;
    unsigned int m_newsTime = 0;
};

// The operator's movie folders and which folder each movie lies in. A
// movie listed by two folders lies in the later one. Until a load has
// succeeded no movie lies in a folder; a reload started while another runs
// supersedes it, and the older answer is dropped.
class MovieFolders : public QObject
{
    Q_OBJECT
public:
    explicit MovieFolders(BackendGateway *gateway, QObject *parent = nullptr);
    ~MovieFolders() override;

    void reload();

    const MovieFolder *folderForMovie(const OrvDataStorageItem &movie) const;
    int folderIdForMovie(const OrvDataStorageItem &movie) const;
    bool hasFolderForMovie(const OrvDataStorageItem &movie) const;
    FilteredFolder *filteredFolderForMovie(const OrvDataStorageItem &movie) const;
    FilteredFolder *filteredFolderById(int folderId) const;
    void startNewFiltering();
    void clearAndBuildFoldersLinks(const QList<MovieFolder> &folders);

private:
    friend class MovieFoldersPrivate;
    std::unique_ptr<MovieFoldersPrivate> d;
};

} // namespace Sdp

#endif // SDPMOVIEFOLDERS_H
