#include "programhomescreenparts.h"

#include "catalogue/movielayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"
#include "tvscreens/widgets/orvzustatusline.h"

#include <QtGui/QPixmap>

namespace Zu {

MainMenuWindowView *ProgramHomeScreenParts::createMenuAndPromoWidget(QWidget *parent)
{
    return new OrvZuMainMenuWindow(parent);
}

QWidget *ProgramHomeScreenParts::createStatusLine(QWidget *parent)
{
    auto *line = new OrvZuStatusLine(parent);
    line->setUserAvatar(QPixmap(QStringLiteral(":/style/pix/mainmenu/profile_user_icon.png")));
    return line;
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
