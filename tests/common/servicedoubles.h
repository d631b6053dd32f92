#ifndef SERVICEDOUBLES_H
#define SERVICEDOUBLES_H

// Settable doubles of the service controller, the profile engine and a
// user profile, as the platform client and its modules see them.

#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdpuserprofile.h"
#include "infrastructure/storage/orvdatastorage.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <functional>

class TestUserProfile : public OrvSdpUserProfile
{
public:
    OrvId profileId = OrvId(1);
    QSet<OrvId> forbiddenIds;
    QList<OrvId> order;
    QSet<OrvId> favouriteIds;
    QHash<int, QSet<QString>> sets;
    bool preview = true;
    QHash<OrvId, ReminedItem> reminders;
    bool flushResult = true;
    int flushes = 0;

    OrvId id() const override;
    QSet<OrvId> forbidden() const override;
    QList<OrvId> sort() const override;
    void setSort(const QList<OrvId> &sort) override;
    QSet<OrvId> favorites() const override;
    bool insertToFavourites(OrvId channelId) override;
    bool removeFromFavourites(OrvId channelId) override;
    QSet<QString> customSet(Property property) const override;
    bool customSetContains(Property property, const QString &item) const override;
    void addToCustomSet(Property property, const QString &item) override;
    bool removeFromCustomSet(Property property, const QString &item) override;
    bool isChannelPreviewEnabled() const override;
    QHash<OrvId, ReminedItem> reminderItems() const override;
    void setReminders(const QHash<OrvId, ReminedItem> &items) override;
    bool flush() override;
};

class TestProfiles : public OrvSdpProfileSource
{
public:
    int loads = 0;
    int reloads = 0;
    QList<OrvId> levels;
    // Not owned; null means no profile.
    OrvSdpUserProfile *profile = nullptr;
    QList<OrvId> notAvailableLevels;
    QString maxLevel;
    QHash<OrvId, QString> levelNames;
    // Empty: every level is known (resp. sufficient).
    QSet<OrvId> availableLevels;
    QSet<OrvId> sufficientLevels;
    int effectiveLevel = 0;
    QSet<int> features;
    bool archiveReminders = false;

    void load() override;
    void reloadProfilesAndNotify() override;
    QList<OrvId> accessLevelsId(bool, bool) const override;
    OrvSdpUserProfile *currentProfile() const override;
    QList<OrvId> notAvailableAccessLevelsId() const override;
    QString maxAccessLevelId() const override;
    QString accessLevelName(OrvId levelId) const override;
    bool isAccessLevelAvaliable(OrvId levelId) const override;
    bool isSufficientAccessLevel(OrvId levelId) const override;
    bool isSufficientEffectiveAccessLevel(int levelId) const override;
    bool testCurrentProfileFeature(OrvSdpUserProfile::Feature feature) const override;
    void setArchiveRemindersEnabled(bool enabled) override;
    int maxLevelOrder = 0;
    // Stored positions by content key.
    QHash<QString, Orv::MediaPosition> positions;
    int maxAccessLevelOrderOfCurrentProfile() const override;
    Orv::MediaPosition mediaPosition(const QString &key, const QString &, Orv::MediaAction, bool) const override;

    void setCurrent(OrvSdpUserProfile *current);
};

class TestServiceControl : public OrvSdpServiceControl
{
public:
    int loads = 0;
    QStringList notifications;
    // Service records by type string; "id" is the service id.
    QHash<QString, QList<OrvDataStorageItem>> loadable;
    QHash<QString, QList<OrvDataStorageItem>> active;
    QHash<QString, QList<OrvDataStorageItem>> all;
    QSet<OrvId> activeIds;
    QSet<OrvId> lockServices;
    QHash<QString, int> ppvPrices;
    QSet<QString> abonementPackages;
    QHash<QString, int> ppvPackages;
    // Runs for filterByDeviceIfEnabled when set.
    std::function<void(OrvDataStorage *)> deviceFilter;
    mutable int deviceFilterCalls = 0;
    int offersVersion = 0;
    // Upper-case service kinds isServiceType() accepts.
    QSet<QString> serviceTypes;
    QList<OrvDataStorageItem> replayDenying;

    void loadServices() override;
    void onSDPNotification(const QString &notification) override;
    QList<OrvDataStorageItem> loadableServices(const QString &type) const override;
    QList<OrvDataStorageItem> activeServices(const QString &type, bool) const override;
    QList<OrvDataStorageItem> services(const QString &type) const override;
    OrvDataStorageItem service(int id) const override;
    QList<OrvDataStorageItem> servicesByIds(const QVector<int> &ids) const override;
    QList<OrvDataStorageItem> abonementsDenyingReplay() const override;
    bool isActive(const OrvDataStorageItem &item) const override;
    bool isActive(OrvId serviceId) const override;
    QSet<OrvId> accessableByLockServices() const override;
    bool isPriceAvailableForPpvProgram(const QString &priceId) const override;
    int priceForPpvProgram(const QString &priceId) const override;
    bool isProgramAvailableInPpvAbonement(const QString &packageId) const override;
    int ppvPackageIdForPrice(const QString &priceId) const override;
    void filterByDeviceIfEnabled(OrvDataStorage *storage) const override;

    int productOffersVersion() const override;
    bool isServiceType(const QString &text) const override;

    // The service lists' questions.
    QHash<QString, QList<OrvDataStorageItem>> displayable;
    QHash<int, QList<OrvDataStorageItem>> availableForPackage;
    QHash<OrvId, QString> promotedNames;
    QSet<OrvId> discounted;
    QSet<OrvId> promoted;
    QHash<int, OrvDataStorageItem> discounts;
    QHash<OrvId, int> prices;
    QHash<OrvId, QDateTime> endTimes;
    bool subscribeResult = true;
    QStringList subscriptions;

    QList<OrvDataStorageItem> displayableServices(const QString &type) const override;
    QList<OrvDataStorageItem> selectServicesOrParentsAvailForSubscription(const QVector<int> &packageIds) const override;
    QString displayableName(const OrvDataStorageItem &item) const override;
    QString displayableDescription(const OrvDataStorageItem &item) const override;
    bool hasActiveDiscount(OrvId id) const override;
    bool hasActivePromotion(OrvId id) const override;
    OrvDataStorageItem activeDiscountForService(int id) const override;
    int priceForService(OrvId id) const override;
    QDateTime activeEndTime(OrvId id) const override;
    bool subscribe(OrvId id, QString *) override;
    bool unSubscribe(OrvId id, QString *) override;

    // The account side; neutral unless set.
    bool ready = true;
    QHash<int, OrvDataStorageItem> states;
    QHash<int, QList<OrvDataStorageItem>> children;
    QSet<int> hiddenVodPackages;
    QHash<QString, QList<OrvDataStorageItem>> vodLabels;
    bool fileQuotaForBonuses = false;
    QSet<OrvId> delayed;
    QList<OrvId> removedFromActive;
    int errorCode = 0;
    QString errorString;

    bool isReady() const override;
    OrvDataStorageItem serviceStateItem(int id) const override;
    QList<OrvDataStorageItem> allServiceStateItems() const override;
    QList<OrvDataStorageItem> childrenForService(int id) const override;
    bool hasAvailableDiscount(OrvId id) const override;
    QString availableDiscountIdForService(OrvId id) const override;
    OrvDataStorageItem minPriceService(const QList<OrvDataStorageItem> &list) const override;
    QSet<int> hiddenVodPackageIds() const override;
    QList<OrvDataStorageItem> vodAbonementsByLabel(const QString &label) const override;
    bool hasActiveFileQuotaForBonuses() const override;
    bool hasDelayedRequestForId(OrvId id) const override;
    void removeFromActiveServices(OrvId id) override;
    int lastErrorCode() const override;
    QString lastErrorString() const override;

    // Emits servicesChanged() after the lists were set.
    void announce();
};

#endif // SERVICEDOUBLES_H
