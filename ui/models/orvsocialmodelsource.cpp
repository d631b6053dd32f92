#include "models/orvsocialmodelsource.h"

#include <QtCore/QPointer>

namespace {
QPointer<OrvSocialModelSource> s_instance;
}

OrvSocialModelSource *OrvSocialModelSource::instance()
{
    return s_instance.data();
}

void OrvSocialModelSource::setInstance(OrvSocialModelSource *source)
{
    s_instance = source;
}
