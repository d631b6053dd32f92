#ifndef ORVMENUITEM_H
#define ORVMENUITEM_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

class OrvActionItem;

// A node of a menu tree: a title, an id, and its entries in order, plain
// actions and the entries of its submenus. The menu controller emits
// menuPrepareToActivated() just before it opens the menu as a submenu and
// menuDeactivated() when the user leaves it.
class OrvMenuItem : public QObject
{
    Q_OBJECT
public:
    explicit OrvMenuItem(QObject *parent = nullptr);
    ~OrvMenuItem() override;

    QString title() const;
    // Also the text of its entry in the parent.
    void setTitle(const QString &title);
    QVariant id() const;
    void setId(const QVariant &id);

    // The menu takes an action without a parent; an action already in the
    // menu is not added twice.
    void addAction(OrvActionItem *action);
    // Adds the submenu's entry; a menu that already has a parent menu, or
    // this menu or one above it, is refused.
    void addMenu(OrvMenuItem *menu);
    QList<OrvActionItem *> actions() const;
    // Owned by the menu; carries the value shown beside the submenu's entry.
    OrvActionItem *menuAction() const;
    // The menu this one was added to; null for a root.
    OrvMenuItem *parentMenu() const;
    // This menu or the first one below it with the id; null when none has
    // it or the id is invalid.
    OrvMenuItem *findMenu(const QVariant &id);

Q_SIGNALS:
    void menuPrepareToActivated();
    void menuDeactivated();
    // Entries were added or removed.
    void entriesChanged();

private:
    void removeAction(QObject *action);

    OrvActionItem *m_menuAction;
    QList<OrvActionItem *> m_actions;
    QPointer<OrvMenuItem> m_parentMenu;
    QVariant m_id;
};

#endif // ORVMENUITEM_H
