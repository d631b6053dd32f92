#ifndef ZU_REPLENISHACCOUNTBYARBCARDMODULE_H
#define ZU_REPLENISHACCOUNTBYARBCARDMODULE_H

#include "settings/account/basereplenishaccountmodule.h"

namespace Sberbank {
class CardPayment;
}

namespace Sdp {
class BackendGateway;
}

namespace Zu {

class ReplenishAccountByArbCardModulePrivate;

// Account top-up with any bank card ("ReplenishAccountByArbCard"): the
// user types an amount in roubles, the platform makes a top-up order, the
// card screen ("ArbitraryCardPayment") pays it, and the outcome of the
// bank payment is shown. Leaving the card screen without paying closes
// this screen too. The platform gateway is the application context's
// client's unless given (not owned).
class ReplenishAccountByArbCardModule : public BaseReplenishAccountModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    enum ControllerState {
        CardPaymentState = 3
    };
    enum ControllerInput {
        OrderCreatedInput = 126,
        OrderFailedInput = 127,
        PaymentReportedInput = 128,
        CardScreenLeftInput = 129
    };

    explicit ReplenishAccountByArbCardModule(QObject *parent = nullptr);
    ReplenishAccountByArbCardModule(Sdp::BackendGateway *gateway, QObject *parent);
    ~ReplenishAccountByArbCardModule() override;

    // The order of the last top-up; empty before one was made.
    QString orderId() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void onButtonPressed(int buttonId) override;
    void onReplenishFinished(Sberbank::CardPayment *payment);

protected:
    void initControllerTransitions() override;

private:
    Q_DECLARE_PRIVATE(ReplenishAccountByArbCardModule)
};

} // namespace Zu

#endif // ZU_REPLENISHACCOUNTBYARBCARDMODULE_H
