#ifndef ZU_EMAILVALIDATOR_H
#define ZU_EMAILVALIDATOR_H

#include "settings/system/validator.h"

namespace Zu {

// An e-mail address for receipts: empty (no address), or at most 50
// characters of the form name@domain.tld with a tld of two or more letters,
// letter case ignored.
class EmailValidator : public Validator
{
public:
    static constexpr int MaxLength = 50;

    EmailValidator();
    bool validate(const QString &text) const override;
};

} // namespace Zu

#endif // ZU_EMAILVALIDATOR_H
