#include "extras/httpcommandhandler.h"

#include "extras/httpeventconnector.h"

HttpEventConnector::~HttpEventConnector() = default;

HttpCommandHandler::Context::~Context() = default;

void HttpCommandHandler::Context::onDelayedOp()
{ }

void HttpCommandHandler::Context::onProcessing()
{ }

HttpCommandHandler::Processor::~Processor()
{
    if (results.isEmpty())
        return;
    QString text;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        text += it.key() + QLatin1Char('=') + it.value();
    }
    context.reply.body += (text + HttpUtil::CRLF).toLatin1();
}

void HttpCommandHandler::Processor::error(int code, const QString &description)
{
    context.reply.statusCode(HttpUtil::HTTP_STATUS_OK);
    context.reply.contentType(QLatin1String(HttpUtil::TextPlain));
    context.reply.body.clear();
    results.insert(QStringLiteral("err"), QString::number(code));
    if (!description.isEmpty())
        results.insert(QStringLiteral("description"), description);
}

void HttpCommandHandler::Processor::error(ERR_PARAM kind, const QString &text)
{
    HttpUtil::Reply &reply = context.reply;
    reply.contentType(QLatin1String(HttpUtil::TextPlain));
    switch (kind) {
    case ERR_PARAM_NOT_SPECIFIED:
        reply.statusCode(HttpUtil::HTTP_STATUS_BAD_REQUEST);
        reply.body = (QStringLiteral("Parameter is not specified: ") + text).toLatin1();
        break;
    case ERR_PARAM_INCORRECT:
        reply.statusCode(HttpUtil::HTTP_STATUS_BAD_REQUEST);
        reply.body = (QStringLiteral("The parameter is incorrect: ") + text).toLatin1();
        break;
    default:
        reply.statusCode(HttpUtil::HTTP_STATUS_INTERNAL_SERVER_ERROR);
        reply.body = text.toLatin1();
        break;
    }
}

int HttpCommandHandler::Processor::extract(const QString &name, QString &value)
{
    const auto it = context.request.params.constFind(name);
    if (it == context.request.params.cend()) {
        error(ERR_PARAM_NOT_SPECIFIED, name);
        return ERR_PARAM_NOT_SPECIFIED;
    }
    value = it.value();
    return ERR_PARAM_OK;
}

template<typename T, typename Convert>
int HttpCommandHandler::Processor::extractNumber(const QString &name, T &value, Convert convert)
{
    QString text;
    if (const int err = extract(name, text))
        return err;
    bool ok = false;
    value = convert(text, &ok);
    if (!ok) {
        value = T();
        error(ERR_PARAM_INCORRECT, name);
        return ERR_PARAM_INCORRECT;
    }
    return ERR_PARAM_OK;
}

int HttpCommandHandler::Processor::extract(const QString &name, bool &value)
{
    QString text;
    if (const int err = extract(name, text))
        return err;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok) {
        error(ERR_PARAM_INCORRECT, name);
        return ERR_PARAM_INCORRECT;
    }
    value = number != 0;
    return ERR_PARAM_OK;
}

int HttpCommandHandler::Processor::extract(const QString &name, int &value)
{
    return extractNumber(name, value, [](const QString &t, bool *ok) { return t.toInt(ok, 10); });
}

int HttpCommandHandler::Processor::extract(const QString &name, unsigned int &value)
{
    return extractNumber(name, value, [](const QString &t, bool *ok) { return t.toUInt(ok, 10); });
}

int HttpCommandHandler::Processor::extract(const QString &name, long long &value)
{
    return extractNumber(name, value, [](const QString &t, bool *ok) { return t.toLongLong(ok, 10); });
}

int HttpCommandHandler::Processor::extract(const QString &name, unsigned long long &value)
{
    return extractNumber(name, value, [](const QString &t, bool *ok) { return t.toULongLong(ok, 10); });
}

int HttpCommandHandler::Processor::extract(const QString &name, float &value)
{
    return extractNumber(name, value, [](const QString &t, bool *ok) { return t.toFloat(ok); });
}

int HttpCommandHandler::Processor::extract(const QString &name, double &value)
{
    return extractNumber(name, value, [](const QString &t, bool *ok) { return t.toDouble(ok); });
}

HttpCommandHandler::Handler::Handler(Method method, const char *help) : method(std::move(method)), help(QString::fromLatin1(help))
{ }

HttpCommandHandler::HttpCommandHandler(HttpEventConnector *connector) : QObject(nullptr), m_connector(connector)
{ }

HttpCommandHandler::~HttpCommandHandler() = default;

bool HttpCommandHandler::process(Processor &processor)
{
    const auto it = m_table.constFind(command(processor.context.request));
    if (it == m_table.cend() || !it->method)
        return false;
    it->method(processor);
    HttpUtil::Reply &reply = processor.context.reply;
    if (reply.status == 0)
        reply.statusCode(HttpUtil::HTTP_STATUS_OK);
    if (!reply.headers.contains(QLatin1String(HttpUtil::ContentType)))
        reply.contentType(QLatin1String(HttpUtil::TextPlain));
    return true;
}

bool HttpCommandHandler::process(Context &context)
{
    Processor processor(*this, context);
    return process(processor);
}

void HttpCommandHandler::help(QString &out)
{
    out += QStringLiteral("<html><body><table>");
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
        out += QStringLiteral("<tr>") + QStringLiteral("<td>%1</td>").arg(it.key()) + QStringLiteral("<td>%1</td>").arg(it->help)
               + QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table></body></html>");
}

void HttpCommandHandler::doUiVisibilityChanged(bool nowVisible)
{
    if (m_connector)
        m_connector->doUiVisibilityChanged(nowVisible);
}

void HttpCommandHandler::doPlayStream(QString urlStr, QMap<QString, QVariant> options)
{
    if (m_connector)
        m_connector->doPlayStream(urlStr, options);
}

QString HttpCommandHandler::command(const HttpUtil::Request &request) const
{
    return request.path();
}

QString HttpCommandHandler::commandParameter(const HttpUtil::Request &request)
{
    return request.params.value(QStringLiteral("command"));
}

#include "moc_httpcommandhandler.cpp"
