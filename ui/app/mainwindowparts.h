#ifndef MAINWINDOWPARTS_H
#define MAINWINDOWPARTS_H

class QObject;
class QWidget;

namespace Zu {

class MainMenuModel;
class MainWindowView;
class PromoBandModel;

// What the main window module takes from the screens, models and dialogs
// around it: its view, its two models and the PIN prompt. The program
// installs one; without it the module has no view and no models.
class MainWindowParts
{
public:
    virtual ~MainWindowParts() = default;

    virtual MainWindowView *createView(QWidget *parent) = 0;
    virtual MainMenuModel *createMainMenuModel(QObject *parent) = 0;
    // Over the VOD catalogue's recommendations mixer.
    virtual PromoBandModel *createPromoModel(QObject *parent) = 0;
    // Asks for the current profile's PIN; true when it was accepted.
    virtual bool confirmCurrentProfilePin() = 0;

    // Not owned.
    static MainWindowParts *instance();
    static void setInstance(MainWindowParts *parts);
};

} // namespace Zu

#endif // MAINWINDOWPARTS_H
