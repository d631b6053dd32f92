// The broadcast-TV module's sports-event and pay-per-view guides, the
// pay-per-view rules and the classification of programmes by the
// dictionaries.

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmodule_current_p.h"

#include "livetv/orvcurrentprogrammonitor.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpolympicepg.h"
#include "livetv/orvsdppayperviewepg.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpservicecontrol.h"

namespace {

const char PurchasedRequest[] = "PPVChannelPackageFixedPrice/list_purchased_by_acc?serviceAccountNumber=%1";
const char PurchaseRequest[] =
    "Epg/purchase_ppv_fixed_price?scheduleId=%1&channelPackageId=%2&serviceAccountNumber=%3&mac-address=%4";

// The capability list of a channel-related package kind, by its type text.
enum PackageKind {
    OtherPackage = 0,
    ChannelPackage = 1,
    PauseLivePackage = 2,
    TimeShiftPackage = 3,
    NpvrPackage = 4
};

PackageKind packageKind(const QString &type)
{
    static const QHash<QString, PackageKind> kinds = {{QStringLiteral("CHANNELPACKAGE"), ChannelPackage},
                                                      {QStringLiteral("PAUSELIFECHANNELPACKAGE"), PauseLivePackage},
                                                      {QStringLiteral("TSTVCHANNELPACKAGE"), TimeShiftPackage},
                                                      {QStringLiteral("NPVRCHANNELPACKAGE"), NpvrPackage}};
    return kinds.value(type, OtherPackage);
}

} // namespace

void OrvSDPBTVModule::initGuideStorages()
{
    const QStringList fields = epgStorage()->programFields();
    olympicEpg()->setProgramFields(fields);
    olympicEpg()->createIndexes();
    payPerViewEpg()->setProgramFields(fields);
    payPerViewEpg()->createIndexes();
    current().ppvPurchases.setSchema(new OrvWhiteListDataSchema({QStringLiteral("id : int")}));
    current().ppvPurchases.setPrimaryKey("id");
}

void OrvSDPBTVModule::loadGuidesIfEnabled()
{
    olympicEpg()->loadIfEnabled(loader());
    payPerViewEpg()->loadIfEnabled(loader());
}

OrvSdpOlympicEpg *OrvSDPBTVModule::olympicEpg() const
{
    return current().olympicEpg;
}

OrvSdpPayPerViewEpg *OrvSDPBTVModule::payPerViewEpg() const
{
    return current().payPerViewEpg;
}

void OrvSDPBTVModule::setOlympicGenreId(int genreId)
{
    olympicEpg()->setGenreId(genreId);
}

bool OrvSDPBTVModule::isPpvEnabledForId(OrvId channelId) const
{
    return payPerViewEpg()->isPpvChannel(channelId);
}

bool OrvSDPBTVModule::isPpvProgram(const OrvDataStorageItem &program) const
{
    const QString priceId = program.valueAsString("ppvExternalId");
    if (priceId.isEmpty() || !isPpvEnabledForId(OrvId(qint64(program.valueAsInt("c_id", 0)))))
        return false;
    OrvSdpServiceControl *services = platformClient() ? platformClient()->serviceController() : nullptr;
    return services && services->isPriceAvailableForPpvProgram(priceId);
}

int OrvSDPBTVModule::ppvProgramPrice(const OrvDataStorageItem &program) const
{
    OrvSdpServiceControl *services = platformClient() ? platformClient()->serviceController() : nullptr;
    return services ? services->priceForPpvProgram(program.valueAsString("ppvExternalId")) : -1;
}

bool OrvSDPBTVModule::isPpvProgramPurshased(const OrvDataStorageItem &program) const
{
    if (program.isEmpty())
        return false;
    OrvSdpServiceControl *services = platformClient() ? platformClient()->serviceController() : nullptr;
    if (services && services->isProgramAvailableInPpvAbonement(program.valueAsString("ppvExternalId")))
        return true;
    return !current().ppvPurchases.findFirst(QStringLiteral("id = %1"), QVariant(program.valueAsString("id"))).isEmpty();
}

QList<OrvDataStorageItem> OrvSDPBTVModule::ppvProgramPurchased() const
{
    return current().ppvPurchases.selectData();
}

void OrvSDPBTVModule::reloadPpvPurchased()
{
    OrvSDP *client = platformClient();
    OrvSdpServiceControl *services = client ? client->serviceController() : nullptr;
    if (!services || services->activeServices(QLatin1String(OrvSdpServiceControl::PpvServiceType), false).isEmpty())
        return;
    const QString request = OrvSDPAPI::fillRequest(QLatin1String(PurchasedRequest), {client->account().serviceAccountNumber});
    loader()->add(&current().ppvPurchases, client->getUrl(request), QStringLiteral("rows"),
                  OrvDataStorageLoader::AppendToStorage);
}

bool OrvSDPBTVModule::buyPpvProgram(const OrvId &scheduleId, const QString &priceId)
{
    OrvSDP *client = platformClient();
    OrvSdpServiceControl *services = client ? client->serviceController() : nullptr;
    const int packageId = services ? services->ppvPackageIdForPrice(priceId) : 0;
    if (packageId == 0)
        return false;
    const QString request = OrvSDPAPI::fillRequest(
        QLatin1String(PurchaseRequest),
        {scheduleId.toString(), QString::number(packageId), client->account().serviceAccountNumber, OrvSDPAPI::myDeviceUID()});
    if (!client->execCommandBlockInput(request)) {
        emitErrorEvent(OrvSDPBTVModuleEvent::PpvPurchaseError);
        return false;
    }
    // A programme the store lost comes back with the next purchase reload;
    // a record of id 0 would mark the wrong programme.
    const OrvDataStorageItem program = programForSId(scheduleId);
    if (!program.isEmpty()) {
        OrvDataStorageItem record(&current().ppvPurchases);
        record.insert("id", program.valueAsInt("id", 0));
        current().ppvPurchases.insert(record);
    }
    emitChangeEvent(OrvSDPBTVModuleEvent::PpvPurchased);
    return true;
}

QString OrvSDPBTVModule::categoryNameForProgram(const OrvDataStorageItem &program) const
{
    return programCategories()
        ->findFirst(QStringLiteral("ProgramCategory_ID IN %1"),
                    QList<QVariant>{QVariant(QVariantList{program.valueAsString("category")})})
        .valueAsString("ProgramCategory_name");
}

OrvDataStorageItem OrvSDPBTVModule::countryForProgram(const OrvDataStorageItem &program) const
{
    return countries()->findFirst(QStringLiteral("CountryDictionary_ID IN %1"),
                                  QList<QVariant>{QVariant(QVariantList{program.valueAsString("country")})});
}

QStringList OrvSDPBTVModule::genresNamesForProgram(const OrvDataStorageItem &program) const
{
    QStringList ids{program.valueAsString("genre")};
    for (const OrvDataStorageItem &entry : program.valueAsItemsList("genreList"))
        ids << entry.valueAsString("id");
    QStringList names;
    for (const QString &id : std::as_const(ids))
        names << programGenres()
                     ->findFirst(QStringLiteral("ProgramGenre_ID IN %1"), QList<QVariant>{QVariant(QVariantList{id})})
                     .valueAsString("ProgramGenre_name");
    return names;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::currentProgramsGenres()
{
    QVariantList ids;
    for (const OrvId &id : currentProgramMonitor()->currentGenresId())
        ids << QVariant(id.toInt());
    return programGenres()->selectData(QStringLiteral("ProgramGenre_ID IN %1 ORDER BY ProgramGenre_sortOrder ASC"),
                                       QList<QVariant>{QVariant(ids)});
}

QList<OrvDataStorageItem> OrvSDPBTVModule::currentProgramsCategories()
{
    QVariantList ids;
    for (const OrvId &id : currentProgramMonitor()->currentCategoriesId())
        ids << QVariant(id.toString());
    return programCategories()->selectData(QStringLiteral("ProgramCategory_ID IN %1 ORDER BY ProgramCategory_sortOrder ASC"),
                                           QList<QVariant>{QVariant(ids)});
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channelsWithCurrentProgramGrouping(CurrentProgramGrouping grouping,
                                                                              const QString &groupId)
{
    if (groupId == QLatin1String(AllCategoryID))
        return channels(groupId, false, false);
    if (groupId == QLatin1String(FavouriteCategoryID))
        return favouriteChannels();
    const OrvId id(groupId.toLongLong());
    QList<OrvId> ids;
    if (grouping == GenreGrouping)
        ids = currentProgramMonitor()->channelsIdWithCurrentGenre(id);
    else if (grouping == CategoryGrouping)
        ids = currentProgramMonitor()->channelsIdWithCurrentCategory(id);
    QList<OrvDataStorageItem> list = channelStorage()->channelsByIds(ids);
    channelStorage()->filterChannels(&list, OrvSdpChannels::RegularChannels);
    return list;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channelsWithCurrentProgramGenre(const QString &groupId)
{
    return channelsWithCurrentProgramGrouping(GenreGrouping, groupId);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channelsWithCurrentProgramCategory(const QString &groupId)
{
    return channelsWithCurrentProgramGrouping(CategoryGrouping, groupId);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channelsByPackageId(const QString &packageId) const
{
    OrvSdpServiceControl *services = platformClient() ? platformClient()->serviceController() : nullptr;
    if (!isReady() || !services)
        return {};
    OrvDataStorage *list = nullptr;
    switch (packageKind(services->service(packageId.toInt()).valueAsString("type"))) {
    case ChannelPackage: return channelStorage()->channelsByPackage(packageId);
    case PauseLivePackage: list = pauseLiveChannels(); break;
    case TimeShiftPackage: list = timeShiftChannels(); break;
    case NpvrPackage: list = npvrLiveChannels(); break;
    case OtherPackage: return {};
    }
    QList<OrvId> ids;
    // "packageId" has an index only with the additional-info setting.
    const QList<int> rows = list->selectUsingBruteForce(QStringLiteral("packageId = %1"), QVariant(packageId));
    for (const OrvDataStorageItem &record : list->selectData(rows)) {
        const OrvId id(qint64(record.valueAsInt("bcid", 0)));
        if (!ids.contains(id))
            ids << id;
    }
    return channelStorage()->channelsByIds(ids);
}
