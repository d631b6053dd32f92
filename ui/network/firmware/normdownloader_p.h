#ifndef ORV_FIRMWARE_NORMDOWNLOADER_P_H
#define ORV_FIRMWARE_NORMDOWNLOADER_P_H

#include "network/firmware/abstractdownloader_p.h"

#include <QtCore/QString>

class QHostAddress;
class QUdpSocket;

namespace Orv {
namespace Firmware {

// The common header of one NORM packet.
struct NormPacketInfo
{
    quint8 version = 0;
    quint8 type = 0;
    quint8 headerLength = 0; // in 32-bit words
    quint16 sequence = 0;
    quint32 sourceId = 0;
};

// What the packets of a group have told so far.
struct NormAnnouncement
{
    QString vendorName;
    QString deviceName;
    Version version;
    bool forced = false;
};

class NormDownloaderPrivate : public AbstractDownloaderPrivate
{
public:
    QUdpSocket *socket = nullptr;
    NormAnnouncement announcement;

    enum {
        NORM_DATA = 2
    };

    // Reads one datagram into *announcement; packets that are not NORM
    // version 1, or shorter than their header, are ignored.
    static void dissect_norm(NormAnnouncement *announcement, const char *data, qint64 size);
    // Walks the header extensions from offset to the header end.
    static void dissect_norm_hdrext(NormAnnouncement *announcement, const NormPacketInfo &info, const uchar *data, int offset);
    static bool igmpJoin(int fd, const QHostAddress &group);
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_NORMDOWNLOADER_P_H
