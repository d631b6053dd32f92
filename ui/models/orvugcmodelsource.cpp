#include "models/orvugcmodelsource.h"

#include <QtCore/QPointer>

namespace {
QPointer<OrvUgcModelSource> s_instance;
}

OrvUgcModelSource *OrvUgcModelSource::instance()
{
    return s_instance.data();
}

void OrvUgcModelSource::setInstance(OrvUgcModelSource *source)
{
    s_instance = source;
}

#include "moc_orvugcmodelsource.cpp"
