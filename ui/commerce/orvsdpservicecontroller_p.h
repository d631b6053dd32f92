#ifndef ORVSDPSERVICECONTROLLER_P_H
#define ORVSDPSERVICECONTROLLER_P_H

#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sdpserviceexpirationtracker.h"
#include "commerce/sdpservicestateinaccountstorage.h"
#include "commerce/sdpstbfuncandnetworktypefilter.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "platform/typed/sdporvsdpplatformclient.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QQueue>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <memory>

class OrvSDPServiceDiscountController;
class OrvSDPServicePromotionController;

// The typed layer's view of the matrix.
class OrvSDPServiceController::ServiceMatrixView : public Sdp::OrvSdpPlatformClient::ServiceMatrix
{
public:
    explicit ServiceMatrixView(OrvSDPServiceController *controller) : m_controller(controller) { }

    QVector<int> serviceIds(int serviceType) const override;
    QList<Sdp::ServiceInfo> services(int serviceType) const override;
    QList<Sdp::ServiceInfo> services(const QString &serviceType) const override;
    bool hasAvailableDiscount(int serviceId) const override;
    QString availableDiscountIdForService(int serviceId) const override;

private:
    OrvSDPServiceController *m_controller;
};

class OrvSDPServiceControllerPrivate
{
public:
    explicit OrvSDPServiceControllerPrivate(OrvSDP *client);

    QPointer<OrvSDP> client;
    // Members in the order they are built.
    OrvDataStorage services;
    Sdp::ServiceManagment::ServiceStateInAccountStorage states;
    Sdp::ServiceManagment::ServiceExpirationTracker tracker;
    OrvDataStorage incompatible;
    OrvDataStorage exclusive;
    // Ids usable while the account is locked: those the offer marks, plus
    // the first bundle packages of the current states.
    QSet<OrvId> lockByOffer;
    QSet<OrvId> lockAccessible;
    QSet<OrvId> delayed;
    QQueue<OrvSDPServiceControllerEvent> posted;
    mutable int totalFee = -1;
    bool valid = false;
    bool subscriptionInProgress = false;
    bool reloadPending = false;
    bool initialLoad = false;
    QHash<QString, int> ppvPrices;
    Sdp::StbFuncAndNetworkTypeFilter deviceFilter;
    std::unique_ptr<OrvSDPServiceDiscountController> discounts;
    OrvSDPServicePromotionController *promotions = nullptr;
    std::unique_ptr<OrvSDPServiceController::ServiceMatrixView> matrixView;

    // services(type) with the positions of each "packageId" in it, built
    // on first use. Depends on the service records and the valid flag
    // only; every write of either drops it. Not used while a load runs.
    struct PackageIndex
    {
        QList<OrvDataStorageItem> records;
        QHash<int, QVector<int>> positions;
    };
    mutable QHash<QString, PackageIndex> packageIndexes;
    bool servicesLoading = false;
    void dropPackageIndexes() const { packageIndexes.clear(); }
    // Null while a load runs or for an empty type: then callers scan.
    const PackageIndex *packageIndex(const OrvSDPServiceController *controller, const QString &type) const;
    // The records of the index whose package is one of the ids, in its order.
    static QList<OrvDataStorageItem> recordsForPackages(const PackageIndex &index, const QVector<int> &packageIds);

    OrvDataStorageLoader *servicesLoader = nullptr;
    std::unique_ptr<OrvDataStorageLoader> incompatibleLoader;
    std::unique_ptr<OrvDataStorageLoader> exclusiveLoader;
};

#endif // ORVSDPSERVICECONTROLLER_P_H
