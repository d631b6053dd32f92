#include "models/wifisettings.h"

#include "infrastructure/storage/orvmutabledataschema.h"

namespace WifiSettings {

OrvDataStorageItem createItem(const QString &ssid, const QString &bssid, const QVariant &identifier, bool isActive, bool isLocked,
                              int signalLevel, int authType, bool isConfigured)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("ssid", ssid);
    item.insert("bssid", bssid);
    item.insert("identifier", identifier);
    item.insert("isActive", isActive);
    item.insert("isLocked", isLocked);
    item.insert("isConfigured", isConfigured);
    item.insert("isHidden", false);
    item.insert("signalLevel", signalLevel);
    item.insert("authType", authType);
    item.insert("password", QString());
    return item;
}

} // namespace WifiSettings
