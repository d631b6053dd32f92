#ifndef ORVWIFILISTBUILDER_H
#define ORVWIFILISTBUILDER_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "linux/bssinfo.h"
#include "linux/configurednetwork.h"

#include <QtCore/QList>
#include <QtCore/QString>

// The rows of the Wi-Fi list after a scan, worked out from what the
// supplicant reports; the list model only receives them.
class OrvWifiListBuilder
{
public:
    // One row per named access point (the later of two with one name),
    // configured networks first, then the stronger signal, and the
    // hidden-network row ("HIDDEN", "isHidden" true) always last.
    static QList<OrvDataStorageItem> rows(const QList<BssInfo> &accessPoints, const QList<ConfiguredNetwork> &configured,
                                          const QString &activeSsid);
    // The hidden-network row alone.
    static OrvDataStorageItem hiddenRow();
    // True when first goes before second: configured first, then the greater signal level.
    static bool WifiListCompare(const OrvDataStorageItem &first, const OrvDataStorageItem &second);
};

#endif // ORVWIFILISTBUILDER_H
