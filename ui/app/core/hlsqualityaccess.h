#ifndef HLSQUALITYACCESS_H
#define HLSQUALITYACCESS_H

namespace Zu {

// What the shell and the configurator ask of the HLS quality monitor. The
// monitor installs itself; without one these steps are skipped.
class HlsQualityAccess
{
public:
    virtual ~HlsQualityAccess() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual void setNoDataDurationForInsufficientSpeed(int msecs) = 0;

    // Not owned; null until an HLS quality monitor exists.
    static HlsQualityAccess *instance();
    static void setInstance(HlsQualityAccess *access);
};

} // namespace Zu

#endif // HLSQUALITYACCESS_H
