#ifndef ORVRADIOMODULEEVENT_H
#define ORVRADIOMODULEEVENT_H

#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QMetaType>

// A change of the radio module (event class 1).
class OrvRadioModuleEvent : public OrvSDPModuleEvent
{
public:
    enum Type {
        StationsLoaded = 0
    };

    OrvRadioModuleEvent() : OrvSDPModuleEvent(1, StationsLoaded) { }
    explicit OrvRadioModuleEvent(Type type) : OrvSDPModuleEvent(1, type) { }
};

Q_DECLARE_METATYPE(OrvRadioModuleEvent)

#endif // ORVRADIOMODULEEVENT_H
