#ifndef RECORDINGSCRIPT_H
#define RECORDINGSCRIPT_H

// A stub start script that appends its arguments, one call a line, to a
// "calls" file beside it. Each instance has a folder of its own, so a script
// still running from an earlier test writes into its own folder, gone by then.

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

class RecordingScript
{
public:
    // body: more shell lines run after the call is recorded.
    explicit RecordingScript(const QString &name, const QByteArray &body = QByteArray())
    {
        if (!m_dir.isValid())
            return;
        m_path = m_dir.filePath(name);
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/calls\"\n");
        file.write(body);
        file.close();
        m_ready = file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isReady() const { return m_ready; }
    QString path() const { return m_path; }
    // The script's own folder.
    QString folder() const { return m_dir.path(); }
    // Everything the script was called with so far.
    QString calls() const
    {
        QFile file(m_dir.filePath(QStringLiteral("calls")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_ready = false;
};

#endif // RECORDINGSCRIPT_H
