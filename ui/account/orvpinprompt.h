#ifndef ORVPINPROMPT_H
#define ORVPINPROMPT_H

#include <QtCore/QString>

#include <optional>

// What asks the user for a PIN: the shared PIN dialog installs itself here.
// The prompt only collects the typed text; it never learns the right PIN
// and never compares (OrvPinCheck does).
class OrvPinPrompt
{
public:
    virtual ~OrvPinPrompt() = default;

    // Shows the prompt modally under the header and waits. retry: the
    // previous entry was wrong. The typed text, or no value when the user
    // cancelled or the prompt was closed from outside.
    virtual std::optional<QString> askPin(const QString &header, bool retry) = 0;

    // Not owned; null until a PIN dialog exists (every check then fails).
    static OrvPinPrompt *instance();
    static void setInstance(OrvPinPrompt *prompt);
};

#endif // ORVPINPROMPT_H
