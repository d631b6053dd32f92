#include "daemonpaths.h"
#include "vmmcommand.h"
#include "vmmserver.h"
#include "vmxio.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QString>

#include <cstdio>
#include <cstdlib>

namespace {

const char *levelLabel(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg: return "warning ";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal   ";
    case QtDebugMsg:
    case QtInfoMsg: break;
    }
    return "debug   ";
}

void msgHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    std::fprintf(stdout, "cadecryptd: %s: %s\n", levelLabel(type), text.toLocal8Bit().constData());
    std::fflush(stdout);
    if (type == QtFatalMsg)
        std::abort();
}

// Only the echo and codes outside the table that are multiples of 8 are traced.
void traceCommand(const VmmCommand &command)
{
    if (command.code & 7)
        return;
    const QString name =
        command.code < Vmm::CodeCount ? QString::fromLatin1(Vmm::commandNames[command.code]) : QString::number(command.code);
    qDebug() << "got cmd" << name << command.tag << command.params[0] << command.params[1] << command.params[2];
}

} // namespace

int main(int, char **)
{
    qInstallMessageHandler(msgHandler);

    vmxInit();

    VmmServer server(CaDecryptd::socketPath());
    if (!server.isListening())
        return 1;

    VmmCommand request = {};
    VmmCommand reply = {};
    for (;;) {
        qDebug() << "waiting for client ...";
        if (server.clientWait() < 0)
            return 0;
        qDebug() << "got client";
        while (server.hasClient()) {
            if (server.commandWait(&request) < 0) {
                server.disconnectClient();
                break;
            }
            traceCommand(request);
            if (server.handleCommand(request, &reply))
                server.respond(reply);
        }
    }
}
