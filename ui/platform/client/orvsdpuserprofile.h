#ifndef ORVSDPUSERPROFILE_H
#define ORVSDPUSERPROFILE_H

#include "core/orvid.h"
#include "platform/client/remineditem.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

// What the platform modules need of one user profile: its channel lists,
// text sets and reminders. The profile engine's profiles implement it.
class OrvSdpUserProfile
{
public:
    enum Feature {
        NoFeature = 0,
        Playback = 1,
        AdultPlayback = 2
    };

    enum Property {
        ProtectedChannels = 0,
        FavouritePrograms = 1
    };

    virtual ~OrvSdpUserProfile() = default;

    virtual OrvId id() const = 0;
    virtual QSet<OrvId> forbidden() const = 0;
    // The profile's own channel order; empty when it has none.
    virtual QList<OrvId> sort() const = 0;
    virtual void setSort(const QList<OrvId> &sort) = 0;
    virtual QSet<OrvId> favorites() const = 0;
    // False when the channel is already (resp. not) a favourite.
    virtual bool insertToFavourites(OrvId channelId) = 0;
    virtual bool removeFromFavourites(OrvId channelId) = 0;
    virtual QSet<QString> customSet(Property property) const = 0;
    virtual bool customSetContains(Property property, const QString &item) const = 0;
    virtual void addToCustomSet(Property property, const QString &item) = 0;
    virtual bool removeFromCustomSet(Property property, const QString &item) = 0;
    virtual bool isChannelPreviewEnabled() const = 0;
    virtual QHash<OrvId, ReminedItem> reminderItems() const = 0;
    virtual void setReminders(const QHash<OrvId, ReminedItem> &reminders) = 0;
    // Sends the changed fields to the platform; false when that failed.
    virtual bool flush() = 0;

protected:
    OrvSdpUserProfile() = default;
    OrvSdpUserProfile(const OrvSdpUserProfile &) = default;
    OrvSdpUserProfile &operator=(const OrvSdpUserProfile &) = default;
};

#endif // ORVSDPUSERPROFILE_H
