#include "vodscreens/purchasedcontent.h"

#include "core/orvtime.h"
#include "models/orvvodmodelsource.h"
#include "models/vodmodel.h"
#include "platform/typed/sdpseason.h"
#include "vod/orvsdpvodmodule.h"
#include "vodscreens/purchasedcategorizedmoviesmodel.h"
#include "vodscreens/vodcatalog.h"

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {

// Bought-for-ever movies are announced this many days before they go.
const int s_deletionNoticeDays = 10;

} // namespace

PurchasedContent::PurchasedContent(VodCatalog *catalog, QObject *parent)
    : Zu::PurchasedContentAccess(parent)
    , m_model(new PurchasedCategorizedMoviesModel(catalog, this))
    , m_movies(new VodModel(this))
{
    m_movies->setPurchasedSourceModel(m_model);
    connect(m_model, &PurchasedCategorizedMoviesModel::layoutChanged, this, &PurchasedContentAccess::layoutChanged);
    connect(m_model, &PurchasedCategorizedMoviesModel::contentCountInCategoryChanged, this,
            [this](int row) { Q_EMIT contentCountInCategoryChanged(m_model->categoryAt(row).id); });
}

PurchasedContent::~PurchasedContent() = default;

PurchasedCategorizedMoviesModel *PurchasedContent::model() const
{
    return m_model;
}

QList<PurchasedContentAccess::Category> PurchasedContent::categories() const
{
    QList<Category> result;
    for (int row = 0; row < m_model->categoryCount(); ++row) {
        const Presentation::Category source = m_model->categoryAt(row);
        Category category;
        category.id = source.id;
        category.name = source.name;
        category.emptyText = source.infoText;
        category.contentCount = int(source.content.size());
        category.subcategory = source.subcategory;
        category.serials = source.containsSerials;
        result << category;
    }
    return result;
}

int PurchasedContent::selectedCategory() const
{
    return m_model->selectedCategoryId();
}

void PurchasedContent::setSelectedCategory(int id)
{
    m_model->setSelectedCategoryId(id);
}

QAbstractItemModel *PurchasedContent::contentModel() const
{
    return m_movies;
}

QList<int> PurchasedContent::serialIds() const
{
    // A season stands for its serial.
    QList<int> ids;
    for (const OrvDataStorageItem &item : m_model->contentInSelectedCategory()) {
        const int type = OrvSDPVodModule::contentType(item);
        const int id = type == OrvSDPVodModule::SerialContent ? item.valueAsInt("id", 0)
            : type == OrvSDPVodModule::SeasonContent           ? Sdp::Season(item).serialId()
                                                               : 0;
        if (id > 0 && !ids.contains(id))
            ids << id;
    }
    return ids;
}

void PurchasedContent::setActive(bool active)
{
    if (active) {
        m_model->activate();
        m_movies->activate();
    } else {
        m_movies->deactivate();
        m_model->deactivate();
    }
}

void PurchasedContent::updateTranslatedText()
{
    m_model->updateLanguage();
}

QList<OrvDataStorageItem> PurchasedContent::moviesToBeDeleted() const
{
    QList<OrvDataStorageItem> found;
    const int row = m_model->indexOfCategory(PurchasedCategorizedMoviesModel::EstPurchased);
    const QDate deletion = orv_currentDate().addDays(s_deletionNoticeDays);
    for (const OrvDataStorageItem &movie : m_model->categoryAt(row).content) {
        if (deletionDate(movie) == deletion)
            found << movie;
    }
    return found;
}

QDate PurchasedContent::deletionDate(const OrvDataStorageItem &movie) const
{
    const OrvVodModelSource *source = OrvVodModelSource::instance();
    return source ? source->delDate(movie) : QDate();
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchasedcontent.cpp"
