#ifndef SDPBACKENDGATEWAY_H
#define SDPBACKENDGATEWAY_H

#include "platform/typed/sdpcontenttype.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "platform/typed/veskownervector.h"

#include <QtCore/QByteArray>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <memory>

class IDataStorageItemSink;
class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class QUrl;

namespace Orv {
class AsyncTaskResult;
class GroupDevice;
struct SdpAssetQuality;
} // namespace Orv

namespace vesk {
class AbstractDataParser;
class DataLoader;
class SdpDataLoadingTask;
} // namespace vesk

namespace Sdp {

class BackendGatewayPrivate;
class Franchise;
class PlatformClient;
class PreauthorizationConfig;
class PromoCodeInfo;
class PurchaseRecord;
struct DeltaUpdateInfo;
struct GeoPlace;
struct ServiceInfo;

class MovieFolder;
class TextEvent;
struct PlimCode;
struct PlimPossibility;

namespace Messages {
struct ControlMessage;
}

namespace Vod {
class AssetType;
class Mood;
} // namespace Vod

// The typed request layer of the platform client: each operation sends one
// request (or a short series) through one queue and reads the answer into
// targets the caller owns and keeps alive until the returned result is
// ready. Targets are appended to, never cleared.
class BackendGateway
{
public:
    // Makes the sink that completes price-list rows as they load (the VOD
    // catalogue attaches asset types there); none when unset.
    typedef std::function<QSharedPointer<IDataStorageItemSink>(OrvDataStorage *)> PriceListSinkFactory;

    explicit BackendGateway(PlatformClient *client);
    virtual ~BackendGateway();

    PlatformClient *client() const;
    vesk::DataLoader *loader() const;
    void setVodLoader(OrvDataStorageQueuedLoader *loader);
    OrvDataStorageQueuedLoader *vodLoader() const;
    void setPriceListSinkFactory(const PriceListSinkFactory &factory);

    // The one route of mapped requests and commands to the queue; the
    // loader owns the task from then on.
    virtual Orv::AsyncTaskResult *addTask(vesk::SdpDataLoadingTask *task);

    // Mapped loads.
    Orv::AsyncTaskResult *loadDeviceGroup(vesk::OwnerVector<Orv::GroupDevice *> *devices);
    Orv::AsyncTaskResult *loadAssetQualities(QVector<Orv::SdpAssetQuality *> *qualities);
    Orv::AsyncTaskResult *loadAccountGroups(QVector<int> *groups);
    Orv::AsyncTaskResult *createContentPayment(int contentId, int contentPackageId, int contentUsageRuleId,
                                               const QString &assetName, QString *orderId);
    Orv::AsyncTaskResult *createReplenishmentPayment(int amount, QString *orderId);
    Orv::AsyncTaskResult *createSubscribePayment(const QString &serviceSpecId, QString *orderId);
    Orv::AsyncTaskResult *getEventText(int eventTextId, QString *text);
    Orv::AsyncTaskResult *loadPurchaseRecords(vesk::OwnerVector<PurchaseRecord *> *records);
    Orv::AsyncTaskResult *loadPurchaseRecordsByBonus(ContentType type, vesk::OwnerVector<PurchaseRecord *> *records);
    Orv::AsyncTaskResult *checkPromoCode(const QString &promoCode, PromoCodeInfo *info);
    Orv::AsyncTaskResult *loadPreauthorizationConfig(const QUrl &url, PreauthorizationConfig *config);
    Orv::AsyncTaskResult *loadDeviceSettings(DeviceSettingsInfo *settings);
    Orv::AsyncTaskResult *getOfferText(const QString &offerId, QString *text);
    Orv::AsyncTaskResult *loadAssetTypes(QVector<QSharedPointer<Vod::AssetType>> *types);
    Orv::AsyncTaskResult *loadTerminalInfo(const QString &key, QString *value);
    Orv::AsyncTaskResult *loadMrfs(QVector<GeoPlace> *places);
    Orv::AsyncTaskResult *loadLocations(const QByteArray &mrfId, QVector<GeoPlace> *places);
    Orv::AsyncTaskResult *loadVodMoods(vesk::OwnerVector<Vod::Mood *> *moods);
    Orv::AsyncTaskResult *loadMovieFolders(vesk::OwnerVector<MovieFolder *> *folders);
    Orv::AsyncTaskResult *loadTextEvents(vesk::OwnerVector<TextEvent *> *events);
    Orv::AsyncTaskResult *loadControlMessages(QVector<Messages::ControlMessage> *messages);
    Orv::AsyncTaskResult *getPlimCode(PlimCode *code);
    Orv::AsyncTaskResult *checkPlimMigrationPossibility(PlimPossibility *possibility);
    // requests must not be empty.
    Orv::AsyncTaskResult *getDeltaInfo(const QStringList &requests, vesk::OwnerVector<DeltaUpdateInfo *> *infos);
    // franchisePackageIds must not be empty.
    Orv::AsyncTaskResult *loadFranchises(const QVector<int> &franchisePackageIds, vesk::OwnerVector<Franchise *> *franchises);

    // Commands: only the answer code is judged.
    Orv::AsyncTaskResult *removeDeviceFromMyGroup(int groupDeviceId);
    Orv::AsyncTaskResult *deactivateMyStb();
    Orv::AsyncTaskResult *switchMyStbToAccount(const QString &activationNumber, const QString &pin);
    Orv::AsyncTaskResult *setAssetQuality(int assetId, int assetQualityId);
    Orv::AsyncTaskResult *checkContentPaymentByCard();
    Orv::AsyncTaskResult *checkSubscribePaymentByCard();
    Orv::AsyncTaskResult *activatePromoCode(const QString &promoCode, int profileId);
    Orv::AsyncTaskResult *markTextEventAsRead(int textEventId);
    Orv::AsyncTaskResult *setCurrentLocation(const QByteArray &mrfId, const QByteArray &locationId);
    Orv::AsyncTaskResult *disableAllAutoPayments();
    Orv::AsyncTaskResult *setPlimGroup();
    // The one POST: the credentials travel in the body, not the address.
    Orv::AsyncTaskResult *bindMurla(const QString &login, const QString &password);

    // Answers read by readers of other subsystems: the gateway builds the
    // address and takes the reader (it is deleted with its task). Only
    // network failures and unreadable answers count as errors.
    Orv::AsyncTaskResult *loadMovieAssets(int movieId, vesk::AbstractDataParser *assetReader);
    Orv::AsyncTaskResult *loadSeasonAssets(int seasonId, vesk::AbstractDataParser *assetReader);
    Orv::AsyncTaskResult *loadStbStateSchedule(int accountGroupId, vesk::AbstractDataParser *scheduleReader);
    Orv::AsyncTaskResult *billsInfo(vesk::AbstractDataParser *infoReader);
    Orv::AsyncTaskResult *billsDetails(vesk::AbstractDataParser *detailsReader, long long billId);

    // Queues the usage rules of a package on the VOD loader; the caller
    // follows that loader. Nothing happens before setVodLoader().
    void loadPriceLists(int packageId, const ServiceInfo &service, OrvDataStorage *storage);

private:
    BackendGateway(const BackendGateway &) = delete;
    BackendGateway &operator=(const BackendGateway &) = delete;
    std::unique_ptr<BackendGatewayPrivate> d;
};

} // namespace Sdp

#endif // SDPBACKENDGATEWAY_H
