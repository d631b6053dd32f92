#include "vodscreens/moviemodule.h"

#include "account/orvuserprofileengine.h"
#include "core/orvid.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvfixedcategory.h"
#include "models/orvmoviefilter.h"
#include "models/vodmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "vod/orvcategoryexternalids.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvtopmoviesorter.h"
#include "vodscreens/basemoviemodule_p.h"
#include "vodscreens/categoriesbindingmodel.h"
#include "vodscreens/categorizedmoviesmodel.h"
#include "vodscreens/vodcatalog.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>

using Zu::Vod::Presentation::CategoriesBindingModel;
using Zu::Vod::Presentation::CategorizedMoviesModel;

namespace Zu {

class MovieModulePrivate : public BaseMovieModulePrivate
{
public:
    ~MovieModulePrivate() override;

    void init(MovieModule::ContentType type);
    void setupFixedCategories();
    void enableOrDisableTopSorter();
    QString targetCategoryForMovie(int movieId) const;
    void openMovie(int movieId) override;
    QString emptyContentText() const override { return tr("NO_MOVIES_IN_CATEGORY"); }
    static QString tr(const char *text, const char *disambiguation = nullptr)
    {
        return QCoreApplication::translate("Zu::MovieModule", text, disambiguation);
    }

    OrvSDP *sdp = nullptr;
    MovieModule::ContentType contentType = MovieModule::Movies;
    Orv::TopMovieSorter *topSorter = nullptr;
    CategorizedMoviesModel *categorizedModel = nullptr;
    CategoriesBindingModel *bindingModel = nullptr;

private:
    Q_DECLARE_PUBLIC(MovieModule)
};

MovieModulePrivate::~MovieModulePrivate()
{
    // The column's model reads the categories: it goes first.
    delete bindingModel;
    delete categorizedModel;
}

void MovieModulePrivate::init(MovieModule::ContentType type)
{
    contentType = type;
    Orv::MovieFilter filter;
    filter.bundleSwitch = 0;
    filter.subscription = 0;
    filter.erotic = type == MovieModule::AdultMovies ? 1 : 0;

    vodModel->enableBanners();
    vodModel->setBannerInterfaceIdPrefix(type == MovieModule::AdultMovies ? QStringLiteral("AdultTOPBaner.")
                                                                          : QStringLiteral("VideoTOPBaner."));
    auto *catalog = dynamic_cast<Vod::VodCatalog *>(vodCatalog);
    if (catalog) {
        topSorter = type == MovieModule::AdultMovies ? catalog->adultTopMovieSorter() : catalog->topMovieSorter();
        topSorter->setFilter(filter);
    }
    sdp = OrvSDP::instance();
    auto *profiles = sdp ? qobject_cast<OrvUserProfileEngine *>(sdp->profiles()) : nullptr;
    categorizedModel = new CategorizedMoviesModel(catalog, profiles, filter);
    bindingModel = new CategoriesBindingModel(categorizedModel);
    vodModel->setSourceModel(categorizedModel);
}

void MovieModulePrivate::setupFixedCategories()
{
    using Builder = OrvFixedCategory::Builder;
    QList<OrvFixedCategory> categories;
    categories << Builder()
                      .name(tr("ALL"))
                      .id(OrvSDPVodModule::AllCategoryID)
                      .externalId(QLatin1String(Orv::AllMoviesExternalId))
                      .build();
    if (!(sdp && sdp->account().isHotel()))
        categories << Builder()
                          .name(tr("NEWS_OF_WEEK"))
                          .id(OrvSDPVodModule::NewCategoryID)
                          .externalId(QLatin1String(Orv::NewMoviesExternalId))
                          .hideIfEmpty()
                          .build();
    categories << Builder().name(tr("HOLD_MOVIES")).id(OrvSDPVodModule::HoldCategoryID).hideIfEmpty().build();
    if (Orv::TopMovieSorter::isTopRatedMoviesEnabled())
        categories << Builder().name(tr("TOP_10")).id(OrvSDPVodModule::TopCategoryID).hideIfEmpty().build();
    categories << Builder()
                      .name(tr("EXPECTED_MOVIES"))
                      .id(OrvSDPVodModule::ExpectedCategoryID)
                      .externalId(QLatin1String(Orv::ExpectedMoviesExternalId))
                      .hideIfEmpty()
                      .build();
    categorizedModel->setFixedCategories(categories, QStringList());
}

void MovieModulePrivate::enableOrDisableTopSorter()
{
    if (topSorter)
        topSorter->setRotationEnabled(currentCategoryId.toString() == OrvSDPVodModule::TopCategoryID);
}

QString MovieModulePrivate::targetCategoryForMovie(int movieId) const
{
    const OrvDataStorageItem movie = vodModule ? vodModule->movie(OrvId(movieId)) : OrvDataStorageItem();
    if (movie.valueAsBool("skoro"))
        return OrvSDPVodModule::ExpectedCategoryID;
    const int genre = OrvSdpMovieHelper::majorGenre(movie);
    return genre == -1 ? OrvSDPVodModule::AllCategoryID : QString::number(genre);
}

void MovieModulePrivate::openMovie(int movieId)
{
    Q_Q(MovieModule);
    if (!window || !openCategoryById(OrvZuCategorizedContentModule::CategoryIdRole, targetCategoryForMovie(movieId)))
        return;
    QAbstractItemModel *rows = window->modelOfActiveView();
    const QModelIndexList found = rows ? rows->match(rows->index(0, 0), BaseMovieModule::RowIdRole,
                                                     QString::number(movieId), 1, Qt::MatchExactly)
                                       : QModelIndexList();
    // A movie the category does not list gets no card: the card of
    // whichever row is current would show another film.
    if (found.isEmpty())
        return;
    window->setCurrentContentIndex(found.first());
    q->controller()->setCurrentState(OrvZuCategorizedContentModule::DetailsState);
}

MovieModule::MovieModule(ContentType type, QObject *parent) : BaseMovieModule(*new MovieModulePrivate, parent)
{
    Q_D(MovieModule);
    d->init(type);
}

MovieModule::~MovieModule() = default;

MovieModule::ContentType MovieModule::contentType() const
{
    Q_D(const MovieModule);
    return d->contentType;
}

Vod::Presentation::CategorizedMoviesModel *MovieModule::categorizedModel() const
{
    Q_D(const MovieModule);
    return d->categorizedModel;
}

Vod::Presentation::CategoriesBindingModel *MovieModule::categoriesModel() const
{
    Q_D(const MovieModule);
    return d->bindingModel;
}

bool MovieModule::isEmpty() const
{
    Q_D(const MovieModule);
    const int rows = d->bindingModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = d->bindingModel->index(row, 0);
        if (index.data(CategoriesBindingModel::IdRole).toString() == OrvSDPVodModule::AllCategoryID)
            return index.data(CategoriesBindingModel::CountRole).toInt() == 0;
    }
    return true;
}

QList<QPair<int, QString>> MovieModule::tooltip() const
{
    Q_D(const MovieModule);
    const int state = controller() ? controller()->currentState() : -1;
    if (state == ContentState) {
        QList<QPair<int, QString>> items = BaseMovieModule::tooltip();
        items.append(qMakePair(int(Qt::Key_Left), d->tr("TOOLTIP_GO_TO_CATEGORY")));
        return items;
    }
    if (state == DetailsState)
        return {qMakePair(int(Orv::Key_Back), d->tr("TOOLTIP_BACK_TO_MOVIE_LIST")),
                qMakePair(int(Qt::Key_Return), QCoreApplication::translate("QObject", "TOOLTIP_OK"))};
    return BaseMovieModule::tooltip();
}

void MovieModule::onInitView(QWidget *parent)
{
    Q_D(MovieModule);
    BaseMovieModule::onInitView(parent);
    d->window->setCategoryModel(d->bindingModel);
}

void MovieModule::onActivate()
{
    Q_D(MovieModule);
    BaseMovieModule::onActivate();
    d->enableOrDisableTopSorter();
}

void MovieModule::onDeactivate()
{
    Q_D(MovieModule);
    BaseMovieModule::onDeactivate();
    if (d->topSorter)
        d->topSorter->setRotationEnabled(false);
}

void MovieModule::updateTranslatedText()
{
    Q_D(MovieModule);
    if (d->window)
        d->window->setCategoryHeader(d->tr(d->contentType == AdultMovies ? "ADULT_FILMS" : "MOVIES"),
                                     QCoreApplication::translate("QObject", "CATEGORIES"));
    d->setupFixedCategories();
    // The screen's header names the current category in the new language too.
    updateWindowHeader();
}

void MovieModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(MovieModule);
    BaseMovieModule::updateModuleAndWindowToCategory(index);
    d->categorizedModel->setSelectedCategoryId(d->currentCategoryId.toString());
    d->enableOrDisableTopSorter();
    d->showEmptyContentText();
}

int MovieModule::viewIndexForCategory(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return MovieView;
}

} // namespace Zu

#include "moc_moviemodule.cpp"
