#include <dralosdk/power.h>

#include "hoststate_p.h"

#include <atomic>

namespace DraloSdk {

struct Power::Private
{
    std::atomic<int> profile{0};
};

Power::Power() : d(new Private)
{ }

Power::~Power()
{
    delete d;
}

Power *Power::instance()
{
    static Power power;
    return &power;
}

int Power::currentPowerProfile() const
{
    return d->profile.load();
}

void Power::setPowerProfile(int profile)
{
    d->profile.store(profile);
}

bool Power::changePowerProfile(int profile)
{
    {
        QMutexLocker lock(&Host::mutex());
        Host::record(QStringLiteral("changePowerProfile(%1)").arg(profile));
    }
    d->profile.store(profile);
    return true;
}

} // namespace DraloSdk
