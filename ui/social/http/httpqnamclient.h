#ifndef HTTPQNAMCLIENT_H
#define HTTPQNAMCLIENT_H

#include "social/http/httpabstractclient.h"

#include <QtNetwork/QNetworkRequest>

class QNetworkAccessManager;

namespace Http {

// The client over its own QNetworkAccessManager (so its own cookie jar).
// A request whose account asks for Digest authentication answers one
// challenge by itself (QNAMResponse). Redirects are not followed; TLS
// certificates are verified and an error ends the exchange.
class QNAMClient : public AbstractClient
{
    Q_OBJECT
public:
    explicit QNAMClient(QObject *parent = nullptr);
    ~QNAMClient() override;

    AbstractResponse *get(const Request &request) override;
    AbstractResponse *post(const Request &request, const QByteArray &body) override;

    static QNetworkRequest convertRequest(const Request &request);

protected:
    void onProxyChanged() override;

private:
    QNetworkAccessManager *m_manager;
};

// The access manager adds no cached credentials to the request: only the
// ones the response computes go out.
void turnOffAuthenticationReuse(QNetworkRequest *request);

} // namespace Http

#endif // HTTPQNAMCLIENT_H
