#include "platform/typed/sdplocations.h"

#include "core/orvlogmessage.h"
#include "platform/typed/sdpbackendgateway.h"

namespace Sdp {

namespace {
const char kLocationsTag[] = "LOCATIONS:";
enum {
    MrfsLoad = 0,
    LocationsLoad = 1
};
} // namespace

class LocationsPrivate
{
public:
    BackendGateway *gateway = nullptr;
    GeoPlaces mrfs;
    GeoPlaces locations;
    GeoPlaceId currentMrf;
    GeoPlaceId currentLocation;
    GeoPlaceId currentSubLocation;
};

Locations::Locations(BackendGateway *gateway, QObject *parent) : QObject(parent), d(new LocationsPrivate)
{
    d->gateway = gateway;
}

Locations::~Locations() = default;

const GeoPlaces *Locations::mrfList() const
{
    return &d->mrfs;
}
const GeoPlaces *Locations::locationList() const
{
    return &d->locations;
}
GeoPlaceId Locations::currentMrfId() const
{
    return d->currentMrf;
}
void Locations::setCurrentMrfId(const GeoPlaceId &id)
{
    d->currentMrf = id;
}
GeoPlaceId Locations::currentLocationId() const
{
    return d->currentLocation;
}
void Locations::setCurrentLocationId(const GeoPlaceId &id)
{
    d->currentLocation = id;
}
GeoPlaceId Locations::currentSubLocationId() const
{
    return d->currentSubLocation;
}
void Locations::setCurrentSubLocationId(const GeoPlaceId &id)
{
    d->currentSubLocation = id;
}

Orv::AsyncTaskResult *Locations::reloadMrfs()
{
    d->mrfs.clear();
    Q_EMIT changed(&d->mrfs);
    Orv::AsyncTaskResult *result = d->gateway->loadMrfs(&d->mrfs);
    result->setId(MrfsLoad)->then()->onReadyHandler(this);
    return result;
}

Orv::AsyncTaskResult *Locations::reloadLocations(const GeoPlaceId &mrfId)
{
    d->locations.clear();
    Q_EMIT changed(&d->locations);
    Orv::AsyncTaskResult *result = d->gateway->loadLocations(mrfId, &d->locations);
    result->setId(LocationsLoad)->then()->onReadyHandler(this);
    return result;
}

Orv::AsyncTaskResult *Locations::reloadLocationsForCurrentMrf()
{
    return reloadLocations(d->currentMrf);
}

GeoPlace Locations::currentMrf() const
{
    for (const GeoPlace &place : std::as_const(d->mrfs)) {
        if (place.id == d->currentMrf)
            return place;
    }
    return GeoPlace();
}

QString Locations::currentLocationName() const
{
    for (const GeoPlace &place : std::as_const(d->locations)) {
        if (place.id == d->currentLocation)
            return place.name;
    }
    return QString();
}

Orv::AsyncTaskResult *Locations::setCurrentLocation(const GeoPlaceId &mrfId, const GeoPlaceId &locationId)
{
    return d->gateway->setCurrentLocation(mrfId, locationId);
}

Orv::AsyncTaskResult *Locations::changeLocationInCurrentMrf(const GeoPlaceId &locationId)
{
    return setCurrentLocation(d->currentMrf, locationId);
}

void Locations::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << kLocationsTag << "Error" << QLatin1Char('"') + result->errorString() + QLatin1Char('"') << "(code =" << result->errorCode()
            << ")";
        return;
    }
    if (result->id() == MrfsLoad) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kLocationsTag << d->mrfs.size() << "mrfs loaded";
        Q_EMIT changed(&d->mrfs);
    } else if (result->id() == LocationsLoad) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kLocationsTag << d->locations.size() << "locations loaded";
        Q_EMIT changed(&d->locations);
    }
}

} // namespace Sdp

#include "moc_sdplocations.cpp"
