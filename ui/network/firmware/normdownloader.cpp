#include "network/firmware/normdownloader.h"
#include "network/firmware/normdownloader_p.h"

#include "network/firmware/bytereaders.h"

#include "core/orvlogmessage.h"

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Orv {
namespace Firmware {

namespace {

enum ExtensionType {
    Het_Vendor = 4,
    Het_Device = 5,
    Het_Skipped = 64,
    Het_Major = 133,
    Het_Minor = 134,
    Het_BuildHigh = 135,
    Het_BuildLow = 136,
    Het_Forced = 137
};

quint16 littleEndian16(const uchar *p)
{
    return quint16(p[0] | (quint16(p[1]) << 8));
}

QString extensionText(const uchar *extension, int length)
{
    const char *text = reinterpret_cast<const char *>(extension) + 2;
    const int room = length - 2;
    return QString::fromLatin1(text, int(qstrnlen(text, size_t(room))));
}

bool isMulticast(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol && (address.toIPv4Address() >> 28) == 0xE;
}

void warnWith(const char *function, const char *what, const QString &subject)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << function << what << subject;
}

} // namespace

void NormDownloaderPrivate::dissect_norm_hdrext(NormAnnouncement *announcement, const NormPacketInfo &info, const uchar *data,
                                                int offset)
{
    const int headerEnd = int(info.headerLength) * 4;
    int position = offset;
    bool haveBuild = false;
    quint32 buildHigh = 0;
    quint32 buildLow = 0;
    int forcedValue = -1;
    quint16 major = announcement->version.major();
    quint16 minor = announcement->version.minor();

    while (position < headerEnd) {
        const uchar type = data[position];
        int length = 4;
        if (type < 128) {
            if (position + 1 >= headerEnd)
                break;
            length = int(data[position + 1]) * 4;
            // A zero length would never advance: treat it as an overrun.
            if (length == 0)
                break;
        }
        if (position + length > headerEnd)
            break;
        const uchar *extension = data + position;
        switch (type) {
        case Het_Vendor: announcement->vendorName = extensionText(extension, length); break;
        case Het_Device: announcement->deviceName = extensionText(extension, length); break;
        case Het_Skipped: break;
        case Het_Major:
            major = littleEndian16(extension + 2);
            announcement->version = Version(major, minor, announcement->version.build());
            break;
        case Het_Minor:
            minor = littleEndian16(extension + 2);
            announcement->version = Version(major, minor, announcement->version.build());
            break;
        case Het_BuildHigh:
            buildHigh = littleEndian16(extension + 2);
            haveBuild = true;
            break;
        case Het_BuildLow:
            buildLow = littleEndian16(extension + 2);
            haveBuild = true;
            break;
        case Het_Forced: forcedValue = littleEndian16(extension + 2); break;
        default:
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << QString::asprintf(
                "NormDownloader: unknown type of extension: het 0x%x len 0x%x", unsigned(type), unsigned(length / 4));
            break;
        }
        position += length;
    }
    if (position != headerEnd)
        return;
    // A packet that carries no build half leaves the build alone.
    if (haveBuild)
        announcement->version = Version(major, minor, buildHigh * 65536u + buildLow);
    if (forcedValue > 0)
        announcement->forced = true;
}

void NormDownloaderPrivate::dissect_norm(NormAnnouncement *announcement, const char *bytes, qint64 size)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes);
    if (size < 8)
        return;
    NormPacketInfo info;
    info.version = data[0] >> 4;
    if (info.version != 1)
        return;
    info.type = data[0] & 0x0F;
    info.headerLength = data[1];
    if (size < qint64(info.headerLength) * 4)
        return;
    info.sequence = pkt_get_u16(data, 2);
    info.sourceId = pkt_get_u32(data, 4);
    if (info.type != NORM_DATA || size < 14)
        return;
    const uchar fecId = data[13];
    int start = 16;
    if (fecId == 0 || fecId == 130)
        start = 20;
    else if (fecId == 2 || fecId == 128 || fecId == 129 || fecId == 132)
        start = 24;
    if (int(info.headerLength) * 4 > start)
        dissect_norm_hdrext(announcement, info, data, start);
}

bool NormDownloaderPrivate::igmpJoin(int fd, const QHostAddress &group)
{
    if (group.isNull())
        return false;
    ip_mreq request;
    std::memset(&request, 0, sizeof(request));
    request.imr_multiaddr.s_addr = htonl(group.toIPv4Address());
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    if (::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof(request)) != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "failed to join igmp group" << group.toString() << "with error" << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

NormDownloader::NormDownloader(const QUrl &url, QObject *parent) : AbstractDownloader(*new NormDownloaderPrivate, url, parent)
{
    Q_D(NormDownloader);
    setObjectName(QStringLiteral("NormDownloader"));
    d->socket = new QUdpSocket(this);
    connect(d->socket, &QUdpSocket::readyRead, this, &NormDownloader::readPendingDatagrams);
}

NormDownloader::~NormDownloader()
{
    abort();
}

bool NormDownloader::isValid() const
{
    Q_D(const NormDownloader);
    QHostAddress group;
    if (!group.setAddress(d->url.host())) {
        warnWith(Q_FUNC_INFO, "failed to parse address from", d->url.toString());
        return false;
    }
    if (!isMulticast(group)) {
        warnWith(Q_FUNC_INFO, "is not multicast address", d->url.toString());
        return false;
    }
    return true;
}

void NormDownloader::download()
{
    Q_D(NormDownloader);
    if (d->state == State_Downloading) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Q_FUNC_INFO << "already downloading";
        return;
    }
    d->state = State_Downloading;
    d->lastError = DownloadError_NoError;
    d->announcement = NormAnnouncement();
    d->imageInfo = ImageInfo();

    QHostAddress group;
    if (!group.setAddress(d->url.host())) {
        warnWith(Q_FUNC_INFO, "failed to parse address from", d->url.toString());
        setError(DownloadError_InvalidUrl);
        return;
    }
    if (!isMulticast(group)) {
        warnWith(Q_FUNC_INFO, "is not multicast address", d->url.toString());
        setError(DownloadError_InvalidUrl);
        return;
    }
    const quint16 port = quint16(d->url.port(DefaultPort));
    if (!d->socket->bind(group, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        warnWith(Q_FUNC_INFO, "failed to bind socket for", d->url.toString());
        setError(DownloadError_ConnectFailed);
        return;
    }
    if (!NormDownloaderPrivate::igmpJoin(int(d->socket->socketDescriptor()), group)) {
        d->socket->close();
        warnWith(Q_FUNC_INFO, "failed to join multicast group", group.toString());
        setError(DownloadError_ConnectFailed);
        return;
    }
}

void NormDownloader::readPendingDatagrams()
{
    Q_D(NormDownloader);
    while (d->state == State_Downloading && d->socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = d->socket->receiveDatagram();
        const QByteArray bytes = datagram.data();
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        const int version = bytes.size() >= 1 ? data[0] >> 4 : 0;
        const int type = bytes.size() >= 1 ? data[0] & 0x0F : 0;
        if (bytes.size() < 12 || version != 1 || type < 1 || type > 6) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Q_FUNC_INFO << "multicast data is not NORM";
            d->socket->close();
            setError(DownloadError_InvalidFormat);
            return;
        }
        NormDownloaderPrivate::dissect_norm(&d->announcement, bytes.constData(), bytes.size());
        if (d->announcement.version.isNull())
            continue;
        if (d->announcement.vendorName != d->vendorName || d->announcement.deviceName != d->deviceId) {
            setError(DownloadError_Mismatch);
            return;
        }
        if (d->imageInfo.isValid())
            return;
        ImageInfo info(d->url, d->announcement.version);
        if (d->announcement.forced)
            info.flags |= ImageInfo::Forced;
        d->imageInfo = info;
        Q_EMIT imageInfoReady();
        return;
    }
}

void NormDownloader::abort()
{
    Q_D(NormDownloader);
    if (d->state != State_Downloading)
        return;
    d->socket->close();
    setError(DownloadError_Aborted);
}

} // namespace Firmware
} // namespace Orv

#include "moc_normdownloader.cpp"
