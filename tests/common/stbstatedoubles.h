#ifndef STBSTATEDOUBLES_H
#define STBSTATEDOUBLES_H

// A settable double of what the device state executor asks of the
// application: every call is recorded as text ("playChannelById(7)").

#include "livetv/stbstateservices.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

class TestStbStateServices : public Zu::Schedule::StbStateServices
{
public:
    // movie() is const in the interface and is recorded too.
    mutable QStringList calls;
    bool playerStopped = true;
    bool mediaUrlResult = true;
    // Known movies by id; others are empty records.
    QHash<int, OrvDataStorageItem> movies;

    void playChannelById(int channelId) override { calls << QStringLiteral("playChannelById(%1)").arg(channelId); }
    bool playMediaUrl(const QString &url) override
    {
        calls << QStringLiteral("playMediaUrl(%1)").arg(url);
        return mediaUrlResult;
    }
    void stopVideoPlayback() override { calls << QStringLiteral("stopVideoPlayback()"); }
    void setPlayLastChannelAfterStop(bool play) override
    {
        calls << QStringLiteral("setPlayLastChannelAfterStop(%1)").arg(play ? "true" : "false");
    }
    void enterStandBy(OrvStb::PowerStateChangeReason reason) override
    {
        calls << QStringLiteral("enterStandBy(%1)").arg(int(reason));
    }
    void leaveStandBy(OrvStb::PowerStateChangeReason reason) override
    {
        calls << QStringLiteral("leaveStandBy(%1)").arg(int(reason));
    }
    bool isPlayerStopped() const override { return playerStopped; }
    OrvDataStorageItem movie(OrvId movieId) const override
    {
        calls << QStringLiteral("movie(%1)").arg(movieId.toString());
        return movies.value(movieId.toInt());
    }
    void playEvenIfNotPurchased(const OrvDataStorageItem &movie) override
    {
        calls << QStringLiteral("playEvenIfNotPurchased(%1)").arg(movie.value("id").toString());
    }

    QStringList take()
    {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }
};

#endif // STBSTATEDOUBLES_H
