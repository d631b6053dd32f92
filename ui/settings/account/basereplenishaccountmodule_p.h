#ifndef ZU_BASEREPLENISHACCOUNTMODULE_P_H
#define ZU_BASEREPLENISHACCOUNTMODULE_P_H

// The private part of the replenish-account modules; derived modules
// derive their own private part from it and add their fields after these.

#include "settings/account/basereplenishaccountmodule.h"

#include <QtCore/QString>

class QWidget;

namespace Zu {

class CardPaymentWindow;

class BaseReplenishAccountModulePrivate
{
public:
    BaseReplenishAccountModulePrivate() = default;
    virtual ~BaseReplenishAccountModulePrivate();

    // Makes the payment window on the parent and connects it to the module.
    void createView(QWidget *parent);
    // The amount page: the information text, the header, CONTINUE
    // (disabled) and CLOSE, and an empty amount line with the focus.
    void switchWindowToAmountInputMode(const QString &info);

    BaseReplenishAccountModule *module = nullptr;
    // Null until the view is made; a child of the view's parent.
    CardPaymentWindow *window = nullptr;

private:
    Q_DISABLE_COPY(BaseReplenishAccountModulePrivate)
};

} // namespace Zu

#endif // ZU_BASEREPLENISHACCOUNTMODULE_P_H
