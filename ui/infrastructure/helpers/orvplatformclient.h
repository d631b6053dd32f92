#ifndef ORVPLATFORMCLIENT_H
#define ORVPLATFORMCLIENT_H

class QNetworkReply;
class QString;

// What the shared helpers ask of the service-platform client: the account
// of the device and a plain platform request. The client implements it and
// registers itself with setInstance(); tests hand in doubles.
class OrvPlatformClient
{
public:
    // Account states; a freshly constructed account is NotAuthorized.
    enum AccountState {
        Active = 0,
        Blocked = 2,
        SelfBlocked = 3,
        Closed = 4,
        NotAuthorized = 5
    };

    virtual ~OrvPlatformClient();

    // Empty until authorization fills it.
    virtual QString accountNumber() const = 0;
    virtual int accountState() const = 0;
    // Sends a platform request string; the caller owns the reply and deletes
    // it with deleteLater once it has finished.
    virtual QNetworkReply *execService(const QString &request) = 0;

    // Null until the client registers itself.
    static OrvPlatformClient *instance();
    static void setInstance(OrvPlatformClient *client);
};

#endif // ORVPLATFORMCLIENT_H
