#ifndef ZU_CATEGORIZEDMOVIESMODEL_H
#define ZU_CATEGORIZEDMOVIESMODEL_H

#include "infrastructure/loaders/veskdomainevent.h"
#include "models/orvfixedcategory.h"
#include "models/orvmoviefilter.h"
#include "models/vodrowssource.h"
#include "vodscreens/categorywithcontent.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>

class OrvUserProfileEngine;

namespace Orv {
class TopMovieSorter;
}

namespace Zu {
namespace Vod {

class VodCatalog;

namespace Presentation {

class CategorizedMoviesModelPrivate;

// The "id" field of every record (0 when absent), in order.
QList<int> selectIds(const QList<OrvDataStorageItem> &items);

// The categories of a movie catalogue screen and the ids of their movies:
// the screen's fixed categories (those asked to hide while empty only
// while they hold something), then one category per genre holding a movie
// the base filter and the current profile let through, then the fixed
// categories asked to come after the genres. Only ids are kept; rows are
// read from the movie storage for the selected category alone.
//
// Empty until setFixedCategories(). Rebuilt whole on the VOD module's
// dataUpdated() for all movies or a fixed category, on its deltas and on
// bookmark changes; the top ten is replaced in place when it rotates. The
// selection is an id: it survives rebuilds and selects nothing while its
// category is absent. Subscribed to the domain event bus from construction
// to destruction. GUI thread only.
class CategorizedMoviesModel : public Zu::VodRowsSource, public vesk::IDomainEventSubscriber
{
    Q_OBJECT
public:
    // The catalogue and the engine are not owned and must outlive the
    // model; the filter is copied and never changes.
    CategorizedMoviesModel(Zu::Vod::VodCatalog *catalog, OrvUserProfileEngine *profiles,
                           const Orv::MovieFilter &baseFilter);
    ~CategorizedMoviesModel() override;

    // Takes the fixed categories and the ids of those placed after the
    // genres, then rebuilds.
    void setFixedCategories(const QList<OrvFixedCategory> &categories, const QStringList &idsAfterGenres);

    QString selectedCategoryId() const;
    void setSelectedCategoryId(const QString &id);

    int categoriesCount() const;
    // Rows outside 0..categoriesCount()-1 answer an empty text or 0.
    QString categoryId(int row) const;
    QString categoryExternalId(int row) const;
    QString categoryName(int row) const;
    int itemsCount(int row) const;
    // The first row of the id, or -1.
    int indexOfCategory(const QString &id) const;
    // Among the configured fixed categories, shown or not.
    bool containsFixedCategory(const QString &id) const;

    // The catalogue's adult sorter for an erotic-only filter, else its
    // ordinary one.
    Orv::TopMovieSorter *topMovieSorter() const;

    QList<OrvDataStorageItem> movies(const QString &categoryId) const;
    QList<int> movieIds(const QString &categoryId) const;
    // Empty while the selected id names no shown category.
    QList<OrvDataStorageItem> itemsInSelectedCategory() const;

    // Zu::VodRowsSource: the movies of the selected category.
    QList<OrvDataStorageItem> rows() const override;

    // Bookmark changes of the VOD module's events rebuild the categories.
    void handleDomainEvent(vesk::DomainEvent *event) override;

Q_SIGNALS:
    void layoutAboutToBeChanged();
    void layoutChanged();
    void itemsInSelectedCategoryReloaded();
    void itemsInSelectedCategoryUpdated();
    // The number of movies of the category at the row changed in place.
    void itemsCountChanged(int row);

public Q_SLOTS:
    void refillAndUpdateItemsInSelectedCategory();
    // Rebuilds for all movies or a fixed category; other ids are ignored.
    void refillAndReloadItemsInSelectedCategory(const QString &categoryId);
    void updateTopMovies();

private:
    void refill();
    void appendNonEmptyGenres(QList<CategoryWithContent> *items) const;
    void updateContentInCategory(const QString &categoryId);
    void setItems(const QList<CategoryWithContent> &items);
    // The base filter limited to the current profile's access level.
    Orv::MovieFilter profileFilter() const;

    std::unique_ptr<CategorizedMoviesModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_CATEGORIZEDMOVIESMODEL_H
