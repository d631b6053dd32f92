#include "app/core/orvappconfigurator.h"

#include "core/orvstb.h"

class OrvAppConfiguratorPrivate
{
public:
    Zu::ApplicationContext *context = nullptr;

    static unsigned boardType()
    {
        // Without a device the plain type 1 applies.
        return OrvStb::instance() ? OrvStb::instance()->boardType() : 1u;
    }
};

OrvAppConfigurator::OrvAppConfigurator(Zu::ApplicationContext *context) : d(new OrvAppConfiguratorPrivate)
{
    d->context = context;
}

OrvAppConfigurator::~OrvAppConfigurator() = default;

bool OrvAppConfigurator::animationEffectEnabled() const
{
    return moveAnimationEnabledFor(OrvAppConfiguratorPrivate::boardType());
}

bool OrvAppConfigurator::backgroundImageForMovieEnabled() const
{
    return backgroundImageForMovieEnabledFor(OrvAppConfiguratorPrivate::boardType());
}

bool OrvAppConfigurator::moveAnimationEnabledFor(unsigned boardType)
{
    return boardType != 7 && boardType != 10 && boardType != 11 && boardType != 12;
}

bool OrvAppConfigurator::backgroundImageForMovieEnabledFor(unsigned boardType)
{
    return boardType != 10 && boardType != 11 && boardType != 12;
}

bool OrvAppConfigurator::mainWindowAnimationEnabledFor(unsigned boardType)
{
    return boardType >= 2 && boardType <= 5;
}

bool OrvAppConfigurator::additionalImageCacheEnabledFor(unsigned boardType)
{
    return boardType == 2 || boardType == 3;
}

int OrvAppConfigurator::animationUpdateIntervalFor(unsigned boardType)
{
    return boardType == 4 ? 16 : 25;
}
