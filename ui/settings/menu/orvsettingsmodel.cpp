#include "settings/menu/orvsettingsmodel.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "models/orvsocialmodelsource.h"
#include "platform/client/orvsdp.h"
#include "settings/menu/devicemenuitems.h"
#include "settings/menu/orvsettingsmodel_p.h"
#include "settings/menu/profilemenuitems.h"
#include "settings/system/validator.h"

#include <QtCore/QCoreApplication>

namespace {

OrvSettingsModel::Context settingsModelContext(const OrvSettingsModel::Context &given)
{
    OrvSettingsModel::Context context = given;
    Zu::ApplicationContext *app = appContext();
    if (!context.sdp)
        context.sdp = app ? app->sdp() : OrvSDP::instance();
    if (!context.appConfig && app)
        context.appConfig = app->config();
    if (!context.settings && app)
        context.settings = app->settingsFacade();
    return context;
}

// The value role the list renders draw ("value", role 32).
const int SettingsModelValueRole = 32;

QString settingsModelTranslated(const QString &text)
{
    return QCoreApplication::translate("OrvSettingsModel", text.toUtf8().constData());
}

} // namespace

OrvSettingsModelPrivate::OrvSettingsModelPrivate(OrvSettingsModel *model, const OrvSettingsModel::Context &context)
    : q(model)
    , sdp(context.sdp)
    , root(new MenuItemBase(QString()))
    , appConfig(context.appConfig)
    , settings(context.settings)
{
    if (!appConfig) {
        ownAppConfig.reset(new OrvZuAppConfig(OrvConfig::instance(), OrvStb::instance(), sdp));
        appConfig = ownAppConfig.get();
    }
}

OrvSettingsModelPrivate::~OrvSettingsModelPrivate()
{
    root->setTreeObserver(nullptr);
    delete root;
}

void OrvSettingsModelPrivate::beginInsertChildren(MenuItemBase *parent, int first, int last)
{
    q->beginInsertRows(q->indexFromItem(parent), first, last);
}

void OrvSettingsModelPrivate::endInsertChildren()
{
    q->endInsertRows();
}

void OrvSettingsModelPrivate::beginRemoveChildren(MenuItemBase *parent, int first, int last)
{
    q->beginRemoveRows(q->indexFromItem(parent), first, last);
}

void OrvSettingsModelPrivate::endRemoveChildren()
{
    q->endRemoveRows();
}

bool OrvSettingsModelPrivate::boxSupportsHD() const
{
    OrvStb *stb = OrvStb::instance();
    const unsigned board = stb ? stb->boardType() : 1;
    return board != 10 && board != 11 && board != 15;
}

bool OrvSettingsModelPrivate::externalIrdaSupports() const
{
    OrvStb *stb = OrvStb::instance();
    return stb && stb->externalInfraredState() != 0;
}

OrvSettingsModel::OrvSettingsModel(QObject *parent, bool wirelessAvailable)
    : OrvSettingsModel(Context(), parent, wirelessAvailable)
{ }

OrvSettingsModel::OrvSettingsModel(const Context &context, QObject *parent, bool wirelessAvailable)
    : QAbstractItemModel(parent)
    , d(new OrvSettingsModelPrivate(this, settingsModelContext(context)))
{
    if (OrvUserProfileEngine *engine = OrvUserProfileEngine::instance()) {
        connect(engine, &OrvUserProfileEngine::profilesUpdated, this, &OrvSettingsModel::updateProfileMenu);
        connect(engine, &OrvUserProfileEngine::profileRemoved, this, &OrvSettingsModel::onProfileRemoved);
    }
    if (OrvSocialModelSource *social = OrvSocialModelSource::instance())
        connect(social, &OrvSocialModelSource::deactivationFinished, this, &OrvSettingsModel::onSocialNetworkDeactivated);
    d->init(wirelessAvailable);
    // From here on every change of the tree's rows reaches the views.
    d->root->setTreeObserver(d);
}

OrvSettingsModel::~OrvSettingsModel()
{
    delete d;
}

QModelIndex OrvSettingsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || !hasIndex(row, column, parent))
        return QModelIndex();
    MenuItemBase *parentItem = itemForIndex(parent);
    if (row >= parentItem->children.size())
        return QModelIndex();
    return createIndex(row, 0, parentItem->children.at(row));
}

QModelIndex OrvSettingsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    MenuItemBase *item = itemForIndex(child);
    MenuItemBase *parentItem = item->parent;
    if (!parentItem || parentItem == d->root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int OrvSettingsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return int(itemForIndex(parent)->children.size());
}

int OrvSettingsModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant OrvSettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    MenuItemBase *item = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
        return settingsModelTranslated(item->title);
    case Qt::DecorationRole:
        return QString(d->imageUrlPrefix + item->image);
    // The renders read the value as role 32; Qt::UserRole is kept for callers.
    case SettingsModelValueRole:
    case Qt::UserRole:
        if (item->type == MenuItemBase::CustomDataItemType) {
            bool isNumber = false;
            const int id = item->id.toInt(&isNumber);
            if (isNumber && id == 32)
                return convertIntSizeToText(Helpers::internalDiskTotalSize(), true);
            if (isNumber && id == 33)
                return convertIntSizeToText(Helpers::internalDiskUsedSize(), true);
        }
        return settingsModelTranslated(item->value);
    case SelectedImageRole:
        return QString(d->imageUrlPrefix + item->selectedImage);
    case IdRole:
        return item->id;
    case EditValueRole:
        return item->editValue();
    case PasswordModeRole:
        return int(item->flags & MenuItemBase::PasswordInput);
    case KeyboardButtonGroupsRole:
        return uint(item->keyboardButtonGroups);
    default:
        return QVariant();
    }
}

bool OrvSettingsModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!index.isValid())
        return false;
    MenuItemBase *item = itemForIndex(index);
    if (item->validator && !item->validator->validate(value.toString())) {
        d->lastEditError = item->validator->errorMessage();
        return false;
    }
    return item->setData(value);
}

bool OrvSettingsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    MenuItemBase *parentItem = itemForIndex(parent);
    if (row < 0 || count <= 0 || row + count > parentItem->children.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        delete parentItem->children.takeAt(row);
    endRemoveRows();
    return true;
}

MenuItemBase *OrvSettingsModel::itemForIndex(const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        return d->root;
    return static_cast<MenuItemBase *>(index.internalPointer());
}

QModelIndex OrvSettingsModel::indexFromItem(MenuItemBase *item) const
{
    if (!item || !item->parent)
        return QModelIndex();
    return createIndex(item->row(), 0, item);
}

bool OrvSettingsModel::activate(const QModelIndex &index)
{
    MenuItemBase *item = itemForIndex(index);
    if (!item->onActivate()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << "Settings item" << item->title << "couldn't be activated"; // the log quotes the title
        return false;
    }
    return true;
}

void OrvSettingsModel::deactivate(const QModelIndex &index)
{
    itemForIndex(index)->onDeactivate();
}

void OrvSettingsModel::insertItem(MenuItemBase *parent, int row, MenuItemBase *item)
{
    if (!parent || !item)
        return;
    row = qBound(0, row, int(parent->children.size()));
    beginInsertRows(indexFromItem(parent), row, row);
    item->parent = parent;
    parent->children.insert(row, item);
    endInsertRows();
}

void OrvSettingsModel::notify(MenuItemBase *item, MenuItemBase::NotificationEvent event)
{
    if (!item)
        return;
    item->notifyToChildren(event);
    const int lastRow = rowCount() - 1;
    if (lastRow < 0)
        return;
    Q_EMIT dataChanged(index(0, 0), index(lastRow, columnCount() - 1));
}

void OrvSettingsModel::refreshChildren(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    itemForIndex(index)->refreshChildren();
}

void OrvSettingsModel::setInternalDriveStatus(const QString &status)
{
    if (d->hddStatusItem)
        d->hddStatusItem->setCurrentOperation(status);
}

void OrvSettingsModel::setImageUrlPrefix(const QString &prefix)
{
    d->imageUrlPrefix = prefix;
}

MenuItemBase *OrvSettingsModel::systemSettings() const
{
    return d->systemSettingsItem;
}

QString OrvSettingsModel::lastEditError() const
{
    return d->lastEditError;
}

void OrvSettingsModel::updateProfileMenu()
{
    if (d->profileChangeMenu)
        d->profileChangeMenu->refresh();
    if (d->profileEditMenu)
        d->profileEditMenu->refresh();
    if (d->removeProfileMenu)
        d->removeProfileMenu->refresh();
    if (d->languageMenu)
        d->languageMenu->refresh();
    Q_EMIT profileMenuRefreshed();
}

void OrvSettingsModel::onProfileRemoved(const OrvId &id)
{
    if (rowCount() == 0)
        return;
    // Exact: "REMOVE_PROFILE?id=1" must not find the entry of profile 12.
    const QModelIndexList found =
        match(index(0, 0), IdRole, QStringLiteral("REMOVE_PROFILE?id=%1").arg(id.toString()), 1,
              Qt::MatchExactly | Qt::MatchWrap | Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    const QModelIndex entry = found.first();
    removeRows(entry.row(), 1, entry.parent());
}

void OrvSettingsModel::onSocialNetworkDeactivated()
{
    if (d->socialAccountMenu)
        d->socialAccountMenu->refreshChildren();
}

#include "moc_orvsettingsmodel.cpp"
