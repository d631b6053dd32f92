#include "models/orvserialcategorymodel.h"

#include "models/orvvodmodelsource.h"

#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QCoreApplication>

const char OrvSerialCategoryModel::ExpectedSeasonsCategoryId[] = "EXPECTED_SEASONS_CATEGORY_ID";

OrvSerialCategoryModel::OrvSerialCategoryModel(QObject *parent)
    : OrvBaseCategoryModel(parent)
    , m_source(OrvVodModelSource::instance())
    , m_bus(vesk::DomainEventBus::instance())
{
    if (m_bus)
        m_bus->subscribe(OrvSDPModuleEvent::VodModuleEvent, this);
    if (m_source)
        connect(m_source, &OrvVodModelSource::dataUpdated, this, &OrvSerialCategoryModel::storageDataChanged);
}

OrvSerialCategoryModel::~OrvSerialCategoryModel()
{
    if (m_bus)
        m_bus->unsubscribe(this);
}

QByteArray OrvSerialCategoryModel::fieldName(int role) const
{
    switch (role) {
    case 0: return QByteArrayLiteral("ContentBundleGenre_name");
    case 32: return QByteArrayLiteral("ContentBundleGenre_ID");
    case 35: return QByteArrayLiteral("ContentBundleGenre_externalId");
    default: return QByteArray();
    }
}

QList<OrvDataStorageItem> OrvSerialCategoryModel::categories() const
{
    if (!m_source || !m_source->isReady())
        return {};
    return m_source->serialsGenres();
}

QList<OrvDataStorageItem> OrvSerialCategoryModel::contentForFixedCategory(const QString &id) const
{
    if (id == QLatin1String(ExpectedSeasonsCategoryId) && m_source)
        return m_source->expectedSeasons();
    return {};
}

int OrvSerialCategoryModel::rowCountByCategoryId(const QString &id) const
{
    if (id == QLatin1String(ExpectedSeasonsCategoryId))
        return int(contentForFixedCategory(id).size());
    if (containsFixedCategory(id)) {
        if (!m_source)
            return 0;
        Orv::MovieFilter filter;
        filter.categoryId = id;
        return int(m_source->movies(filter).size());
    }
    return int(m_serialsByGenre.count(id.toInt()));
}

void OrvSerialCategoryModel::appendNonEmptyGenres(QList<OrvDataStorageItem> *items, QList<int> *counters)
{
    m_serialsByGenre = m_source ? m_source->serialIdsForGenres() : QMultiHash<int, int>();
    const QList<OrvDataStorageItem> genres = categories();
    for (const OrvDataStorageItem &genre : genres) {
        const int counter = int(m_serialsByGenre.count(genre.valueAsInt("ContentBundleGenre_ID")));
        if (counter == 0)
            continue;
        items->append(genre);
        counters->append(counter);
    }
}

QList<int> OrvSerialCategoryModel::serialIdsOfGenre(int genreId) const
{
    return m_serialsByGenre.values(genreId);
}

void OrvSerialCategoryModel::setCounter(const QString &id, int counter)
{
    // The reader's id field may be a number: compare as text.
    int row = -1;
    for (int i = 0; i < items().size(); ++i) {
        if (items().at(i).value("ContentBundleGenre_ID").toString() == id) {
            row = i;
            break;
        }
    }
    if (row < 0 || row >= counters().size())
        return;
    counters()[row] = counter;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed);
}

void OrvSerialCategoryModel::storageDataChanged(const QString &categoryId)
{
    if (categoryId == QLatin1String(OrvVodModelSource::AllCategoryID) || containsFixedCategory(categoryId))
        updateData();
}

void OrvSerialCategoryModel::handleDomainEvent(vesk::DomainEvent *event)
{
    if (event && event->classId() == OrvSDPModuleEvent::VodModuleEvent
        && event->type() == OrvVodModelSource::PreorderedSeasonsReloaded)
        updateData();
}

QVariant OrvSerialCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount())
        return QVariant();
    if (role == 0) {
        const QByteArray name = fieldValue(itemFromIndex(index), 0).toString().toUtf8();
        return QCoreApplication::translate("OrvSerialCategoryModel", name.constData());
    }
    return OrvBaseCategoryModel::data(index, role);
}

#include "moc_orvserialcategorymodel.cpp"
