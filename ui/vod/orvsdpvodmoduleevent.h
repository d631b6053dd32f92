#ifndef ORVSDPVODMODULEEVENT_H
#define ORVSDPVODMODULEEVENT_H

#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QMetaType>

// A change of the VOD module (event class 3).
class OrvSDPVodModuleEvent : public OrvSDPModuleEvent
{
public:
    enum Type {
        DescriptionLoaded = 0,
        MoviePutOnHold = 1,
        MovieRemovedFromHold = 2,
        MoviePurchased = 3,
        SeasonPurchased = 4,
        FeedbackChanged = 5,
        RecommendationsChanged = 6,
        GenreRecommendationsChanged = 9,
        AwaitedPremieresReleased = 10,
        PurchasedListRefreshed = 11,
        PreorderedSeasonsLoaded = 12
    };

    OrvSDPVodModuleEvent() : OrvSDPModuleEvent(VodModuleEvent, 0) { }
    explicit OrvSDPVodModuleEvent(int type) : OrvSDPModuleEvent(VodModuleEvent, type) { }
};

Q_DECLARE_METATYPE(OrvSDPVodModuleEvent)

#endif // ORVSDPVODMODULEEVENT_H
