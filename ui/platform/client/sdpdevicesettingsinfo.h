#ifndef SDPDEVICESETTINGSINFO_H
#define SDPDEVICESETTINGSINFO_H

namespace Sdp {

// The channel-preview limits the platform keeps for a device type; -1 when
// the platform did not send them.
struct DeviceSettingsInfoPOD
{
    int channelPreviewDuration = -1;
    int channelPreviewResetInterval = -1;
};

using DeviceSettingsInfo = DeviceSettingsInfoPOD;

} // namespace Sdp

#endif // SDPDEVICESETTINGSINFO_H
