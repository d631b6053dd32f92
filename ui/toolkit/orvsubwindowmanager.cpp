#include "toolkit/orvsubwindowmanager.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QShowEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

const char FocusProperty[] = "subwindow_focus_widget";

OrvLogMessage info()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Gui);
    message << "SUBWINDOW_MANAGER:";
    return message;
}

QString describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("QObject(0x0)");
    return QStringLiteral("%1(0x%2, name = \"%3\")")
        .arg(QLatin1String(object->metaObject()->className()))
        .arg(quintptr(object), 0, 16)
        .arg(object->objectName());
}

bool isSubwindowLike(const QWidget *widget)
{
    return (int(widget->windowFlags()) & int(Qt::SubWindow)) != 0;
}

void giveFocus(QWidget *widget)
{
    if (widget->hasFocus())
        return;
    widget->setFocus(Qt::OtherFocusReason);
    info() << "focus was set to" << describe(widget);
}

} // namespace

class OrvSubwindowManagerPrivate
{
public:
    // A window of the program that takes the keys when shown: the root or
    // a window under it, neither a pop-up nor one the window system is told
    // to leave alone.
    bool takesActivation(const QWidget *widget) const
    {
        if (!root || !widget->isWindow() || widget->testAttribute(Qt::WA_ShowWithoutActivating)
            || widget->testAttribute(Qt::WA_DontShowOnScreen))
            return false;
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;
        const Qt::WindowFlags flags = widget->windowFlags();
        if (flags & (Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput))
            return false;
        for (const QWidget *w = widget; w; w = w->parentWidget()) {
            if (w == root)
                return true;
        }
        return false;
    }

    // The newest shown window still visible, else the root; null when none
    // is visible.
    QWidget *windowToActivate() const
    {
        for (auto it = shownWindows.crbegin(); it != shownWindows.crend(); ++it) {
            if (*it && (*it)->isVisible())
                return *it;
        }
        return root && root->isVisible() ? root.data() : nullptr;
    }

    // Without a window manager nothing activates a shown window, and a
    // closed one leaves no window active, or the hidden one itself: no
    // widget would have the focus. The program activates its windows.
    void windowShown(QWidget *window)
    {
        shownWindows.removeAll(window);
        shownWindows.append(window);
        if (!window->isActiveWindow())
            window->activateWindow();
    }

    void windowHidden(QWidget *window)
    {
        shownWindows.removeAll(window);
        const QWindow *focus = QGuiApplication::focusWindow();
        if (!focus || focus == window->windowHandle())
            reactivate();
    }

    // While no shown window is active, the newest shown one takes the focus.
    void reactivate() const
    {
        const QWindow *focus = QGuiApplication::focusWindow();
        if (focus && focus->isVisible())
            return;
        if (QWidget *window = windowToActivate())
            window->activateWindow();
    }

    OrvSubwindowManager *q = nullptr;
    QPointer<QWidget> root;
    // The windows shown, oldest first.
    QList<QPointer<QWidget>> shownWindows;
    QMetaObject::Connection focusWatch;
    std::unique_ptr<QObject> windowWatch;
};

namespace {

// Sees every widget the program shows or hides, as the application's filter.
class ShownWindowWatch : public QObject
{
public:
    explicit ShownWindowWatch(OrvSubwindowManagerPrivate *manager) : m_manager(manager) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (m_manager->takesActivation(widget)) {
            if (type == QEvent::Show)
                m_manager->windowShown(widget);
            else
                m_manager->windowHidden(widget);
        }
        return false;
    }

private:
    OrvSubwindowManagerPrivate *m_manager;
};

} // namespace

OrvSubwindowManager::OrvSubwindowManager() : d(new OrvSubwindowManagerPrivate)
{
    d->q = this;
}

OrvSubwindowManager::~OrvSubwindowManager() = default;

OrvSubwindowManager *OrvSubwindowManager::instance()
{
    static OrvSubwindowManager manager;
    return &manager;
}

void OrvSubwindowManager::setRootWindow(QWidget *root)
{
    d->root = root;
    d->shownWindows.clear();
    if (root && !d->focusWatch && qGuiApp) {
        d->focusWatch = connect(
            qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { d->reactivate(); }, Qt::QueuedConnection);
    }
    if (root && !d->windowWatch && qApp) {
        // Every window the program shows, wherever it is shown from.
        d->windowWatch = std::make_unique<ShownWindowWatch>(d.get());
        qApp->installEventFilter(d->windowWatch.get());
    }
    if (root && root->isVisible() && d->takesActivation(root))
        d->windowShown(root);
}

QWidget *OrvSubwindowManager::rootWindow() const
{
    return d->root;
}

QWidget *OrvSubwindowManager::activeSubwindow() const
{
    QWidget *root = d->root ? d->root.data() : QApplication::activeWindow();
    if (!root) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "SUBWINDOW_MANAGER:"
                                                    << "No root window to find active subwindow!";
        return nullptr;
    }
    // While the root deletes its children, the ones already gone (and the
    // one going) are left as nulls in the list.
    const QObjectList &children = root->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!*it || !(*it)->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(*it);
        if (isSubwindowLike(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QWidget *OrvSubwindowManager::subwindowOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (isSubwindowLike(w))
            return w;
    }
    return nullptr;
}

QWidget *OrvSubwindowManager::savedFocusWidget(QWidget *subwindow)
{
    if (!subwindow)
        return nullptr;
    // Kept as a guarded pointer: a destroyed focus widget reads as none.
    return subwindow->property(FocusProperty).value<QPointer<QWidget>>().data();
}

void OrvSubwindowManager::setFocus(QWidget *widget)
{
    QWidget *subwindow = subwindowOf(widget);
    if (!subwindow)
        return;
    subwindow->setProperty(FocusProperty, QVariant::fromValue(QPointer<QWidget>(widget)));
    info() << "widget" << describe(widget) << "saved as focused for subwindow" << describe(subwindow);
    if (subwindow == activeSubwindow())
        giveFocus(widget);
}

bool OrvSubwindowManager::hasFocus(QWidget *widget)
{
    if (!widget)
        return false;
    QWidget *subwindow = subwindowOf(widget);
    if (!subwindow)
        return widget->hasFocus();
    QWidget *saved = savedFocusWidget(subwindow);
    return saved && (saved == widget || saved->focusProxy() == widget);
}

void OrvSubwindowManager::notifySubwindowOrderChanged()
{
    info() << "notified subwindow order has been changed.";
    d->reactivate();
    QWidget *active = activeSubwindow();
    if (!active) {
        info() << "active subwindow not found.";
        return;
    }
    QWidget *saved = savedFocusWidget(active);
    info() << "saved focus widget" << describe(saved) << "extracted from active subwindow" << describe(active);
    if (saved)
        giveFocus(saved);
}

void OrvSubwindowManager::watchForShow(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(this);
}

bool OrvSubwindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        notifySubwindowOrderChanged();
    }
    return false;
}

void setFocusInSubWindow(QWidget *widget)
{
    OrvSubwindowManager::instance()->setFocus(widget);
}

void setFocusInOwnWindow(QWidget *widget)
{
    if (!widget)
        return;
    if (OrvSubwindowManager::subwindowOf(widget))
        setFocusInSubWindow(widget);
    else
        widget->setFocus(Qt::OtherFocusReason);
}

bool hasFocusInSubWindow(QWidget *widget)
{
    return OrvSubwindowManager::hasFocus(widget);
}

void notifySubwindowOrderChanged()
{
    OrvSubwindowManager::instance()->notifySubwindowOrderChanged();
}

#include "moc_orvsubwindowmanager.cpp"
