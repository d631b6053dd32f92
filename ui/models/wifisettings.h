#ifndef WIFISETTINGS_H
#define WIFISETTINGS_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace WifiSettings {

// One row of the Wi-Fi list on a schema of its own: "ssid", "bssid",
// "identifier", "isActive", "isLocked", "isConfigured", "isHidden" (false),
// "signalLevel", "authType" and an empty "password".
OrvDataStorageItem createItem(const QString &ssid, const QString &bssid, const QVariant &identifier, bool isActive, bool isLocked,
                              int signalLevel, int authType, bool isConfigured);

} // namespace WifiSettings

#endif // WIFISETTINGS_H
