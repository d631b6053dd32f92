// The device's system services: clocks, time zone, processor load,
// mounting, key translation and the crash handler.
#include "linux/orvlinuxstb.h"
#include "linux/orvlinuxstb_p.h"

#include "core/orvdesktopkeytranslator.h"
#include "core/orvlogmessage.h"
#include "linux/orvlinuxkerneltext.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace {

bool readSystemUptime(qint64 *seconds)
{
    struct sysinfo info;
    if (::sysinfo(&info) != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "OrvLinuxStb"
                                                     << "sysinfo() failed:" << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    *seconds = qint64(info.uptime);
    return true;
}

bool readMonotonicClock(qint64 *milliseconds)
{
    timespec now;
    if (::clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "OrvLinuxStb"
                                                     << "clock_gettime():" << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    *milliseconds = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return true;
}

qint64 systemUptimeOrZero(const OrvLinuxStb::Environment &env)
{
    qint64 seconds = 0;
    return env.systemUptime(&seconds) ? seconds : 0;
}

qint64 monotonicOrZero(const OrvLinuxStb::Environment &env)
{
    qint64 milliseconds = 0;
    return env.monotonicClock(&milliseconds) ? milliseconds : 0;
}

// The processor counters of the previous cpuLoad call, for the process.
std::array<quint64, 10> s_cpuCounters{};

// ---- crash handling: everything below runs in signal context ----

const int s_maxSignal = 32;
struct sigaction s_savedActions[s_maxSignal];
struct sigaction s_installedActions[s_maxSignal];
volatile sig_atomic_t s_registered[s_maxSignal];

void writeAll(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        text += n;
        length -= size_t(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, ::strlen(text));
}

// Decimal text of a number into buffer (at least 12 bytes).
const char *formatInt(long value, char *buffer, size_t size)
{
    char *end = buffer + size - 1;
    *end = '\0';
    char *p = end;
    const bool negative = value < 0;
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && p > buffer + 1);
    if (negative)
        *--p = '-';
    return p;
}

} // namespace

OrvLinuxStb::OrvLinuxStbPriv::OrvLinuxStbPriv(const OrvLinuxStb::Environment &env) : environment(env)
{
    if (environment.fileRoot.isEmpty())
        environment.fileRoot = QStringLiteral("/");
    if (!environment.systemUptime)
        environment.systemUptime = readSystemUptime;
    if (!environment.monotonicClock)
        environment.monotonicClock = readMonotonicClock;
}

OrvLinuxStb::OrvLinuxStb(const Environment &environment, QObject *parent)
    : OrvStb(parent)
    , d(std::make_unique<OrvLinuxStbPriv>(environment))
{
    d->loadUptime = systemUptimeOrZero(d->environment);
    d->startClock = monotonicOrZero(d->environment);
    if (d->startClock == 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "OrvLinuxStb::OrvLinuxStb(QObject*)"
                                                     << "Invalid POSIX monotonic clock, fall to seconds range monotonic timer !";
    }
    d->pollTimer = new QTimer(this);
    d->pollTimer->setObjectName(QStringLiteral("networkPollTimer"));
    d->pollTimer->setInterval(2000);
    connect(d->pollTimer, &QTimer::timeout, this, &OrvLinuxStb::pollNetworkInterfaces);
    d->pollTimer->start();
}

// ---- time -------------------------------------------------------------------

QDateTime OrvLinuxStb::currentDateTime() const
{
    // The device's own clock, the source that application time adjusts.
    return QDateTime::currentDateTime();
}

qint64 OrvLinuxStb::uptime() const
{
    return systemUptimeOrZero(d->environment) - d->loadUptime;
}

qint64 OrvLinuxStb::stbLoadTime() const
{
    return d->loadUptime * 1000;
}

qint64 OrvLinuxStb::appMsUptime() const
{
    if (d->startClock == 0)
        return (systemUptimeOrZero(d->environment) - d->loadUptime) * 1000;
    return monotonicOrZero(d->environment) - d->startClock;
}

QString OrvLinuxStb::currentTZ() const
{
    return QString::fromLatin1(qgetenv("TZ"));
}

OrvStb::Error OrvLinuxStb::setTZ(const QString &zone, bool)
{
    return setTzInEnvironment(zone);
}

OrvStb::Error OrvLinuxStb::setTzInEnvironment(const QString &zone)
{
    if (zone.isEmpty())
        return NoError;
    if (!qputenv("TZ", zone.toLatin1())) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "static OrvStb::Error OrvLinuxStb::setTzInEnvironment(const QString&)"
                                                     << "failed to set system environment variable \"TZ\"";
        return Failed;
    }
    ::tzset();
    return NoError;
}

// ---- processor --------------------------------------------------------------

float OrvLinuxStb::cpuLoad() const
{
    QByteArray text;
    if (!OrvLinuxFiles::read(d->path(QStringLiteral("proc/stat")), &text)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "virtual float OrvLinuxStb::cpuLoad() const"
                                                     << "Error in access to stat data.";
        return 0.0f;
    }
    const std::array<quint64, 10> now = OrvLinuxKernelText::cpuCounters(text);
    std::array<quint64, 10> delta{};
    for (size_t i = 0; i < now.size(); ++i) {
        // Counters that went back (another file, a reset) count as no time.
        delta[i] = now[i] >= s_cpuCounters[i] ? now[i] - s_cpuCounters[i] : 0;
        s_cpuCounters[i] = now[i];
    }
    const quint64 idle = delta[3] + delta[4];
    quint64 total = 0;
    for (size_t i = 0; i < 8; ++i)
        total += delta[i];
    if (total == 0)
        return 0.0f;
    const float load = float(total - std::min(idle, total)) / float(total);
    return std::clamp(load, 0.0f, 1.0f);
}

int OrvLinuxStb::numberOfCores() const
{
    return int(qint16(::sysconf(_SC_NPROCESSORS_ONLN)));
}

// ---- mounting -----------------------------------------------------------------

bool OrvLinuxStb::mount(const QString &device, const QString &mountPoint, const QString &fsType, const QString &options)
{
    static const char sig[] = "virtual bool OrvLinuxStb::mount(const QString&, const QString&, const QString&, const QString&)";
    // The mount program gets its arguments one by one: no value can become
    // another option or a second command.
    if (mountPoint.isEmpty() || QDir::isRelativePath(mountPoint)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << sig << "mount point" << mountPoint << "is not an absolute path";
        return false;
    }
    if (device.isEmpty() || !QDir::root().exists(device)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << sig << "mount device" << device << "not found";
        return false;
    }
    QStringList arguments;
    if (!fsType.isEmpty())
        arguments << QStringLiteral("-t") << fsType;
    if (!options.isEmpty())
        arguments << QStringLiteral("-o") << options;
    arguments << device << mountPoint;

    if (!QFileInfo(mountPoint).exists()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << sig << "mount node missing. Trying to create...";
        if (!QDir().mkpath(mountPoint)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << sig << "failed to create mount node folder" << mountPoint;
            return false;
        }
    }
    // Options can carry credentials (cifs): the log hides them.
    QStringList shown = arguments;
    if (!options.isEmpty())
        shown[fsType.isEmpty() ? 1 : 3] = QStringLiteral("*****");
    const QString described = d->environment.mountProgram + QLatin1Char(' ') + shown.join(QLatin1Char(' '));
    QByteArray errorText;
    const int code = executeProcess(d->environment.mountProgram, arguments, nullptr, &errorText);
    if (code != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << sig << "command" << described << "failed with code" << code;
        return false;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << sig << "mount" << described << "ok";
    return true;
}

// ---- keys -------------------------------------------------------------------

int OrvLinuxStb::translateKey(int key, Qt::KeyboardModifiers &modifiers) const
{
    return OrvDesktopKeyTranslator().translateKey(key, modifiers);
}

// ---- crash handler ------------------------------------------------------------

bool OrvLinuxStb::registerCrashHandlerForSignal(int signalNumber)
{
    if (signalNumber < 1 || signalNumber >= s_maxSignal)
        return false;
    if (s_registered[signalNumber])
        return true;
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = &OrvLinuxStb::crashHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (::sigaction(signalNumber, nullptr, &s_savedActions[signalNumber]) != 0)
        return false;
    if (s_savedActions[signalNumber].sa_handler == SIG_IGN)
        return true;
    s_installedActions[signalNumber] = action;
    if (::sigaction(signalNumber, &action, nullptr) != 0)
        return false;
    s_registered[signalNumber] = 1;
    return true;
}

void OrvLinuxStb::crashHandler(int signalNumber)
{
    // Only async-signal-safe calls from here on: no stdio, no allocation.
    char number[24];
    writeText(STDERR_FILENO, "Terminating application with signal ");
    writeText(STDERR_FILENO, formatInt(signalNumber, number, sizeof(number)));
    writeText(STDERR_FILENO, "\n");

    char path[48] = "/proc/";
    ::strcat(path, formatInt(long(::getpid()), number, sizeof(number)));
    ::strcat(path, "/maps");
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        writeText(STDERR_FILENO, "failed to open file \"");
        writeText(STDERR_FILENO, path);
        writeText(STDERR_FILENO, "\": ");
        const char *description = ::strerrordesc_np(error);
        writeText(STDERR_FILENO, description ? description : formatInt(error, number, sizeof(number)));
        writeText(STDERR_FILENO, "\n");
    } else {
        char chunk[256];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof(chunk));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            writeAll(STDERR_FILENO, chunk, size_t(n));
        }
        ::close(fd);
    }

    if (signalNumber > 0 && signalNumber < s_maxSignal && s_registered[signalNumber])
        ::sigaction(signalNumber, &s_savedActions[signalNumber], nullptr);
    else
        ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}
