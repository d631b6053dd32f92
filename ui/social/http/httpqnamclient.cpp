#include "social/http/httpqnamclient.h"

#include "social/http/httpauthenticationaccount.h"
#include "social/http/httpqnamresponse.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

namespace Http {

void turnOffAuthenticationReuse(QNetworkRequest *request)
{
    request->setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
}

QNAMClient::QNAMClient(QObject *parent) : AbstractClient(parent), m_manager(new QNetworkAccessManager)
{ }

QNAMClient::~QNAMClient()
{
    // Replies belong to responses; both go before their manager.
    qDeleteAll(findChildren<QNAMResponse *>(Qt::FindDirectChildrenOnly));
    delete m_manager;
}

void QNAMClient::onProxyChanged()
{
    m_manager->setProxy(proxy());
}

QNetworkRequest QNAMClient::convertRequest(const Request &request)
{
    QNetworkRequest out(request.url());
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const AuthenticationAccount *account = request.authenticationAccount();
    if (account && account->authenticationType() == DigestAuthentication)
        turnOffAuthenticationReuse(&out);
    // Raw header names compare without case: the later one wins.
    for (const auto &header : request.headers())
        out.setRawHeader(header.first, header.second);
    return out;
}

AbstractResponse *QNAMClient::get(const Request &request)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Network) << "GET:" << OrvNetworkRedaction::redactedText(request.url());
    QNetworkReply *reply = m_manager->get(convertRequest(request));
    return new QNAMResponse(Get, request, QByteArray(), reply, this);
}

AbstractResponse *QNAMClient::post(const Request &request, const QByteArray &body)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Network) << "POST:" << OrvNetworkRedaction::redactedText(request.url());
    QNetworkReply *reply = m_manager->post(convertRequest(request), body);
    return new QNAMResponse(Post, request, body, reply, this);
}

} // namespace Http

#include "moc_httpqnamclient.cpp"
