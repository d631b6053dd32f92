#ifndef SBERBANKCARDPERSISTENTER_H
#define SBERBANKCARDPERSISTENTER_H

#include "commerce/sberbankbankcardinfo.h"

#include <QtCore/QObject>

namespace Sberbank {

class CardPayment;

// Keeps the card the user entered, in memory only and only for the payment
// it was entered for: nothing goes to the registry, a key chain or a file.
// The card is wiped when cleared, replaced, when the keeper goes, and once
// the payment it is held for has sent its request.
class CardPersistenter : public QObject
{
    Q_OBJECT
public:
    explicit CardPersistenter(QObject *parent = nullptr);
    ~CardPersistenter() override;

    // The held card; an invalid one when none is held.
    BankCardInfo load() const;
    void save(const BankCardInfo &card);
    void clear();
    // True while a valid card is held.
    bool hasCard() const;
    // Wipes the held card once the payment has sent its request, or is gone.
    void clearWhenSent(CardPayment *payment);

private:
    BankCardInfo m_card;
};

} // namespace Sberbank

#endif // SBERBANKCARDPERSISTENTER_H
