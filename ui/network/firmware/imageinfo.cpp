#include "network/firmware/imageinfo.h"

#include <QtCore/QDebug>

namespace Orv {
namespace Firmware {

ImageInfo::ImageInfo(const QUrl &url, const Version &version, Flags flags) : url(url), version(version), flags(flags)
{ }

bool ImageInfo::isValid() const
{
    return url.isValid() && !version.isNull();
}

int ImageInfo::sourceType() const
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return 3;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return 2;
    if (scheme == QLatin1String("norm"))
        return 1;
    return 0;
}

QDebug operator<<(QDebug debug, const ImageInfo &info)
{
    QDebugStateSaver saver(debug);
    QStringList names;
    if (info.flags.testFlag(ImageInfo::Forced))
        names << QStringLiteral("forced");
    debug.noquote().nospace() << info.url.toString() << ' ' << info.version.toString() << " (" << names.join(QStringLiteral(", "))
                              << ')';
    return debug;
}

} // namespace Firmware
} // namespace Orv
