#include "daemon.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/input.h>
#include <linux/reboot.h>
#include <poll.h>
#include <spawn.h>
#include <sys/reboot.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace powerkeyd {

namespace {

constexpr short ProblemEvents = POLLPRI | POLLOUT | POLLERR | POLLHUP | POLLNVAL; // 0x3e

// The words of a command line: split at blanks, a quoted part ('...' or
// "...") kept as one piece. Nothing else is interpreted, no shell runs it.
std::vector<std::string> splitCommand(const std::string &command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : command) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// The irw client with its standard output on a pipe, started without a shell;
// a program name without a slash is looked up in PATH.
struct Client
{
    pid_t pid = -1;
    int fd = -1;

    bool start(const std::string &command)
    {
        std::vector<std::string> words = splitCommand(command);
        if (words.empty()) {
            errno = EINVAL;
            return false;
        }
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (error != 0) {
            close(fds[0]);
            pid = -1;
            errno = error;
            return false;
        }
        fd = fds[0];
        return true;
    }

    void stop()
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
        if (pid > 0) {
            // A client that still runs would keep us waiting until it writes again.
            kill(pid, SIGTERM);
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        pid = -1;
    }
};

} // namespace

Daemon::Daemon(const Options &options, const char *applicationName, LogSink sink, Rebooter rebooter)
    : options(options)
    , applicationName(applicationName)
    , sink(std::move(sink))
    , rebooter(std::move(rebooter))
    , evdevHold(options.reboot_timeout)
    , irwHold(options.reboot_timeout)
{
    if (!this->sink) {
        if (options.use_syslog) {
            openlog("powerkeyd", LOG_PID, LOG_USER);
            this->sink = [](Priority priority, const std::string &text) {
                syslog(priority == Error ? LOG_ERR : LOG_NOTICE, "%s", text.c_str());
            };
        } else {
            this->sink = [](Priority, const std::string &text) { std::fprintf(stderr, "%s\n", text.c_str()); };
        }
    }
    if (!this->rebooter)
        this->rebooter = [] { return reboot(LINUX_REBOOT_CMD_RESTART); };
}

Daemon::~Daemon() = default;

int64_t Daemon::monotonicMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Daemon::log(Priority priority, const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    sink(priority, text);
}

void Daemon::rebootStep()
{
    if (options.dry_run)
        return;
    if (rebooter() != 0)
        log(Error, "%s: reboot failed: %s", applicationName.c_str(), std::strerror(errno));
}

void Daemon::resetSources()
{
    evdevHold.reset();
    irwHold.reset();
    irwLines.clear();
}

void Daemon::handleEvdevData(const char *data, size_t size, int64_t nowMs)
{
    const size_t whole = size - size % sizeof(input_event);
    for (size_t offset = 0; offset < whole; offset += sizeof(input_event)) {
        input_event record;
        std::memcpy(&record, data + offset, sizeof(record));
        if (record.type != EV_KEY || record.code != options.evdev_reboot_key)
            continue;
        if (record.value == 1) {
            evdevHold.press(nowMs);
        } else if (record.value == 2 && evdevHold.repeat(nowMs)) {
            log(Notice, "rebooting ...");
            rebootStep();
        }
    }
    if (whole != size) {
        log(Error, "ignore event because received data size (%d) is less than expected (%d)", int(size - whole),
            int(sizeof(input_event)));
    }
}

void Daemon::handleIrwData(const char *data, size_t size, int64_t nowMs)
{
    const unsigned droppedBefore = irwLines.droppedLines;
    const std::vector<std::string> lines = irwLines.append(data, size);
    if (irwLines.droppedLines != droppedBefore)
        log(Error, "ignore irw line longer than %d characters", int(LineBuffer::MaxLine));
    for (const std::string &text : lines) {
        const IrwLine line = parseIrwLine(text);
        if (line.status == IrwLine::TooFewFields || line.button != options.reboot_key)
            continue;
        if (line.status == IrwLine::BadRepeatCount) {
            log(Error, "ignore irw line with bad repeat count \"%.16s\"", line.repeatText.c_str());
            continue;
        }
        if (line.repeat == 0) {
            irwHold.press(nowMs);
        } else if (irwHold.repeat(nowMs)) {
            if (options.use_syslog)
                log(Notice, "rebooting ...");
            else
                log(Notice, "rebooting after %d seconds ...", int(irwHold.heldMs(nowMs) / 1000));
            rebootStep();
        }
    }
}

bool Daemon::serveOnce(int evdevFd, int pipeFd)
{
    pollfd fds[2] = {{evdevFd, POLLIN, 0}, {pipeFd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR)
            return true;
        log(Error, "poll failed: %s", std::strerror(errno));
        return false;
    }
    // Data that came with a hang-up is still read first.
    if (fds[0].revents & POLLIN) {
        char buffer[64 * sizeof(input_event)];
        const ssize_t size = read(evdevFd, buffer, sizeof(buffer));
        if (size > 0) {
            handleEvdevData(buffer, size_t(size), monotonicMs());
        } else if (size == 0) {
            log(Error, "poll failed: %s", "end of input events");
            return false;
        } else if (errno != EAGAIN && errno != EINTR) {
            log(Error, "poll failed: %s", std::strerror(errno));
            return false;
        }
    }
    if (fds[1].revents & POLLIN) {
        char buffer[4096];
        const ssize_t size = read(pipeFd, buffer, sizeof(buffer));
        if (size > 0) {
            handleIrwData(buffer, size_t(size), monotonicMs());
        } else if (size == 0) {
            log(Error, "poll failed: %s", "the irw client ended");
            return false;
        } else if (errno != EAGAIN && errno != EINTR) {
            log(Error, "poll failed: %s", std::strerror(errno));
            return false;
        }
    }
    if ((fds[0].revents | fds[1].revents) & ProblemEvents) {
        log(Error, "poll failed: %s",
            (fds[0].revents & ProblemEvents) ? "hang-up or error on the input device" : "hang-up or error on the irw client");
        return false;
    }
    return true;
}

void Daemon::run()
{
    signal(SIGPIPE, SIG_IGN);
    for (;;) {
        const int evdevFd = open(options.evdev_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (evdevFd < 0) {
            log(Error, "failed to open evdev (%s): %s", options.evdev_path.c_str(), std::strerror(errno));
            sleep(1);
            continue;
        }
        Client client;
        if (!client.start(options.exec_cmd)) {
            log(Error, "failed to open process stdout: %s", std::strerror(errno));
            close(evdevFd);
            sleep(1);
            continue;
        }
        resetSources();
        while (serveOnce(evdevFd, client.fd)) {
        }
        close(evdevFd);
        client.stop();
        sleep(1);
    }
}

} // namespace powerkeyd
