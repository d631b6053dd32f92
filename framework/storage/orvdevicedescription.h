#ifndef ORVDEVICEDESCRIPTION_H
#define ORVDEVICEDESCRIPTION_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace OrvDlna {

// The service type of a media server's content directory.
inline constexpr char ContentDirectoryType[] = "urn:schemas-upnp-org:service:ContentDirectory:1";

// What the client keeps of a media server's device description.
struct ORVFRAMEWORK_EXPORT DeviceDescription
{
    QString udn;
    QString friendlyName;
    QByteArray usn; // the ContentDirectory service's USN, as discovery reports it
    QUrl controlUrl;

    bool isValid() const { return !udn.isEmpty() && !controlUrl.isEmpty(); }
};

} // namespace OrvDlna

#endif // ORVDEVICEDESCRIPTION_H
