#include "models/orvbtvmodelsource.h"

#include <QtCore/QPointer>

namespace {
QPointer<OrvBtvModelSource> s_instance;
}

OrvBtvModelSource *OrvBtvModelSource::instance()
{
    return s_instance.data();
}

void OrvBtvModelSource::setInstance(OrvBtvModelSource *source)
{
    s_instance = source;
}

#include "moc_orvbtvmodelsource.cpp"
