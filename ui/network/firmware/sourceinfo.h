#ifndef ORV_FIRMWARE_SOURCEINFO_H
#define ORV_FIRMWARE_SOURCEINFO_H

#include <QtCore/QList>
#include <QtCore/QUrl>

namespace Orv {
namespace Firmware {

// One place where firmware may be found.
struct SourceInfo
{
    enum Origin {
        Origin_Default = 0,
        Origin_Dhcp = 1,
        Origin_Branding = 2
    };

    QUrl url;
    int origin = Origin_Default;
};

typedef QList<SourceInfo> SourcesList;

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_SOURCEINFO_H
