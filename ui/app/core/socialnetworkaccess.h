#ifndef SOCIALNETWORKACCESS_H
#define SOCIALNETWORKACCESS_H

#include <QtCore/QString>

namespace Zu {

// What the shell asks of the social-network module: the text appended to
// the feedback posted to a network and the reading of its settings. The
// composition root installs the module; without one nothing is set.
class SocialNetworkAccess
{
public:
    virtual ~SocialNetworkAccess() = default;

    virtual void setFeedbackTextSuffix(int network, const QString &suffix) = 0;
    // Logs in to the network with what the user typed; the answer comes
    // as the module's authorizationCompleted(network, errorCode).
    virtual void authorize(int network, const QString &login, const QString &password) = 0;
    // Stops the network's login under way (its dialog was closed): nothing
    // of it is kept and no answer follows.
    virtual void cancelAuthorization(int network) = 0;
    // Reads the networks' client settings and hosts from the configuration;
    // an access without settings has nothing to read.
    virtual void applyConfig() { }

    // Not owned; null until the social-network module exists.
    static SocialNetworkAccess *instance();
    static void setInstance(SocialNetworkAccess *access);
};

} // namespace Zu

#endif // SOCIALNETWORKACCESS_H
