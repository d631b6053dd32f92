#ifndef ZU_KARAOKEMODULEACCESS_H
#define ZU_KARAOKEMODULEACCESS_H

#include <QtCore/QList>

class OrvDataStorageItem;

namespace Orv {
class KaraokeSong;
}

namespace Zu {

// What the controller asks of the karaoke screen ("Karaoke"): its play
// list and the playing of a song under the account's karaoke
// subscriptions. Songs are copied out: the karaoke data replaces its
// records on every reload, so callers keep ids across waits. The screen
// installs it; without one no song follows another.
class KaraokeModuleAccess
{
public:
    // What playSong() answers (the player's access verdicts).
    enum PlayResult {
        NotPlayed = 0,
        Played = 1,
        SubscriptionNeeded = 6
    };

    virtual ~KaraokeModuleAccess() = default;

    // The song after the one with the id in the play list; false when
    // there is none.
    virtual bool nextSongFromPlaylist(int songId, Orv::KaraokeSong *next) const = 0;
    // The song with the id as the karaoke data holds it now; false when it
    // is gone.
    virtual bool songForId(int songId, Orv::KaraokeSong *song) const = 0;
    // Plays the song when one of the subscriptions is active; else
    // SubscriptionNeeded.
    virtual int playSong(const Orv::KaraokeSong &song, const QList<OrvDataStorageItem> &abonements) = 0;

    // Not owned; null until the karaoke screen exists.
    static KaraokeModuleAccess *instance();
    static void setInstance(KaraokeModuleAccess *access);
};

} // namespace Zu

#endif // ZU_KARAOKEMODULEACCESS_H
