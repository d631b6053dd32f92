#ifndef HTTPAUTHENTICATIONACCOUNT_H
#define HTTPAUTHENTICATIONACCOUNT_H

#include <QtCore/QString>

namespace Http {

enum AuthenticationType {
    NoAuthentication = 0,
    // The access-manager back-end answers one Digest challenge.
    DigestAuthentication = 1
};

// Credentials a request may point to.
class AuthenticationAccount
{
public:
    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    AuthenticationType authenticationType() const { return m_type; }
    void setAuthenticationType(AuthenticationType type) { m_type = type; }

private:
    QString m_user;
    QString m_password;
    AuthenticationType m_type = NoAuthentication;
};

} // namespace Http

#endif // HTTPAUTHENTICATIONACCOUNT_H
