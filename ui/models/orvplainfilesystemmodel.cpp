#include "models/orvplainfilesystemmodel.h"

#include "models/fileinfo.h"

#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "storage/orvmassstoragemanager.h"

#include <QtCore/QDateTime>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFileSystemModel>
#include <QtGui/QImageReader>

#include <algorithm>

namespace {

const QString IconPrefix = QStringLiteral(":/style/pix/files/");
const QString IconExtension = QStringLiteral(".png");
const QString LargeIconSuffix = QStringLiteral("_big");
const QString FolderIcon = QStringLiteral("Folder");
const QString UnsupportedIcon = QStringLiteral("Unsupported");

struct PartitionInfo
{
    QString device;
    QString label;
    QString path;
};

bool isSameOrInside(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

class OrvPlainFileSystemModelPrivate
{
public:
    explicit OrvPlainFileSystemModelPrivate(OrvPlainFileSystemModel *owner) : model(owner) { }

    OrvPlainFileSystemModel *model;
    QFileSystemModel fileSystem;
    QPersistentModelIndex currentFolder;
    bool showDotDot = true;
    OrvPlainFileSystemModel::DriveType driveTypeFilter = OrvPlainFileSystemModel::ExternalDrive;
    OrvMassStorage *storage = nullptr;
    QPointer<OrvMassStorageManager> relay;
    QList<PartitionInfo> partitions;
    QTimer reloadTimer;
    mutable QImageReader imageReader;
    bool loading = false;
    QString pendingPath;
    QString mediaRoot;
    // Our own reset is running: signals of the file-system model inside it
    // must not start another.
    bool resetting = false;
    bool leavingFolder = false;

    bool atPartitionLevel() const { return !currentFolder.isValid(); }
    bool isVisibleDotDot() const { return showDotDot; }
    int offset() const { return isVisibleDotDot() ? 1 : 0; }
    bool isDotDotRow(int row) const { return !atPartitionLevel() && isVisibleDotDot() && row == 0; }

    QModelIndex entry(int row) const { return fileSystem.index(row - offset(), 0, currentFolder); }

    void beginReset()
    {
        if (!resetting) {
            resetting = true;
            model->beginResetModel();
        }
    }
    void endReset()
    {
        if (resetting) {
            model->endResetModel();
            resetting = false;
        }
    }

    void emitAllDataChanged()
    {
        const int rows = model->rowCount();
        if (rows > 0)
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(rows - 1, 0));
    }

    // Canonical where the path exists, else only cleaned.
    static QString resolved(const QString &path)
    {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
    }
    bool isUnderMediaRoot(const QString &mount) const
    {
        const QString root = resolved(mediaRoot);
        const QString path = resolved(mount);
        return !path.isEmpty() && path != root && isSameOrInside(path, root);
    }

    // The partition holding the canonical path, or -1.
    int partitionOf(const QString &canonicalPath) const
    {
        for (int i = 0; i < partitions.size(); ++i) {
            const QString root = QFileInfo(partitions.at(i).path).canonicalFilePath();
            if (!root.isEmpty() && isSameOrInside(canonicalPath, root))
                return i;
        }
        return -1;
    }

    void refreshNameFilter()
    {
        const QStringList filters = fileSystem.nameFilters();
        fileSystem.setNameFilters(QStringList());
        fileSystem.setNameFilters(filters);
    }

    QString iconName(const QModelIndex &index) const
    {
        if (model->isDir(index))
            return FolderIcon;
        const auto &map = FileInfo::SuffixToFileTypeMap();
        const auto it = map.constFind(model->fileInfo(index).suffix().toLower());
        if (it == map.constEnd() || !stbSupportsFileType(it->type))
            return UnsupportedIcon;
        return it->iconName;
    }

    int fileType(const QModelIndex &index) const
    {
        const auto &map = FileInfo::SuffixToFileTypeMap();
        const auto it = map.constFind(model->fileInfo(index).suffix().toLower());
        if (it == map.constEnd() || !stbSupportsFileType(it->type))
            return FileInfo::Unsupported;
        return it->type;
    }

    QSize imageSize(const QString &path) const
    {
        if (imageReader.fileName() != path)
            imageReader.setFileName(path);
        return imageReader.size();
    }

    // Follows row changes of the shown folder once it is read.
    void connectFileSystem();
};

void OrvPlainFileSystemModelPrivate::connectFileSystem()
{
    QFileSystemModel *fs = &fileSystem;
    const auto follows = [this](const QModelIndex &parent) {
        return !resetting && !loading && !atPartitionLevel() && parent == currentFolder;
    };
    QObject::connect(fs, &QAbstractItemModel::rowsAboutToBeInserted, model,
                     [this, follows](const QModelIndex &parent, int first, int last) {
                         if (follows(parent))
                             model->beginInsertRows(QModelIndex(), first + offset(), last + offset());
                     });
    QObject::connect(fs, &QAbstractItemModel::rowsInserted, model, [this, follows](const QModelIndex &parent) {
        if (follows(parent))
            model->endInsertRows();
    });
    QObject::connect(fs, &QAbstractItemModel::rowsAboutToBeRemoved, model,
                     [this, follows](const QModelIndex &parent, int first, int last) {
                         if (follows(parent)) {
                             model->beginRemoveRows(QModelIndex(), first + offset(), last + offset());
                             return;
                         }
                         // The shown folder itself (or a folder above it) goes away.
                         for (QModelIndex up = currentFolder; up.isValid(); up = up.parent()) {
                             if (up.parent() == parent && up.row() >= first && up.row() <= last && !resetting) {
                                 leavingFolder = true;
                                 beginReset();
                                 return;
                             }
                         }
                     });
    QObject::connect(fs, &QAbstractItemModel::rowsRemoved, model, [this, follows](const QModelIndex &parent) {
        if (leavingFolder) {
            leavingFolder = false;
            currentFolder = QPersistentModelIndex();
            loading = false;
            endReset();
            return;
        }
        if (follows(parent))
            model->endRemoveRows();
    });
    // Sorting and resets of the file-system model move rows we cannot map
    // one by one: the list is reset around them.
    const auto beginOuter = [this] {
        if (!resetting && !atPartitionLevel() && !loading)
            beginReset();
    };
    const auto endOuter = [this] { endReset(); };
    QObject::connect(fs, &QAbstractItemModel::layoutAboutToBeChanged, model, beginOuter);
    QObject::connect(fs, &QAbstractItemModel::layoutChanged, model, endOuter);
    QObject::connect(fs, &QAbstractItemModel::modelAboutToBeReset, model, beginOuter);
    QObject::connect(fs, &QAbstractItemModel::modelReset, model, endOuter);
    QObject::connect(fs, &QAbstractItemModel::dataChanged, model,
                     [this, follows](const QModelIndex &from, const QModelIndex &to) {
                         if (!follows(from.parent()))
                             return;
                         Q_EMIT model->dataChanged(model->index(from.row() + offset(), 0), model->index(to.row() + offset(), 0));
                     });
}

OrvPlainFileSystemModel::OrvPlainFileSystemModel(QObject *parent)
    : OrvPlainFileSystemModel(Helpers::massStorage(), Helpers::massStorage() ? Helpers::deviceManager() : nullptr,
                              QStringLiteral("/media"), parent)
{ }

OrvPlainFileSystemModel::OrvPlainFileSystemModel(OrvMassStorage *storage, OrvMassStorageManager *relay, const QString &mediaRoot,
                                                 QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<OrvPlainFileSystemModelPrivate>(this))
{
    d->storage = storage;
    d->relay = relay;
    d->mediaRoot = mediaRoot;
    d->reloadTimer.setSingleShot(true);
    d->reloadTimer.setInterval(3000);
    d->fileSystem.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    if (relay) {
        // An ejected device keeps its name but loses its mount points.
        connect(relay, &OrvMassStorageManager::deviceConnected, &d->reloadTimer, qOverload<>(&QTimer::start));
        connect(relay, &OrvMassStorageManager::deviceDisconnected, &d->reloadTimer, qOverload<>(&QTimer::start));
        connect(relay, &OrvMassStorageManager::deviceEjected, &d->reloadTimer, qOverload<>(&QTimer::start));
    }
    connect(&d->reloadTimer, &QTimer::timeout, this, &OrvPlainFileSystemModel::onLoadPartitionInfo);
    connect(&d->fileSystem, &QFileSystemModel::directoryLoaded, this, &OrvPlainFileSystemModel::onFilesystemModelChanged);
    connect(&d->fileSystem, &QFileSystemModel::rootPathChanged, this, &OrvPlainFileSystemModel::onRootPathChanged);
    d->connectFileSystem();
    onLoadPartitionInfo();
}

OrvPlainFileSystemModel::~OrvPlainFileSystemModel() = default;

int OrvPlainFileSystemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (d->atPartitionLevel())
        return int(d->partitions.size());
    const int entries = d->loading ? 1 : d->fileSystem.rowCount(d->currentFolder);
    return entries + d->offset();
}

QVariant OrvPlainFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    if (d->atPartitionLevel()) {
        const PartitionInfo &partition = d->partitions.at(row);
        if (role == Qt::DisplayRole)
            return partition.label;
        if (role == 34)
            return partition.path;
        return QVariant();
    }
    const bool dotDot = d->isDotDotRow(row);
    switch (role) {
    case Qt::DisplayRole:
        if (dotDot)
            return QStringLiteral("..");
        if (d->loading)
            return tr("LOADING...");
        return d->fileSystem.fileName(d->entry(row));
    case Qt::DecorationRole: return IconPrefix + (dotDot ? FolderIcon : d->iconName(index)) + IconExtension;
    case 32: return IconPrefix + (dotDot ? FolderIcon : d->iconName(index)) + LargeIconSuffix + IconExtension;
    case 34: return filePath(index);
    case 35: return OrvImagePath::addFilePrefix(filePath(index));
    }
    if (dotDot || d->loading)
        return QVariant();
    switch (role) {
    case 36: return isDir(index) ? int(FileInfo::NoType) : d->fileType(index);
    case 37:
        if (isDir(index))
            return QVariant();
        return qint64(fileInfo(index).size());
    case 38: return d->imageSize(filePath(index));
    case 39: return fileInfo(index).birthTime().isValid() ? fileInfo(index).birthTime() : fileInfo(index).lastModified();
    default: return QVariant();
    }
}

void OrvPlainFileSystemModel::setFilter(QDir::Filters filters)
{
    d->showDotDot = !filters.testFlag(QDir::NoDotAndDotDot);
    d->beginReset();
    d->fileSystem.setFilter(filters | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    d->endReset();
}

void OrvPlainFileSystemModel::setNameFilters(const QStringList &filters)
{
    d->fileSystem.setNameFilters(filters);
}

void OrvPlainFileSystemModel::setNameFilterDisables(bool enable)
{
    d->fileSystem.setNameFilterDisables(enable);
}

void OrvPlainFileSystemModel::setDriveTypeFilter(DriveType filter)
{
    if (d->driveTypeFilter == filter)
        return;
    d->driveTypeFilter = filter;
    // The partitions listed follow the filter at once.
    onLoadPartitionInfo();
}

OrvPlainFileSystemModel::DriveType OrvPlainFileSystemModel::driveTypeFilter() const
{
    return d->driveTypeFilter;
}

void OrvPlainFileSystemModel::setReloadInterval(int milliseconds)
{
    d->reloadTimer.setInterval(milliseconds);
}

void OrvPlainFileSystemModel::setCurrentPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.isDir() ? info.canonicalFilePath() : QString();
    const bool enter = !canonical.isEmpty() && d->partitionOf(canonical) >= 0;
    d->beginReset();
    if (enter) {
        d->loading = true;
        d->pendingPath = canonical;
        const QModelIndex folder = d->fileSystem.setRootPath(canonical);
        d->currentFolder = folder;
        d->refreshNameFilter();
        // Setting the root path lists the folder anew, also one read before,
        // and ends with directoryLoaded.
    } else {
        d->currentFolder = QPersistentModelIndex();
        d->loading = false;
        d->pendingPath.clear();
    }
    d->endReset();
}

QString OrvPlainFileSystemModel::currentPath() const
{
    return d->atPartitionLevel() ? d->mediaRoot : d->fileSystem.filePath(d->currentFolder);
}

QString OrvPlainFileSystemModel::filePath(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QString();
    if (d->atPartitionLevel())
        return d->partitions.at(index.row()).path;
    if (d->isDotDotRow(index.row())) {
        // Up from a partition's root leads to the partition level, wherever
        // the partition is mounted.
        const QString current = currentPath();
        for (const PartitionInfo &partition : std::as_const(d->partitions)) {
            if (QFileInfo(partition.path).canonicalFilePath() == current)
                return d->mediaRoot;
        }
        return QFileInfo(current).path();
    }
    return d->fileSystem.filePath(d->entry(index.row()));
}

bool OrvPlainFileSystemModel::isDir(const QModelIndex &index) const
{
    return fileInfo(index).isDir();
}

QFileInfo OrvPlainFileSystemModel::fileInfo(const QModelIndex &index) const
{
    return QFileInfo(filePath(index));
}

QModelIndex OrvPlainFileSystemModel::fileIndex(const QString &path) const
{
    if (d->atPartitionLevel()) {
        for (int i = 0; i < d->partitions.size(); ++i) {
            if (d->partitions.at(i).path == path)
                return index(i, 0);
        }
    }
    const QModelIndex entry = d->fileSystem.index(path);
    if (!entry.isValid() || d->atPartitionLevel() || entry.parent() != d->currentFolder || d->loading)
        return QModelIndex();
    return index(entry.row() + d->offset(), 0);
}

bool OrvPlainFileSystemModel::isLoading() const
{
    return d->loading;
}

QString OrvPlainFileSystemModel::userFrendlyPath() const
{
    if (d->atPartitionLevel())
        return tr("DEVICES");
    // The partition's label, then the folders below its mount point.
    const QString current = currentPath();
    const int partition = d->partitionOf(current);
    if (partition < 0)
        return current;
    const QString mount = QFileInfo(d->partitions.at(partition).path).canonicalFilePath();
    QStringList parts = current.mid(mount.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.prepend(d->partitions.at(partition).label);
    return parts.join(QLatin1Char('/'));
}

void OrvPlainFileSystemModel::onFilesystemModelChanged(const QString &path)
{
    if (d->atPartitionLevel())
        return;
    if (!QFileInfo::exists(currentPath())) {
        setCurrentPath(QString());
        return;
    }
    if (d->loading && path == d->pendingPath) {
        // The rows change from the loading row to the folder's entries.
        d->beginReset();
        d->loading = false;
        d->endReset();
        return;
    }
    d->emitAllDataChanged();
}

void OrvPlainFileSystemModel::onRootPathChanged(const QString &dirPath)
{
    if (d->resetting || d->atPartitionLevel())
        return;
    d->beginReset();
    d->loading = true;
    d->pendingPath = dirPath;
    d->endReset();
}

void OrvPlainFileSystemModel::onLoadPartitionInfo()
{
    QList<PartitionInfo> partitions;
    if (OrvMassStorage *storage = d->storage) {
        const QStringList devices = storage->avalableDevices();
        for (const QString &device : devices) {
            const int connection = storage->deviceConnectionType(device);
            QString kind;
            if (d->driveTypeFilter.testFlag(InternalDrive) && connection == OrvMassStorage::Internal)
                kind = tr("HARDDRIVE");
            else if (d->driveTypeFilter.testFlag(ExternalDrive) && connection == OrvMassStorage::External)
                kind = tr("USB");
            else if (connection == OrvMassStorage::OtherConnection)
                kind = tr("STORAGEDEVICE");
            else
                continue;
            QStringList mounts = storage->deviceMountPoints(device);
            // A mount point outside the media root would open the box's own files.
            mounts.erase(std::remove_if(mounts.begin(), mounts.end(),
                                        [this](const QString &mount) { return !d->isUnderMediaRoot(mount); }),
                         mounts.end());
            for (int i = 0; i < mounts.size(); ++i) {
                const QString label = mounts.size() == 1 ? kind : QStringLiteral("%1 %2").arg(kind).arg(i + 1);
                partitions.append(PartitionInfo{device, label, mounts.at(i)});
            }
        }
    }
    d->beginReset();
    d->partitions = partitions;
    d->currentFolder = QPersistentModelIndex();
    d->loading = false;
    d->pendingPath.clear();
    d->fileSystem.setRootPath(d->mediaRoot);
    d->endReset();
    d->emitAllDataChanged();
}

#include "moc_orvplainfilesystemmodel.cpp"
