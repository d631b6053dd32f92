#ifndef ORVPINCHECK_H
#define ORVPINCHECK_H

#include "core/orvid.h"

#include <QtCore/QString>

#include <functional>

// The one PIN check of the program. It asks the installed prompt
// (OrvPinPrompt) for the PIN and compares the answer itself; a wrong entry
// is asked again. Three wrong entries in a row refuse every prompt for
// 30 s, each further lock-out twice as long up to 15 min (uptime clock;
// after a restart, application time); the lock-out raises a notice. The
// count and the lock-out are kept in the persistent registry, so a restart
// lifts neither. A right PIN clears the count and the
// doubling. While a prompt is open, another check is refused without
// asking. Neither the right PIN nor the typed text is ever logged.
// GUI thread only.
class OrvPinCheck
{
public:
    enum Result {
        Cancelled = 0,
        Accepted = 1,
        // Locked out, either before asking or by the third wrong entry.
        LockedOut = 2,
        // Another prompt is open, no prompt is installed, or there is
        // nothing to check against.
        Refused = 3
    };

    // The PIN of the profile, through the profile engine.
    static Result checkProfilePin(OrvId profileId, const QString &header);
    static Result checkCurrentProfilePin(const QString &header);
    // Against a PIN the caller holds: compared here, shown nowhere.
    static Result checkPin(const QString &expected, const QString &header);

    // Milliseconds for which prompts are still refused; 0 when none is.
    static qint64 lockedForMs();
    static bool isPromptOpen();

    static constexpr int MaxWrongEntries = 3;
    static constexpr int FirstLockOutMs = 30 * 1000;
    static constexpr int LongestLockOutMs = 15 * 60 * 1000;

    // Forgets every count, the registry's too; for tests.
    static void resetForTest();

private:
    static Result check(const QString &header, const std::function<bool(const QString &)> &matches);
};

#endif // ORVPINCHECK_H
