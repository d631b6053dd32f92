#ifndef ZU_VODPURCHASEBYCARD_H
#define ZU_VODPURCHASEBYCARD_H

#include "operations/vodpurchasebycardbase.h"

namespace Zu {

// Asks the user to confirm the card payment, pays, registers the purchase
// and offers to play the content.
class VodPurchaseByCard : public VodPurchaseByCardBase
{
    Q_OBJECT
public:
    explicit VodPurchaseByCard(ApplicationContext *context, QObject *parent = nullptr);

    void run() override;

    // The first and last four characters of the number around " **** **** ".
    static QString maskedCardNumber(const QString &number);

public Q_SLOTS:
    void playVod();

protected:
    void onCardPaymentStatus() override;
    void onPurchaseRegistered(bool done) override;

private:
    void notifyMoviePurchased();
};

} // namespace Zu

#endif // ZU_VODPURCHASEBYCARD_H
