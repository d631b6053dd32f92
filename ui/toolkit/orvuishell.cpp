#include "toolkit/orvuishell.h"

#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

namespace {
OrvUiShell *s_shell = nullptr;
const char s_topmostProperty[] = "topmost";
} // namespace

OrvUiShell *OrvUiShell::instance()
{
    return s_shell;
}

void OrvUiShell::setInstance(OrvUiShell *shell)
{
    s_shell = shell;
}

bool OrvUiShell::addNotification(const OrvUiNotification &)
{
    return false;
}

bool OrvUiShell::animationEffectsEnabled() const
{
    return true;
}

void OrvUiShell::showBusyIndicator(int)
{ }

void OrvUiShell::hideBusyIndicator(int)
{ }

void OrvUiShell::showKeyHintToolTip(const QList<QPair<int, QString>> &, bool)
{ }

void showBlackoutUnder(QWidget *widget)
{
    if (s_shell)
        s_shell->showBlackoutUnder(widget);
}

void hideBlackout(QWidget *widget)
{
    if (s_shell)
        s_shell->hideBlackout(widget);
}

void markWidgetAsTopmost(QWidget *widget, bool topmost)
{
    if (widget)
        widget->setProperty(s_topmostProperty, topmost);
}

bool isWidgetTopmost(const QWidget *widget)
{
    return widget && widget->property(s_topmostProperty).toBool();
}

QWidget *lowestWidgetOfTopmost(QWidget *window)
{
    if (!window)
        return nullptr;
    // children() keeps the stacking order of sibling widgets, bottom first.
    for (QObject *child : window->children()) {
        QWidget *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isVisibleTo(window) && isWidgetTopmost(widget))
            return widget;
    }
    return nullptr;
}
