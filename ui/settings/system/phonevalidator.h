#ifndef ZU_PHONEVALIDATOR_H
#define ZU_PHONEVALIDATOR_H

#include "settings/system/validator.h"

namespace Zu {

// A phone number for receipts: empty (no number), or exactly ten ASCII
// digits. Digits of other scripts are refused: the number goes to the
// platform as typed.
class PhoneValidator : public Validator
{
public:
    PhoneValidator();
    bool validate(const QString &text) const override;
};

} // namespace Zu

#endif // ZU_PHONEVALIDATOR_H
