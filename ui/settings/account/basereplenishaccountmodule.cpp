#include "settings/account/basereplenishaccountmodule.h"
#include "settings/account/basereplenishaccountmodule_p.h"

#include "infrastructure/helpers/orvmealymachine.h"
#include "settings/system/intvalidator.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/cardpaymentwindow.h"

#include <QtWidgets/QWidget>

namespace Zu {

BaseReplenishAccountModulePrivate::~BaseReplenishAccountModulePrivate() = default;

void BaseReplenishAccountModulePrivate::createView(QWidget *parent)
{
    window = createCardPaymentWindow(parent);
    // The box presses its current button even when it is disabled: such a
    // press (CONTINUE without a valid amount) goes nowhere.
    CardPaymentWindow *shown = window;
    BaseReplenishAccountModule *owner = module;
    QObject::connect(window, &CardPaymentWindow::buttonPressed, module, [shown, owner](int id) {
        if (shown->buttonBox()->isButtonEnabled(id))
            owner->onButtonPressed(id);
    });
    QObject::connect(window, &CardPaymentWindow::textEdited, module, &BaseReplenishAccountModule::onTextEdited);
}

void BaseReplenishAccountModulePrivate::switchWindowToAmountInputMode(const QString &info)
{
    if (!window)
        return;
    window->setInfoText(info);
    window->setHeaderText(BaseReplenishAccountModule::tr("AMOUNT_INPUT_HEADER"));
    window->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CLOSE});
    window->setButtonEnabled(OrvZuStandardButtons::CONTINUE, false);
    window->setMode(CardPaymentWindow::AmountInputMode);
}

BaseReplenishAccountModule::BaseReplenishAccountModule(QObject *parent)
    : BaseReplenishAccountModule(*new BaseReplenishAccountModulePrivate, parent)
{ }

BaseReplenishAccountModule::BaseReplenishAccountModule(BaseReplenishAccountModulePrivate &dd, QObject *parent)
    : OrvApplicationModule(parent)
    , d_ptr(&dd)
{
    d_ptr->module = this;
    // A window over the screen it was opened from, as the other account
    // windows: the screen beneath goes dark, its rows do not show cut.
    setBlackoutEnabled(true);
}

BaseReplenishAccountModule::~BaseReplenishAccountModule() = default;

void BaseReplenishAccountModule::processControllerOutput(int output)
{
    if (output == ExitOutput)
        emitExit();
}

void BaseReplenishAccountModule::onInitView(QWidget *parent)
{
    Q_D(BaseReplenishAccountModule);
    d->createView(parent);
    setView(d->window);
    enableController();
}

void BaseReplenishAccountModule::onActivate()
{
    processControllerKey(ActivationInput);
}

void BaseReplenishAccountModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(ClosedState);
    machine->addTransition(ClosedState, ActivationInput, AmountInputState, OrvMealyMachine::NoOutput);
    machine->addTransition(AmountInputState, OrvZuStandardButtons::CLOSE, ClosedState, ExitOutput);
    machine->addTransition(LaterPageState, OrvZuStandardButtons::CLOSE, ClosedState, ExitOutput);
}

void BaseReplenishAccountModule::onButtonPressed(int buttonId)
{
    if (isControllerEnabled())
        processControllerKey(buttonId);
}

void BaseReplenishAccountModule::onTextEdited(const QString &text)
{
    Q_D(BaseReplenishAccountModule);
    if (!d->window || !isControllerEnabled())
        return;
    bool acceptable = !text.isEmpty();
    if (acceptable && controller()->currentState() == AmountInputState)
        acceptable = IntValidator(MinimumAmount, MaximumAmount).validate(text);
    d->window->setButtonEnabled(OrvZuStandardButtons::CONTINUE, acceptable);
    if (acceptable)
        d->window->setCurrentButton(OrvZuStandardButtons::CONTINUE);
}

} // namespace Zu

#include "moc_basereplenishaccountmodule.cpp"
