#ifndef ORVMENUCONTROLLER_H
#define ORVMENUCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

class OrvActionItem;
class OrvListView;
class OrvMenuControllerModel;
class OrvMenuItem;
class OrvZuAlphaNumericKeyboardPanel;
class QModelIndex;
class QVariant;

// Shows a menu tree in a list view and walks it with the remote: OK (or
// Right) on a submenu's entry announces it (menuPrepareToActivated) and
// opens it when it has entries; OK on an editable entry opens the
// on-screen keyboard with its value and hands the typed text to the entry
// (textEntered); OK on any other enabled entry triggers it. Left and Back
// return from a submenu to its parent, the submenu's entry current, and
// tell the submenu it was left (menuDeactivated); on the menu the
// controller was given they are left to the view's owners. The rows show
// an entry's text (display role) and its value as text (roles 2 and 32);
// disabled entries are not enabled rows.
class OrvMenuController : public QObject
{
    Q_OBJECT
public:
    explicit OrvMenuController(QObject *parent = nullptr);
    ~OrvMenuController() override;

    // Not owned; the controller's model becomes the view's model.
    void setView(OrvListView *view);
    OrvListView *view() const;
    // The menu shown.
    OrvMenuItem *menuRoot() const;
    // Shows the menu from its first entry; the menu shown before is told
    // it was left.
    void setMenuRoot(OrvMenuItem *root);
    // Shows the menu of the tree that holds the submenu with that id, with
    // the submenu's entry current; the root itself when no submenu below it
    // has the id. Left and Back walk up to the root.
    void setMenuRootById(OrvMenuItem *root, const QVariant &id);
    // Null until an editable entry was opened.
    OrvZuAlphaNumericKeyboardPanel *keyboardPanel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(OrvMenuItem *menu, OrvActionItem *current);
    void leaveShownMenu();
    void activate(const QModelIndex &index);
    bool openSubmenu(OrvActionItem *action);
    bool goUp();
    void editAction(OrvActionItem *action);
    void finishEditing(const QString &text);
    void closeKeyboard();
    void keyboardClosed();

    OrvMenuControllerModel *m_model;
    QPointer<OrvListView> m_view;
    QPointer<OrvMenuItem> m_base;
    QPointer<OrvMenuItem> m_shown;
    QPointer<OrvActionItem> m_edited;
    QPointer<OrvZuAlphaNumericKeyboardPanel> m_keyboard;
};

#endif // ORVMENUCONTROLLER_H
