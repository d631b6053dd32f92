#include "app/core/cardpaymentaccess.h"

namespace {
Zu::CardPaymentAccess *s_cardPaymentAccess = nullptr;
} // namespace

namespace Zu {

CardPaymentAccess *CardPaymentAccess::instance()
{
    return s_cardPaymentAccess;
}

void CardPaymentAccess::setInstance(CardPaymentAccess *access)
{
    s_cardPaymentAccess = access;
}

} // namespace Zu
