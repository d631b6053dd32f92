#include "models/favouritecategorymodel.h"

#include "app/core/orvzuappconfig.h"
#include "app/core/purchasedcontentaccess.h"

#include <QtCore/QCoreApplication>

namespace Zu {

namespace {

struct FavouriteFixedCategory
{
    int id;
    const char *textId;
};

// The fixed rows in list order; 0 marks where a separator goes.
const FavouriteFixedCategory FavouriteLeadingRows[] = {
    {FavouriteCategoryModel::FavouriteChannels, "FAVOURITE_CHANNELS"},
    {FavouriteCategoryModel::FavouritePrograms, "FAVOURITE_PROGRAMS"},
    {FavouriteCategoryModel::ProgramReminders, "PROGRAM_REMINDERS"},
    {FavouriteCategoryModel::Records, "RECORDS"},
    {0, nullptr},
    {FavouriteCategoryModel::Notifications, "NOTIFICATIONS"},
    {FavouriteCategoryModel::Messages, "MESSAGES"},
    {FavouriteCategoryModel::Questionary, "QUESTIONARY"},
};

const FavouriteFixedCategory FavouriteOtherRows[] = {
    {FavouriteCategoryModel::Bills, "BILLS"},
    {FavouriteCategoryModel::Ugc, "UGC"},
    {FavouriteCategoryModel::Manual, "MANUAL"},
};

int favouriteEnabledRows(const QAbstractItemModel *model)
{
    if (!model)
        return 0;
    int count = 0;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (model->flags(model->index(row, 0)) & Qt::ItemIsEnabled)
            ++count;
    }
    return count;
}

} // namespace

FavouriteCategoryModel::FavouriteCategoryModel(QObject *parent) : QAbstractListModel(parent)
{
    rebuild();
}

FavouriteCategoryModel::~FavouriteCategoryModel() = default;

QString FavouriteCategoryModel::textId(int categoryId)
{
    for (const FavouriteFixedCategory &row : FavouriteLeadingRows) {
        if (row.textId && row.id == categoryId)
            return QLatin1String(row.textId);
    }
    for (const FavouriteFixedCategory &row : FavouriteOtherRows) {
        if (row.id == categoryId)
            return QLatin1String(row.textId);
    }
    return QString();
}

int FavouriteCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FavouriteCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row &row = m_rows.at(index.row());
    if (row.separator)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return row.name;
    case IdRole: return row.id;
    // Bills and the manual count nothing.
    case CountRole: return row.counted ? QVariant(row.count) : QVariant();
    case SubcategoryRole: return row.subcategory;
    default: return QVariant();
    }
}

Qt::ItemFlags FavouriteCategoryModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return m_rows.at(index.row()).separator ? Qt::NoItemFlags : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

int FavouriteCategoryModel::rowOfId(int categoryId) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (!m_rows.at(row).separator && m_rows.at(row).id == categoryId)
            return row;
    }
    return -1;
}

void FavouriteCategoryModel::setCategoryModel(int categoryId, QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : m_connections.take(categoryId))
        disconnect(connection);
    m_linked.remove(categoryId);
    if (model) {
        m_linked.insert(categoryId, model);
        const auto refresh = [this, categoryId] { updateCounter(categoryId); };
        m_connections.insert(categoryId, {connect(model, &QAbstractItemModel::modelReset, this, refresh),
                                          connect(model, &QAbstractItemModel::rowsInserted, this, refresh),
                                          connect(model, &QAbstractItemModel::rowsRemoved, this, refresh),
                                          connect(model, &QAbstractItemModel::layoutChanged, this, refresh)});
    }
    updateCounter(categoryId);
}

void FavouriteCategoryModel::setPurchasedSource(PurchasedContentAccess *source)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_purchasedConnections))
        disconnect(connection);
    m_purchasedConnections.clear();
    m_purchased = source;
    if (source) {
        m_purchasedConnections << connect(source, &PurchasedContentAccess::layoutChanged, this, &FavouriteCategoryModel::rebuild)
                               << connect(source, &PurchasedContentAccess::contentCountInCategoryChanged, this,
                                          &FavouriteCategoryModel::rebuild);
    }
    rebuild();
}

void FavouriteCategoryModel::setBillsEnabled(bool enabled)
{
    m_bills = enabled;
    rebuild();
}

bool FavouriteCategoryModel::billsEnabled() const
{
    return m_bills;
}

void FavouriteCategoryModel::setManualAvailable(bool available)
{
    if (m_manual == available)
        return;
    m_manual = available;
    rebuild();
}

bool FavouriteCategoryModel::ugcWanted() const
{
    if (isFeatureEnabled(OrvZuAppConfig::NoUGC))
        return false;
    const QAbstractItemModel *uploads = m_linked.value(Ugc);
    return uploads && uploads->rowCount() > 0;
}

void FavouriteCategoryModel::rebuildIfNeeded()
{
    if (ugcWanted() != m_ugcShown)
        rebuild();
}

int FavouriteCategoryModel::countOf(int categoryId) const
{
    return favouriteEnabledRows(m_linked.value(categoryId));
}

void FavouriteCategoryModel::updateCounter(int categoryId)
{
    const int row = rowOfId(categoryId);
    if (row < 0 || textId(categoryId).isEmpty())
        return;
    const int count = countOf(categoryId);
    const bool counted = m_linked.contains(categoryId);
    if (m_rows.at(row).count == count && m_rows.at(row).counted == counted)
        return;
    m_rows[row].count = count;
    m_rows[row].counted = counted;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {CountRole});
}

void FavouriteCategoryModel::rebuild()
{
    const auto fixed = [this](int id, const char *text) {
        Row row;
        row.id = id;
        row.name = QCoreApplication::translate("Zu::FavouriteCategoryModel", text);
        row.count = countOf(id);
        row.counted = m_linked.contains(id);
        return row;
    };
    Row separator;
    separator.separator = true;

    QList<Row> rows;
    for (const FavouriteFixedCategory &category : FavouriteLeadingRows)
        rows << (category.textId ? fixed(category.id, category.textId) : separator);
    if (m_bills)
        rows << fixed(Bills, "BILLS");
    rows << separator;
    m_ugcShown = ugcWanted();
    if (m_ugcShown)
        rows << fixed(Ugc, "UGC") << separator;
    if (m_purchased) {
        for (const PurchasedContentAccess::Category &category : m_purchased->categories()) {
            Row row;
            row.id = category.id;
            row.name = category.name;
            row.count = category.contentCount;
            row.subcategory = category.subcategory;
            row.counted = true;
            rows << row;
        }
    }
    if (m_manual)
        rows << separator << fixed(Manual, "MANUAL");

    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void FavouriteCategoryModel::retranslate()
{
    rebuild();
}

} // namespace Zu

#include "moc_favouritecategorymodel.cpp"
