#include "services/tvcommerce/gstvrequestworker.h"

#include "network/orvnetworkredaction.h"

#include "core/orvlogmessage.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

namespace gstv {

RequestWorker::RequestWorker(QNetworkAccessManager *manager, QObject *parent) : QObject(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("GetShopTvRequestWorker"));
}

RequestWorker::~RequestWorker() = default;

void RequestWorker::setInput(const RequestInput &input)
{
    m_input = input;
}

void RequestWorker::setTimeoutInterval(int msecs)
{
    if (msecs < 1) {
        m_timer.stop();
        m_timer.setInterval(0);
        m_timer.disconnect(this);
        return;
    }
    m_timer.setSingleShot(true);
    m_timer.setInterval(msecs);
    connect(&m_timer, &QTimer::timeout, this, &RequestWorker::onTimeout, Qt::UniqueConnection);
}

QString RequestWorker::loggableAddress() const
{
    return OrvNetworkRedaction::redactedText(QUrl::fromEncoded(m_input.address.toLatin1()));
}

void RequestWorker::fail(int code, const QString &text)
{
    m_errorCode = code;
    m_errorText = text;
    OrvLogMessage(OrvLog::Warning, OrvLog::Network)
        << objectName() << "request" << m_input.method << loggableAddress() << "failed with error:" << text << "type: " << code;
    Q_EMIT requestFailed(code, text);
}

void RequestWorker::execute()
{
    m_errorCode = 0;
    m_errorText.clear();
    m_request = QNetworkRequest(QUrl::fromEncoded(m_input.address.toLatin1()));
    const QByteArray &body = m_input.body;
    if (!body.isEmpty())
        m_request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));

    const QString &method = m_input.method;
    QNetworkReply *reply = nullptr;
    QBuffer *upload = nullptr;
    if (m_manager) {
        if (method == QLatin1String("GET")) {
            reply = m_manager->get(m_request);
        } else if (method == QLatin1String("POST")) {
            reply = m_manager->post(m_request, body);
        } else if (method == QLatin1String("PUT")) {
            reply = m_manager->put(m_request, body);
        } else if (method == QLatin1String("HEAD")) {
            reply = m_manager->head(m_request);
        } else if (method == QLatin1String("DELETE") || method == QLatin1String("PATCH") || method == QLatin1String("OPTIONS")) {
            if (!body.isEmpty()) {
                upload = new QBuffer;
                upload->setData(body);
                upload->open(QIODevice::ReadOnly);
            }
            reply = m_manager->sendCustomRequest(m_request, method.toLatin1(), upload);
            if (upload)
                upload->setParent(reply);
        }
    }
    if (!reply) {
        // Nothing was sent: the owner hears of it instead of waiting for ever.
        fail(QNetworkReply::ProtocolUnknownError, QStringLiteral("unsupported request method"));
        deleteLater();
        return;
    }
    setParent(reply);
    connect(reply, &QNetworkReply::finished, this, &RequestWorker::onReplyFinished);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    if (m_timer.interval() > 0)
        m_timer.start();
}

void RequestWorker::onReplyFinished()
{
    m_timer.stop();
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    // Our own time-out aborted the reply and has reported it already.
    if (error == QNetworkReply::OperationCanceledError && m_errorCode == TimeoutError)
        return;

    const QByteArray body = reply->readAll();
    if (reply->rawHeader("Content-Type").contains("application/json"))
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << objectName() << (body.isEmpty() ? QStringLiteral("empty content") : QStringLiteral("%1 bytes").arg(body.size()));

    if (error != QNetworkReply::NoError) {
        fail(error, OrvNetworkRedaction::redactedErrorString(reply));
        return;
    }
    // Redirects are not followed: a moved service is no answer.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        fail(QNetworkReply::ProtocolFailure, QStringLiteral("unexpected redirect, HTTP status %1").arg(status));
        return;
    }
    if (body.isEmpty())
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << objectName() << "nothing to parse";
    Q_EMIT responseReceived(body);
}

void RequestWorker::onTimeout()
{
    m_errorCode = TimeoutError;
    m_errorText = QStringLiteral("Timed out");
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << objectName() << "request" << loggableAddress() << "is timed out";
    if (QNetworkReply *reply = qobject_cast<QNetworkReply *>(parent()))
        reply->abort();
    Q_EMIT requestFailed(m_errorCode, m_errorText);
}

} // namespace gstv

#include "moc_gstvrequestworker.cpp"
