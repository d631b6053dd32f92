#ifndef ORVMSGHANDLER_H
#define ORVMSGHANDLER_H

#include "orvframework_export.h"

#include <memory>
#include <QtCore/QFlags>
#include <QtCore/QtGlobal>
#include <QtCore/QString>

class OrvMsgHandlerPrivate;

// The framework's Qt message handler: prints to the console (plain or
// coloured) and/or syslog, folding runs of identical messages. Safe to call
// from any thread.
class ORVFRAMEWORK_EXPORT OrvMsgHandler
{
public:
    enum Output {
        Console = 1,
        Syslog = 2
    };
    Q_DECLARE_FLAGS(Outputs, Output)

    static OrvMsgHandler *instance();
    ~OrvMsgHandler();

    static void handleMessage(QtMsgType type, const char *text);
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static QtMessageHandler handlerPtr();

    void setIdent(const QString &name);
    void setOutputs(Outputs outputs);
    Outputs outputs() const;

private:
    friend class OrvMsgHandlerPrivate;
    OrvMsgHandler();
    Q_DISABLE_COPY(OrvMsgHandler)
    void handle(QtMsgType type, const char *text);

    std::unique_ptr<OrvMsgHandlerPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvMsgHandler::Outputs)

// Marks entry to and exit from a scope in the debug log.
class ORVFRAMEWORK_EXPORT OrvFunctionEnterLeaveLogger
{
public:
    static const char *const EnterFunction;
    static const char *const LeaveFunction;
    static const int EnterFunctionSize;
    static const int LeaveFunctionSize;

    explicit OrvFunctionEnterLeaveLogger(const char *functionName);
    ~OrvFunctionEnterLeaveLogger();

private:
    Q_DISABLE_COPY(OrvFunctionEnterLeaveLogger)
    const char *m_functionName;
};

#endif // ORVMSGHANDLER_H
