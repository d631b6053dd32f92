#ifndef SDPPURCHASEMODULE_H
#define SDPPURCHASEMODULE_H

#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvDataStorageItem;

namespace Orv {
class AsyncTaskResult;
}

namespace vesk {
class DomainEventBus;
}

namespace Sdp {

class BackendGateway;
class PriceList;
class PurchaseHistory;
class PurchaseModulePrivate;
class PurchaseRecord;
class PurchaseRecords;

// What a pre-order takes from the VOD link it was started from.
struct VodLinkInfo
{
    int mandatorySource = 0;
    // -1 when the link has no interface id.
    int interfaceId = -1;
};

// The account's purchase state (records and history) and the purchase
// operations that are neither subscriptions nor payments: pre-orders,
// their cancellation and the first play of a rented movie. Pre-order
// outcomes go out as PurchaseModuleEvent on the domain event bus.
class PurchaseModule : public QObject
{
    Q_OBJECT
public:
    // The gateway's client sends the commands and pushes the commands.
    explicit PurchaseModule(BackendGateway *gateway, vesk::DomainEventBus *bus = nullptr, QObject *parent = nullptr);
    ~PurchaseModule() override;

    // The module of the program: the last one constructed and not yet
    // destroyed; null before.
    static PurchaseModule *instance();

    PurchaseRecords *records() const;
    PurchaseHistory *history() const;
    Orv::AsyncTaskResult *load();
    // Takes ownership; marks the history dirty.
    void addRecord(PurchaseRecord *record);

    bool preorderContent(int contentId, const QString &contentName, const PriceList &priceList,
                         const VodLinkInfo &link = VodLinkInfo());
    bool cancelContentPreorder(int contentId, ContentType contentType);
    void registerFirstPlayIfNeeded(const OrvDataStorageItem &movie);

public Q_SLOTS:
    void processSdpCommand(const QString &command);

private:
    std::unique_ptr<PurchaseModulePrivate> d;
};

} // namespace Sdp

#endif // SDPPURCHASEMODULE_H
