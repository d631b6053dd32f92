#ifndef ORVBONUSOPTION_H
#define ORVBONUSOPTION_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

// Records keep the member name "forever" that the platform's rows use.
#ifdef forever
#undef forever
#endif

namespace Orv {

// An event of a bonus option; daysAfterOn 0 marks the event on subscription.
struct BonusEvent
{
    int id = -1;
    int daysAfterOn = -1;
    int daysBeforeOff = -1;
};

// A bonus price option, as "bonusOption" reads it.
struct BonusOptionPOD
{
    int bonusId = -1;
    int price = -1;
    int duration = -1;
    bool forever = false;
    QString name;
    QByteArray priceGroup;
    QByteArray supplierId;
    QVector<BonusEvent> events;
};

class BonusOption : public BonusOptionPOD
{ };

// The balance answer, as "bonusInfo" reads it.
struct AccountBonusInfo
{
    int balance = 0;
    QString bonusType;
};

} // namespace Orv

#endif // ORVBONUSOPTION_H
