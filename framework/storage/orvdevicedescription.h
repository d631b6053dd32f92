#ifndef ORVDEVICEDESCRIPTION_H
#define ORVDEVICEDESCRIPTION_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace OrvDlna {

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
