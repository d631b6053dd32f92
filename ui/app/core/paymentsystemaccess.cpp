#include "app/core/paymentsystemaccess.h"

namespace {
Zu::PaymentSystemAccess *s_paymentSystemAccess = nullptr;
} // namespace

namespace Zu {

PaymentSystemAccess *PaymentSystemAccess::instance()
{
    return s_paymentSystemAccess;
}

void PaymentSystemAccess::setInstance(PaymentSystemAccess *access)
{
    s_paymentSystemAccess = access;
}

} // namespace Zu
