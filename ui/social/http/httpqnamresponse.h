#ifndef HTTPQNAMRESPONSE_H
#define HTTPQNAMRESPONSE_H

#include "social/http/httpabstractresponse.h"

class QNetworkReply;

namespace Http {

// One exchange of QNAMClient. When the request's account asks for Digest
// authentication and the reply is a challenge the response can answer, the
// request goes out once more (same method, same body) with the computed
// "Authorization" and the cookies the challenge set; the caller hears only
// the outcome of that second exchange. A second challenge, or one that
// cannot be answered, reaches the caller as the 401 it is.
class QNAMResponse : public AbstractResponse
{
    Q_OBJECT
public:
    QNAMResponse(Method method, const Request &request, const QByteArray &body, QNetworkReply *reply,
                 QObject *parent);

    QUrl url() const override;
    int errorCode() const override;
    QString errorString() const override;
    int httpStatusCode() const override;
    HeaderList headers() const override;
    QByteArray header(const QByteArray &name) const override;
    QIODevice *ioDevice() override;
    QByteArray readAll() override;
    void abort() override;

private Q_SLOTS:
    void onFinished();

private:
    void setReply(QNetworkReply *reply);
    bool isAuthenticationRequired() const;
    bool authenticationAttemptsExceeded() const { return m_attempts > 0; }
    bool useAuthenticationDigestWithCookie() const;
    // False when the challenge cannot be answered; nothing is sent then.
    bool repeatRequestWithDigestAuthenticationAndCookie();

    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    int m_attempts = 0;
};

} // namespace Http

#endif // HTTPQNAMRESPONSE_H
