#include "app/core/applicationservices.h"

namespace {
Zu::ApplicationServices *s_services = nullptr;
}

namespace Zu {

ApplicationServices *ApplicationServices::instance()
{
    return s_services;
}

void ApplicationServices::setInstance(ApplicationServices *services)
{
    s_services = services;
}

} // namespace Zu
