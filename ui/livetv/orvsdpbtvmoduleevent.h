#ifndef ORVSDPBTVMODULEEVENT_H
#define ORVSDPBTVMODULEEVENT_H

#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QMetaType>

// A change of the broadcast-TV module (event class 2).
class OrvSDPBTVModuleEvent : public OrvSDPModuleEvent
{
public:
    enum Type {
        PpvPurchaseError = 0,
        RecordError = 1,
        RecordCancelError = 2,
        ArchiveError = 3,
        RecordStateChanged = 4,
        RecordArchived = 5,
        PpvPurchased = 7,
        FavouriteProgramsChanged = 8,
        RemindersChanged = 9,
        NpvrRecordsLoaded = 10,
        MoreEpgLoadedForward = 11,
        MoreEpgLoadedBackward = 12,
        FavouriteChannelsChanged = 13,
        ChannelSortChanged = 14,
        RecommendationsChanged = 15,
        EpgLoaded = 16,
        ChannelStoreLoaded = 17,
        LocalRecordReady = 19,
        NoMoreEpg = 20,
        PauseLiveChannelsLoaded = 21,
        ChannelsLoaded = 22,
        TstvChannelsLoaded = 23
    };

    OrvSDPBTVModuleEvent() : OrvSDPModuleEvent(BtvModuleEvent, 0) { }
    explicit OrvSDPBTVModuleEvent(Type type) : OrvSDPModuleEvent(BtvModuleEvent, type) { }
};

Q_DECLARE_METATYPE(OrvSDPBTVModuleEvent)

#endif // ORVSDPBTVMODULEEVENT_H
