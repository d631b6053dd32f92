#include "widgets/windows/cardnumbervalidator.h"

#include <QtCore/QMetaObject>

#include <utility>

namespace {

const QChar CardNumberValidatorSeparator = QLatin1Char(' ');

bool cardNumberValidatorIsDigit(QChar c)
{
    // Only ASCII digits: other scripts' digits are no card number.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

namespace Zu {

CardNumberValidator::CardNumberValidator(QObject *parent) : OrvValidator(parent) { }

CardNumberValidator::~CardNumberValidator() = default;

int CardNumberValidator::validate(QString &text, int position) const
{
    QString digits;
    digits.reserve(DigitCount);
    for (const QChar c : std::as_const(text)) {
        if (c == CardNumberValidatorSeparator)
            continue;
        if (!cardNumberValidatorIsDigit(c) || digits.size() == DigitCount)
            return Invalid;
        digits.append(c);
    }
    QString grouped;
    grouped.reserve(FormattedLength);
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            grouped.append(CardNumberValidatorSeparator);
        grouped.append(digits.at(i));
    }
    text = grouped;
    if (grouped.size() == FormattedLength && position < FormattedLength)
    {
        auto *self = const_cast<CardNumberValidator *>(this);
        QMetaObject::invokeMethod(self, [self] { Q_EMIT self->lastSymbolEntered(); }, Qt::QueuedConnection);
    }
    return Acceptable;
}

QString CardNumberValidator::refineResult(const QString &text) const
{
    QString refined = text;
    refined.remove(CardNumberValidatorSeparator);
    return refined;
}

bool CardNumberValidator::validateResult(const QString &text) const
{
    const QString refined = refineResult(text);
    if (refined.size() != DigitCount)
        return false;
    for (const QChar c : refined) {
        if (!cardNumberValidatorIsDigit(c))
            return false;
    }
    return true;
}

} // namespace Zu

#include "moc_cardnumbervalidator.cpp"
