#ifndef SDPPURCHASEMODULE_H
#define SDPPURCHASEMODULE_H

#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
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

// What became of a money-moving request at the purchase gate.
enum PurchaseResult {
    // The platform answered 0, or "already bought" where that counts.
    PurchaseBought,
    // The platform answered another code: nothing is recorded.
    PurchaseRefused,
    // No platform code came (time-out, reset, HTTP error, unreadable): the
    // platform may have charged. Nothing is recorded; the records reload.
    PurchaseUnsettled,
    // Another purchase waits for its answer: nothing was sent.
    PurchaseBusy,
    // An unsettled purchase of the same content is being checked: nothing
    // was sent.
    PurchaseBeingChecked
};

// A money-moving request, as the purchase gate sends it.
struct GatedPurchase
{
    int contentId = -1;
    ContentType contentType = ContentMovie;
    // A pre-order: the records list it as a pre-order, not as a right.
    bool preorder = false;
    // Whether the platform's "already bought" answer (12) counts as bought.
    bool alreadyBoughtCounts = false;
    // Sends the request; returns the platform's answer code, -1 when none
    // came.
    std::function<int()> send;
    // Called when the records, reloaded after an unsettled answer, list the
    // content: announces it as bought (the records hold it already).
    std::function<void()> announceListed;
};

// The account's purchase state (records and history) and the purchase
// operations that are neither subscriptions nor payments: pre-orders,
// their cancellation and the first play of a rented movie. Pre-order
// outcomes go out as PurchaseModuleEvent on the domain event bus.
//
// Every money-moving request passes the module's purchase gate: one at a
// time (the synchronous exchange waits in an event loop, in which a second
// key press may start another), and none for content whose earlier request
// got no answer until a reload of the records tells whether the platform
// took it.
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

    // Sends the request unless another one waits or the content is being
    // checked; classifies the answer. GUI thread only.
    PurchaseResult passGate(const GatedPurchase &purchase);
    // Holds the gate over a purchase of several steps (a card order up to
    // its registration): a token, or 0 when the gate refused (see
    // isPurchaseWaiting(), isPurchaseBeingChecked()).
    quint64 holdGate(int contentId, ContentType contentType);
    // Ends a hold; other tokens are ignored.
    void releaseGate(quint64 token);
    // Whether a purchase waits for its answer now.
    bool isPurchaseWaiting() const;
    // Whether an unsettled purchase of the content waits for the records.
    bool isPurchaseBeingChecked(int contentId, ContentType contentType) const;

public Q_SLOTS:
    void processSdpCommand(const QString &command);

private:
    std::unique_ptr<PurchaseModulePrivate> d;
};

} // namespace Sdp

#endif // SDPPURCHASEMODULE_H
