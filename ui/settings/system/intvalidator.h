#ifndef ZU_INTVALIDATOR_H
#define ZU_INTVALIDATOR_H

#include "settings/system/validator.h"

namespace Zu {

// A decimal int within [minimum, maximum], both bounds inclusive. The
// message names both bounds and follows every change of them.
class IntValidator : public Validator
{
public:
    IntValidator(int minimum, int maximum);

    bool validate(const QString &text) const override;

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);

protected:
    void updateErrorMessage() override;

private:
    int m_minimum;
    int m_maximum;
};

} // namespace Zu

#endif // ZU_INTVALIDATOR_H
