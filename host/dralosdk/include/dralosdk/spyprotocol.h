#ifndef DRALOSDK_SPYPROTOCOL_H
#define DRALOSDK_SPYPROTOCOL_H

#include <QtCore/QString>

namespace DraloSdk {

// The multicast stream monitor, which reports to the statistics server.
// Host layer: the start is recorded, nothing is sent.
class SpyProtocol
{
public:
    static SpyProtocol *instance();

    bool start_spy(const QString &server, unsigned short port, const QString &locationId, const QString &serviceAccountNumber,
                   const QString &ipAddress, const QString &macAddress);

    SpyProtocol(const SpyProtocol &) = delete;
    SpyProtocol &operator=(const SpyProtocol &) = delete;

private:
    SpyProtocol() = default;
};

} // namespace DraloSdk

#endif // DRALOSDK_SPYPROTOCOL_H
