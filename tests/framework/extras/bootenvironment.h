#ifndef BOOTENVIRONMENT_H
#define BOOTENVIRONMENT_H

// A boot-loader environment for the real fw_printenv / fw_setenv: a
// temporary environment file seeded from default variables, reached
// through the wrapper scripts in tests/fixtures/httpcontrol.

#include "extras/httpcontrolsettings.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

class BootEnvironment
{
public:
    // defaults: the variables, one "name=value" a line.
    explicit BootEnvironment(const QByteArray &defaults)
    {
        QFile config(m_dir.filePath(QStringLiteral("fw_env.config")));
        QFile env(m_dir.filePath(QStringLiteral("env.bin")));
        QFile defenv(m_dir.filePath(QStringLiteral("defenv")));
        m_ready = config.open(QIODevice::WriteOnly) && env.open(QIODevice::WriteOnly) && defenv.open(QIODevice::WriteOnly);
        config.write(env.fileName().toLocal8Bit() + " 0x0 0x4000\n");
        env.write(QByteArray(0x4000, '\0'));
        defenv.write(defaults);
        qputenv("ORV_FWENV_DIR", m_dir.path().toLocal8Bit());
        HttpControlSettings::setPrintenvProgram(fixture("fw_printenv"));
        HttpControlSettings::setSetenvProgram(fixture("fw_setenv"));
    }
    ~BootEnvironment()
    {
        HttpControlSettings::setPrintenvProgram(QStringLiteral("/nonexistent/fw_printenv"));
        HttpControlSettings::setSetenvProgram(QStringLiteral("/nonexistent/fw_setenv"));
    }

    bool isReady() const { return m_ready; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A program that never ends by itself: it waits to open a FIFO that
    // nobody writes.
    QString blockedProgram()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("block.fifo"));
        ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
        const QString script = m_dir.filePath(QStringLiteral("blocked"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nexec cat \"" + fifo.toLocal8Bit() + "\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    static QString fixture(const char *name) { return QStringLiteral(ORV_TEST_FIXTURES "/httpcontrol/") + QLatin1String(name); }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};

#endif // BOOTENVIRONMENT_H
