#include "services/tvcommerce/gstvurlcheck.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>

namespace gstv {

namespace {

bool isLocalIpv4(quint32 a)
{
    const auto in = [a](quint32 network, int bits) { return (a >> (32 - bits)) == (network >> (32 - bits)); };
    return in(0x00000000, 8)      // 0.0.0.0/8, "this network"
           || in(0x0a000000, 8)   // 10/8
           || in(0x64400000, 10)  // 100.64/10, carrier-grade NAT
           || in(0x7f000000, 8)   // 127/8
           || in(0xa9fe0000, 16)  // 169.254/16
           || in(0xac100000, 12)  // 172.16/12
           || in(0xc0a80000, 16); // 192.168/16
}

bool isLocalAddress(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        return isLocalIpv4(v4);
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return true;
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv6) || (v6[0] & 0xfe) == 0xfc // fc00::/7
           || (v6[0] == 0xfe && (v6[1] & 0xc0) == 0x80)                                                     // fe80::/10
           || (v6[0] == 0xfe && (v6[1] & 0xc0) == 0xc0);                                                    // fec0::/10
}

} // namespace

bool isPublicAddress(const QHostAddress &address)
{
    return !address.isNull() && !isLocalAddress(address);
}

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool isPublicWebUrl(const QUrl &url)
{
    if (!isWebUrl(url))
        return false;
    QString host = url.host().toLower();
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.isEmpty() || host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return false;
    const QHostAddress address(host);
    if (!address.isNull())
        return !isLocalAddress(address);
    // The resolver also reads short and hexadecimal forms of IPv4 addresses
    // ("127.1", "0x7f000001"); a host of that shape is never a name.
    static const QRegularExpression numeric(QStringLiteral("^(0x[0-9a-f]*|[0-9]+)(\\.(0x[0-9a-f]*|[0-9]+))*$"));
    return !numeric.match(host).hasMatch();
}

} // namespace gstv
