#ifndef ZU_VODPLAYBACKACCESS_H
#define ZU_VODPLAYBACKACCESS_H

class OrvCallback;
class OrvDataStorageItem;

namespace Orv {
class PurchaseOption;
}

namespace Zu {

// What the purchase operations ask of the VOD playback service. The VOD
// services install it; without one nothing is played after a purchase.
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

    // Not owned; null until installed.
    static VodPlaybackAccess *instance();
    static void setInstance(VodPlaybackAccess *access);
};

} // namespace Zu

#endif // ZU_VODPLAYBACKACCESS_H
