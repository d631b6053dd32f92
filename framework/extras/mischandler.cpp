#include "extras/mischandler.h"

#include "extras/httpcontrolprocess_p.h"
#include "extras/httpcontrolsettings.h"
#include "extras/orvplayerhttpapiserver.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

namespace {
const QString ErrorWaiting = QStringLiteral("Error waiting");
}

MiscHandler::MiscHandler(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    using P = Processor;
    add<P>("setenv", &P::setenv, nullptr);
    add<P>("getenv", &P::getenv, nullptr);
    add<P>("httpsrv", &P::httpsrv, nullptr);
    add<P>("reboot", &P::reboot, nullptr);
    add<P>("softversion", &P::softVersion, nullptr);
}

bool MiscHandler::process(Context &context)
{
    return processWith<Processor>(*this, context);
}

QString MiscHandler::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

MiscHandler::Processor::Processor(MiscHandler &handler, Context &context) : HttpCommandHandler::Processor(handler, context)
{ }

void MiscHandler::Processor::setenv()
{
    QString var;
    QString val;
    if (extract(QStringLiteral("var"), var) || extract(QStringLiteral("val"), val))
        return;
    // A name starting with "-" would be taken as an option by the tool.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!name.match(var).hasMatch()) {
        error(ERR_PARAM_INCORRECT, QStringLiteral("var"));
        return;
    }
    if (!HttpControlProcess::run(HttpControlSettings::setenvProgram(), {var, val}, HttpControlSettings::environmentTimeout(),
                                 nullptr))
        error(ERR_PARAM_INTERNAL, ErrorWaiting);
}

void MiscHandler::Processor::getenv()
{
    QStringList arguments;
    const auto it = context.request.params.constFind(QStringLiteral("var"));
    if (it != context.request.params.cend()) {
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
        if (!name.match(it.value()).hasMatch()) {
            error(ERR_PARAM_INCORRECT, QStringLiteral("var"));
            return;
        }
        arguments << it.value();
    }
    QByteArray output;
    if (!HttpControlProcess::run(HttpControlSettings::printenvProgram(), arguments, HttpControlSettings::environmentTimeout(),
                                 &output)) {
        error(ERR_PARAM_INTERNAL, ErrorWaiting);
        return;
    }
    QByteArray body;
    body.reserve(output.size());
    for (qsizetype i = 0; i < output.size(); ++i) {
        const char c = output.at(i);
        if (c == '\r')
            continue;
        if (c == '\n') {
            if (i == output.size() - 1)
                continue;
            body.append('&');
        } else {
            body.append(c);
        }
    }
    context.reply.body = body;
}

void MiscHandler::Processor::httpsrv()
{
    bool enabled = false;
    if (extract(QStringLiteral("enabled"), enabled))
        return;
    OrvPlayerHttpApiServer::http_enabled(enabled);
}

void MiscHandler::Processor::reboot()
{
    QString delay = QStringLiteral("0");
    const auto it = context.request.params.constFind(QStringLiteral("delay"));
    if (it != context.request.params.cend()) {
        bool ok = false;
        const uint seconds = it.value().toUInt(&ok, 10);
        if (!ok) {
            error(ERR_PARAM_INCORRECT, QStringLiteral("delay"));
            return;
        }
        if (seconds > 60) {
            error(ERR_PARAM_INCORRECT, QStringLiteral("delay, must be less or equal 60"));
            return;
        }
        delay = it.value();
    }
    if (!QProcess::startDetached(HttpControlSettings::rebootProgram(), {QStringLiteral("-d"), delay})) {
        error(ERR_PARAM_INTERNAL, ErrorWaiting);
        return;
    }
    OrvPlayerHttpApiServer::http_enabled(false);
}

void MiscHandler::Processor::softVersion()
{
    param(QStringLiteral("version")) = QString::number(OrvPlayerHttpApiServer::version());
}

#include "moc_mischandler.cpp"
