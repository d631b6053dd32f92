#include "commerce/sdpservicestateinaccountstorage.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpproductofferservice.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

#include <algorithm>

namespace Sdp {
namespace ServiceManagment {

class ServiceStateInAccountStoragePrivate
{
public:
    QPointer<OrvSDP> client;
    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;
    // Set when the request could not even be sent.
    bool sendFailed = false;

    QList<ServiceStateInAccount> states(const QList<OrvDataStorageItem> &records) const
    {
        QList<ServiceStateInAccount> result;
        result.reserve(records.size());
        for (const OrvDataStorageItem &record : records)
            result << ServiceStateInAccount(record);
        return result;
    }

    static void sortByStart(QList<OrvDataStorageItem> *records)
    {
        std::stable_sort(records->begin(), records->end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
            return a.valueAsUInt("startDate", 0) < b.valueAsUInt("startDate", 0);
        });
    }
};

ServiceStateInAccountStorage::ServiceStateInAccountStorage(OrvSDP *client) : d(new ServiceStateInAccountStoragePrivate)
{
    d->client = client;
    d->loader = new OrvDataStorageLoader(&d->storage);
    d->loader->setParent(this);
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &ServiceStateInAccountStorage::onLoaded);
}

ServiceStateInAccountStorage::~ServiceStateInAccountStorage()
{
    delete d->loader;
    d->loader = nullptr;
}

void ServiceStateInAccountStorage::createSchema()
{
    d->storage.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("id : int"), QStringLiteral("name"), QStringLiteral("price : int"), QStringLiteral("description"),
         QStringLiteral("endDate : uint"), QStringLiteral("type"), QStringLiteral("serviceState : int"),
         QStringLiteral("startDate : uint"), QStringLiteral("isPromoService : bool"), QStringLiteral("notifyThreshold : int"),
         QStringLiteral("notifyTimeout : int"), QStringLiteral("notifyText"), QStringLiteral("isAutoProlongation : bool"),
         QStringLiteral("bonusId : int"), QStringLiteral("autopaymentsEnabled : bool"),
         QStringLiteral("autopaymentsAvail : bool"), QStringLiteral("subscribedViaParentId : int")}));
    d->storage.setPrimaryKey("id");
    d->storage.createSortingIndexForKey("startDate");
}

OrvDataStorage *ServiceStateInAccountStorage::storage() const
{
    return &d->storage;
}

void ServiceStateInAccountStorage::reload()
{
    d->loader->setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    reloadServiceStates(d->loader);
}

void ServiceStateInAccountStorage::reloadServiceStates(OrvDataStorageLoader *loader)
{
    QNetworkReply *reply = nullptr;
    if (d->client) {
        const OrvSDPAccount &account = d->client->account();
        reply = d->client->execService(OrvSDPAPI::fillRequest(
            QStringLiteral("ServiceAccount/list_services?locationId=%1&serviceAccountNumber=%2"),
            {account.locationId, account.serviceAccountNumber}));
    }
    if (!reply) {
        // Reported like a failed answer, from the event loop as a load is.
        d->sendFailed = true;
        QTimer::singleShot(0, this, &ServiceStateInAccountStorage::onLoaded);
        return;
    }
    d->sendFailed = false;
    loader->loadFromReply(reply);
}

void ServiceStateInAccountStorage::onLoaded()
{
    const int code = d->sendFailed ? -1 : d->loader->sdpAnswerCode();
    d->sendFailed = false;
    if (code != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "void Sdp::ServiceManagment::ServiceStateInAccountStorage::onLoaded()"
            << "List Active Services failed, code: " << code << "message: "
            << QStringLiteral("\"%1\"").arg(d->loader->sdpAnswerMessage());
    }
    Q_EMIT loaded(code == 0);
}

QList<ServiceStateInAccount> ServiceStateInAccountStorage::allServiceStates() const
{
    return d->states(d->storage.selectData());
}

ServiceStateInAccount ServiceStateInAccountStorage::serviceState(int serviceId) const
{
    if (!d->storage.contains(serviceId))
        return ServiceStateInAccount();
    return ServiceStateInAccount(d->storage.data(serviceId));
}

QList<ServiceStateInAccount> ServiceStateInAccountStorage::statesForServices(const QList<OrvDataStorageItem> &services) const
{
    QList<OrvDataStorageItem> records;
    for (const OrvDataStorageItem &service : services) {
        const int id = service.valueAsInt("id", 0);
        if (d->storage.contains(id))
            records << d->storage.data(id);
    }
    ServiceStateInAccountStoragePrivate::sortByStart(&records);
    return d->states(records);
}

QList<ServiceStateInAccount> ServiceStateInAccountStorage::subscribedTvPackages() const
{
    QList<OrvDataStorageItem> records;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const OrvDataStorageItem record = *it;
        if (record.valueAsString("type") == QLatin1String("CHANNELPACKAGE")
            && record.valueAsInt("serviceState", 0) == ServiceStateInAccount::Subscribed)
            records << record;
    }
    ServiceStateInAccountStoragePrivate::sortByStart(&records);
    return d->states(records);
}

QList<ServiceStateInAccount> ServiceStateInAccountStorage::allActiveButExpired() const
{
    QList<ServiceStateInAccount> result;
    for (const ServiceStateInAccount &state : allServiceStates()) {
        if (state.state() == ServiceStateInAccount::Subscribed && state.isEndTimeExpired())
            result << state;
    }
    return result;
}

unsigned int ServiceStateInAccountStorage::nearestServiceExpirationTime() const
{
    return nearestServiceExpirationTime(orv_currentSecsSinceEpoch());
}

unsigned int ServiceStateInAccountStorage::nearestServiceExpirationTime(qint64 now) const
{
    unsigned int nearest = 0;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const ServiceStateInAccount state(*it);
        if (state.state() != ServiceStateInAccount::Subscribed)
            continue;
        const unsigned int end = state.activeEndTime_t();
        if (qint64(end) > now && (nearest == 0 || end < nearest))
            nearest = end;
    }
    return nearest;
}

void ServiceStateInAccountStorage::addServiceState(const ServiceStateInAccount &state)
{
    if (state.isValid())
        d->storage.insert(state.item());
}

void ServiceStateInAccountStorage::setServiceStateTo(const Orv::SdpService &service, bool subscribed)
{
    OrvDataStorageItem record = d->storage.contains(service.id()) ? d->storage.data(service.id())
                                                                   : createServiceStateFromPoService(service.productOfferService());
    if (subscribed) {
        const unsigned int now = unsigned(orv_currentSecsSinceEpoch());
        record.insert("startDate", now);
        if ((service.hasDuration() && service.isAbonement()) || service.hasDailyPriceList())
            record.insert("endDate", unsigned(qint64(now) + service.duration()));
    } else if (record.valueAsBool("autopaymentsEnabled")) {
        record.insert("autopaymentsEnabled", false);
    }
    record.insert("serviceState", subscribed ? int(ServiceStateInAccount::Subscribed) : int(ServiceStateInAccount::NotSubscribed));
    d->storage.insert(record);
}

bool ServiceStateInAccountStorage::setFlag(int serviceId, const char *field, bool value, const char *function)
{
    if (!d->storage.contains(serviceId)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << function << "no state for service" << serviceId;
        return false;
    }
    OrvDataStorageItem record = d->storage.data(serviceId);
    record.insert(field, value);
    d->storage.insert(record);
    return true;
}

void ServiceStateInAccountStorage::setAutoPaymentEnabledInServiceState(int serviceId, bool enabled)
{
    setFlag(serviceId, "autopaymentsEnabled", enabled, "setAutoPaymentEnabledInServiceState");
}

void ServiceStateInAccountStorage::setAutoPaymentAvailAndEnabledInServiceState(int serviceId, bool value)
{
    if (setFlag(serviceId, "autopaymentsAvail", value, "setAutoPaymentAvailAndEnabledInServiceState"))
        setFlag(serviceId, "autopaymentsEnabled", value, "setAutoPaymentAvailAndEnabledInServiceState");
}

void ServiceStateInAccountStorage::setAutoProlongationInServiceState(int serviceId, bool value)
{
    setFlag(serviceId, "isAutoProlongation", value, "setAutoProlongationInServiceState");
}

OrvDataStorageItem ServiceStateInAccountStorage::createServiceStateFromPoService(const ProductOfferService &service) const
{
    OrvDataStorageItem record(&d->storage);
    record.insert("id", service.id());
    record.insert("name", service.name());
    record.insert("type", service.type());
    record.insert("endDate", service.publishEndTime_t());
    record.insert("description", service.description());
    return record;
}

} // namespace ServiceManagment
} // namespace Sdp

#include "moc_sdpservicestateinaccountstorage.cpp"
