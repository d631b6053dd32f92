#ifndef ORVAPPCONFIGURATOR_H
#define ORVAPPCONFIGURATOR_H

#include <memory>

class OrvConfig;
class OrvImageStorageConf;
class OrvSDPAccount;
class QSslConfiguration;

namespace Sdp {
struct DeviceSettingsInfoPOD;
using DeviceSettingsInfo = DeviceSettingsInfoPOD;
} // namespace Sdp

namespace Zu {
class ApplicationContext;
class DataModules;
} // namespace Zu
class OrvAppConfiguratorPrivate;

// Pushes configuration and device rules into the application's objects. It
// keeps no state: every answer reads its inputs afresh. A step whose
// target is not part of the program is left out; the README lists them.
class OrvAppConfigurator
{
public:
    explicit OrvAppConfigurator(Zu::ApplicationContext *context);
    ~OrvAppConfigurator();

    void applyConfig();
    void configureDataModules(Zu::DataModules *modules);
    void applyModuleConfig();
    void configure(OrvConfig *config, const Sdp::DeviceSettingsInfo &deviceSettings);
    void configureFrom(OrvConfig *config, const OrvSDPAccount &account);
    void readAccountDependentConfig(OrvConfig *config);
    void configureLocalPLDirectory();
    bool localPLEnabled() const;

    // True when move animation is enabled for the device's board type.
    bool animationEffectEnabled() const;
    bool backgroundImageForMovieEnabled() const;

    // The rules as functions of a board type (OrvStb::boardType()).
    static bool moveAnimationEnabledFor(unsigned boardType);
    static bool backgroundImageForMovieEnabledFor(unsigned boardType);
    static bool mainWindowAnimationEnabledFor(unsigned boardType);
    static bool additionalImageCacheEnabledFor(unsigned boardType);
    static int animationUpdateIntervalFor(unsigned boardType);
    static OrvImageStorageConf imageStorageConfFor(unsigned boardType);
    // What the card payment service is to speak: TLS 1.2 or later.
    static QSslConfiguration cardPaymentSslConfiguration();

private:
    OrvAppConfigurator(const OrvAppConfigurator &) = delete;
    OrvAppConfigurator &operator=(const OrvAppConfigurator &) = delete;
    std::unique_ptr<OrvAppConfiguratorPrivate> d;
};

#endif // ORVAPPCONFIGURATOR_H
