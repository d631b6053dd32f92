#ifndef HTTPQHTTPRESPONSE_H
#define HTTPQHTTPRESPONSE_H

#include "social/http/httpabstractresponse.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QNetworkProxy>

#include <memory>

class OrvHttp;

namespace Http {

class QHTTPClient;

// One exchange of QHTTPClient over its own OrvHttp. The whole body is kept
// in memory; abort() is not supported (the transfer runs to its end).
class QHTTPResponse : public AbstractResponse
{
    Q_OBJECT
public:
    QHTTPResponse(Method method, const Request &request, QHTTPClient *client);
    ~QHTTPResponse() override;

    void setData(const QByteArray &data) { m_data = data; }
    void setProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    // Sends the request (GET, POST, PUT or DELETE, with the data as its
    // body); any other method sends nothing and finishes with an error.
    void start();

    QUrl url() const override;
    int errorCode() const override;
    QString errorString() const override;
    int httpStatusCode() const override;
    HeaderList headers() const override;
    QByteArray header(const QByteArray &name) const override;
    QIODevice *ioDevice() override;
    QByteArray readAll() override;

private Q_SLOTS:
    void onFinished();

private:
    std::unique_ptr<OrvHttp> m_http;
    QByteArray m_data;
    QBuffer m_buffer;
    QNetworkProxy m_proxy;
    QHTTPClient *m_client;
    bool m_unsupported = false;
};

} // namespace Http

#endif // HTTPQHTTPRESPONSE_H
