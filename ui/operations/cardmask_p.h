#ifndef ZU_CARDMASK_P_H
#define ZU_CARDMASK_P_H

#include <QtCore/QLatin1String>
#include <QtCore/QString>

namespace Zu {

// A card number as shown to the user: its first and last four characters
// around " **** **** ".
inline QString maskedCardNumber(const QString &number)
{
    return number.left(4) + QLatin1String(" **** **** ") + number.right(4);
}

} // namespace Zu

#endif // ZU_CARDMASK_P_H
