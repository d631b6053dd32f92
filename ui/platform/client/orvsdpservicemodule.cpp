#include "platform/client/orvsdpservicemodule.h"

OrvSDPServiceModule::OrvSDPServiceModule(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<OrvSDPModuleEvent>("OrvSDPModuleEvent");
}

OrvSDPServiceModule::~OrvSDPServiceModule() = default;

#include "moc_orvsdpservicemodule.cpp"
