#ifndef MENUITEMBASE_H
#define MENUITEMBASE_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace Zu {
class Validator;
}

class MenuItemBase;

// Told about every change of an item's children while the item hangs in a
// tree that has an observer (the settings model installs itself on its
// root), so that views holding indexes into the tree follow each rebuild.
class MenuItemTreeObserver
{
public:
    virtual ~MenuItemTreeObserver() = default;
    virtual void beginInsertChildren(MenuItemBase *parent, int first, int last) = 0;
    virtual void endInsertChildren() = 0;
    virtual void beginRemoveChildren(MenuItemBase *parent, int first, int last) = 0;
    virtual void endRemoveChildren() = 0;
};

// One entry of the settings tree: a plain object (no QObject) with a title,
// a value text, an id and its children, which it owns. Subclasses compute
// their value, accept a new one, hear changes announced elsewhere in the
// tree and rebuild their children. GUI thread only.
class MenuItemBase
{
public:
    enum Flag {
        PasswordInput = 1
    };

    enum MenuItemType {
        DataItemType = 0,
        ActionItemType = 1,
        SubmenuItemType = 2,
        CustomDataItemType = 3
    };

    enum NotificationEvent {
        VideoOutputChanged = 1,
        AspectRatioChanged = 2,
        OutputAspectRatioChanged = 3,
        ProfilesChanged = 4,
        LanguageChanged = 7,
        RfChannelChanged = 8
    };

    // The marks and switch words of value texts.
    static const QString Current;

    explicit MenuItemBase(const QString &title);
    MenuItemBase(const QString &title, const QVariant &id);
    MenuItemBase(const QString &title, const QVariant &id, MenuItemType type);
    // Deletes the children, depth first, then the validator.
    virtual ~MenuItemBase();

    // Invalid: the item is not edited by typing.
    virtual QVariant editValue() const;
    // The base stores the variant's text as the value.
    virtual bool setData(const QVariant &value);
    virtual QVariant data();
    virtual void onNotification(NotificationEvent event);
    virtual void prepareToRefresh();
    virtual void refresh();
    // False keeps the item from opening.
    virtual bool onActivate();
    virtual void onDeactivate();

    // Takes the item over and appends it.
    void appendRow(MenuItemBase *item);
    // The first child whose id equals the given one, converted to the
    // child id's type first (so "5" finds the id 5); -1 when none.
    int childRowById(const QVariant &id) const;
    // Deletes every child.
    void clearRows();
    int row() const;
    // prepareToRefresh() on every child, then refresh() on every child,
    // each pass over the list as it stood when the pass began.
    void refreshChildren();
    // Depth first, each item before its descendants.
    void notifyToChildren(NotificationEvent event);
    // From the topmost item down, so every item of the tree hears it.
    void notityToAll(NotificationEvent event);
    void setImage(const QString &image, const QString &selectedImage);

    // The observer of the tree this item hangs in (the topmost item's).
    MenuItemTreeObserver *treeObserver() const;
    void setTreeObserver(MenuItemTreeObserver *observer) { m_observer = observer; }

    QString title;
    QString value;
    QVariant id;
    QString image;
    QString selectedImage;
    MenuItemBase *parent = nullptr;
    QList<MenuItemBase *> children;
    int flags = 0;
    MenuItemType type = DataItemType;
    Zu::Validator *validator = nullptr; // owned
    int keyboardButtonGroups = -1;

private:
    MenuItemBase(const MenuItemBase &) = delete;
    MenuItemBase &operator=(const MenuItemBase &) = delete;

    MenuItemTreeObserver *m_observer = nullptr;
};

// Whose value whoever builds it sets; refuses every edit.
class SimpleMenuItem : public MenuItemBase
{
public:
    using MenuItemBase::MenuItemBase;
    bool setData(const QVariant &value) override;
};

// Takes the typed text as its value; the keyboard opens with the value.
class EditableSimpleMenuItem : public MenuItemBase
{
public:
    using MenuItemBase::MenuItemBase;
    QVariant editValue() const override;
};

// An on/off switch; its value is the on or the off name.
class SwitchMenuItem : public MenuItemBase
{
public:
    SwitchMenuItem(const QString &title, const QVariant &id);

    // Only a bool is taken.
    bool setData(const QVariant &value) override;
    QVariant data() override;
    // Stores the names, then shows the state under them.
    void setSwitchNames(const QString &onName, const QString &offName);

    QString onName = QStringLiteral("ON");
    QString offName = QStringLiteral("OFF");
    bool state = false;
};

#endif // MENUITEMBASE_H
