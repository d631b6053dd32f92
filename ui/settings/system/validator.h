#ifndef ZU_VALIDATOR_H
#define ZU_VALIDATOR_H

#include <QtCore/QString>

namespace Zu {

// Checks a typed value before a settings item or an account screen takes
// it. The owner calls validate() and shows errorMessage() on a refusal.
// Plain objects without signals, owned by whoever uses them.
class Validator
{
public:
    Validator() = default;
    virtual ~Validator();

    virtual bool validate(const QString &text) const = 0;

    QString errorMessage() const { return m_errorMessage; }
    QString errorMessagePattern() const { return m_errorMessagePattern; }
    // Stores the pattern, then rebuilds the message from it.
    void setErrorMessagePattern(const QString &pattern);

protected:
    // The base takes the pattern as it is.
    virtual void updateErrorMessage();
    void setErrorMessage(const QString &message) { m_errorMessage = message; }

private:
    Validator(const Validator &) = delete;
    Validator &operator=(const Validator &) = delete;

    QString m_errorMessagePattern;
    QString m_errorMessage;
};

} // namespace Zu

#endif // ZU_VALIDATOR_H
