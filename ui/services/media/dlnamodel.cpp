#include "services/media/dlnamodel.h"

#include "core/orvlogmessage.h"
#include "storage/orvdeviceobject.h"
#include "storage/orvdlnaclient.h"
#include "storage/orvdlnadataitem.h"
#include "storage/orvupnpalbumarturi.h"
#include "storage/orvupnpaudioobject.h"
#include "storage/orvupnpitemobject.h"
#include "storage/upnpitemres.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <algorithm>
#include <initializer_list>

namespace {

enum DlnaModelRole {
    DlnaIdRole = 533,
    DlnaParentIdRole = 534,
    DlnaSmallArtRole = 537,
    DlnaThumbnailArtRole = 539,
    DlnaKindRole = 544,
    DlnaDurationRole = 554,
    DlnaDescriptionRole = 555,
    DlnaSizeRole = 557,
    DlnaDateRole = 558,
    DlnaResolutionRole = 560,
    DlnaArtistsRole = 562,
    DlnaGenresRole = 565,
    DlnaYearRole = 566,
    DlnaAlbumRole = 569,
    DlnaAddressRole = 590
};

// A node of the client's tree, held only while it lives.
struct DlnaNodeRef
{
    OrvDlnaDataItem *item = nullptr;
    std::weak_ptr<const void> life;
    OrvId id;

    DlnaNodeRef() = default;
    explicit DlnaNodeRef(OrvDlnaDataItem *node)
        : item(node)
        , life(node ? node->lifeGuard() : std::weak_ptr<const void>())
        , id(node ? node->id() : OrvId())
    { }
    OrvDlnaDataItem *get() const { return item && !life.expired() ? item : nullptr; }
    bool isSet() const { return item != nullptr; }
};

QString dlnaAlbumArt(const OrvDlnaDataItem *node, OrvDlnaProfileID wanted)
{
    const auto *object = dynamic_cast<const OrvUpnpObject *>(node);
    if (!object)
        return QString();
    const QList<OrvUpnpAlbumArtURI> arts = object->albumArtURIs();
    for (const OrvUpnpAlbumArtURI &art : arts) {
        if (art.profileId == wanted)
            return art.uri;
    }
    return arts.isEmpty() ? QString() : arts.first().uri;
}

// 1 video, 2 audio, 4 picture.
QVariant dlnaKind(int type)
{
    switch (type) {
    case OrvDlnaDataItem::VideoType: return 1;
    case OrvDlnaDataItem::AudioType: return 2;
    case OrvDlnaDataItem::ImageType: return 4;
    default: return QVariant();
    }
}

bool dlnaTypeIn(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

class DlnaModelPrivate
{
public:
    DlnaModelPrivate(DlnaModel *q) : q(q), client(new OrvDlnaClient) { }

    DlnaModel *q;
    std::unique_ptr<OrvDlnaClient> client;
    QList<DlnaNodeRef> servers;
    DlnaNodeRef current;
    DlnaNodeRef pending;
    DlnaNodeRef last;
    bool loadingShown = false;
    QTimer longBrowse;
    double timerScale = 1.0;

    bool serverListShown() const { return !loadingShown && !current.isSet(); }

    int serverRow(const OrvId &id) const
    {
        for (int i = 0; i < servers.size(); ++i) {
            if (servers.at(i).id == id)
                return i;
        }
        return -1;
    }

    // Makes the node the shown folder (a server shows its root folder).
    void makeCurrent(OrvDlnaDataItem *node)
    {
        q->beginResetModel();
        if (node && node->type() == OrvDlnaDataItem::DeviceType && !node->children().isEmpty())
            node = node->children().first();
        current = DlnaNodeRef(node);
        loadingShown = false;
        q->endResetModel();
    }

    void dropPending()
    {
        longBrowse.stop();
        pending = DlnaNodeRef();
        if (loadingShown) {
            q->beginResetModel();
            loadingShown = false;
            q->endResetModel();
        }
    }

    // The shown folder went away: back to the server list.
    bool checkCurrent()
    {
        if (!current.isSet() || current.get())
            return true;
        q->beginResetModel();
        current = DlnaNodeRef();
        q->endResetModel();
        return false;
    }

    // Whether a browse answer with this id is the pending folder's; a server
    // is browsed through its root folder.
    bool isPending(const OrvId &id) const
    {
        if (!pending.isSet())
            return false;
        if (pending.id == id)
            return true;
        const OrvDlnaDataItem *node = pending.get();
        if (!node || node->type() != OrvDlnaDataItem::DeviceType)
            return false;
        const QList<OrvDlnaDataItem *> &children = node->children();
        return std::any_of(children.cbegin(), children.cend(), [&](const OrvDlnaDataItem *child) { return child->id() == id; });
    }

    bool isAncestorOf(const OrvDlnaDataItem *ancestor, const OrvDlnaDataItem *node) const
    {
        for (; node; node = node->parent()) {
            if (node == ancestor)
                return true;
        }
        return false;
    }
};

DlnaModel::DlnaModel(QObject *parent) : DlnaModel(true, parent)
{ }

DlnaModel::DlnaModel(bool active, QObject *parent) : QAbstractListModel(parent), d(new DlnaModelPrivate(this))
{
    OrvDlnaClient *client = d->client.get();
    connect(client, &OrvDlnaClient::dlnaDeviceAdded, this, &DlnaModel::serverOnline);
    connect(client, &OrvDlnaClient::dlnaDeviceRemoved, this, &DlnaModel::serverOffline);
    connect(client, &OrvDlnaClient::browseFinished, this, &DlnaModel::endBrowse);
    connect(client, &OrvDlnaClient::browseError, this, &DlnaModel::browseFailed);
    d->longBrowse.setSingleShot(true);
    connect(&d->longBrowse, &QTimer::timeout, this, &DlnaModel::longBrowseTimeout);
    if (active)
        activate();
}

DlnaModel::~DlnaModel()
{
    // The client announces the removal of every server as it goes: not to
    // a model half taken down.
    d->client->disconnect(this);
    d->longBrowse.stop();
    d->client.reset();
}

void DlnaModel::activate()
{
    d->client->activate();
}

void DlnaModel::deactivate()
{
    d->client->deactivate();
}

OrvDlnaClient *DlnaModel::client() const
{
    return d->client.get();
}

int DlnaModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (d->loadingShown)
        return 1;
    if (!d->current.isSet())
        return int(d->servers.size());
    const OrvDlnaDataItem *node = d->current.get();
    return node ? 1 + int(node->children().size()) : 1;
}

OrvDlnaDataItem *DlnaModel::shownNode() const
{
    return d->loadingShown ? nullptr : d->current.get();
}

OrvDlnaDataItem *DlnaModel::nodeAt(int row) const
{
    if (d->loadingShown || row < 0)
        return nullptr;
    if (!d->current.isSet())
        return row < d->servers.size() ? d->servers.at(row).get() : nullptr;
    OrvDlnaDataItem *node = d->current.get();
    if (!node)
        return nullptr;
    if (row == 0)
        return node;
    return row - 1 < node->children().size() ? node->children().at(row - 1) : nullptr;
}

QVariant DlnaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (d->loadingShown)
        return role == Qt::DisplayRole ? QVariant(QCoreApplication::translate("DlnaModel", "Loading")) : QVariant();
    const OrvDlnaDataItem *node = nodeAt(index.row());
    if (!node)
        return QVariant();
    if (!d->current.isSet()) {
        if (role == Qt::DisplayRole)
            return node->name();
        if (role == DlnaIdRole)
            return node->children().isEmpty() ? QVariant() : QVariant(node->children().first()->id().value());
        return QVariant();
    }
    const int type = node->type();
    const auto *item = dynamic_cast<const OrvUpnpItemObject *>(node);
    const UpnpItemRes *res = item ? item->defaultRes() : nullptr;
    switch (role) {
    case Qt::DisplayRole: return index.row() == 0 ? QStringLiteral("..") : node->name();
    case DlnaIdRole: return node->id().value();
    case DlnaParentIdRole:
        if (type == OrvDlnaDataItem::RootType || !node->parent())
            return QVariant();
        return node->parent()->id().value();
    case DlnaSmallArtRole:
    case DlnaThumbnailArtRole:
        if (!dlnaTypeIn(type, {OrvDlnaDataItem::FolderType, OrvDlnaDataItem::VideoType, OrvDlnaDataItem::AudioType}))
            return QVariant();
        return dlnaAlbumArt(node, role == DlnaSmallArtRole ? DLNA_PROFILE_JPEG_SM : DLNA_PROFILE_JPEG_TN);
    case DlnaKindRole: return dlnaKind(type);
    case DlnaDurationRole:
        if (!res || !dlnaTypeIn(type, {OrvDlnaDataItem::VideoType, OrvDlnaDataItem::AudioType}))
            return QVariant();
        return float(res->duration * 1000.0f);
    case DlnaDescriptionRole:
        if (!item || !dlnaTypeIn(type, {OrvDlnaDataItem::FolderType, OrvDlnaDataItem::VideoType}))
            return QVariant();
        return item->longDescription();
    case DlnaSizeRole:
    case DlnaDateRole:
    case DlnaAddressRole:
        if (!item || !dlnaTypeIn(type, {OrvDlnaDataItem::VideoType, OrvDlnaDataItem::ImageType, OrvDlnaDataItem::AudioType}))
            return QVariant();
        if (role == DlnaSizeRole)
            return res ? QVariant(res->size) : QVariant();
        if (role == DlnaDateRole)
            return item->date();
        return res ? normalizedAddress(res->url) : QString();
    case DlnaResolutionRole:
        if (!res || type != OrvDlnaDataItem::ImageType)
            return QVariant();
        return res->resolution;
    case DlnaArtistsRole:
        if (!item || type != OrvDlnaDataItem::VideoType)
            return QVariant();
        return item->artists().join(QStringLiteral(", "));
    case DlnaGenresRole:
    case DlnaYearRole:
        if (!item || !dlnaTypeIn(type, {OrvDlnaDataItem::FolderType, OrvDlnaDataItem::VideoType}))
            return QVariant();
        if (role == DlnaGenresRole)
            return item->genres().join(QStringLiteral(", "));
        return item->date().isValid() ? item->date().toString(QStringLiteral("yyyy")) : QString();
    case DlnaAlbumRole:
        // Only music items carry an album.
        if (const auto *audio = dynamic_cast<const OrvUpnpAudioObject *>(node))
            return audio->album();
        return QVariant();
    default: return QVariant();
    }
}

bool DlnaModel::isContainer(const QModelIndex &index) const
{
    if (!index.isValid() || d->loadingShown)
        return false;
    if (!d->current.isSet())
        return index.row() < d->servers.size();
    if (index.row() == 0)
        return true;
    const OrvDlnaDataItem *node = nodeAt(index.row());
    return node && node->type() == OrvDlnaDataItem::FolderType;
}

bool DlnaModel::isIndexDotDot(const QModelIndex &index) const
{
    return index.isValid() && d->current.isSet() && !d->loadingShown && index.row() == 0;
}

void DlnaModel::setRootIndex(const QModelIndex &index)
{
    if (d->pending.isSet()) {
        d->dropPending();
        d->checkCurrent();
        return;
    }
    d->last = DlnaNodeRef();
    if (!index.isValid() || !d->checkCurrent())
        return;
    OrvDlnaDataItem *target = nullptr;
    if (!d->current.isSet()) {
        target = nodeAt(index.row());
    } else if (index.row() == 0) {
        OrvDlnaDataItem *node = d->current.get();
        const int type = node->type();
        if (type == OrvDlnaDataItem::DeviceType || type == OrvDlnaDataItem::RootType) {
            d->last = DlnaNodeRef(type == OrvDlnaDataItem::RootType ? node->parent() : node);
            d->makeCurrent(nullptr);
        } else {
            d->last = DlnaNodeRef(node);
            d->makeCurrent(node->parent());
        }
        return;
    } else {
        target = nodeAt(index.row());
        if (!target || target->type() != OrvDlnaDataItem::FolderType)
            return;
    }
    if (!target)
        return;
    d->pending = DlnaNodeRef(target);
    target->browse();
    d->longBrowse.start(qMax(0, int(LongBrowseDelay * d->timerScale)));
}

void DlnaModel::reloadServerList()
{
    beginResetModel();
    d->longBrowse.stop();
    d->servers.clear();
    d->current = DlnaNodeRef();
    d->pending = DlnaNodeRef();
    d->last = DlnaNodeRef();
    d->loadingShown = false;
    endResetModel();
    d->client->reset();
}

bool DlnaModel::cdUp()
{
    OrvDlnaDataItem *node = d->current.get();
    if (!node) {
        d->checkCurrent();
        return false;
    }
    OrvDlnaDataItem *parent = node->parent();
    const bool toServers = node->type() == OrvDlnaDataItem::DeviceType || node->type() == OrvDlnaDataItem::RootType
                           || (parent && parent->type() == OrvDlnaDataItem::DeviceType);
    d->last = DlnaNodeRef(toServers && node->type() == OrvDlnaDataItem::RootType ? parent : node);
    d->makeCurrent(toServers ? nullptr : parent);
    return true;
}

int DlnaModel::currentItem() const
{
    const OrvDlnaDataItem *last = d->last.get();
    if (!last)
        return -1;
    if (!d->current.isSet()) {
        for (int i = 0; i < d->servers.size(); ++i) {
            if (d->servers.at(i).get() == last)
                return i;
        }
        return -1;
    }
    const OrvDlnaDataItem *node = d->current.get();
    if (!node)
        return -1;
    const int at = int(node->children().indexOf(const_cast<OrvDlnaDataItem *>(last)));
    return at < 0 ? 0 : at + 1;
}

bool DlnaModel::isBrowsePending() const
{
    return d->pending.isSet();
}

bool DlnaModel::isLoadingShown() const
{
    return d->loadingShown;
}

bool DlnaModel::isServerListShown() const
{
    return d->serverListShown();
}

QString DlnaModel::normalizedAddress(const QString &address)
{
    QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    if (!url.isValid())
        url = QUrl(address, QUrl::TolerantMode);
    return QString::fromLatin1(url.toEncoded());
}

void DlnaModel::setTimerScaleForTesting(double scale)
{
    d->timerScale = scale;
}

void DlnaModel::serverOnline(OrvDeviceObject *server)
{
    if (!server)
        return;
    const DlnaNodeRef ref(server);
    if (d->serverRow(ref.id) >= 0)
        return;
    if (d->servers.isEmpty() && d->serverListShown()) {
        beginResetModel();
        d->servers.append(ref);
        endResetModel();
    } else if (d->serverListShown()) {
        const int row = int(d->servers.size());
        beginInsertRows(QModelIndex(), row, row);
        d->servers.append(ref);
        endInsertRows();
    } else {
        d->servers.append(ref);
    }
}

void DlnaModel::serverOffline(OrvId id)
{
    const int row = d->serverRow(id);
    if (row < 0)
        return;
    const DlnaNodeRef server = d->servers.at(row);
    const OrvDlnaDataItem *serverNode = server.get();
    // A browse of the server's own tree cannot finish any more.
    if (d->pending.isSet() && (!d->pending.get() || d->isAncestorOf(serverNode, d->pending.get()))) {
        d->longBrowse.stop();
        d->pending = DlnaNodeRef();
        if (d->loadingShown) {
            beginResetModel();
            d->loadingShown = false;
            endResetModel();
        }
    }
    const bool showsServer = d->current.isSet() && (!d->current.get() || d->isAncestorOf(serverNode, d->current.get()));
    if (showsServer) {
        beginResetModel();
        d->servers.removeAt(row);
        d->current = DlnaNodeRef();
        d->last = DlnaNodeRef();
        endResetModel();
    } else if (d->serverListShown()) {
        beginRemoveRows(QModelIndex(), row, row);
        d->servers.removeAt(row);
        endRemoveRows();
    } else {
        d->servers.removeAt(row);
    }
}

void DlnaModel::endBrowse(OrvId id)
{
    if (!d->pending.isSet())
        return;
    OrvDlnaDataItem *node = d->pending.get();
    if (node && !d->isPending(id))
        return;
    d->longBrowse.stop();
    d->pending = DlnaNodeRef();
    if (!node) {
        // The folder went away while it was read.
        d->dropPending();
        d->checkCurrent();
        return;
    }
    d->makeCurrent(node);
}

void DlnaModel::longBrowseTimeout()
{
    if (!d->pending.isSet() || d->loadingShown)
        return;
    if (!d->pending.get()) {
        d->pending = DlnaNodeRef();
        d->checkCurrent();
        return;
    }
    beginResetModel();
    d->loadingShown = true;
    endResetModel();
}

void DlnaModel::browseFailed(OrvId id, int code, const QString &)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "DlnaModel: browse failed, id:" << id.value() << "code:" << code;
    if (!d->isPending(id))
        return;
    d->dropPending();
    d->checkCurrent();
    Q_EMIT folderUnreadable();
}

#include "moc_dlnamodel.cpp"
