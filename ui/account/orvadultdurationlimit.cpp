#include "account/orvadultdurationlimit.h"

#include "account/orvprofileplayerstate.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"

OrvAdultDurationLimit::OrvAdultDurationLimit(OrvProfileDataChangeListener *listener)
    : OrvPlaybackDurationLimit(DefaultLimit, 0, QDateTime(), listener)
{ }

OrvAdultDurationLimit::OrvAdultDurationLimit(int limit, OrvProfileDataChangeListener *listener)
    : OrvPlaybackDurationLimit(limit, 0, QDateTime(), listener)
{ }

void OrvAdultDurationLimit::updateConsumedDuration(int msecs)
{
    bool counts = false;
    const OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    const OrvProfilePlayerState *player = OrvProfilePlayerState::instance();
    if (engine && engine->currentProfile() && player) {
        const int highest = engine->maxAccessLevelId().toInt();
        const int own = engine->currentProfile()->lastAccessLevelId().toInt();
        counts = engine->effectiveAccessLevel() == highest && own != highest && (player->isBTV() || player->isVodOrTrailer());
    }
    if (counts) {
        if (playerIsPlaying())
            addToConsumed(msecs / 1000);
    } else if (consumedDuration() > 0) {
        resetConsumedDuration();
    }
}
