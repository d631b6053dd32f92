#ifndef TESTPROCESSES_H
#define TESTPROCESSES_H

// Programs a test starts, and the processes they start in turn.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>

#include <signal.h>
#include <unistd.h>

namespace TestProcesses {

// A program started in a process group of its own; the whole group
// (whatever the program spawned) is killed when the object goes or when
// endGroup() is called, whatever the test's outcome.
class GroupedProcess : public QProcess
{
public:
    GroupedProcess()
    {
        setChildProcessModifier([] { ::setpgid(0, 0); });
        connect(this, &QProcess::started, this, [this] { m_group = pid_t(processId()); });
    }
    ~GroupedProcess() override { endGroup(); }

    void endGroup()
    {
        if (m_group > 0)
            ::kill(-m_group, SIGKILL);
        m_group = 0;
        if (state() != QProcess::NotRunning)
            waitForFinished(10000);
    }

private:
    pid_t m_group = 0;
};

// Whether the process runs; a zombie waiting to be reaped does not.
inline bool isAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // "pid (name) S ...": the state follows the last closing parenthesis.
    const int close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text.at(close + 2) != 'Z' && text.at(close + 2) != 'X';
}

} // namespace TestProcesses

#endif // TESTPROCESSES_H
