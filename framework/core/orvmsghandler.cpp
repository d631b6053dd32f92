#include "core/orvmsghandler_p.h"

#include <QtCore/QAtomicPointer>
#include <QtCore/QTime>

#include <cstdlib>
#include <cstring>
#include <sys/syscall.h>
#include <syslog.h>
#include <unistd.h>

namespace {

const int SyslogPiece = 268;

void defaultConsole(FILE *stream, const char *line)
{
    fputs(line, stream);
    fflush(stream);
}

void defaultSyslogOpen(const char *ident)
{
    openlog(ident && *ident ? ident : nullptr, LOG_PID, LOG_USER);
}

void defaultSyslogClose()
{
    closelog();
}

void defaultSyslogWrite(int priority, const char *text)
{
    syslog(priority, "%s", text);
}

void defaultAbort()
{
    abort();
}

QAtomicPointer<OrvMsgHandler> g_instance;
QBasicMutex g_creationMutex;

} // namespace

OrvMsgHandlerSinks &OrvMsgHandlerPrivate::sinks()
{
    static OrvMsgHandlerSinks s{defaultConsole, defaultSyslogOpen, defaultSyslogClose, defaultSyslogWrite, defaultAbort};
    return s;
}

OrvMsgHandlerPrivate::OrvMsgHandlerPrivate()
    : debugFormat("%s (%+ 5d) [0x%08lx] DEBUG: %s\n")
    , warningFormat("%s (%+ 5d) [0x%08lx] WARN : %s\n")
    , criticalFormat("%s (%+ 5d) [0x%08lx] ERROR: %s\n")
    , fatalFormat("%s (%+ 5d) [0x%08lx] FATAL: %s\n")
    , enterLeaveFormat("%s (%+ 5d) [0x%08lx] DEBUG: %s\n")
{
    interval.start();
    const QByteArray env = qgetenv("ORV_LOG");
    if (env.contains("syslog")) {
        outputs |= OrvMsgHandler::Syslog;
        sinks().syslogOpen(nullptr);
    }
    if (env.contains("color_console")) {
        colour = true;
        debugFormat = "%s DEBUG: %s\n";
        enterLeaveFormat = "%s DEBUG: \033[0;32m%s\033[0m\n";
        warningFormat = "\033[1;33m%s WARN : %s\033[0m\n";
        criticalFormat = "\033[0;31m%s ERROR: %s\033[0m\n";
        fatalFormat = "\033[0;31m%s FATAL: %s\033[0m\n";
    }
}

void OrvMsgHandlerPrivate::printConsole(QtMsgType type, const char *text)
{
    const QByteArray timeText = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    const int elapsed = int(interval.restart());
    const unsigned long tid = static_cast<unsigned long>(syscall(SYS_gettid));

    FILE *stream = stderr;
    const char *format = nullptr;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        stream = stdout;
        if (strncmp(text, OrvFunctionEnterLeaveLogger::EnterFunction, OrvFunctionEnterLeaveLogger::EnterFunctionSize) == 0
            || strncmp(text, OrvFunctionEnterLeaveLogger::LeaveFunction, OrvFunctionEnterLeaveLogger::LeaveFunctionSize) == 0)
            format = enterLeaveFormat;
        else
            format = debugFormat;
        break;
    case QtWarningMsg: format = warningFormat; break;
    case QtCriticalMsg: format = criticalFormat; break;
    case QtFatalMsg: format = fatalFormat; break;
    }

    char *line = nullptr;
    int written;
    if (colour)
        written = asprintf(&line, format, timeText.constData(), text);
    else
        written = asprintf(&line, format, timeText.constData(), elapsed, tid, text);
    if (written >= 0 && line)
        sinks().console(stream, line);
    free(line);
}

void OrvMsgHandlerPrivate::printSyslog(QtMsgType type, const char *text)
{
    int priority = LOG_DEBUG;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg: priority = LOG_DEBUG; break;
    case QtWarningMsg: priority = LOG_WARNING; break;
    case QtCriticalMsg: priority = LOG_ERR; break;
    case QtFatalMsg: priority = LOG_CRIT; break;
    }
    size_t length = strlen(text);
    if (length <= size_t(SyslogPiece)) {
        sinks().syslogWrite(priority, text);
        return;
    }
    char piece[SyslogPiece + 1];
    for (size_t offset = 0; offset < length; offset += SyslogPiece) {
        const size_t n = qMin(size_t(SyslogPiece), length - offset);
        memcpy(piece, text + offset, n);
        piece[n] = '\0';
        sinks().syslogWrite(priority, piece);
    }
}

void OrvMsgHandlerPrivate::print(QtMsgType type, const char *text)
{
    if (outputs & OrvMsgHandler::Console)
        printConsole(type, text);
    if (outputs & OrvMsgHandler::Syslog)
        printSyslog(type, text);
}

OrvMsgHandler::OrvMsgHandler() : d(new OrvMsgHandlerPrivate)
{ }

OrvMsgHandler::~OrvMsgHandler()
{
    {
        QMutexLocker lock(&d->mutex);
        if (d->hasLast && d->repeatCount > 0) {
            const QByteArray line = QByteArray("--- last message repeated ") + QByteArray::number(d->repeatCount) + " time"
                                    + (d->repeatCount > 1 ? "s" : "");
            d->print(d->lastType, line.constData());
        }
        if (d->outputs & Syslog)
            OrvMsgHandlerPrivate::sinks().syslogClose();
    }
    g_instance.testAndSetOrdered(this, nullptr);
}

OrvMsgHandler *OrvMsgHandler::instance()
{
    OrvMsgHandler *handler = g_instance.loadAcquire();
    if (handler)
        return handler;
    QMutexLocker lock(&g_creationMutex);
    handler = g_instance.loadAcquire();
    if (!handler) {
        handler = new OrvMsgHandler;
        g_instance.storeRelease(handler);
    }
    return handler;
}

void OrvMsgHandler::handle(QtMsgType type, const char *text)
{
    if (!text)
        text = "";
    QMutexLocker lock(&d->mutex);
    if (d->hasLast && d->lastType == type && d->lastText == text) {
        ++d->repeatCount;
        return;
    }
    if (d->hasLast && d->repeatCount > 0) {
        const QByteArray line = QByteArray("--- last message repeated ") + QByteArray::number(d->repeatCount) + " time"
                                + (d->repeatCount > 1 ? "s" : "");
        d->print(d->lastType, line.constData());
    }
    d->print(type, text);
    d->lastType = type;
    d->lastText = QByteArray(text);
    d->hasLast = true;
    d->repeatCount = 0;
    if (type == QtFatalMsg) {
        lock.unlock();
        OrvMsgHandlerPrivate::sinks().abortProcess();
    }
}

void OrvMsgHandler::handleMessage(QtMsgType type, const char *text)
{
    instance()->handle(type, text);
}

void OrvMsgHandler::handleMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    instance()->handle(type, text.toLocal8Bit().constData());
}

QtMessageHandler OrvMsgHandler::handlerPtr()
{
    return static_cast<void (*)(QtMsgType, const QMessageLogContext &, const QString &)>(&OrvMsgHandler::handleMessage);
}

void OrvMsgHandler::setIdent(const QString &name)
{
    QMutexLocker lock(&d->mutex);
    memset(d->ident, 0, sizeof d->ident);
    const QByteArray local = name.toLocal8Bit();
    strncpy(d->ident, local.constData(), sizeof d->ident - 1);
    const QByteArray line = QByteArray("syslog ident is \"") + d->ident + "\"\n";
    OrvMsgHandlerPrivate::sinks().console(stdout, line.constData());
    if (d->outputs & Syslog) {
        OrvMsgHandlerPrivate::sinks().syslogClose();
        OrvMsgHandlerPrivate::sinks().syslogOpen(d->ident);
    }
}

void OrvMsgHandler::setOutputs(Outputs outputs)
{
    QMutexLocker lock(&d->mutex);
    const bool wasSyslog = d->outputs & Syslog;
    const bool isSyslog = outputs & Syslog;
    d->outputs = outputs;
    if (wasSyslog && !isSyslog)
        OrvMsgHandlerPrivate::sinks().syslogClose();
    else if (!wasSyslog && isSyslog)
        OrvMsgHandlerPrivate::sinks().syslogOpen(d->ident);
}

OrvMsgHandler::Outputs OrvMsgHandler::outputs() const
{
    QMutexLocker lock(&d->mutex);
    return d->outputs;
}

const char *const OrvFunctionEnterLeaveLogger::EnterFunction = "ENTER FUNCTION";
const char *const OrvFunctionEnterLeaveLogger::LeaveFunction = "LEAVE FUNCTION";
const int OrvFunctionEnterLeaveLogger::EnterFunctionSize = 14;
const int OrvFunctionEnterLeaveLogger::LeaveFunctionSize = 14;

OrvFunctionEnterLeaveLogger::OrvFunctionEnterLeaveLogger(const char *functionName) : m_functionName(functionName)
{
    qDebug("%s %s", EnterFunction, m_functionName);
}

OrvFunctionEnterLeaveLogger::~OrvFunctionEnterLeaveLogger()
{
    qDebug("%s %s", LeaveFunction, m_functionName);
}
