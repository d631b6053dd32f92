#ifndef ZU_CARDPAYMENTMODULE_H
#define ZU_CARDPAYMENTMODULE_H

#include "settings/account/basereplenishaccountmodule.h"

namespace Ulpa {
class CardPayment;
class CardPaymentGateway;
} // namespace Ulpa

namespace Zu {

class CardPaymentModulePrivate;

// Account top-up through the operator's payment system ("CardPayment"):
// the user types an amount in roubles, the payment is created on the
// platform, the code the payment system sends by SMS is typed when it asks
// for one, and the screen ends with the payment's result. The gateway is
// the installed payment system's unless given (not owned).
class CardPaymentModule : public BaseReplenishAccountModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    enum ControllerState {
        SmsCodeState = 3
    };
    enum ControllerInput {
        SmsCodeAskedInput = 126,
        StatusReachedInput = 127,
        CreateFailedInput = 128,
        ConfirmFailedInput = 129
    };

    explicit CardPaymentModule(QObject *parent = nullptr);
    CardPaymentModule(Ulpa::CardPaymentGateway *gateway, QObject *parent);
    ~CardPaymentModule() override;

    // The payment of the last CONTINUE on the amount page; null before.
    Ulpa::CardPayment *payment() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void onButtonPressed(int buttonId) override;
    void onStableStatusReached();

protected:
    void initControllerTransitions() override;

private:
    Q_DECLARE_PRIVATE(CardPaymentModule)
};

} // namespace Zu

#endif // ZU_CARDPAYMENTMODULE_H
