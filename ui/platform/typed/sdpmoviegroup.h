#ifndef SDPMOVIEGROUP_H
#define SDPMOVIEGROUP_H

#include <QtCore/QString>

namespace Orv {

// A movie group (a showcase of the platform), as "movieGroup" reads it.
struct SdpMovieGroupPOD
{
    int id = -1;
    int externalId = -1;
    QString name;
    QString logo;
    QString logo2;
    QString logo3;
    bool isExclusive = false;
};

class SdpMovieGroup : public SdpMovieGroupPOD
{ };

} // namespace Orv

#endif // SDPMOVIEGROUP_H
