#include <dralosdk/spyprotocol.h>

#include "hoststate_p.h"

namespace DraloSdk {

using namespace Host;

SpyProtocol *SpyProtocol::instance()
{
    static SpyProtocol spy;
    return &spy;
}

bool SpyProtocol::start_spy(const QString &server, unsigned short port, const QString &locationId,
                            const QString &serviceAccountNumber, const QString &ipAddress, const QString &macAddress)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("start_spy(%1,%2,%3,%4,%5,%6)")
               .arg(server)
               .arg(port)
               .arg(locationId, serviceAccountNumber, ipAddress, macAddress));
    return result(QStringLiteral("start_spy"));
}

} // namespace DraloSdk
