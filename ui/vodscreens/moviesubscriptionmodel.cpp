#include "vodscreens/moviesubscriptionmodel.h"

#include "app/core/applicationcontext.h"
#include "models/orvmoviefilter.h"
#include "models/orvstandarditem.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpvodabonementselector.h"

#include <QtCore/QCoreApplication>

namespace Zu {

namespace {

const char s_subscriptionModelContext[] = "Zu::MovieSubscriptionModel";

Orv::MovieFilter subscriptionPackageFilter(int packageId, const QString &category, int sortOrder)
{
    Orv::MovieFilter filter;
    filter.packageIds = {packageId};
    filter.useFolders = true;
    filter.sortOrder = sortOrder;
    filter.categoryId = category;
    return filter;
}

} // namespace

QString MovieSubscriptionModel::ItemData::contentTypeString() const
{
    switch (m_type) {
    case Movies: return QStringLiteral("Movies");
    case Serials: return QStringLiteral("Serials");
    case All: return QStringLiteral("All");
    }
    return QString();
}

bool MovieSubscriptionModel::ItemData::contains(int contentId) const
{
    if (m_serialIds.contains(contentId))
        return true;
    for (const OrvDataStorageItem &movie : m_movies) {
        if (movie.valueAsInt("id", 0) == contentId)
            return true;
    }
    return false;
}

MovieSubscriptionModel::MovieSubscriptionModel(QObject *parent, OrvSDPVodModule *module)
    : OrvStandardItemModel(parent), m_module(module)
{
    if (!m_module) {
        ApplicationContext *context = appContext();
        m_module = context ? context->vodModule() : nullptr;
    }
}

MovieSubscriptionModel::~MovieSubscriptionModel() = default;

void MovieSubscriptionModel::activate()
{
    m_active = true;
    updateData();
}

void MovieSubscriptionModel::deactivate()
{
    m_active = false;
}

bool MovieSubscriptionModel::isActive() const
{
    return m_active;
}

void MovieSubscriptionModel::updateData()
{
    QList<OrvStandardItem> rows;
    QList<ItemData> content;
    const auto add = [&](const Orv::SdpService &subscription, const QString &kind, const char *externalId,
                         const QString &name, bool subcategory, const ItemData &data) {
        if (data.itemsCount() == 0)
            return false;
        OrvStandardItem row(name);
        row.insert(IdRole, kind + QString::number(subscription.id()));
        row.insert(CountRole, data.itemsCount());
        row.insert(ExternalIdRole, subscription.label() + QLatin1Char('.') + QLatin1String(externalId));
        row.insert(SubcategoryRole, subcategory);
        row.insert(PackageIdRole, subscription.packageId());
        row.insert(CategoryKindRole, kind);
        rows << row;
        content << data;
        return true;
    };
    const QList<Orv::SdpService> subscriptions = m_module ? m_module->abonementSelector()->deduplicatedAvailableSubscriptions()
                                                          : QList<Orv::SdpService>();
    const int sortOrder = m_module ? int(m_module->sortOrder()) : 0;
    for (const Orv::SdpService &subscription : subscriptions) {
        const int package = subscription.packageId();
        const QList<int> serialIds = m_module->serialHierarchy()->sortedSerialIdsForPackage(package, sortOrder);
        const ItemData all(ItemData::All, m_module->movies(subscriptionPackageFilter(package, OrvSDPVodModule::AllCategoryID, sortOrder)),
                           serialIds);
        const ItemData fresh(ItemData::Movies,
                             m_module->movies(subscriptionPackageFilter(package, OrvSDPVodModule::NewCategoryID, sortOrder)), {});
        const ItemData serials(ItemData::Serials, {}, serialIds);
        const QString newName = QCoreApplication::translate(s_subscriptionModelContext, "NEW_MOVIES");
        const QString serialsName = QCoreApplication::translate(s_subscriptionModelContext, "SERIALS");
        if (add(subscription, OrvSDPVodModule::AllCategoryID, "ALL_MOVIES", subscription.name(), false, all)) {
            add(subscription, OrvSDPVodModule::NewCategoryID, "NEW_MOVIES", newName, true, fresh);
            add(subscription, OrvSDPVodModule::SerialCategoryID, "SERIALS", serialsName, true, serials);
        } else {
            add(subscription, OrvSDPVodModule::SerialCategoryID, "SERIALS", serialsName, true, serials);
            add(subscription, OrvSDPVodModule::NewCategoryID, "NEW_EPISODES", newName, true, fresh);
        }
    }
    m_content = content;
    setItemsAndCorrectPersistentIndexes(rows, IdRole);
}

std::optional<MovieSubscriptionModel::ItemData> MovieSubscriptionModel::dataForCategory(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_content.size())
        return std::nullopt;
    return m_content.at(index.row());
}

QModelIndex MovieSubscriptionModel::firstCategoryContainingContentId(int contentId) const
{
    for (int row = 0; row < m_content.size(); ++row) {
        if (m_content.at(row).contains(contentId))
            return index(row, 0);
    }
    return QModelIndex();
}

} // namespace Zu

#include "moc_moviesubscriptionmodel.cpp"
