#include "operations/vodlookup.h"

namespace Zu {

namespace {
VodLookup *g_vodLookup = nullptr;
}

VodLookup::~VodLookup()
{
    if (g_vodLookup == this)
        g_vodLookup = nullptr;
}

VodLookup *VodLookup::instance()
{
    return g_vodLookup;
}

void VodLookup::setInstance(VodLookup *lookup)
{
    g_vodLookup = lookup;
}

} // namespace Zu
