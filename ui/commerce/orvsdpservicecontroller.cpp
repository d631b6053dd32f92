#include "commerce/orvsdpservicecontroller.h"

#include "account/orvsdpservicediscountcontroller.h"
#include "account/orvsdpservicepromotioncontroller.h"
#include "commerce/orvsdpservicecontroller_p.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpremoteactions.h"
#include "platform/typed/sdpproductofferservice.h"

#include <QtCore/QMetaObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

namespace {

const char Tag[] = "SERVICE_CONTROLLER:";
const int RelationWaitMs = 50000;

// The service storage's fields, as the product offer's answer holds them.
const char *const ServiceFields[] = {"canBeSubscribedByUser : bool",
                                     "oneTime : bool",
                                     "isInvisible : bool",
                                     "mandatory : bool",
                                     "endDate : uint",
                                     "unlimited : bool",
                                     "type",
                                     "id : int",
                                     "externalId",
                                     "price : int",
                                     "name",
                                     "description",
                                     "bundle_prices/bundle_price/price : int",
                                     "bundle_prices/bundle_price/seq_num : int",
                                     "bundledGrp",
                                     "parent/id : intvector",
                                     "packageId : int",
                                     "stbFunctions/id : intvector",
                                     "networkTypes/id : intvector",
                                     "depends/id : intvector",
                                     "isAccessByLock : bool",
                                     "ppv_prices/ppv_price/externalId",
                                     "ppv_prices/ppv_price/price : int",
                                     "nonBlockedPacksInBundle : int",
                                     "sortOrder : int",
                                     "subscribeMode : int",
                                     "unsubscribePeriod : int",
                                     "duration : int",
                                     "logo",
                                     "logo2",
                                     "notRecomExclusive : bool",
                                     "replayDenied : bool",
                                     "unsubscribeByLimit : bool",
                                     "showIfInvisibleAndDepends : bool",
                                     "required/id : intvector",
                                     "ssType",
                                     "textOn",
                                     "textOff",
                                     "isBasic : bool",
                                     "bpriceGroup",
                                     "recommendOn/id : intvector",
                                     "recommendOff/id : intvector",
                                     "recurrentSubscribePeriod : int",
                                     "plType",
                                     "channelPreviewEnabled : bool",
                                     "sortIfEnabled : int",
                                     "sortIfDisabled : int",
                                     "useOverride : bool",
                                     "overrideName",
                                     "overrideDescription",
                                     "providers/id : intvector",
                                     "priorityVisibleAmongInactive : bool",
                                     "offerId"};

// Type strings isServiceType() accepts, in any letter case.
const char *const ServiceTypeNames[] = {"CHANNELPACKAGE",
                                        "VODPACKAGE",
                                        "INTERNETRADIOCHANNELPACKAGE",
                                        "TSTVCHANNELPACKAGE",
                                        "NPVRCHANNELPACKAGE",
                                        "PAUSELIFECHANNELPACKAGE",
                                        "BUNDLEPACKAGE",
                                        "VODABONEMENT",
                                        "ZUUGCQUOTA",
                                        "PPVCHANNELPACKAGEFIXEDPRICE",
                                        "PPVCHANPACKFIXPRICEFORSUBSC",
                                        "DISCOUNTPACKAGE",
                                        "ACTIVATIONSERVICE",
                                        "EXTERNALVODSERVICE",
                                        "SeriesPackage",
                                        "KARAOKEABONEMENT"};

template<size_t N>
bool equalsOneOf(const QString &text, const char *const (&names)[N])
{
    for (const char *name : names) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

OrvSDPServiceControllerPrivate::OrvSDPServiceControllerPrivate(OrvSDP *client)
    : client(client)
    , states(client)
    , tracker(&states)
    , deviceFilter(client)
{ }

OrvSDPServiceController::OrvSDPServiceController(OrvSDP *client, QObject *parent)
    : OrvSdpServiceControl(parent)
    , d(new OrvSDPServiceControllerPrivate(client))
{
    qRegisterMetaType<OrvSDPServiceControllerEvent>();
    qRegisterMetaType<QList<Sdp::ServiceStateInAccount>>();
    qRegisterMetaType<QList<OrvId>>();
    d->discounts.reset(new OrvSDPServiceDiscountController(this));
    d->promotions = new OrvSDPServicePromotionController(this);
    d->matrixView.reset(new ServiceMatrixView(this));
    Orv::SdpService::setController(this);
    if (OrvApplication *application = OrvApplication::instance())
        connect(application, &OrvApplication::timeTick, d->promotions, &OrvSDPServicePromotionController::onTimeTick);
    connect(&d->states, &Sdp::ServiceManagment::ServiceStateInAccountStorage::loaded, this,
            &OrvSDPServiceController::onServiceStatesLoaded);
    connect(&d->tracker, &Sdp::ServiceManagment::ServiceExpirationTracker::servicesExpired, this,
            &OrvSDPServiceController::sendEventServiceExpired);
}

OrvSDPServiceController::~OrvSDPServiceController()
{
    if (Orv::SdpService::controller() == this)
        Orv::SdpService::setController(nullptr);
    d->discounts.reset();
    delete d->servicesLoader;
    d->servicesLoader = nullptr;
}

// ---------------------------------------------------------------------------
// Loading

void OrvSDPServiceController::createSchema()
{
    QStringList fields;
    for (const char *field : ServiceFields)
        fields << QLatin1String(field);
    d->dropPackageIndexes();
    d->services.setSchema(new OrvWhiteListDataSchema(fields));
    d->services.setPrimaryKey("id");
    d->states.createSchema();
}

void OrvSDPServiceController::createIndexes()
{
    d->services.createIndexForKey("type");
    d->services.createIndexForKey("isAccessByLock");
    d->services.createIndexForKey("required/id");
    d->incompatible.setPrimaryKey("id");
    d->exclusive.setPrimaryKey("id");
}

void OrvSDPServiceController::loadServices()
{
    if (!d->servicesLoader) {
        d->servicesLoader = new OrvDataStorageLoader(&d->services);
        d->servicesLoader->setParent(&d->services);
        connect(d->servicesLoader, &OrvDataStorageLoader::dataLoaded, this, &OrvSDPServiceController::onPoServicesDataLoaded);
    }
    createSchema();
    createIndexes();
    d->dropPackageIndexes();
    QNetworkReply *reply = nullptr;
    if (d->client) {
        const OrvSDPAccount account = d->client->account();
        reply = d->client->execService(
            OrvSDPAPI::ProductOffer::listTerminalServices(account.productOfferId, account.locationId, account.terminalType));
    }
    // The loader fills the storage in steps: no index until it finished.
    d->servicesLoading = reply != nullptr;
    if (reply) {
        d->servicesLoader->loadFromReply(reply);
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "no platform client to load the product offer from";
        QTimer::singleShot(0, this, &OrvSdpServiceControl::servicesFailed);
    }
    if (!d->incompatibleLoader) {
        d->incompatibleLoader.reset(new OrvDataStorageLoader(&d->incompatible));
        d->exclusiveLoader.reset(new OrvDataStorageLoader(&d->exclusive));
    }
}

void OrvSDPServiceController::onPoServicesDataLoaded()
{
    d->servicesLoading = false;
    d->dropPackageIndexes();
    const int code = d->servicesLoader->sdpAnswerCode();
    if (code != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "void OrvSDPServiceController::onPoServicesDataLoaded()" << "Product offer list Services failed, code: " << code
            << "message: " << QStringLiteral("\"%1\"").arg(d->servicesLoader->sdpAnswerMessage());
        Q_EMIT servicesFailed();
        return;
    }
    d->deviceFilter.filterIfEnabled(&d->services);
    d->dropPackageIndexes();
    d->lockByOffer.clear();
    for (const OrvDataStorageItem &record : d->services.selectData(QStringLiteral("isAccessByLock == %1"), QVariant(true)))
        d->lockByOffer.insert(serviceId(record));
    d->lockAccessible = d->lockByOffer;
    d->initialLoad = true;
    d->states.reload();
}

void OrvSDPServiceController::onServiceStatesLoaded(bool success)
{
    if (d->initialLoad) {
        if (!success) {
            Q_EMIT servicesFailed();
            return;
        }
        loadMatrix();
    }
    d->valid = true;
    d->dropPackageIndexes();
    afterServicesUpdateValidation();
    d->delayed.clear();
    if (d->initialLoad)
        notifyServicesLoaded();
    else
        notifyServicesChanged();
    d->tracker.saveAlreadyExpired();
    d->tracker.startToNearestServiceExpiration();
}

void OrvSDPServiceController::afterServicesUpdateValidation()
{
    d->totalFee = -1;
    reExtractPriceFromAllPPVServices();
    addFirstNSubscribedTvPackagesToUnblocked();
    d->discounts->invalidateDiscountState();
    d->promotions->invalidatePromotionState();
}

void OrvSDPServiceController::loadMatrix()
{
    if (!d->client || !d->incompatibleLoader)
        return;
    const struct
    {
        const char *request;
        OrvDataStorageLoader *loader;
    } lists[] = {{"simplecache:ChannelPackage/list_incompatible_packages", d->incompatibleLoader.get()},
                 {"simplecache:ChannelPackage/list_exclusive_packages", d->exclusiveLoader.get()}};
    for (const auto &list : lists) {
        QNetworkReply *reply = d->client->execService(QLatin1String(list.request));
        if (!reply)
            continue;
        list.loader->loadFromReply(reply);
        list.loader->wait(RelationWaitMs);
    }
}

void OrvSDPServiceController::reloadServiceStates()
{
    d->initialLoad = false;
    d->states.reload();
}

bool OrvSDPServiceController::isReady() const
{
    return d->valid;
}

void OrvSDPServiceController::setValid(bool valid)
{
    d->valid = valid;
    d->dropPackageIndexes();
}

Sdp::StbFuncAndNetworkTypeFilter *OrvSDPServiceController::stbFuncAndNetworkTypeFilter() const
{
    return &d->deviceFilter;
}

Sdp::ServiceManagment::ServiceStateInAccountStorage *OrvSDPServiceController::serviceStateStorage() const
{
    return &d->states;
}

Sdp::ServiceManagment::ServiceExpirationTracker *OrvSDPServiceController::expirationTracker() const
{
    return &d->tracker;
}

OrvSDPServiceDiscountController *OrvSDPServiceController::discountController() const
{
    return d->discounts.get();
}

OrvSDPServicePromotionController *OrvSDPServiceController::promotionController() const
{
    return d->promotions;
}

OrvDataStorage *OrvSDPServiceController::serviceStorage() const
{
    // The caller may write through it.
    d->dropPackageIndexes();
    return &d->services;
}

OrvDataStorage *OrvSDPServiceController::incompatibilityStorage() const
{
    return &d->incompatible;
}

OrvDataStorage *OrvSDPServiceController::exclusivityStorage() const
{
    return &d->exclusive;
}

Sdp::ServiceStateInAccount OrvSDPServiceController::serviceState(OrvId serviceId) const
{
    return d->states.serviceState(int(serviceId.value()));
}

void OrvSDPServiceController::addServiceState(const Sdp::ServiceStateInAccount &state)
{
    d->states.addServiceState(state);
}

void OrvSDPServiceController::addProductOfferService(const Sdp::ProductOfferService &service)
{
    if (service.isValid()) {
        d->services.insert(service.item());
        d->dropPackageIndexes();
    }
}

OrvDataStorageItem OrvSDPServiceController::serviceStateItem(int serviceId) const
{
    return d->states.serviceState(serviceId).item();
}

QList<OrvDataStorageItem> OrvSDPServiceController::allServiceStateItems() const
{
    QList<OrvDataStorageItem> result;
    for (const Sdp::ServiceStateInAccount &state : d->states.allServiceStates())
        result << state.item();
    return result;
}

int OrvSDPServiceController::productOffersVersion() const
{
    bool ok = false;
    const int version = d->services.lastDataVersion().toInt(&ok);
    return ok ? version : 0;
}

int OrvSDPServiceController::lastErrorCode() const
{
    return d->client ? d->client->lastErrorCode() : -1;
}

QString OrvSDPServiceController::lastErrorString() const
{
    return d->client ? d->client->lastError().message : QString();
}

bool OrvSDPServiceController::isServiceType(const QString &text) const
{
    return isServiceTypeName(text);
}

bool OrvSDPServiceController::isServiceTypeName(const QString &text)
{
    return equalsOneOf(text, ServiceTypeNames);
}

void OrvSDPServiceController::filterByDeviceIfEnabled(OrvDataStorage *storage) const
{
    d->deviceFilter.filterIfEnabled(storage);
    if (storage == &d->services)
        d->dropPackageIndexes();
}

Sdp::OrvSdpPlatformClient::ServiceMatrix *OrvSDPServiceController::serviceMatrix() const
{
    return d->matrixView.get();
}

// ---------------------------------------------------------------------------
// Events

void OrvSDPServiceController::sendEvent(const OrvSDPServiceControllerEvent &event)
{
    d->posted.enqueue(event);
    QTimer::singleShot(0, this, &OrvSDPServiceController::postEvent);
}

void OrvSDPServiceController::postEvent()
{
    if (d->posted.isEmpty())
        return;
    const OrvSDPServiceControllerEvent event = d->posted.dequeue();
    Q_EMIT changeEvent(event);
}

void OrvSDPServiceController::executePostedEvents()
{
    while (!d->posted.isEmpty()) {
        const OrvSDPServiceControllerEvent event = d->posted.dequeue();
        Q_EMIT changeEvent(event);
    }
}

OrvSDPServiceControllerEvent OrvSDPServiceController::generateTypedSubscriptionEvent(const Orv::SdpService &service, bool)
{
    static const struct
    {
        const char *type;
        int event;
    } kinds[] = {{TvChannelServiceType, OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged},
                 {BundleServiceType, OrvSDPServiceControllerEvent::BundlePackageSubscriptionChanged},
                 {QuotaServiceType, OrvSDPServiceControllerEvent::Quota},
                 {ActivationPackageType, OrvSDPServiceControllerEvent::ActivationPackage},
                 {ExternalVodServiceType, OrvSDPServiceControllerEvent::ExternalVod}};
    const QString type = service.type();
    for (const auto &kind : kinds) {
        if (type == QLatin1String(kind.type))
            return OrvSDPServiceControllerEvent(kind.event, service.id());
    }
    return OrvSDPServiceControllerEvent(service.isAbonement() ? OrvSDPServiceControllerEvent::Abonement
                                                              : OrvSDPServiceControllerEvent::Other,
                                        service.id());
}

void OrvSDPServiceController::sendEventServiceExpired(const QList<Sdp::ServiceStateInAccount> &states)
{
    for (const Sdp::ServiceStateInAccount &state : states)
        sendEvent(OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::ServicesExpired, state.id()));
}

void OrvSDPServiceController::notifyServicesLoaded()
{
    Q_EMIT servicesLoaded();
    postAfterServiceChangeEvents();
}

void OrvSDPServiceController::notifyServicesChanged()
{
    Q_EMIT servicesChanged();
    postAfterServiceChangeEvents();
}

void OrvSDPServiceController::postAfterServiceChangeEvents()
{
    d->discounts->postUpdatedEventsIfNessesary();
}

// ---------------------------------------------------------------------------
// Push commands

void OrvSDPServiceController::onSDPNotification(const QString &notification)
{
    const QUrlQuery query(QUrl(notification.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType"), QUrl::FullyDecoded) != QLatin1String("Control"))
        return;
    const QString name = query.queryItemValue(QStringLiteral("commandName"), QUrl::FullyDecoded);
    if (name == QLatin1String("reloadServices") || name == QLatin1String("servicesPromoUpdate")) {
        if (d->subscriptionInProgress)
            d->reloadPending = true;
        else
            QTimer::singleShot(0, this, &OrvSDPServiceController::reloadServiceStates);
    } else if (name == QLatin1String("reloadDeviceList")) {
        // A slot of the remote-devices part, asked for by name on the next turn.
        if (OrvSdpRemoteActions *remote = d->client ? d->client->remoteDevicesController() : nullptr)
            QMetaObject::invokeMethod(remote, "loadRemoteDevicesList", Qt::QueuedConnection);
    } else if (name == QLatin1String("updateServicePrice")) {
        bool idOk = false;
        bool priceOk = false;
        const int id = query.queryItemValue(QStringLiteral("serviceId"), QUrl::FullyDecoded).toInt(&idOk);
        const int price = query.queryItemValue(QStringLiteral("price"), QUrl::FullyDecoded).toInt(&priceOk);
        // An unreadable or negative price would make the service free.
        if (!idOk || !priceOk || price < 0) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Tag << "Ignored a price update without a valid service id or price";
            return;
        }
        updateServicePrice(id, price);
    }
}

void OrvSDPServiceController::updateServicePrice(int serviceId, int price)
{
    if (!d->services.contains(serviceId)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Tag << "Couldn't update service with id" << serviceId;
        return;
    }
    OrvDataStorageItem record = d->services.data(serviceId);
    record.insert("price", price);
    d->services.insert(record);
    d->dropPackageIndexes();
}

// ---------------------------------------------------------------------------
// The typed layer's view

QVector<int> OrvSDPServiceController::ServiceMatrixView::serviceIds(int serviceType) const
{
    return m_controller->serviceIds(Orv::SdpServiceType(serviceType));
}

QList<Sdp::ServiceInfo> OrvSDPServiceController::ServiceMatrixView::services(int serviceType) const
{
    return services(Orv::SdpService::typeString(Orv::SdpServiceType(serviceType)));
}

QList<Sdp::ServiceInfo> OrvSDPServiceController::ServiceMatrixView::services(const QString &serviceType) const
{
    QList<Sdp::ServiceInfo> result;
    if (serviceType.isEmpty())
        return result;
    for (const OrvDataStorageItem &record : m_controller->services(serviceType)) {
        Sdp::ServiceInfo info;
        info.id = record.valueAsInt("id", 0);
        info.type = record.valueAsString("type");
        result << info;
    }
    return result;
}

bool OrvSDPServiceController::ServiceMatrixView::hasAvailableDiscount(int serviceId) const
{
    return m_controller->hasAvailableDiscount(OrvId(qint64(serviceId)));
}

QString OrvSDPServiceController::ServiceMatrixView::availableDiscountIdForService(int serviceId) const
{
    return m_controller->availableDiscountIdForService(OrvId(qint64(serviceId)));
}

#include "moc_orvsdpservicecontroller.cpp"
