#ifndef ZU_ARBITRARYCARDPAYMENTMODULE_H
#define ZU_ARBITRARYCARDPAYMENTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

namespace Zu {

class ArbitraryCardPaymentModulePrivate;
class ArbitraryCardPaymentWindow;
class CardPaymentAccess;

// The card entry screen of every payment by any bank card
// ("ArbitraryCardPayment"), opened for a result with
// "?cmd=<command>&amount=<kopecks>&orderId=<order>&confirmButtonText=<text>".
// "DoPayment" pays the amount for the order with the card typed and reports
// the payment ("Sberbank::CardPayment*", owned by the module until the next
// payment; null when the user left); "CollectBankInfo" reports the card
// itself ("Sberbank::BankCardInfo"; an empty one when the user left). Each
// opening gets exactly one report, then the screen closes. Any other
// command offers only CLOSE and reports nothing.
//
// The card is never stored or logged: the fields empty on deactivation,
// a card read for a report is wiped once it is handed on, and no log line
// names a field. A form left alone for 15 minutes (application time) is
// cancelled. The card service is CardPaymentAccess::instance() unless one
// is given (not owned).
class ArbitraryCardPaymentModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];
    static constexpr int FillFormTimeoutMs = 900000;
    static constexpr int ConfirmButtonId = 125;

    explicit ArbitraryCardPaymentModule(QObject *parent = nullptr);
    ArbitraryCardPaymentModule(CardPaymentAccess *cards, QObject *parent);
    ~ArbitraryCardPaymentModule() override;

    // Null before the view is built.
    ArbitraryCardPaymentWindow *window() const;

public Q_SLOTS:
    void handleInputFinish();
    void handleButtonPress(int buttonId);
    void handleNewPaymentStatus();
    void onFillFormTimeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;

private:
    std::unique_ptr<ArbitraryCardPaymentModulePrivate> d;
};

} // namespace Zu

#endif // ZU_ARBITRARYCARDPAYMENTMODULE_H
