#ifndef HTTPCONTROLPROCESS_P_H
#define HTTPCONTROLPROCESS_P_H

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

namespace HttpControlProcess {

// Runs a program to its end within the limit; a program that overruns is
// killed. False when it could not be run or did not finish in time.
inline bool run(const QString &program, const QStringList &arguments, int msecs, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(msecs)) {
        process.kill();
        process.waitForFinished(-1);
        return false;
    }
    if (!process.waitForFinished(msecs)) {
        process.kill();
        process.waitForFinished(-1);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace HttpControlProcess

#endif // HTTPCONTROLPROCESS_P_H
