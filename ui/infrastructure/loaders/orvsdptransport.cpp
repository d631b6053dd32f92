#include "infrastructure/loaders/orvsdptransport.h"

namespace {
OrvSdpTransport *s_defaultTransport = nullptr;
}

OrvSdpTransport::~OrvSdpTransport()
{
    if (s_defaultTransport == this)
        s_defaultTransport = nullptr;
}

OrvSdpTransport *OrvSdpTransport::instance()
{
    return s_defaultTransport;
}

void OrvSdpTransport::setInstance(OrvSdpTransport *transport)
{
    s_defaultTransport = transport;
}
