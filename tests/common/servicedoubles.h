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

    OrvId id() const override { return profileId; }
    QSet<OrvId> forbidden() const override { return forbiddenIds; }
    QList<OrvId> sort() const override { return order; }
    void setSort(const QList<OrvId> &sort) override { order = sort; }
    QSet<OrvId> favorites() const override { return favouriteIds; }
    bool insertToFavourites(OrvId channelId) override
    {
        if (favouriteIds.contains(channelId))
            return false;
        favouriteIds.insert(channelId);
        return true;
    }
    bool removeFromFavourites(OrvId channelId) override { return favouriteIds.remove(channelId); }
    QSet<QString> customSet(Property property) const override { return sets.value(property); }
    bool customSetContains(Property property, const QString &item) const override { return sets.value(property).contains(item); }
    void addToCustomSet(Property property, const QString &item) override { sets[property].insert(item); }
    bool removeFromCustomSet(Property property, const QString &item) override { return sets[property].remove(item); }
    bool isChannelPreviewEnabled() const override { return preview; }
    QHash<OrvId, ReminedItem> reminderItems() const override { return reminders; }
    void setReminders(const QHash<OrvId, ReminedItem> &items) override { reminders = items; }
    bool flush() override
    {
        ++flushes;
        return flushResult;
    }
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

    void load() override { ++loads; }
    void reloadProfilesAndNotify() override { ++reloads; }
    QList<OrvId> accessLevelsId(bool, bool) const override { return levels; }
    OrvSdpUserProfile *currentProfile() const override { return profile; }
    QList<OrvId> notAvailableAccessLevelsId() const override { return notAvailableLevels; }
    QString maxAccessLevelId() const override { return maxLevel; }
    QString accessLevelName(OrvId levelId) const override { return levelNames.value(levelId); }
    bool isAccessLevelAvaliable(OrvId levelId) const override
    {
        return availableLevels.isEmpty() || availableLevels.contains(levelId);
    }
    bool isSufficientAccessLevel(OrvId levelId) const override
    {
        return sufficientLevels.isEmpty() || sufficientLevels.contains(levelId);
    }
    bool isSufficientEffectiveAccessLevel(int levelId) const override { return effectiveLevel >= levelId; }
    bool testCurrentProfileFeature(OrvSdpUserProfile::Feature feature) const override
    {
        return profile && features.contains(feature);
    }
    void setArchiveRemindersEnabled(bool enabled) override { archiveReminders = enabled; }
    int maxLevelOrder = 0;
    // Stored positions by content key.
    QHash<QString, Orv::MediaPosition> positions;
    int maxAccessLevelOrderOfCurrentProfile() const override { return maxLevelOrder; }
    Orv::MediaPosition mediaPosition(const QString &key, const QString &, Orv::MediaAction, bool) const override
    {
        Orv::MediaPosition none;
        none.action = Orv::InvalidAction;
        return positions.value(key, none);
    }

    void setCurrent(OrvSdpUserProfile *current)
    {
        profile = current;
        Q_EMIT currentProfileChanged();
    }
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

    void loadServices() override { ++loads; }
    void onSDPNotification(const QString &notification) override { notifications << notification; }
    QList<OrvDataStorageItem> loadableServices(const QString &type) const override { return loadable.value(type); }
    QList<OrvDataStorageItem> activeServices(const QString &type, bool) const override { return active.value(type); }
    QList<OrvDataStorageItem> services(const QString &type) const override { return all.value(type); }
    OrvDataStorageItem service(int id) const override
    {
        for (const QList<OrvDataStorageItem> &list : all) {
            for (const OrvDataStorageItem &item : list) {
                if (item.valueAsInt("id", 0) == id)
                    return item;
            }
        }
        return OrvDataStorageItem();
    }
    QList<OrvDataStorageItem> servicesByIds(const QVector<int> &ids) const override
    {
        QList<OrvDataStorageItem> result;
        for (int id : ids) {
            const OrvDataStorageItem item = service(id);
            if (!item.isEmpty())
                result << item;
        }
        return result;
    }
    QList<OrvDataStorageItem> abonementsDenyingReplay() const override { return replayDenying; }
    bool isActive(const OrvDataStorageItem &item) const override { return activeIds.contains(OrvId(item.valueAsInt("id", 0))); }
    bool isActive(OrvId serviceId) const override { return activeIds.contains(serviceId); }
    QSet<OrvId> accessableByLockServices() const override { return lockServices; }
    bool isPriceAvailableForPpvProgram(const QString &priceId) const override { return ppvPrices.contains(priceId); }
    int priceForPpvProgram(const QString &priceId) const override { return ppvPrices.value(priceId, -1); }
    bool isProgramAvailableInPpvAbonement(const QString &packageId) const override
    {
        return !packageId.isEmpty() && abonementPackages.contains(packageId);
    }
    int ppvPackageIdForPrice(const QString &priceId) const override { return ppvPackages.value(priceId, 0); }
    void filterByDeviceIfEnabled(OrvDataStorage *storage) const override
    {
        ++deviceFilterCalls;
        if (deviceFilter)
            deviceFilter(storage);
    }

    int productOffersVersion() const override { return offersVersion; }
    bool isServiceType(const QString &text) const override { return serviceTypes.contains(text.toUpper()); }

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

    QList<OrvDataStorageItem> displayableServices(const QString &type) const override { return displayable.value(type); }
    QList<OrvDataStorageItem> selectServicesOrParentsAvailForSubscription(const QVector<int> &packageIds) const override
    {
        QList<OrvDataStorageItem> result;
        for (int id : packageIds)
            result += availableForPackage.value(id);
        return result;
    }
    QString displayableName(const OrvDataStorageItem &item) const override
    {
        return promotedNames.value(OrvId(item.valueAsInt("id", 0)), item.valueAsString("name"));
    }
    QString displayableDescription(const OrvDataStorageItem &item) const override { return item.valueAsString("description"); }
    bool hasActiveDiscount(OrvId id) const override { return discounted.contains(id); }
    bool hasActivePromotion(OrvId id) const override { return promoted.contains(id); }
    OrvDataStorageItem activeDiscountForService(int id) const override { return discounts.value(id); }
    int priceForService(OrvId id) const override { return prices.value(id, -1); }
    QDateTime activeEndTime(OrvId id) const override { return endTimes.value(id); }
    bool subscribe(OrvId id, QString *) override
    {
        subscriptions << QStringLiteral("on %1").arg(id.value());
        return subscribeResult;
    }
    bool unSubscribe(OrvId id, QString *) override
    {
        subscriptions << QStringLiteral("off %1").arg(id.value());
        return subscribeResult;
    }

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

    bool isReady() const override { return ready; }
    OrvDataStorageItem serviceStateItem(int id) const override { return states.value(id); }
    QList<OrvDataStorageItem> allServiceStateItems() const override { return states.values(); }
    QList<OrvDataStorageItem> childrenForService(int id) const override { return children.value(id); }
    bool hasAvailableDiscount(OrvId id) const override { return discounts.contains(int(id.value())); }
    QString availableDiscountIdForService(OrvId id) const override
    {
        return QString::number(discounts.value(int(id.value())).valueAsInt("id", 0));
    }
    OrvDataStorageItem minPriceService(const QList<OrvDataStorageItem> &list) const override
    {
        OrvDataStorageItem best;
        int bestPrice = -1;
        for (const OrvDataStorageItem &item : list) {
            const int price = priceForService(OrvId(item.valueAsInt("id", 0)));
            if (price >= 0 && (bestPrice < 0 || price < bestPrice)) {
                best = item;
                bestPrice = price;
            }
        }
        return best;
    }
    QSet<int> hiddenVodPackageIds() const override { return hiddenVodPackages; }
    QList<OrvDataStorageItem> vodAbonementsByLabel(const QString &label) const override { return vodLabels.value(label); }
    bool hasActiveFileQuotaForBonuses() const override { return fileQuotaForBonuses; }
    bool hasDelayedRequestForId(OrvId id) const override { return delayed.contains(id); }
    void removeFromActiveServices(OrvId id) override
    {
        removedFromActive << id;
        activeIds.remove(id);
    }
    int lastErrorCode() const override { return errorCode; }
    QString lastErrorString() const override { return errorString; }

    // Emits servicesChanged() after the lists were set.
    void announce() { Q_EMIT servicesChanged(); }
};

#endif // SERVICEDOUBLES_H
