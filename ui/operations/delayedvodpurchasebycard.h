#ifndef ZU_DELAYEDVODPURCHASEBYCARD_H
#define ZU_DELAYEDVODPURCHASEBYCARD_H

#include "operations/vodpurchasebycardbase.h"

namespace Zu {

// Plays the movie's free preview first and charges the card only when the
// preview ends with the user's consent; the movie plays on when the
// purchase succeeds and is stopped when it fails.
class DelayedVodPurchaseByCard : public VodPurchaseByCardBase
{
    Q_OBJECT
public:
    explicit DelayedVodPurchaseByCard(ApplicationContext *context, QObject *parent = nullptr);

    void run() override;

public Q_SLOTS:
    void onPreviewFinished(bool success, int movieId);

protected:
    void onCardPaymentStatus() override;
    void onPurchaseRegistered(bool done) override;
    void onPurchaseAbandoned() override;
};

} // namespace Zu

#endif // ZU_DELAYEDVODPURCHASEBYCARD_H
