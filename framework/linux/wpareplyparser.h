#ifndef WPAREPLYPARSER_H
#define WPAREPLYPARSER_H

#include "linux/activeconnectioninfo.h"
#include "linux/bssinfo.h"
#include "linux/configurednetwork.h"
#include "linux/wpasupplicanttypes.h"
#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

// SSID decoder: wpa_supplicant's escaped form back to at most 32 bytes,
// read by wpa_ssid_from_bytes.
ORVFRAMEWORK_EXPORT QString wpa_parse_string(const QString &text);
// An SSID is bytes, often but not always UTF-8. Valid UTF-8 reads as such;
// every byte outside it becomes the unpaired surrogate U+DC00 + byte, so
// that the text gives back exactly the bytes it came from (names compare as
// their bytes, and a Latin-1 name joins under its own bytes).
ORVFRAMEWORK_EXPORT QString wpa_ssid_from_bytes(const QByteArray &bytes);
ORVFRAMEWORK_EXPORT QByteArray wpa_ssid_to_bytes(const QString &ssid);
// The BSSID of a "CTRL-EVENT-CONNECTED" text; empty when there is none.
ORVFRAMEWORK_EXPORT QString getBssid(const QString &text);

// Pure readers of wpa_supplicant's replies and event messages.
namespace WpaReplyParser {

// "STATUS". An unknown "wpa_state" gives 1 and its text in *unknownState.
ORVFRAMEWORK_EXPORT ActiveConnectionInfo parseStatus(const QByteArray &reply, QByteArray *unknownState = nullptr);
// One "BSS" entry.
ORVFRAMEWORK_EXPORT BssInfo parseBss(const QByteArray &reply);
// "LIST_NETWORKS", header line first.
ORVFRAMEWORK_EXPORT QList<ConfiguredNetwork> parseNetworkList(const QByteArray &reply);
// "ADD_NETWORK": the id, or -1.
ORVFRAMEWORK_EXPORT int parseAddNetwork(const QByteArray &reply);
// "GET_CAPABILITY eap": whether "WSC" is one of the words.
ORVFRAMEWORK_EXPORT bool hasWsc(const QByteArray &reply);

ORVFRAMEWORK_EXPORT int stateFromText(const QByteArray &text, bool *known = nullptr);
ORVFRAMEWORK_EXPORT AuthType authTypeFromFlags(const QString &flags);
ORVFRAMEWORK_EXPORT int levelToPercent(int level);
ORVFRAMEWORK_EXPORT RequestType requestTypeFromField(const QString &field);
// The text of an IEEE 802.11 reason code; empty when unknown.
ORVFRAMEWORK_EXPORT QString reasonDescription(int code);

struct Event
{
    enum Kind {
        Malformed, // bad priority tag
        Ignored,
        Request, // field, networkId, message
        ScanResults,
        Connected,    // bssid
        Disconnected, // bssid (may be empty), reason
        HandshakeFailed,
        AuthTimeout // bssid
    };
    Kind kind = Ignored;
    QString bssid;
    int reason = 0;
    QString field;
    int networkId = 0;
    QString message;
};

// One event datagram, priority tag included.
ORVFRAMEWORK_EXPORT Event parseEvent(const QByteArray &datagram);

} // namespace WpaReplyParser

#endif // WPAREPLYPARSER_H
