#include "livetv/stbstateservices.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Schedule {

namespace {
QPointer<StbStateServices> s_instance;
}

StbStateServices *StbStateServices::instance()
{
    return s_instance;
}

void StbStateServices::setInstance(StbStateServices *services)
{
    s_instance = services;
}

} // namespace Schedule
} // namespace Zu

#include "moc_stbstateservices.cpp"
