#ifndef ORVHOSTAPCONTROL_H
#define ORVHOSTAPCONTROL_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

// The name and pass phrase of the device's own access point, in hostapd's
// settings file. Values are read and written as key=value lines, never
// through a shell; a change is written to a temporary file in the same
// folder, synced and renamed over the old one (mode 0600), then hostapd is
// told to reload. Values are never logged.
class ORVFRAMEWORK_EXPORT OrvHostAPControl
{
public:
    // The settings file; tests point it elsewhere.
    static QString conf;
    static const QString varSsid;
    static const QString varPassphrase;

    // Makes hostapd reread the file. The default runs
    // "/usr/bin/killall -HUP hostapd" through the device's process runner.
    using ReloadStep = std::function<void()>;
    // An empty step brings the default back.
    static void setReloadStep(ReloadStep step);

    // The last line of the key wins; empty when there is none or the file
    // cannot be read.
    static QByteArray value(const QString &key);
    // False when the value is refused (see isValidValue), the file cannot be
    // read or replaced; then nothing is signalled.
    static bool setValue(const QString &key, const QString &value);
    // ssid: 1 to 32 bytes of UTF-8; wpa_passphrase: 8 to 63 printable ASCII
    // characters or 64 hexadecimal digits; no value holds a line break or a
    // zero byte.
    static bool isValidValue(const QString &key, const QString &value);

    static QByteArray ssid();
    static QByteArray passphrase();
    static bool setSsid(const QString &ssid);
    static bool setPassphrase(const QString &passphrase);

private:
    OrvHostAPControl() = delete;
};

#endif // ORVHOSTAPCONTROL_H
