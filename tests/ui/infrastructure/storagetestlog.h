#ifndef STORAGETESTLOG_H
#define STORAGETESTLOG_H

#include "core/orvlog.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// Collects the lines the code under test logs, for assertions on messages.
class StorageTestLog
{
public:
    StorageTestLog()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Warning);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
        s_lines.clear();
        m_previous = qInstallMessageHandler(handler);
    }
    ~StorageTestLog() { qInstallMessageHandler(m_previous); }

    static QStringList lines() { return s_lines; }
    static int count(const QString &part)
    {
        int n = 0;
        for (const QString &line : s_lines)
            n += line.contains(part) ? 1 : 0;
        return n;
    }
    static void clear() { s_lines.clear(); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text) { s_lines.append(text); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

#endif // STORAGETESTLOG_H
