#ifndef SHELLACCESSDOUBLES_H
#define SHELLACCESSDOUBLES_H

// The shell's neighbours (player manager, notification controller, channel
// switch controller, VOD module facts, subscription operations) as doubles
// that answer from plain fields and write each call into a journal. Each
// installs itself while it lives.

#include "app/core/channelinputaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/subscriptionoperationfactory.h"
#include "app/core/vodfacts.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>

class TestPlayerManagerAccess : public Zu::PlayerManagerAccess
{
public:
    QStringList journal;

    TestPlayerManagerAccess() { setInstance(this); }
    ~TestPlayerManagerAccess() override { setInstance(nullptr); }

    void toggleMute() override { journal << QStringLiteral("mute"); }
    void addVolumeLevel(qreal delta) override { journal << QStringLiteral("volume %1").arg(delta); }
    void stopMedia() override { journal << QStringLiteral("stop"); }
    void setCasInjectorTimeOut(int mediaType, int msecs) override
    {
        journal << QStringLiteral("cas %1 %2").arg(mediaType).arg(msecs);
    }
    void setPauseLiveValidPosDuration(int secs) override { journal << QStringLiteral("pauseLive %1").arg(secs); }
    void setCheckVideoStreamTimeout(int msecs) override { journal << QStringLiteral("checkStream %1").arg(msecs); }
    void setPauseLiveTimeout(int secs) override { journal << QStringLiteral("pauseLiveTimeout %1").arg(secs); }
    void setLocalPLEnabled(bool enabled) override { journal << QStringLiteral("localPL %1").arg(int(enabled)); }
    void setInjectorStartTimeout(int msecs) override { journal << QStringLiteral("injectorStart %1").arg(msecs); }
};

class TestNotificationAccess : public Zu::NotificationAccess
{
public:
    QStringList journal;
    QString shownId;
    bool takesDialogKey = false;

    TestNotificationAccess() { setInstance(this); }
    ~TestNotificationAccess() override { setInstance(nullptr); }

    void addNotification(const QString &header, const QString &text) override
    {
        journal << QStringLiteral("add %1: %2").arg(header, text);
    }
    void removeNotification(const QString &id) override { journal << QStringLiteral("remove ") + id; }
    QString shownNotificationId() const override { return shownId; }
    void onNotificationShowDialogKeyPressed(bool *handled) override
    {
        journal << QStringLiteral("dialog key");
        *handled = takesDialogKey;
    }
};

class TestChannelInputAccess : public Zu::ChannelInputAccess
{
public:
    QStringList journal;
    bool waiting = false;
    QList<int> visibleChannels;

    TestChannelInputAccess() { setInstance(this); }
    ~TestChannelInputAccess() override { setInstance(nullptr); }

    bool waitingForInput() const override { return waiting; }
    void finishChannelInput() override { journal << QStringLiteral("finish"); }
    bool hasVisibleChannel(int channelId) const override { return visibleChannels.contains(channelId); }
};

// Facts by the record's "id".
class TestVodFacts : public Zu::VodFacts
{
public:
    QHash<int, Serial> serialOfEpisode;
    QSet<int> subscriptionMovies;
    QHash<int, QList<int>> genres;

    TestVodFacts() { setInstance(this); }
    ~TestVodFacts() override { setInstance(nullptr); }

    bool serialForEpisode(const OrvDataStorageItem &episode, Serial *serial) const override
    {
        const int id = episode.value("id").toInt();
        if (!serialOfEpisode.contains(id))
            return false;
        *serial = serialOfEpisode.value(id);
        return true;
    }
    bool availableThroughSubscription(const OrvDataStorageItem &movie) const override
    {
        return subscriptionMovies.contains(movie.value("id").toInt());
    }
    int movieId(const OrvDataStorageItem &movie) const override { return movie.value("id").toInt(); }
    QList<int> genreIds(const OrvDataStorageItem &movie) const override { return genres.value(movie.value("id").toInt()); }
};

class TestSubscriptionOperationFactory : public Zu::SubscriptionOperationFactory
{
public:
    QStringList journal;
    QList<QPointer<QObject>> made;

    TestSubscriptionOperationFactory() { setInstance(this); }
    ~TestSubscriptionOperationFactory() override { setInstance(nullptr); }

    QObject *createServiceSubscription(const OrvDataStorageItem &service, const QString &source,
                                       bool noGenericConfirmation) override
    {
        journal << QStringLiteral("subscription %1 %2 %3")
                       .arg(service.value("id").toString(), source)
                       .arg(int(noGenericConfirmation));
        auto *operation = new QObject;
        made.append(operation);
        return operation;
    }
};

#endif // SHELLACCESSDOUBLES_H
