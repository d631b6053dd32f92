// Pages of the serial, search, subscription and purchased screens, in the
// "vod-browse" group: the serials at their three levels, a search with its
// results and counters, a subscription's categories, and the purchased
// screen with a rental and over an empty category's text. Over the
// simulator's generated catalogue, each film with its poster.

#include "gallery.h"

#include "vodbrowserig.h"

#include "core/orvkeycodes.h"
#include "demomedia.h"
#include "demooperator_p.h"
#include "vodscreens/moviesearchmodule.h"
#include "vodscreens/moviesubscriptionmodule.h"
#include "vodscreens/purchasedmoviesmodule.h"
#include "vodscreens/serialmodule.h"
#include "widgets/composites/orvzucontentsearchframe.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QWidget>

void Gallery::levelVodRoutes(SdpVodRoutes &routes)
{
    for (QMap<int, SdpVodRoutes::Row> *rows : {&routes.movies, &routes.seasons, &routes.serials}) {
        for (SdpVodRoutes::Row &row : *rows) {
            if (!row.fields.contains("al"))
                row.fields["al"] = "1";
        }
    }
}

void Gallery::demoAccessLevels(VodModuleRig &vod)
{
    QList<QHash<QString, QString>> levels;
    for (int id = 1; id <= 4; ++id)
        levels.append({{QStringLiteral("AccessLevelDictionary_ID"), QString::number(id)},
                       {QStringLiteral("AccessLevelDictionary_name"), QString::number(ageOfAccessLevel(id)) + u'+'},
                       {QStringLiteral("AccessLevelDictionary_sortOrder"), QString::number(id * 10)}});
    vod.sim.setAnswer(QStringLiteral("AccessLevelDictionary/list"), SdpSimulator::okAnswer(levels));
    if (vod.factory.engine)
        vod.factory.engine->load();
}

namespace {

using Gallery::Screen;

// The pictures as the demo operator names them: each serial and season its
// own cover, each episode its season's and a still of its own. The covers
// and stills are served as local files with the movies' posters.
void demoSerialPictures(SdpVodRoutes &routes)
{
    Gallery::levelVodRoutes(routes);
    const auto cover = [](int id) { return "m" + QByteArray::number(id) + ".png"; };
    for (SdpVodRoutes::Row &row : routes.serials)
        row.fields["logo"] = cover(row.id());
    for (SdpVodRoutes::Row &season : routes.seasons) {
        season.fields["logo"] = cover(season.id());
        for (int episode : season.vectors.value("movies")) {
            routes.movies[episode].fields["logo"] = cover(season.id());
            routes.movies[episode].fields["logo2"] = "s" + QByteArray::number(episode) + ".png";
        }
    }
}

// The folder of the served posters and stills.
QString &vodBrowsePictures()
{
    static QString folder;
    return folder;
}

// The catalogue, loaded once, with one subscription and one rental; its
// client is the program's for the page, where the screens read the
// viewer's levels.
VodBrowseRig *vodBrowseRig(QWidget *page)
{
    static VodBrowseRig *rig = nullptr;
    if (rig) {
        Gallery::programClient(page, rig->vod.client.get());
        rig->makeCurrent();
        return rig;
    }
    rig = new VodBrowseRig;
    if (!rig->start(SdpVodRoutes::Shape(), demoSerialPictures)) {
        qWarning("vod-browse pages: the catalogue did not load");
        return rig;
    }
    Gallery::programClient(page, rig->vod.client.get());
    Gallery::demoAccessLevels(rig->vod);
    vodBrowsePictures() =
        Gallery::serveDemoPosters(rig->vod.routes.movies.keys() + rig->vod.routes.serials.keys() + rig->vod.routes.seasons.keys());
    for (const SdpVodRoutes::Row &season : std::as_const(rig->vod.routes.seasons)) {
        for (int episode : season.vectors.value("movies"))
            Gallery::servedFile(QStringLiteral("/vod/posters/s%1.png").arg(episode),
                                Gallery::demoPictureBytes(DemoMedia::Still, episode));
    }
    VodBrowse::listSubscription(rig->vod.factory.services, 900, 1, QStringLiteral("Кино без границ: большая подписка на фильмы и сериалы"), true);
    rig->vod.module->purchaseMovie(1001, 7001);
    return rig;
}

// The screen as the shell shows it, activated, then the instruction.
void browsePage(QWidget *page, Zu::BaseMovieModule *module, const QString &instruction,
                const std::function<void()> &after = {})
{
    Gallery::inRussian(page);
    module->initView(page);
    module->view()->setGeometry(page->rect());
    module->addToolTipItem(Orv::Key_Back, QStringLiteral("TOOLTIP_BACK"));
    module->addToolTipItem(Qt::Key_Return, QStringLiteral("TOOLTIP_OK"));
    module->view()->show();
    Gallery::afterStyles([module, instruction, after] {
        module->activate();
        if (!instruction.isEmpty())
            module->passInstructions(instruction);
        if (after)
            after();
        if (QWidget *focus = QApplication::focusWidget())
            focus->setFocus();
        Gallery::loadListPictures(module->view()->window());
    });
}

void serialsPage(QWidget *page, const QString &instruction)
{
    vodBrowseRig(page);
    // The episodes' stills lie in the posters' folder.
    if (!vodBrowsePictures().isEmpty())
        Gallery::serverSettings(page, {{QStringLiteral("hdImagePrefixBase"), vodBrowsePictures()},
                                       {QStringLiteral("sdImagePrefixBase"), vodBrowsePictures()},
                                       {QStringLiteral("moviePosterImagePrefix"), QString()}});
    browsePage(page, new Zu::SerialModule(page), instruction);
}

void serialsColumnPage(QWidget *page, const Screen &)
{
    serialsPage(page, QString());
}

void serialsSeasonsPage(QWidget *page, const Screen &)
{
    serialsPage(page, QStringLiteral("showSerial?serialId=1"));
}

void serialsEpisodesPage(QWidget *page, const Screen &)
{
    serialsPage(page, QStringLiteral("showSeason?seasonId=101"));
}

void searchPage(QWidget *page, const Screen &)
{
    vodBrowseRig(page);
    auto *module = new Zu::MovieSearchModule(page);
    browsePage(page, module, QString(), [module] {
        if (auto *frame = qobject_cast<OrvZuContentSearchFrame *>(module->window()->view(Zu::BaseMovieModule::SearchView)))
            frame->setText(QStringLiteral("фильм"));
        module->search(QStringLiteral("фильм"));
    });
}

void subscriptionPage(QWidget *page, const Screen &)
{
    vodBrowseRig(page);
    auto *module = new Zu::MovieSubscriptionModule(page);
    browsePage(page, module, QStringLiteral("OpenGenre?vodGenreId=") + OrvSDPVodModule::AllCategoryID + QStringLiteral("900"));
}

void purchasedRentalsPage(QWidget *page, const Screen &)
{
    vodBrowseRig(page);
    browsePage(page, new Zu::PurchasedMoviesModule(page), QStringLiteral("OpenGenre?vodGenreId=-2"));
}

void purchasedEmptyPage(QWidget *page, const Screen &)
{
    vodBrowseRig(page);
    browsePage(page, new Zu::PurchasedMoviesModule(page), QStringLiteral("OpenGenre?vodGenreId=-3"));
}

Gallery::GroupPages vodBrowsePages()
{
    return {
        {QStringLiteral("vod-browse-serials-column"), serialsColumnPage},
        {QStringLiteral("vod-browse-serials-seasons"), serialsSeasonsPage},
        {QStringLiteral("vod-browse-serials-episodes"), serialsEpisodesPage},
        {QStringLiteral("vod-browse-search"), searchPage},
        {QStringLiteral("vod-browse-subscription"), subscriptionPage},
        {QStringLiteral("vod-browse-purchased-rentals"), purchasedRentalsPage},
        {QStringLiteral("vod-browse-purchased-empty"), purchasedEmptyPage},
    };
}

} // namespace

const bool vodBrowsePagesRegistered = Gallery::registerPageGroup("vod-browse", vodBrowsePages);
