#ifndef ORVSOCIALAUTHORIZATION_H
#define ORVSOCIALAUTHORIZATION_H

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtNetwork/QNetworkRequest>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class OrvSocialAuthorizationPrivate;

// The login of one social-network account: its credentials, the
// application's client settings for the network, the sending of every
// request with the browser User-Agent and the dispatch of the login
// dialogue's answers by status code. Network logins derive from it; the
// operator's own network uses it as it is.
//
// Redirects of a login are followed at most MaxRedirects hops in a row,
// relative ones resolved against the answer's address, and only to https
// addresses. A redirect to the login's redirect URI ends the flow there:
// processRedirectUri() reads it, nothing is fetched from it.
//
// The password lives only while a login runs. GUI thread only; the
// network access manager is not owned and must outlive the object.
class OrvSocialAuthorization : public QObject
{
    Q_OBJECT
public:
    enum ErrorCode {
        NoError = 0,
        AuthorizationError = 1,
        CaptchaIsNotEntered = 2,
        TokenIsNotRefreshed = 3,
        AuthorizationDataIsWrong = 4
    };
    Q_ENUM(ErrorCode)

    static const char UserAgent[];
    static constexpr int MaxRedirects = 10;

    explicit OrvSocialAuthorization(QObject *parent = nullptr);
    ~OrvSocialAuthorization() override;

    QString userId() const;
    QString tokenKey() const;
    QString tokenSecret() const;
    uint tokenEndTime() const;
    int lastErrorCode() const;
    void setClientId(const QString &clientId);
    void setClientSecret(const QString &clientSecret);
    void setPrivateKey(const QString &privateKey);
    void setNetworkManager(QNetworkAccessManager *manager);
    QNetworkAccessManager *networkManager() const;

    // Both the user id and the token are known.
    bool isActive() const;
    // No known end, or the end (Unix seconds) not yet passed.
    bool isValidToken() const;

    // Sends with the User-Agent header; redirects come back as answers.
    QNetworkReply *get(QNetworkRequest request);
    QNetworkReply *post(QNetworkRequest request, const QByteArray &body);

    // Forgets the account and the cookies; the client settings stay.
    void clear();
    void authorize(const QString &login, const QString &password);
    void authorizeInBrowser();
    // Stops the login under way, as when its dialog is closed: its answers
    // still to come are dropped, nothing it learnt is kept and nothing is
    // reported. Without a login under way nothing changes.
    void cancelAuthorization();

    // "user&token&secret&end"; deserialize() of fewer than four parts
    // changes nothing.
    QVariant serialize() const;
    void deserialize(const QVariant &data);
    // Holds the token and its secret: for a developer's eyes, never a log.
    QString printingData() const;

    virtual QNetworkRequest createGetRequest(const QUrl &url) const;
    virtual QNetworkRequest createPostRequest(const QUrl &url) const;
    // True when a refresh was started; tokenRefreshCompleted() follows from
    // the event loop. The base cannot refresh and reports that at once.
    virtual bool refreshToken();

Q_SIGNALS:
    void tokenRefreshCompleted(int errorCode);
    void authorizationCompleted(int errorCode);
    // A receiver connected directly writes the typed text into key.
    void captchaNeeded(const QString &url, QString *key);
    void openBrowser(const QUrl &url);

protected Q_SLOTS:
    void onReplyFinished();
    virtual void onPageLoaded(const QUrl &pageUrl);

protected:
    // The first reply of a login, or null.
    virtual QNetworkReply *authorize();
    // Follows the redirect of the reply (its target from redirectTarget()).
    virtual QNetworkReply *redirect(QNetworkReply *reply);
    virtual void processReply(QNetworkReply *reply);
    virtual void processUnknownReplyCode(int status, QNetworkReply *reply);
    // A redirect to the redirect URI; the base takes it as a failed login.
    virtual void processRedirectUri(const QUrl &location);

    // The reply's Location resolved against the reply's address.
    static QUrl redirectTarget(QNetworkReply *reply);
    void setRedirectUri(const QUrl &uri);
    QUrl redirectUri() const;
    bool isRedirectUri(const QUrl &url) const;

    void finishRefreshToken();
    void finishAuthorization();
    void emitAuthorizationCompleted(int errorCode);
    void emitTokenRefreshCompleted(int errorCode);
    // Called when a login has ended, before it is reported; the base has
    // forgotten the password by then.
    virtual void loginEnded();

    // Flow state for the network logins.
    int step() const;
    void setStep(int step);
    bool inBrowser() const;
    QString login() const;
    QString password() const;
    QString clientId() const;
    QString clientSecret() const;
    QString privateKey() const;
    void setUserId(const QString &userId);
    void setTokenKey(const QString &tokenKey);
    void setTokenSecret(const QString &tokenSecret);
    void setTokenEndTime(uint tokenEndTime);

private:
    void endLogin();
    Q_DISABLE_COPY(OrvSocialAuthorization)
    std::unique_ptr<OrvSocialAuthorizationPrivate> d;
};

#endif // ORVSOCIALAUTHORIZATION_H
