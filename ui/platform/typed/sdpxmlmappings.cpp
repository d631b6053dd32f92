#include "platform/typed/sdpxmlmappings.h"

#include "platform/typed/orvbarkerprogram.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/orvsdpassetquality.h"
#include "platform/typed/orvvideoserver.h"
#include "platform/typed/sdpcontrolmessage.h"
#include "platform/client/sdpdeltaupdateinfo.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpgeoplace.h"
#include "platform/typed/sdpmappedvalue.h"
#include "platform/typed/sdpmoviefolder.h"
#include "platform/typed/sdpmoviegroup.h"
#include "platform/typed/sdpplimcode.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchaseperiod.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdptextevent.h"
#include "platform/typed/sdpvodassettype.h"
#include "platform/typed/sdpvodmood.h"
#include "platform/typed/veskpodsbyvalueadapter.h"
#include "infrastructure/loaders/veskxmlmapping.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

using namespace vesk;

namespace Orv {

namespace {
const QByteArray kRow("row");

XmlMapping *rowMapping(const QByteArray &parentElement = kRow)
{
    XmlMapping *mapping = new XmlMapping;
    mapping->setParentElement(parentElement);
    return mapping;
}

XmlMapping *textMapping(const QByteArray &element)
{
    XmlMapping *m = rowMapping();
    m->field(element, TypeString, &Sdp::MappedText::text);
    return m;
}
} // namespace

XmlMapping *createKaraokeGenreMapping()
{
    XmlMapping *m = rowMapping();
    m->field("KaraokeGenreDictionary_ID", TypeInt, &KaraokeGenrePOD::id);
    m->field("KaraokeGenreDictionary_sortOrder", TypeInt, &KaraokeGenrePOD::sortOrder);
    m->field("KaraokeGenreDictionary_name", TypeString, &KaraokeGenrePOD::name);
    return m;
}

XmlMapping *createKaraokeGenreCountersMapping()
{
    XmlMapping *m = rowMapping("g");
    m->field("id", TypeInt, &KaraokeGenreCounterPOD::genreId);
    m->field("cnt", TypeInt, &KaraokeGenreCounterPOD::count);
    return m;
}

namespace {
XmlMapping *baseKaraokeSongMapping(const QByteArray &fileNamePath)
{
    XmlMapping *m = rowMapping("k");
    m->field("id", TypeInt, &KaraokeSongPOD::id);
    m->field("name", TypeString, &KaraokeSongPOD::name);
    m->field("performer", TypeString, &KaraokeSongPOD::performer);
    m->listField("packages", "id", TypeIntList, &KaraokeSongPOD::packageIds);
    m->listField("genres", "id", TypeIntList, &KaraokeSongPOD::genreIds);
    m->field(fileNamePath, TypeString, &KaraokeSongPOD::fileName);
    return m;
}
} // namespace

XmlMapping *createKaraokeSongMapping()
{
    return baseKaraokeSongMapping("assets/content_asset/ifn");
}

XmlMapping *createOttKaraokeSongMapping()
{
    return baseKaraokeSongMapping("assets/ott_content_asset/ifn");
}

XmlMapping *createVideoServersMapping()
{
    XmlMapping *m = rowMapping();
    m->field("pkgid", TypeInt, &VideoServerPOD::pkgid);
    m->field("port", TypeInt, &VideoServerPOD::port);
    m->field("schema", TypeString, &VideoServerPOD::schema);
    m->field("ip", TypeString, &VideoServerPOD::ip);
    m->field("protocol", TypeString, &VideoServerPOD::protocol);
    m->field("prefix", TypeString, &VideoServerPOD::prefix);
    m->field("postfix", TypeString, &VideoServerPOD::postfix);
    return m;
}

XmlMapping *createTimeRangesMapping(XmlMapping *parent)
{
    XmlMapping *m = new XmlMapping(parent);
    m->field("sDate", TypeUInt, &TimeRangePOD::startTime);
    m->field("eDate", TypeUInt, &TimeRangePOD::endTime);
    return m;
}

XmlMapping *createMoviePurchasePeriodMapping()
{
    XmlMapping *m = rowMapping("content");
    m->field("id", TypeInt, &PurchasePeriodPOD::contentId);
    XmlMapping *ranges = createTimeRangesMapping(m);
    m->listOfStructs("periods", "row", ranges, new PodsByValueAdapter<QVector<TimeRangePOD>>, &PurchasePeriodPOD::timeRanges);
    return m;
}

XmlMapping *createMovieGroupMapping()
{
    XmlMapping *m = rowMapping();
    m->field("Showcase_ID", TypeInt, &SdpMovieGroupPOD::id);
    m->field("Showcase_externalId", TypeInt, &SdpMovieGroupPOD::externalId);
    m->field("Showcase_name", TypeString, &SdpMovieGroupPOD::name);
    m->field("Showcase_logo", TypeString, &SdpMovieGroupPOD::logo);
    m->field("Showcase_logo2", TypeString, &SdpMovieGroupPOD::logo2);
    m->field("Showcase_logo3", TypeString, &SdpMovieGroupPOD::logo3);
    m->field("Showcase_isExclusive", TypeBool, &SdpMovieGroupPOD::isExclusive);
    return m;
}

XmlMapping *createMovieFolderMapping()
{
    using Sdp::MovieFolderPod;
    XmlMapping *m = rowMapping("folder");
    m->field("id", TypeInt, &MovieFolderPod::id);
    m->field("name", TypeString, &MovieFolderPod::name);
    m->field("logo", TypeByteArray, &MovieFolderPod::logo);
    m->field("year", TypeInt, &MovieFolderPod::year);
    m->field("ageLevel", TypeInt, &MovieFolderPod::ageLevel);
    m->field("rating", TypeFloat, &MovieFolderPod::rating);
    m->field("al", TypeInt, &MovieFolderPod::al);
    m->field("country", TypeString, &MovieFolderPod::country);
    m->listField("genres", "id", TypeIntList, &MovieFolderPod::genres);
    m->listField("childMovies", "id", TypeIntList, &MovieFolderPod::childIds);
    return m;
}

XmlMapping *createBonusInfoMapping()
{
    XmlMapping *m = rowMapping();
    m->field("balance", TypeInt, &AccountBonusInfo::balance);
    m->field("bonusType", TypeString, &AccountBonusInfo::bonusType);
    return m;
}

XmlMapping *createBonusEventMapping(XmlMapping *parent)
{
    XmlMapping *m = new XmlMapping(parent);
    m->field("id", TypeInt, &BonusEvent::id);
    m->field("daysAfterOn", TypeInt, &BonusEvent::daysAfterOn);
    m->field("daysBeforeOff", TypeInt, &BonusEvent::daysBeforeOff);
    return m;
}

XmlMapping *createBonusOptionMapping()
{
    XmlMapping *m = rowMapping();
    m->field("bonusId", TypeInt, &BonusOptionPOD::bonusId);
    m->field("price", TypeInt, &BonusOptionPOD::price);
    m->field("duration", TypeInt, &BonusOptionPOD::duration);
    m->field("name", TypeString, &BonusOptionPOD::name);
    m->field("bpriceGroup", TypeByteArray, &BonusOptionPOD::priceGroup);
    m->field("forever", TypeBool, &BonusOptionPOD::forever);
    m->field("suplId", TypeByteArray, &BonusOptionPOD::supplierId);
    XmlMapping *events = createBonusEventMapping(m);
    m->listOfStructs("events", "text", events, new PodsByValueAdapter<QVector<BonusEvent>>, &BonusOptionPOD::events);
    return m;
}

XmlMapping *createAssetQualityMapping()
{
    XmlMapping *m = rowMapping();
    m->field("AssetQuality_ID", TypeInt, &SdpAssetQuality::AssetQuality_ID);
    m->field("AssetQuality_name", TypeString, &SdpAssetQuality::AssetQuality_name);
    return m;
}

XmlMapping *createGroupDeviceMapping()
{
    XmlMapping *m = rowMapping();
    m->field("ID", TypeInt, &GroupDevicePOD::ID);
    m->field("UID", TypeString, &GroupDevicePOD::UID);
    m->field("deviceType", TypeString, &GroupDevicePOD::deviceType);
    m->field("terminalName", TypeString, &GroupDevicePOD::terminalName);
    return m;
}

XmlMapping *createOrderIdMapping()
{
    return textMapping("orderId");
}

XmlMapping *createAccountGroupMapping()
{
    XmlMapping *m = rowMapping();
    m->field("groupId", TypeInt, &Sdp::MappedInt::value);
    return m;
}

XmlMapping *createDeltaUpdateInfoMapping()
{
    XmlMapping *m = rowMapping();
    XmlAttributesMapping *attributes = new XmlAttributesMapping;
    attributes->field("packageId", TypeInt, &Sdp::DeltaUpdateInfo::packageId);
    attributes->field("version", TypeInt, &Sdp::DeltaUpdateInfo::version);
    m->setAttributesMapping(attributes);
    m->field("type", TypeByteArray, &Sdp::DeltaUpdateInfo::type);
    m->field("add", TypeByteArray, &Sdp::DeltaUpdateInfo::add);
    m->field("modify", TypeByteArray, &Sdp::DeltaUpdateInfo::modify);
    m->field("del", TypeByteArray, &Sdp::DeltaUpdateInfo::del);
    return m;
}

XmlMapping *createEventTextMapping()
{
    return textMapping("text");
}

XmlMapping *createFranchiseMapping()
{
    XmlMapping *m = rowMapping("franchise");
    m->field("id", TypeInt, &Sdp::FranchisePOD::id);
    m->field("name", TypeString, &Sdp::FranchisePOD::name);
    m->field("dsc", TypeString, &Sdp::FranchisePOD::dsc);
    m->field("duration", TypeInt, &Sdp::FranchisePOD::duration);
    m->field("usageRule", TypeInt, &Sdp::FranchisePOD::usageRule);
    m->listField("movies", "id", TypeIntList, &Sdp::FranchisePOD::movies);
    m->listField("packages", "id", TypeIntList, &Sdp::FranchisePOD::packages);
    return m;
}

XmlMapping *createPurchaseRecordMapping()
{
    using Sdp::PurchaseRecordPOD;
    XmlMapping *m = rowMapping();
    m->field("id", TypeInt, &PurchaseRecordPOD::id);
    m->field("cur_id", TypeInt, &PurchaseRecordPOD::cur_id);
    m->field("packageId", TypeInt, &PurchaseRecordPOD::packageId);
    m->field("abId", TypeInt, &PurchaseRecordPOD::abId);
    m->field("frsId", TypeInt, &PurchaseRecordPOD::frsId);
    m->field("assetTypeSortOrder", TypeInt, &PurchaseRecordPOD::assetTypeSortOrder);
    m->field("giverProfile", TypeInt, &PurchaseRecordPOD::giverProfile);
    m->field("start_date", TypeUInt, &PurchaseRecordPOD::start_date);
    m->field("stop_date", TypeUInt, &PurchaseRecordPOD::stop_date);
    m->field("forever", TypeBool, &PurchaseRecordPOD::forever);
    m->field("isProlongation", TypeBool, &PurchaseRecordPOD::isProlongation);
    m->field("firstPlay", TypeBool, &PurchaseRecordPOD::firstPlay);
    m->field("ss_discr", TypeByteArray, &PurchaseRecordPOD::ss_discr);
    m->field("su_discr", TypeByteArray, &PurchaseRecordPOD::su_discr);
    return m;
}

XmlMapping *createPromoCodeInfoMapping()
{
    using Sdp::PromoCodeInfoPOD;
    XmlMapping *m = rowMapping();
    m->field("objectId", TypeInt, &PromoCodeInfoPOD::objectId);
    m->field("objectName", TypeString, &PromoCodeInfoPOD::objectName);
    m->field("promoPeriodDay", TypeInt, &PromoCodeInfoPOD::promoPeriodDay);
    m->field("discriminator", TypeByteArray, &PromoCodeInfoPOD::discriminator);
    return m;
}

XmlMapping *createPreauthorizationConfigMapping()
{
    using Sdp::PreauthorizationConfigPod;
    XmlMapping *m = rowMapping("network");
    m->field("proxy/url", TypeString, &PreauthorizationConfigPod::proxyUrl);
    m->field("frontend/url", TypeString, &PreauthorizationConfigPod::frontendUrl);
    m->field("homeFrontend/url", TypeString, &PreauthorizationConfigPod::homeFrontendUrl);
    m->field("homeMrf", TypeByteArray, &PreauthorizationConfigPod::homeMrf);
    m->field("curMrf", TypeByteArray, &PreauthorizationConfigPod::currentMrf);
    m->field("curLocation", TypeInt, &PreauthorizationConfigPod::currentLocation);
    m->field("curSubLocation", TypeInt, &PreauthorizationConfigPod::currentSubLocation);
    m->field("deviceType", TypeByteArray, &PreauthorizationConfigPod::deviceType);
    m->field("hardReset", TypeBool, &PreauthorizationConfigPod::hardReset);
    m->field("useOttServers", TypeBool, &PreauthorizationConfigPod::useOttServers);
    m->field("time_zone", TypeString, &PreauthorizationConfigPod::timeZone);
    XmlMapping *headers = new XmlMapping(m);
    headers->field("name", TypeByteArray, &Sdp::HttpHeader::name);
    headers->field("value", TypeByteArray, &Sdp::HttpHeader::value);
    m->listOfStructs("http-headers", "header", headers, new PodsByValueAdapter<QVector<Sdp::HttpHeader>>,
                     &PreauthorizationConfigPod::httpHeaders);
    return m;
}

XmlMapping *createDeviceSettingsInfoMapping()
{
    using Sdp::DeviceSettingsInfoPOD;
    XmlMapping *m = rowMapping();
    m->field("channelPreviewDuration", TypeInt, &DeviceSettingsInfoPOD::channelPreviewDuration);
    m->field("channelPreviewResetInterval", TypeInt, &DeviceSettingsInfoPOD::channelPreviewResetInterval);
    return m;
}

XmlMapping *createGeoPlaceMapping()
{
    XmlMapping *m = rowMapping();
    m->field("id", TypeByteArray, &Sdp::GeoPlace::id);
    m->field("name", TypeString, &Sdp::GeoPlace::name);
    return m;
}

XmlMapping *createOfferTextMapping()
{
    return textMapping("text");
}

XmlMapping *createAssetTypeMapping()
{
    using Sdp::Vod::AssetType;
    XmlMapping *m = rowMapping();
    m->field("AssetType_name", TypeString, &AssetType::AssetType_name);
    m->field("AssetType_sortOrder", TypeInt, &AssetType::AssetType_sortOrder);
    m->field("AssetType_externalId", TypeInt, &AssetType::AssetType_externalId);
    m->field("AssetType_format", TypeByteArray, &AssetType::AssetType_format);
    return m;
}

XmlMapping *createTerminalInfoMapping()
{
    return textMapping("data");
}

XmlMapping *createBarkerEpgMapping()
{
    XmlMapping *m = rowMapping("p");
    m->field("id", TypeInt, &BarkerProgramPOD::id);
    m->field("name", TypeString, &BarkerProgramPOD::name);
    m->field("sdate", TypeUInt, &BarkerProgramPOD::sdate);
    m->field("fdate", TypeUInt, &BarkerProgramPOD::fdate);
    m->field("linkedId", TypeInt, &BarkerProgramPOD::linkedId);
    m->field("linkedDiscr", TypeByteArray, &BarkerProgramPOD::linkedDiscr);
    return m;
}

XmlMapping *createTextEventMapping()
{
    using Sdp::TextEventPOD;
    XmlMapping *m = rowMapping();
    m->field("id", TypeInt, &TextEventPOD::id);
    m->field("eventTextId", TypeInt, &TextEventPOD::eventTextId);
    m->field("objectId", TypeInt, &TextEventPOD::objectId);
    m->field("messageDate", TypeUInt, &TextEventPOD::messageDate);
    m->field("notifType", TypeByteArray, &TextEventPOD::notifType);
    m->field("objectDiscr", TypeByteArray, &TextEventPOD::objectDiscr);
    return m;
}

XmlMapping *createMoodMapping()
{
    using Sdp::Vod::MoodPod;
    XmlMapping *m = rowMapping("mood");
    m->field("id", TypeInt, &MoodPod::id);
    m->field("name", TypeString, &MoodPod::name);
    m->listField("genres", "id", TypeIntList, &MoodPod::genres);
    return m;
}

XmlMapping *createControlMessagesMapping()
{
    using Sdp::Messages::ControlMessage;
    XmlMapping *m = rowMapping();
    m->field("id", TypeInt, &ControlMessage::id);
    m->field("param_string", TypeString, &ControlMessage::param_string);
    return m;
}

XmlMapping *createPlimCodeMapping()
{
    XmlMapping *m = rowMapping();
    m->field("id", TypeInt, &Sdp::PlimCode::id);
    m->field("promocode", TypeString, &Sdp::PlimCode::promocode);
    m->field("is_activated", TypeBool, &Sdp::PlimCode::is_activated);
    return m;
}

XmlMapping *createMigrationPossibilityMapping()
{
    using Sdp::PlimPossibility;
    XmlMapping *m = rowMapping();
    m->field("is_newui_migration_possible", TypeString, &PlimPossibility::is_newui_migration_possible);
    m->field("is_newui_migration_after_rollback_possible", TypeString,
             &PlimPossibility::is_newui_migration_after_rollback_possible);
    XmlMapping *devices = new XmlMapping(m);
    devices->field("mac-address", TypeString, &Sdp::SdpDevice::macAddress);
    devices->field("account", TypeString, &Sdp::SdpDevice::account);
    devices->field("pin", TypeString, &Sdp::SdpDevice::pin);
    m->listOfStructs("devices", "device", devices, new PodsByValueAdapter<QVector<Sdp::SdpDevice>>, &PlimPossibility::devices);
    return m;
}

void registerSdpXmlMappings()
{
    // The order of the table other parts rely on.
    struct Entry
    {
        const char *name;
        vesk::XmlMappingFactory::Maker maker;
    };
    static const Entry entries[] = {
        {"karaokeGenre", &createKaraokeGenreMapping},
        {"karaokeGenreCounters", &createKaraokeGenreCountersMapping},
        {"karaokeSong", &createKaraokeSongMapping},
        {"ottKaraokeSong", &createOttKaraokeSongMapping},
        {"videoServers", &createVideoServersMapping},
        {"moviePurchasePeriod", &createMoviePurchasePeriodMapping},
        {"movieGroup", &createMovieGroupMapping},
        {"movieFolder", &createMovieFolderMapping},
        {"assetQuality", &createAssetQualityMapping},
        {"barkerEpg", &createBarkerEpgMapping},
        {"bonusInfo", &createBonusInfoMapping},
        {"bonusOption", &createBonusOptionMapping},
        {"groupDevice", &createGroupDeviceMapping},
        {"orderId", &createOrderIdMapping},
        {"accountGroup", &createAccountGroupMapping},
        {"deltaUpdateInfo", &createDeltaUpdateInfoMapping},
        {"eventText", &createEventTextMapping},
        {"franchise", &createFranchiseMapping},
        {"purchaseRecord", &createPurchaseRecordMapping},
        {"promoCodeInfo", &createPromoCodeInfoMapping},
        {"textEvent", &createTextEventMapping},
        {"preauthorizationConfig", &createPreauthorizationConfigMapping},
        {"mood", &createMoodMapping},
        {"deviceSettingsInfo", &createDeviceSettingsInfoMapping},
        {"geoPlace", &createGeoPlaceMapping},
        {"offerText", &createOfferTextMapping},
        {"controlMessages", &createControlMessagesMapping},
        {"assetType", &createAssetTypeMapping},
        {"terminalInfo", &createTerminalInfoMapping},
        {"plimCode", &createPlimCodeMapping},
        {"migrationPossibility", &createMigrationPossibilityMapping},
    };
    for (const Entry &entry : entries)
        g_xmlMappings.registerMapping(QString::fromLatin1(entry.name), entry.maker);
}

} // namespace Orv
