#include "livetv/orvsdpchannels.h"

#include "livetv/channeleroticfilterpredicate.h"
#include "livetv/channelfilterpredicate.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "infrastructure/loaders/orvdatastoragegrouploader.h"
#include "infrastructure/loaders/orvdatastorageloadingtask.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdputils.h"

#include <QtCore/QHash>

#include <algorithm>

namespace {
const char kListChannels[] = "cache:useLangFragment:ChannelPackage/list_channels?channelPackageId=%1&locationId=%2&from=%3&to=%4";

const char *const kBaseFields[] = {"bcid : int",
                                   "bcal : int",
                                   "num : int",
                                   "bcname",
                                   "bcdesc",
                                   "logo",
                                   "packages/id : intvector",
                                   "zoomRatio : float",
                                   "isQualityMonitoring : int",
                                   "isTestStreamQuality : bool",
                                   "isBarker : bool",
                                   "is_crypted : bool",
                                   "isDvrCrypted : bool",
                                   "videoServerProtocol",
                                   "logo2",
                                   "subtitlePIDs/pid/id : int",
                                   "subtitlePIDs/pid/loc/id : int",
                                   "audioPIDs/pid/id : int",
                                   "audioPIDs/pid/loc/id : int",
                                   "stbFunctions/id : intvector",
                                   "networkTypes/id : intvector",
                                   "isErotic : bool",
                                   "previewDuration : int",
                                   "previewResetInterval : int",
                                   "hiddenChannel : bool"};

const char *const kOttFields[] = {"trbOttURL", "ott_urls/location/id : int", "ott_urls/location/url", "epgOffset : int"};

// The record's own "pipUrl" is the fallback of the extraction, so it is kept.
const char *const kUrlFields[] = {"url",
                                  "plOttURL",
                                  "tstvOttURL",
                                  "nPVRChannelID",
                                  "urls/location/id : int",
                                  "urls/location/url",
                                  "urls/location/hqUrl",
                                  "urls/location/pipUrl",
                                  "urls/location/nPVRChannelID",
                                  "urls/location/backupUrl1",
                                  "urls/location/backupUrl2",
                                  "ottURL",
                                  "hqUrl",
                                  "backupUrl1",
                                  "backupUrl2",
                                  "pipUrl"};

const int kAllIndexes = 2147483647;
} // namespace

class OrvSdpChannelsPrivate
{
public:
    OrvSDP *client = nullptr;
    OrvDataStorage storage;
    bool eroticEnabled = false;
    QList<QVariant> forbiddenIds;
    QList<QVariant> subscribedPackageIds;
    mutable QHash<OrvId, bool> subscriptionCache;
    QHash<OrvId, QString> urls;
    QHash<OrvId, QString> pipUrls;
    QHash<OrvId, QString> hqUrls;
    QHash<OrvId, QString> ottUrls;
    QHash<OrvId, QString> interactiveIds;
    OrvSDPBTVModuleFeatures::Features features;
    OrvSdpChannels::ChannelOrder order = OrvSdpChannels::OrderByNumber;

    QString orderQuery() const
    {
        return order == OrvSdpChannels::OrderBySortOrder ? QStringLiteral(" ORDER BY sortOrder ASC")
                                                         : QStringLiteral(" ORDER BY num ASC");
    }

    QList<QVariant> levels(bool profileOnly) const
    {
        OrvSdpProfileSource *profiles = client ? client->profiles() : nullptr;
        if (!profiles)
            return {};
        return OrvSDPUtils::idListToQVariantList(profiles->accessLevelsId(profileOnly, false));
    }

    void loadChannels(const QSet<QString> &packageIds, OrvDataStorageGroupLoader *loader,
                      OrvDataStorageLoadingTask::ErrorHandling handling)
    {
        if (packageIds.isEmpty() || !loader)
            return;
        OrvDataStorageLoadingTask task;
        task.storage = &storage;
        task.rootElement = QStringLiteral("channels");
        task.errorHandling = handling;
        const QString location = client->account().locationId;
        for (const QString &id : packageIds)
            task.urls.append(client->getUrl(OrvSdpChannels::listChannelsRequest(id, location, 0, kAllIndexes)));
        loader->add(task);
    }

    OrvDataStorageItem locationFromChannel(const OrvDataStorageItem &channel, const char *listName) const
    {
        const QVariant list = channel.value(listName);
        if (!list.isValid() || list.isNull())
            return OrvDataStorageItem();
        const QList<OrvDataStorageItem> entries = channel.valueAsItemsList(listName);
        const qint64 subLocation = client->account().subLocationId;
        bool locationOk = false;
        const qint64 location = client->account().locationId.toLongLong(&locationOk, 10);
        for (const OrvDataStorageItem &entry : entries) {
            const OrvDataStorageItem loc = entry.valueAsItem("location");
            const QVariant id = loc.value("id");
            if (id.isValid() && !id.isNull() && id.toLongLong() == subLocation)
                return loc;
        }
        if (locationOk) {
            for (const OrvDataStorageItem &entry : entries) {
                const OrvDataStorageItem loc = entry.valueAsItem("location");
                const QVariant id = loc.value("id");
                if (id.isValid() && !id.isNull() && id.toLongLong() == location)
                    return loc;
            }
        }
        return OrvDataStorageItem();
    }

    QString urlFromLocation(const OrvDataStorageItem &channel, const char *listName, const char *field) const
    {
        const OrvDataStorageItem loc = locationFromChannel(channel, listName);
        const QString fromLocation = loc.valueAsString(field);
        return fromLocation.isEmpty() ? channel.valueAsString(field) : fromLocation;
    }

    void extractUrlsFromChannels()
    {
        urls.clear();
        pipUrls.clear();
        hqUrls.clear();
        ottUrls.clear();
        interactiveIds.clear();
        for (auto it = storage.constBegin(); it != storage.constEnd(); ++it) {
            const OrvDataStorageItem channel = *it;
            const OrvId id(qint64(channel.valueAsInt("bcid")));
            const OrvDataStorageItem loc = locationFromChannel(channel, "urls");
            QString url = loc.valueAsString("url");
            QString hq = loc.valueAsString("hqUrl");
            if (url.isEmpty() && hq.isEmpty()) {
                url = channel.valueAsString("url");
                hq = channel.valueAsString("hqUrl");
            }
            QString pip = loc.valueAsString("pipUrl");
            if (pip.isEmpty())
                pip = channel.valueAsString("pipUrl");
            QString interactive = loc.valueAsString("nPVRChannelID");
            if (interactive.isEmpty())
                interactive = channel.valueAsString("nPVRChannelID");
            urls.insert(id, url);
            hqUrls.insert(id, hq);
            pipUrls.insert(id, pip);
            interactiveIds.insert(id, interactive);
            ottUrls.insert(id, channel.valueAsString("ottURL"));
        }
        OrvLogMessage(OrvLog::Info, OrvLog::Tv)
            << "Extracted URLs for" << urls.size() << "channels."
            << "PIP URLs count =" << pipUrls.size() << "InteractiveIds count: " << interactiveIds.size();
    }

    bool isChannelSubscribedAndAllowed(int id, const QList<QVariant> &levelIds) const
    {
        return !storage
                    .findFirstUsingBruteForce(
                        QStringLiteral("bcid = %1 AND bcid NOT_IN %2 AND bcal IN %3 AND packages/id IN %4"),
                        QList<QVariant>{QVariant(id), QVariant(forbiddenIds), QVariant(levelIds), QVariant(subscribedPackageIds)})
                    .isEmpty();
    }

    // Positions 1..k for the subscribed, allowed channels of the profile's
    // order; channels never numbered follow by channel number.
    void insertSortOrders()
    {
        OrvSdpProfileSource *profiles = client ? client->profiles() : nullptr;
        OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
        if (!profile) {
            OrvLogMessage(OrvLog::Error) << "No current profile!";
            return;
        }
        const QList<OrvId> order = profile->sort();
        if (order.isEmpty()) {
            OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "Channel sort is mising in profile - using default";
            insertDefaultSortOrders();
            return;
        }
        storage.removeIndexForKey("sortOrder");
        const QList<QVariant> levelIds = levels(true);
        int counter = 1;
        for (OrvId id : order) {
            if (isChannelSubscribedAndAllowed(int(id.value()), levelIds) && storage.update(int(id.value()), "sortOrder", counter))
                ++counter;
        }
        storage.createSortingIndexForKey("sortOrder");
        const QList<int> rest =
            storage.selectUsingBruteForce(QStringLiteral("sortOrder IS_NULL ORDER BY num ASC"), QList<QVariant>());
        for (int row : rest) {
            if (storage.update(row, "sortOrder", counter))
                ++counter;
        }
    }

    void insertDefaultSortOrders()
    {
        const QList<int> rows = storage.selectUsingBruteForce(QStringLiteral("ORDER BY num ASC"), QList<QVariant>());
        storage.removeIndexForKey("sortOrder");
        int counter = 1;
        for (int row : rows) {
            if (storage.update(row, "sortOrder", counter))
                ++counter;
        }
        storage.createSortingIndexForKey("sortOrder");
    }

    void removeNonSubscribed(OrvSdpChannels *q, QList<OrvDataStorageItem> *list) const
    {
        for (qsizetype i = list->size() - 1; i >= 0; --i) {
            if (!q->isChannelSubscribed(list->at(i)))
                list->removeAt(i);
        }
    }
};

OrvSdpChannels::OrvSdpChannels(OrvSDP *client) : d(new OrvSdpChannelsPrivate)
{
    d->client = client;
}

OrvSdpChannels::~OrvSdpChannels() = default;

void OrvSdpChannels::setFeatures(OrvSDPBTVModuleFeatures::Features features)
{
    d->features = features;
}

bool OrvSdpChannels::testFeature(OrvSDPBTVModuleFeatures::Feature feature) const
{
    return d->features.testFlag(feature);
}

void OrvSdpChannels::setChannelOrder(ChannelOrder order)
{
    d->order = order;
}

void OrvSdpChannels::setEroticEnabled(bool enabled)
{
    d->eroticEnabled = enabled;
}

bool OrvSdpChannels::isEroticEnabled() const
{
    return d->eroticEnabled;
}

void OrvSdpChannels::createSchema(const QStringList &extraDescriptions)
{
    QStringList fields;
    for (const char *field : kBaseFields)
        fields << QLatin1String(field);
    fields << extraDescriptions;
    if (testFeature(OrvSDPBTVModuleFeatures::ChannelSortOrderFeature))
        fields << QStringLiteral("sortOrder : int");
    if (testFeature(OrvSDPBTVModuleFeatures::ChannelSubjectsFeature))
        fields << QStringLiteral("subjects/id : intvector");
    if (d->client && d->client->useOttUrlForChannels()) {
        for (const char *field : kOttFields)
            fields << QLatin1String(field);
    } else {
        for (const char *field : kUrlFields)
            fields << QLatin1String(field);
    }
    d->storage.setSchema(new OrvWhiteListDataSchema(fields));
    d->storage.setPrimaryKey("bcid");
}

void OrvSdpChannels::createIndexes()
{
    d->storage.createIndexForKey("bcal");
    d->storage.createSortingIndexForKey("num");
    d->storage.createIndexForKey("packages/id");
    if (testFeature(OrvSDPBTVModuleFeatures::ChannelSortOrderFeature))
        d->storage.createSortingIndexForKey("sortOrder");
    if (testFeature(OrvSDPBTVModuleFeatures::ChannelSubjectsFeature))
        d->storage.createIndexForKey("subjects/id");
}

int OrvSdpChannels::count() const
{
    return d->storage.count();
}

OrvDataStorage *OrvSdpChannels::dataStorage() const
{
    return &d->storage;
}

OrvDataStorageItem OrvSdpChannels::channelForId(OrvId id) const
{
    return d->storage.data(id.toInt());
}

QString OrvSdpChannels::listChannelsRequest(const QString &packageId, const QString &locationId, int from, int to)
{
    QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kListChannels),
                                             {packageId, locationId, QString::number(from), QString::number(to)});
    OrvSDPAPI::appendSubLocationId(request);
    return request;
}

void OrvSdpChannels::loadChannelsForPackages(const QSet<QString> &packageIds, OrvDataStorageGroupLoader *loader)
{
    d->loadChannels(packageIds, loader, OrvDataStorageLoadingTask::ContinueOnError);
}

void OrvSdpChannels::reloadChannels(const QSet<QString> &packageIds, OrvDataStorageGroupLoader *loader)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "Channels reloading is starting." << packageIds.size()
                                            << "packages will be reloaded."
                                            << "There are" << count() << "channels now.";
    d->loadChannels(packageIds, loader, OrvDataStorageLoadingTask::Transactional);
}

void OrvSdpChannels::notifyChannelsLoaded()
{
    if (OrvSdpServiceControl *services = d->client ? d->client->serviceController() : nullptr)
        services->filterByDeviceIfEnabled(&d->storage);
    d->extractUrlsFromChannels();
    updateSortOrderIfNeeded();
    resetSubscriptionCache();
}

void OrvSdpChannels::updateSortOrderIfNeeded()
{
    if (testFeature(OrvSDPBTVModuleFeatures::ChannelSortOrderFeature))
        d->insertSortOrders();
}

QList<OrvDataStorageItem> OrvSdpChannels::notAvailableChannels() const
{
    QList<OrvDataStorageItem> list =
        d->storage.selectDataUsingBruteForce(QStringLiteral("bcid IN %1"), QList<QVariant>{QVariant(d->forbiddenIds)});
    OrvSdpProfileSource *profiles = d->client ? d->client->profiles() : nullptr;
    if (profiles) {
        const QList<QVariant> levels = OrvSDPUtils::idListToQVariantList(profiles->notAvailableAccessLevelsId());
        list += d->storage.selectData(QStringLiteral("bcal IN %1"), QList<QVariant>{QVariant(levels)});
    }
    return list;
}

void OrvSdpChannels::clear()
{
    d->storage.clear();
    d->urls.clear();
    d->pipUrls.clear();
    d->hqUrls.clear();
    d->ottUrls.clear();
    d->interactiveIds.clear();
}

void OrvSdpChannels::setSubscribedPackageIds(const QList<QVariant> &packageIds)
{
    d->subscribedPackageIds = packageIds;
    resetSubscriptionCache();
}

void OrvSdpChannels::setSubscribedPackageIds(const QList<OrvDataStorageItem> &packages)
{
    setSubscribedPackageIds(selectFields(packages, "id", QMetaType::QString));
}

const QList<QVariant> &OrvSdpChannels::subscribedPackageIds() const
{
    return d->subscribedPackageIds;
}

void OrvSdpChannels::resetSubscriptionCache()
{
    d->subscriptionCache.clear();
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "Channels subscription cache has been reset.";
}

bool OrvSdpChannels::isChannelSubscribed(const OrvDataStorageItem &channel) const
{
    const OrvId id(qint64(channel.valueAsInt("bcid")));
    const auto cached = d->subscriptionCache.constFind(id);
    if (cached != d->subscriptionCache.constEnd())
        return cached.value();
    const QList<int> packages = channel.valueAsIntVector("packages");
    for (int package : packages) {
        for (const QVariant &subscribed : d->subscribedPackageIds) {
            bool ok = false;
            const int value = subscribed.toInt(&ok);
            if (ok && value == package) {
                d->subscriptionCache.insert(id, true);
                return true;
            }
        }
    }
    d->subscriptionCache.insert(id, false);
    return false;
}

void OrvSdpChannels::setForbiddenChannels(const QSet<OrvId> &ids)
{
    d->forbiddenIds.clear();
    for (const OrvId &id : ids)
        d->forbiddenIds.append(QVariant(id.toInt()));
}

bool OrvSdpChannels::channelIsForbidden(const QVariant &id) const
{
    bool ok = false;
    const int value = id.toInt(&ok);
    return ok && d->forbiddenIds.contains(QVariant(value));
}

QList<OrvDataStorageItem> OrvSdpChannels::channels(const QString &subjectId, bool ignoreProfile, bool subscribedOnly) const
{
    if (d->storage.isEmpty())
        return {};
    const QVariant excluded = ignoreProfile ? QVariant(QList<QVariant>()) : QVariant(d->forbiddenIds);
    const QVariant levels(d->levels(!ignoreProfile));
    const QVariant subscribed(d->subscribedPackageIds);
    const bool allSubjects = subjectId == QLatin1String(OrvSDPBTVModuleFeatures::AllCategoryID);
    QList<OrvDataStorageItem> list;
    if (allSubjects && !subscribedOnly) {
        // The engine refuses NOT_IN on the primary key through its indexes.
        list = d->storage.selectDataUsingBruteForce(QStringLiteral("bcid NOT_IN %1 AND bcal IN %2") + d->orderQuery(),
                                                    QList<QVariant>{excluded, levels});
    } else if (!subscribedOnly) {
        list = d->storage.selectData(QStringLiteral("subjects/id==%1 AND bcid NOT_IN %2 AND bcal IN %3") + d->orderQuery(),
                                     QList<QVariant>{subjectId, excluded, levels});
    } else if (allSubjects) {
        list = d->storage.selectData(QStringLiteral("packages/id IN %2 AND bcid NOT_IN %1 AND bcal IN %3") + d->orderQuery(),
                                     QList<QVariant>{excluded, subscribed, levels});
    } else {
        list = d->storage.selectData(QStringLiteral("subjects/id==%1 AND bcid NOT_IN %2 AND packages/id IN %3 AND bcal IN %4")
                                         + d->orderQuery(),
                                     QList<QVariant>{subjectId, excluded, subscribed, levels});
    }
    if (subscribedOnly)
        d->removeNonSubscribed(const_cast<OrvSdpChannels *>(this), &list);
    filterChannels(&list, RegularChannels);
    return list;
}

QList<OrvDataStorageItem> OrvSdpChannels::eroticChannels() const
{
    if (d->storage.isEmpty())
        return {};
    QList<OrvDataStorageItem> list = d->storage.selectData();
    filterChannels(&list, EroticChannels);
    return list;
}

QList<OrvDataStorageItem> OrvSdpChannels::channelsForTest(const QString &packageId) const
{
    if (d->storage.isEmpty())
        return {};
    QList<OrvDataStorageItem> list = d->storage.selectData(QStringLiteral("packages/id = %1"), QVariant(packageId));
    filterChannels(&list, TestChannels);
    return list;
}

QList<OrvDataStorageItem> OrvSdpChannels::channelsByPackage(const QString &packageId) const
{
    return d->storage.selectData(QStringLiteral("packages/id = %1 AND isTestStreamQuality != true") + d->orderQuery(),
                                 QVariant(packageId));
}

QList<OrvDataStorageItem> OrvSdpChannels::allChannels() const
{
    return d->storage.selectData(d->orderQuery().trimmed(), QVariant());
}

QList<OrvDataStorageItem> OrvSdpChannels::channelsByIds(const QList<OrvId> &ids) const
{
    QList<QVariant> idTexts;
    for (const OrvId &id : ids)
        idTexts.append(QString::number(id.value()));
    return d->storage.selectData(QStringLiteral("bcid IN %1 AND bcal IN %2 AND bcid NOT_IN %3") + d->orderQuery(),
                                 QList<QVariant>{QVariant(idTexts), QVariant(d->levels(true)), QVariant(d->forbiddenIds)});
}

OrvDataStorageItem OrvSdpChannels::channelForNumber(const QString &number, bool ignoreProfile) const
{
    if (ignoreProfile)
        return d->storage.findFirst(QStringLiteral("num = %1 AND packages/id IN %2"),
                                    QList<QVariant>{number, QVariant(d->subscribedPackageIds)});
    return d->storage.findFirst(
        QStringLiteral("num = %1 AND bcid NOT_IN %2 AND bcal IN %3 AND packages/id IN %4"),
        QList<QVariant>{number, QVariant(d->forbiddenIds), QVariant(d->levels(true)), QVariant(d->subscribedPackageIds)});
}

OrvDataStorageItem OrvSdpChannels::rawChannelForNumber(int number) const
{
    return d->storage.findFirst(QStringLiteral("num = %1"), QVariant(number));
}

void OrvSdpChannels::filterChannels(QList<OrvDataStorageItem> *list, ChannelListFilter filter) const
{
    if (!list)
        return;
    const bool ott = d->client && d->client->isOtt();
    if (d->eroticEnabled)
        list->removeIf(ChannelEroticFilterPredicate(filter, ott));
    else
        list->removeIf(ChannelFilterPredicate(filter, ott));
}

QString OrvSdpChannels::channelUrl(const OrvId &id) const
{
    return d->urls.value(id);
}

QString OrvSdpChannels::hqChannelUrl(const OrvId &id) const
{
    return d->hqUrls.value(id);
}

QString OrvSdpChannels::ottChannelUrl(const OrvId &id) const
{
    return d->ottUrls.value(id);
}

QString OrvSdpChannels::pipUrl(const OrvId &id) const
{
    return d->pipUrls.value(id);
}

QString OrvSdpChannels::interactiveUrl(const OrvId &id) const
{
    return d->interactiveIds.value(id);
}

bool OrvSdpChannels::hasLqUrl(const OrvId &id) const
{
    return !d->urls.value(id).isEmpty();
}

bool OrvSdpChannels::hasHqUrl(const OrvId &id) const
{
    return !d->hqUrls.value(id).isEmpty();
}

bool OrvSdpChannels::hasInteractiveUrl(OrvId id) const
{
    return d->interactiveIds.contains(id);
}

QString OrvSdpChannels::trbOttUrl(const OrvDataStorageItem &channel) const
{
    const QString url = d->locationFromChannel(channel, "ott_urls").valueAsString("url");
    return url.isEmpty() ? channel.valueAsString("trbOttURL") : url;
}

QString OrvSdpChannels::firstBackupUrl(const OrvDataStorageItem &channel) const
{
    return d->urlFromLocation(channel, "urls", "backupUrl1");
}

QString OrvSdpChannels::secondBackupUrl(const OrvDataStorageItem &channel) const
{
    return d->urlFromLocation(channel, "urls", "backupUrl2");
}
