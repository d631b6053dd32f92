#ifndef TVQUALITYACCESS_H
#define TVQUALITYACCESS_H

namespace Zu {

// What the shell asks of the TV quality controller. The controller
// installs itself; without one nothing watches the picture quality.
class TvQualityAccess
{
public:
    virtual ~TvQualityAccess() = default;

    // Re-evaluates the monitoring after its switch or the media changed.
    virtual void updateState() = 0;
    // The line test's duration and the stream monitor's timing (all in
    // milliseconds) and error thresholds (percent), from the configuration.
    virtual void setTestingDuration(int msecs) = 0;
    virtual void configureMonitor(int firstDelayMsecs, int periodMsecs, int dataErrorThreshold,
                                  int decodingErrorThreshold) = 0;
    // Runs the line test on the channel with the id (a service card's
    // package channel).
    virtual void startTesting(int channelId) = 0;

    // Not owned; null until a TV quality controller exists.
    static TvQualityAccess *instance();
    static void setInstance(TvQualityAccess *access);
};

} // namespace Zu

#endif // TVQUALITYACCESS_H
