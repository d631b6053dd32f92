#include "vodscreens/movieroulettemenumodule.h"

#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "widgets/orvzumenuwindow.h"

#include <QtWidgets/QListView>

namespace Zu {

MovieRouletteMenuModule::MovieRouletteMenuModule(QObject *parent)
    : OrvZuMenuModule(parent)
{
    setIconPrefix(QStringLiteral(":/style/pix/movies/"));
}

MovieRouletteMenuModule::~MovieRouletteMenuModule() = default;

void MovieRouletteMenuModule::onInitView(QWidget *parent)
{
    OrvZuMenuModule::onInitView(parent);
    menuWindow()->listView()->setObjectName(QStringLiteral("MovieRouletteMenu_ListView"));
}

void MovieRouletteMenuModule::initMenuRender()
{
    menuWindow()->setItemRender(
        Renders::createRender(menuWindow(), initIconMenuRender, QStringLiteral("MovieRouletteMenuRender")));
}

void MovieRouletteMenuModule::initMenuModel()
{
    addModelItem(QStringLiteral("RANDOM_MOVIE"), QStringLiteral("MovieRoulette"), QStringLiteral("random_film"));
    addModelItem(QStringLiteral("MOOD_MOVIE"), QStringLiteral("MoodList"), QStringLiteral("mood_film"));
}

void MovieRouletteMenuModule::updateTranslatedText()
{
    if (menuWindow())
        menuWindow()->setHeaderText(tr("MOVIE_ROULETTE"));
}

} // namespace Zu

#include "moc_movieroulettemenumodule.cpp"
