#ifndef POWERKEYD_DAEMON_H
#define POWERKEYD_DAEMON_H

#include "holddetector.h"
#include "irwline.h"
#include "options.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace powerkeyd {

// Watches the input event device and the irw client and reboots when either
// shows the power key held for the timeout.
class Daemon
{
public:
    enum Priority {
        Error,
        Notice
    };
    // Receives every log line (without line feed).
    using LogSink = std::function<void(Priority, const std::string &)>;
    // Restarts the device; returns 0 or -1 with errno set, like reboot(2).
    using Rebooter = std::function<int()>;

    // Null sink: standard error, or syslog with --syslog. Null rebooter: the
    // kernel's immediate restart.
    Daemon(const Options &options, const char *applicationName, LogSink sink = nullptr, Rebooter rebooter = nullptr);
    ~Daemon();

    // Runs for ever: opens both sources, serves them, reopens after failures.
    [[noreturn]] void run();

    // Input of one wake-up, as the loop hands it over; nowMs is monotonic.
    void handleEvdevData(const char *data, size_t size, int64_t nowMs);
    void handleIrwData(const char *data, size_t size, int64_t nowMs);
    // Both sources were (re)opened: earlier presses no longer count.
    void resetSources();

    static int64_t monotonicMs();

private:
    void log(Priority priority, const char *format, ...) __attribute__((format(printf, 3, 4)));
    void rebootStep();
    bool serveOnce(int evdevFd, int pipeFd); // false: reopen both

    Options options;
    std::string applicationName;
    LogSink sink;
    Rebooter rebooter;
    HoldDetector evdevHold;
    HoldDetector irwHold;
    LineBuffer irwLines;
};

} // namespace powerkeyd

#endif // POWERKEYD_DAEMON_H
