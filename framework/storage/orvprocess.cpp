#include "storage/orvprocess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace {

// Everything the child needs, made before the fork: after it only
// async-signal-safe calls may run (the parent may have other threads).
struct ChildSetup
{
    int priority = 0;
    int policy = -1; // -1: leave the scheduler alone
    int schedPriority = 0;
    bool oom = false;
    std::vector<QByteArray> oomPaths;
    std::vector<QByteArray> oomTexts;
    std::vector<QByteArray> oomErrors;
};

void writeAll(const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0) {
            if (written < 0 && errno == EINTR)
                continue;
            return;
        }
        text += written;
        length -= size_t(written);
    }
}

// "what: errno N" without stdio or strerror.
void report(const char *what, size_t length, int error)
{
    char digits[16];
    int at = int(sizeof(digits));
    unsigned value = unsigned(error < 0 ? -error : error);
    do {
        digits[--at] = char('0' + value % 10);
        value /= 10;
    } while (value && at > 0);
    writeAll(what, length);
    writeAll(": errno ", 8);
    writeAll(digits + at, sizeof(digits) - size_t(at));
    writeAll("\n", 1);
}

void setUpChild(const ChildSetup &setup)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    errno = 0;
    if (::nice(setup.priority) == -1 && errno != 0)
        report("nice", 4, errno);

    if (setup.policy >= 0) {
        sched_param parameter;
        std::memset(&parameter, 0, sizeof(parameter));
        parameter.sched_priority = setup.schedPriority;
        if (::sched_setscheduler(0, setup.policy, &parameter) != 0)
            report("sched_setscheduler", 18, errno);
    }

    if (!setup.oom)
        return;
    for (size_t i = 0; i < setup.oomPaths.size(); ++i) {
        const int fd = ::open(setup.oomPaths[i].constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        const QByteArray &text = setup.oomTexts[i];
        if (::write(fd, text.constData(), size_t(text.size())) <= 0)
            report(setup.oomErrors[i].constData(), size_t(setup.oomErrors[i].size()), errno);
        ::close(fd);
        return;
    }
}

int linuxPolicy(SchedPolicy policy)
{
    switch (policy) {
    case SchedBatch: return SCHED_BATCH;
    case SchedIdle: return SCHED_IDLE;
    case SchedFifo: return SCHED_FIFO;
    case SchedRoundRobin: return SCHED_RR;
    default: return SCHED_OTHER;
    }
}

} // namespace

OrvProcess::OrvProcess(int priority, SchedPolicy policy, OomMode oomMode, QObject *parent)
    : QProcess(parent)
    , m_priority(priority)
    , m_policy(policy)
    , m_oomMode(oomMode)
{
    prepareChild(defaultOomAdjustTable());
}

OrvProcess::OrvProcess(int priority, QObject *parent) : OrvProcess(priority, SchedUnchanged, OomUnchanged, parent)
{ }

OrvProcess::~OrvProcess() = default;

QList<OrvOomAdjustRow> OrvProcess::defaultOomAdjustTable()
{
    return {{QByteArrayLiteral("/proc/self/oom_score_adj"), {-1000, 0, 1000}},
            {QByteArrayLiteral("/proc/self/oom_adj"), {-17, 0, 15}}};
}

void OrvProcess::setOomAdjustTable(const QList<OrvOomAdjustRow> &table)
{
    prepareChild(table);
}

void OrvProcess::prepareChild(const QList<OrvOomAdjustRow> &table)
{
    auto setup = std::make_shared<ChildSetup>();
    setup->priority = m_priority;
    if (m_policy != SchedUnchanged) {
        setup->policy = linuxPolicy(m_policy);
        // The kernel takes 1..99 with the real-time policies and 0 otherwise.
        setup->schedPriority = (m_policy == SchedFifo || m_policy == SchedRoundRobin) ? 1 : 0;
    }
    if (m_oomMode >= OomNeverKill && m_oomMode <= OomKillFirst) {
        setup->oom = true;
        for (const OrvOomAdjustRow &row : table) {
            setup->oomPaths.push_back(row.path);
            setup->oomTexts.push_back(QByteArray::number(row.values[m_oomMode]) + '\n');
            setup->oomErrors.push_back("error writing " + row.path.left(198));
        }
    }
    setChildProcessModifier([setup] { setUpChild(*setup); });
}

#include "moc_orvprocess.cpp"
