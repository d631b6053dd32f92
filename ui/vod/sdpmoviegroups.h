#ifndef SDPMOVIEGROUPS_H
#define SDPMOVIEGROUPS_H

#include "platform/typed/sdpmoviegroup.h"

#include <QtCore/QList>

#include <memory>

class OrvSDP;

namespace Orv {

class SdpMovieGroupsPrivate;

// The movie groups (showcases) of the platform in load order, and which
// group ids are exclusive. A reload empties both at once; the answer fills
// them when its task has finished, whatever its outcome.
class SdpMovieGroups
{
public:
    SdpMovieGroups();
    virtual ~SdpMovieGroups();

    // Queues the load on the client's global loader; true at once.
    bool reload(OrvSDP *client);
    bool isExclusive(int groupId) const;
    QList<SdpMovieGroup> all() const;
    // The first group of the id; a default group (id -1) when none.
    SdpMovieGroup group(int groupId) const;

private:
    SdpMovieGroups(const SdpMovieGroups &) = delete;
    SdpMovieGroups &operator=(const SdpMovieGroups &) = delete;
    std::unique_ptr<SdpMovieGroupsPrivate> d;
};

} // namespace Orv

#endif // SDPMOVIEGROUPS_H
