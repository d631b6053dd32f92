#include "app/core/promomixeraccess.h"

namespace {
Zu::PromoMixerAccess *s_promoMixer = nullptr;
} // namespace

namespace Zu {

PromoMixerAccess *PromoMixerAccess::instance()
{
    return s_promoMixer;
}

void PromoMixerAccess::setInstance(PromoMixerAccess *access)
{
    s_promoMixer = access;
}

} // namespace Zu
