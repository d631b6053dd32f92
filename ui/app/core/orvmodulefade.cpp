#include "app/core/orvmodulefade.h"

namespace {
OrvModuleFade *s_fade = nullptr;
}

OrvModuleFade *OrvModuleFade::instance()
{
    return s_fade;
}

void OrvModuleFade::setInstance(OrvModuleFade *fade)
{
    s_fade = fade;
}

#include "moc_orvmodulefade.cpp"
