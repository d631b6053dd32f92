#ifndef PROGRAMHOMESCREENPARTS_H
#define PROGRAMHOMESCREENPARTS_H

#include "widgets/homescreenparts.h"

namespace Zu {

// The home screen's parts as the program has them: the main menu window
// (menu strip over the promo band), the status line, and shelves that draw
// their items with the movie cover layout ("MovieCoverRender"). The program
// has no shelf source yet: it is null and the home screen makes no shelves.
class ProgramHomeScreenParts : public HomeScreenParts
{
public:
    MainMenuWindowView *createMenuAndPromoWidget(QWidget *parent) override;
    QWidget *createStatusLine(QWidget *parent) override;
    HomeShelfSource *shelfSource() override;
    OrvRender *createShelfItemRender(QObject *parent) override;
};

} // namespace Zu

#endif // PROGRAMHOMESCREENPARTS_H
