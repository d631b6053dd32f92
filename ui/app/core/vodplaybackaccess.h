#ifndef ZU_VODPLAYBACKACCESS_H
#define ZU_VODPLAYBACKACCESS_H

#include <QtCore/QList>

class OrvCallback;
class OrvDataStorageItem;

namespace Orv {
class PurchaseOption;
}
namespace Sdp {
class Season;
}

namespace Zu {

// What the purchase operations and the shell ask of the VOD playback
// service and the video playback screen. The VOD services install it;
// without one nothing is played after a purchase and no episode follows
// another. A service that leaves out the episodes keeps the defaults below,
// which ask the playback screen's episode list (Zu::VideoPlaybackModuleAccess).
class VodPlaybackAccess
{
public:
    virtual ~VodPlaybackAccess() = default;

    // Plays the movie (or episode) obtained by the option.
    virtual void play(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) = 0;
    // Plays the movie's free preview; when it ends the callback gets
    // (bool success, int movieId): success when the user chose to buy during
    // the preview or the preview time ran out, false when it was cancelled.
    virtual void startPreview(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option,
                              const OrvCallback &callback) = 0;

    // Whether the movie now playing may be wound; a service that cannot
    // tell forbids it.
    virtual bool canRewindPlayingAsset() const { return false; }
    // The video playback screen's serial: whether an episode follows the
    // one that played, and playing it.
    virtual bool hasNextEpisode() const;
    virtual void playNextEpisode();
    virtual void playPrevEpisode();
    // The movie card's playback: the movie (its 3D asset when asked) from
    // the saved position when the user takes it, and the trailer of a movie
    // or of a season. The base plays nothing and says so in the log.
    virtual void offerSavedPositionIfAnyAndPlay(const OrvDataStorageItem &movie, bool asset3d);
    virtual void playTrailerOf(const OrvDataStorageItem &movie);
    virtual void playTrailerOf(const Sdp::Season &season);

    // Not owned; null until installed.
    static VodPlaybackAccess *instance();
    static void setInstance(VodPlaybackAccess *access);
};

} // namespace Zu

#endif // ZU_VODPLAYBACKACCESS_H
