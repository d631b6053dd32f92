#ifndef ZU_BASEREPLENISHACCOUNTMODULE_H
#define ZU_BASEREPLENISHACCOUNTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QString>

#include <memory>

namespace Zu {

class BaseReplenishAccountModulePrivate;

// The first page shared by the ways of putting money on the account: a
// payment window where the user types a whole number of roubles (5 to
// 10000) and presses CONTINUE, or leaves with CLOSE.
//
// Derived modules add their pages and what CONTINUE does: their
// initControllerTransitions() calls this one first; their
// processControllerState() calls switchWindowToAmountInputMode() with their
// information text when state AmountInputState is entered; their
// onButtonPressed() handles CONTINUE and passes every other button here.
//
// Controller states: ClosedState (between uses), AmountInputState and
// LaterPageState (a page of the derived module); derived modules add
// further states above these. The activation input is ActivationInput.
class BaseReplenishAccountModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    enum ControllerState {
        AmountInputState = 0,
        LaterPageState = 1,
        ClosedState = 2
    };
    // Fed to the controller when the module is activated.
    static constexpr int ActivationInput = 125;
    // Output that leaves the module.
    static constexpr int ExitOutput = 0;
    // The amounts the window takes, in roubles, both included.
    static constexpr int MinimumAmount = 5;
    static constexpr int MaximumAmount = 10000;

    explicit BaseReplenishAccountModule(QObject *parent = nullptr);
    ~BaseReplenishAccountModule() override;

public Q_SLOTS:
    void processControllerOutput(int output) override;
    // Feeds the button id to the controller.
    virtual void onButtonPressed(int buttonId);
    void onTextEdited(const QString &text);

protected:
    // For derived modules: adopts their private part.
    BaseReplenishAccountModule(BaseReplenishAccountModulePrivate &dd, QObject *parent);

    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void initControllerTransitions() override;

    std::unique_ptr<BaseReplenishAccountModulePrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(BaseReplenishAccountModule)
    Q_DISABLE_COPY(BaseReplenishAccountModule)
};

} // namespace Zu

#endif // ZU_BASEREPLENISHACCOUNTMODULE_H
