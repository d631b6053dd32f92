#ifndef ORVUISHELL_H
#define ORVUISHELL_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class QWidget;

// A notification for the program's queue; priority 0 is the lowest, 4 the
// highest. The end time is in seconds from when it is queued (0: none).
struct OrvUiNotification
{
    QString header;
    QString text;
    int priority = 0;
    int endSeconds = 0;
    int repeatPeriod = 0;
};

// What the toolkit asks of the program's main window: its blackout layer,
// which dims everything below the widget it lies under. The main window
// installs itself; without one the blackout calls do nothing.
class OrvUiShell
{
public:
    virtual ~OrvUiShell() = default;

    virtual QWidget *appWindow() const = 0;
    virtual void showBlackoutUnder(QWidget *widget) = 0;
    virtual void hideBlackout(QWidget *widget) = 0;

    // Services the main window gains as the program grows. A shell that
    // lacks one keeps these answers: nothing queued, effects on, nothing
    // shown.
    virtual bool addNotification(const OrvUiNotification &notification);
    virtual bool animationEffectsEnabled() const;
    virtual void showBusyIndicator(int id);
    virtual void hideBusyIndicator(int id);
    // Key hints: (key code, text) pairs shown in a tool tip, which hides by
    // itself when autoHide is set; an empty list hides it.
    virtual void showKeyHintToolTip(const QList<QPair<int, QString>> &hints, bool autoHide);

    // Not owned; null when no main window exists.
    static OrvUiShell *instance();
    static void setInstance(OrvUiShell *shell);
};

// The blackout of the installed shell under, or away from, the widget.
void showBlackoutUnder(QWidget *widget);
void hideBlackout(QWidget *widget);
// Sets the property "topmost": such widgets stay above module views.
void markWidgetAsTopmost(QWidget *widget, bool topmost = true);
bool isWidgetTopmost(const QWidget *widget);
// Among the direct children of the window, bottom first, the first visible
// widget marked topmost; null when none.
QWidget *lowestWidgetOfTopmost(QWidget *window);

#endif // ORVUISHELL_H
