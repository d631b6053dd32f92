#include "clientid.h"

#include "daemonpaths.h"

#include <QtCore/QByteArray>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <cstdio>
#include <cstring>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int MacTextLength = 17;

// The library may ask from its own threads. The bytes live in fixed storage,
// so an id handed out stays readable even after another thread frees it.
QBasicMutex clientIdMutex;
char clientMacAddress[MacTextLength + 1];
int clientMacAddressLength = 0;

} // namespace

QString macAddress(const QString &interfaceName)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString();

    struct ifreq request;
    std::memset(&request, 0, sizeof request);
    const QByteArray name = interfaceName.toLatin1().left(IFNAMSIZ - 1);
    std::memcpy(request.ifr_name, name.constData(), size_t(name.size()));
    if (::ioctl(fd, SIOCGIFHWADDR, &request) != 0) {
        ::close(fd);
        return QString();
    }
    ::close(fd);

    const auto *bytes = reinterpret_cast<const unsigned char *>(request.ifr_hwaddr.sa_data);
    char text[MacTextLength + 1];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
    return QString::fromLatin1(text, MacTextLength);
}

QString networkInterfaceName()
{
    return QStringLiteral("eth0");
}

int GetClientUniqueID(const unsigned char **id, int *length)
{
    QMutexLocker locker(&clientIdMutex);
    if (clientMacAddressLength == 0) {
        const QByteArray address = macAddress(CaDecryptd::clientInterfaceName()).toLatin1();
        if (address.size() == MacTextLength) {
            // Rewrite only on change: a reader of the old id sees stable bytes.
            if (std::memcmp(clientMacAddress, address.constData(), MacTextLength) != 0)
                std::memcpy(clientMacAddress, address.constData(), MacTextLength);
            clientMacAddress[MacTextLength] = '\0';
            clientMacAddressLength = MacTextLength;
        }
    }
    if (!id || !length || clientMacAddressLength == 0)
        return -1;
    *id = reinterpret_cast<const unsigned char *>(clientMacAddress);
    *length = clientMacAddressLength;
    return 0;
}

int FreeClientUniqueID(const unsigned char *)
{
    QMutexLocker locker(&clientIdMutex);
    clientMacAddressLength = 0;
    return 0;
}
