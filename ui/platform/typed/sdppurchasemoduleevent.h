#ifndef SDPPURCHASEMODULEEVENT_H
#define SDPPURCHASEMODULEEVENT_H

#include "platform/typed/sdpcontenttype.h"
#include "infrastructure/loaders/veskdomainevent.h"

namespace Sdp {

// A pre-order outcome, posted on the domain event bus with class id 5.
class PurchaseModuleEvent : public vesk::DomainEvent
{
public:
    enum {
        ClassId = 5
    };
    enum Type {
        Preordered = 0,
        PreorderCancelled = 1,
        PreorderFailed = 2
    };

    PurchaseModuleEvent(Type type, int contentId, ContentType contentType, int errorCode = 0)
        : vesk::DomainEvent(ClassId, type)
        , contentId(contentId)
        , contentType(contentType)
        , errorCode(errorCode)
    { }

    int contentId;
    ContentType contentType;
    int errorCode;
};

} // namespace Sdp

#endif // SDPPURCHASEMODULEEVENT_H
