#ifndef ZU_PURCHASEDCATEGORIZEDMOVIESMODEL_H
#define ZU_PURCHASEDCATEGORIZEDMOVIESMODEL_H

#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/vodrowssource.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace Zu {
namespace Vod {

class VodCatalog;

namespace Presentation {

// One category of the purchased screen: a fixed one (negative id) or a
// subscription's (its package id).
class Category
{
public:
    Category() = default;
    Category(int id, const QString &name) : id(id), name(name) { }

    int id = 0;
    QString name;
    bool subcategory = false;
    bool containsSerials = false;
    // Movie, serial and season rows.
    QList<OrvDataStorageItem> content;
    // Shown over the empty category; empty for those without one.
    QString infoText;
};

class PurchasedCategorizedMoviesModelPrivate;

// What the account has bought, rented, preordered or put aside, by fixed
// categories (preorders, bought, rented, watch queue, serials,
// subscriptions with one category per active subscription, adult), each
// with its content. Rebuilt on activation when marked, on a language
// change and, while active, on the VOD module's full updates, deltas,
// refreshed purchases and preorder events; purchase and bookmark events
// refresh the affected categories in place, active or not. While inactive
// a change that needs a rebuild empties the contents and marks the model.
// The selection is an id; it survives rebuilds. Subscribed to the domain
// event bus (VOD and purchase events) for its whole life. GUI thread only.
class PurchasedCategorizedMoviesModel : public Zu::VodRowsSource, public vesk::IDomainEventSubscriber
{
    Q_OBJECT
public:
    enum FixedCategory {
        EstPurchased = -1,
        Rented = -2,
        WatchQueue = -3,
        Serials = -4,
        Subscriptions = -5,
        Erotic = -6,
        PreorderedMovies = -7,
        PreorderedSeasons = -8
    };

    // The catalogue is not owned and must outlive the model; null lists
    // nothing.
    explicit PurchasedCategorizedMoviesModel(Zu::Vod::VodCatalog *catalog, QObject *parent = nullptr);
    ~PurchasedCategorizedMoviesModel() override;

    void activate();
    void deactivate();
    bool isActive() const;
    void updateLanguage();

    int categoryCount() const;
    // A default category (id 0, empty) for a row outside the list: views
    // may ask rows of the layout before a rebuild.
    Category categoryAt(int row) const;
    // -1 when absent.
    int indexOfCategory(int id) const;

    int selectedCategoryId() const;
    void setSelectedCategoryId(int id);
    // Empty while the selected id names no category.
    QList<OrvDataStorageItem> contentInSelectedCategory() const;

    // Zu::VodRowsSource: the content of the selected category.
    QList<OrvDataStorageItem> rows() const override;

    void handleDomainEvent(vesk::DomainEvent *event) override;

public Q_SLOTS:
    void invalidate();
    void onDataUpdated(const QString &categoryId);

Q_SIGNALS:
    void layoutAboutToBeChanged();
    void layoutChanged();
    void contentInSelectedCategoryUpdated();
    void contentInSelectedCategoryReloaded();
    // The number of rows of the category at the row changed.
    void contentCountInCategoryChanged(int row);

private:
    void rebuild();
    void updateContentInCategory(int id);

    std::unique_ptr<PurchasedCategorizedMoviesModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEDCATEGORIZEDMOVIESMODEL_H
