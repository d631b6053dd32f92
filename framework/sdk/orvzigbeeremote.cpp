#include "sdk/orvzigbeeremote.h"

#include "core/orvstb.h"

#include <QtCore/QMutex>

#include <atomic>

namespace {
std::atomic<OrvZigbeeRemote *> s_instance{nullptr};
QMutex s_mutex;
} // namespace

OrvZigbeeRemote *OrvZigbeeRemote::instance()
{
    OrvZigbeeRemote *remote = s_instance.load(std::memory_order_acquire);
    if (remote)
        return remote;
    QMutexLocker lock(&s_mutex);
    remote = s_instance.load(std::memory_order_relaxed);
    if (!remote) {
        remote = new OrvZigbeeRemote;
        s_instance.store(remote, std::memory_order_release);
    }
    return remote;
}

bool OrvZigbeeRemote::isSupported() const
{
    OrvStb *stb = OrvStb::instance();
    if (!stb || stb->boardType() != 5)
        return false;
    const QString serial = stb->serial();
    if (serial.size() < 7)
        return false;
    bool ok = false;
    const int digit = QString(serial.at(6)).toInt(&ok, 16);
    return ok && (digit & 0x2);
}

void OrvZigbeeRemote::setPairingTimeouts(int, int)
{ }

void OrvZigbeeRemote::readRfStatus()
{ }

bool OrvZigbeeRemote::isPaired() const
{
    return false;
}

#include "moc_orvzigbeeremote.cpp"
