#ifndef ORV_FIRMWARE_BYTEREADERS_H
#define ORV_FIRMWARE_BYTEREADERS_H

#include <QtCore/QtGlobal>

namespace Orv {
namespace Firmware {

// Big-endian numbers at a byte offset, without alignment requirement. The
// caller checks that offset and width lie inside its buffer.
inline quint16 pkt_get_u16(const void *data, qint64 offset)
{
    const auto *p = static_cast<const uchar *>(data) + offset;
    return quint16((quint16(p[0]) << 8) | p[1]);
}

inline quint32 pkt_get_u32(const void *data, qint64 offset)
{
    const auto *p = static_cast<const uchar *>(data) + offset;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_BYTEREADERS_H
