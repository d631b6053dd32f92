#include "programmainwindowparts.h"

#include "core/orvlogmessage.h"
#include "widgets/orvzumainwindow.h"
#include "widgets/orvzuuidialogs.h"

namespace Zu {

MainWindowView *ProgramMainWindowParts::createView(QWidget *parent)
{
    return new OrvZuMainWindow(parent);
}

MainMenuModel *ProgramMainWindowParts::createMainMenuModel(QObject *)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "MAIN_WINDOW_PARTS:"
                                             << "no main menu model in the program: the home screen has no menu";
    return nullptr;
}

PromoBandModel *ProgramMainWindowParts::createPromoModel(QObject *)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "MAIN_WINDOW_PARTS:"
                                             << "no promo band model in the program: the home screen has no promo band";
    return nullptr;
}

bool ProgramMainWindowParts::confirmCurrentProfilePin()
{
    return OrvZuUIDialogs::confirmCurrentProfilePin();
}

} // namespace Zu
