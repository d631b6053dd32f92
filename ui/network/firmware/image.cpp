#include "network/firmware/image.h"

#include "network/firmware/bytereaders.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zlib.h>

#include <memory>

namespace Orv {
namespace Firmware {

const char *const Image::Filename = "firmware.bin";
const char *const Image::ConfigFilename = "firmware.bin.config";
const char *const Image::TrailerMagic = "ORVSIG01";

namespace {

const int NameFieldLength = 32;
const int VendorOffset = 0;
const int DeviceOffset = 32;
const int VersionOffset = 64;
const int BlockCountOffset = 80;
const int ExtraLengthOffset = 82;
const quint64 BlockFixedLength = 12; // L, H and the CRC at block offset 8

void warn(const QString &text)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << text;
}

} // namespace

Image::Image(const void *data, qint64 size) : m_data(static_cast<const uchar *>(data)), m_size(size > 0 ? quint64(size) : 0)
{ }

bool Image::isHeaderValid() const
{
    return m_data && m_size >= quint64(HeaderLength);
}

QString Image::headerText(int offset) const
{
    if (!isHeaderValid())
        return QString();
    const char *field = reinterpret_cast<const char *>(m_data + offset);
    return QString::fromLatin1(field, qstrnlen(field, NameFieldLength));
}

QString Image::vendorName() const
{
    return headerText(VendorOffset);
}

QString Image::deviceName() const
{
    return headerText(DeviceOffset);
}

Version Image::version() const
{
    if (!isHeaderValid())
        return Version();
    return Version(pkt_get_u16(m_data, VersionOffset), pkt_get_u16(m_data, VersionOffset + 2),
                   pkt_get_u32(m_data, VersionOffset + 4));
}

quint32 Image::maxSupportedHwRevision() const
{
    if (!isHeaderValid())
        return 0;
    const quint16 extra = pkt_get_u16(m_data, ExtraLengthOffset);
    if (extra < 4 || m_size < quint64(HeaderLength) + 4)
        return 0;
    return pkt_get_u32(m_data, HeaderLength);
}

bool Image::isValid() const
{
    if (!m_data) {
        warn(QStringLiteral("Image: no firmware data"));
        return false;
    }
    if (m_size < quint64(HeaderLength)) {
        warn(QStringLiteral("Image: firmware header truncated"));
        return false;
    }
    const quint16 blocks = pkt_get_u16(m_data, BlockCountOffset);
    const quint16 extra = pkt_get_u16(m_data, ExtraLengthOffset);
    if (extra > 0 && m_size < quint64(HeaderLength) + extra) {
        warn(QStringLiteral("Image: firmware header extra truncated"));
        return false;
    }
    // 64-bit offsets: L is at most 2^32 - 1, so p never wraps.
    quint64 p = quint64(HeaderLength) + extra;
    for (int i = 1; i <= blocks; ++i) {
        if (p + BlockFixedLength > m_size) {
            warn(QString::asprintf("Image: block %d/%d header truncated", i, int(blocks)));
            return false;
        }
        const quint64 length = pkt_get_u32(m_data, p);
        const quint64 headerLength = pkt_get_u16(m_data, p + 4);
        const quint32 stored = pkt_get_u32(m_data, p + 8);
        const quint64 dataStart = p + 6 + headerLength;
        if (length < 2 + headerLength || dataStart + (length - 2 - headerLength) > m_size) {
            warn(QString::asprintf("Image: block %d/%d data truncated", i, int(blocks)));
            return false;
        }
        const quint64 dataLength = length - 2 - headerLength;
        const quint32 actual = quint32(crc32_z(crc32_z(0L, Z_NULL, 0), m_data + dataStart, z_size_t(dataLength)));
        if (actual != stored) {
            warn(QString::asprintf("Image: block %d/%d crc32 mismatch: expected 0x%08x actual 0x%08x", i, int(blocks), stored,
                                   actual));
            return false;
        }
        p += 4 + length;
    }
    return true;
}

qint64 Image::blocksEnd() const
{
    if (!isHeaderValid())
        return -1;
    const quint16 blocks = pkt_get_u16(m_data, BlockCountOffset);
    const quint16 extra = pkt_get_u16(m_data, ExtraLengthOffset);
    quint64 p = quint64(HeaderLength) + extra;
    if (p > m_size)
        return -1;
    for (int i = 0; i < blocks; ++i) {
        if (p + 4 > m_size)
            return -1;
        p += 4 + quint64(pkt_get_u32(m_data, p));
        if (p > m_size)
            return -1;
    }
    return qint64(p);
}

bool Image::verifySignature(const QByteArray &publicKeyPem, quint32 *flags) const
{
    if (flags)
        *flags = 0;
    if (publicKeyPem.isEmpty()) {
        warn(QStringLiteral("Image: no signing key, image not trusted"));
        return false;
    }
    const qint64 end = blocksEnd();
    if (end < 0) {
        warn(QStringLiteral("Image: blocks truncated, no signature"));
        return false;
    }
    if (m_size - quint64(end) != quint64(TrailerLength) || memcmp(m_data + end, TrailerMagic, TrailerMagicLength) != 0) {
        warn(QStringLiteral("Image: signature trailer missing"));
        return false;
    }

    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), int(publicKeyPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        warn(QStringLiteral("Image: signing key is not an Ed25519 public key"));
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const quint64 signedLength = m_size - SignatureLength;
    const bool verified =
        context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), m_data + signedLength, SignatureLength, m_data, size_t(signedLength)) == 1;
    if (!verified) {
        warn(QStringLiteral("Image: signature mismatch"));
        return false;
    }
    if (flags)
        *flags = pkt_get_u32(m_data, end + TrailerMagicLength);
    return true;
}

QString Image::trustedPublicKeyPath()
{
    return QStringLiteral(ORV_FIRMWARE_PUBLIC_KEY);
}

QByteArray Image::trustedPublicKey()
{
    const QString path = trustedPublicKeyPath();
    if (path.isEmpty()) {
        warn(QStringLiteral("Image: no firmware signing key configured, no image is trusted"));
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("Image: cannot read the firmware signing key %1, no image is trusted").arg(path));
        return QByteArray();
    }
    return file.readAll();
}

} // namespace Firmware
} // namespace Orv
