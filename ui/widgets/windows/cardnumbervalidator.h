#ifndef ZU_CARDNUMBERVALIDATOR_H
#define ZU_CARDNUMBERVALIDATOR_H

#include "toolkit/orvvalidator.h"

#include <QtCore/QString>

namespace Zu {

// Keeps a card number field in groups of four digits with one blank
// between groups: a fifth digit of a group moves behind a new blank and a
// trailing blank goes. Any other character, and a seventeenth digit, are
// refused, so the field never holds more than a card number. The texts it
// sees are never logged.
class CardNumberValidator : public OrvValidator
{
    Q_OBJECT
public:
    static constexpr int DigitCount = 16;
    // Sixteen digits in four groups.
    static constexpr int FormattedLength = 19;

    explicit CardNumberValidator(QObject *parent = nullptr);
    ~CardNumberValidator() override;

    int validate(QString &text, int position) const override;
    // The text without its blanks.
    QString refineResult(const QString &text) const;
    // Whether the text without blanks is exactly sixteen digits.
    bool validateResult(const QString &text) const;

Q_SIGNALS:
    // The text reached its full length. Queued: it arrives once the field
    // holds the text, not while the field is still deciding.
    void lastSymbolEntered();
};

} // namespace Zu

#endif // ZU_CARDNUMBERVALIDATOR_H
