#include "orvmenuitem.h"

#include "orvactionitem.h"

OrvMenuItem::OrvMenuItem(QObject *parent)
    : QObject(parent)
    , m_menuAction(new OrvActionItem(this))
{
    m_menuAction->m_menu = this;
}

OrvMenuItem::~OrvMenuItem()
{
    // Entries owned elsewhere must not call back into a dead menu.
    for (OrvActionItem *action : std::as_const(m_actions))
        disconnect(action, nullptr, this, nullptr);
}

QString OrvMenuItem::title() const
{
    return m_menuAction->text();
}

void OrvMenuItem::setTitle(const QString &title)
{
    m_menuAction->setText(title);
}

QVariant OrvMenuItem::id() const
{
    return m_id;
}

void OrvMenuItem::setId(const QVariant &id)
{
    m_id = id;
}

void OrvMenuItem::addAction(OrvActionItem *action)
{
    if (!action || m_actions.contains(action))
        return;
    if (!action->parent())
        action->setParent(this);
    m_actions.append(action);
    connect(action, &QObject::destroyed, this, &OrvMenuItem::removeAction);
    Q_EMIT entriesChanged();
}

void OrvMenuItem::addMenu(OrvMenuItem *menu)
{
    if (!menu || menu->m_parentMenu)
        return;
    for (OrvMenuItem *above = this; above; above = above->m_parentMenu) {
        if (above == menu)
            return;
    }
    menu->m_parentMenu = this;
    if (!menu->parent())
        menu->setParent(this);
    addAction(menu->m_menuAction);
}

QList<OrvActionItem *> OrvMenuItem::actions() const
{
    return m_actions;
}

OrvActionItem *OrvMenuItem::menuAction() const
{
    return m_menuAction;
}

OrvMenuItem *OrvMenuItem::parentMenu() const
{
    return m_parentMenu;
}

OrvMenuItem *OrvMenuItem::findMenu(const QVariant &id)
{
    if (!id.isValid())
        return nullptr;
    if (m_id.isValid() && m_id == id)
        return this;
    for (OrvActionItem *action : std::as_const(m_actions)) {
        if (OrvMenuItem *sub = action->menu()) {
            if (OrvMenuItem *found = sub->findMenu(id))
                return found;
        }
    }
    return nullptr;
}

void OrvMenuItem::removeAction(QObject *action)
{
    // Only the address is compared: the action is being destroyed.
    const auto removed = m_actions.removeIf([action](OrvActionItem *entry) { return entry == action; });
    if (removed > 0)
        Q_EMIT entriesChanged();
}

#include "moc_orvmenuitem.cpp"
