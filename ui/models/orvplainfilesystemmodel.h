#ifndef ORVPLAINFILESYSTEMMODEL_H
#define ORVPLAINFILESYSTEMMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <functional>
#include <memory>

class OrvMassStorage;
class OrvMassStorageManager;
class OrvPlainFileSystemModelPrivate;

// The file browser's flat list: the partitions of the connected storage
// devices at the top, then one folder at a time with a ".." row leading up
// and a "LOADING..." row while the folder is read in the background.
//
// The browser stays on the devices: symbolic links are not listed and a
// path outside every listed partition (after resolving links) shows the
// partition level instead.
//
// A folder is read on a pool thread straight from the directory (no icon or
// type look-ups there), folders first, then by name, case-insensitively
// with numbers in numeric order. The shown folder is watched: a change lists
// it again (one reset when the entries differ, a repaint otherwise), and a
// folder that goes away shows the partitions.
class OrvPlainFileSystemModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum DriveTypeFlag {
        InternalDrive = 1,
        ExternalDrive = 2
    };
    Q_DECLARE_FLAGS(DriveType, DriveTypeFlag)

    // Over Helpers::massStorage() and its signal relay, under "/media".
    explicit OrvPlainFileSystemModel(QObject *parent = nullptr);
    // Over the given manager (null lists no device; it must outlive the
    // model) and the relay of its hot-plug signals (null follows none),
    // under the given media root. Only mount points inside the media root
    // are listed.
    OrvPlainFileSystemModel(OrvMassStorage *storage, OrvMassStorageManager *relay, const QString &mediaRoot,
                            QObject *parent = nullptr);
    ~OrvPlainFileSystemModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setFilter(QDir::Filters filters);
    void setNameFilters(const QStringList &filters);
    void setNameFilterDisables(bool enable);
    void setDriveTypeFilter(DriveType filter);
    DriveType driveTypeFilter() const;
    // The delay between a hot-plug signal and the partition reload (3000 ms).
    void setReloadInterval(int milliseconds);

    void setCurrentPath(const QString &path);
    QString currentPath() const;
    QString filePath(const QModelIndex &index) const;
    bool isDir(const QModelIndex &index) const;
    QFileInfo fileInfo(const QModelIndex &index) const;
    QModelIndex fileIndex(const QString &path) const;
    bool isLoading() const;
    QString userFrendlyPath() const;

    // Runs on the reading thread with the folder's path once its entries
    // are read, before they are handed over; null removes it. Tests only.
    static void setListingHookForTesting(std::function<void(const QString &)> hook);

private Q_SLOTS:
    void onListingFinished();
    void onFolderChanged(const QString &path);
    void onLoadPartitionInfo();

private:
    friend class OrvPlainFileSystemModelPrivate;
    std::unique_ptr<OrvPlainFileSystemModelPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvPlainFileSystemModel::DriveType)

#endif // ORVPLAINFILESYSTEMMODEL_H
