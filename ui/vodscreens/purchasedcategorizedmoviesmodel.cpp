#include "vodscreens/purchasedcategorizedmoviesmodel.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "models/orvmoviefilter.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpmoduleevent.h"
#include "platform/typed/sdppurchasemoduleevent.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vod/sdpserialstorage.h"
#include "vod/sdpvodabonementselector.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QCoreApplication>

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {

struct FixedCategoryText
{
    int id;
    const char *name;
    const char *infoText;
};

// Names and texts of the fixed categories, translated in the model's
// context; the preorders have no text of their own.
const FixedCategoryText s_fixedTexts[] = {
    {PurchasedCategorizedMoviesModel::EstPurchased, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "EST_PURCHASED_MOVIES"),
     QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_EST_PURCHASED_MOVIES_TEXT")},
    {PurchasedCategorizedMoviesModel::Rented, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "RENTED_MOVIES"),
     QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_RENTED_MOVIES_TEXT")},
    {PurchasedCategorizedMoviesModel::WatchQueue, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "WATCH_QUEUE_MOVIES"),
     QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_WATCH_QUEUE_MOVIES_TEXT")},
    {PurchasedCategorizedMoviesModel::Serials, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "SERIALS"),
     QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_SERIALS_TEXT")},
    {PurchasedCategorizedMoviesModel::Subscriptions, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "SUBSCRIPTIONS"),
     QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_SUBSCRIPTIONS_TEXT")},
    {PurchasedCategorizedMoviesModel::Erotic, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "EROTIC"),
     QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_EROTIC_TEXT")},
    {PurchasedCategorizedMoviesModel::PreorderedMovies, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "PREORDERED_MOVIES"), nullptr},
    {PurchasedCategorizedMoviesModel::PreorderedSeasons, QT_TRANSLATE_NOOP("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "PREORDERED_SEASONS"), nullptr},
};

QString purchasedText(const char *text)
{
    return text ? QCoreApplication::translate("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", text) : QString();
}

} // namespace

class PurchasedCategorizedMoviesModelPrivate
{
public:
    OrvUserProfileEngine *profiles() const
    {
        return sdp ? qobject_cast<OrvUserProfileEngine *>(sdp->profiles()) : nullptr;
    }
    OrvSDPVodModule *module() const { return catalog ? catalog->vodModule() : nullptr; }
    int maxAccessLevelOrder() const
    {
        const OrvUserProfileEngine *engine = profiles();
        return engine ? engine->maxAccessLevelOrderOfCurrentProfile() : -1;
    }
    bool eroticAllowed() const
    {
        const OrvUserProfileEngine *engine = profiles();
        const OrvUserProfile *profile = engine ? engine->currentProfile() : nullptr;
        return profile && profile->showPurchasedEroticAllowed();
    }
    QList<OrvDataStorageItem> contentOf(int id) const;
    Category fixedCategory(int id) const;
    QList<Category> subscriptionCategories() const;

    OrvSDP *sdp = nullptr;
    VodCatalog *catalog = nullptr;
    bool needsRebuild = true;
    bool active = false;
    bool showAdult = false;
    QList<Category> categories;
    int selectedId = 0;
};

QList<OrvDataStorageItem> PurchasedCategorizedMoviesModelPrivate::contentOf(int id) const
{
    const OrvSDPVodModule *vod = module();
    if (!vod)
        return {};
    switch (id) {
    case PurchasedCategorizedMoviesModel::EstPurchased: return vod->estPurchasedMovies();
    case PurchasedCategorizedMoviesModel::Rented: return vod->rentedMovies();
    case PurchasedCategorizedMoviesModel::WatchQueue:
        return catalog->bookmarks()->moviesWithNoErotic(maxAccessLevelOrder());
    case PurchasedCategorizedMoviesModel::Serials: return vod->mainSerialsWithPurchsedContent();
    case PurchasedCategorizedMoviesModel::Subscriptions:
        return vod->availableSubscriptionMovies() + vod->availableSubscriptionSerials();
    case PurchasedCategorizedMoviesModel::Erotic: return vod->purchasedEroticMovies();
    case PurchasedCategorizedMoviesModel::PreorderedMovies: return vod->preorderedMovies();
    case PurchasedCategorizedMoviesModel::PreorderedSeasons: return vod->preorderedSeasons();
    default: break;
    }
    // A subscription's category keeps what the rebuild gave it.
    for (const Category &category : categories) {
        if (category.id == id)
            return category.content;
    }
    return {};
}

Category PurchasedCategorizedMoviesModelPrivate::fixedCategory(int id) const
{
    for (const FixedCategoryText &text : s_fixedTexts) {
        if (text.id != id)
            continue;
        Category category(id, purchasedText(text.name));
        category.infoText = purchasedText(text.infoText);
        category.containsSerials = id == PurchasedCategorizedMoviesModel::Serials
            || id == PurchasedCategorizedMoviesModel::PreorderedSeasons;
        category.content = contentOf(id);
        return category;
    }
    return Category(id, QString());
}

QList<Category> PurchasedCategorizedMoviesModelPrivate::subscriptionCategories() const
{
    OrvSDPVodModule *vod = module();
    if (!vod)
        return {};
    QList<Category> result;
    const int sortOrder = int(vod->sortOrder());
    const int accessLevel = maxAccessLevelOrder();
    for (const Orv::SdpService &subscription : vod->abonementSelector()->availableActiveSubscriptions()) {
        Orv::MovieFilter filter;
        filter.packageIds = {subscription.packageId()};
        filter.useFolders = true;
        filter.sortOrder = sortOrder;
        filter.accessLevelLimit = accessLevel;
        filter.categoryId = OrvSDPVodModule::AllCategoryID;
        const QList<OrvDataStorageItem> movies = vod->movies(filter);
        const QList<OrvDataStorageItem> serials = vod->serialStorage()->serialsByIds(
            vod->serialHierarchy()->sortedSerialIdsForPackage(subscription.packageId(), sortOrder));
        if (movies.isEmpty() && serials.isEmpty())
            continue;
        Category category(subscription.packageId(), subscription.name());
        category.subcategory = true;
        category.content = movies + serials;
        category.containsSerials = !serials.isEmpty();
        result << category;
    }
    return result;
}

PurchasedCategorizedMoviesModel::PurchasedCategorizedMoviesModel(VodCatalog *catalog, QObject *parent)
    : Zu::VodRowsSource(parent), d(std::make_unique<PurchasedCategorizedMoviesModelPrivate>())
{
    d->sdp = OrvSDP::instance();
    d->catalog = catalog;
    connect(this, &PurchasedCategorizedMoviesModel::contentInSelectedCategoryReloaded, this, &VodRowsSource::rowsReloaded);
    connect(this, &PurchasedCategorizedMoviesModel::contentInSelectedCategoryUpdated, this, &VodRowsSource::rowsUpdated);
    if (OrvSDPVodModule *vod = d->module()) {
        connect(vod, &OrvSDPVodModule::dataUpdated, this, &PurchasedCategorizedMoviesModel::onDataUpdated);
        connect(vod, &OrvSDPVodModule::deltaLoaded, this, &PurchasedCategorizedMoviesModel::invalidate);
    }
    vesk::DomainEventBus::instance()->subscribe(OrvSDPModuleEvent::VodModuleEvent, this);
    vesk::DomainEventBus::instance()->subscribe(Sdp::PurchaseModuleEvent::ClassId, this);
}

PurchasedCategorizedMoviesModel::~PurchasedCategorizedMoviesModel()
{
    vesk::DomainEventBus::instance()->unsubscribe(this);
}

void PurchasedCategorizedMoviesModel::activate()
{
    d->active = true;
    const bool showAdult = d->eroticAllowed();
    if (d->needsRebuild || showAdult != d->showAdult) {
        d->showAdult = showAdult;
        rebuild();
        Q_EMIT contentInSelectedCategoryUpdated();
    }
}

void PurchasedCategorizedMoviesModel::deactivate()
{
    d->active = false;
}

bool PurchasedCategorizedMoviesModel::isActive() const
{
    return d->active;
}

void PurchasedCategorizedMoviesModel::updateLanguage()
{
    rebuild();
}

int PurchasedCategorizedMoviesModel::categoryCount() const
{
    return int(d->categories.size());
}

Category PurchasedCategorizedMoviesModel::categoryAt(int row) const
{
    if (row < 0 || row >= d->categories.size())
        return Category();
    return d->categories.at(row);
}

int PurchasedCategorizedMoviesModel::indexOfCategory(int id) const
{
    for (int row = 0; row < d->categories.size(); ++row) {
        if (d->categories.at(row).id == id)
            return row;
    }
    return -1;
}

int PurchasedCategorizedMoviesModel::selectedCategoryId() const
{
    return d->selectedId;
}

void PurchasedCategorizedMoviesModel::setSelectedCategoryId(int id)
{
    if (id == d->selectedId)
        return;
    d->selectedId = id;
    Q_EMIT contentInSelectedCategoryReloaded();
}

QList<OrvDataStorageItem> PurchasedCategorizedMoviesModel::contentInSelectedCategory() const
{
    const int row = indexOfCategory(d->selectedId);
    return row == -1 ? QList<OrvDataStorageItem>() : d->categories.at(row).content;
}

QList<OrvDataStorageItem> PurchasedCategorizedMoviesModel::rows() const
{
    return contentInSelectedCategory();
}

void PurchasedCategorizedMoviesModel::handleDomainEvent(vesk::DomainEvent *event)
{
    if (!event)
        return;
    if (event->classId() == Sdp::PurchaseModuleEvent::ClassId) {
        if (event->type() >= Sdp::PurchaseModuleEvent::Preordered && event->type() <= Sdp::PurchaseModuleEvent::PreorderFailed)
            invalidate();
        return;
    }
    if (event->classId() != OrvSDPModuleEvent::VodModuleEvent)
        return;
    switch (event->type()) {
    case OrvSDPVodModuleEvent::MoviePutOnHold:
    case OrvSDPVodModuleEvent::MovieRemovedFromHold: updateContentInCategory(WatchQueue); break;
    case OrvSDPVodModuleEvent::MoviePurchased: {
        const auto *vodEvent = static_cast<const OrvSDPModuleEvent *>(event);
        OrvSDPVodModule *vod = d->module();
        const int id = vodEvent->dataValue(QStringLiteral("id")).toInt();
        const OrvDataStorageItem movie = vod && id > 0 ? vod->movie(OrvId(id)) : OrvDataStorageItem();
        if (movie.valueAsBool("isErotic")) {
            updateContentInCategory(Erotic);
        } else if (vodEvent->dataValue(QStringLiteral("isForever")).toBool()) {
            updateContentInCategory(EstPurchased);
        } else {
            updateContentInCategory(Rented);
            updateContentInCategory(Serials);
        }
        break;
    }
    case OrvSDPVodModuleEvent::SeasonPurchased: updateContentInCategory(Serials); break;
    case OrvSDPVodModuleEvent::PurchasedListRefreshed: invalidate(); break;
    default: break;
    }
}

void PurchasedCategorizedMoviesModel::invalidate()
{
    if (d->active) {
        rebuild();
        Q_EMIT contentInSelectedCategoryUpdated();
        return;
    }
    for (Category &category : d->categories)
        category.content.clear();
    d->needsRebuild = true;
}

void PurchasedCategorizedMoviesModel::onDataUpdated(const QString &categoryId)
{
    if (categoryId == OrvSDPVodModule::AllCategoryID)
        invalidate();
}

void PurchasedCategorizedMoviesModel::rebuild()
{
    Q_EMIT layoutAboutToBeChanged();
    d->categories.clear();
    QList<Category> categories;
    for (int id : {int(PreorderedMovies), int(PreorderedSeasons)}) {
        const Category category = d->fixedCategory(id);
        if (!category.content.isEmpty())
            categories << category;
    }
    if (!(d->sdp && d->sdp->account().isHotel()))
        categories << d->fixedCategory(EstPurchased);
    categories << d->fixedCategory(Rented) << d->fixedCategory(WatchQueue) << d->fixedCategory(Serials);
    if (d->catalog && d->catalog->isSubscriptionsAvailable())
        categories << d->fixedCategory(Subscriptions) << d->subscriptionCategories();
    if (d->showAdult)
        categories << d->fixedCategory(Erotic);
    d->categories = categories;
    d->needsRebuild = false;
    Q_EMIT layoutChanged();
}

void PurchasedCategorizedMoviesModel::updateContentInCategory(int id)
{
    const int row = indexOfCategory(id);
    if (row == -1)
        return;
    Category &category = d->categories[row];
    const qsizetype before = category.content.size();
    category.content = d->contentOf(id);
    if (category.content.size() != before)
        Q_EMIT contentCountInCategoryChanged(row);
    if (id == d->selectedId)
        Q_EMIT contentInSelectedCategoryReloaded();
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchasedcategorizedmoviesmodel.cpp"
