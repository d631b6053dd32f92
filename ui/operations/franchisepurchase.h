#ifndef ZU_FRANCHISEPURCHASE_H
#define ZU_FRANCHISEPURCHASE_H

#include "operations/vodpurchasebase.h"
#include "platform/typed/sdpfranchise.h"

namespace Sdp {
class FranchiseModule;
}

namespace Zu {

// Rents or buys a franchise (movies sold together) after the user's
// confirmation; success() follows a purchase the platform accepted. A
// franchise is never paid by card.
class FranchisePurchase : public VodPurchaseBase
{
    Q_OBJECT
public:
    static const char AskConfirmationNotificationId[];

    explicit FranchisePurchase(const Orv::PurchaseOption &option, QObject *parent = nullptr);

    void run() override;

public Q_SLOTS:
    // Never offered for a franchise: does nothing.
    void startPurchaseByCard() override;
    void purchaseFranchise();

private:
    void askConfirmation();

    Sdp::FranchiseModule *m_franchiseModule = nullptr;
    Sdp::Franchise m_franchise;
};

} // namespace Zu

#endif // ZU_FRANCHISEPURCHASE_H
