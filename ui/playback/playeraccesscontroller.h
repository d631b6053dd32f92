#ifndef PLAYERACCESSCONTROLLER_H
#define PLAYERACCESSCONTROLLER_H

#include "core/orvid.h"
#include "livetv/sdptvchannelaccesschecker.h"
#include "platform/client/orvplayeraccess.h"
#include "platform/typed/sdpcontentaccess.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class OrvDataStorageItem;
class OrvPlayerManager;
class OrvSDP;
class OrvSDPBTVModule;
class OrvStb;
class OrvUserProfileEngine;

namespace Zu {

class ApplicationContext;

// Decides whether a channel, programme, recording, movie, song or file may
// play for the current account and profile, and shows the user why not:
// notices for a blocked account, a profile without viewing time and a
// missing HDMI link; one PIN prompt (through the program's one PIN check,
// which counts wrong entries and locks out) when the effective access level
// is too low or the channel is protected. It holds no PIN. Playback that
// goes ahead raises the profile's effective access level to the content's.
// The channel verdict comes from the live-TV access checker, which meters
// previews with the channel preview controller's timer, so that controller
// must exist first. Keeps no state between calls; GUI thread only; checks
// that prompt spin the event loop until the prompt closes.
class PlayerAccessController
{
public:
    // The player manager of the context when none is given.
    explicit PlayerAccessController(ApplicationContext *context, OrvPlayerManager *player = nullptr);

    bool checkProfileAllowsVideo() const;
    // False also tells the user that the account is blocked.
    bool checkAccountActive() const;
    // 4 blocked account, 5 no viewing time, else 1; no notice.
    Orv::PlayerAccess checkAccountAndProfileAllowVideo() const;
    bool isMovieAvailableInLockState(const OrvDataStorageItem &movie) const;

    // Asks for the PIN when the level is above the effective one; false when
    // the PIN was not confirmed, and the level is then left as it was.
    bool setEffectiveAccessLevel(int level);
    bool checkAccountAndSetEffectiveAL(int level);
    bool checkAccessToNpvrRecord(const OrvDataStorageItem &record);

    void notifyIfAccessRejected(Orv::PlayerAccess access);
    void handleAccessRejected(Orv::PlayerAccess access);
    Orv::PlayerAccess checkVideoIsPermittedAndNotifyWhyNot();

    bool findCondition(Orv::PlayerAccess condition, const QList<Orv::PlayerAccess> &conditions,
                       QList<Orv::PlayerAccess> *found) const;
    // Empty when nothing was open or one PIN confirmed all; else the open
    // conditions (8 before 9).
    QList<Orv::PlayerAccess> checkForBrokenConditions(const QList<Orv::PlayerAccess> &conditions);

    Orv::PlayerAccess checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel);
    // The programme may be empty: the channel's current one is taken.
    Orv::PlayerAccess checkChannelAndCurrentProgramAccess(const OrvDataStorageItem &channel, const OrvDataStorageItem &programme);
    Orv::PlayerAccess checkMovieIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &movie);
    Sdp::ContentAccess checkAccessForMovie(const OrvDataStorageItem &movie) const;

    // 0 when no channel should play after start-up.
    OrvId channelIdToPlayAfterStart() const;

private:
    Orv::PlayerAccess resolveVerdict(Sdp::ContentAccess verdict, int level);
    bool confirmPin();
    void disablePlayer();

    QPointer<OrvPlayerManager> m_player;
    OrvSDP *m_sdp;
    OrvStb *m_stb;
    QPointer<OrvUserProfileEngine> m_profiles;
    QPointer<OrvSDPBTVModule> m_tv;
    Sdp::Tv::ChannelAccessChecker m_checker;
};

} // namespace Zu

#endif // PLAYERACCESSCONTROLLER_H
