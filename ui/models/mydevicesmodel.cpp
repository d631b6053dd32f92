#include "models/mydevicesmodel.h"

#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvmydevicesgroup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>

namespace Zu {

namespace {

int deviceKind(const Orv::GroupDevice &device)
{
    if (device.isIptvStb())
        return MyDevicesModel::IptvStbKind;
    if (device.isOttStb())
        return MyDevicesModel::OttStbKind;
    return MyDevicesModel::OtherDeviceKind;
}

} // namespace

MyDevicesModel::MyDevicesModel(ApplicationContext *context, QObject *parent) : QAbstractListModel(parent)
{
    DataModules *modules = context ? context->dataModules() : nullptr;
    m_group = modules ? modules->myDevicesGroup() : nullptr;
    if (m_group)
        connect(m_group.data(), &Orv::MyDevicesGroup::deviceListChanged, this, &MyDevicesModel::reload);
    reload();
}

MyDevicesModel::~MyDevicesModel() = default;

void MyDevicesModel::setInternetImagePrefix(const QString &prefix)
{
    if (m_internetPrefix == prefix)
        return;
    m_internetPrefix = prefix;
    reload();
}

QString MyDevicesModel::internetImagePrefix() const
{
    return m_internetPrefix;
}

void MyDevicesModel::setLocalImagePrefix(const QString &prefix)
{
    m_localPrefix = prefix;
}

QString MyDevicesModel::localImagePrefix() const
{
    return m_localPrefix;
}

void MyDevicesModel::addFixedItem(const QString &text, int type, const QString &image)
{
    Row row;
    row.insert(TextRole, text);
    row.insert(TypeRole, type);
    row.insert(ImageRole, image + QStringLiteral(".png"));
    row.insert(SelectedImageRole, image + QStringLiteral("_selected.png"));
    row.insert(IsDeviceRole, false);
    const int at = int(m_fixed.size());
    beginInsertRows(QModelIndex(), at, at);
    m_fixed.append(row);
    endInsertRows();
}

int MyDevicesModel::fixedItemCount() const
{
    return int(m_fixed.size());
}

int MyDevicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fixed.size() + m_devices.size());
}

QVariant MyDevicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    if (row < m_fixed.size()) {
        const QVariant value = m_fixed.at(row).value(role);
        // Fixed texts are translation ids, translated when read.
        if (role == TextRole)
            return QCoreApplication::translate("Zu::MyDevicesModel", value.toString().toUtf8().constData());
        return value;
    }
    return m_devices.at(row - m_fixed.size()).value(role);
}

void MyDevicesModel::reload()
{
    QList<Row> devices;
    const int count = m_group ? m_group->devicesCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Orv::GroupDevice *device = m_group->deviceAt(i);
        if (!device)
            continue;
        QVariantList actions;
        for (Orv::GroupDevice::Action action : device->availableActions())
            actions << int(action);
        const bool mine = device->isMyStb();
        // The platform's type names one picture: encoded, it stays one file name.
        const QString picture = m_internetPrefix
            + QString::fromLatin1(QUrl::toPercentEncoding(device->deviceType.toLower())) + QStringLiteral(".png");
        Row values;
        values.insert(TextRole, mine ? device->terminalName + QStringLiteral(" *") : device->terminalName);
        values.insert(ImageRole, picture);
        values.insert(SelectedImageRole, picture);
        values.insert(TypeRole, deviceKind(*device));
        values.insert(IsDeviceRole, true);
        values.insert(ActionsRole, actions);
        values.insert(HasActionsRole, !actions.isEmpty());
        values.insert(UidRole, device->UID);
        values.insert(IsMyStbRole, mine);
        devices << values;
    }
    beginResetModel();
    m_devices = devices;
    endResetModel();
}

} // namespace Zu

#include "moc_mydevicesmodel.cpp"
