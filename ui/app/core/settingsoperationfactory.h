#ifndef SETTINGSOPERATIONFACTORY_H
#define SETTINGSOPERATIONFACTORY_H

#include <QtCore/QUrl>

class QObject;

namespace Sdp {
class Locations;
}

namespace Zu {

// Makes the location change and the network speed test of the operations
// subsystem, which brings the network tester and the player facade the
// speed test runs over. The subsystem installs its factory; without one
// neither operation is made.
class SettingsOperationFactory
{
public:
    struct SpeedTestSettings
    {
        QUrl url;
        int minSpeed = 0;
        int maxSpeed = 0;
        int duration = 0;
        int testType = 0; // 0 the initial test of the start chain, 1 the custom one
    };

    virtual ~SettingsOperationFactory() = default;

    // New operations without parent, not started; the caller owns them.
    virtual QObject *createLocationChanging(Sdp::Locations *locations, bool verifyBeforeRun) = 0;
    virtual QObject *createNetworkSpeedTest(const SpeedTestSettings &settings) = 0;
    // Starts an operation this factory made.
    virtual void run(QObject *operation) = 0;

    // Not owned; null until the operations subsystem exists.
    static SettingsOperationFactory *instance();
    static void setInstance(SettingsOperationFactory *factory);
};

} // namespace Zu

#endif // SETTINGSOPERATIONFACTORY_H
