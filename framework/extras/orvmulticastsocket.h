#ifndef ORVMULTICASTSOCKET_H
#define ORVMULTICASTSOCKET_H

#include "orvframework_export.h"

#include <QtCore/QUrl>
#include <QtNetwork/QUdpSocket>

// A UDP socket joined to one IPv4 multicast group, given as a URL
// (host: the group, port: the UDP port, 5500 when missing).
class ORVFRAMEWORK_EXPORT OrvMulticastSocket : public QUdpSocket
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 5500;

    explicit OrvMulticastSocket(QObject *parent = nullptr);
    ~OrvMulticastSocket() override;

    bool igmpJoin(const QUrl &url);
    bool igmpLeave();
    bool setMulticastTTL(int ttl);
    bool isJoined() const;

private:
    bool m_joined = false;
    QUrl m_url;
};

#endif // ORVMULTICASTSOCKET_H
