#include "vodscreens/playlistplayer.h"

#include "app/core/applicationcontrollerinterface.h"
#include "playback/orvplayermanager.h"
#include "vod/orvsdpmoviehelper.h"

namespace Zu {
namespace Vod {

PlaylistPlayer::PlaylistPlayer(ApplicationControllerInterface *controller, OrvPlayerManager *playerManager)
    : m_playerManager(playerManager), m_controller(controller)
{ }

void PlaylistPlayer::setPlaylist(const QList<OrvDataStorageItem> &movies)
{
    m_playlist = movies;
}

void PlaylistPlayer::clearPlaylist()
{
    m_playlist.clear();
}

bool PlaylistPlayer::hasPlaylist() const
{
    return !m_playlist.isEmpty();
}

const QList<OrvDataStorageItem> &PlaylistPlayer::playlist() const
{
    return m_playlist;
}

int PlaylistPlayer::indexOfCurrentItem() const
{
    if (!m_playerManager || m_playlist.isEmpty() || m_playerManager->currentItem().isEmpty())
        return -1;
    const int current = OrvSdpMovieHelper::id(m_playerManager->currentItem());
    for (int i = 0; i < m_playlist.size(); ++i) {
        if (OrvSdpMovieHelper::id(m_playlist.at(i)) == current)
            return i;
    }
    return -1;
}

bool PlaylistPlayer::hasNext() const
{
    const int index = indexOfCurrentItem();
    return index != -1 && index < m_playlist.size() - 1;
}

bool PlaylistPlayer::playNext()
{
    if (!hasNext() || !m_controller)
        return false;
    m_controller->playNextEpisode();
    return true;
}

bool PlaylistPlayer::playPrevious()
{
    if (indexOfCurrentItem() <= 0 || !m_controller)
        return false;
    m_controller->playPrevEpisode();
    return true;
}

} // namespace Vod
} // namespace Zu
