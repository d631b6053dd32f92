#include "account/orvprofileplayerstate.h"

namespace {
OrvProfilePlayerState *g_playerState = nullptr;
}

OrvProfilePlayerState *OrvProfilePlayerState::instance()
{
    return g_playerState;
}

void OrvProfilePlayerState::setInstance(OrvProfilePlayerState *state)
{
    g_playerState = state;
}
