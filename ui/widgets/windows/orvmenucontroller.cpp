#include "orvmenucontroller.h"

#include "core/orvkeycodes.h"
#include "orvactionitem.h"
#include "orvmenuitem.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"

#include <QtCore/QAbstractListModel>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

// The entries of the menu shown, one row each.
class OrvMenuControllerModel : public QAbstractListModel
{
public:
    explicit OrvMenuControllerModel(QObject *parent) : QAbstractListModel(parent) { }

    OrvMenuItem *menu() const { return m_menu; }

    void setMenu(OrvMenuItem *menu)
    {
        beginResetModel();
        unwatch();
        m_menu = menu;
        m_actions = menu ? menu->actions() : QList<OrvActionItem *>();
        watch();
        endResetModel();
    }

    OrvActionItem *action(const QModelIndex &index) const
    {
        if (!index.isValid() || index.model() != this || index.row() >= m_actions.size())
            return nullptr;
        return m_actions.at(index.row());
    }

    QModelIndex indexOf(OrvActionItem *action) const
    {
        const int row = m_actions.indexOf(action);
        return row < 0 ? QModelIndex() : index(row, 0);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_actions.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const OrvActionItem *entry = action(index);
        if (!entry)
            return QVariant();
        switch (role) {
        case Qt::DisplayRole: return entry->text();
        case Qt::EditRole:
        case Qt::UserRole: return entry->data().toString();
        default: return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const OrvActionItem *entry = action(index);
        if (!entry)
            return Qt::NoItemFlags;
        return entry->isEnabled() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    void watch()
    {
        OrvMenuItem *menu = m_menu;
        if (!menu)
            return;
        connect(menu, &OrvMenuItem::entriesChanged, this, [this] { setMenu(m_menu); });
        connect(menu, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_menu = nullptr;
            m_actions.clear();
            endResetModel();
        });
        for (OrvActionItem *entry : std::as_const(m_actions)) {
            connect(entry, &OrvActionItem::changed, this, [this, entry] {
                const QModelIndex at = indexOf(entry);
                if (at.isValid())
                    Q_EMIT dataChanged(at, at);
            });
        }
    }

    void unwatch()
    {
        if (m_menu)
            disconnect(m_menu.data(), nullptr, this, nullptr);
        for (OrvActionItem *entry : std::as_const(m_actions))
            disconnect(entry, nullptr, this, nullptr);
    }

    QPointer<OrvMenuItem> m_menu;
    QList<OrvActionItem *> m_actions;
};

OrvMenuController::OrvMenuController(QObject *parent)
    : QObject(parent)
    , m_model(new OrvMenuControllerModel(this))
{
}

OrvMenuController::~OrvMenuController()
{
    delete m_keyboard.data();
}

void OrvMenuController::setView(OrvListView *view)
{
    if (m_view == view)
        return;
    if (m_view) {
        m_view->removeEventFilter(this);
        if (m_view->model() == m_model)
            m_view->setModel(nullptr);
    }
    m_view = view;
    if (!m_view)
        return;
    m_view->setModel(m_model);
    m_view->installEventFilter(this);
    if (m_model->rowCount() > 0)
        m_view->setCurrentIndex(m_model->index(0, 0));
}

OrvListView *OrvMenuController::view() const
{
    return m_view;
}

OrvMenuItem *OrvMenuController::menuRoot() const
{
    return m_shown;
}

void OrvMenuController::setMenuRoot(OrvMenuItem *root)
{
    if (root != m_shown)
        leaveShownMenu();
    m_base = root;
    show(root, nullptr);
}

void OrvMenuController::setMenuRootById(OrvMenuItem *root, const QVariant &id)
{
    OrvMenuItem *target = root ? root->findMenu(id) : nullptr;
    if (!target || target == root || !target->parentMenu()) {
        setMenuRoot(root);
        return;
    }
    if (target->parentMenu() != m_shown)
        leaveShownMenu();
    m_base = root;
    show(target->parentMenu(), target->menuAction());
}

OrvZuAlphaNumericKeyboardPanel *OrvMenuController::keyboardPanel() const
{
    return m_keyboard;
}

void OrvMenuController::show(OrvMenuItem *menu, OrvActionItem *current)
{
    closeKeyboard();
    m_shown = menu;
    m_model->setMenu(menu);
    if (!m_view || m_model->rowCount() == 0)
        return;
    QModelIndex index = m_model->indexOf(current);
    if (!index.isValid())
        index = m_model->index(0, 0);
    m_view->setCurrentIndex(index);
}

void OrvMenuController::leaveShownMenu()
{
    closeKeyboard();
    if (OrvMenuItem *left = m_shown) {
        m_shown = nullptr;
        Q_EMIT left->menuDeactivated();
    }
}

bool OrvMenuController::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the list is destroyed it is no list any more,
    // and the pointer must not be cast to one.
    if (event->type() == QEvent::KeyPress && watched == m_view.data()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            activate(m_view->currentIndex());
            return true;
        case Qt::Key_Right:
            return openSubmenu(m_model->action(m_view->currentIndex()));
        case Qt::Key_Left:
        case Orv::Key_Back:
            if (goUp())
                return true;
            // On the menu given the key goes past the list to the screen.
            event->ignore();
            return true;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OrvMenuController::activate(const QModelIndex &index)
{
    OrvActionItem *action = m_model->action(index);
    if (!action || !action->isEnabled())
        return;
    if (action->menu())
        openSubmenu(action);
    else if (action->isEditable())
        editAction(action);
    else
        action->trigger();
}

bool OrvMenuController::openSubmenu(OrvActionItem *action)
{
    if (!action || !action->isEnabled() || !action->menu())
        return false;
    const QPointer<OrvMenuItem> submenu = action->menu();
    const QPointer<OrvMenuItem> shownBefore = m_shown;
    const QPointer<OrvMenuController> self(this);
    Q_EMIT submenu->menuPrepareToActivated();
    // Whoever listened may have shown another menu, or ended it all.
    if (!self || !submenu || m_shown != shownBefore)
        return true;
    // An empty submenu stands for a choice, made by its listeners.
    if (!submenu->actions().isEmpty())
        show(submenu, nullptr);
    return true;
}

bool OrvMenuController::goUp()
{
    OrvMenuItem *shown = m_shown;
    if (!shown || shown == m_base || !shown->parentMenu())
        return false;
    // Only within the tree the controller was given.
    bool insideBase = false;
    for (OrvMenuItem *above = shown->parentMenu(); above; above = above->parentMenu())
        insideBase = insideBase || above == m_base;
    if (!insideBase)
        return false;
    OrvMenuItem *parent = shown->parentMenu();
    leaveShownMenu();
    show(parent, shown->menuAction());
    return true;
}

void OrvMenuController::editAction(OrvActionItem *action)
{
    QWidget *host = m_view ? m_view->window() : nullptr;
    if (!host)
        return;
    if (m_keyboard && m_keyboard->parentWidget() != host)
        delete m_keyboard.data();
    if (!m_keyboard) {
        m_keyboard = new OrvZuAlphaNumericKeyboardPanel(host);
        m_keyboard->setObjectName(QStringLiteral("OrvMenuController_Keyboard"));
        connect(m_keyboard, &OrvZuAlphaNumericKeyboardPanel::inputFinished, this, &OrvMenuController::finishEditing);
        connect(m_keyboard, &OrvZuAlphaNumericKeyboardPanel::closed, this, &OrvMenuController::keyboardClosed);
    }
    m_edited = action;
    m_keyboard->setTitleText(action->text());
    m_keyboard->setText(action->data().toString());
    m_keyboard->open();
}

void OrvMenuController::finishEditing(const QString &text)
{
    const QPointer<OrvActionItem> edited = m_edited;
    closeKeyboard();
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
    if (edited)
        edited->enterText(text);
}

void OrvMenuController::closeKeyboard()
{
    m_edited.clear();
    if (!m_keyboard || m_keyboard->isHidden())
        return;
    const bool hadFocus = m_keyboard->isAncestorOf(QApplication::focusWidget());
    m_keyboard->hide();
    if (hadFocus && m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

void OrvMenuController::keyboardClosed()
{
    m_edited.clear();
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

#include "moc_orvmenucontroller.cpp"
