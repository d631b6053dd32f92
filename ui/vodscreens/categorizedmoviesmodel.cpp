#include "vodscreens/categorizedmoviesmodel.h"

#include "account/orvuserprofileengine.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/client/orvsdpmoduleevent.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/orvtopmoviesorter.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QMultiHash>

namespace {

// The roulette's genre has a screen of its own.
const char s_rouletteGenreExternalId[] = "MOVIEROULETTE";
// Only erotic movies.
const int s_eroticOnly = 1;

} // namespace

namespace Zu {
namespace Vod {
namespace Presentation {

QList<int> selectIds(const QList<OrvDataStorageItem> &items)
{
    QList<int> ids;
    ids.reserve(items.size());
    for (const OrvDataStorageItem &item : items)
        ids << item.valueAsInt("id", 0);
    return ids;
}

class CategorizedMoviesModelPrivate
{
public:
    CategorizedMoviesModelPrivate(VodCatalog *catalog, OrvUserProfileEngine *profiles, const Orv::MovieFilter &filter)
        : catalog(catalog), profiles(profiles), baseFilter(filter)
    {
    }

    const CategoryWithContent *item(int row) const
    {
        return row >= 0 && row < items.size() ? &items.at(row) : nullptr;
    }

    VodCatalog *catalog;
    OrvUserProfileEngine *profiles;
    QList<OrvFixedCategory> fixedCategories;
    QStringList idsAfterGenres;
    const Orv::MovieFilter baseFilter;
    QList<CategoryWithContent> items;
    QString selectedCategoryId;
};

CategorizedMoviesModel::CategorizedMoviesModel(VodCatalog *catalog, OrvUserProfileEngine *profiles,
                                               const Orv::MovieFilter &baseFilter)
    : d(std::make_unique<CategorizedMoviesModelPrivate>(catalog, profiles, baseFilter))
{
    connect(this, &CategorizedMoviesModel::itemsInSelectedCategoryReloaded, this, &VodRowsSource::rowsReloaded);
    connect(this, &CategorizedMoviesModel::itemsInSelectedCategoryUpdated, this, &VodRowsSource::rowsUpdated);
    if (OrvSDPVodModule *module = catalog ? catalog->vodModule() : nullptr) {
        connect(module, &OrvSDPVodModule::dataUpdated, this, &CategorizedMoviesModel::refillAndReloadItemsInSelectedCategory);
        connect(module, &OrvSDPVodModule::deltaLoaded, this, &CategorizedMoviesModel::refillAndUpdateItemsInSelectedCategory);
    }
    if (Orv::TopMovieSorter *sorter = topMovieSorter())
        connect(sorter, &Orv::TopMovieSorter::rotated, this, &CategorizedMoviesModel::updateTopMovies);
    vesk::DomainEventBus::instance()->subscribe(OrvSDPModuleEvent::VodModuleEvent, this);
}

CategorizedMoviesModel::~CategorizedMoviesModel()
{
    vesk::DomainEventBus::instance()->unsubscribe(this);
}

void CategorizedMoviesModel::setFixedCategories(const QList<OrvFixedCategory> &categories, const QStringList &idsAfterGenres)
{
    d->fixedCategories = categories;
    d->idsAfterGenres = idsAfterGenres;
    refill();
}

QString CategorizedMoviesModel::selectedCategoryId() const
{
    return d->selectedCategoryId;
}

void CategorizedMoviesModel::setSelectedCategoryId(const QString &id)
{
    if (d->selectedCategoryId == id)
        return;
    d->selectedCategoryId = id;
    Q_EMIT itemsInSelectedCategoryReloaded();
}

int CategorizedMoviesModel::categoriesCount() const
{
    return d->items.size();
}

QString CategorizedMoviesModel::categoryId(int row) const
{
    const CategoryWithContent *item = d->item(row);
    return item ? item->category.id() : QString();
}

QString CategorizedMoviesModel::categoryExternalId(int row) const
{
    const CategoryWithContent *item = d->item(row);
    return item ? item->category.externalId() : QString();
}

QString CategorizedMoviesModel::categoryName(int row) const
{
    const CategoryWithContent *item = d->item(row);
    return item ? item->category.name() : QString();
}

int CategorizedMoviesModel::itemsCount(int row) const
{
    const CategoryWithContent *item = d->item(row);
    return item ? item->ids.size() : 0;
}

int CategorizedMoviesModel::indexOfCategory(const QString &id) const
{
    for (int row = 0; row < d->items.size(); ++row) {
        if (d->items.at(row).category.id() == id)
            return row;
    }
    return -1;
}

bool CategorizedMoviesModel::containsFixedCategory(const QString &id) const
{
    for (const OrvFixedCategory &category : std::as_const(d->fixedCategories)) {
        if (category.id() == id)
            return true;
    }
    return false;
}

Orv::TopMovieSorter *CategorizedMoviesModel::topMovieSorter() const
{
    if (!d->catalog)
        return nullptr;
    return d->baseFilter.erotic == s_eroticOnly ? d->catalog->adultTopMovieSorter() : d->catalog->topMovieSorter();
}

Orv::MovieFilter CategorizedMoviesModel::profileFilter() const
{
    Orv::MovieFilter filter = d->baseFilter;
    if (d->profiles)
        filter.accessLevelLimit = d->profiles->maxAccessLevelOrderOfCurrentProfile();
    return filter;
}

QList<OrvDataStorageItem> CategorizedMoviesModel::movies(const QString &categoryId) const
{
    OrvSDPVodModule *module = d->catalog ? d->catalog->vodModule() : nullptr;
    if (!module)
        return {};
    if (categoryId == OrvSDPVodModule::TopCategoryID) {
        Orv::TopMovieSorter *sorter = topMovieSorter();
        return sorter ? sorter->movies() : QList<OrvDataStorageItem>();
    }
    Orv::MovieFilter filter = profileFilter();
    if (categoryId == OrvSDPVodModule::HoldCategoryID) {
        module->setupFilter(&filter);
        return d->catalog->bookmarks()->movies(filter);
    }
    filter.categoryId = categoryId;
    return module->movies(filter);
}

QList<int> CategorizedMoviesModel::movieIds(const QString &categoryId) const
{
    return selectIds(movies(categoryId));
}

QList<OrvDataStorageItem> CategorizedMoviesModel::itemsInSelectedCategory() const
{
    const CategoryWithContent *item = d->item(indexOfCategory(d->selectedCategoryId));
    OrvSDPVodModule *module = d->catalog ? d->catalog->vodModule() : nullptr;
    if (!item || !module || !module->movieStorage())
        return {};
    return module->movieStorage()->moviesByIds(item->ids);
}

QList<OrvDataStorageItem> CategorizedMoviesModel::rows() const
{
    return itemsInSelectedCategory();
}

void CategorizedMoviesModel::handleDomainEvent(vesk::DomainEvent *event)
{
    if (!event || event->classId() != OrvSDPModuleEvent::VodModuleEvent)
        return;
    if (event->type() == OrvSDPVodModuleEvent::MoviePutOnHold || event->type() == OrvSDPVodModuleEvent::MovieRemovedFromHold)
        refillAndReloadItemsInSelectedCategory(OrvSDPVodModule::HoldCategoryID);
}

void CategorizedMoviesModel::refillAndUpdateItemsInSelectedCategory()
{
    refill();
    Q_EMIT itemsInSelectedCategoryUpdated();
}

void CategorizedMoviesModel::refillAndReloadItemsInSelectedCategory(const QString &categoryId)
{
    const bool all = categoryId == OrvSDPVodModule::AllCategoryID;
    if (!all && !containsFixedCategory(categoryId))
        return;
    refill();
    if (all || categoryId == d->selectedCategoryId)
        Q_EMIT itemsInSelectedCategoryReloaded();
}

void CategorizedMoviesModel::updateTopMovies()
{
    updateContentInCategory(OrvSDPVodModule::TopCategoryID);
}

void CategorizedMoviesModel::refill()
{
    QList<CategoryWithContent> leading;
    QList<CategoryWithContent> trailing;
    for (const OrvFixedCategory &category : std::as_const(d->fixedCategories)) {
        const QList<int> ids = movieIds(category.id());
        if (category.hideIfEmpty() && ids.isEmpty())
            continue;
        QList<CategoryWithContent> &list = d->idsAfterGenres.contains(category.id()) ? trailing : leading;
        list << CategoryWithContent(category, ids);
    }
    appendNonEmptyGenres(&leading);
    leading << trailing;
    setItems(leading);
}

void CategorizedMoviesModel::appendNonEmptyGenres(QList<CategoryWithContent> *items) const
{
    OrvSDPVodModule *module = d->catalog ? d->catalog->vodModule() : nullptr;
    if (!module || !module->movieStorage())
        return;
    const QMultiHash<int, int> genreMap = module->movieStorage()->movieIdsForGenres(profileFilter());
    const QList<OrvDataStorageItem> genres = module->genres();
    for (const OrvDataStorageItem &genre : genres) {
        const int genreId = genre.valueAsInt("GenreDictionary_ID", 0);
        const QString externalId = genre.valueAsString("GenreDictionary_externalId");
        if (externalId == QLatin1String(s_rouletteGenreExternalId))
            continue;
        QList<int> ids = genreMap.values(genreId);
        if (ids.isEmpty())
            continue;
        const OrvFixedCategory category = OrvFixedCategory::Builder()
                                              .id(QString::number(genreId))
                                              .name(genre.valueAsString("GenreDictionary_name"))
                                              .externalId(externalId)
                                              .build();
        items->append(CategoryWithContent(category, ids));
    }
}

void CategorizedMoviesModel::updateContentInCategory(const QString &categoryId)
{
    const int row = indexOfCategory(categoryId);
    if (row < 0)
        return;
    CategoryWithContent &item = d->items[row];
    const int oldCount = item.ids.size();
    item.ids = movieIds(categoryId);
    if (item.ids.size() != oldCount)
        Q_EMIT itemsCountChanged(row);
    if (categoryId == d->selectedCategoryId)
        Q_EMIT itemsInSelectedCategoryUpdated();
}

void CategorizedMoviesModel::setItems(const QList<CategoryWithContent> &items)
{
    Q_EMIT layoutAboutToBeChanged();
    d->items = items;
    Q_EMIT layoutChanged();
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_categorizedmoviesmodel.cpp"
