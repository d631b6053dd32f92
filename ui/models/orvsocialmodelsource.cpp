#include "models/orvsocialmodelsource.h"

#include <QtCore/QPointer>

namespace {
QPointer<OrvSocialModelSource> s_socialSource;
}

OrvSocialModelSource *OrvSocialModelSource::instance()
{
    return s_socialSource.data();
}

void OrvSocialModelSource::setInstance(OrvSocialModelSource *source)
{
    s_socialSource = source;
}

#include "moc_orvsocialmodelsource.cpp"
