#include "settings/system/emailvalidator.h"
#include "settings/system/intvalidator.h"
#include "settings/system/phonevalidator.h"
#include "settings/system/stringvalidator.h"
#include "settings/system/validator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

namespace Zu {

Validator::~Validator() = default;

void Validator::setErrorMessagePattern(const QString &pattern)
{
    m_errorMessagePattern = pattern;
    updateErrorMessage();
}

void Validator::updateErrorMessage()
{
    m_errorMessage = m_errorMessagePattern;
}

IntValidator::IntValidator(int minimum, int maximum) : m_minimum(minimum), m_maximum(maximum)
{
    setErrorMessagePattern(QCoreApplication::translate("OrvIntValidator", "VALUE_MUST_BE_IN_RANGE %1 %2"));
}

bool IntValidator::validate(const QString &text) const
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && m_minimum <= value && value <= m_maximum;
}

void IntValidator::setMinimum(int minimum)
{
    m_minimum = minimum;
    updateErrorMessage();
}

void IntValidator::setMaximum(int maximum)
{
    m_maximum = maximum;
    updateErrorMessage();
}

void IntValidator::updateErrorMessage()
{
    setErrorMessage(errorMessagePattern().arg(m_minimum).arg(m_maximum));
}

StringValidator::StringValidator(int minLength, int maxLength) : m_minLength(minLength), m_maxLength(maxLength)
{
    setErrorMessagePattern(QCoreApplication::translate("OrvStringValidator", "STRING_LENGTH_MUST_BE_IN_RANGE %1 %2"));
}

bool StringValidator::validate(const QString &text) const
{
    const auto length = text.size();
    return m_minLength <= length && length <= m_maxLength;
}

void StringValidator::setMinLength(int length)
{
    m_minLength = length;
    updateErrorMessage();
}

void StringValidator::setMaxLength(int length)
{
    m_maxLength = length;
    updateErrorMessage();
}

void StringValidator::updateErrorMessage()
{
    setErrorMessage(errorMessagePattern().arg(m_minLength).arg(m_maxLength));
}

EmailValidator::EmailValidator()
{
    setErrorMessage(QCoreApplication::translate("EmailValidator", "EMAIL_IS_INCORRECT"));
}

bool EmailValidator::validate(const QString &text) const
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}")),
        QRegularExpression::CaseInsensitiveOption);
    if (text.isEmpty())
        return true;
    if (text.size() > MaxLength)
        return false;
    return pattern.match(text).hasMatch();
}

PhoneValidator::PhoneValidator()
{
    setErrorMessage(QCoreApplication::translate("PhoneValidator", "PHONE_NUMBER_FORMAT"));
}

bool PhoneValidator::validate(const QString &text) const
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{10}")));
    return text.isEmpty() || pattern.match(text).hasMatch();
}

} // namespace Zu
