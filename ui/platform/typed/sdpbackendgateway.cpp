#include "platform/typed/sdpbackendgateway.h"

#include "infrastructure/loaders/idatastorageitemsink.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/loaders/orvdatastoragequeueinfo.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpassetquality.h"
#include "platform/typed/sdpcontrolmessage.h"
#include "platform/client/sdpdeltaupdateinfo.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpgeoplace.h"
#include "platform/typed/sdpmappedvalue.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdpplimcode.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdptextevent.h"
#include "platform/typed/sdpvodassettype.h"
#include "platform/typed/sdpvodmood.h"
#include "platform/typed/sdpmoviefolder.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskpodlistadapter.h"
#include "platform/typed/veskpodsbyvalueadapter.h"
#include "infrastructure/loaders/vesksdpdataloadingtask.h"
#include "platform/typed/vesksharedobjlistadapter.h"
#include "platform/typed/vesksinglepodadapter.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include <QtCore/QUrl>

namespace Sdp {

namespace {

// Request strings of the typed layer.
const char kListGroupDevices[] = "ott/list_group_devices?serviceAccountNumber=%1";
const char kAssetQualities[] = "simplecache:useLang:AssetQuality/list";
const char kAccountGroups[] = "ServiceAccount/listAccountGroups?mac-address=%1";
const char kCreateContentPayment[] =
    "PaymentSystem/createContentPayment?contentId=%1&contentPackageId=%2&contentUsageRuleId=%3&assetName=%4";
const char kCreateTopUpPayment[] = "PaymentSystem/createTopUpPayment?amount=%1";
const char kCreateSubscribePayment[] = "PaymentSystem/createSubscribePayment?serviceAccountNumber=%1&serviceSpecId=%2";
const char kEventText[] = "simplecache:EventText/get?id=%1";
const char kListPurchased[] = "ServiceAccount/list_purchased?usePreorder=1";
const char kListBonusPurchased[] = "Content/list_bonus_purchased_by_acc?contentType=%1";
const char kCheckPromoCode[] = "PromoCodeGroup/checkCode?promocode=%1";
const char kDeviceSettings[] = "simplecache:DeviceSettings/list_for_devices?deviceType=%1";
const char kOfferText[] = "simplecache:Offer/getText?offerId=%1";
const char kAssetTypes[] = "simplecache:AssetType/list";
const char kTerminalInfo[] = "TerminalInfo/getData?mac=%1&key=%2";
const char kMrfs[] = "simplecache:MRF/list_stb";
const char kLocations[] = "simplecache:Location/list_stb_mrf?mrf=%1";
const char kFranchises[] = "simplecache:FranchisePackage/list_franchise?franchisePackageId=%1";
const char kUnlinkFromGroup[] = "ott/unlink_from_group?ID=%1";
const char kDeleteUid[] = "ott/delete_uid?uid=%1&hash=%2";
const char kLinkToGroup[] = "ott/link_to_group?uid=%1&activationNumber=%2&pin=%3";
const char kSetAssetQuality[] = "Asset/setQuality?assetId=%1&assetQualityId=%2";
const char kCheckContentPayment[] = "PaymentSystem/checkContentPayment?serviceAccountNumber=%1";
const char kCheckSubscribePayment[] = "PaymentSystem/checkSubscribePayment?serviceAccountNumber=%1";
const char kUsePromoCode[] = "PromoCodeGroup/useCode?promocode=%1&mac-address=%2&profileId=%3";
const char kReadTextEvent[] = "ServiceAccount/read_text_event?id=%1";
const char kSetGeolocation[] = "ott/set_custom_geolocation?uid=%1&mrf=%2&locationId=%3";
const char kDisableAutoPayments[] = "ServiceAccount/set_autopayments_enabled?disableAll=1";
const char kSetPlimGroup[] = "VersionUpdateGroup/set_plim_group?serviceAccountNumber=%1&mac-address=%2";
const char kLinkByEmail[] = "ott/link_to_group_by_email?uid=%1&login=%2&password=%3";
const char kTerminalTypeRules[] =
    "simplecache:ServiceSpec/list_terminal_type_rules?terminalType=%1&packageId=%2&poId=%3&locationId=%4";
const char kUsageRules[] = "simplecache:ServiceSpec/list_rules_new?packageId=%1&poId=%2&locationId=%3";

const char kMoods[] = "simplecache:VodMoods/list_stb";
const char kMovieFolders[] = "simplecache:MovieFolder/list_movie_folders";
const char kTextEvents[] = "ServiceAccount/list_text_events?serviceAccountNumber=%1";
const char kControlMessages[] = "Message/control_list_by_mac";
const char kPlimCode[] = "PlimPromoCodeGroup/get_code?serviceAccountNumber=%1&mac-address=%2";
const char kPlimMigration[] = "VersionUpdateGroup/check_newui_migration_possibility?serviceAccountNumber=%1";
const char kMovieAssets[] = "cache:VideoMovie/list_assets?ID=%1&locationId=%2";
const char kSeasonAssets[] = "cache:ContentBundle/list_assets?ID=%1&locationId=%2";
const char kStbSchedule[] = "StbSchedule/get_schedule?groupId=%1";
const char kBillsInfo[] = "bill/bills_info?serviceAccountNumber=%1";
const char kBillDetails[] = "bill/bill_details?bill=%1";

const char kPriceListRoot[] = "rows";

QString request(const char *requestTemplate, const QStringList &values = QStringList())
{
    // Every value is percent-encoded: none can add or change query items.
    return OrvSDPAPI::fillRequest(QString::fromLatin1(requestTemplate), values);
}

// A mapped task whose record is one caller's string.
class TextTask : public vesk::SdpDataLoadingTask
{
public:
    TextTask(vesk::XmlMapping *mapping, QString *target) : SdpDataLoadingTask(mapping), m_target(target)
    {
        m_holder.text = *target;
        setDataAdaptor(new vesk::SinglePodAdapter(&m_holder));
    }
    void onFinished() override
    {
        SdpDataLoadingTask::onFinished();
        *m_target = m_holder.text;
    }

private:
    QString *m_target;
    MappedText m_holder;
};

// A mapped task that appends one integer per row to the caller's vector.
class IntListTask : public vesk::SdpDataLoadingTask
{
public:
    IntListTask(vesk::XmlMapping *mapping, QVector<int> *target) : SdpDataLoadingTask(mapping), m_target(target)
    {
        setDataAdaptor(new vesk::PodsByValueAdapter<QVector<MappedInt>>(&m_rows));
    }
    void onFinished() override
    {
        SdpDataLoadingTask::onFinished();
        for (const MappedInt &row : std::as_const(m_rows))
            m_target->append(row.value);
    }

private:
    QVector<int> *m_target;
    QVector<MappedInt> m_rows;
};

} // namespace

class BackendGatewayPrivate
{
public:
    explicit BackendGatewayPrivate(PlatformClient *client) : client(client), loader(client ? client->transport() : nullptr) { }

    QUrl url(const QString &requestString) const { return QUrl(client->getUrl(requestString)); }
    Orv::AsyncTaskResult *mappedLoad(BackendGateway *q, vesk::SdpDataLoadingTask *task, const QStringList &requests)
    {
        for (const QString &r : requests)
            task->addUrl(url(r));
        return q->addTask(task);
    }
    template<typename Adapter>
    Orv::AsyncTaskResult *mappedLoad(BackendGateway *q, const char *mappingName, Adapter *adapter, const QStringList &requests)
    {
        auto *task = new vesk::SdpDataLoadingTask(g_xmlMappings.mapping(QString::fromLatin1(mappingName)));
        task->setDataAdaptor(adapter);
        return mappedLoad(q, task, requests);
    }
    Orv::AsyncTaskResult *command(BackendGateway *q, const QString &requestString)
    {
        return q->addTask(new vesk::SdpDataLoadingTask(url(requestString)));
    }
    Orv::AsyncTaskResult *readerLoad(const QUrl &url, vesk::AbstractDataParser *reader);
    QString paymentSuffix() const
    {
        QString suffix;
        OrvSDPAPI::appendEmail(suffix, client->receiptEmail());
        OrvSDPAPI::appendPhone(suffix, client->receiptPhone());
        return suffix;
    }

    PlatformClient *client;
    vesk::DataLoader loader;
    OrvDataStorageQueuedLoader *vodLoader = nullptr;
    BackendGateway::PriceListSinkFactory sinkFactory;
};

BackendGateway::BackendGateway(PlatformClient *client) : d(new BackendGatewayPrivate(client))
{ }

BackendGateway::~BackendGateway() = default;

PlatformClient *BackendGateway::client() const
{
    return d->client;
}

vesk::DataLoader *BackendGateway::loader() const
{
    return &d->loader;
}

void BackendGateway::setVodLoader(OrvDataStorageQueuedLoader *loader)
{
    d->vodLoader = loader;
}

OrvDataStorageQueuedLoader *BackendGateway::vodLoader() const
{
    return d->vodLoader;
}

void BackendGateway::setPriceListSinkFactory(const PriceListSinkFactory &factory)
{
    d->sinkFactory = factory;
}

Orv::AsyncTaskResult *BackendGateway::addTask(vesk::SdpDataLoadingTask *task)
{
    Orv::AsyncTaskResult *result = task->asyncTaskResult();
    d->loader.add(task);
    return result;
}

Orv::AsyncTaskResult *BackendGateway::loadDeviceGroup(vesk::OwnerVector<Orv::GroupDevice *> *devices)
{
    return d->mappedLoad(this, "groupDevice",
                         new vesk::ObjListAdapter<vesk::OwnerVector<Orv::GroupDevice *>, Orv::GroupDevice>(devices),
                         {request(kListGroupDevices, {OrvSDPAPI::san()})});
}

Orv::AsyncTaskResult *BackendGateway::loadAssetQualities(QVector<Orv::SdpAssetQuality *> *qualities)
{
    return d->mappedLoad(this, "assetQuality",
                         new vesk::ObjListAdapter<QVector<Orv::SdpAssetQuality *>, Orv::SdpAssetQuality>(qualities),
                         {QString::fromLatin1(kAssetQualities)});
}

Orv::AsyncTaskResult *BackendGateway::loadAccountGroups(QVector<int> *groups)
{
    QString r = request(kAccountGroups, {OrvSDPAPI::myDeviceUID()});
    OrvSDPAPI::appendSan(r);
    return d->mappedLoad(this, new IntListTask(g_xmlMappings.mapping(QStringLiteral("accountGroup")), groups), {r});
}

Orv::AsyncTaskResult *BackendGateway::createContentPayment(int contentId, int contentPackageId, int contentUsageRuleId,
                                                           const QString &assetName, QString *orderId)
{
    QString r = request(kCreateContentPayment, {QString::number(contentId), QString::number(contentPackageId),
                                                QString::number(contentUsageRuleId), assetName});
    OrvSDPAPI::appendSan(r);
    r += d->paymentSuffix();
    return d->mappedLoad(this, new TextTask(g_xmlMappings.mapping(QStringLiteral("orderId")), orderId), {r});
}

Orv::AsyncTaskResult *BackendGateway::createReplenishmentPayment(int amount, QString *orderId)
{
    QString r = request(kCreateTopUpPayment, {QString::number(amount)});
    OrvSDPAPI::appendSan(r);
    r += d->paymentSuffix();
    return d->mappedLoad(this, new TextTask(g_xmlMappings.mapping(QStringLiteral("orderId")), orderId), {r});
}

Orv::AsyncTaskResult *BackendGateway::createSubscribePayment(const QString &serviceSpecId, QString *orderId)
{
    QString r = request(kCreateSubscribePayment, {OrvSDPAPI::san(), serviceSpecId});
    r += d->paymentSuffix();
    return d->mappedLoad(this, new TextTask(g_xmlMappings.mapping(QStringLiteral("orderId")), orderId), {r});
}

Orv::AsyncTaskResult *BackendGateway::getEventText(int eventTextId, QString *text)
{
    return d->mappedLoad(this, new TextTask(g_xmlMappings.mapping(QStringLiteral("eventText")), text),
                         {request(kEventText, {QString::number(eventTextId)})});
}

Orv::AsyncTaskResult *BackendGateway::loadPurchaseRecords(vesk::OwnerVector<PurchaseRecord *> *records)
{
    QString r = QString::fromLatin1(kListPurchased);
    OrvSDPAPI::appendSan(r);
    return d->mappedLoad(this, "purchaseRecord",
                         new vesk::ObjListAdapter<vesk::OwnerVector<PurchaseRecord *>, PurchaseRecord>(records), {r});
}

Orv::AsyncTaskResult *BackendGateway::loadPurchaseRecordsByBonus(ContentType type, vesk::OwnerVector<PurchaseRecord *> *records)
{
    QString r = request(kListBonusPurchased, {type == ContentMovie ? QStringLiteral("VIDEOMOVIE") : QStringLiteral("SERIES")});
    OrvSDPAPI::appendSan(r);
    auto *adapter = new vesk::ObjListAdapter<vesk::OwnerVector<PurchaseRecord *>, PurchaseRecord>(records);
    adapter->setPrototype(PurchaseRecord::Builder().contentType(type).build());
    return d->mappedLoad(this, "purchaseRecord", adapter, {r});
}

Orv::AsyncTaskResult *BackendGateway::checkPromoCode(const QString &promoCode, PromoCodeInfo *info)
{
    QString r = request(kCheckPromoCode, {promoCode});
    OrvSDPAPI::appendSan(r);
    return d->mappedLoad(this, "promoCodeInfo", new vesk::SinglePodAdapter(static_cast<PromoCodeInfoPOD *>(info)), {r});
}

Orv::AsyncTaskResult *BackendGateway::loadPreauthorizationConfig(const QUrl &url, PreauthorizationConfig *config)
{
    auto *task = new vesk::SdpDataLoadingTask(g_xmlMappings.mapping(QStringLiteral("preauthorizationConfig")));
    task->setDataAdaptor(new vesk::SinglePodAdapter(config->pdata()));
    task->addUrl(url);
    return addTask(task);
}

Orv::AsyncTaskResult *BackendGateway::loadDeviceSettings(DeviceSettingsInfo *settings)
{
    return d->mappedLoad(this, "deviceSettingsInfo", new vesk::SinglePodAdapter(static_cast<DeviceSettingsInfoPOD *>(settings)),
                         {request(kDeviceSettings, {OrvSDPAPI::deviceTypeText()})});
}

Orv::AsyncTaskResult *BackendGateway::getOfferText(const QString &offerId, QString *text)
{
    return d->mappedLoad(this, new TextTask(g_xmlMappings.mapping(QStringLiteral("offerText")), text),
                         {request(kOfferText, {offerId})});
}

Orv::AsyncTaskResult *BackendGateway::loadAssetTypes(QVector<QSharedPointer<Vod::AssetType>> *types)
{
    return d->mappedLoad(this, "assetType", new vesk::SharedObjListAdapter<Vod::AssetType>(types),
                         {QString::fromLatin1(kAssetTypes)});
}

Orv::AsyncTaskResult *BackendGateway::loadTerminalInfo(const QString &key, QString *value)
{
    return d->mappedLoad(this, new TextTask(g_xmlMappings.mapping(QStringLiteral("terminalInfo")), value),
                         {request(kTerminalInfo, {OrvSDPAPI::myDeviceUID(), key})});
}

Orv::AsyncTaskResult *BackendGateway::loadMrfs(QVector<GeoPlace> *places)
{
    return d->mappedLoad(this, "geoPlace", new vesk::PodsByValueAdapter<QVector<GeoPlace>>(places), {QString::fromLatin1(kMrfs)});
}

Orv::AsyncTaskResult *BackendGateway::loadLocations(const QByteArray &mrfId, QVector<GeoPlace> *places)
{
    return d->mappedLoad(this, "geoPlace", new vesk::PodsByValueAdapter<QVector<GeoPlace>>(places),
                         {request(kLocations, {QString::fromUtf8(mrfId)})});
}

Orv::AsyncTaskResult *BackendGateway::loadVodMoods(vesk::OwnerVector<Vod::Mood *> *moods)
{
    return d->mappedLoad(this, "mood", new vesk::ObjListAdapter<vesk::OwnerVector<Vod::Mood *>, Vod::Mood>(moods),
                         {QString::fromLatin1(kMoods)});
}

Orv::AsyncTaskResult *BackendGateway::loadMovieFolders(vesk::OwnerVector<MovieFolder *> *folders)
{
    return d->mappedLoad(this, "movieFolder", new vesk::ObjListAdapter<vesk::OwnerVector<MovieFolder *>, MovieFolder>(folders),
                         {QString::fromLatin1(kMovieFolders)});
}

Orv::AsyncTaskResult *BackendGateway::loadTextEvents(vesk::OwnerVector<TextEvent *> *events)
{
    return d->mappedLoad(this, "textEvent", new vesk::ObjListAdapter<vesk::OwnerVector<TextEvent *>, TextEvent>(events),
                         {request(kTextEvents, {OrvSDPAPI::san()})});
}

Orv::AsyncTaskResult *BackendGateway::loadControlMessages(QVector<Messages::ControlMessage> *messages)
{
    return d->mappedLoad(this, "controlMessages", new vesk::PodsByValueAdapter<QVector<Messages::ControlMessage>>(messages),
                         {QString::fromLatin1(kControlMessages)});
}

Orv::AsyncTaskResult *BackendGateway::getPlimCode(PlimCode *code)
{
    return d->mappedLoad(this, "plimCode", new vesk::SinglePodAdapter(code),
                         {request(kPlimCode, {OrvSDPAPI::san(), OrvSDPAPI::myDeviceUID()})});
}

Orv::AsyncTaskResult *BackendGateway::checkPlimMigrationPossibility(PlimPossibility *possibility)
{
    return d->mappedLoad(this, "migrationPossibility", new vesk::SinglePodAdapter(possibility),
                         {request(kPlimMigration, {OrvSDPAPI::san()})});
}

Orv::AsyncTaskResult *BackendGateway::getDeltaInfo(const QStringList &requests, vesk::OwnerVector<DeltaUpdateInfo *> *infos)
{
    return d->mappedLoad(this, "deltaUpdateInfo",
                         new vesk::PodListAdapter<vesk::OwnerVector<DeltaUpdateInfo *>, DeltaUpdateInfo>(infos), requests);
}

Orv::AsyncTaskResult *BackendGateway::loadFranchises(const QVector<int> &franchisePackageIds,
                                                     vesk::OwnerVector<Franchise *> *franchises)
{
    QStringList requests;
    for (int id : franchisePackageIds)
        requests << request(kFranchises, {QString::number(id)});
    return d->mappedLoad(this, "franchise", new vesk::ObjListAdapter<vesk::OwnerVector<Franchise *>, Franchise>(franchises),
                         requests);
}

Orv::AsyncTaskResult *BackendGateway::removeDeviceFromMyGroup(int groupDeviceId)
{
    QString r = request(kUnlinkFromGroup, {QString::number(groupDeviceId)});
    OrvSDPAPI::appendSan(r);
    return d->command(this, r);
}

Orv::AsyncTaskResult *BackendGateway::deactivateMyStb()
{
    return d->command(this, request(kDeleteUid, {OrvSDPAPI::myDeviceUID(), OrvSDPAPI::protectionHash()}));
}

Orv::AsyncTaskResult *BackendGateway::switchMyStbToAccount(const QString &activationNumber, const QString &pin)
{
    return d->command(this, request(kLinkToGroup, {OrvSDPAPI::myDeviceUID(), activationNumber, pin}));
}

Orv::AsyncTaskResult *BackendGateway::setAssetQuality(int assetId, int assetQualityId)
{
    return d->command(this, request(kSetAssetQuality, {QString::number(assetId), QString::number(assetQualityId)}));
}

Orv::AsyncTaskResult *BackendGateway::checkContentPaymentByCard()
{
    return d->command(this, request(kCheckContentPayment, {OrvSDPAPI::san()}));
}

Orv::AsyncTaskResult *BackendGateway::checkSubscribePaymentByCard()
{
    return d->command(this, request(kCheckSubscribePayment, {OrvSDPAPI::san()}));
}

Orv::AsyncTaskResult *BackendGateway::activatePromoCode(const QString &promoCode, int profileId)
{
    QString r = request(kUsePromoCode, {promoCode, OrvSDPAPI::myDeviceUID(), QString::number(profileId)});
    OrvSDPAPI::appendSan(r);
    return d->command(this, r);
}

Orv::AsyncTaskResult *BackendGateway::markTextEventAsRead(int textEventId)
{
    return d->command(this, request(kReadTextEvent, {QString::number(textEventId)}));
}

Orv::AsyncTaskResult *BackendGateway::setCurrentLocation(const QByteArray &mrfId, const QByteArray &locationId)
{
    return d->command(
        this, request(kSetGeolocation, {OrvSDPAPI::myDeviceUID(), QString::fromUtf8(mrfId), QString::fromUtf8(locationId)}));
}

Orv::AsyncTaskResult *BackendGateway::disableAllAutoPayments()
{
    QString r = QString::fromLatin1(kDisableAutoPayments);
    OrvSDPAPI::appendSan(r);
    return d->command(this, r);
}

Orv::AsyncTaskResult *BackendGateway::setPlimGroup()
{
    return d->command(this, request(kSetPlimGroup, {OrvSDPAPI::san(), OrvSDPAPI::myDeviceUID()}));
}

Orv::AsyncTaskResult *BackendGateway::bindMurla(const QString &login, const QString &password)
{
    auto *task = new vesk::SdpDataLoadingTask(d->url(request(kLinkByEmail, {OrvSDPAPI::myDeviceUID(), login, password})));
    task->setOperation(vesk::DataLoadingTask::Post);
    return addTask(task);
}

Orv::AsyncTaskResult *BackendGatewayPrivate::readerLoad(const QUrl &url, vesk::AbstractDataParser *reader)
{
    auto *task = new vesk::DataLoadingTask;
    task->ownParser(reader);
    task->addUrl(url);
    Orv::AsyncTaskResult *result = task->asyncTaskResult();
    loader.add(task);
    return result;
}

Orv::AsyncTaskResult *BackendGateway::loadMovieAssets(int movieId, vesk::AbstractDataParser *assetReader)
{
    QString r = request(kMovieAssets, {QString::number(movieId), d->client->locationId()});
    OrvSDPAPI::appendDeviceType(r);
    return d->readerLoad(d->url(r), assetReader);
}

Orv::AsyncTaskResult *BackendGateway::loadSeasonAssets(int seasonId, vesk::AbstractDataParser *assetReader)
{
    QString r = request(kSeasonAssets, {QString::number(seasonId), d->client->locationId()});
    OrvSDPAPI::appendDeviceType(r);
    return d->readerLoad(d->url(r), assetReader);
}

Orv::AsyncTaskResult *BackendGateway::loadStbStateSchedule(int accountGroupId, vesk::AbstractDataParser *scheduleReader)
{
    return d->readerLoad(d->url(request(kStbSchedule, {QString::number(accountGroupId)})), scheduleReader);
}

Orv::AsyncTaskResult *BackendGateway::billsInfo(vesk::AbstractDataParser *infoReader)
{
    // The bill service lives beside the request path: no language or
    // other parameters are added.
    return d->readerLoad(QUrl(d->client->connectionAddress() + QLatin1Char('/') + request(kBillsInfo, {OrvSDPAPI::san()})),
                         infoReader);
}

Orv::AsyncTaskResult *BackendGateway::billsDetails(vesk::AbstractDataParser *detailsReader, long long billId)
{
    return d->readerLoad(
        QUrl(d->client->connectionAddress() + QLatin1Char('/') + request(kBillDetails, {QString::number(billId)})),
        detailsReader);
}

void BackendGateway::loadPriceLists(int packageId, const ServiceInfo &service, OrvDataStorage *storage)
{
    if (!d->vodLoader || !storage)
        return;
    PlatformClient *client = d->client;
    const QString r = client->isOtt()
                          ? request(kTerminalTypeRules, {QString::number(client->terminalType()), QString::number(packageId),
                                                         client->productOfferId(), client->locationId()})
                          : request(kUsageRules, {QString::number(packageId), client->productOfferId(), client->locationId()});

    OrvDataStorageQueueInfo info;
    info.storage = storage;
    info.url = client->getUrl(r);
    info.rootElement = QString::fromLatin1(kPriceListRoot);
    info.additionalInfo.insert(QStringLiteral("cur_packageId"), packageId);
    info.additionalInfo.insert(QStringLiteral("srcPackageId"), service.id);
    info.additionalInfo.insert(QStringLiteral("usage_rule_type"), service.type);
    if (d->sinkFactory)
        info.dataSink = d->sinkFactory(storage);
    d->vodLoader->add(info);
}

} // namespace Sdp
