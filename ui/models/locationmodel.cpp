#include "models/locationmodel.h"

#include "platform/typed/sdplocations.h"

#include <QtCore/QVariant>

namespace Zu {

LocationModel::LocationModel(Sdp::Locations *locations, QObject *parent) : QAbstractListModel(parent), m_locations(locations)
{
    if (locations)
        connect(locations, &Sdp::Locations::changed, this, &LocationModel::onPlacesChanged);
    if (const Sdp::GeoPlaces *list = shownList())
        m_rows = *list;
}

LocationModel::~LocationModel() = default;

void LocationModel::setDataSource(DataSource source)
{
    if (source == m_source)
        return;
    m_source = source;
    reload();
}

bool LocationModel::isCurrentLocation(const QModelIndex &index) const
{
    if (m_source != LocationList || !m_locations || !index.isValid() || index.model() != this || index.row() >= m_rows.size())
        return false;
    const Sdp::GeoPlaceId &id = m_rows.at(index.row()).id;
    return !id.isEmpty() && id == m_locations->currentLocationId();
}

int LocationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LocationModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Sdp::GeoPlace &place = m_rows.at(index.row());
    if (role == Qt::DisplayRole)
        return place.name;
    if (role == IdRole)
        return QVariant::fromValue(place.id);
    return QVariant();
}

QHash<int, QByteArray> LocationModel::roleNames() const
{
    return {{Qt::DisplayRole, "name"}, {IdRole, "id"}};
}

void LocationModel::onPlacesChanged(const Sdp::GeoPlaces *places)
{
    if (places && places == shownList())
        reload();
}

const Sdp::GeoPlaces *LocationModel::shownList() const
{
    if (!m_locations)
        return nullptr;
    return m_source == MrfList ? m_locations->mrfList() : m_locations->locationList();
}

void LocationModel::reload()
{
    beginResetModel();
    const Sdp::GeoPlaces *list = shownList();
    m_rows = list ? *list : Sdp::GeoPlaces();
    endResetModel();
}

} // namespace Zu

#include "moc_locationmodel.cpp"
