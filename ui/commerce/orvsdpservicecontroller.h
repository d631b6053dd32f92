#ifndef ORVSDPSERVICECONTROLLER_H
#define ORVSDPSERVICECONTROLLER_H

#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpservicestateinaccount.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class OrvDataStorage;
class OrvSDP;
class OrvSDPServiceControllerPrivate;
class OrvSDPServiceDiscountController;
class OrvSDPServicePromotionController;

namespace Orv {
class BonusOption;
class ServiceFilter;
} // namespace Orv

namespace Sdp {
class ProductOfferService;
class StbFuncAndNetworkTypeFilter;
namespace ServiceManagment {
class ServiceExpirationTracker;
class ServiceStateInAccountStorage;
} // namespace ServiceManagment
} // namespace Sdp

// The account's service matrix: every service of the device's product
// offer, the relations between channel packages, and through the account
// state storage which of them the account has. The one place where the
// subscription state of a service changes; every change is announced by a
// typed changeEvent(), delivered one per event-loop turn in order.
//
// One per platform client, on the GUI thread. Requests that change the
// account block in the client's synchronous exchange (a nested event loop).
class OrvSDPServiceController : public OrvSdpServiceControl
{
    Q_OBJECT
public:
    // The time kinds of a playback-management service.
    enum PlaybackServiceTime {
        Time24Hours = 0,
        Time48Hours = 1,
        TimeDefault = 2
    };

    // The client is not owned and must outlive the controller.
    explicit OrvSDPServiceController(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSDPServiceController() override;

    // Loading.
    void loadServices() override;
    void createSchema();
    void createIndexes();
    // Loads the incompatibility and exclusivity lists, waiting up to
    // 50000 ms for each.
    void loadMatrix();
    bool isReady() const override;
    void setValid(bool valid);
    Sdp::StbFuncAndNetworkTypeFilter *stbFuncAndNetworkTypeFilter() const;
    Sdp::ServiceManagment::ServiceStateInAccountStorage *serviceStateStorage() const;
    Sdp::ServiceManagment::ServiceExpirationTracker *expirationTracker() const;
    OrvSDPServiceDiscountController *discountController() const;
    OrvSDPServicePromotionController *promotionController() const;
    OrvDataStorage *serviceStorage() const;
    Sdp::ServiceStateInAccount serviceState(OrvId serviceId) const;
    void addServiceState(const Sdp::ServiceStateInAccount &state);
    void addProductOfferService(const Sdp::ProductOfferService &service);
    int productOffersVersion() const override;
    int lastErrorCode() const override;
    QString lastErrorString() const override;
    bool isServiceType(const QString &text) const override;
    // The same test as isServiceType(), for callers without a controller.
    static bool isServiceTypeName(const QString &text);
    void filterByDeviceIfEnabled(OrvDataStorage *storage) const override;
    // The typed layer's view of the matrix; owned by the controller.
    class ServiceMatrixView;
    Sdp::OrvSdpPlatformClient::ServiceMatrix *serviceMatrix() const;

    // Events.
    void sendEvent(const OrvSDPServiceControllerEvent &event);
    static OrvSDPServiceControllerEvent generateTypedSubscriptionEvent(const Orv::SdpService &service, bool subscribed);
    // A "price" change pushed by the platform; no event.
    void updateServicePrice(int serviceId, int price);

    // Subscriptions. Each blocks until the platform answered; true only on
    // answer code 0. The error text, when given, receives the answer's
    // message.
    bool subscribe(OrvId serviceId, QString *error) override;
    bool subscribe(OrvId serviceId, const Orv::BonusOption &option, QString *error);
    bool subscribeByCard(const Orv::SdpService &service, const QString &orderId);
    bool subscribeByUniteller(OrvId serviceId, OrvId orderId, QString *error);
    bool unSubscribe(OrvId serviceId, QString *error) override;
    bool setAutoPaymentEnabled(int serviceId, bool enabled);
    // Local only: sets the flag and sends AutoProlongationChanged.
    void setAutoProlongation(int serviceId, bool enabled);
    bool hasDelayedRequestForId(OrvId serviceId) const override;
    bool hasDelayedSubscriptionForAnyOf(const QVector<int> &ids) const;
    void reflectOperationResult(OrvId serviceId, bool subscribed);
    void removeFromActiveServices(OrvId serviceId) override;
    void setSubscribeStateToService(const Orv::SdpService &service, bool subscribed);
    void setSubscribeStateToServices(const QList<Orv::SdpService> &services, bool subscribed);
    void setSubscribeStateToServices(const QVector<int> &ids, bool subscribed);

    // Lookups.
    OrvDataStorageItem serviceById(OrvId serviceId) const;
    OrvDataStorageItem service(int serviceId) const override;
    QList<OrvDataStorageItem> servicesByIds(const QVector<int> &ids) const override;
    static OrvId serviceId(const OrvDataStorageItem &service);
    static int durationForService(const OrvDataStorageItem &service);
    bool isActive(const OrvDataStorageItem &service) const override;
    bool isActive(OrvId serviceId) const override;
    static bool isSubscribeActionAvailable(const OrvDataStorageItem &service);
    Orv::SdpService serviceByExternalId(const QString &externalId) const;
    Orv::SdpService activeServiceByExternalId(const QString &externalId) const;
    OrvDataStorageItem firstActive(const QList<OrvDataStorageItem> &services) const;
    bool containsActive(const QList<OrvDataStorageItem> &services) const;
    QList<Orv::SdpService> selectActive(const QList<Orv::SdpService> &services) const;
    OrvDataStorageItem serviceStateItem(int serviceId) const override;
    QList<OrvDataStorageItem> allServiceStateItems() const override;
    QDateTime activeEndTime(OrvId serviceId) const override;

    // Lists by type; "sorted" lists go by "sortOrder".
    QList<OrvDataStorageItem> services(const QString &type) const override;
    QList<Orv::SdpService> services(Orv::SdpServiceType type) const;
    QList<Orv::SdpService> services(const QList<Orv::SdpServiceType> &types) const;
    QVector<int> serviceIds(Orv::SdpServiceType type) const;
    QVector<int> serviceIds(const QList<Orv::SdpServiceType> &types) const;
    QList<OrvDataStorageItem> activeServices(const QString &type, bool displayableOnly) const override;
    QList<OrvDataStorageItem> displayableServices(const QString &type) const override;
    QList<Orv::SdpService> displayableServices(Orv::SdpServiceType type) const;
    QList<OrvDataStorageItem> displayableServices(const Orv::ServiceFilter &filter) const;
    QList<OrvDataStorageItem> loadableServices(const QString &type) const override;
    QList<OrvDataStorageItem> specialOffers(bool active) const;
    bool hasKaraokePackages() const;
    bool hasActiveFileQuotaForBonuses() const override;
    QList<Orv::SdpService> servicesOfferedForAutoPayments() const;
    QList<Orv::SdpService> servicesWithEnabledAutoPayments() const;
    QList<Orv::SdpService> servicesWhichRequireResubscription() const;
    QList<OrvDataStorageItem> vodAbonementsByLabel(const QString &label) const override;
    QList<OrvDataStorageItem> abonementsDenyingReplay() const override;
    QList<OrvDataStorageItem> abonementsForPackages(const QVector<int> &packageIds, const QString &type) const;
    // Answered from an index of services(type) by "packageId"; the same
    // lists as the scans of the base class.
    QList<OrvDataStorageItem> displayableServicesForPackages(const QString &type, const QVector<int> &packageIds) const override;
    QList<OrvDataStorageItem> activeServicesForPackages(const QString &type, const QVector<int> &packageIds) const override;
    QSet<int> hiddenVodPackageIds() const override;

    // Relations.
    QList<OrvDataStorageItem> childrenForService(int serviceId) const override;
    QList<OrvDataStorageItem> parentsAvailForSubscription(const Orv::SdpService &service) const;
    QList<OrvDataStorageItem> selectServicesOrParentsAvailForSubscription(const QList<OrvDataStorageItem> &services) const;
    QList<OrvDataStorageItem> selectServicesOrParentsAvailForSubscription(const QVector<int> &ids) const override;
    QList<OrvDataStorageItem> servicesByRequiredId(OrvId serviceId) const;
    QList<OrvDataStorageItem> activeServicesWhichHaveRequired(OrvId serviceId) const;
    // The required services the account has none of; empty when one of
    // them is active.
    QList<Orv::SdpService> requiredServicesFor(const Orv::SdpService &service) const;
    bool hasRequiredServices(const Orv::SdpService &service) const;
    static QVector<int> incompatibleServiceIds(int packageId, const OrvDataStorage &relations);
    QList<OrvDataStorageItem> activeIncompatibleServices(int packageId, const OrvDataStorage &relations) const;
    QList<OrvDataStorageItem> activeIncompatibleServices(int packageId) const;
    QList<OrvDataStorageItem> activeExclusiveServices(int packageId) const;
    bool serviceExclusiveToActiveServices(int packageId) const;
    OrvDataStorage *incompatibilityStorage() const;
    OrvDataStorage *exclusivityStorage() const;

    // Lock and playback management.
    QSet<OrvId> accessableByLockServices() const override;
    void addFirstNSubscribedTvPackagesToUnblocked();
    Orv::SdpService checkPlaybackManagementService(PlaybackServiceTime kind) const;
    Orv::SdpService playbackManagementService(PlaybackServiceTime kind) const;
    static void sort(QList<OrvDataStorageItem> *services);

    // Prices in kopecks; -1 is no price.
    int priceForService(const OrvDataStorageItem &service, bool asSubscribed) const;
    int priceForService(const OrvDataStorageItem &service) const;
    int priceForService(OrvId serviceId) const override;
    int bundlePriceForService(const OrvDataStorageItem &service, int position) const;
    OrvDataStorageItem minPriceService(const QList<OrvDataStorageItem> &services) const override;
    int totalSubscriptionFeeForActiveServices() const;
    QList<Sdp::ServiceStateInAccount> activeServicesForBundleGroup(const QString &group) const;
    void reExtractPriceFromAllPPVServices();
    void extractPriceFromPPVService(const OrvDataStorageItem &service);
    bool isPriceAvailableForPpvProgram(const QString &externalId) const override;
    int priceForPpvProgram(const QString &externalId) const override;
    int ppvPackageIdForPrice(const QString &externalId) const override;
    bool isProgramAvailableInPpvAbonement(const QString &externalId) const override;
    QString displayableName(const OrvDataStorageItem &service) const override;
    QString displayableDescription(const OrvDataStorageItem &service) const override;
    bool hasAvailableDiscount(OrvId serviceId) const override;
    bool hasActiveDiscount(OrvId serviceId) const override;
    bool hasActivePromotion(OrvId serviceId) const override;
    QString availableDiscountIdForService(OrvId serviceId) const override;
    OrvDataStorageItem activeDiscountForService(int serviceId) const override;

public Q_SLOTS:
    void reloadServiceStates();
    void onSDPNotification(const QString &notification) override;
    void executePostedEvents();
    void onPoServicesDataLoaded();
    void onServiceStatesLoaded(bool success);
    void postEvent();
    void postAfterServiceChangeEvents();
    void sendEventServiceExpired(const QList<Sdp::ServiceStateInAccount> &states);

private:
    friend class OrvSDPServiceControllerPrivate;
    void notifyServicesLoaded();
    void notifyServicesChanged();
    void afterServicesUpdateValidation();
    bool executeAndProcessSubscription(const QString &request, OrvId serviceId, QString *error);
    bool processSubscription(OrvId serviceId, bool subscribing, int code);
    void finishRequest();

    std::unique_ptr<OrvSDPServiceControllerPrivate> d;
};

#endif // ORVSDPSERVICECONTROLLER_H
