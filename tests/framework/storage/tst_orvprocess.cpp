// Child settings of OrvProcess, read back by /bin/cat from the child's own
// proc files.
#include "storage/orvprocess.h"

#include <QtTest/QTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct ChildState
{
    int nice = 0;
    int policy = -1;
    QByteArray sigBlk;
    int oom = 0;
    QByteArray errors;
};

ChildState runCat(OrvProcess &process)
{
    process.start(QStringLiteral("/bin/cat"), {QStringLiteral("/proc/self/stat"), QStringLiteral("/proc/self/status"),
                                               QStringLiteral("/proc/self/oom_score_adj")});
    ChildState state;
    if (!process.waitForFinished(30000))
        return state;
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    const QByteArray stat = lines.value(0);
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    state.nice = fields.value(16).toInt();   // field 19
    state.policy = fields.value(38).toInt(); // field 41
    for (const QByteArray &line : lines) {
        if (line.startsWith("SigBlk:"))
            state.sigBlk = line.mid(7).trimmed();
    }
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (!lines.at(i).isEmpty()) {
            state.oom = lines.at(i).toInt();
            break;
        }
    }
    state.errors = process.readAllStandardError();
    return state;
}

// Whether a child of this process may take the lowest OOM score at all.
bool mayLowerOom()
{
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open("/proc/self/oom_score_adj", O_RDWR);
        char buffer[16] = {};
        const bool done = fd >= 0 && ::write(fd, "-1000\n", 6) == 6 && ::lseek(fd, 0, SEEK_SET) == 0
                          && ::read(fd, buffer, sizeof(buffer) - 1) > 0 && std::strncmp(buffer, "-1000", 5) == 0;
        _exit(done ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int ownOom()
{
    QFile file(QStringLiteral("/proc/self/oom_score_adj"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

// Takes a capability out of this thread's effective set while it lives; a
// forked child inherits the thread's set.
class WithoutCapability
{
public:
    explicit WithoutCapability(int capability)
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct changed[2] = {m_saved[0], m_saved[1]};
        changed[capability / 32].effective &= ~(1u << (capability % 32));
        m_changed = syscall(SYS_capset, &m_header, changed) == 0;
    }
    ~WithoutCapability()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

} // namespace

class tst_OrvProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void settings_data();
    void settings();
    void refusedRealTimePolicy_data();
    void refusedRealTimePolicy();
    void signalMaskCleared();
    void olderKernelFallback();
};

void tst_OrvProcess::initTestCase()
{
    // Real-time policies without the capability need this limit above 0.
    rlimit limit{0, 0};
    getrlimit(RLIMIT_RTPRIO, &limit);
    limit.rlim_cur = 0;
    QCOMPARE(setrlimit(RLIMIT_RTPRIO, &limit), 0);
}

void tst_OrvProcess::settings_data()
{
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("oomMode");
    QTest::addColumn<int>("linuxPolicy"); // -1: inherited
    QTest::addColumn<int>("oom");         // -2: inherited

    QTest::newRow("nothing") << 0 << int(SchedUnchanged) << int(OomUnchanged) << -1 << -2;
    QTest::newRow("nice 5, other, default") << 5 << int(SchedOther) << int(OomDefault) << 0 << 0;
    QTest::newRow("nice 16, batch, kill first") << 16 << int(SchedBatch) << int(OomKillFirst) << 3 << 1000;
    QTest::newRow("idle, never kill") << 0 << int(SchedIdle) << int(OomNeverKill) << 5 << -1000;
    QTest::newRow("unknown policy is other") << 0 << 17 << int(OomUnchanged) << 0 << -2;
}

void tst_OrvProcess::settings()
{
    QFETCH(int, increment);
    QFETCH(int, policy);
    QFETCH(int, oomMode);
    QFETCH(int, linuxPolicy);
    QFETCH(int, oom);
    OrvProcess process(increment, SchedPolicy(policy), OomMode(oomMode));
    const ChildState state = runCat(process);
    QCOMPARE(process.exitCode(), 0);
    const int ownNice = getpriority(PRIO_PROCESS, 0);
    QCOMPARE(state.nice, qMin(19, ownNice + increment));
    QCOMPARE(state.policy, linuxPolicy < 0 ? sched_getscheduler(0) : linuxPolicy);
    if (oom == -1000 && !mayLowerOom())
        QSKIP("this system does not let a child take the lowest OOM score");
    QCOMPARE(state.oom, oom == -2 ? ownOom() : oom);
    QCOMPARE(state.errors, QByteArray());
}

void tst_OrvProcess::refusedRealTimePolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("fifo") << int(SchedFifo);
    QTest::newRow("round robin") << int(SchedRoundRobin);
}

void tst_OrvProcess::refusedRealTimePolicy()
{
    QFETCH(int, policy);
    WithoutCapability noNice(CAP_SYS_NICE);
    OrvProcess process(0, SchedPolicy(policy), OomUnchanged);
    const ChildState state = runCat(process);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(state.policy, sched_getscheduler(0));
    QVERIFY2(state.errors.startsWith("sched_setscheduler: errno "), state.errors.constData());
    QCOMPARE(state.errors.count('\n'), 1);
}

void tst_OrvProcess::signalMaskCleared()
{
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    OrvProcess process(0);
    const ChildState state = runCat(process);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    QCOMPARE(state.sigBlk, QByteArray("0000000000000000"));
}

void tst_OrvProcess::olderKernelFallback()
{
    OrvProcess process(0, SchedUnchanged, OomKillFirst);
    process.setOomAdjustTable({{QByteArrayLiteral("/nonexistent/oom_score_adj"), {-1000, 0, 1000}},
                               {QByteArrayLiteral("/proc/self/oom_adj"), {-17, 0, 15}}});
    const ChildState state = runCat(process);
    QCOMPARE(state.oom, 1000); // oom_adj 15 on the newer scale
    QCOMPARE(state.errors, QByteArray());

    OrvProcess none(0, SchedUnchanged, OomKillFirst);
    none.setOomAdjustTable({{QByteArrayLiteral("/nonexistent/a"), {1, 2, 3}}});
    const ChildState untouched = runCat(none);
    QCOMPARE(untouched.oom, ownOom());
    QCOMPARE(untouched.errors, QByteArray());
}

QTEST_GUILESS_MAIN(tst_OrvProcess)
#include "tst_orvprocess.moc"
