#ifndef HELPERSTESTLOG_H
#define HELPERSTESTLOG_H

#include "core/orvlog.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// Collects the lines that reach Qt's message output while it lives, with
// every log level and module switched on.
class HelpersTestLog
{
public:
    HelpersTestLog()
        : m_previous(qInstallMessageHandler(&HelpersTestLog::handler))
    {
        s_current = this;
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
    }
    ~HelpersTestLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : lines)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    bool contains(const QString &text) const { return count(text) > 0; }

    QStringList lines;

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (s_current)
            s_current->lines.append(text);
    }
    inline static HelpersTestLog *s_current = nullptr;
    QtMessageHandler m_previous;
};

#endif // HELPERSTESTLOG_H
