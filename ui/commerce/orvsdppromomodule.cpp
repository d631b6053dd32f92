#include "commerce/orvsdppromomodule.h"

#include "commerce/orvpromobundleobject.h"
#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sdppromobannerfilter.h"
#include "commerce/sdppromoschedule.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpmoduleinstance.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

#include <algorithm>

namespace {

const char kPromoModuleTag[] = "PROMO_MODULE:";
const char kSchedulesRequest[] = "simplecache:PromoSchedule/list_for_interface?poId=%1&locationId=%2&stbType=%3";
const int kPromoLoadTimeoutMs = 50000;
QPointer<OrvSDPPromoModule> s_promoModule;

} // namespace

class OrvSDPPromoModulePrivate
{
public:
    enum Stage {
        Idle,
        LoadingSchedules,
        LoadingPromoItems
    };

    explicit OrvSDPPromoModulePrivate(OrvSDPPromoModule *q) : q(q) { }

    void initStorages();
    void startLoad(OrvDataStorageLoader *loader, const QString &request);
    void schedulesLoaded();
    void promoItemsLoaded();
    bool excludedChannelPackage(const OrvDataStorageItem &banner) const;

    OrvSDPPromoModule *q;
    OrvSDP *client = nullptr;
    OrvDataStorage schedules;
    OrvDataStorage promoItems;
    OrvDataStorageLoader scheduleLoader;
    OrvDataStorageLoader promoLoader;
    // Ends a request that takes longer than the load's time limit.
    QTimer loadLimit;
    Stage stage = Idle;
    bool enabled = false;
    std::unique_ptr<Sdp::Promo::IBannerFilter> filter;
    QHash<QString, OrvPromoBundleObject *> popupBundles;
    QSet<int> readBanners;
};

void OrvSDPPromoModulePrivate::initStorages()
{
    schedules.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("id : int"), QStringLiteral("name"), QStringLiteral("from_sec : int"), QStringLiteral("to_sec : int"),
         QStringLiteral("interfaceId"), QStringLiteral("startDate : uint"), QStringLiteral("endDate : uint"),
         QStringLiteral("duration : int"), QStringLiteral("promos/id : int")}));
    schedules.createIndexForKey("interfaceId");
    promoItems.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("id : int"), QStringLiteral("c_id : int"), QStringLiteral("displayFrequence : int"),
         QStringLiteral("name"), QStringLiteral("logo6"), QStringLiteral("discr"), QStringLiteral("link"),
         QStringLiteral("dsc"), QStringLiteral("eventDate : uint"), QStringLiteral("linkedType"), QStringLiteral("logo"),
         QStringLiteral("logo2"), QStringLiteral("logo3"), QStringLiteral("logo4"), QStringLiteral("logo5")}));
    promoItems.setPrimaryKey("id");
    for (OrvDataStorageLoader *loader : {&scheduleLoader, &promoLoader})
        loader->setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    scheduleLoader.setStorage(&schedules);
    promoLoader.setStorage(&promoItems);
    promoLoader.setRootElement(QStringLiteral("promos"));
    loadLimit.setSingleShot(true);
}

void OrvSDPPromoModulePrivate::startLoad(OrvDataStorageLoader *loader, const QString &request)
{
    QNetworkReply *reply = client ? client->execService(request) : nullptr;
    if (!reply) {
        // Nothing to wait for: the stage ends with what the storage holds.
        QTimer::singleShot(0, q, [this, loader] {
            if ((loader == &scheduleLoader && stage == LoadingSchedules) || (loader == &promoLoader && stage == LoadingPromoItems))
                loader == &scheduleLoader ? schedulesLoaded() : promoItemsLoaded();
        });
        return;
    }
    loader->loadFromReply(reply);
    loadLimit.start(qMax(1, orv_applyFastTimeMultiplyer(kPromoLoadTimeoutMs)));
}

void OrvSDPPromoModulePrivate::schedulesLoaded()
{
    // An end signalled for an earlier, aborted load does not end this one.
    if (stage != LoadingSchedules || scheduleLoader.isLoading())
        return;
    loadLimit.stop();
    OrvLogMessage(OrvLog::Info, OrvLog::Common)
        << kPromoModuleTag << schedules.count() << "schedules loaded. Load promo items...";
    QSet<int> ids;
    for (const OrvDataStorageItem &record : schedules.selectData()) {
        for (int id : Orv::SdpPromoSchedule(record).bannerIds())
            ids.insert(id);
    }
    stage = LoadingPromoItems;
    startLoad(&promoLoader, OrvSDPAPI::Promo::promoList(ids));
}

void OrvSDPPromoModulePrivate::promoItemsLoaded()
{
    if (stage != LoadingPromoItems || promoLoader.isLoading())
        return;
    loadLimit.stop();
    stage = Idle;
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << kPromoModuleTag << promoItems.count() << "promo items loaded.";
    Q_EMIT q->dataUpdated();
}

bool OrvSDPPromoModulePrivate::excludedChannelPackage(const OrvDataStorageItem &banner) const
{
    if (banner.valueAsString("discr") != QLatin1String(OrvSdpServiceControl::ChannelPackageDiscriminator))
        return false;
    const auto *services = qobject_cast<const OrvSDPServiceController *>(q->serviceController());
    return services && services->serviceExclusiveToActiveServices(banner.valueAsInt("c_id"));
}

OrvSDPPromoModule *OrvSDPPromoModule::instance()
{
    return Sdp::moduleInstance(s_promoModule.data(), [] { return new OrvSDPPromoModule(OrvSDP::instance()); });
}

OrvSDPPromoModule::OrvSDPPromoModule(OrvSDP *client, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPPromoModulePrivate(this))
{
    d->client = client;
    d->initStorages();
    connect(&d->scheduleLoader, &OrvAbstractDataStorageLoader::dataLoaded, this, [this] { d->schedulesLoaded(); });
    connect(&d->promoLoader, &OrvAbstractDataStorageLoader::dataLoaded, this, [this] { d->promoItemsLoaded(); });
    connect(&d->loadLimit, &QTimer::timeout, this, [this] {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << kPromoModuleTag << "request timed out";
        // The stage goes on with what the storage holds.
        if (d->stage == OrvSDPPromoModulePrivate::LoadingSchedules) {
            d->scheduleLoader.abort();
            d->schedulesLoaded();
        } else if (d->stage == OrvSDPPromoModulePrivate::LoadingPromoItems) {
            d->promoLoader.abort();
            d->promoItemsLoaded();
        }
    });
    if (OrvSdpServiceControl *services = serviceController())
        connect(services, &OrvSdpServiceControl::changeEvent, this, &OrvSDPPromoModule::packageSubscriptionChanged);
    if (!s_promoModule)
        s_promoModule = this;
}

OrvSDPPromoModule::~OrvSDPPromoModule()
{
    // The stages end here: an abort must not start the next one.
    d->stage = OrvSDPPromoModulePrivate::Idle;
}

bool OrvSDPPromoModule::isEnabled() const
{
    return d->enabled;
}

void OrvSDPPromoModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

void OrvSDPPromoModule::setPromoFilter(Sdp::Promo::IBannerFilter *filter)
{
    d->filter.reset(filter);
}

Sdp::Promo::IBannerFilter *OrvSDPPromoModule::promoFilter() const
{
    return d->filter.get();
}

OrvSdpServiceControl *OrvSDPPromoModule::serviceController() const
{
    return d->client ? d->client->serviceController() : nullptr;
}

bool OrvSDPPromoModule::isLoading() const
{
    return d->stage != OrvSDPPromoModulePrivate::Idle;
}

OrvDataStorage *OrvSDPPromoModule::scheduleStorage() const
{
    return &d->schedules;
}

OrvDataStorage *OrvSDPPromoModule::promoItemStorage() const
{
    return &d->promoItems;
}

void OrvSDPPromoModule::load()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << kPromoModuleTag << "Reload schedules...";
    // A load in progress gives way to this one.
    d->stage = OrvSDPPromoModulePrivate::Idle;
    d->loadLimit.stop();
    d->scheduleLoader.abort();
    d->promoLoader.abort();
    d->stage = OrvSDPPromoModulePrivate::LoadingSchedules;
    QString request;
    if (d->client) {
        const OrvSDPAccount &account = d->client->account();
        OrvStb *stb = OrvStb::instance();
        request = OrvSDPAPI::fillRequest(QLatin1String(kSchedulesRequest),
                                         {account.productOfferId, account.locationId, stb ? stb->modelName() : QString()});
    }
    d->startLoad(&d->scheduleLoader, request);
}

QList<OrvDataStorageItem> OrvSDPPromoModule::shedulesForInterfaceId(const QString &interfaceId) const
{
    // A scan keeps the answer's order, which says which schedule comes first.
    QList<OrvDataStorageItem> result = d->schedules.selectData();
    if (!interfaceId.isEmpty()) {
        result.erase(std::remove_if(result.begin(), result.end(),
                                    [&interfaceId](const OrvDataStorageItem &schedule) {
                                        return schedule.valueAsString("interfaceId") != interfaceId;
                                    }),
                     result.end());
    }
    return result;
}

OrvDataStorageItem OrvSDPPromoModule::promoItemForId(int id) const
{
    const OrvDataStorageItem banner = d->promoItems.findFirst(QStringLiteral("id = %1"), QVariant(id));
    if (banner.isEmpty() || d->excludedChannelPackage(banner))
        return OrvDataStorageItem();
    return banner;
}

void OrvSDPPromoModule::markBannerAsRead(int bannerId)
{
    d->readBanners.insert(bannerId);
}

bool OrvSDPPromoModule::isBannerUnread(const OrvSdpBanner &banner) const
{
    return !d->readBanners.contains(banner.id());
}

OrvSdpBanner OrvSDPPromoModule::popupBanner(const QString &interfaceId)
{
    OrvPromoBundleObject *bundle = d->popupBundles.value(interfaceId);
    if (!bundle) {
        bundle = new OrvPromoBundleObject(this, this);
        bundle->setRotationEnabled(false);
        bundle->setInterfaceId(interfaceId);
        d->popupBundles.insert(interfaceId, bundle);
    }
    bundle->update();
    return bundle->currentBanner();
}

OrvSdpBanner OrvSDPPromoModule::popupBanner()
{
    return popupBanner(QLatin1String(OrvPromoBundleObject::PopupBannerInterfaceId));
}

bool OrvSDPPromoModule::hasUnreadPopupBanner(const QString &interfaceId)
{
    const OrvSdpBanner banner = popupBanner(interfaceId);
    return banner.isValid() && isBannerUnread(banner);
}

bool OrvSDPPromoModule::hasUnreadPopupBanner()
{
    return hasUnreadPopupBanner(QLatin1String(OrvPromoBundleObject::PopupBannerInterfaceId));
}

OrvSdpBanner OrvSDPPromoModule::bannerToTutorialMovie() const
{
    const QList<OrvDataStorageItem> tutorials =
        shedulesForInterfaceId(QLatin1String(Orv::SdpPromoSchedule::TutorialVideoInterfaceId));
    if (tutorials.isEmpty())
        return OrvSdpBanner();
    const Orv::SdpPromoSchedule schedule(tutorials.first());
    if (!schedule.inActiveDateRange())
        return OrvSdpBanner();
    const QVector<int> ids = schedule.bannerIds();
    if (ids.isEmpty())
        return OrvSdpBanner();
    const OrvSdpBanner banner(promoItemForId(ids.first()),
                              QStringLiteral("interfaceId=") + QLatin1String(Orv::SdpPromoSchedule::TutorialVideoInterfaceId));
    return banner.isValid() && banner.contentType() == OrvSdpBanner::MovieContent ? banner : OrvSdpBanner();
}

void OrvSDPPromoModule::packageSubscriptionChanged(OrvSDPServiceControllerEvent event)
{
    // Only a channel package's subscription state counts.
    if (event.type() != 0)
        return;
    const QList<OrvDataStorageItem> banners = d->promoItems.selectData();
    const bool pointedTo = std::any_of(banners.cbegin(), banners.cend(), [&event](const OrvDataStorageItem &banner) {
        return banner.contains("c_id") && banner.valueAsInt("c_id") == event.serviceId();
    });
    if (pointedTo)
        Q_EMIT dataUpdated();
}

#include "moc_orvsdppromomodule.cpp"
