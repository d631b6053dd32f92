// The requests that change what the account has, and their local effect.

#include "commerce/orvsdpservicecontroller.h"

#include "commerce/orvsdpservicecontroller_p.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemodule.h"

#include <QtCore/QTimer>

namespace {
// Answer codes read as done besides 0, and the delayed request.
const int DoneAlreadyCode = 15;
const int DoneOtherwiseCode = 16;
const int DelayedCode = 2;

QString serviceIdText(OrvId id)
{
    return QString::number(id.value());
}
} // namespace

bool OrvSDPServiceController::subscribe(OrvId serviceId, QString *error)
{
    const QString account = d->client ? d->client->account().serviceAccountNumber : QString();
    return executeAndProcessSubscription(
        OrvSDPAPI::fillRequest(QStringLiteral("ServiceAccount/subscribe_on?serviceSpecId=%1&serviceAccountNumber=%2"),
                               {serviceIdText(serviceId), account}),
        serviceId, error);
}

bool OrvSDPServiceController::subscribe(OrvId serviceId, const Orv::BonusOption &option, QString *error)
{
    const QString account = d->client ? d->client->account().serviceAccountNumber : QString();
    return executeAndProcessSubscription(OrvSDPAPI::ServicesAccount::subscribeByBonus(serviceIdText(serviceId), account, option),
                                         serviceId, error);
}

bool OrvSDPServiceController::subscribeByCard(const Orv::SdpService &service, const QString &orderId)
{
    const bool periodic = service.requiresPeriodicPayments();
    const OrvId id(qint64(service.id()));
    const bool result =
        executeAndProcessSubscription(OrvSDPAPI::ServicesAccount::subscribeByCard(service.id(), orderId, periodic), id, nullptr);
    if (result && periodic)
        d->states.setAutoPaymentAvailAndEnabledInServiceState(service.id(), true);
    return result;
}

bool OrvSDPServiceController::subscribeByUniteller(OrvId serviceId, OrvId orderId, QString *error)
{
    const QString account = d->client ? d->client->account().serviceAccountNumber : QString();
    return executeAndProcessSubscription(
        OrvSDPAPI::ServicesAccount::subscribeByUniteller(serviceIdText(serviceId), account, serviceIdText(orderId)), serviceId,
        error);
}

bool OrvSDPServiceController::executeAndProcessSubscription(const QString &request, OrvId serviceId, QString *error)
{
    d->subscriptionInProgress = true;
    const bool sent = d->client && d->client->execCommand(request);
    if (error)
        *error = d->client ? d->client->lastError().message : QString();
    const bool processed = processSubscription(serviceId, true, d->client ? d->client->lastErrorCode() : -1);
    finishRequest();
    if (processed && sent) {
        if (Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance()) {
            if (Sdp::PurchaseHistory *history = purchases->history())
                history->markDirty();
        }
    }
    return processed && sent;
}

bool OrvSDPServiceController::unSubscribe(OrvId serviceId, QString *error)
{
    d->subscriptionInProgress = true;
    const QString account = d->client ? d->client->account().serviceAccountNumber : QString();
    const bool sent = d->client
                      && d->client->execCommand(OrvSDPAPI::fillRequest(
                          QStringLiteral("ServiceAccount/subscribe_off?serviceSpecId=%1&serviceAccountNumber=%2"),
                          {serviceIdText(serviceId), account}));
    if (error)
        *error = d->client ? d->client->lastError().message : QString();
    const bool processed = processSubscription(serviceId, false, d->client ? d->client->lastErrorCode() : -1);
    finishRequest();
    return processed && sent;
}

void OrvSDPServiceController::finishRequest()
{
    d->subscriptionInProgress = false;
    if (d->reloadPending) {
        d->reloadPending = false;
        QTimer::singleShot(0, this, &OrvSDPServiceController::reloadServiceStates);
    }
}

bool OrvSDPServiceController::processSubscription(OrvId serviceId, bool subscribing, int code)
{
    if (code == 0 || code == DoneAlreadyCode || code == DoneOtherwiseCode) {
        if (subscribing) {
            for (const OrvDataStorageItem &exclusive : activeExclusiveServices(int(serviceId.value())))
                removeFromActiveServices(this->serviceId(exclusive));
        }
        reflectOperationResult(serviceId, subscribing);
        sendEvent(OrvSDPServiceControllerEvent(subscribing ? OrvSDPServiceControllerEvent::SubscriptionSucceeded
                                                           : OrvSDPServiceControllerEvent::UnsubscriptionSucceeded,
                                               int(serviceId.value())));
        return true;
    }
    if (code == DelayedCode) {
        d->delayed.insert(serviceId);
        sendEvent(OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::SubscriptionRequestAccepted, int(serviceId.value())));
        return false;
    }
    sendEvent(OrvSDPServiceControllerEvent(subscribing ? OrvSDPServiceControllerEvent::SubscriptionFailed
                                                       : OrvSDPServiceControllerEvent::UnsubscriptionFailed,
                                           int(serviceId.value())));
    return false;
}

void OrvSDPServiceController::reflectOperationResult(OrvId serviceId, bool subscribed)
{
    d->totalFee = -1;
    const Orv::SdpService service(serviceById(serviceId));
    setSubscribeStateToService(service, subscribed);
    setSubscribeStateToServices(service.dependentIds(), subscribed);
}

void OrvSDPServiceController::removeFromActiveServices(OrvId serviceId)
{
    reflectOperationResult(serviceId, false);
}

void OrvSDPServiceController::setSubscribeStateToService(const Orv::SdpService &service, bool subscribed)
{
    // An id the storage does not hold has nothing to record.
    if (!service.isValid() || service.isActive() == subscribed)
        return;
    d->states.setServiceStateTo(service, subscribed);
    sendEvent(generateTypedSubscriptionEvent(service, subscribed));
}

void OrvSDPServiceController::setSubscribeStateToServices(const QList<Orv::SdpService> &services, bool subscribed)
{
    for (const Orv::SdpService &service : services)
        setSubscribeStateToService(service, subscribed);
}

void OrvSDPServiceController::setSubscribeStateToServices(const QVector<int> &ids, bool subscribed)
{
    for (int id : ids)
        setSubscribeStateToService(Orv::SdpService(serviceById(OrvId(qint64(id)))), subscribed);
}

bool OrvSDPServiceController::setAutoPaymentEnabled(int serviceId, bool enabled)
{
    const bool sent = d->client && d->client->execCommand(OrvSDPAPI::ServicesAccount::setAutoPaymentEnabled(serviceId, enabled));
    if (sent)
        d->states.setAutoPaymentEnabledInServiceState(serviceId, enabled);
    return sent;
}

void OrvSDPServiceController::setAutoProlongation(int serviceId, bool enabled)
{
    d->states.setAutoProlongationInServiceState(serviceId, enabled);
    sendEvent(OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::AutoProlongation, serviceId));
}

bool OrvSDPServiceController::hasDelayedRequestForId(OrvId serviceId) const
{
    return d->delayed.contains(serviceId);
}

bool OrvSDPServiceController::hasDelayedSubscriptionForAnyOf(const QVector<int> &ids) const
{
    for (const OrvDataStorageItem &record : selectServicesOrParentsAvailForSubscription(ids)) {
        if (hasDelayedRequestForId(serviceId(record)))
            return true;
    }
    return false;
}
