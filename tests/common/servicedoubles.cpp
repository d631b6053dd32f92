#include "servicedoubles.h"

OrvId TestUserProfile::id() const
{
    return profileId;
}

QSet<OrvId> TestUserProfile::forbidden() const
{
    return forbiddenIds;
}

QList<OrvId> TestUserProfile::sort() const
{
    return order;
}

void TestUserProfile::setSort(const QList<OrvId> &sort)
{
    order = sort;
}

QSet<OrvId> TestUserProfile::favorites() const
{
    return favouriteIds;
}

bool TestUserProfile::insertToFavourites(OrvId channelId)
{
    if (favouriteIds.contains(channelId))
        return false;
    favouriteIds.insert(channelId);
    return true;
}

bool TestUserProfile::removeFromFavourites(OrvId channelId)
{
    return favouriteIds.remove(channelId);
}

QSet<QString> TestUserProfile::customSet(Property property) const
{
    return sets.value(property);
}

bool TestUserProfile::customSetContains(Property property, const QString &item) const
{
    return sets.value(property).contains(item);
}

void TestUserProfile::addToCustomSet(Property property, const QString &item)
{
    sets[property].insert(item);
}

bool TestUserProfile::removeFromCustomSet(Property property, const QString &item)
{
    return sets[property].remove(item);
}

bool TestUserProfile::isChannelPreviewEnabled() const
{
    return preview;
}

auto TestUserProfile::reminderItems() const -> QHash<OrvId, ReminedItem>
{
    return reminders;
}

void TestUserProfile::setReminders(const QHash<OrvId, ReminedItem> &items)
{
    reminders = items;
}

bool TestUserProfile::flush()
{
    ++flushes;
    return flushResult;
}

void TestProfiles::load()
{
    ++loads;
}

void TestProfiles::reloadProfilesAndNotify()
{
    ++reloads;
}

QList<OrvId> TestProfiles::accessLevelsId(bool, bool) const
{
    return levels;
}

OrvSdpUserProfile *TestProfiles::currentProfile() const
{
    return profile;
}

QList<OrvId> TestProfiles::notAvailableAccessLevelsId() const
{
    return notAvailableLevels;
}

QString TestProfiles::maxAccessLevelId() const
{
    return maxLevel;
}

QString TestProfiles::accessLevelName(OrvId levelId) const
{
    return levelNames.value(levelId);
}

bool TestProfiles::isAccessLevelAvaliable(OrvId levelId) const
{
    return availableLevels.isEmpty() || availableLevels.contains(levelId);
}

bool TestProfiles::isSufficientAccessLevel(OrvId levelId) const
{
    return sufficientLevels.isEmpty() || sufficientLevels.contains(levelId);
}

bool TestProfiles::isSufficientEffectiveAccessLevel(int levelId) const
{
    return effectiveLevel >= levelId;
}

bool TestProfiles::testCurrentProfileFeature(OrvSdpUserProfile::Feature feature) const
{
    return profile && features.contains(feature);
}

void TestProfiles::setArchiveRemindersEnabled(bool enabled)
{
    archiveReminders = enabled;
}

int TestProfiles::maxAccessLevelOrderOfCurrentProfile() const
{
    return maxLevelOrder;
}

auto TestProfiles::mediaPosition(const QString &key, const QString &, Orv::MediaAction, bool) const -> Orv::MediaPosition
{
    Orv::MediaPosition none;
    none.action = Orv::InvalidAction;
    return positions.value(key, none);
}

void TestProfiles::setCurrent(OrvSdpUserProfile *current)
{
    profile = current;
    Q_EMIT currentProfileChanged();
}

void TestServiceControl::loadServices()
{
    ++loads;
}

void TestServiceControl::onSDPNotification(const QString &notification)
{
    notifications << notification;
}

QList<OrvDataStorageItem> TestServiceControl::loadableServices(const QString &type) const
{
    return loadable.value(type);
}

QList<OrvDataStorageItem> TestServiceControl::activeServices(const QString &type, bool) const
{
    return active.value(type);
}

QList<OrvDataStorageItem> TestServiceControl::services(const QString &type) const
{
    return all.value(type);
}

OrvDataStorageItem TestServiceControl::service(int id) const
{
    for (const QList<OrvDataStorageItem> &list : all) {
        for (const OrvDataStorageItem &item : list) {
            if (item.valueAsInt("id", 0) == id)
                return item;
        }
    }
    return OrvDataStorageItem();
}

QList<OrvDataStorageItem> TestServiceControl::servicesByIds(const QVector<int> &ids) const
{
    QList<OrvDataStorageItem> result;
    for (int id : ids) {
        const OrvDataStorageItem item = service(id);
        if (!item.isEmpty())
            result << item;
    }
    return result;
}

QList<OrvDataStorageItem> TestServiceControl::abonementsDenyingReplay() const
{
    return replayDenying;
}

bool TestServiceControl::isActive(const OrvDataStorageItem &item) const
{
    return activeIds.contains(OrvId(item.valueAsInt("id", 0)));
}

bool TestServiceControl::isActive(OrvId serviceId) const
{
    return activeIds.contains(serviceId);
}

QSet<OrvId> TestServiceControl::accessableByLockServices() const
{
    return lockServices;
}

bool TestServiceControl::isPriceAvailableForPpvProgram(const QString &priceId) const
{
    return ppvPrices.contains(priceId);
}

int TestServiceControl::priceForPpvProgram(const QString &priceId) const
{
    return ppvPrices.value(priceId, -1);
}

bool TestServiceControl::isProgramAvailableInPpvAbonement(const QString &packageId) const
{
    return !packageId.isEmpty() && abonementPackages.contains(packageId);
}

int TestServiceControl::ppvPackageIdForPrice(const QString &priceId) const
{
    return ppvPackages.value(priceId, 0);
}

void TestServiceControl::filterByDeviceIfEnabled(OrvDataStorage *storage) const
{
    ++deviceFilterCalls;
    if (deviceFilter)
        deviceFilter(storage);
}

int TestServiceControl::productOffersVersion() const
{
    return offersVersion;
}

bool TestServiceControl::isServiceType(const QString &text) const
{
    return serviceTypes.contains(text.toUpper());
}

QList<OrvDataStorageItem> TestServiceControl::displayableServices(const QString &type) const
{
    return displayable.value(type);
}

QList<OrvDataStorageItem> TestServiceControl::selectServicesOrParentsAvailForSubscription(const QVector<int> &packageIds) const
{
    QList<OrvDataStorageItem> result;
    for (int id : packageIds)
        result += availableForPackage.value(id);
    return result;
}

QString TestServiceControl::displayableName(const OrvDataStorageItem &item) const
{
    return promotedNames.value(OrvId(item.valueAsInt("id", 0)), item.valueAsString("name"));
}

QString TestServiceControl::displayableDescription(const OrvDataStorageItem &item) const
{
    return item.valueAsString("description");
}

bool TestServiceControl::hasActiveDiscount(OrvId id) const
{
    return discounted.contains(id);
}

bool TestServiceControl::hasActivePromotion(OrvId id) const
{
    return promoted.contains(id);
}

OrvDataStorageItem TestServiceControl::activeDiscountForService(int id) const
{
    return discounts.value(id);
}

int TestServiceControl::priceForService(OrvId id) const
{
    return prices.value(id, -1);
}

QDateTime TestServiceControl::activeEndTime(OrvId id) const
{
    return endTimes.value(id);
}

bool TestServiceControl::subscribe(OrvId id, QString *)
{
    subscriptions << QStringLiteral("on %1").arg(id.value());
    return subscribeResult;
}

bool TestServiceControl::unSubscribe(OrvId id, QString *)
{
    subscriptions << QStringLiteral("off %1").arg(id.value());
    return subscribeResult;
}

bool TestServiceControl::isReady() const
{
    return ready;
}

OrvDataStorageItem TestServiceControl::serviceStateItem(int id) const
{
    return states.value(id);
}

QList<OrvDataStorageItem> TestServiceControl::allServiceStateItems() const
{
    return states.values();
}

QList<OrvDataStorageItem> TestServiceControl::childrenForService(int id) const
{
    return children.value(id);
}

bool TestServiceControl::hasAvailableDiscount(OrvId id) const
{
    return discounts.contains(int(id.value()));
}

QString TestServiceControl::availableDiscountIdForService(OrvId id) const
{
    return QString::number(discounts.value(int(id.value())).valueAsInt("id", 0));
}

OrvDataStorageItem TestServiceControl::minPriceService(const QList<OrvDataStorageItem> &list) const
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

QSet<int> TestServiceControl::hiddenVodPackageIds() const
{
    return hiddenVodPackages;
}

QList<OrvDataStorageItem> TestServiceControl::vodAbonementsByLabel(const QString &label) const
{
    return vodLabels.value(label);
}

bool TestServiceControl::hasActiveFileQuotaForBonuses() const
{
    return fileQuotaForBonuses;
}

bool TestServiceControl::hasDelayedRequestForId(OrvId id) const
{
    return delayed.contains(id);
}

void TestServiceControl::removeFromActiveServices(OrvId id)
{
    removedFromActive << id;
    activeIds.remove(id);
}

int TestServiceControl::lastErrorCode() const
{
    return errorCode;
}

QString TestServiceControl::lastErrorString() const
{
    return errorString;
}

void TestServiceControl::announce()
{
    Q_EMIT servicesChanged();
}
