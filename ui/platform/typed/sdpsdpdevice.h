#ifndef SDPSDPDEVICE_H
#define SDPSDPDEVICE_H

#include <QtCore/QString>

namespace Sdp {

// One device of the account in the online-video migration answer.
struct SdpDevice
{
    QString macAddress;
    QString account;
    QString pin;
};

} // namespace Sdp

#endif // SDPSDPDEVICE_H
