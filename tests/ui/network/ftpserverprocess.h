#ifndef FTPSERVERPROCESS_H
#define FTPSERVERPROCESS_H

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

// The fixture FTP server (pyftpdlib under Debian's python3) as a child
// process on 127.0.0.1: its port, and the command lines it received.
class FtpServerProcess
{
public:
    static QString python() { return QStringLiteral("/usr/bin/python3"); }
    static QString script() { return QStringLiteral(ORV_TEST_FIXTURES "/ftp/ftpserver.py"); }

    // Empty when the server can run, else why not.
    static QString missing()
    {
        if (!QFile::exists(python()))
            return QStringLiteral("/usr/bin/python3 is missing");
        QProcess probe;
        probe.start(python(), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            return QStringLiteral("python3-pyftpdlib is not installed (scripts/deps.sh)");
        return QString();
    }

    ~FtpServerProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the server exits when stdin closes
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start(const QString &root, const QStringList &switches)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(python(), QStringList{script(), QStringLiteral("--root"), root} + switches);
        if (!m_process.waitForStarted(30000))
            return false;
        QDeadlineTimer deadline(30000);
        while (m_port == 0 && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
                return false;
            readLines();
        }
        return m_port != 0;
    }

    quint16 port() const { return m_port; }

    QStringList commands()
    {
        readLines();
        return m_commands;
    }

private:
    void readLines()
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("PORT ")))
                m_port = quint16(line.mid(5).toUInt());
            else if (line.startsWith(QLatin1String("CMD ")))
                m_commands.append(line.mid(4));
        }
    }

    QProcess m_process;
    quint16 m_port = 0;
    QStringList m_commands;
};

#endif // FTPSERVERPROCESS_H
