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
    // A top-level dialog that closes may leave no window active, or the
    // hidden dialog itself (no window manager hands the activation back):
    // no widget would then have the focus. The shown root window takes it.
    void reactivateRoot() const
    {
        const QWindow *focus = QGuiApplication::focusWindow();
        if ((!focus || !focus->isVisible()) && root && root->isVisible())
            root->activateWindow();
    }

    OrvSubwindowManager *q = nullptr;
    QPointer<QWidget> root;
    QMetaObject::Connection focusWatch;
};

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
    if (root && !d->focusWatch && qGuiApp) {
        d->focusWatch = connect(
            qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { d->reactivateRoot(); }, Qt::QueuedConnection);
    }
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
    const QObjectList &children = root->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType())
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
    d->reactivateRoot();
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

bool hasFocusInSubWindow(QWidget *widget)
{
    return OrvSubwindowManager::hasFocus(widget);
}

void notifySubwindowOrderChanged()
{
    OrvSubwindowManager::instance()->notifySubwindowOrderChanged();
}

#include "moc_orvsubwindowmanager.cpp"
