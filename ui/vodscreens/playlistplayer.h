#ifndef ZU_PLAYLISTPLAYER_H
#define ZU_PLAYLISTPLAYER_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>

class OrvPlayerManager;

namespace Zu {

class ApplicationControllerInterface;

namespace Vod {

// The movie rows VOD playback steps through: the shell sets the folder of
// the movie it starts and asks for the next or previous one; the playback
// screen does the switching. The current row is the first one whose "id"
// is that of the player manager's current item, looked up on every call.
class PlaylistPlayer
{
public:
    // Neither is owned; either may be null (then nothing is current and
    // nothing is asked).
    PlaylistPlayer(ApplicationControllerInterface *controller, OrvPlayerManager *playerManager);

    void setPlaylist(const QList<OrvDataStorageItem> &movies);
    void clearPlaylist();
    bool hasPlaylist() const;
    const QList<OrvDataStorageItem> &playlist() const;

    // -1 when the playing item is not in the list.
    int indexOfCurrentItem() const;
    bool hasNext() const;
    // True when the controller was asked for the next (previous) episode.
    bool playNext();
    bool playPrevious();

private:
    QList<OrvDataStorageItem> m_playlist;
    OrvPlayerManager *m_playerManager;
    ApplicationControllerInterface *m_controller;
};

} // namespace Vod
} // namespace Zu

#endif // ZU_PLAYLISTPLAYER_H
