#ifndef ZU_VIDEOPLAYBACKMODULEACCESS_H
#define ZU_VIDEOPLAYBACKMODULEACCESS_H

namespace Zu {

// The video playback screen's episode list as the shell and the playback
// service reach it: whether an episode follows the one playing, and playing
// the next or previous one. The screen installs itself; without one no
// episode follows another.
class VideoPlaybackModuleAccess
{
public:
    virtual ~VideoPlaybackModuleAccess() = default;

    virtual bool hasNextEpisode() const = 0;
    virtual void playNextEpisode() = 0;
    virtual void playPrevEpisode() = 0;

    // Not owned; null until installed.
    static VideoPlaybackModuleAccess *instance();
    static void setInstance(VideoPlaybackModuleAccess *access);
};

} // namespace Zu

#endif // ZU_VIDEOPLAYBACKMODULEACCESS_H
