#ifndef ORVSUBWINDOWMANAGER_H
#define ORVSUBWINDOWMANAGER_H

#include <QtCore/QObject>

#include <memory>

class QWidget;
class OrvSubwindowManagerPrivate;

// Keeps, per sub-window (a widget whose window flags share a bit with
// Qt::SubWindow, dialogs included), the widget that should hold the focus
// in it, and gives the real focus only inside the topmost visible
// sub-window of the root window. A wish for a covered window is granted
// when notifySubwindowOrderChanged() finds it on top.
//
// With a root set, it also does what a window manager would: each window of
// the root (the root itself and the dialogs under it, pop-ups, tool tips and
// windows shown without activating aside) becomes the active window when
// the program shows it, and when the active one hides, the newest shown
// window still visible becomes active again. GUI thread only.
class OrvSubwindowManager : public QObject
{
    Q_OBJECT
public:
    static OrvSubwindowManager *instance();
    ~OrvSubwindowManager() override;

    // Watches the windows of the root from now on; a root already shown is
    // activated.
    void setRootWindow(QWidget *root);
    QWidget *rootWindow() const;
    // The last visible sub-window-like child of the root window (or of the
    // active window when no root is set); null when none.
    QWidget *activeSubwindow() const;

    void setFocus(QWidget *widget);
    static bool hasFocus(QWidget *widget);
    // Gives the focus to the saved widget of the topmost sub-window.
    void notifySubwindowOrderChanged();
    // The next show of the widget triggers one notifySubwindowOrderChanged().
    void watchForShow(QWidget *widget);

    // The sub-window a widget lives in (itself included), or null.
    static QWidget *subwindowOf(QWidget *widget);
    // The saved focus widget of a sub-window; null when none or destroyed.
    static QWidget *savedFocusWidget(QWidget *subwindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OrvSubwindowManager();
    std::unique_ptr<OrvSubwindowManagerPrivate> d;
};

void setFocusInSubWindow(QWidget *widget);
// Through the widget's sub-window, or directly where it stands in none (a
// module's own window), where the manager would leave the focus alone.
void setFocusInOwnWindow(QWidget *widget);
bool hasFocusInSubWindow(QWidget *widget);
void notifySubwindowOrderChanged();

#endif // ORVSUBWINDOWMANAGER_H
