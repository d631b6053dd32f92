#ifndef SDPTVCHANNELACCESSCHECKER_H
#define SDPTVCHANNELACCESSCHECKER_H

#include "platform/typed/sdpcontentaccess.h"

class OrvSDP;
class OrvSDPBTVModule;
class OrvSdpChannel;
class OrvSdpProfileSource;
class OrvSdpServiceControl;

namespace Sdp {
namespace Tv {

class ChannelPreviewTimer;

// Decides whether a live channel may play: a rejecting code, or a permitting
// one with the conditions (access level, protection) one PIN confirms.
// Owns nothing; client, module and timer must outlive it.
class ChannelAccessChecker
{
public:
    ChannelAccessChecker(OrvSDP *client, OrvSDPBTVModule *module);

    // Without a timer no preview is allowed.
    void setPreviewTimer(ChannelPreviewTimer *timer);

    ContentAccess checkAccess(const OrvSdpChannel &channel) const;
    bool isPreviewAllowedForChannel(const OrvSdpChannel &channel) const;
    bool isPreviewAllowedByUser() const;
    bool timerAllowsPreviewFor(const OrvSdpChannel &channel) const;
    bool isPreviewEnabledForChannel(const OrvSdpChannel &channel) const;

private:
    OrvSDP *m_client;
    OrvSdpProfileSource *m_profiles;
    OrvSdpServiceControl *m_services;
    OrvSDPBTVModule *m_module;
    ChannelPreviewTimer *m_timer = nullptr;
};

} // namespace Tv
} // namespace Sdp

#endif // SDPTVCHANNELACCESSCHECKER_H
