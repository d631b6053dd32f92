#include "commerce/sberbankbankcardinfo.h"

#include "commerce/sberbankwipe_p.h"

namespace Sberbank {

bool BankCardInfo::isValid() const
{
    return !number.isEmpty() && month > 0 && year > 0 && !cvv.isEmpty();
}

void BankCardInfo::wipe()
{
    wipeText(number);
    wipeText(cvv);
    month = 0;
    year = 0;
}

} // namespace Sberbank
