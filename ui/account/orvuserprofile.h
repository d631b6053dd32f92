#ifndef ORVUSERPROFILE_H
#define ORVUSERPROFILE_H

#include "core/orvid.h"
#include "platform/client/orvsdpuserprofile.h"
#include "platform/client/remineditem.h"

#include <QtCore/QByteArray>
#include <QtCore/QFlags>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <QtCore/QVariant>

#include <memory>

class OrvAdultDurationLimit;
class OrvPlaybackDurationLimit;
class OrvUserProfileEngine;
class OrvUserProfilePrivate;

// One profile of the account, a value class (copies are deep). Every setter
// marks its field in the dirty set; the profile engine sends exactly the
// marked fields and clears the set. Profiles are used on the GUI thread.
class OrvUserProfile : public OrvSdpUserProfile
{
public:
    using Feature = OrvSdpUserProfile::Feature;
    Q_DECLARE_FLAGS(Features, Feature)

    using Property = OrvSdpUserProfile::Property;

    // Of fixed type: a number the platform sends outside these is kept as
    // it came and read as unknown.
    enum PurchaseAllow : int {
        PurchaseDenied = 0,
        PurchaseWithPin = 1,
        PurchaseAllowed = 2
    };

    enum UpdatedValues {
        Name = 1,
        Favorites = 2,
        Sort = 3,
        Forbidden = 4,
        MaxAccessLevel = 5,
        Reminders = 6,
        Style = 7,
        PinEnabled = 8,
        PurchaseVodAllow = 9,
        PurchaseKaraokeAllow = 10,
        Pin = 11,
        IsMaster = 12,
        IsCurrent = 13,
        Autohide = 14,
        Autoopen = 15,
        NotificationOn = 16,
        LastChannelId = 17,
        SpecChannelsPids = 18,
        SpecChannelsSubsPids = 19,
        CustomData = 20,
        CustomProperties = 21,
        AccessLevelIsPersistent = 22,
        LastAccessLevelId = 23,
        AspectRatio = 24,
        OutputAspectRatio = 25,
        LocaleName = 26,
        Nickname = 27,
        IsPurchaseLimited = 28,
        PurchaseLimitedPeriod = 29,
        PurchaseLimitedQuota = 32,
        SubscribeAllow = 33,
        MessagesBanned = 34
    };

    OrvUserProfile();
    OrvUserProfile(const OrvUserProfile &other);
    OrvUserProfile &operator=(const OrvUserProfile &other);
    ~OrvUserProfile() override;

    // Plain fields.
    OrvId id() const override;
    void setId(OrvId id);
    QString name() const;
    void setName(const QString &name);
    QString style() const;
    void setStyle(const QString &style);
    QString pin() const;
    void setPin(const QString &pin);
    QString localeName() const;
    void setLocaleName(const QString &name);
    QString nickname() const;
    void setNickname(const QString &nickname);

    bool isMaster() const;
    void setMaster(bool on);
    bool isCurrent() const;
    void setCurrent(bool on);
    bool isAccessLevelIsPersistent() const;
    void setAccessLevelIsPersistent(bool on);
    bool pinEnabled() const;
    void setPinEnabled(bool on);
    bool autoopen() const;
    void setAutoopen(bool on);
    bool notificationOn() const;
    void setNotificationOn(bool on);
    bool messagesBanned() const;
    void setMessagesBanned(bool on);
    bool isChannelPreviewEnabled() const override;
    void setChannelPreviewEnabled(bool on);

    PurchaseAllow purchaseVodAllow() const;
    void setPurchaseVodAllow(PurchaseAllow allow);
    PurchaseAllow purchaseKaraokeAllow() const;
    void setPurchaseKaraokeAllow(PurchaseAllow allow);
    PurchaseAllow subscribeAllow() const;
    void setSubscribeAllow(PurchaseAllow allow);

    OrvId lastChannelId() const;
    void setLastChannelId(OrvId id);
    OrvId maxAccessLevel() const;
    void setMaxAccessLevel(OrvId level);
    OrvId lastAccessLevelId() const;
    void setLastAccessLevelId(OrvId level);

    int aspectRatio() const;
    void setAspectRatio(int value);
    int outputAspectRatio() const;
    void setOutputAspectRatio(int value);
    int autohide() const;
    void setAutohide(int value);

    // Purchase limit; amounts in kopecks. The setters mark nothing.
    int isPurchaseLimited() const;
    void setIsPurchaseLimited(int limited);
    int purchaseLimitedPeriod() const;
    void setPurchaseLimitedPeriod(int period);
    QString purchaseLimitedChangeDate() const;
    void setPurchaseLimitedChangeDate(const QString &date);
    int purchaseLimitedBalance() const;
    void setPurchaseLimitedBalance(int balance);
    int purchaseLimitedQuota() const;
    void setPurchaseLimitedQuota(int quota);

    // Channel collections.
    QSet<OrvId> favorites() const override;
    void setFavorites(const QSet<OrvId> &favorites);
    bool insertToFavourites(OrvId channelId) override;
    bool removeFromFavourites(OrvId channelId) override;
    QSet<OrvId> forbidden() const override;
    void setForbidden(const QSet<OrvId> &forbidden);
    void insertForbidden(OrvId channelId);
    void removeForbidden(OrvId channelId);
    QList<OrvId> sort() const override;
    void setSort(const QList<OrvId> &sort) override;

    // Reminders: unless the engine keeps archive reminders, those of
    // programmes that started before now are dropped.
    QHash<OrvId, ReminedItem> reminderItems() const override;
    void setReminders(const QHash<OrvId, ReminedItem> &reminders) override;

    // Track and teletext preferences per channel.
    QHash<OrvId, int> specChannelsPIDs() const;
    void setSpecChannelsPIDs(const QHash<OrvId, int> &pids);
    void addChannelPID(OrvId channelId, int pid);
    QHash<OrvId, int> specChannelsSubsPIDs() const;
    void setSpecChannelsSubsPIDs(const QHash<OrvId, int> &pids);
    void addChannelSubsPID(OrvId channelId, int pid);
    void removeChannelSubsPID(OrvId channelId);
    QString teletextPage(OrvId channelId) const;
    void setTeletextPage(OrvId channelId, const QString &page);
    QHash<OrvId, QString> teletextPages() const;

    // Custom data, travelling in "specialData" as JSON.
    QVariant customData(const QString &key) const;
    bool hasCustomData(const QString &key) const;
    void insertCustomData(const QString &key, const QVariant &value);
    void removeCustomData(const QString &key);
    QByteArray serializedCustomData() const;
    // Replaces the custom data from JSON text; text that does not parse
    // changes nothing. Marks nothing.
    void deserializeCustomData(const QByteArray &data);

    const QList<int> &playlistSongIds() const;
    void setPlaylistSongIds(const QList<int> &ids);

    OrvPlaybackDurationLimit &playbackDurationLimit();
    const OrvPlaybackDurationLimit &playbackDurationLimit() const;
    OrvAdultDurationLimit &adultPlaybackDurationLimit();
    const OrvAdultDurationLimit &adultPlaybackDurationLimit() const;

    // Custom properties and the switches kept in them.
    QHash<QString, QString> customProperties() const;
    void setCustomProperties(const QHash<QString, QString> &properties);
    bool savePauseLivePositionEnabled() const;
    void setSavePauseLivePositionEnabled(bool on);
    bool waitModeEnabled() const;
    void setWaitModeEnabled(bool on);
    bool tvQualityMonitoring() const;
    void setTvQualityMonitoring(bool on);
    bool isAudioDownmixed() const;
    void setAudioDownmix(bool on);
    bool isRateMovieEnabled() const;
    void setRateMovie(bool on);
    bool isShowPurchasedErotic() const;
    void setShowPurchasedErotic(bool on);
    bool isGetShopInTvPlayerEnabled() const;
    void setGetShopInTvPlayerEnabled(bool on);
    bool showPurchasedEroticAllowed() const;

    static QString propertyName(const QString &name, int feature);
    bool isFeatureTimeInterval(Feature feature) const;
    QTime featureStartTime(Feature feature) const;
    QTime featureEndTime(Feature feature) const;
    void setFetureTimeInterval(Feature feature, const QTime &start, const QTime &end);
    int featureTimeCounter(Feature feature) const;
    void setFeatureTimeCounter(Feature feature, int value);
    int featureTimeCounterRemining(Feature feature) const;
    void setFeatureTimeCounterRemining(Feature feature, int value);
    void resetFeatureTimeCounterRemining(Feature feature);

    QSet<QString> customSet(Property property) const override;
    bool customSetContains(Property property, const QString &item) const override;
    void addToCustomSet(Property property, const QString &item) override;
    bool removeFromCustomSet(Property property, const QString &item) override;

    // Access levels, through the engine.
    int maxAccessLevelOrder() const;
    bool hasMaxPossibleAL() const;
    void correctLastAccessLevelToMax();

    Features features() const;
    void setFeature(Feature feature, bool on);
    bool testFeature(Feature feature) const;

    // Dirty tracking.
    QSet<UpdatedValues> updatedValues() const;
    bool hasUpdatedValues() const;
    void markAsUpdatedValue(UpdatedValues value);
    void clearUpdatedValuesStatus();
    void clearUpdatedValuesStatus(UpdatedValues value);
    void markOptionalUpdates();

    // Engine link; without an engine these do nothing (flush: false).
    OrvUserProfileEngine *userProfileEngine() const;
    void setUserProfileEngine(OrvUserProfileEngine *engine);
    bool flush() override;
    void asyncFlush();
    bool flushWithPinChecker(bool isRemoveWhenCancel);
    void restore();

    void migrateSubscribePin();

private:
    std::unique_ptr<OrvUserProfilePrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvUserProfile::Features)

#endif // ORVUSERPROFILE_H
