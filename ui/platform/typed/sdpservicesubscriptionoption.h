#ifndef SDPSERVICESUBSCRIPTIONOPTION_H
#define SDPSERVICESUBSCRIPTIONOPTION_H

#include <QtCore/QMetaType>

namespace Orv {
class BonusOption;
class SdpService;
} // namespace Orv

namespace Sdp {

// One way to subscribe to a service: for money or for bonus points.
class ServiceSubscriptionOption
{
public:
    enum Kind {
        NoKind = 0,
        Money = 1,
        Bonus = 2
    };

    ServiceSubscriptionOption() = default;
    // For money: the service's price, duration and one-time flag.
    explicit ServiceSubscriptionOption(const Orv::SdpService &service);
    // For bonus points: the option's id and price, with the given duration.
    ServiceSubscriptionOption(const Orv::BonusOption &option, int duration);

    int kind() const { return m_kind; }
    int bonusOptionId() const { return m_bonusOptionId; }
    int price() const { return m_price; }
    int duration() const { return m_duration; }
    bool isOneTime() const { return m_oneTime; }
    bool isBonus() const { return m_kind == Bonus; }

private:
    int m_kind = NoKind;
    int m_bonusOptionId = -1;
    int m_price = -1;
    int m_duration = 0;
    bool m_oneTime = false;
};

} // namespace Sdp

Q_DECLARE_METATYPE(Sdp::ServiceSubscriptionOption)

#endif // SDPSERVICESUBSCRIPTIONOPTION_H
