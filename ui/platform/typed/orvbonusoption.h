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
{
public:
    class Builder;

    // The first event due at subscription (daysAfterOn 0), or null; it
    // points into this option.
    const BonusEvent *eventOnSubscribe() const
    {
        for (const BonusEvent &event : events) {
            if (event.daysAfterOn == 0)
                return &event;
        }
        return nullptr;
    }
};

// Builds an option in code; name, duration and supplier keep their defaults.
class BonusOption::Builder
{
public:
    Builder &id(int id)
    {
        m_option.bonusId = id;
        return *this;
    }
    Builder &price(int price)
    {
        m_option.price = price;
        return *this;
    }
    Builder &isForever(bool forever)
    {
        m_option.forever = forever;
        return *this;
    }
    Builder &priceGroup(const QByteArray &group)
    {
        m_option.priceGroup = group;
        return *this;
    }
    Builder &daysBeforeOff(int eventId, int days)
    {
        BonusEvent event;
        event.id = eventId;
        event.daysBeforeOff = days;
        m_option.events.append(event);
        return *this;
    }
    Builder &daysAfterOn(int eventId, int days)
    {
        BonusEvent event;
        event.id = eventId;
        event.daysAfterOn = days;
        m_option.events.append(event);
        return *this;
    }
    BonusOption build() const { return m_option; }

private:
    BonusOption m_option;
};

// The balance answer, as "bonusInfo" reads it.
struct AccountBonusInfo
{
    int balance = 0;
    QString bonusType;
};

} // namespace Orv

#endif // ORVBONUSOPTION_H
