#ifndef ORVSDPCHANNELS_H
#define ORVSDPCHANNELS_H

#include "livetv/orvsdpbtvmodulefeatures.h"
#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

class OrvDataStorage;
class OrvDataStorageGroupLoader;
class OrvSDP;
class OrvSdpChannelsPrivate;

// The in-memory table of TV channels: schema and indexes, the loading
// requests per channel package, profile-restricted selections, list filters
// and the per-channel stream addresses extracted after each load. Every
// change is started by the broadcast-TV module; all calls on the main thread.
class OrvSdpChannels
{
public:
    enum ChannelOrder {
        OrderByNumber = 0,
        OrderBySortOrder = 1
    };
    enum ChannelListFilterFlag {
        TestChannels = 1,
        EroticChannels = 2,
        RegularChannels = 4
    };
    Q_DECLARE_FLAGS(ChannelListFilter, ChannelListFilterFlag)

    // The client is not owned and must outlive the store.
    explicit OrvSdpChannels(OrvSDP *client);
    ~OrvSdpChannels();

    void setFeatures(OrvSDPBTVModuleFeatures::Features features);
    bool testFeature(OrvSDPBTVModuleFeatures::Feature feature) const;
    void setChannelOrder(ChannelOrder order);
    void setEroticEnabled(bool enabled);
    bool isEroticEnabled() const;
    // Fixes the schema for the rest of the run: features and address mode
    // that change later do not change it.
    void createSchema(const QStringList &extraDescriptions);
    void createIndexes();

    int count() const;
    OrvDataStorage *dataStorage() const;
    OrvDataStorageItem channelForId(OrvId id) const;

    // One task for all packages; an empty set queues nothing.
    void loadChannelsForPackages(const QSet<QString> &packageIds, OrvDataStorageGroupLoader *loader);
    // Transactional: a failing package keeps the previous channels.
    void reloadChannels(const QSet<QString> &packageIds, OrvDataStorageGroupLoader *loader);
    // Device filter, address extraction, profile numbering.
    void notifyChannelsLoaded();
    // Numbers the channels in the current profile's order when the store
    // keeps that order.
    void updateSortOrderIfNeeded();
    void clear();

    void setSubscribedPackageIds(const QList<QVariant> &packageIds);
    void setSubscribedPackageIds(const QList<OrvDataStorageItem> &packages);
    const QList<QVariant> &subscribedPackageIds() const;
    void resetSubscriptionCache();
    bool isChannelSubscribed(const OrvDataStorageItem &channel) const;
    void setForbiddenChannels(const QSet<OrvId> &ids);
    bool channelIsForbidden(const QVariant &id) const;

    QList<OrvDataStorageItem> channels(const QString &subjectId, bool ignoreProfile, bool subscribedOnly) const;
    QList<OrvDataStorageItem> eroticChannels() const;
    // The forbidden channels, then those of the access levels the profile
    // may not see; a channel in both is listed twice.
    QList<OrvDataStorageItem> notAvailableChannels() const;
    QList<OrvDataStorageItem> channelsForTest(const QString &packageId) const;
    QList<OrvDataStorageItem> channelsByPackage(const QString &packageId) const;
    QList<OrvDataStorageItem> allChannels() const;
    QList<OrvDataStorageItem> channelsByIds(const QList<OrvId> &ids) const;
    OrvDataStorageItem channelForNumber(const QString &number, bool ignoreProfile) const;
    OrvDataStorageItem rawChannelForNumber(int number) const;
    void filterChannels(QList<OrvDataStorageItem> *list, ChannelListFilter filter) const;

    QString channelUrl(const OrvId &id) const;
    QString hqChannelUrl(const OrvId &id) const;
    QString ottChannelUrl(const OrvId &id) const;
    QString pipUrl(const OrvId &id) const;
    QString interactiveUrl(const OrvId &id) const;
    bool hasLqUrl(const OrvId &id) const;
    bool hasHqUrl(const OrvId &id) const;
    bool hasInteractiveUrl(OrvId id) const;
    QString trbOttUrl(const OrvDataStorageItem &channel) const;
    QString firstBackupUrl(const OrvDataStorageItem &channel) const;
    QString secondBackupUrl(const OrvDataStorageItem &channel) const;

    // The request for the channels of one package, values encoded.
    static QString listChannelsRequest(const QString &packageId, const QString &locationId, int from, int to);

private:
    std::unique_ptr<OrvSdpChannelsPrivate> d;
    Q_DISABLE_COPY(OrvSdpChannels)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvSdpChannels::ChannelListFilter)

#endif // ORVSDPCHANNELS_H
