#ifndef CHANNELTREESOURCEDOUBLE_H
#define CHANNELTREESOURCEDOUBLE_H

// A broadcast-TV source whose favourites live in a test profile, as the
// module's do: setChannelFavourite changes the profile and then announces
// FavouriteChannelsChanged; "ALL_CATEGORY" lists every channel; every
// channel has a picture-in-picture stream.

#include "btvsourcedouble.h"
#include "servicedoubles.h"

#include "livetv/channelsortorderlessthen.h"

class ChannelTreeSourceDouble : public BtvSourceDouble
{
public:
    TestUserProfile *profile = nullptr; // not owned
    bool refuseFavourites = false;
    int favouriteEvents = 0;

    QList<OrvDataStorageItem> channels(const QString &subject, bool ignoreProfile, bool subscribedOnly) const override
    {
        if (subject == QLatin1String("ALL_CATEGORY"))
            return channelList;
        return BtvSourceDouble::channels(subject, ignoreProfile, subscribedOnly);
    }
    QString pipUrlForId(OrvId id) const override { return QStringLiteral("udp://239.1.1.%1:5000").arg(id.value()); }
    QList<OrvDataStorageItem> favouriteChannels() const override
    {
        QList<OrvDataStorageItem> list;
        if (!profile)
            return list;
        for (const OrvDataStorageItem &channel : channelList) {
            if (profile->favouriteIds.contains(OrvId(qint64(channel.valueAsInt("bcid")))))
                list << channel;
        }
        sortChannels(list, profile->order);
        return list;
    }
    bool setChannelFavourite(int channelId, bool favourite) override
    {
        actions << QStringLiteral("setChannelFavourite %1 %2").arg(channelId).arg(favourite);
        if (!profile || refuseFavourites)
            return false;
        const bool changed = favourite ? profile->insertToFavourites(OrvId(qint64(channelId)))
                                       : profile->removeFromFavourites(OrvId(qint64(channelId)));
        if (!changed)
            return false;
        ++favouriteEvents;
        emitEvent(OrvSDPBTVModuleEvent::FavouriteChannelsChanged);
        return true;
    }
};

#endif // CHANNELTREESOURCEDOUBLE_H
