#ifndef ORVFACEBOOKAUTHORIZATION_H
#define ORVFACEBOOKAUTHORIZATION_H

#include "social/networks/orvsocialauthorization.h"

#include <memory>

class OrvFacebookAuthorizationPrivate;

// The Facebook device login: asks for a user code, shows it in the shared
// Facebook dialog, polls until the user has confirmed it elsewhere, then
// reads the user's name and picture. Marks engine requests with the token.
//
// Answers are read as the JSON they are; a poll that is not a token, or
// fails at the HTTP level, leaves polling going; polls are at least a
// second apart. The client token is a setting and is never logged.
class OrvFacebookAuthorization : public OrvSocialAuthorization
{
    Q_OBJECT
public:
    static const char GraphVersion[];
    static constexpr int ExpiredCodeSubcode = 1349152;

    explicit OrvFacebookAuthorization(QObject *parent = nullptr);
    ~OrvFacebookAuthorization() override;

    using OrvSocialAuthorization::authorize;

    void setApiHost(const QString &host);
    void setClientToken(const QString &clientToken);

    QNetworkRequest createGetRequest(const QUrl &url) const override;

    // Polls sent since the user code arrived.
    int pollCount() const;
    bool isPolling() const;

protected Q_SLOTS:
    void onSendLoginStatus();

protected:
    QNetworkReply *authorize() override;
    void processReply(QNetworkReply *reply) override;
    void processUnknownReplyCode(int status, QNetworkReply *reply) override;
    void loginEnded() override;

private:
    friend class OrvFacebookAuthorizationPrivate;
    std::unique_ptr<OrvFacebookAuthorizationPrivate> d;
};

#endif // ORVFACEBOOKAUTHORIZATION_H
