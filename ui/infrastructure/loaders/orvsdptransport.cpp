#include "infrastructure/loaders/orvsdptransport.h"

namespace {
OrvSdpTransport *s_defaultTransport = nullptr;
}

OrvSdpTransport::~OrvSdpTransport()
{
    if (s_defaultTransport == this)
        s_defaultTransport = nullptr;
}

OrvSdpTransport *OrvSdpTransport::defaultTransport()
{
    return s_defaultTransport;
}

void OrvSdpTransport::setDefaultTransport(OrvSdpTransport *transport)
{
    s_defaultTransport = transport;
}
