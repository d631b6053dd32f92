#include "app/core/videoplaybackmoduleaccess.h"

namespace {
Zu::VideoPlaybackModuleAccess *s_videoPlaybackModuleAccess = nullptr;
} // namespace

namespace Zu {

VideoPlaybackModuleAccess *VideoPlaybackModuleAccess::instance()
{
    return s_videoPlaybackModuleAccess;
}

void VideoPlaybackModuleAccess::setInstance(VideoPlaybackModuleAccess *access)
{
    s_videoPlaybackModuleAccess = access;
}

} // namespace Zu
