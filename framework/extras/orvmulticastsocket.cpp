#include "extras/orvmulticastsocket.h"

#include <QtNetwork/QHostAddress>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

bool membership(qintptr descriptor, const QString &host, int option)
{
    const QHostAddress group(host);
    bool ok = false;
    const quint32 address = group.toIPv4Address(&ok);
    if (!ok || !group.isMulticast() || descriptor < 0)
        return false;
    ip_mreq request{};
    request.imr_multiaddr.s_addr = htonl(address);
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    return ::setsockopt(int(descriptor), IPPROTO_IP, option, &request, sizeof(request)) == 0;
}

} // namespace

OrvMulticastSocket::OrvMulticastSocket(QObject *parent) : QUdpSocket(parent)
{ }

OrvMulticastSocket::~OrvMulticastSocket() = default;

bool OrvMulticastSocket::igmpJoin(const QUrl &url)
{
    if (m_joined)
        igmpLeave();
    if (state() != BoundState && !bind(QHostAddress::AnyIPv4, quint16(url.port(DefaultPort)), ShareAddress | ReuseAddressHint))
        return false;
    if (!membership(socketDescriptor(), url.host(), IP_ADD_MEMBERSHIP))
        return false;
    m_url = url;
    m_joined = true;
    return true;
}

bool OrvMulticastSocket::igmpLeave()
{
    if (!membership(socketDescriptor(), m_url.host(), IP_DROP_MEMBERSHIP))
        return false;
    m_joined = false;
    return true;
}

bool OrvMulticastSocket::setMulticastTTL(int ttl)
{
    const unsigned char value = static_cast<unsigned char>(ttl);
    return socketDescriptor() >= 0
           && ::setsockopt(int(socketDescriptor()), IPPROTO_IP, IP_MULTICAST_TTL, &value, sizeof(value)) == 0;
}

bool OrvMulticastSocket::isJoined() const
{
    return m_joined;
}

#include "moc_orvmulticastsocket.cpp"
