#include "app/core/vodplaybackaccess.h"

#include "infrastructure/storage/orvdatastorageitem.h"

namespace {
Zu::VodPlaybackAccess *s_vodPlaybackAccess = nullptr;
} // namespace

namespace Zu {

VodPlaybackAccess *VodPlaybackAccess::instance()
{
    return s_vodPlaybackAccess;
}

void VodPlaybackAccess::setInstance(VodPlaybackAccess *access)
{
    s_vodPlaybackAccess = access;
}

void VodPlaybackAccess::setPlaylist(const QList<OrvDataStorageItem> &movies)
{
    Q_UNUSED(movies)
}

bool VodPlaybackAccess::playNext()
{
    return false;
}

QList<OrvDataStorageItem> VodPlaybackAccess::moviesFromFolderOf(const OrvDataStorageItem &movie) const
{
    Q_UNUSED(movie)
    return {};
}

bool VodPlaybackAccess::hasNextEpisode() const
{
    return false;
}

void VodPlaybackAccess::playNextEpisode() { }

void VodPlaybackAccess::playPrevEpisode() { }

} // namespace Zu
