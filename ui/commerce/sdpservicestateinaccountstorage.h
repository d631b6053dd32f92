#ifndef SDPSERVICESTATEINACCOUNTSTORAGE_H
#define SDPSERVICESTATEINACCOUNTSTORAGE_H

#include "platform/typed/sdpservicestateinaccount.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvDataStorage;
class OrvDataStorageLoader;
class OrvSDP;

namespace Orv {
class SdpService;
}

namespace Sdp {
class ProductOfferService;

namespace ServiceManagment {

class ServiceStateInAccountStoragePrivate;

// The states of the services on the subscriber's account, loaded from the
// platform by service id, and the local changes made after subscriptions.
class ServiceStateInAccountStorage : public QObject
{
    Q_OBJECT
public:
    // The client is not owned; it sends the request and names the account.
    explicit ServiceStateInAccountStorage(OrvSDP *client);
    ~ServiceStateInAccountStorage() override;

    void createSchema();
    OrvDataStorage *storage() const;
    // Empties the storage and refills it from the platform; loaded() tells
    // the end.
    void reload();
    void reloadServiceStates(OrvDataStorageLoader *loader);

    QList<ServiceStateInAccount> allServiceStates() const;
    // An empty state when the service has none.
    ServiceStateInAccount serviceState(int serviceId) const;
    // The states of the given service records, by start date.
    QList<ServiceStateInAccount> statesForServices(const QList<OrvDataStorageItem> &services) const;
    // Subscribed channel packages, by start date.
    QList<ServiceStateInAccount> subscribedTvPackages() const;
    QList<ServiceStateInAccount> allActiveButExpired() const;
    // The nearest end of a subscribed service after now (seconds since
    // 1970); 0 when none.
    unsigned int nearestServiceExpirationTime() const;
    unsigned int nearestServiceExpirationTime(qint64 now) const;

    void addServiceState(const ServiceStateInAccount &state);
    void setServiceStateTo(const Orv::SdpService &service, bool subscribed);
    // Each ignores, with a warning, a service without a state record.
    void setAutoPaymentEnabledInServiceState(int serviceId, bool enabled);
    void setAutoPaymentAvailAndEnabledInServiceState(int serviceId, bool value);
    void setAutoProlongationInServiceState(int serviceId, bool value);
    OrvDataStorageItem createServiceStateFromPoService(const ProductOfferService &service) const;

Q_SIGNALS:
    void loaded(bool success);

private Q_SLOTS:
    void onLoaded();

private:
    bool setFlag(int serviceId, const char *field, bool value, const char *function);

    std::unique_ptr<ServiceStateInAccountStoragePrivate> d;
};

} // namespace ServiceManagment
} // namespace Sdp

#endif // SDPSERVICESTATEINACCOUNTSTORAGE_H
