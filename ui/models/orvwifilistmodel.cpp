#include "models/orvwifilistmodel.h"

#include <QtCore/QEvent>

#include <cmath>

namespace {

const QString KeyField = QStringLiteral("ssid");

bool containsSsid(const QList<OrvDataStorageItem> &items, const QString &ssid)
{
    for (const OrvDataStorageItem &item : items) {
        if (item.valueAsString("ssid") == ssid)
            return true;
    }
    return false;
}

} // namespace

OrvWifiListModel::OrvWifiListModel(QObject *parent) : OrvDataStorageItemModel(parent)
{ }

OrvWifiListModel::~OrvWifiListModel() = default;

int OrvWifiListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant OrvWifiListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const OrvDataStorageItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QString ssid = item.valueAsString("ssid");
        if (index.row() != rowCount() - 1)
            return ssid;
        const QByteArray source = ssid.toUtf8();
        return tr(source.constData());
    }
    case Qt::DecorationRole:
        if (item.valueAsBool("isHidden"))
            return QVariant();
        return imageForSignal(item.valueAsInt("signalLevel"));
    case Qt::CheckStateRole: return item.value("isActive");
    case 32: return item.valueAsBool("isLocked");
    case 33: return item.value("identifier");
    case 34: return item.value("authType");
    case 35: return item.value("bssid");
    case 36: return iconForItem(item, false);
    case 37: return iconForItem(item, true);
    case 38: return item.value("password");
    case 39: return item.value("isHidden");
    case 40: return item.value("isConfigured");
    case 41: return item.valueAsInt("signalLevel");
    default: return QVariant();
    }
}

bool OrvWifiListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    OrvDataStorageItem item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (item.valueAsString("ssid") == value.toString())
            return false;
        item.insert("ssid", value.toString());
        break;
    case Qt::CheckStateRole:
        if (item.valueAsBool("isActive") == value.toBool())
            return false;
        setActiveItem(index.row());
        break;
    case 34:
        if (item.valueAsInt("authType") == value.toInt())
            return false;
        item.insert("authType", value.toInt());
        break;
    case 38:
        if (item.valueAsString("password") == value.toString())
            return false;
        item.insert("password", value.toString());
        break;
    case 40:
        if (item.valueAsBool("isConfigured") == value.toBool())
            return false;
        item.insert("isConfigured", value.toBool());
        break;
    default: return false;
    }
    emitAllDataChanged();
    return true;
}

void OrvWifiListModel::setItems(const QList<OrvDataStorageItem> &items)
{
    const auto fill = [this, &items] {
        m_items.clear();
        for (const OrvDataStorageItem &item : items) {
            if (!containsSsid(m_items, item.valueAsString("ssid")))
                m_items.append(item);
        }
    };
    if (m_items.size() == 1 && items.size() != 1) {
        beginResetModel();
        fill();
        endResetModel();
        return;
    }
    beginUpdateData(KeyField, &m_items);
    fill();
    endUpdateData();
}

void OrvWifiListModel::insertRow(int row, const OrvDataStorageItem &item)
{
    insertRows(row, QList<OrvDataStorageItem>{item});
}

bool OrvWifiListModel::insertRows(int row, const QList<OrvDataStorageItem> &items)
{
    if (items.isEmpty())
        return false;
    row = qBound(0, row, int(m_items.size()));
    beginUpdateData(KeyField, &m_items);
    for (int i = 0; i < items.size(); ++i)
        m_items.insert(row + i, items.at(i));
    endUpdateData();
    return true;
}

void OrvWifiListModel::setActiveItem(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    for (OrvDataStorageItem &item : m_items)
        item.insert("isActive", false);
    m_items[row].insert("isActive", true);
}

QModelIndex OrvWifiListModel::checkedIndex() const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).valueAsBool("isActive"))
            return index(row, 0);
    }
    return QModelIndex();
}

OrvDataStorageItem OrvWifiListModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return OrvDataStorageItem();
    return m_items.at(index.row());
}

QString OrvWifiListModel::iconPath() const
{
    return m_iconPath;
}

void OrvWifiListModel::setIconPath(const QString &path)
{
    m_iconPath = path;
}

QString OrvWifiListModel::signalImagePath() const
{
    return m_signalImagePath;
}

void OrvWifiListModel::setSignalImagePath(const QString &path)
{
    m_signalImagePath = path;
}

QString OrvWifiListModel::imageForSignal(int level) const
{
    const int step = int(std::ceil(float(level) / 25.0f));
    return m_signalImagePath.arg(step);
}

QString OrvWifiListModel::iconForItem(const OrvDataStorageItem &item, bool offSet) const
{
    QString state = offSet ? QStringLiteral("off") : QStringLiteral("on");
    if (!item.valueAsBool("isActive"))
        state.prepend(QStringLiteral("empty_"));
    return m_iconPath.arg(state);
}

void OrvWifiListModel::customEvent(QEvent *event)
{
    if (event->type() == QEvent::User)
        emitAllDataChanged();
}

void OrvWifiListModel::emitAllDataChanged()
{
    if (m_items.isEmpty())
        return;
    Q_EMIT dataChanged(index(0, 0), index(int(m_items.size()) - 1, 0));
}

#include "moc_orvwifilistmodel.cpp"
