#include "models/orvugclistmodel.h"

#include "models/orvugcmodelsource.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

namespace {
OrvId idOf(const OrvDataStorageItem &item)
{
    return OrvId(item.value("id"));
}

QString stateText(int state)
{
    switch (state) {
    case 0: return OrvUGCListModel::tr("NOT_UPLOADED");
    case 1: return OrvUGCListModel::tr("UPLOADING");
    case 2: return OrvUGCListModel::tr("DOWNLOADED_FROM:");
    case 3:
    case 4: return OrvUGCListModel::tr("READY_TO_VIEW");
    case 5: return OrvUGCListModel::tr("DOWNLOAD_ERROR");
    default: return QString();
    }
}
} // namespace

OrvUGCListModel::OrvUGCListModel(QObject *parent) : QAbstractListModel(parent)
{
    if (OrvUgcModelSource *source = OrvUgcModelSource::instance()) {
        connect(source, &OrvUgcModelSource::dataUpdated, this, &OrvUGCListModel::updateData);
        connect(source, &OrvUgcModelSource::changeEvent, this, &OrvUGCListModel::onChangeEvent);
    }
}

OrvUGCListModel::~OrvUGCListModel() = default;

int OrvUGCListModel::rowCount(const QModelIndex &parent) const
{
    // A list: nothing lives under a row.
    return parent.isValid() ? 0 : int(m_items.size());
}

void OrvUGCListModel::updateData()
{
    OrvUgcModelSource *source = OrvUgcModelSource::instance();
    beginResetModel();
    m_items = source ? source->mediaItems() : QList<OrvDataStorageItem>();
    endResetModel();
}

void OrvUGCListModel::onChangeEvent(OrvSDPModuleEvent event)
{
    int role = -1;
    switch (event.type()) {
    case OrvUgcModelSource::ProgressChanged: role = 11; break;
    case OrvUgcModelSource::StateChanged:
    case OrvUgcModelSource::TaskStateChanged:
    case OrvUgcModelSource::UploadError:
    case OrvUgcModelSource::TaskStopped: role = 9; break;
    case OrvUgcModelSource::ListChanged:
    case OrvUgcModelSource::FileDeleted: updateData(); return;
    default: return;
    }
    // The file's own row only: an id is not a prefix of another.
    const QVariant id = event.dataValue(QStringLiteral("id"));
    if (!id.isValid())
        return;
    const QString text = id.toString();
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).value("id").toString() == text) {
            const QModelIndex changed = index(row);
            Q_EMIT dataFieldChanged(changed, role);
            Q_EMIT dataChanged(changed, changed);
            return;
        }
    }
}

QString OrvUGCListModel::sizeString(const OrvDataStorageItem &item) const
{
    // 64-bit: a platform quota beyond 2 TB must not wrap.
    return tr("%1 MB").arg(item.value("quota").toLongLong() / 1024);
}

OrvDataStorageItem OrvUGCListModel::asset(const OrvDataStorageItem &item)
{
    const QList<OrvDataStorageItem> assets = item.valueAsItemsList("assets");
    for (const OrvDataStorageItem &entry : assets) {
        const QList<OrvDataStorageItem> content = entry.valueAsItemsList("content_asset");
        if (!content.isEmpty())
            return content.first();
    }
    return OrvDataStorageItem();
}

QString OrvUGCListModel::fileName(const OrvDataStorageItem &item) const
{
    return asset(item).valueAsString("name");
}

QVariant OrvUGCListModel::assetType(const OrvDataStorageItem &item) const
{
    return asset(item).value("asset_type");
}

QString OrvUGCListModel::accessUrl(const OrvDataStorageItem &item) const
{
    OrvUgcModelSource *source = OrvUgcModelSource::instance();
    QUrl url;
    if (source && source->ugcTypeForId(idOf(item)) == 1) {
        url.setScheme(QStringLiteral("file"));
        url.setPath(item.valueAsString("ifn"));
        return url.toString();
    }
    const OrvDataStorageItem file = asset(item);
    QString scheme = file.valueAsString("transport").toLower();
    if (scheme.isEmpty())
        scheme = QStringLiteral("rtsp");
    // The platform's text names the player's protocol: only streaming ones.
    if (scheme != QLatin1String("rtsp") && scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QString();
    url.setScheme(scheme);
    url.setHost(file.valueAsString("vs_ip_address"));
    const int port = file.value("vs_port").toInt();
    if (port > 0 && port < 65536)
        url.setPort(port);
    url.setPath(file.valueAsString("ifn"));
    return url.isValid() ? url.toString() : QString();
}

QVariant OrvUGCListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const OrvDataStorageItem &item = m_items.at(index.row());
    OrvUgcModelSource *source = OrvUgcModelSource::instance();
    const OrvId id = idOf(item);
    const int state = source ? source->stateForId(id) : 5;
    switch (role) {
    case 0: return item.value("name");
    case 1: return item.value("id");
    case 2: return sizeString(item);
    case 3:
        if (state != 2)
            return QVariant();
        return QDateTime::fromSecsSinceEpoch(item.value("sDate").toLongLong());
    case 4: return item.value("description");
    case 5: return fileName(item);
    case 7: return accessUrl(item);
    case 8: return assetType(item);
    case 9: return item.value("status");
    case 10: return state == 1;
    case 11:
        if (state != 1 || !source)
            return QVariant();
        return source->progressForId(id) / 100.0;
    case 12: return item.value("logo");
    case 13: return state == 3 || state == 4;
    case 14: return state != 2 && state != 4;
    case 15: {
        const QString text = stateText(state);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case 16:
    case 17: {
        const int type = source ? source->ugcType(id) : 0;
        if (type == 0) {
            OrvSDP *client = OrvSDP::instance();
            if (!client)
                return QVariant();
            return role == 16 ? client->account().allQuota : client->account().usedQuota;
        }
        return role == 16 ? source->diskTotalQuota() : source->diskUsedQuota();
    }
    case 18: return source && source->ugcType(id) == 1;
    default: return QVariant();
    }
}

#include "moc_orvugclistmodel.cpp"
