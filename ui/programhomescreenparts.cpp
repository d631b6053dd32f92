#include "programhomescreenparts.h"

#include "catalogue/movielayouts.h"
#include "models/orvvodlistmodel.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/orvzumainmenuwindow.h"
#include "tvscreens/widgets/orvzustatusline.h"
#include "tvscreens/widgets/orvzuuserprofilewindow.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "vod/orvrecommendedmoviespage.h"
#include "vod/orvtopmoviesorter.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>

namespace {

const char *const ShelfTitles[] = {
    QT_TRANSLATE_NOOP("Zu::ProgramHomeShelves", "HOME_SHELF_RECOMMENDED"),
    QT_TRANSLATE_NOOP("Zu::ProgramHomeShelves", "HOME_SHELF_TOP_RATED"),
};

// A shelf's movies as given, in order: never the catalogue's own query.
class ShelfModel : public OrvVodListModel
{
public:
    using OrvVodListModel::OrvVodListModel;

    void setMovies(const QList<OrvDataStorageItem> &movies)
    {
        m_movies = movies;
        updateData();
    }

protected:
    QList<OrvDataStorageItem> movies() const override { return m_movies; }

private:
    QList<OrvDataStorageItem> m_movies;
};

} // namespace

namespace Zu {

class ProgramHomeShelves::Private
{
public:
    Private(Orv::MovieRecommendationsMixer *mixer, Orv::TopMovieSorter *topMovies)
        : mixer(mixer)
        , topMovies(topMovies)
        , page(mixer)
    {
        page.setSize(RecommendedPageSize);
    }

    // Filling a page can turn the mixer, which announces a change: that one
    // is the page's own.
    void requeryRecommended()
    {
        if (!mixer || requerying)
            return;
        requerying = true;
        page.requeryMoviesFromMixer();
        requerying = false;
        recommended.setMovies(page.movies());
    }

    Orv::MovieRecommendationsMixer *mixer;
    Orv::TopMovieSorter *topMovies;
    Orv::RecommendedMoviesPage page;
    bool requerying = false;
    ShelfModel recommended;
    ShelfModel topRated;
};

ProgramHomeShelves::ProgramHomeShelves(Orv::MovieRecommendationsMixer *mixer, Orv::TopMovieSorter *topMovies, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(mixer, topMovies))
{
    if (mixer)
        connect(mixer, &Orv::MovieRecommendationsMixer::changed, this, [this] { d->requeryRecommended(); });
    if (topMovies) {
        connect(topMovies, &Orv::TopMovieSorter::rotated, this, &ProgramHomeShelves::refresh);
        connect(topMovies, &Orv::TopMovieSorter::moviesCountChanged, this, &ProgramHomeShelves::refresh);
    }
    refresh();
}

ProgramHomeShelves::~ProgramHomeShelves() = default;

int ProgramHomeShelves::shelfCount() const
{
    return int(std::size(ShelfTitles));
}

QString ProgramHomeShelves::shelfTitle(int shelf) const
{
    if (shelf < 0 || shelf >= shelfCount())
        return QString();
    return QCoreApplication::translate("Zu::ProgramHomeShelves", ShelfTitles[shelf]);
}

QAbstractItemModel *ProgramHomeShelves::shelfModel(int shelf) const
{
    switch (shelf) {
    case RecommendedShelf: return &d->recommended;
    case TopRatedShelf: return &d->topRated;
    default: return nullptr;
    }
}

void ProgramHomeShelves::refresh()
{
    d->requeryRecommended();
    d->topRated.setMovies(d->topMovies ? d->topMovies->movies() : QList<OrvDataStorageItem>());
}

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
    return m_shelves;
}

void ProgramHomeScreenParts::setShelfSource(HomeShelfSource *source)
{
    m_shelves = source;
}

QWidget *ProgramHomeScreenParts::createUserProfileWindow(QWidget *parent)
{
    return new OrvZuUserProfileWindow(parent);
}

OrvRender *ProgramHomeScreenParts::createShelfItemRender(QObject *parent)
{
    return Renders::createRender(parent, initMovieCoverRender, QStringLiteral("MovieCoverRender"));
}

} // namespace Zu

#include "moc_programhomescreenparts.cpp"
