#ifndef ORVMSGHANDLER_P_H
#define ORVMSGHANDLER_P_H

#include "core/orvmsghandler.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>

#include <cstdio>

// Where the handler's lines end up. Tests replace these to capture output.
struct OrvMsgHandlerSinks
{
    void (*console)(FILE *stream, const char *line) = nullptr;
    void (*syslogOpen)(const char *ident) = nullptr;
    void (*syslogClose)() = nullptr;
    void (*syslogWrite)(int priority, const char *text) = nullptr;
    void (*abortProcess)() = nullptr;
};

class OrvMsgHandlerPrivate
{
public:
    OrvMsgHandlerPrivate();

    void print(QtMsgType type, const char *text);
    void printConsole(QtMsgType type, const char *text);
    void printSyslog(QtMsgType type, const char *text);

    static OrvMsgHandlerSinks &sinks();

    OrvMsgHandler::Outputs outputs = OrvMsgHandler::Console;
    QtMsgType lastType = QtDebugMsg;
    QByteArray lastText;
    bool hasLast = false;
    int repeatCount = 0;
    char ident[256] = {};
    QMutex mutex;
    bool colour = false;
    const char *debugFormat;
    const char *warningFormat;
    const char *criticalFormat;
    const char *fatalFormat;
    const char *enterLeaveFormat;
    QElapsedTimer interval;
};

#endif // ORVMSGHANDLER_P_H
