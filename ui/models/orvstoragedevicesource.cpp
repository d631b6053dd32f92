#include "models/orvstoragedevicesource.h"

#include <QtCore/QPointer>

namespace {
QPointer<OrvStorageDeviceSource> s_instance;
}

OrvStorageDeviceSource *OrvStorageDeviceSource::instance()
{
    return s_instance.data();
}

void OrvStorageDeviceSource::setInstance(OrvStorageDeviceSource *source)
{
    s_instance = source;
}
