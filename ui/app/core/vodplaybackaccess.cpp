#include "app/core/vodplaybackaccess.h"

#include "app/core/videoplaybackmoduleaccess.h"

#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpseason.h"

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

// The episodes are the playback screen's.
bool VodPlaybackAccess::hasNextEpisode() const
{
    const VideoPlaybackModuleAccess *screen = VideoPlaybackModuleAccess::instance();
    return screen && screen->hasNextEpisode();
}

void VodPlaybackAccess::playNextEpisode()
{
    if (VideoPlaybackModuleAccess *screen = VideoPlaybackModuleAccess::instance())
        screen->playNextEpisode();
}

void VodPlaybackAccess::playPrevEpisode()
{
    if (VideoPlaybackModuleAccess *screen = VideoPlaybackModuleAccess::instance())
        screen->playPrevEpisode();
}

void VodPlaybackAccess::offerSavedPositionIfAnyAndPlay(const OrvDataStorageItem &movie, bool asset3d)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "VOD playback: cannot play movie" << movie.valueAsString("id")
                                                 << (asset3d ? "in 3D" : "") << "here";
}

void VodPlaybackAccess::playTrailerOf(const OrvDataStorageItem &movie)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "VOD playback: cannot play the trailer of movie"
                                                 << movie.valueAsString("id") << "here";
}

void VodPlaybackAccess::playTrailerOf(const Sdp::Season &season)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "VOD playback: cannot play the trailer of season" << season.id()
                                                 << "here";
}

} // namespace Zu
