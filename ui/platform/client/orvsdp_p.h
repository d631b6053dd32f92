#ifndef ORVSDP_P_H
#define ORVSDP_P_H

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdpconnectionsettings.h"

#include <QtCore/QPointer>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QTcpSocket>

class OrvDataStorage;
class OrvDataStorageLoader;
class OrvNetworkAccessManager;
class OrvSdpAccountGroupSource;
class OrvSdpStatisticsSink;
class OrvSdpTypedLayer;

namespace vesk {
class SdpXmlReader;
}

class OrvSDPPrivate
{
public:
    enum SDPCacheType {
        NoCache = 0,
        Cache = 1,
        SimpleCache = 2,
        NoPath = 3
    };

    explicit OrvSDPPrivate(OrvSDP *q) : q_ptr(q) { }
    Q_DECLARE_PUBLIC(OrvSDP)

    OrvSDP *q_ptr;
    std::unique_ptr<OrvNetworkAccessManager> platformManager;
    std::unique_ptr<OrvNetworkAccessManager> internetManager;
    QSslConfiguration tls;
    OrvSDPConnectionSettings secure;
    OrvSDPConnectionSettings insecure;
    bool insecureApiEnabled = true;
    QString language;
    int connectionStatus = OrvSDP::Untested;
    OrvSDPAccount account;
    std::unique_ptr<OrvSdpServiceControl> serviceController;
    std::unique_ptr<OrvSdpProfileSource> profiles;
    std::unique_ptr<OrvSDPTaskManager> taskManager;
    std::unique_ptr<OrvSdpAccountWatcher> accountMonitor;
    std::unique_ptr<OrvSDPNotificationController> notifications;
    std::unique_ptr<OrvSdpRemoteActions> remoteDevices;
    std::unique_ptr<OrvSdpAccountGroupSource> accountGroupSource;
    std::unique_ptr<OrvSdpStatisticsSink> statistics;
    std::unique_ptr<vesk::SdpXmlReader> xmlReader;
    std::unique_ptr<OrvSdpTypedLayer> typedLayer;
    QPointer<QTcpSocket> sdpTestSocket;
    QPointer<QTcpSocket> sdpCacheTestSocket;
    int maxGetLength = 4096;
    QList<Sdp::HttpHeader> preauthHeaders;
    bool authorizeSuccessful = false;
    OrvSdpAnswer lastError;
    OrvSdpAnswer authorizationAnswer;
    QList<OrvDataStorageItem> authorizationRows;
    bool authorizationReaderError = false;
    std::unique_ptr<OrvDataStorage> authorizationStorage;
    std::unique_ptr<OrvDataStorageLoader> authorizationLoader;
    int syncTimeoutMs = 50000;
    int connectTestTimeoutMs = 30000;

    static QString authorizationErrorString(int code);
    static bool isCredentialCode(int code);

    QString urlForRequest(const QString &request, bool allowNoPath) const;
    QString baseForKind(int kind) const;
    void initRequest(QNetworkRequest &request) const;
    bool exec(const QString &request, QList<OrvDataStorageItem> *rows, bool allowNoPath, bool asPost = false);
    void setConnectionStatus(int status);
    void deleteTestSockets();
    bool waitForConnected(QTcpSocket *socket);
    void failConnection(const QString &what, QTcpSocket *socket, const QUrl &server);
    bool checkConnectForAuthorize();
    void sendAuthorizationRequest(const QString &request, bool asPost);
    void takeAuthorizationAnswer();
    void processAuthorizationData();
    void checkClock(const OrvDataStorageItem &row);
    void applyAccount(const OrvDataStorageItem &row);
    void applyStatisticsCollectorData(const OrvDataStorageItem &row);
    void loadSDPAccountSettings();
    static QString redactedRowText(const OrvDataStorageItem &row);
};

#endif // ORVSDP_P_H
