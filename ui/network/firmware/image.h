#ifndef ORV_FIRMWARE_IMAGE_H
#define ORV_FIRMWARE_IMAGE_H

#include "network/firmware/version.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Orv {
namespace Firmware {

// A non-owning view of a firmware image in memory: an 84-byte big-endian
// header, an optional header extra and CRC-32 checked blocks, then a signed
// trailer. The caller keeps the bytes alive while the view is used. No
// accessor reads outside [data, data + size).
class Image
{
public:
    static const char *const Filename;       // "firmware.bin"
    static const char *const ConfigFilename; // "firmware.bin.config"
    static constexpr int HeaderLength = 84;

    // The trailer after the last block: magic, flags, Ed25519 signature over
    // every byte before the signature.
    static const char *const TrailerMagic; // "ORVSIG01"
    static constexpr int TrailerMagicLength = 8;
    static constexpr int SignatureLength = 64;
    static constexpr int TrailerLength = TrailerMagicLength + 4 + SignatureLength;
    enum TrailerFlag {
        MayReplaceNewer = 0x1
    };

    Image(const void *data, qint64 size);

    bool isHeaderValid() const;

    // Header, extra and every block's CRC; warns about the first problem.
    bool isValid() const;

    // True when the trailer sits right after the last block, ends the data
    // and its signature verifies with the PEM public key (Ed25519). The
    // trailer's flags go to *flags (0 on failure). Warns about the problem.
    bool verifySignature(const QByteArray &publicKeyPem, quint32 *flags = nullptr) const;

    QString vendorName() const;
    QString deviceName() const;
    Version version() const;
    quint32 maxSupportedHwRevision() const;

    // The PEM file of the firmware signing key set at build time
    // (ORV_FIRMWARE_PUBLIC_KEY); empty when the build has none.
    static QString trustedPublicKeyPath();
    // Its contents; empty, with a warning, when there is no usable key file:
    // then no image is trusted.
    static QByteArray trustedPublicKey();

    // End offset of the last block, walking lengths only; -1 when a block
    // runs past the data (the image is cut short).
    qint64 blocksEnd() const;

private:
    QString headerText(int offset) const;

    const uchar *m_data;
    quint64 m_size;
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_IMAGE_H
