#include "linux/wpareplyparser.h"

#include "linux/wpacommand.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace {

const int MaxSsidBytes = 32;

struct ReasonText
{
    int code;
    const char *text;
};

// IEEE 802.11 reason codes; ends with code 0.
const ReasonText g_wlanReasonToDescription[] = {
    {1, "Unspecified reason"},
    {2, "Previous authentication no longer valid"},
    {3, "station is leaving (or has left) IBSS or ESS"},
    {4, "Disassociated due to inactivity"},
    {5, "Disassociated because AP is unable to handle all currently associated stations"},
    {6, "Class 2 frame received from nonauthenticated station"},
    {7, "Class 3 frame received from nonassociated station"},
    {8, "Disassociated because sending station is leaving (or has left) BSS"},
    {9, "Station requesting (re)association is not authenticated with responding station"},
    {10, "Disassociated because the information in the Power Capability element is unacceptable"},
    {11, "Disassociated because the information in the Supported Channels element is unacceptable"},
    {13, "Invalid information element, i.e., an information element defined in this standard for "
         "which the content does not meet the specifications in Clause 7"},
    {14, "Message integrity code (MIC) failure"},
    {15, "4-Way Handshake timeout"},
    {16, "Group Key Handshake timeout"},
    {17, "Information element in 4-Way Handshake different from (Re)Association Request/Probe "
         "Response/Beacon frame"},
    {18, "Invalid group cipher"},
    {19, "Invalid pairwise cipher"},
    {20, "Invalid AKMP"},
    {21, "Unsupported RSN information element version"},
    {22, "Invalid RSN information element capabilities"},
    {23, "IEEE 802.1X authentication failed"},
    {24, "Cipher suite rejected because of the security policy"},
    {25, "WLAN_REASON_TDLS_TEARDOWN_UNREACHABLE"},
    {26, "WLAN_REASON_TDLS_TEARDOWN_UNSPECIFIED"},
    {34, "Disassociated because excessive number of frames need to be acknowledged, but are not "
         "acknowledged due to AP transmissions and/or poor channel conditions"},
    {52, "WLAN_REASON_MESH_PEERING_CANCELLED"},
    {53, "WLAN_REASON_MESH_MAX_PEERS"},
    {54, "WLAN_REASON_MESH_CONFIG_POLICY_VIOLATION"},
    {55, "WLAN_REASON_MESH_CLOSE_RCVD"},
    {56, "WLAN_REASON_MESH_MAX_RETRIES"},
    {57, "WLAN_REASON_MESH_CONFIRM_TIMEOUT"},
    {58, "WLAN_REASON_MESH_INVALID_GTK"},
    {59, "WLAN_REASON_MESH_INCONSISTENT_PARAMS"},
    {60, "WLAN_REASON_MESH_INVALID_SECURITY_CAP"},
    {0, nullptr},
};

// wpa_state texts by value.
const char *const g_states[] = {"DISCONNECTED", "INACTIVE",       "SCANNING",        "AUTHENTICATING", "ASSOCIATING",
                                "ASSOCIATED",   "4WAY_HANDSHAKE", "GROUP_HANDSHAKE", "COMPLETED"};

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isOctal(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '7';
}

// Calls f(key, value) for each line holding "=". frontTrimmed drops white
// space before the key only: the end of an SSID may be a space of the name.
template<typename F> void forEachPair(const QByteArray &reply, bool frontTrimmed, F f)
{
    const QList<QByteArray> lines = reply.split('\n');
    for (const QByteArray &line : lines) {
        qsizetype start = 0;
        while (frontTrimmed && start < line.size() && QChar::isSpace(uchar(line.at(start))))
            ++start;
        const qsizetype eq = line.indexOf('=', start);
        if (eq < 0)
            continue;
        f(line.mid(start, eq - start), line.mid(eq + 1));
    }
}

} // namespace

QString wpa_parse_string(const QString &text)
{
    QByteArray out;
    const int n = int(text.size());
    int i = 0;
    while (i < n && out.size() < MaxSsidBytes) {
        const QChar c = text.at(i++);
        if (c != QLatin1Char('\\')) {
            out.append(char(c.unicode()));
            continue;
        }
        if (i >= n)
            break;
        const QChar e = text.at(i++);
        switch (e.unicode()) {
        case '"': out.append('"'); break;
        case '\\': out.append('\\'); break;
        case 'e': out.append(char(27)); break;
        case 'n': out.append('\n'); break;
        case 'r': out.append('\r'); break;
        case 't': out.append('\t'); break;
        case 'x': {
            int value = -1;
            for (int digits = 0; digits < 2 && i < n && hexValue(text.at(i)) >= 0; ++digits)
                value = (value < 0 ? 0 : value * 16) + hexValue(text.at(i++));
            if (value >= 0)
                out.append(char(value));
            break;
        }
        default:
            if (isOctal(e)) {
                int value = e.unicode() - '0';
                for (int digits = 1; digits < 3 && i < n && isOctal(text.at(i)); ++digits)
                    value = value * 8 + (text.at(i++).unicode() - '0');
                out.append(char(value & 0xff));
            } else {
                out.append(char(e.unicode()));
            }
        }
    }
    return wpa_ssid_from_bytes(out);
}

namespace {

// Length of the well-formed UTF-8 sequence at i, 0 when there is none
// (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
int utf8SequenceAt(const QByteArray &bytes, int i, char32_t *codePoint)
{
    const uchar lead = uchar(bytes.at(i));
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, value = lead & 0x1f, least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, value = lead & 0x0f, least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(bytes.at(i + k));
        if ((next & 0xc0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3f);
    }
    if (value < least || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    *codePoint = value;
    return length;
}

const char16_t EscapedByteBase = 0xdc00;

} // namespace

QString wpa_ssid_from_bytes(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (int i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const int length = utf8SequenceAt(bytes, i, &codePoint);
        if (length == 0) {
            text.append(QChar(char16_t(EscapedByteBase + uchar(bytes.at(i)))));
            ++i;
            continue;
        }
        const char32_t one[1] = {codePoint};
        text.append(QString::fromUcs4(one, 1));
        i += length;
    }
    return text;
}

QByteArray wpa_ssid_to_bytes(const QString &ssid)
{
    QByteArray bytes;
    int start = 0;
    const int n = int(ssid.size());
    for (int i = 0; i < n; ++i) {
        const char16_t unit = ssid.at(i).unicode();
        const bool escapedByte = unit >= EscapedByteBase + 0x80 && unit <= EscapedByteBase + 0xff
                                 && !(i > 0 && ssid.at(i - 1).isHighSurrogate());
        if (!escapedByte)
            continue;
        bytes += QStringView(ssid).mid(start, i - start).toUtf8();
        bytes.append(char(unit - EscapedByteBase));
        start = i + 1;
    }
    bytes += QStringView(ssid).mid(start).toUtf8();
    return bytes;
}

QString getBssid(const QString &text)
{
    static const QRegularExpression keyed(QStringLiteral("bssid\\s*=\\s*([0-9:abcdef]+)"));
    static const QRegularExpression bare(QStringLiteral("(([0-9:abcdef]{2}:){5}[0-9:abcdef]{2})"));
    QRegularExpressionMatch match = keyed.match(text);
    if (match.hasMatch())
        return match.captured(1);
    match = bare.match(text);
    if (match.hasMatch())
        return match.captured(1);
    return QString();
}

bool BssInfo::lessThan(const BssInfo &first, const BssInfo &second)
{
    return first.ssid < second.ssid;
}

WpaCommand::WpaCommand(const QString &commandName) : name(commandName.toLatin1())
{ }

QByteArray WpaCommand::join() const
{
    QByteArray out = name;
    for (const QByteArray &arg : args)
        out += ' ' + arg;
    return out;
}

QString WpaCommand::logForm() const
{
    QString out = QString::fromLatin1(name);
    // "CTRL-RSP-<field>-<id>-<value>": the value is an answer to a password
    // or PIN request.
    if (name.startsWith("CTRL-RSP-")) {
        const int fieldEnd = int(name.indexOf('-', 9));
        const int idEnd = fieldEnd < 0 ? -1 : int(name.indexOf('-', fieldEnd + 1));
        out = QString::fromLatin1(idEnd < 0 ? name : name.left(idEnd + 1) + "*****");
    }
    const bool secret = name == "SET_NETWORK" && args.size() >= 3
                        && (args.at(1).toLower() == "psk" || args.at(1).toLower().startsWith("wep_key"));
    for (int i = 0; i < args.size(); ++i) {
        out += QLatin1Char(' ');
        out += (secret && i == 2) ? QStringLiteral("*****") : QString::fromLatin1(args.at(i));
    }
    return out;
}

QDebug operator<<(QDebug debug, const WpaCommand &command)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << command.logForm();
    return debug;
}

namespace WpaReplyParser {

int stateFromText(const QByteArray &text, bool *known)
{
    for (int i = 0; i < int(sizeof(g_states) / sizeof(g_states[0])); ++i) {
        if (text == g_states[i]) {
            if (known)
                *known = true;
            return i;
        }
    }
    if (known)
        *known = false;
    return 1;
}

ActiveConnectionInfo parseStatus(const QByteArray &reply, QByteArray *unknownState)
{
    ActiveConnectionInfo info;
    forEachPair(reply, false, [&](const QByteArray &key, const QByteArray &value) {
        if (key == "bssid") {
            info.bssid = QString::fromLatin1(value);
        } else if (key == "ssid") {
            info.ssid = wpa_parse_string(QString::fromLatin1(value));
        } else if (key == "ip_address") {
            info.ipAddress = QString::fromLatin1(value);
        } else if (key == "wpa_state") {
            bool known = false;
            info.state = stateFromText(value, &known);
            if (!known && unknownState)
                *unknownState = value;
        }
    });
    return info;
}

AuthType authTypeFromFlags(const QString &flags)
{
    if (flags.contains(QLatin1String("[WPA2-EAP")))
        return AUTH_WPA2_EAP;
    if (flags.contains(QLatin1String("[WPA-EAP")))
        return AUTH_WPA_EAP;
    if (flags.contains(QLatin1String("[WPA2-PSK")))
        return AUTH_WPA2_PSK;
    if (flags.contains(QLatin1String("[WPA-PSK")))
        return AUTH_WPA_PSK;
    if (flags.contains(QLatin1String("WEP")))
        return AUTH_WEP;
    return AUTH_OPEN;
}

int levelToPercent(int level)
{
    if (level >= 0)
        return level;
    if (level < -95)
        return 1;
    if (level <= -35)
        return (33 * level + 3155) / 20;
    return 100;
}

BssInfo parseBss(const QByteArray &reply)
{
    BssInfo info;
    forEachPair(reply, true, [&](const QByteArray &key, const QByteArray &rawValue) {
        const QByteArray value = key == "ssid" ? rawValue : rawValue.trimmed();
        if (key == "id")
            info.id = value.toInt();
        else if (key == "freq")
            info.frequency = value.toInt();
        else if (key == "qual")
            info.quality = value.toInt();
        else if (key == "noise")
            info.noise = value.toInt();
        else if (key == "level")
            info.level = value.toInt();
        else if (key == "bssid")
            info.bssid = QString::fromLatin1(value);
        else if (key == "flags")
            info.flags = QString::fromLatin1(value);
        else if (key == "ssid")
            info.ssid = wpa_parse_string(QString::fromLatin1(value));
    });
    info.authType = authTypeFromFlags(info.flags);
    info.level = levelToPercent(info.level);
    return info;
}

QList<ConfiguredNetwork> parseNetworkList(const QByteArray &reply)
{
    QList<ConfiguredNetwork> networks;
    const QList<QByteArray> lines = reply.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines.at(i).split('\t');
        if (columns.size() < 3)
            break;
        ConfiguredNetwork network;
        network.id = columns.at(0).toInt();
        network.ssid = wpa_parse_string(QString::fromLatin1(columns.at(1)));
        network.bssid = QString::fromLatin1(columns.at(2));
        if (columns.size() > 3)
            network.flags = QString::fromLatin1(columns.at(3));
        networks.append(network);
    }
    return networks;
}

int parseAddNetwork(const QByteArray &reply)
{
    const QByteArray text = reply.trimmed();
    if (text.startsWith("FAIL") || text.isEmpty())
        return -1;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
    }
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok ? id : -1;
}

bool hasWsc(const QByteArray &reply)
{
    return reply.simplified().split(' ').contains("WSC");
}

RequestType requestTypeFromField(const QString &field)
{
    if (field.contains(QLatin1String("NEW_PASSWORD")))
        return RequestType_NewPassword;
    if (field.contains(QLatin1String("PASSWORD")))
        return RequestType_Password;
    if (field.contains(QLatin1String("IDENTITY")))
        return RequestType_Identity;
    if (field.contains(QLatin1String("PASSPHRASE")))
        return RequestType_Passphrase;
    if (field.contains(QLatin1String("PIN")))
        return RequestType_Pin;
    if (field.contains(QLatin1String("OTP")))
        return RequestType_Otp;
    return RequestType_Other;
}

QString reasonDescription(int code)
{
    for (const ReasonText *r = g_wlanReasonToDescription; r->code != 0; ++r) {
        if (r->code == code)
            return QString::fromLatin1(r->text);
    }
    return QString();
}

Event parseEvent(const QByteArray &datagram)
{
    static const QRegularExpression authTimeout(QStringLiteral("Authentication with\\s*([0-9:a-zA-Z]*)\\s*timed out."));
    Event event;
    if (datagram.size() < 3 || datagram.at(0) != '<' || datagram.at(2) != '>') {
        event.kind = Event::Malformed;
        return event;
    }
    const QString text = QString::fromLatin1(datagram.mid(3));
    const QLatin1String request("CTRL-REQ-");
    if (text.startsWith(QLatin1String("CTRL-EVENT-BSS-ADDED "))) {
        event.kind = Event::Ignored;
    } else if (text.contains(request)) {
        // Everything up to the marker goes, so a prefixed event still
        // yields the right field.
        const QString rest = text.mid(text.indexOf(request) + request.size());
        const QStringList parts = rest.split(QLatin1Char('-'));
        event.kind = Event::Request;
        event.field = parts.at(0);
        event.networkId = parts.size() > 1 ? parts.at(1).toInt() : 0;
        event.message = rest.mid(event.field.size());
    } else if (text.contains(QLatin1String("CTRL-EVENT-SCAN-RESULTS "))) {
        event.kind = Event::ScanResults;
    } else if (text.contains(QLatin1String("CTRL-EVENT-CONNECTED "))) {
        event.kind = Event::Connected;
        event.bssid = getBssid(text);
    } else if (text.startsWith(QLatin1String("CTRL-EVENT-DISCONNECTED "))) {
        event.kind = Event::Disconnected;
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            if (part.startsWith(QLatin1String("bssid=")))
                event.bssid = part.mid(6);
            else if (part.startsWith(QLatin1String("reason=")))
                event.reason = part.mid(7).toInt();
        }
    } else if (text.startsWith(QLatin1String("WPA: 4-Way Handshake failed "))) {
        event.kind = Event::HandshakeFailed;
    } else if (text.contains(QLatin1String("WPS-AP-AVAILABLE-PBC "))) {
        event.kind = Event::Ignored;
    } else {
        const QRegularExpressionMatch match = authTimeout.match(text);
        if (match.hasMatch()) {
            event.kind = Event::AuthTimeout;
            event.bssid = match.captured(1);
        }
    }
    return event;
}

} // namespace WpaReplyParser
