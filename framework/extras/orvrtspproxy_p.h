#ifndef ORVRTSPPROXY_P_H
#define ORVRTSPPROXY_P_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QTcpSocket;

// One accepted client and the proxy's own connection to the server.
struct rtspConnection
{
    enum LastRequest {
        OtherRequest = 0,
        PlayRequest = 1,
        DescribeRequest = 2
    };
    enum ServerType {
        UnknownServer = 0,
        Orbit2xServer = 1,
        KasennaServer = 2
    };

    QTcpSocket *clientSocket = nullptr;
    QTcpSocket *serverSocket = nullptr;
    QString unused;
    QUrl serverUrl;
    QUrl proxyUrl;
    bool redirecting = false;
    int lastRequest = OtherRequest;
    int serverType = UnknownServer;
    long nptOffset = 0;
    // The request a redirect interrupted, sent again to the new server.
    QByteArray lastRequestMessage;
    bool resendAfterRedirect = false;
};

#endif // ORVRTSPPROXY_P_H
