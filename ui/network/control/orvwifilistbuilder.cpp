#include "network/control/orvwifilistbuilder.h"

#include "core/orvlogmessage.h"
#include "models/wifisettings.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

#include <algorithm>

QList<OrvDataStorageItem> OrvWifiListBuilder::rows(const QList<BssInfo> &accessPoints, const QList<ConfiguredNetwork> &configured,
                                                   const QString &activeSsid)
{
    // Keyed by name: a later access point of the same name replaces the earlier one.
    QMap<QString, BssInfo> byName;
    for (const BssInfo &info : accessPoints) {
        if (!info.ssid.isEmpty())
            byName.insert(info.ssid, info);
    }
    QSet<QString> configuredNames;
    for (const ConfiguredNetwork &network : configured)
        configuredNames.insert(network.ssid);

    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Active connection:" << activeSsid;
    QList<OrvDataStorageItem> out;
    out.reserve(byName.size() + 1);
    for (const BssInfo &info : std::as_const(byName)) {
        const bool isActive = info.ssid == activeSsid;
        const bool isLocked = info.authType != AUTH_OPEN;
        const bool isConfigured = configuredNames.contains(info.ssid);
        out.append(WifiSettings::createItem(info.ssid, info.bssid, info.id, isActive, isLocked, info.level, int(info.authType),
                                            isConfigured));
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << "isActive " << isActive << " isBlocked " << isLocked << info.id << info.reserved << info.ssid << info.bssid
            << info.level << " authType: " << int(info.authType) << " isConfigured: " << isConfigured;
    }
    // Equal rows keep the name order, so the list does not shuffle between scans.
    std::stable_sort(out.begin(), out.end(), &OrvWifiListBuilder::WifiListCompare);
    out.append(hiddenRow());
    return out;
}

OrvDataStorageItem OrvWifiListBuilder::hiddenRow()
{
    OrvDataStorageItem row = WifiSettings::createItem(QStringLiteral("HIDDEN"), QString(), -1, false, false, 0, 0, false);
    row.insert("isHidden", true);
    return row;
}

bool OrvWifiListBuilder::WifiListCompare(const OrvDataStorageItem &first, const OrvDataStorageItem &second)
{
    const bool firstConfigured = first.valueAsBool("isConfigured");
    const bool secondConfigured = second.valueAsBool("isConfigured");
    if (firstConfigured != secondConfigured)
        return firstConfigured;
    return first.valueAsInt("signalLevel") > second.valueAsInt("signalLevel");
}
