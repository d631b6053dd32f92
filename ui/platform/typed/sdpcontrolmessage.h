#ifndef SDPCONTROLMESSAGE_H
#define SDPCONTROLMESSAGE_H

#include <QtCore/QString>

namespace Sdp {
namespace Messages {

// A control message for this device, as "controlMessages" reads it.
struct ControlMessage
{
    int id = -1;
    QString param_string;
};

} // namespace Messages
} // namespace Sdp

#endif // SDPCONTROLMESSAGE_H
