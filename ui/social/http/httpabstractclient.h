#ifndef HTTPABSTRACTCLIENT_H
#define HTTPABSTRACTCLIENT_H

#include "social/http/httprequest.h"

#include <QtCore/QObject>
#include <QtNetwork/QNetworkProxy>

namespace Http {

class AbstractResponse;

// Sends requests and hands back responses at once; each response is a
// child of the client and reports through its finished() signal later.
class AbstractClient : public QObject
{
    Q_OBJECT
public:
    explicit AbstractClient(QObject *parent = nullptr);

    QNetworkProxy proxy() const { return m_proxy; }
    void setProxy(const QNetworkProxy &proxy);

    virtual AbstractResponse *get(const Request &request) = 0;
    virtual AbstractResponse *post(const Request &request, const QByteArray &body) = 0;

protected:
    virtual void onProxyChanged();

private:
    QNetworkProxy m_proxy;
};

} // namespace Http

#endif // HTTPABSTRACTCLIENT_H
