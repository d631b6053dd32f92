#ifndef SBERBANKBANKCARDINFO_H
#define SBERBANKBANKCARDINFO_H

#include <QtCore/QString>

namespace Sberbank {

// A bank card as the user entered it, for one payment. It is held in memory
// only, never stored, and has no text form or debug output on purpose, so
// that it cannot reach a log, the registry or a file by accident.
class BankCardInfo
{
public:
    QString number;
    int month = 0;
    int year = 0;
    QString cvv;

    // A number, a month and a year above 0, and a code.
    bool isValid() const;
    // Overwrites the number and the code where this copy is their only
    // holder (other copies are theirs to wipe), then empties the card.
    void wipe();
};

} // namespace Sberbank

#endif // SBERBANKBANKCARDINFO_H
