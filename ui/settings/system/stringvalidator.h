#ifndef ZU_STRINGVALIDATOR_H
#define ZU_STRINGVALIDATOR_H

#include "settings/system/validator.h"

namespace Zu {

// A text whose length in UTF-16 characters lies within [minLength,
// maxLength], both inclusive.
class StringValidator : public Validator
{
public:
    StringValidator(int minLength, int maxLength);

    bool validate(const QString &text) const override;

    int minLength() const { return m_minLength; }
    void setMinLength(int length);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

protected:
    void updateErrorMessage() override;

private:
    int m_minLength;
    int m_maxLength;
};

} // namespace Zu

#endif // ZU_STRINGVALIDATOR_H
