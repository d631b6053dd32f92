#include "settings/account/cardpaymentmodule.h"

#include "settings/account/accountinstructions_p.h"
#include "settings/account/basereplenishaccountmodule_p.h"

#include "app/core/applicationcontext.h"
#include "app/core/paymentsystemaccess.h"
#include "commerce/ulpacardpayment.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/cardpaymentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Zu {

const char CardPaymentModule::ModuleName[] = "CardPayment";

namespace {
// The statuses of a payment this screen tells apart.
constexpr int CardPaymentRequestFailed = -2;
constexpr int CardPaymentAccepted = 2;
constexpr int CardPaymentAbandoned = 3;
constexpr int CardPaymentDenied = 4;
constexpr int CardPaymentSmsCode = 101;
constexpr int CardPaymentStillInProgress = 102;
constexpr int CardPaymentStillInProgressLater = 103;
} // namespace

class CardPaymentModulePrivate : public BaseReplenishAccountModulePrivate
{
public:
    Ulpa::CardPaymentGateway *paymentGateway() const;
    int typedNumber() const { return window ? AccountInstructions::decimal(window->text()) : 0; }
    void enterBusy();
    void leaveBusy();
    void createPayment();
    void confirmPayment();
    void showResult();

    QPointer<Ulpa::CardPaymentGateway> ownGateway;
    QPointer<Ulpa::CardPayment> payment;
    bool busy = false;
};

Ulpa::CardPaymentGateway *CardPaymentModulePrivate::paymentGateway() const
{
    if (ownGateway)
        return ownGateway;
    PaymentSystemAccess *access = PaymentSystemAccess::instance();
    return access ? access->cardPaymentGateway() : nullptr;
}

void CardPaymentModulePrivate::enterBusy()
{
    if (busy || !OrvApplication::instance())
        return;
    busy = true;
    OrvApplication::instance()->enterHourGlassState();
}

void CardPaymentModulePrivate::leaveBusy()
{
    if (!busy)
        return;
    busy = false;
    if (OrvApplication::instance())
        OrvApplication::instance()->leaveHourGlassState();
}

void CardPaymentModulePrivate::createPayment()
{
    auto *q = static_cast<CardPaymentModule *>(module);
    delete payment.data();
    Ulpa::CardPaymentGateway *gateway = paymentGateway();
    if (!gateway) {
        q->warn() << "no payment system: no payment";
        return;
    }
    auto *made = new Ulpa::CardPayment(gateway);
    made->setParent(q);
    payment = made;
    QObject::connect(made, &Ulpa::CardPayment::stableStatusReached, q, &CardPaymentModule::onStableStatusReached);
    made->setAmount(copeckFromRubles(typedNumber()));
    q->info() << "payment created, amount" << made->amount();
    enterBusy();
    if (!made->create()) {
        q->controller()->processKey(CardPaymentModule::CreateFailedInput);
        leaveBusy();
    }
}

void CardPaymentModulePrivate::confirmPayment()
{
    auto *q = static_cast<CardPaymentModule *>(module);
    if (!payment)
        return;
    enterBusy();
    // The code itself is never logged.
    if (!payment->confirm(typedNumber())) {
        q->controller()->processKey(CardPaymentModule::ConfirmFailedInput);
        leaveBusy();
    }
}

void CardPaymentModulePrivate::showResult()
{
    if (!window)
        return;
    const int status = payment ? payment->status() : CardPaymentRequestFailed;
    const QString amount = payment ? priceToText(payment->amount(), QLocale::ShortFormat, Nominative) : QString();
    QString header;
    QString text;
    switch (status) {
    case CardPaymentAccepted:
        header = QCoreApplication::translate("CardPaymentModule", "PAYMENT_ACCEPTED_HEADER");
        text = QCoreApplication::translate("CardPaymentModule", "PAYMENT_%1_ACCEPTED_TEXT").arg(amount);
        break;
    case CardPaymentAbandoned:
        header = QCoreApplication::translate("CardPaymentModule", "PAYMENT_ABANDONED_HEADER");
        text = QCoreApplication::translate("CardPaymentModule", "PAYMENT_ABANDONED_TEXT");
        break;
    case CardPaymentDenied:
        header = QCoreApplication::translate("CardPaymentModule", "PAYMENT_DENIED_HEADER");
        text = QCoreApplication::translate("CardPaymentModule", "PAYMENT_DENIED_TEXT");
        break;
    case CardPaymentStillInProgress:
    case CardPaymentStillInProgressLater:
        header = QCoreApplication::translate("CardPaymentModule", "PAYMENT_HANGED_HEADER");
        text = QCoreApplication::translate("CardPaymentModule", "PAYMENT_HANGED_TEXT_LAST_STATUS_%1").arg(status);
        break;
    case CardPaymentRequestFailed: {
        OrvSDP *client = appContext() ? appContext()->sdp() : nullptr;
        header = QCoreApplication::translate("CardPaymentModule", "PAYMENT_ERROR_HEADER");
        text = paymentErrorText(client ? client->lastErrorCode() : 0, client ? client->lastErrorMessage() : QString());
        break;
    }
    default: break;
    }
    window->setHeaderText(header);
    window->setInfoText(text);
    window->setButtons({OrvZuStandardButtons::CLOSE});
    window->setMode(CardPaymentWindow::InformationMode);
}

CardPaymentModule::CardPaymentModule(QObject *parent) : CardPaymentModule(nullptr, parent)
{ }

CardPaymentModule::CardPaymentModule(Ulpa::CardPaymentGateway *gateway, QObject *parent)
    : BaseReplenishAccountModule(*new CardPaymentModulePrivate, parent)
{
    Q_D(CardPaymentModule);
    d->ownGateway = gateway;
    setLogTag("CARD_PAYMENT");
}

CardPaymentModule::~CardPaymentModule()
{
    Q_D(CardPaymentModule);
    d->leaveBusy();
}

Ulpa::CardPayment *CardPaymentModule::payment() const
{
    Q_D(const CardPaymentModule);
    return d->payment;
}

void CardPaymentModule::initControllerTransitions()
{
    BaseReplenishAccountModule::initControllerTransitions();
    OrvMealyMachine *machine = controller();
    machine->addTransition(AmountInputState, SmsCodeAskedInput, SmsCodeState, OrvMealyMachine::NoOutput);
    machine->addTransition(AmountInputState, StatusReachedInput, LaterPageState, OrvMealyMachine::NoOutput);
    machine->addTransition(AmountInputState, CreateFailedInput, LaterPageState, OrvMealyMachine::NoOutput);
    machine->addTransition(SmsCodeState, OrvZuStandardButtons::CLOSE, ClosedState, ExitOutput);
    machine->addTransition(SmsCodeState, StatusReachedInput, LaterPageState, OrvMealyMachine::NoOutput);
    machine->addTransition(SmsCodeState, ConfirmFailedInput, LaterPageState, OrvMealyMachine::NoOutput);
}

void CardPaymentModule::processControllerState(int state)
{
    Q_D(CardPaymentModule);
    switch (state) {
    case AmountInputState: {
        OrvSDP *client = appContext() ? appContext()->sdp() : nullptr;
        QByteArray number = client ? client->account().ossAccount : QByteArray();
        const int zero = number.indexOf('\0');
        if (zero >= 0)
            number.truncate(zero);
        const QString account = number.isEmpty() ? QString() : QStringLiteral("№%1 ").arg(QString::fromUtf8(number));
        d->switchWindowToAmountInputMode(
            QCoreApplication::translate("Zu::CardPaymentModule", "AMOUNT_INPUT_INFO_%1").arg(account));
        break;
    }
    case SmsCodeState:
        if (d->window) {
            const QString amount = d->payment ? priceToText(d->payment->amount(), QLocale::ShortFormat, Nominative) : QString();
            d->window->setInfoText(
                amount.isEmpty() ? QCoreApplication::translate("Zu::CardPaymentModule", "SMS_CONFIRMATION_INFO")
                                 : QCoreApplication::translate("Zu::CardPaymentModule", "SMS_CONFIRMATION_INFO_%1").arg(amount));
            d->window->setHeaderText(QCoreApplication::translate("Zu::CardPaymentModule", "SMS_CONFIRMATION_HEADER"));
            d->window->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CLOSE});
            d->window->setButtonEnabled(OrvZuStandardButtons::CONTINUE, false);
            d->window->setMode(CardPaymentWindow::SmsCodeInputMode);
        }
        break;
    case LaterPageState: d->showResult(); break;
    default: break;
    }
}

void CardPaymentModule::onButtonPressed(int buttonId)
{
    Q_D(CardPaymentModule);
    if (buttonId != OrvZuStandardButtons::CONTINUE) {
        BaseReplenishAccountModule::onButtonPressed(buttonId);
        return;
    }
    // A request on its way is not repeated.
    if (d->busy)
        return;
    if (controller()->currentState() == AmountInputState)
        d->createPayment();
    else if (controller()->currentState() == SmsCodeState)
        d->confirmPayment();
}

void CardPaymentModule::onStableStatusReached()
{
    Q_D(CardPaymentModule);
    if (sender() != d->payment.data())
        return;
    const int status = d->payment->status();
    info() << "payment status" << status;
    controller()->processKey(status == CardPaymentSmsCode ? SmsCodeAskedInput : StatusReachedInput);
    d->leaveBusy();
}

} // namespace Zu

#include "moc_cardpaymentmodule.cpp"
