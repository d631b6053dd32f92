#ifndef ZU_LOCATIONMODEL_H
#define ZU_LOCATIONMODEL_H

#include "platform/typed/sdpgeoplace.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>

namespace Sdp {
class Locations;
}

namespace Zu {

// The operator's regional branches, or the locations loaded last, of one
// Sdp::Locations (not owned). Role 0 is a place's name, role 32 its
// identifier (Sdp::GeoPlaceId). The rows are a copy taken on every change
// the locations announce for the list shown, so a load in progress never
// changes them unannounced. GUI thread only.
class LocationModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum DataSource {
        MrfList = 0,
        LocationList = 1
    };
    Q_ENUM(DataSource)

    static constexpr int IdRole = 32;

    explicit LocationModel(Sdp::Locations *locations, QObject *parent = nullptr);
    ~LocationModel() override;

    void setDataSource(DataSource source);
    DataSource dataSource() const { return m_source; }

    // A row of the location list that is the device's current location.
    bool isCurrentLocation(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void onPlacesChanged(const Sdp::GeoPlaces *places);
    const Sdp::GeoPlaces *shownList() const;
    void reload();

    QPointer<Sdp::Locations> m_locations;
    DataSource m_source = MrfList;
    Sdp::GeoPlaces m_rows;
};

} // namespace Zu

#endif // ZU_LOCATIONMODEL_H
