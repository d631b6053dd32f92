#ifndef ORVSDP_H
#define ORVSDP_H

#include "platform/client/orvauthorizationdata.h"
#include "platform/client/orvsdpapi.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/sdphttpheader.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>
#include <QtNetwork/QAbstractSocket>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslError>

#include <memory>

class OrvDataStorageItem;
class OrvSDPCityDictionary;
class OrvSdpTypedLayer;
class OrvNetworkAccessManager;
class OrvSDPAccount;
class OrvSDPConnectionSettings;
class OrvSDPNotificationController;
class OrvSDPPrivate;
class OrvSDPTaskManager;
class OrvSdpAccountWatcher;
class OrvSdpAnswer;
class OrvSdpProfileSource;
class OrvSdpRemoteActions;
class OrvSdpServiceControl;
class OrvSdpSubsystemFactory;
class QIODevice;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace Sdp {
class BackendGateway;
}

namespace vesk {
class DataLoader;
class SdpXmlReader;
} // namespace vesk

// The client of the operator's service delivery platform: URL rules,
// transport with the device headers, synchronous exchanges, authorization
// and the account, account services and the first handling of pushed
// commands. One per program (instance()), living on the GUI thread.
class OrvSDP : public QObject, public OrvSdpTransport, public OrvPlatformClient
{
    Q_OBJECT
public:
    enum ConnectionStatus {
        Untested = -1,
        Unreachable = 0,
        Reachable = 1
    };
    enum AuthorizationError {
        GenericFailure = 0,
        DeviceNotFound = 1,
        // The platform refused the login or PIN (codes 10010 to 10015): the
        // login dialog stays open and asks again.
        CredentialsRejected = 2
    };

    // Created on first use with the application object as parent, unless a
    // client was made or set before.
    static OrvSDP *instance();
    // Gives the role to client (not owned; null: the next client made or
    // the next instance() call takes it). Returns the one that had it.
    static OrvSDP *setInstance(OrvSDP *client);
    // Built with OrvSdpSubsystemFactory::instance() for the parts of other
    // subsystems.

    explicit OrvSDP(OrvSdpSubsystemFactory *factory, QObject *parent = nullptr);
    ~OrvSDP() override;

    // Connection settings and URLs.
    void setupConnection(const OrvSDPConnectionSettings &settings);
    void setInsecureConnectionSettings(const OrvSDPConnectionSettings &settings);
    void setInsecureApiConnectionEnabled(bool enabled);
    const OrvSDPConnectionSettings &connectionSettings() const;
    const OrvSDPConnectionSettings &insecureConnectionSettings() const;
    QNetworkProxy internetProxy() const;
    void setCometServerUrl(const QString &url);
    void setCometServerPort(int port);
    void setLanguage(const QString &language);
    QString language() const;
    QString getUrl(const QString &request) const;
    QUrl frontendUrlForStaticFiles(bool secure) const;
    void setDeviceType(int type);
    int deviceType() const;
    bool isOtt() const;

    // Request senders.
    QNetworkReply *execService(const QString &request) override;
    void sendCommand(const QString &request);
    bool execCommand(const QString &request, QList<OrvDataStorageItem> *rows = nullptr);
    bool execCommandBlockInput(const QString &request, QList<OrvDataStorageItem> *rows = nullptr);
    // The same exchange sent as a POST form, so no value of the request
    // (a PIN, say) appears in a URL; with blockInput the busy state is shown.
    bool execPostCommand(const QString &request, QList<OrvDataStorageItem> *rows = nullptr, bool blockInput = false);
    QNetworkReply *get(const QUrl &url) override;
    QNetworkReply *get(const QString &url);
    QNetworkReply *get(const QNetworkRequest &request);
    QNetworkReply *post(const QUrl &url) override;
    QNetworkReply *putToSDP(const QUrl &url, QIODevice *data);
    QNetworkReply *getFromSDP(const QString &path, bool secure);
    QNetworkReply *getFromInternet(const QUrl &url) override;

    // What the shared helpers ask of the client.
    QString accountNumber() const override;
    int accountState() const override;

    // Accessors.
    OrvSDPAccount &account();
    OrvSdpServiceControl *serviceController() const;
    OrvSdpProfileSource *profiles() const;
    OrvSDPTaskManager *taskManager() const;
    OrvSdpRemoteActions *remoteDevicesController() const;
    OrvSdpAccountWatcher *accountMonitor() const;
    OrvNetworkAccessManager *internetManager() const;
    OrvSDPCityDictionary *cityDictionary() const;
    Sdp::BackendGateway *gateway() const;
    // The typed layer built by the factory set at start-up; null without one.
    OrvSdpTypedLayer *typedLayer() const;
    // The gateway's data loader.
    vesk::DataLoader *loader() const;
    vesk::SdpXmlReader *sdpXmlReader() const;
    OrvNetworkAccessManager *platformManager() const;
    OrvSDPNotificationController *notificationController() const;
    int connectionStatus() const;
    bool isAuthorizeSuccessful() const;
    const OrvSdpAnswer &lastError() const;
    int lastErrorCode() const;
    QString lastErrorMessage() const;
    const OrvSdpAnswer &authorizationSdpAnswer() const;

    // Transport settings.
    void setMaxGetRequestLenght(int length);
    void setSdpNetworkTimeout(int seconds);
    void setLongPollingTimeout(int seconds);
    void setPreauthHttpHeaders(const QList<Sdp::HttpHeader> &headers);
    // Time limits of the synchronous exchange (50000 ms) and of the
    // reachability test (30000 ms); both go through the fast-time multiplier.
    void setSyncRequestTimeout(int msecs);
    void setConnectTestTimeout(int msecs);

    // Forwarding.
    void loadServices();
    void disableSdpNotifications();
    void enableSdpNotificationsAndHandlePending();
    void addAdditionalChannel(const QString &channel);

    bool connectToSDP(bool wait);

    // Authorization.
    void authorize();
    void authorizeByUID(const QString &type);
    void authorizeWithoutAccount(const QString &version);
    void bind(const QString &login, const QString &pin);
    void bindWithAccount(const QString &login, const QString &pin);
    bool murlaBound() const;
    // Upper case; empty when the account has none.
    QString murlaLogin() const;
    void setMurlaLogin(const QString &login);
    bool useOttUrlForChannels() const;
    void setAPISharedSecret(const QByteArray &secret);
    // The secret from configuration "Server"/"apiSharedSecret", else from
    // the provisioned file named by "Server"/"apiSharedSecretFile".
    static QByteArray configuredApiSharedSecret();

    // Account services.
    void reloadQuota();
    void updateQuota(const OrvDataStorageItem &row);
    bool confirmOffer();
    bool restoreActivationData(QVariant *activationCode);
    bool updateAccountState(int state, const QDate &date);
    void reloadAccountGroups();
    void sendInAccountNotification(const QString &text);
    void sendMediaActionNotification(const QString &key, int value, const QString &type, const QString &action,
                                     const QString &profileName);

    // Ends every process of this user with that exact name (kill(2), no
    // shell). 0 when one was ended, 1 when none was found or could be ended.
    static int testAndKillProcess(const QString &name);

Q_SIGNALS:
    void connectionStateChanged(int status);
    void connectError(int reason);
    void finished(QNetworkReply *reply);
    void authorizationDataLoaded(Orv::AuthorizationData data);
    void authorizationCompleted();
    void authorizationFailed(int errorCode, QString errorText);
    void authorizationForbidden();
    void accountGroupsReloaded();
    void rebootRequest();
    void profileLoaded();
    void servicesLoadingFailed();
    void productOfferChanged();
    void accountStateChanged(int state);
    void accountBillingInfoUpdated();
    void accountConfigChanged();
    void sdpNotification(QString notification);

public Q_SLOTS:
    void refreshBillingInfo();
    void onAuthorizationDataLoaded();
    void onServicesLoaded();
    void onProfilesLoaded();
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void onAccountStateChanged(int state);
    void onPOChanged();
    void onNotification(const QString &notification);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onAccountGroupsLoaded();

private:
    Q_DECLARE_PRIVATE(OrvSDP)
    std::unique_ptr<OrvSDPPrivate> d_ptr;
};

#endif // ORVSDP_H
