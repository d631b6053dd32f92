#ifndef SDPGEOPLACE_H
#define SDPGEOPLACE_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {

typedef QByteArray GeoPlaceId;

// A regional branch or a location, as "geoPlace" reads it.
struct GeoPlace
{
    GeoPlaceId id;
    QString name;
};

typedef QVector<GeoPlace> GeoPlaces;

} // namespace Sdp

#endif // SDPGEOPLACE_H
