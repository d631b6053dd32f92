#ifndef ZU_STBDEACTIVATION_H
#define ZU_STBDEACTIVATION_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"

#include <functional>

class OrvSDP;

namespace Sdp {
class BackendGateway;
class PurchaseRecords;
}

namespace Zu {

// Removes this box from the subscriber's account: the current profile's PIN
// (through the one PIN check, with its attempt limit and lock-out), then a
// warning naming what is lost, then the request. Success resets the box's
// settings and stops the remote control. GUI thread only.
class StbDeactivation : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    // Makes the earlier-account authorization that keeps the purchases, as
    // a child of the parent; it emits success() when the box is bound. Null
    // when none can be made: the warning then offers no move.
    using PurchaseMoverMaker = std::function<OperationBase *(OrvSDP *client, QObject *parent)>;
    static void setPurchaseMoverMaker(const PurchaseMoverMaker &maker);

    explicit StbDeactivation(QObject *parent = nullptr);
    // None is owned; any may be null (no gateway: nothing is sent).
    StbDeactivation(OrvSDP *client, Sdp::BackendGateway *gateway, Sdp::PurchaseRecords *records,
                    QObject *parent = nullptr);
    ~StbDeactivation() override;

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

private Q_SLOTS:
    void askConfirmation();
    void movePurchases();
    void deactivate();

private:
    OrvSDP *m_sdp;
    Sdp::BackendGateway *m_gateway;
    Sdp::PurchaseRecords *m_purchaseRecords;
};

} // namespace Zu

#endif // ZU_STBDEACTIVATION_H
