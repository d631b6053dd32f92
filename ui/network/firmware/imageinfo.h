#ifndef ORV_FIRMWARE_IMAGEINFO_H
#define ORV_FIRMWARE_IMAGEINFO_H

#include "network/firmware/version.h"

#include <QtCore/QFlags>
#include <QtCore/QUrl>

class QDebug;

namespace Orv {
namespace Firmware {

// What a source offers: where the image is, its version and its flags.
class ImageInfo
{
public:
    enum Flag {
        Forced = 0x1 // upgrade even to a version that is not newer
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    ImageInfo() = default;
    ImageInfo(const QUrl &url, const Version &version, Flags flags = {});

    QUrl url;
    Version version;
    Flags flags;

    bool isValid() const;

    // 3 file, 2 http(s), 1 norm, 0 anything else; larger wins ties.
    int sourceType() const;
};

QDebug operator<<(QDebug debug, const ImageInfo &info);

} // namespace Firmware
} // namespace Orv

Q_DECLARE_OPERATORS_FOR_FLAGS(Orv::Firmware::ImageInfo::Flags)

#endif // ORV_FIRMWARE_IMAGEINFO_H
