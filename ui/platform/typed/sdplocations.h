#ifndef SDPLOCATIONS_H
#define SDPLOCATIONS_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/sdpgeoplace.h"

#include <QtCore/QObject>

#include <memory>

namespace Sdp {

class BackendGateway;
class LocationsPrivate;

// The operator's regional branches, the locations of one branch and the
// current branch, location and sub-location of the box.
class Locations : public QObject, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    explicit Locations(BackendGateway *gateway, QObject *parent = nullptr);
    ~Locations() override;

    const GeoPlaces *mrfList() const;
    const GeoPlaces *locationList() const;

    GeoPlaceId currentMrfId() const;
    void setCurrentMrfId(const GeoPlaceId &id);
    GeoPlaceId currentLocationId() const;
    void setCurrentLocationId(const GeoPlaceId &id);
    GeoPlaceId currentSubLocationId() const;
    void setCurrentSubLocationId(const GeoPlaceId &id);

    Orv::AsyncTaskResult *reloadMrfs();
    Orv::AsyncTaskResult *reloadLocations(const GeoPlaceId &mrfId);
    Orv::AsyncTaskResult *reloadLocationsForCurrentMrf();

    GeoPlace currentMrf() const;
    QString currentLocationName() const;

    // The stored ids stay as they are; the caller follows the result.
    Orv::AsyncTaskResult *setCurrentLocation(const GeoPlaceId &mrfId, const GeoPlaceId &locationId);
    Orv::AsyncTaskResult *changeLocationInCurrentMrf(const GeoPlaceId &locationId);

    void onReady(Orv::AsyncTaskResult *result) override;

Q_SIGNALS:
    void changed(const Sdp::GeoPlaces *places);

private:
    std::unique_ptr<LocationsPrivate> d;
};

} // namespace Sdp

#endif // SDPLOCATIONS_H
