#include "settings/menu/menuitembase.h"

#include "settings/system/validator.h"

const QString MenuItemBase::Current = QStringLiteral("CURRENT");

MenuItemBase::MenuItemBase(const QString &title) : title(title) { }

MenuItemBase::MenuItemBase(const QString &title, const QVariant &id) : title(title), id(id) { }

MenuItemBase::MenuItemBase(const QString &title, const QVariant &id, MenuItemType type) : title(title), id(id), type(type) { }

MenuItemBase::~MenuItemBase()
{
    qDeleteAll(children);
    children.clear();
    delete validator;
}

QVariant MenuItemBase::editValue() const
{
    return QVariant();
}

bool MenuItemBase::setData(const QVariant &newValue)
{
    value = newValue.toString();
    return true;
}

QVariant MenuItemBase::data()
{
    return value;
}

void MenuItemBase::onNotification(NotificationEvent) { }

void MenuItemBase::prepareToRefresh() { }

void MenuItemBase::refresh() { }

bool MenuItemBase::onActivate()
{
    return true;
}

void MenuItemBase::onDeactivate() { }

MenuItemTreeObserver *MenuItemBase::treeObserver() const
{
    const MenuItemBase *top = this;
    while (top->parent)
        top = top->parent;
    return top->m_observer;
}

void MenuItemBase::appendRow(MenuItemBase *item)
{
    if (!item)
        return;
    MenuItemTreeObserver *observer = treeObserver();
    const int row = int(children.size());
    if (observer)
        observer->beginInsertChildren(this, row, row);
    item->parent = this;
    children.append(item);
    if (observer)
        observer->endInsertChildren();
}

int MenuItemBase::childRowById(const QVariant &wanted) const
{
    for (int row = 0; row < children.size(); ++row) {
        const QVariant &candidate = children.at(row)->id;
        if (!candidate.isValid() || !wanted.isValid())
            continue;
        QVariant converted = wanted;
        if (converted.metaType() != candidate.metaType() && !converted.convert(candidate.metaType()))
            continue;
        if (converted == candidate)
            return row;
    }
    return -1;
}

void MenuItemBase::clearRows()
{
    if (children.isEmpty())
        return;
    MenuItemTreeObserver *observer = treeObserver();
    if (observer)
        observer->beginRemoveChildren(this, 0, int(children.size()) - 1);
    const QList<MenuItemBase *> gone = children;
    children.clear();
    qDeleteAll(gone);
    if (observer)
        observer->endRemoveChildren();
}

int MenuItemBase::row() const
{
    return parent ? int(parent->children.indexOf(const_cast<MenuItemBase *>(this))) : -1;
}

void MenuItemBase::refreshChildren()
{
    const QList<MenuItemBase *> preparing = children;
    for (MenuItemBase *child : preparing)
        child->prepareToRefresh();
    const QList<MenuItemBase *> refreshing = children;
    for (MenuItemBase *child : refreshing)
        child->refresh();
}

void MenuItemBase::notifyToChildren(NotificationEvent event)
{
    // A child may rebuild its own children on hearing the event; the list
    // of this level stays as it was.
    const QList<MenuItemBase *> hearing = children;
    for (MenuItemBase *child : hearing) {
        child->onNotification(event);
        child->notifyToChildren(event);
    }
}

void MenuItemBase::notityToAll(NotificationEvent event)
{
    MenuItemBase *top = this;
    while (top->parent)
        top = top->parent;
    top->notifyToChildren(event);
}

void MenuItemBase::setImage(const QString &newImage, const QString &newSelectedImage)
{
    image = newImage;
    selectedImage = newSelectedImage;
}

bool SimpleMenuItem::setData(const QVariant &)
{
    return false;
}

QVariant EditableSimpleMenuItem::editValue() const
{
    return value;
}

SwitchMenuItem::SwitchMenuItem(const QString &title, const QVariant &id) : MenuItemBase(title, id) { }

bool SwitchMenuItem::setData(const QVariant &newValue)
{
    if (newValue.metaType().id() != QMetaType::Bool)
        return false;
    state = newValue.toBool();
    value = state ? onName : offName;
    return true;
}

QVariant SwitchMenuItem::data()
{
    return state;
}

void SwitchMenuItem::setSwitchNames(const QString &on, const QString &off)
{
    onName = on;
    offName = off;
    setData(state);
}
