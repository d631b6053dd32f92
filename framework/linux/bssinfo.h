#ifndef BSSINFO_H
#define BSSINFO_H

#include "linux/wpasupplicanttypes.h"
#include "orvframework_export.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

// One access point as wpa_supplicant reports it ("BSS").
struct ORVFRAMEWORK_EXPORT BssInfo
{
    int id = -1;
    QString bssid;
    int frequency = 0; // MHz
    int level = 0;     // percentage when wpa_supplicant gave dBm
    QString ssid;
    AuthType authType = AUTH_OPEN;
    QString flags;
    int quality = 0;
    int noise = 0;
    int reserved = 0; // not filled here; copied with the record

    // By SSID, UTF-16 code units.
    static bool lessThan(const BssInfo &first, const BssInfo &second);
};

Q_DECLARE_METATYPE(BssInfo)

#endif // BSSINFO_H
