#include "playbackwindowparts.h"

namespace {
Zu::PlaybackWindowParts *s_playbackWindowParts = nullptr;
}

namespace Zu {

PlaybackWindowParts *PlaybackWindowParts::instance()
{
    return s_playbackWindowParts;
}

void PlaybackWindowParts::setInstance(PlaybackWindowParts *parts)
{
    s_playbackWindowParts = parts;
}

} // namespace Zu

#include "moc_playbackwindowparts.cpp"
