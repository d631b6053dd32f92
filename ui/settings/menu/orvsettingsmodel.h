#ifndef ORVSETTINGSMODEL_H
#define ORVSETTINGSMODEL_H

#include "core/orvid.h"
#include "settings/menu/menuitembase.h"

#include <QtCore/QAbstractItemModel>

class OrvSDP;
class OrvSettingsModelPrivate;
class OrvZuAppConfig;
class OrvZuSettingsFacade;

// The settings menu as a one-column tree model over MenuItemBase items. The
// tree is built once, in the constructor, from the device, configuration
// and account as they are then; only the profile lists, the profile editor,
// the device information and the value lists are rebuilt later, and every
// rebuild reaches views as row removals and insertions. The view reads
// lastEditError() after a refused setData(). GUI thread only.
class OrvSettingsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles {
        SelectedImageRole = 540,
        IdRole = 541,
        EditValueRole = 542,
        PasswordModeRole = 543,
        KeyboardButtonGroupsRole = 544
    };

    // What the tree is built from. Null members are taken from the
    // application context when there is one: the platform client (else
    // OrvSDP::instance()), the feature switches (else made over OrvConfig,
    // the device and the client) and the settings facade (without one the
    // firmware notice reads off and output modes are marked from the device).
    struct Context
    {
        OrvSDP *sdp = nullptr;
        OrvZuAppConfig *appConfig = nullptr;
        OrvZuSettingsFacade *settings = nullptr;
    };

    OrvSettingsModel(QObject *parent, bool wirelessAvailable);
    OrvSettingsModel(const Context &context, QObject *parent, bool wirelessAvailable);
    ~OrvSettingsModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The role is not looked at: the item's validator, then the item.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The root for an invalid index.
    MenuItemBase *itemForIndex(const QModelIndex &index) const;
    QModelIndex indexFromItem(MenuItemBase *item) const;
    bool activate(const QModelIndex &index);
    void deactivate(const QModelIndex &index);
    // Takes the item over and inserts it below parent at row.
    void insertItem(MenuItemBase *parent, int row, MenuItemBase *item);
    void notify(MenuItemBase *item, MenuItemBase::NotificationEvent event);
    void refreshChildren(const QModelIndex &index);
    void setInternalDriveStatus(const QString &status);
    void setImageUrlPrefix(const QString &prefix);
    MenuItemBase *systemSettings() const;
    QString lastEditError() const;

Q_SIGNALS:
    void profileMenuRefreshed();

public Q_SLOTS:
    void updateProfileMenu();
    void onProfileRemoved(const OrvId &id);
    void onSocialNetworkDeactivated();

private:
    friend class OrvSettingsModelPrivate;
    OrvSettingsModelPrivate *d;
};

#endif // ORVSETTINGSMODEL_H
