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

    TestPlayerManagerAccess();
    ~TestPlayerManagerAccess() override;

    void toggleMute() override;
    void addVolumeLevel(qreal delta) override;
    void stopMedia() override;
    bool stopped = false;
    bool isStopped() const override;
    void setCasInjectorTimeOut(int mediaType, int msecs) override;
    void setPauseLiveValidPosDuration(int secs) override;
    void setCheckVideoStreamTimeout(int msecs) override;
    void setPauseLiveTimeout(int secs) override;
    void setLocalPLEnabled(bool enabled) override;
    void setInjectorStartTimeout(int msecs) override;
    int lastChannel = 0;
    int lastChannelId() const override;
    QString lastUrl;
    QString lastChannelUrl() const override;
    int mediaType = 0;
    int stopReason = 0;
    int itemId = 0;
    QString url;
    int currentMediaType() const override;
    int lastStopReason() const override;
    // By the media type, as the player manager answers.
    bool isVodOrTrailer() const override;
    bool isTvLive() const override;
    bool isBtvOrPauseLive() const override;
    int currentItemId() const override;
    QString currentUrl() const override;
};

class TestNotificationAccess : public Zu::NotificationAccess
{
public:
    QStringList journal;
    QString shownId;
    bool takesDialogKey = false;

    TestNotificationAccess();
    ~TestNotificationAccess() override;

    void addNotification(const QString &header, const QString &text) override;
    void removeNotification(const QString &id) override;
    QString shownNotificationId() const override;
    void onNotificationShowDialogKeyPressed(bool *handled) override;
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override;
    bool dialogVisible = false;
    bool hasPendingDialog = false;
    bool isDialogVisible() const override;
    void switchDialogToExtMode() override;
    bool fallbackToNotification() override;
};

class TestChannelInputAccess : public Zu::ChannelInputAccess
{
public:
    QStringList journal;
    bool waiting = false;
    QList<int> visibleChannels;

    TestChannelInputAccess();
    ~TestChannelInputAccess() override;

    bool waitingForInput() const override;
    void finishChannelInput() override;
    bool hasVisibleChannel(int channelId) const override;
};

// Facts by the record's "id".
class TestVodFacts : public Zu::VodFacts
{
public:
    QHash<int, Serial> serialOfEpisode;
    QSet<int> subscriptionMovies;
    QHash<int, QList<int>> genres;

    TestVodFacts();
    ~TestVodFacts() override;

    bool serialForEpisode(const OrvDataStorageItem &episode, Serial *serial) const override;
    bool availableThroughSubscription(const OrvDataStorageItem &movie) const override;
    int movieId(const OrvDataStorageItem &movie) const override;
    QList<int> genreIds(const OrvDataStorageItem &movie) const override;
};

class TestSubscriptionOperationFactory : public Zu::SubscriptionOperationFactory
{
public:
    QStringList journal;
    QList<QPointer<QObject>> made;

    TestSubscriptionOperationFactory();
    ~TestSubscriptionOperationFactory() override;

    QObject *createServiceSubscription(const OrvDataStorageItem &service, const QString &source,
                                       bool noGenericConfirmation) override;
    QObject *createServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const OrvDataStorageItem &service) override;
    // Records "run <n>", n the operation's place in made.
    void run(QObject *operation) override;
};

// Verdicts by channel id ("bcid"); channels not listed are refused.
class TestPlayerFacadeAccess : public Zu::PlayerFacadeAccess
{
public:
    QStringList journal;
    QHash<int, Orv::PlayerAccess> verdicts;

    TestPlayerFacadeAccess();
    ~TestPlayerFacadeAccess() override;

    Orv::PlayerAccess resumeChannelOrPlayFromSavedPosition(const OrvDataStorageItem &channel) override;
    Orv::PlayerAccess playChannelFromSavedPosition(const OrvDataStorageItem &channel) override;
    void playLive(bool subscribed) override;
    Orv::PlayerAccess playChannelFromTime(const OrvDataStorageItem &channel, unsigned int time) override;
    // Movies by "id"; those not listed do not play.
    QSet<int> playableMovies;
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &, float position) override;
    OrvId afterStart;
    OrvId channelIdToPlayAfterStart() const override;
    OrvId previousChannel;
    OrvId previousChannelId() const override;
    Orv::PlayerAccess checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel) override;
};

class TestTvQualityAccess : public Zu::TvQualityAccess
{
public:
    int updates = 0;

    TestTvQualityAccess();
    ~TestTvQualityAccess() override;

    void updateState() override;
    void setTestingDuration(int msecs) override;
    void configureMonitor(int firstDelay, int period, int dataThreshold, int decodingThreshold) override;
    void startTesting(int channelId) override;
    int testingDuration = -1;
    QList<int> monitor;
    QList<int> tested;
};

class TestSocialNetworkAccess : public Zu::SocialNetworkAccess
{
public:
    QMap<int, QString> suffixes;

    TestSocialNetworkAccess();
    ~TestSocialNetworkAccess() override;

    void setFeedbackTextSuffix(int network, const QString &suffix) override;
    // "network login" per request; the password is only counted.
    QStringList logins;
    int passwords = 0;
    void authorize(int network, const QString &login, const QString &password) override;
    // The networks whose login was cancelled, in order.
    QList<int> cancelled;
    void cancelAuthorization(int network) override;
};

class TestSettingsOperationFactory : public Zu::SettingsOperationFactory
{
public:
    QStringList journal;
    QList<QPointer<QObject>> made;

    TestSettingsOperationFactory();
    ~TestSettingsOperationFactory() override;

    QObject *createLocationChanging(Sdp::Locations *locations, bool verifyBeforeRun) override;
    QObject *createNetworkSpeedTest(const SpeedTestSettings &settings) override;
    void run(QObject *operation) override;

private:
    QObject *make();
};

// Records the two standard notices the controller's content paths show.
class TestNotificationsCollection : public Zu::NotificationsCollectionAccess
{
public:
    QStringList journal;

    TestNotificationsCollection();
    ~TestNotificationsCollection() override;

    void notifyProfileDeniesVideo() override;
    void notifyTimeToWatchVideoExpired() override;
    void notifyErrorSavingProfile() override;
    void notifyNotEnoughQuota() override;
    void notifyMovieNotAvailable() override;
    void notifyCurrentSubscriptionNotAvailable() override;
    void notifyHdmiRequired() override;
    void notifySubscriptionNotAllowed() override;
    void notifyAccountBlocked() override;
    void notifyPreorderSucceeded(const QDateTime &) override;
    void notifyPreorderFailed() override;
    void askUserToChangeStereoModeIfNeeded(int) override;
    void notifyPreorderPurchaseFailed(int, int, int) override;
    void notifyPreorderPurchased(const QVector<int> &, const QVector<int> &) override;
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override;
};

#endif // SHELLACCESSDOUBLES_H
