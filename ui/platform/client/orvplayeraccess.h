#ifndef ORVPLAYERACCESS_H
#define ORVPLAYERACCESS_H

namespace Orv {

// The verdict of an access check before playback. AllowedAsSubscribed and
// AllowedAsPreview permit playback; EffectiveAccessLevelTooLow and
// ChannelProtected appear as conditions of a permitting verdict.
enum PlayerAccess {
    InvalidChannel = 0,
    AllowedAsSubscribed = 1,
    AllowedAsPreview = 2,
    ForbiddenInProfile = 3,
    AccountBlocked = 4,
    ProfileDeniesVideo = 5,
    NotSubscribedNoPreview = 6,
    AccessLevelNotAvailable = 7,
    EffectiveAccessLevelTooLow = 8,
    ChannelProtected = 9,
    HdmiRequired = 10
};

} // namespace Orv

#endif // ORVPLAYERACCESS_H
