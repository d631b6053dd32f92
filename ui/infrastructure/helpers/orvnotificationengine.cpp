#include "infrastructure/helpers/orvnotificationengine.h"

#include <QtCore/QPointer>

namespace {

QPointer<OrvNotificationEngine> s_engine;

} // namespace

OrvNotificationEngine::~OrvNotificationEngine() = default;

void OrvNotificationEngine::setInstance(OrvNotificationEngine *engine)
{
    s_engine = engine;
}

OrvNotificationEngine *OrvNotificationEngine::instance()
{
    return s_engine.data();
}
