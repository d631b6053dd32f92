#ifndef ORVAPPCONFIGURATOR_H
#define ORVAPPCONFIGURATOR_H

#include <memory>

namespace Zu {
class ApplicationContext;
}
class OrvAppConfiguratorPrivate;

// Pushes configuration and device rules into the application's objects. It
// keeps no state: every answer reads its inputs afresh. The board-type
// rules are here; the configuration groups come with their targets.
class OrvAppConfigurator
{
public:
    explicit OrvAppConfigurator(Zu::ApplicationContext *context);
    ~OrvAppConfigurator();

    // True when move animation is enabled for the device's board type.
    bool animationEffectEnabled() const;
    bool backgroundImageForMovieEnabled() const;

    // The rules as functions of a board type (OrvStb::boardType()).
    static bool moveAnimationEnabledFor(unsigned boardType);
    static bool backgroundImageForMovieEnabledFor(unsigned boardType);
    static bool mainWindowAnimationEnabledFor(unsigned boardType);
    static bool additionalImageCacheEnabledFor(unsigned boardType);
    static int animationUpdateIntervalFor(unsigned boardType);

private:
    OrvAppConfigurator(const OrvAppConfigurator &) = delete;
    OrvAppConfigurator &operator=(const OrvAppConfigurator &) = delete;
    std::unique_ptr<OrvAppConfiguratorPrivate> d;
};

#endif // ORVAPPCONFIGURATOR_H
