#include "infrastructure/helpers/orvplatformclient.h"

namespace {
OrvPlatformClient *g_client = nullptr;
}

OrvPlatformClient::~OrvPlatformClient()
{
    if (g_client == this)
        g_client = nullptr;
}

OrvPlatformClient *OrvPlatformClient::instance()
{
    return g_client;
}

void OrvPlatformClient::setInstance(OrvPlatformClient *client)
{
    g_client = client;
}
