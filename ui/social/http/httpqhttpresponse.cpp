#include "social/http/httpqhttpresponse.h"

#include "social/http/httpqhttpclient.h"

#include "core/orvhttp.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"

namespace Http {

QHTTPResponse::QHTTPResponse(Method method, const Request &request, QHTTPClient *client)
    : AbstractResponse(method, request, client)
    , m_client(client)
{ }

QHTTPResponse::~QHTTPResponse() = default;

void QHTTPResponse::start()
{
    const QByteArray method = methodString();
    if (method.isEmpty()) {
        // Nothing is sent; the caller still hears the end, as a failure.
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "QHTTP_CLIENT:"
                                                        << "Method unsupported" << int(this->method());
        m_unsupported = true;
        setState(Running);
        QMetaObject::invokeMethod(this, &QHTTPResponse::emitFinished, Qt::QueuedConnection);
        return;
    }
    const Request sent = request();
    const QUrl target = sent.url();
    const bool https = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    // The old client always sends the question mark, also without a query.
    QString path = target.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    path += QLatin1Char('?') + target.query(QUrl::FullyEncoded);

    OrvHttpRequestHeader header(QString::fromLatin1(method), path);
    // Applied in order by OrvHttp: the later of two same-named fields wins.
    for (const auto &field : sent.headers())
        header.setValue(field.first, field.second);

    m_http.reset(new OrvHttp(target.host(), https ? OrvHttp::ConnectionModeHttps : OrvHttp::ConnectionModeHttp,
                             quint16(target.port(https ? 443 : 80))));
    m_http->setProxy(m_proxy);
    connect(m_http.get(), &OrvHttp::done, this, &QHTTPResponse::onFinished);
    m_buffer.open(QIODevice::WriteOnly);
    m_http->request(header, m_data, &m_buffer);
    setState(Running);
    OrvLogMessage(OrvLog::Info, OrvLog::Network)
        << "QHTTP_CLIENT:" << QString::fromLatin1(method) << ":" << OrvNetworkRedaction::redactedText(target);
}

void QHTTPResponse::onFinished()
{
    if (m_buffer.isOpen() && (m_buffer.openMode() & QIODevice::WriteOnly))
        m_buffer.close();
    m_client->saveCookiesFromResponse(this);
    emitFinished();
}

QUrl QHTTPResponse::url() const
{
    return request().url();
}

int QHTTPResponse::errorCode() const
{
    if (m_unsupported)
        return int(OrvHttp::UnknownError);
    return m_http ? int(m_http->error()) : 0;
}

QString QHTTPResponse::errorString() const
{
    if (m_unsupported)
        return QStringLiteral("Method unsupported");
    return m_http ? OrvNetworkRedaction::redactText(m_http->errorString()) : QString();
}

int QHTTPResponse::httpStatusCode() const
{
    return m_http ? m_http->lastResponse().statusCode() : 0;
}

HeaderList QHTTPResponse::headers() const
{
    return m_http ? m_http->lastResponse().values() : HeaderList();
}

QByteArray QHTTPResponse::header(const QByteArray &name) const
{
    return m_http ? m_http->lastResponse().value(name) : QByteArray();
}

QIODevice *QHTTPResponse::ioDevice()
{
    return &m_buffer;
}

QByteArray QHTTPResponse::readAll()
{
    return m_buffer.data();
}

} // namespace Http

#include "moc_httpqhttpresponse.cpp"
