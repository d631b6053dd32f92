#include "account/orvpincheck.h"

#include "account/orvpinprompt.h"
#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

const char *const PinCheckTag = "[PinCheck]";
const QString LockNoticeId = QStringLiteral("PinEntryLockedOut");

OrvPinPrompt *s_prompt = nullptr;

struct GuardState
{
    int wrongEntries = 0;
    // How many lock-outs ran since the last right PIN.
    int lockOuts = 0;
    qint64 lockedUntilMs = 0;
    bool promptOpen = false;
};

GuardState &guard()
{
    static GuardState state;
    return state;
}

qint64 uptimeMs()
{
    return OrvUptimeClock::instance()->appMsUptime();
}

// Compares without stopping at the first difference, so the time taken
// tells nothing about how much of the PIN was right.
bool sameText(const QString &a, const QString &b)
{
    const int length = std::max(a.size(), b.size());
    ushort difference = ushort(a.size() != b.size());
    for (int i = 0; i < length; ++i) {
        const ushort ca = i < a.size() ? a.at(i).unicode() : 0;
        const ushort cb = i < b.size() ? b.at(i).unicode() : 0;
        difference |= ushort(ca ^ cb);
    }
    return difference == 0;
}

void showLockNotice(qint64 remainingMs)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    engine->remove(LockNoticeId);
    auto *notice = new OrvNotification;
    notice->setId(LockNoticeId);
    notice->setHeader(QCoreApplication::translate("OrvPinCheck", "PIN_DIALOG_HEADER"));
    const qint64 seconds = (remainingMs + 999) / 1000;
    notice->setText(QCoreApplication::translate("OrvPinCheck", "PIN_ENTRY_LOCKED_FOR_%1_SECONDS").arg(seconds));
    notice->setStartTime(orv_currentDateTime());
    notice->addAction(QCoreApplication::translate("QObject", "OK"), QString(), true);
    engine->addNotification(notice);
}

// Clears the open flag however the check leaves.
class OpenPrompt
{
public:
    OpenPrompt() { guard().promptOpen = true; }
    ~OpenPrompt() { guard().promptOpen = false; }
    OpenPrompt(const OpenPrompt &) = delete;
    OpenPrompt &operator=(const OpenPrompt &) = delete;
};

} // namespace

OrvPinPrompt *OrvPinPrompt::instance()
{
    return s_prompt;
}

void OrvPinPrompt::setInstance(OrvPinPrompt *prompt)
{
    s_prompt = prompt;
}

OrvPinCheck::Result OrvPinCheck::checkProfilePin(OrvId profileId, const QString &header)
{
    if (!OrvUserProfileEngine::instance() || !OrvUserProfileEngine::instance()->profile(profileId)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << PinCheckTag << "no profile to check the PIN of";
        return Refused;
    }
    return check(header, [profileId](const QString &typed) {
        // The engine may have reloaded its profiles while the prompt was open.
        OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
        return engine && engine->checkProfilePin(profileId, typed);
    });
}

OrvPinCheck::Result OrvPinCheck::checkCurrentProfilePin(const QString &header)
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    OrvUserProfile *current = engine ? engine->currentProfile() : nullptr;
    if (!current) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << PinCheckTag << "no current profile to check the PIN of";
        return Refused;
    }
    return checkProfilePin(current->id(), header);
}

OrvPinCheck::Result OrvPinCheck::checkPin(const QString &expected, const QString &header)
{
    return check(header, [expected](const QString &typed) { return sameText(typed, expected); });
}

qint64 OrvPinCheck::lockedForMs()
{
    return std::max<qint64>(0, guard().lockedUntilMs - uptimeMs());
}

bool OrvPinCheck::isPromptOpen()
{
    return guard().promptOpen;
}

void OrvPinCheck::resetForTest()
{
    guard() = GuardState();
}

OrvPinCheck::Result OrvPinCheck::check(const QString &header, const std::function<bool(const QString &)> &matches)
{
    GuardState &state = guard();
    if (state.promptOpen) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "refused: a PIN prompt is already open";
        return Refused;
    }
    if (const qint64 remaining = lockedForMs(); remaining > 0) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "refused: locked out for" << remaining << "ms";
        showLockNotice(remaining);
        return LockedOut;
    }
    OrvPinPrompt *prompt = OrvPinPrompt::instance();
    if (!prompt) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << PinCheckTag << "refused: no PIN prompt installed";
        return Refused;
    }

    const OpenPrompt open;
    bool retry = false;
    for (;;) {
        const std::optional<QString> typed = prompt->askPin(header, retry);
        if (!typed) {
            OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "cancelled";
            return Cancelled;
        }
        if (matches(*typed)) {
            state.wrongEntries = 0;
            state.lockOuts = 0;
            state.lockedUntilMs = 0;
            OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "accepted";
            return Accepted;
        }
        ++state.wrongEntries;
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "wrong entry" << state.wrongEntries << "of" << MaxWrongEntries;
        if (state.wrongEntries >= MaxWrongEntries) {
            const qint64 lockMs = std::min<qint64>(qint64(FirstLockOutMs) << std::min(state.lockOuts, 16), LongestLockOutMs);
            state.wrongEntries = 0;
            ++state.lockOuts;
            state.lockedUntilMs = uptimeMs() + lockMs;
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << PinCheckTag << "locked out for" << lockMs << "ms";
            showLockNotice(lockMs);
            return LockedOut;
        }
        retry = true;
    }
}
