#ifndef SHELLACCESSDOUBLES_H
#define SHELLACCESSDOUBLES_H

// The shell's neighbours (player manager, notification controller, channel
// switch controller, VOD module facts, subscription operations, player
// facade, TV quality, social networks, location change and speed test, the
// standard notices) as doubles
// that answer from plain fields and write each call into a journal. Each
// installs itself while it lives.

#include "app/core/channelinputaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/playerfacadeaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/settingsoperationfactory.h"
#include "app/core/socialnetworkaccess.h"
#include "app/core/subscriptionoperationfactory.h"
#include "app/core/tvqualityaccess.h"
#include "app/core/vodfacts.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpmessage.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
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
    bool stopped = false;
    bool isStopped() const override { return stopped; }
    void setCasInjectorTimeOut(int mediaType, int msecs) override
    {
        journal << QStringLiteral("cas %1 %2").arg(mediaType).arg(msecs);
    }
    void setPauseLiveValidPosDuration(int secs) override { journal << QStringLiteral("pauseLive %1").arg(secs); }
    void setCheckVideoStreamTimeout(int msecs) override { journal << QStringLiteral("checkStream %1").arg(msecs); }
    void setPauseLiveTimeout(int secs) override { journal << QStringLiteral("pauseLiveTimeout %1").arg(secs); }
    void setLocalPLEnabled(bool enabled) override { journal << QStringLiteral("localPL %1").arg(int(enabled)); }
    void setInjectorStartTimeout(int msecs) override { journal << QStringLiteral("injectorStart %1").arg(msecs); }
    int lastChannel = 0;
    int lastChannelId() const override { return lastChannel; }
    int mediaType = 0;
    int stopReason = 0;
    int itemId = 0;
    QString url;
    int currentMediaType() const override { return mediaType; }
    int lastStopReason() const override { return stopReason; }
    // By the media type, as the player manager answers.
    bool isVodOrTrailer() const override { return mediaType == 7 || mediaType == 8; }
    bool isTvLive() const override { return mediaType == 1; }
    bool isBtvOrPauseLive() const override { return mediaType == 1 || mediaType == 5; }
    int currentItemId() const override { return itemId; }
    QString currentUrl() const override { return url; }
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
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { journal << QStringLiteral("new episodes"); }
    bool dialogVisible = false;
    bool hasPendingDialog = false;
    bool isDialogVisible() const override { return dialogVisible; }
    void switchDialogToExtMode() override { journal << QStringLiteral("ext mode"); }
    bool fallbackToNotification() override
    {
        journal << QStringLiteral("fallback");
        return hasPendingDialog;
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
    QObject *createServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const OrvDataStorageItem &service) override
    {
        journal << QStringLiteral("from message %1 service %2")
                       .arg(message.messageItem().value("id").toString(), service.value("id").toString());
        auto *operation = new QObject;
        made.append(operation);
        return operation;
    }
};

// Verdicts by channel id ("bcid"); channels not listed are refused.
class TestPlayerFacadeAccess : public Zu::PlayerFacadeAccess
{
public:
    QStringList journal;
    QHash<int, Orv::PlayerAccess> verdicts;

    TestPlayerFacadeAccess() { setInstance(this); }
    ~TestPlayerFacadeAccess() override { setInstance(nullptr); }

    Orv::PlayerAccess resumeChannelOrPlayFromSavedPosition(const OrvDataStorageItem &channel) override
    {
        const int id = channel.value("bcid").toInt();
        journal << QStringLiteral("resume %1").arg(id);
        return verdicts.value(id, Orv::InvalidChannel);
    }
    Orv::PlayerAccess playChannelFromSavedPosition(const OrvDataStorageItem &channel) override
    {
        const int id = channel.value("bcid").toInt();
        journal << QStringLiteral("play %1").arg(id);
        return verdicts.value(id, Orv::InvalidChannel);
    }
    void playLive(bool subscribed) override { journal << QStringLiteral("live %1").arg(int(subscribed)); }
    Orv::PlayerAccess playChannelFromTime(const OrvDataStorageItem &channel, unsigned int time) override
    {
        const int id = channel.value("bcid").toInt();
        journal << QStringLiteral("play %1 from %2").arg(id).arg(time);
        return verdicts.value(id, Orv::InvalidChannel);
    }
    // Movies by "id"; those not listed do not play.
    QSet<int> playableMovies;
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &, float position) override
    {
        const int id = movie.value("id").toInt();
        journal << QStringLiteral("movie %1 at %2").arg(id).arg(double(position));
        return playableMovies.contains(id);
    }
    OrvId afterStart;
    OrvId channelIdToPlayAfterStart() const override { return afterStart; }
    OrvId previousChannel;
    OrvId previousChannelId() const override { return previousChannel; }
    Orv::PlayerAccess checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel) override
    {
        const int id = channel.value("bcid").toInt();
        journal << QStringLiteral("check %1").arg(id);
        return verdicts.value(id, Orv::InvalidChannel);
    }
};

class TestTvQualityAccess : public Zu::TvQualityAccess
{
public:
    int updates = 0;

    TestTvQualityAccess() { setInstance(this); }
    ~TestTvQualityAccess() override { setInstance(nullptr); }

    void updateState() override { ++updates; }
    void setTestingDuration(int msecs) override { testingDuration = msecs; }
    void configureMonitor(int firstDelay, int period, int dataThreshold, int decodingThreshold) override
    {
        monitor = {firstDelay, period, dataThreshold, decodingThreshold};
    }
    void startTesting(int channelId) override { tested << channelId; }
    int testingDuration = -1;
    QList<int> monitor;
    QList<int> tested;
};

class TestSocialNetworkAccess : public Zu::SocialNetworkAccess
{
public:
    QMap<int, QString> suffixes;

    TestSocialNetworkAccess() { setInstance(this); }
    ~TestSocialNetworkAccess() override { setInstance(nullptr); }

    void setFeedbackTextSuffix(int network, const QString &suffix) override { suffixes.insert(network, suffix); }
    // "network login" per request; the password is only counted.
    QStringList logins;
    int passwords = 0;
    void authorize(int network, const QString &login, const QString &password) override
    {
        logins << QStringLiteral("%1 %2").arg(network).arg(login);
        if (!password.isEmpty())
            ++passwords;
    }
};

class TestSettingsOperationFactory : public Zu::SettingsOperationFactory
{
public:
    QStringList journal;
    QList<QPointer<QObject>> made;

    TestSettingsOperationFactory() { setInstance(this); }
    ~TestSettingsOperationFactory() override { setInstance(nullptr); }

    QObject *createLocationChanging(Sdp::Locations *locations, bool verifyBeforeRun) override
    {
        journal << QStringLiteral("location %1 %2").arg(locations ? "locations" : "none").arg(int(verifyBeforeRun));
        return make();
    }
    QObject *createNetworkSpeedTest(const SpeedTestSettings &settings) override
    {
        journal << QStringLiteral("speed test %1 %2 %3 %4 type %5")
                       .arg(settings.url.toString())
                       .arg(settings.minSpeed)
                       .arg(settings.maxSpeed)
                       .arg(settings.duration)
                       .arg(settings.testType);
        return make();
    }
    void run(QObject *operation) override { journal << QStringLiteral("run %1").arg(made.indexOf(operation)); }

private:
    QObject *make()
    {
        auto *operation = new QObject;
        made.append(operation);
        return operation;
    }
};

// Records the two standard notices the controller's content paths show.
class TestNotificationsCollection : public Zu::NotificationsCollectionAccess
{
public:
    QStringList journal;

    TestNotificationsCollection() { setInstance(this); }
    ~TestNotificationsCollection() override { setInstance(nullptr); }

    void notifyProfileDeniesVideo() override { }
    void notifyTimeToWatchVideoExpired() override { }
    void notifyErrorSavingProfile() override { journal << QStringLiteral("error saving profile"); }
    void notifyNotEnoughQuota() override { }
    void notifyMovieNotAvailable() override { }
    void notifyCurrentSubscriptionNotAvailable() override { journal << QStringLiteral("subscription not available"); }
    void notifyHdmiRequired() override { }
    void notifySubscriptionNotAllowed() override { }
    void notifyAccountBlocked() override { }
    void notifyPreorderSucceeded(const QDateTime &) override { }
    void notifyPreorderFailed() override { }
    void askUserToChangeStereoModeIfNeeded(int) override { }
    void notifyPreorderPurchaseFailed(int, int, int) override { }
    void notifyPreorderPurchased(const QVector<int> &, const QVector<int> &) override { }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { }
};

#endif // SHELLACCESSDOUBLES_H
