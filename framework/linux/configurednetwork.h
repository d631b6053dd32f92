#ifndef CONFIGUREDNETWORK_H
#define CONFIGUREDNETWORK_H

#include "orvframework_export.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

// One network stored in wpa_supplicant's configuration ("LIST_NETWORKS").
struct ORVFRAMEWORK_EXPORT ConfiguredNetwork
{
    int id = -1;
    QString ssid;
    QString bssid;
    QString flags;
};

Q_DECLARE_METATYPE(ConfiguredNetwork)

#endif // CONFIGUREDNETWORK_H
