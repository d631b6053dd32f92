#ifndef DIGESTAUTHENTICATOR_H
#define DIGESTAUTHENTICATOR_H

#include "social/http/httprequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class QUrl;
class DigestAuthenticatorPrivate;

// Answers one HTTP Digest challenge (RFC 7616, and RFC 2617 servers): the
// algorithms MD5, MD5-sess, SHA-256 and SHA-256-sess, with the quality of
// protection "auth" or, for old servers, none. No network work: it reads
// the 401 reply's headers and computes the "Authorization" value.
//
// The first Digest challenge it can answer is taken; Basic, NTLM, other
// algorithms and a qop list without "auth" are passed over. When nothing
// can be answered, hasChallenge() is false and calculateResponse() gives
// an empty value: the caller then hands the 401 on.
//
// User names and passwords are sent as UTF-8. A challenge with
// charset=UTF-8 gets them in normal form C and a non-ASCII user name as
// "username*"; one with userhash=true gets the hashed user name.
class DigestAuthenticator
{
public:
    struct Challenge
    {
        QByteArray scheme;
        QByteArray parameters; // the text after the scheme word, trimmed
    };

    DigestAuthenticator();
    ~DigestAuthenticator();

    QString user() const;
    void setUser(const QString &user);
    QString password() const;
    void setPassword(const QString &password);
    // The realm of the challenge taken; empty before one is read.
    QString realm() const;
    // Replaces the client nonce (16 random bytes in hex by default).
    void setCnonce(const QByteArray &cnonce);

    QVariant option(const QString &name) const;
    QVariantHash options() const;
    void setOption(const QString &name, const QVariant &value);

    void parseHttpResponse(const Http::HeaderList &headers);
    bool hasChallenge() const;
    // The "Authorization" value for method and url; empty when there is no
    // challenge to answer, or when a value would need a control character.
    QByteArray calculateResponse(const QByteArray &method, const QUrl &url);

    // The challenges of one WWW-Authenticate value, in order (a reply that
    // sets the header twice reaches us as one value joined by ", ").
    static QList<Challenge> splitChallenges(const QByteArray &value);
    // The parameters of one challenge; a quoted value loses its quotes and
    // escapes. A key that comes again replaces the earlier value.
    static QHash<QByteArray, QByteArray> parseParameters(const QByteArray &text);

private:
    Q_DISABLE_COPY(DigestAuthenticator)
    std::unique_ptr<DigestAuthenticatorPrivate> d;
};

#endif // DIGESTAUTHENTICATOR_H
