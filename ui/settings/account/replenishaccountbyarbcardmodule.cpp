#include "settings/account/replenishaccountbyarbcardmodule.h"

#include "settings/account/accountinstructions_p.h"
#include "settings/account/arbitrarycardpaymentmodule.h"
#include "settings/account/basereplenishaccountmodule_p.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "commerce/sberbankcardpayment.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpbackendgateway.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/cardpaymentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>

namespace Zu {

const char ReplenishAccountByArbCardModule::ModuleName[] = "ReplenishAccountByArbCard";

namespace {
QString replenishByCardText(const char *id)
{
    return QCoreApplication::translate("Zu::ReplenishAccountByArbCardModule", id);
}

// The account's financial account number, as far as its first zero byte.
QString replenishByCardAccountNumber()
{
    OrvSDP *client = appContext() ? appContext()->sdp() : nullptr;
    if (!client)
        return QString();
    QByteArray number = client->account().ossAccount;
    const int zero = number.indexOf('\0');
    if (zero >= 0)
        number.truncate(zero);
    return QString::fromUtf8(number);
}
} // namespace

class ReplenishAccountByArbCardModulePrivate : public BaseReplenishAccountModulePrivate, public Orv::AsyncTaskResult::Listener
{
public:
    Sdp::BackendGateway *gateway() const;
    int typedAmount() const;
    void enterBusy();
    void leaveBusy();
    void onReady(Orv::AsyncTaskResult *result) override;

    Sdp::BackendGateway *ownGateway = nullptr; // not owned
    QString orderId;
    // Read once when ordered: the card is charged what the order names,
    // whatever the field shows later.
    int orderedAmount = 0;
    bool busy = false;
};

Sdp::BackendGateway *ReplenishAccountByArbCardModulePrivate::gateway() const
{
    if (ownGateway)
        return ownGateway;
    OrvSDP *client = appContext() ? appContext()->sdp() : nullptr;
    return client ? client->gateway() : nullptr;
}

int ReplenishAccountByArbCardModulePrivate::typedAmount() const
{
    return copeckFromRubles(window ? AccountInstructions::decimal(window->text()) : 0);
}

void ReplenishAccountByArbCardModulePrivate::enterBusy()
{
    if (busy || !OrvApplication::instance())
        return;
    busy = true;
    OrvApplication::instance()->enterHourGlassState();
}

void ReplenishAccountByArbCardModulePrivate::leaveBusy()
{
    if (!busy)
        return;
    busy = false;
    if (OrvApplication::instance())
        OrvApplication::instance()->leaveHourGlassState();
}

void ReplenishAccountByArbCardModulePrivate::onReady(Orv::AsyncTaskResult *result)
{
    auto *q = static_cast<ReplenishAccountByArbCardModule *>(module);
    leaveBusy();
    if (result->hasError()) {
        q->warn() << "replenishment order refused, code" << result->errorCode();
        if (window) {
            window->setHeaderText(
                replenishByCardText(QT_TRANSLATE_NOOP("Zu::ReplenishAccountByArbCardModule", "PAYMENT_ERROR_HEADER")));
            window->setInfoText(paymentErrorText(result->errorCode(), result->errorString()));
        }
        q->controller()->processKey(ReplenishAccountByArbCardModule::OrderFailedInput);
        return;
    }
    q->info() << "Replenishment payment created with orderId" << QLatin1Char('"') + orderId + QLatin1Char('"');
    q->controller()->processKey(ReplenishAccountByArbCardModule::OrderCreatedInput);
}

ReplenishAccountByArbCardModule::ReplenishAccountByArbCardModule(QObject *parent)
    : ReplenishAccountByArbCardModule(nullptr, parent)
{ }

ReplenishAccountByArbCardModule::ReplenishAccountByArbCardModule(Sdp::BackendGateway *gateway, QObject *parent)
    : BaseReplenishAccountModule(*new ReplenishAccountByArbCardModulePrivate, parent)
{
    Q_D(ReplenishAccountByArbCardModule);
    d->ownGateway = gateway;
    qRegisterMetaType<Sberbank::CardPayment *>("Sberbank::CardPayment*");
    setLogTag("REPLENISH_ACCOUNT_BY_ARB_CARD");
}

ReplenishAccountByArbCardModule::~ReplenishAccountByArbCardModule()
{
    Q_D(ReplenishAccountByArbCardModule);
    d->leaveBusy();
}

QString ReplenishAccountByArbCardModule::orderId() const
{
    Q_D(const ReplenishAccountByArbCardModule);
    return d->orderId;
}

void ReplenishAccountByArbCardModule::initControllerTransitions()
{
    BaseReplenishAccountModule::initControllerTransitions();
    OrvMealyMachine *machine = controller();
    machine->addTransition(AmountInputState, OrderCreatedInput, CardPaymentState, OrvMealyMachine::NoOutput);
    machine->addTransition(AmountInputState, OrderFailedInput, LaterPageState, OrvMealyMachine::NoOutput);
    machine->addTransition(CardPaymentState, CardScreenLeftInput, ClosedState, ExitOutput);
    machine->addTransition(CardPaymentState, PaymentReportedInput, LaterPageState, OrvMealyMachine::NoOutput);
}

void ReplenishAccountByArbCardModule::processControllerState(int state)
{
    Q_D(ReplenishAccountByArbCardModule);
    switch (state) {
    case AmountInputState: {
        const QString number = replenishByCardAccountNumber();
        const QString account = number.isEmpty() ? QString() : QStringLiteral("№%1 ").arg(number);
        d->switchWindowToAmountInputMode(
            replenishByCardText(QT_TRANSLATE_NOOP("Zu::ReplenishAccountByArbCardModule", "AMOUNT_INPUT_INFO_%1")).arg(account));
        break;
    }
    case CardPaymentState: {
        ApplicationControllerInterface *shell = appContext() ? appContext()->appController() : nullptr;
        const QString instruction = AccountInstructions::paymentInstruction(d->orderedAmount, d->orderId);
        if (!shell
            || !shell->activateModuleForResult(QLatin1String(ArbitraryCardPaymentModule::ModuleName),
                                               OrvCallback(this, "onReplenishFinished"), instruction)) {
            warn() << "no card screen: the top-up ends";
            controller()->processKey(CardScreenLeftInput);
        }
        break;
    }
    case LaterPageState:
        if (d->window) {
            d->window->setButtons({OrvZuStandardButtons::CLOSE});
            d->window->setMode(CardPaymentWindow::InformationMode);
        }
        break;
    default: break;
    }
}

void ReplenishAccountByArbCardModule::onButtonPressed(int buttonId)
{
    Q_D(ReplenishAccountByArbCardModule);
    if (buttonId != OrvZuStandardButtons::CONTINUE) {
        BaseReplenishAccountModule::onButtonPressed(buttonId);
        return;
    }
    if (controller()->currentState() != AmountInputState || d->busy)
        return;
    Sdp::BackendGateway *gateway = d->gateway();
    const int amount = d->typedAmount();
    if (!gateway) {
        warn() << "no platform gateway: no top-up order";
        return;
    }
    d->enterBusy();
    d->orderId.clear();
    d->orderedAmount = amount;
    Orv::AsyncTaskResult *result = gateway->createReplenishmentPayment(amount, &d->orderId);
    if (!result) {
        d->leaveBusy();
        return;
    }
    result->setListener(d);
}

void ReplenishAccountByArbCardModule::onReplenishFinished(Sberbank::CardPayment *payment)
{
    Q_D(ReplenishAccountByArbCardModule);
    if (controller()->currentState() != CardPaymentState)
        return;
    if (!payment) {
        info() << "card screen left without a payment";
        controller()->processKey(CardScreenLeftInput);
        return;
    }
    if (payment->isConfirmed()) {
        info() << "payment confirmed, amount" << payment->amount();
        if (d->window) {
            d->window->setHeaderText(
                replenishByCardText(QT_TRANSLATE_NOOP("Zu::ReplenishAccountByArbCardModule", "PAYMENT_ACCEPTED_HEADER")));
            d->window->setInfoText(
                replenishByCardText(QT_TRANSLATE_NOOP("Zu::ReplenishAccountByArbCardModule", "PAYMENT_%1_ACCEPTED_TEXT"))
                    .arg(priceToText(payment->amount(), QLocale::ShortFormat, Nominative)));
        }
    } else {
        Orv::AsyncTaskResult *outcome = payment->asyncTaskResult();
        const QString note = outcome->hasNetworkError() ? outcome->errorString() : payment->reqNote();
        warn() << "payment not confirmed, status" << payment->status() << "request status" << payment->reqStatus();
        if (d->window) {
            d->window->setHeaderText(
                replenishByCardText(QT_TRANSLATE_NOOP("Zu::ReplenishAccountByArbCardModule", "PAYMENT_ERROR_HEADER")));
            d->window->setInfoText(replenishByCardText(QT_TRANSLATE_NOOP("Zu::ReplenishAccountByArbCardModule",
                                                                         "PAYMENT_FAILED_STATUS_%1_REQ_STATUS_%2_REQ_NOTE_%3"))
                                       .arg(QString::number(payment->status()), QString::number(payment->reqStatus()), note));
        }
    }
    controller()->processKey(PaymentReportedInput);
}

} // namespace Zu

#include "moc_replenishaccountbyarbcardmodule.cpp"
