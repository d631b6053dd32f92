#include "programhomescreenparts.h"

#include "catalogue/movielayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"

namespace Zu {

MainMenuWindowView *ProgramHomeScreenParts::createMenuAndPromoWidget(QWidget *parent)
{
    return new OrvZuMainMenuWindow(parent);
}

QWidget *ProgramHomeScreenParts::createStatusLine(QWidget *)
{
    return nullptr;
}

HomeShelfSource *ProgramHomeScreenParts::shelfSource()
{
    return nullptr;
}

OrvRender *ProgramHomeScreenParts::createShelfItemRender(QObject *parent)
{
    return Renders::createRender(parent, initMovieCoverRender, QStringLiteral("MovieCoverRender"));
}

} // namespace Zu
