#ifndef ORVUISHELL_H
#define ORVUISHELL_H

class QWidget;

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

    // Not owned; null when no main window exists.
    static OrvUiShell *instance();
    static void setInstance(OrvUiShell *shell);
};

// The blackout of the installed shell under, or away from, the widget.
void showBlackoutUnder(QWidget *widget);
void hideBlackout(QWidget *widget);
// Sets the property "topmost": such widgets stay above module views.
void markWidgetAsTopmost(QWidget *widget);
// Among the direct children of the window, bottom first, the first visible
// widget marked topmost; null when none.
QWidget *lowestWidgetOfTopmost(QWidget *window);

#endif // ORVUISHELL_H
