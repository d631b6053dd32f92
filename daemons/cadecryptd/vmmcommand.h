#ifndef VMMCOMMAND_H
#define VMMCOMMAND_H

#include <QtCore/QtGlobal>

// One request or reply on the decryption socket: five 32-bit words in host
// byte order, sent as one packet.
struct VmmCommand
{
    quint32 code;
    quint32 tag;
    qint32 params[3];
};
static_assert(sizeof(VmmCommand) == 20, "VmmCommand travels as exactly 20 bytes");

namespace Vmm {

enum Code : quint32 {
    Response = 0,
    InitConnection = 1,
    DestroyConnection = 2,
    ResetVmContext = 3,
    DecryptData = 4,
    IsControlPacket = 5,
    IsStreamKeyReady = 6,
    CodeCount = 7
};

// Reply status in params[0]; 2 is never sent.
enum Status : qint32 {
    StatusSuccess = 0,
    StatusDecryptFailed = 1,
    StatusFailed = 3
};

constexpr int CommandSize = int(sizeof(VmmCommand));
// The client's segment starts with a header the daemon leaves alone.
constexpr int ShmHeaderSize = 8;
// IsControlPacket looks at one transport stream packet.
constexpr int PacketSize = 188;

constexpr const char *commandNames[CodeCount] = {
    "Response", "InitConnection", "DestroyConnection", "ResetVmContext", "DecryptData", "IsControlPacket", "IsStreamKeyReady",
};

} // namespace Vmm

#endif // VMMCOMMAND_H
