#include "account/orvpincheck.h"

#include "account/orvpinprompt.h"
#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

#include <algorithm>

namespace {

const char *const PinCheckTag = "[PinCheck]";
const QString LockNoticeId = QStringLiteral("PinEntryLockedOut");

OrvPinPrompt *s_prompt = nullptr;

// The count and the lock-out live in the persistent registry, so that
// restarting the program lifts neither. Within one run the lock-out runs
// on the uptime clock, which no clock setting moves; the deadline is also
// kept on application time, which is what a later run has to go by (its
// uptime starts again). Without a registry they live in memory.
const QString WrongEntriesKey = QStringLiteral("pinCheck/wrongEntries");
const QString LockOutsKey = QStringLiteral("pinCheck/lockOuts");
const QString LockedUntilKey = QStringLiteral("pinCheck/lockedUntilMs");
const QString LockedUntilUptimeKey = QStringLiteral("pinCheck/lockedUntilUptimeMs");
const QString RunKey = QStringLiteral("pinCheck/run");

struct GuardState
{
    int wrongEntries = 0;
    // How many lock-outs ran since the last right PIN.
    int lockOuts = 0;
    // The deadline on application time (0: none), and on the uptime clock
    // of the run that set it.
    qint64 lockedUntilMs = 0;
    qint64 lockedUntilUptimeMs = 0;
    QString run;
};

GuardState &memoryState()
{
    static GuardState state;
    return state;
}

bool s_promptOpen = false;

// Tells this run of the program from earlier ones.
const QString &thisRun()
{
    static const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return run;
}

qint64 uptimeMs()
{
    return OrvUptimeClock::instance()->appMsUptime();
}

qint64 nowMs()
{
    return orv_currentDateTime().toMSecsSinceEpoch();
}

GuardState loadGuard()
{
    const OrvRegistry *registry = OrvRegistry::instance();
    if (!registry)
        return memoryState();
    GuardState state;
    // Values out of range read back as none.
    const auto bounded = [](int value, int most) { return value >= 0 && value <= most ? value : 0; };
    state.wrongEntries = bounded(registry->value(WrongEntriesKey, 0).toInt(), OrvPinCheck::MaxWrongEntries - 1);
    state.lockOuts = bounded(registry->value(LockOutsKey, 0).toInt(), 64);
    state.lockedUntilMs = std::max<qint64>(0, registry->value(LockedUntilKey, 0).toLongLong());
    state.lockedUntilUptimeMs = registry->value(LockedUntilUptimeKey, 0).toLongLong();
    state.run = registry->value(RunKey).toString();
    return state;
}

void saveGuard(const GuardState &state)
{
    OrvRegistry *registry = OrvRegistry::instance();
    if (!registry) {
        memoryState() = state;
        return;
    }
    registry->setValue(WrongEntriesKey, state.wrongEntries, OrvRegistry::Persistent);
    registry->setValue(LockOutsKey, state.lockOuts, OrvRegistry::Persistent);
    registry->setValue(LockedUntilKey, state.lockedUntilMs, OrvRegistry::Persistent);
    registry->setValue(LockedUntilUptimeKey, state.lockedUntilUptimeMs, OrvRegistry::Persistent);
    registry->setValue(RunKey, state.run, OrvRegistry::Persistent);
    registry->flush();
}

// Never longer than the longest lock-out, whatever a clock did meanwhile.
qint64 remainingMs(const GuardState &state)
{
    if (state.lockedUntilMs == 0)
        return 0;
    const qint64 left = state.run == thisRun() ? state.lockedUntilUptimeMs - uptimeMs() : state.lockedUntilMs - nowMs();
    return std::clamp<qint64>(left, 0, OrvPinCheck::LongestLockOutMs);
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
    // Told at once, as the refusal it is: a quiet hint would leave the
    // viewer pressing OK on a prompt that no longer comes.
    notice->setPriority(OrvNotification::Highest);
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
    OpenPrompt() { s_promptOpen = true; }
    ~OpenPrompt() { s_promptOpen = false; }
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
    return remainingMs(loadGuard());
}

bool OrvPinCheck::isPromptOpen()
{
    return s_promptOpen;
}

void OrvPinCheck::resetForTest()
{
    memoryState() = GuardState();
    s_promptOpen = false;
    if (OrvRegistry *registry = OrvRegistry::instance()) {
        for (const QString &key : {WrongEntriesKey, LockOutsKey, LockedUntilKey, LockedUntilUptimeKey, RunKey})
            registry->remove(key, OrvRegistry::Persistent);
    }
}

OrvPinCheck::Result OrvPinCheck::check(const QString &header, const std::function<bool(const QString &)> &matches)
{
    if (s_promptOpen) {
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
        // Read after the prompt: it waited in an event loop.
        GuardState state = loadGuard();
        if (matches(*typed)) {
            saveGuard(GuardState());
            OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "accepted";
            return Accepted;
        }
        ++state.wrongEntries;
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << PinCheckTag << "wrong entry" << state.wrongEntries << "of" << MaxWrongEntries;
        if (state.wrongEntries >= MaxWrongEntries) {
            const qint64 lockMs = std::min<qint64>(qint64(FirstLockOutMs) << std::min(state.lockOuts, 16), LongestLockOutMs);
            state.wrongEntries = 0;
            ++state.lockOuts;
            state.lockedUntilMs = nowMs() + lockMs;
            state.lockedUntilUptimeMs = uptimeMs() + lockMs;
            state.run = thisRun();
            saveGuard(state);
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << PinCheckTag << "locked out for" << lockMs << "ms";
            showLockNotice(lockMs);
            return LockedOut;
        }
        saveGuard(state);
        retry = true;
    }
}
