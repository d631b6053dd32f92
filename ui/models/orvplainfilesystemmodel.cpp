#include "models/orvplainfilesystemmodel.h"

#include "models/fileinfo.h"

#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "storage/orvmassstoragemanager.h"

#include <QtCore/QCollator>
#include <QtCore/QDateTime>
#include <QtCore/QDirIterator>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QFutureWatcher>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QRegularExpression>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace {

const QString IconPrefix = QStringLiteral(":/style/pix/files/");
const QString IconExtension = QStringLiteral(".png");
const QString LargeIconSuffix = QStringLiteral("_big");
const QString FolderIcon = QStringLiteral("Folder");
const QString UnsupportedIcon = QStringLiteral("Unsupported");

// Changes of the shown folder come in bursts (a copy writes many files):
// they are read again at most this often.
const int RefreshDelayMs = 250;

struct PartitionInfo
{
    QString device;
    QString label;
    QString path;
};

struct ListedEntry
{
    QString name;
    QFileInfo info;
    bool dir = false;
};

// Which folder a path names: a folder put in the place of another has
// another identity.
struct FolderIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderIdentity &other) const { return device == other.device && inode == other.inode; }
};

FolderIdentity folderIdentity(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FolderIdentity();
    return FolderIdentity{info.st_dev, info.st_ino};
}

struct FolderListing
{
    QString path;
    quint64 generation = 0;
    FolderIdentity identity;
    QList<ListedEntry> entries;
};

// What a listing reads, copied for the reading thread.
struct ListingRequest
{
    QString path;
    quint64 generation = 0;
    QDir::Filters filters;
    QStringList nameFilters;
    bool nameFilterDisables = true;
};

bool isSameOrInside(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

QMutex &listingHookMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<void(const QString &)> &listingHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// Folders first, then the names as a person reads them: without regard to
// case and with digit runs as numbers, in the default locale. Equal names
// (by that order) keep a fixed order by their exact text.
void sortListing(QList<ListedEntry> &entries)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(size_t(entries.size()));
    for (int i = 0; i < int(order.size()); ++i)
        order[size_t(i)] = i;
    const auto exact = [&entries](int a, int b) { return entries.at(a).name < entries.at(b).name; };
    if (collator.locale().language() == QLocale::C) {
        // The C locale has no collation: the texts compare without regard
        // to case, folded once per name.
        std::vector<QString> folded;
        folded.reserve(order.size());
        for (const ListedEntry &entry : std::as_const(entries))
            folded.push_back(entry.name.toCaseFolded());
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const ListedEntry &l = entries.at(a);
            const ListedEntry &r = entries.at(b);
            if (l.dir != r.dir)
                return l.dir;
            const int byName = folded[size_t(a)].compare(folded[size_t(b)]);
            return byName != 0 ? byName < 0 : exact(a, b);
        });
    } else {
        // Keys once per name instead of a collation per comparison.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (const ListedEntry &entry : std::as_const(entries))
            keys.push_back(collator.sortKey(entry.name));
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const ListedEntry &l = entries.at(a);
            const ListedEntry &r = entries.at(b);
            if (l.dir != r.dir)
                return l.dir;
            const int byName = keys[size_t(a)].compare(keys[size_t(b)]);
            return byName != 0 ? byName < 0 : exact(a, b);
        });
    }
    QList<ListedEntry> sorted;
    sorted.reserve(entries.size());
    for (int i : order)
        sorted.append(std::move(entries[i]));
    entries = std::move(sorted);
}

// Reads one folder on a pool thread. Stops early when the listing is
// cancelled; the result is then dropped.
void readFolder(const ListingRequest &request, QPromise<FolderListing> &promise)
{
    FolderListing listing;
    listing.path = request.path;
    listing.generation = request.generation;
    listing.identity = folderIdentity(request.path);
    const Qt::CaseSensitivity nameCase =
        request.filters.testFlag(QDir::CaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QList<QRegularExpression> patterns;
    if (!request.nameFilterDisables) {
        for (const QString &filter : request.nameFilters)
            patterns.append(QRegularExpression::fromWildcard(filter, nameCase));
    }
    const auto passesNameFilters = [&patterns](const QString &name) {
        if (patterns.isEmpty())
            return true;
        return std::any_of(patterns.cbegin(), patterns.cend(),
                           [&name](const QRegularExpression &pattern) { return pattern.match(name).hasMatch(); });
    };

    QDirIterator it(request.path, request.filters);
    int seen = 0;
    while (it.hasNext()) {
        if ((++seen & 255) == 0 && promise.isCanceled())
            return;
        it.next();
        ListedEntry entry;
        entry.info = it.fileInfo();
        entry.name = entry.info.fileName();
        // A name that is no valid text on disk cannot be named back to it:
        // opening it would reach nothing (or another file).
        if (entry.name.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(entry.info.filePath()))
            continue;
        entry.dir = entry.info.isDir();
        // Name filters hide files only; folders always lead on.
        if (!entry.dir && !passesNameFilters(entry.name))
            continue;
        listing.entries.append(std::move(entry));
    }
    {
        std::function<void(const QString &)> hook;
        {
            QMutexLocker lock(&listingHookMutex());
            hook = listingHook();
        }
        if (hook)
            hook(request.path);
    }
    if (promise.isCanceled())
        return;
    sortListing(listing.entries);
    promise.addResult(std::move(listing));
}

} // namespace

class OrvPlainFileSystemModelPrivate
{
public:
    explicit OrvPlainFileSystemModelPrivate(OrvPlainFileSystemModel *owner) : model(owner) { }
    ~OrvPlainFileSystemModelPrivate() { cancelListing(); }

    OrvPlainFileSystemModel *model;
    // The shown folder, canonical; empty at the partition level.
    QString folder;
    QList<ListedEntry> entries;
    // Entry names to their positions, built when first asked.
    mutable QHash<QString, int> rowOfName;
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    QStringList nameFilters;
    bool nameFilterDisables = true;
    bool showDotDot = true;
    OrvPlainFileSystemModel::DriveType driveTypeFilter = OrvPlainFileSystemModel::ExternalDrive;
    OrvMassStorage *storage = nullptr;
    QPointer<OrvMassStorageManager> relay;
    QList<PartitionInfo> partitions;
    QTimer reloadTimer;
    QTimer refreshTimer;
    QFileSystemWatcher watcher;
    QFutureWatcher<FolderListing> listingWatcher;
    quint64 generation = 0;
    mutable QImageReader imageReader;
    bool loading = false;
    QString mediaRoot;

    bool atPartitionLevel() const { return folder.isEmpty(); }
    bool isVisibleDotDot() const { return showDotDot; }
    int offset() const { return isVisibleDotDot() ? 1 : 0; }
    bool isDotDotRow(int row) const { return !atPartitionLevel() && isVisibleDotDot() && row == 0; }
    // The listed entry of a row, or null (partitions, "..", loading).
    const ListedEntry *entry(int row) const
    {
        if (atPartitionLevel() || loading)
            return nullptr;
        const int at = row - offset();
        return at >= 0 && at < entries.size() ? &entries.at(at) : nullptr;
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

    static int fileTypeOf(const ListedEntry &listed)
    {
        const auto &map = FileInfo::SuffixToFileTypeMap();
        const auto it = map.constFind(listed.info.suffix().toLower());
        if (it == map.constEnd() || !stbSupportsFileType(it->type))
            return FileInfo::Unsupported;
        return it->type;
    }

    static QString iconName(const ListedEntry &listed)
    {
        if (listed.dir)
            return FolderIcon;
        const auto &map = FileInfo::SuffixToFileTypeMap();
        const auto it = map.constFind(listed.info.suffix().toLower());
        if (it == map.constEnd() || !stbSupportsFileType(it->type))
            return UnsupportedIcon;
        return it->iconName;
    }

    QSize imageSize(const QString &path) const
    {
        if (imageReader.fileName() != path)
            imageReader.setFileName(path);
        return imageReader.size();
    }

    int rowOf(const QString &name) const
    {
        if (rowOfName.isEmpty() && !entries.isEmpty()) {
            rowOfName.reserve(entries.size());
            for (int i = 0; i < entries.size(); ++i)
                rowOfName.insert(entries.at(i).name, i);
        }
        return rowOfName.value(name, -1);
    }

    void setEntries(QList<ListedEntry> listed)
    {
        entries = std::move(listed);
        rowOfName.clear();
    }

    // A running read stops at its next check; its result is dropped.
    void cancelListing()
    {
        ++generation;
        QFuture<FolderListing> running = listingWatcher.future();
        running.cancel();
    }

    // Reads the shown folder again on a pool thread; a running read is
    // dropped. The folder is watched from here on.
    void startListing()
    {
        cancelListing();
        refreshTimer.stop();
        if (!watcher.directories().contains(folder))
            watcher.addPath(folder);
        ListingRequest request{folder, generation, filters, nameFilters, nameFilterDisables};
        auto promise = std::make_shared<QPromise<FolderListing>>();
        listingWatcher.setFuture(promise->future());
        promise->start();
        QThreadPool::globalInstance()->start([promise, request] {
            readFolder(request, *promise);
            promise->finish();
        });
    }

    // Leaves the folder (inside a reset of the caller).
    void leaveFolder()
    {
        cancelListing();
        refreshTimer.stop();
        if (!watcher.directories().isEmpty())
            watcher.removePaths(watcher.directories());
        folder.clear();
        setEntries({});
        loading = false;
    }

    // The rows are read anew from the folder (filters changed): the list
    // shows the loading row until they are in.
    void relist()
    {
        if (atPartitionLevel())
            return;
        model->beginResetModel();
        setEntries({});
        loading = true;
        startListing();
        model->endResetModel();
    }
};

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
    d->refreshTimer.setSingleShot(true);
    d->refreshTimer.setInterval(RefreshDelayMs);
    if (relay) {
        // An ejected device keeps its name but loses its mount points.
        connect(relay, &OrvMassStorageManager::deviceConnected, &d->reloadTimer, qOverload<>(&QTimer::start));
        connect(relay, &OrvMassStorageManager::deviceDisconnected, &d->reloadTimer, qOverload<>(&QTimer::start));
        connect(relay, &OrvMassStorageManager::deviceEjected, &d->reloadTimer, qOverload<>(&QTimer::start));
    }
    connect(&d->reloadTimer, &QTimer::timeout, this, &OrvPlainFileSystemModel::onLoadPartitionInfo);
    connect(&d->refreshTimer, &QTimer::timeout, this, [this] {
        if (!d->atPartitionLevel())
            d->startListing();
    });
    connect(&d->listingWatcher, &QFutureWatcherBase::finished, this, &OrvPlainFileSystemModel::onListingFinished);
    connect(&d->watcher, &QFileSystemWatcher::directoryChanged, this, &OrvPlainFileSystemModel::onFolderChanged);
    onLoadPartitionInfo();
}

OrvPlainFileSystemModel::~OrvPlainFileSystemModel() = default;

void OrvPlainFileSystemModel::setListingHookForTesting(std::function<void(const QString &)> hook)
{
    QMutexLocker lock(&listingHookMutex());
    listingHook() = std::move(hook);
}

int OrvPlainFileSystemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (d->atPartitionLevel())
        return int(d->partitions.size());
    const int entries = d->loading ? 1 : int(d->entries.size());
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
    const ListedEntry *listed = d->entry(row);
    // The loading row shows the file icons' fall-back, as a file of no type.
    const QString icon = dotDot ? FolderIcon : listed ? d->iconName(*listed) : UnsupportedIcon;
    switch (role) {
    case Qt::DisplayRole:
        if (dotDot)
            return QStringLiteral("..");
        if (!listed)
            return tr("LOADING...");
        return listed->name;
    case Qt::DecorationRole: return IconPrefix + icon + IconExtension;
    case 32: return IconPrefix + icon + LargeIconSuffix + IconExtension;
    case 34: return filePath(index);
    case 35: return OrvImagePath::addFilePrefix(filePath(index));
    }
    if (!listed)
        return QVariant();
    switch (role) {
    case 36: return listed->dir ? int(FileInfo::NoType) : d->fileTypeOf(*listed);
    case 37:
        if (listed->dir)
            return QVariant();
        return qint64(fileInfo(index).size());
    case 38: return d->imageSize(filePath(index));
    case 39: {
        const QFileInfo info = fileInfo(index);
        return info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    }
    default: return QVariant();
    }
}

void OrvPlainFileSystemModel::setFilter(QDir::Filters filters)
{
    d->showDotDot = !filters.testFlag(QDir::NoDotAndDotDot);
    d->filters = filters | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (d->atPartitionLevel()) {
        beginResetModel();
        endResetModel();
        return;
    }
    d->relist();
}

void OrvPlainFileSystemModel::setNameFilters(const QStringList &filters)
{
    if (d->nameFilters == filters)
        return;
    d->nameFilters = filters;
    if (!d->nameFilterDisables)
        d->relist();
}

void OrvPlainFileSystemModel::setNameFilterDisables(bool enable)
{
    if (d->nameFilterDisables == enable)
        return;
    d->nameFilterDisables = enable;
    if (!d->nameFilters.isEmpty())
        d->relist();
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
    beginResetModel();
    d->leaveFolder();
    if (enter) {
        // Also a folder shown already is read anew.
        d->folder = canonical;
        d->loading = true;
        d->startListing();
    }
    endResetModel();
}

QString OrvPlainFileSystemModel::currentPath() const
{
    return d->atPartitionLevel() ? d->mediaRoot : d->folder;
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
    const ListedEntry *listed = d->entry(index.row());
    if (!listed)
        return QString();
    return d->folder.endsWith(QLatin1Char('/')) ? d->folder + listed->name : d->folder + QLatin1Char('/') + listed->name;
}

bool OrvPlainFileSystemModel::isDir(const QModelIndex &index) const
{
    if (const ListedEntry *listed = index.isValid() && index.row() < rowCount() ? d->entry(index.row()) : nullptr)
        return listed->dir;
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
        return QModelIndex();
    }
    if (d->loading || path.isEmpty())
        return QModelIndex();
    const QString clean = QDir::cleanPath(path);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QModelIndex();
    const QString parent = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    if (parent != d->folder && QFileInfo(parent).canonicalFilePath() != d->folder)
        return QModelIndex();
    const int row = d->rowOf(clean.mid(slash + 1));
    return row < 0 ? QModelIndex() : index(row + d->offset(), 0);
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

void OrvPlainFileSystemModel::onListingFinished()
{
    const QFuture<FolderListing> done = d->listingWatcher.future();
    if (done.isCanceled() || done.resultCount() == 0)
        return;
    FolderListing listing = done.result();
    if (listing.generation != d->generation || listing.path != d->folder)
        return;
    if (!QFileInfo(d->folder).isDir()) {
        // The folder went away while it was read.
        setCurrentPath(QString());
        return;
    }
    if (!(folderIdentity(d->folder) == listing.identity)) {
        // Another folder took its place while it was read.
        d->startListing();
        return;
    }
    if (d->loading) {
        // The rows change from the loading row to the folder's entries.
        beginResetModel();
        d->loading = false;
        d->setEntries(std::move(listing.entries));
        endResetModel();
        return;
    }
    const bool sameRows = std::equal(d->entries.cbegin(), d->entries.cend(), listing.entries.cbegin(),
                                     listing.entries.cend(), [](const ListedEntry &a, const ListedEntry &b) {
                                         return a.dir == b.dir && a.name == b.name;
                                     });
    if (sameRows) {
        // Sizes and dates may have changed.
        d->setEntries(std::move(listing.entries));
        d->emitAllDataChanged();
        return;
    }
    beginResetModel();
    d->setEntries(std::move(listing.entries));
    endResetModel();
}

void OrvPlainFileSystemModel::onFolderChanged(const QString &path)
{
    if (d->atPartitionLevel() || path != d->folder)
        return;
    if (!QFileInfo(d->folder).isDir()) {
        setCurrentPath(QString());
        return;
    }
    if (!d->refreshTimer.isActive())
        d->refreshTimer.start();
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
    beginResetModel();
    d->partitions = partitions;
    d->leaveFolder();
    endResetModel();
    d->emitAllDataChanged();
}

#include "moc_orvplainfilesystemmodel.cpp"
