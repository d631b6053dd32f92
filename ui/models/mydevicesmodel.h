#ifndef ZU_MYDEVICESMODEL_H
#define ZU_MYDEVICESMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace Orv {
class MyDevicesGroup;
}

namespace Zu {

class ApplicationContext;

// The account's device group as a list: first the fixed rows (entries of the
// screen, such as a promotion), then one row per group device. The device
// rows are a copy taken whenever the group announces a change, so a load in
// progress never changes them unannounced. Device names and types come from
// the platform: names are shown as text, a type only ever names one picture
// file. Fixed texts are translation ids (context "Zu::MyDevicesModel").
// GUI thread only.
class MyDevicesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        TextRole = Qt::DisplayRole,     // 0: fixed text, or the device name (" *" for this device)
        ImageRole = Qt::DecorationRole, // 1
        TypeRole = 32,                  // fixed row's type, or the device kind
        SelectedImageRole = 540,
        IsDeviceRole = 541,
        ActionsRole = 542,    // QVariantList of action ids
        HasActionsRole = 543,
        UidRole = 544,
        IsMyStbRole = 545
    };
    enum DeviceKind {
        IptvStbKind = 1,
        OttStbKind = 2,
        OtherDeviceKind = 3
    };

    // The group is the context's; none without a context or its data.
    explicit MyDevicesModel(ApplicationContext *context, QObject *parent = nullptr);
    ~MyDevicesModel() override;

    void setInternetImagePrefix(const QString &prefix);
    QString internetImagePrefix() const;
    void setLocalImagePrefix(const QString &prefix);
    QString localImagePrefix() const;

    // The image gets ".png" (role 1) and "_selected.png" (role 540).
    void addFixedItem(const QString &text, int type, const QString &image);
    int fixedItemCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    using Row = QMap<int, QVariant>;
    void reload();

    QPointer<Orv::MyDevicesGroup> m_group;
    QString m_internetPrefix;
    QString m_localPrefix;
    QList<Row> m_fixed;
    QList<Row> m_devices;
};

} // namespace Zu

#endif // ZU_MYDEVICESMODEL_H
