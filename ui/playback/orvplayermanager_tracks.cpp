// Audio and subtitle tracks, teletext and zoom.

#include "playback/orvplayermanager.h"
#include "playback/orvplayermanager_p.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvid.h"
#include "player/orvtrackinfo.h"

void setTeletextIndex(OrvPlayer *player, int index)
{
    if (!player)
        return;
    if (index == -1) {
        player->setTeletextPage(255, 255);
        return;
    }
    player->setTeletextPage(uchar((index >> 8) & 0x0F), uchar(index & 0xFF));
}

void OrvPlayerManager::setAudioTrack(int pid)
{
    Q_D(OrvPlayerManager);
    if (!d->player)
        return;
    d->player->setAudioTrack(pid);
    bool ok = false;
    const OrvTrackInfo current = d->player->currentAudioTrack(&ok);
    if (pid <= 0 || !isBTV() || !ok || current.pid != pid)
        return;
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    OrvUserProfile *profile = engine ? engine->currentProfile() : nullptr;
    const QString channelId = lastChannelId();
    // The next request for the channel asks for this track.
    if (profile && !channelId.isEmpty())
        profile->addChannelPID(OrvId(channelId), pid);
}

void OrvPlayerManager::setSubtitlesTrack(int pid)
{
    Q_D(OrvPlayerManager);
    if (!d->player)
        return;
    if (pid == -1) {
        d->player->subtitlesHide();
        return;
    }
    d->player->subtitlesShow();
    d->player->setSubtitlesTrack(pid);
}

void OrvPlayerManager::hideSubtitles()
{
    setSubtitlesTrack(-1);
}

bool OrvPlayerManager::hasSubtitles() const
{
    Q_D(const OrvPlayerManager);
    return d->player && !d->player->subtitlesTracks().isEmpty();
}

bool OrvPlayerManager::hasAudioPIDs() const
{
    Q_D(const OrvPlayerManager);
    return d->player && d->player->audioTracks().size() >= 2;
}

void OrvPlayerManager::setCurrentTeletextIndex(int index)
{
    Q_D(OrvPlayerManager);
    d->teletextIndex = index;
    setTeletextIndex(d->player, index);
}

void OrvPlayerManager::hideTeletext()
{
    setCurrentTeletextIndex(-1);
}

void OrvPlayerManager::setZoomRatio(float ratio)
{
    d_func()->zoomRatio = ratio;
}

void OrvPlayerManager::resetZoomRatio()
{
    setZoomRatio(0.5f);
}
