#ifndef PROGRAMMAINWINDOWPARTS_H
#define PROGRAMMAINWINDOWPARTS_H

#include "app/mainwindowparts.h"

namespace Zu {

// The home screen's parts as the program has them: the home screen view
// and the shared PIN prompt. The main menu and promo band models are not in
// the program yet: both are null, with a log line, and the home screen
// shows its places for them empty.
class ProgramMainWindowParts : public MainWindowParts
{
public:
    MainWindowView *createView(QWidget *parent) override;
    MainMenuModel *createMainMenuModel(QObject *parent) override;
    PromoBandModel *createPromoModel(QObject *parent) override;
    bool confirmCurrentProfilePin() override;
};

} // namespace Zu

#endif // PROGRAMMAINWINDOWPARTS_H
