#include "services/media/zudlnamodel.h"

#include "models/fileinfo.h"
#include "storage/orvdlnadataitem.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>

namespace {

const QString s_zuDlnaIconPrefix = QStringLiteral(":/style/pix/files/");
const QString s_zuDlnaIconExtension = QStringLiteral(".png");
const QString s_zuDlnaLargeSuffix = QStringLiteral("_big");

QString zuDlnaSuffix(const QString &address)
{
    const QString path = QUrl(address).path(QUrl::FullyDecoded);
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return dot > slash ? path.mid(dot + 1) : QString();
}

// Servers live elsewhere on the home network: an album art address that
// names this box itself would make it call its own services.
bool zuDlnaIsOwnHost(QString host)
{
    host = host.toLower();
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return true;
    const QHostAddress address(host);
    return address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv4)
           || address == QHostAddress(QHostAddress::AnyIPv6);
}

QString zuDlnaIconName(int fileType, bool container)
{
    if (container)
        return QStringLiteral("Folder");
    switch (fileType) {
    case FileInfo::Video: return QStringLiteral("Video");
    case FileInfo::Music: return QStringLiteral("Music");
    case FileInfo::Picture: return QStringLiteral("Picture");
    default: return QStringLiteral("Unsupported");
    }
}

} // namespace

ZuDlnaModel::ZuDlnaModel(QObject *parent) : DlnaModel(parent)
{ }

ZuDlnaModel::ZuDlnaModel(bool active, QObject *parent) : DlnaModel(active, parent)
{ }

bool ZuDlnaModel::isAllowedAddress(const QString &address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

int ZuDlnaModel::fileTypeForAddress(const QString &address, int kind)
{
    if (!isAllowedAddress(address))
        return FileInfo::Unsupported;
    const QString suffix = zuDlnaSuffix(address);
    int type = FileInfo::Unsupported;
    if (suffix.isEmpty()) {
        type = kind == 1 ? FileInfo::Video : kind == 2 ? FileInfo::Music : kind == 4 ? FileInfo::Picture : FileInfo::Unsupported;
    } else {
        const auto &map = FileInfo::SuffixToFileTypeMap();
        const auto it = map.constFind(suffix.toLower());
        if (it != map.constEnd())
            type = it->type;
    }
    return type != FileInfo::Unsupported && stbSupportsFileType(type) ? type : int(FileInfo::Unsupported);
}

QString ZuDlnaModel::pathTo(const QModelIndex &index) const
{
    const OrvDlnaDataItem *target = nullptr;
    const OrvDlnaDataItem *shown = shownNode();
    if (isBrowsePending() || !index.isValid())
        target = shown;
    else if (isIndexDotDot(index))
        target = shown && shown->type() != OrvDlnaDataItem::RootType && shown->type() != OrvDlnaDataItem::DeviceType
                     ? shown->parent()
                     : nullptr;
    else
        target = nodeAt(index.row());
    QStringList names;
    for (const OrvDlnaDataItem *node = target; node; node = node->parent()) {
        const int type = node->type();
        if (type == OrvDlnaDataItem::DeviceType || (type == OrvDlnaDataItem::FolderType && node->parent()))
            names.prepend(node->name());
        if (type == OrvDlnaDataItem::DeviceType)
            break;
    }
    return names.join(QStringLiteral(" / "));
}

QVariant ZuDlnaModel::data(const QModelIndex &index, int role) const
{
    if (role == BreadCrumbsRole)
        return pathTo(index);
    if (!index.isValid() || index.row() >= rowCount() || isLoadingShown())
        return DlnaModel::data(index, role);
    const bool container = isContainer(index);
    const int type = container ? int(FileInfo::NoType)
                               : fileTypeForAddress(DlnaModel::data(index, 590).toString(), DlnaModel::data(index, 544).toInt());
    const bool allowed = !container && isAllowedAddress(DlnaModel::data(index, 590).toString());
    switch (role) {
    case Qt::DecorationRole: return s_zuDlnaIconPrefix + zuDlnaIconName(type, container) + s_zuDlnaIconExtension;
    case 32: {
        const QString art = DlnaModel::data(index, 539).toString();
        if (!art.isEmpty() && isAllowedAddress(art) && !zuDlnaIsOwnHost(QUrl(art).host()))
            return art;
        return s_zuDlnaIconPrefix + zuDlnaIconName(type, container) + s_zuDlnaLargeSuffix + s_zuDlnaIconExtension;
    }
    case 34: return allowed ? DlnaModel::data(index, 590).toString() : QString();
    case 35: return allowed && type == FileInfo::Picture ? DlnaModel::data(index, 590).toString() : QString();
    case 36: return type;
    case 37: return DlnaModel::data(index, 557);
    case 38: return DlnaModel::data(index, 560);
    case 39: return DlnaModel::data(index, 558);
    case 132: return false;
    default: return DlnaModel::data(index, role);
    }
}

ZuDlnaProxyModel::ZuDlnaProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{ }

void ZuDlnaProxyModel::setExtensionFilters(const QStringList &extensions)
{
    m_extensions = extensions;
    invalidateFilter();
}

QStringList ZuDlnaProxyModel::extensionFilters() const
{
    return m_extensions;
}

QModelIndex ZuDlnaProxyModel::index(const QModelIndex &sourceIndex) const
{
    return mapFromSource(sourceIndex);
}

bool ZuDlnaProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString address = row.data(34).toString();
    if (address.isEmpty())
        return false;
    const QString suffix = zuDlnaSuffix(address);
    if (suffix.isEmpty())
        return row.data(36).toInt() == FileInfo::Picture;
    return m_extensions.contains(suffix, Qt::CaseInsensitive);
}

#include "moc_zudlnamodel.cpp"
