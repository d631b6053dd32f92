#include "linux/orvlinuxkerneltext.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

namespace OrvLinuxKernelText {

namespace {

// Lines as fgets would give them: a final line feed ends the last line
// rather than starting an empty one.
QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Whitespace-separated words, empty ones skipped.
QList<QByteArray> wordsOf(const QByteArray &line)
{
    return line.simplified().split(' ');
}

// Splits at runs of white space and keeps empty parts, so a leading blank
// gives an empty first part.
QStringList columnsKeepingEmpty(const QString &line)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return line.split(whitespace, Qt::KeepEmptyParts);
}

quint64 unsignedOrZero(const QByteArray &text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QString attributeValue(const QByteArray &text)
{
    const int end = text.indexOf('\n');
    return QString::fromLatin1(end < 0 ? text : text.left(end)).trimmed();
}

QStringList interfaceList(const QByteArray &procNetDev, bool *ok)
{
    QStringList names;
    const QList<QByteArray> lines = linesOf(procNetDev);
    for (int i = 2; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        int start = 0;
        while (start < line.size() && isBlank(line.at(start)))
            ++start;
        const int colon = line.indexOf(':', start);
        if (colon < 0) {
            if (ok)
                *ok = false;
            return QStringList();
        }
        names.append(QString::fromLatin1(line.mid(start, colon - start)));
    }
    if (ok)
        *ok = true;
    return names;
}

bool interfaceCounters(const QByteArray &procNetDev, const QString &iface, OrvStb::NetworkInterfaceStats *stats)
{
    if (!stats || iface.isEmpty())
        return false;
    // The name must be followed by the colon: "eth1" is not "eth10".
    const QByteArray key = iface.toLatin1() + ':';
    for (const QByteArray &raw : linesOf(procNetDev)) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith(key))
            continue;
        QByteArray spaced = line;
        spaced.replace(':', ' ');
        const QList<QByteArray> parts = wordsOf(spaced);
        if (parts.size() != 17)
            return false;
        auto counter = [&parts](int index) { return quint32(unsignedOrZero(parts.at(index))); };
        stats->rxBytes = counter(1);
        stats->rxPackets = counter(2);
        stats->rxErrors = counter(3);
        stats->rxDropped = counter(4);
        stats->rxMulticast = counter(8);
        stats->txBytes = counter(9);
        stats->txPackets = counter(10);
        stats->txErrors = counter(11);
        stats->txDropped = counter(12);
        stats->iface = iface;
        return true;
    }
    return false;
}

QHostAddress defaultGateway(const QByteArray &procNetRoute, const QString &iface, QString *missingColumn)
{
    const QList<QByteArray> lines = linesOf(procNetRoute);
    if (lines.isEmpty() || iface.isEmpty()) {
        if (lines.isEmpty() && missingColumn)
            *missingColumn = QStringLiteral("Iface");
        return QHostAddress();
    }
    const QStringList header = columnsKeepingEmpty(QString::fromLatin1(lines.first()));
    const int ifaceColumn = int(header.indexOf(QStringLiteral("Iface")));
    const int gatewayColumn = int(header.indexOf(QStringLiteral("Gateway")));
    const int maskColumn = int(header.indexOf(QStringLiteral("Mask")));
    const struct
    {
        int column;
        const char *name;
    } required[] = {{ifaceColumn, "Iface"}, {gatewayColumn, "Gateway"}, {maskColumn, "Mask"}};
    for (const auto &r : required) {
        if (r.column < 0) {
            if (missingColumn)
                *missingColumn = QLatin1String(r.name);
            return QHostAddress();
        }
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList columns = columnsKeepingEmpty(QString::fromLatin1(lines.at(i)));
        if (columns.size() <= std::max({ifaceColumn, gatewayColumn, maskColumn}))
            continue;
        if (columns.at(ifaceColumn) != iface)
            continue;
        bool ok = false;
        const quint32 gateway = columns.at(gatewayColumn).toUInt(&ok, 16);
        if (!ok)
            continue;
        const quint32 mask = columns.at(maskColumn).toUInt(&ok, 16);
        if (!ok || mask != 0)
            continue;
        // The kernel prints the address as the native word of its network
        // order bytes.
        return QHostAddress(qFromBigEndian(gateway));
    }
    return QHostAddress();
}

QList<QHostAddress> nameServers(const QByteArray &resolvConf)
{
    QList<QHostAddress> servers;
    for (const QByteArray &line : linesOf(resolvConf)) {
        if (!line.startsWith("nameserver"))
            continue;
        const QList<QByteArray> words = wordsOf(line);
        servers.append(words.size() > 1 ? QHostAddress(QString::fromLatin1(words.at(1))) : QHostAddress());
    }
    return servers;
}

bool isListedAsWireless(const QByteArray &procNetWireless, const QString &iface)
{
    if (iface.isEmpty())
        return false;
    static const QRegularExpression pattern(QStringLiteral("^\\s*([a-z]+[0-9]+):"));
    for (const QByteArray &line : linesOf(procNetWireless)) {
        const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(line));
        if (match.hasMatch() && match.captured(1) == iface)
            return true;
    }
    return false;
}

int wirelessQuality(const QByteArray &procNetWireless, const QString &iface)
{
    if (iface.isEmpty())
        return -1;
    const QByteArray key = iface.toLatin1() + ':';
    for (const QByteArray &raw : linesOf(procNetWireless)) {
        int start = 0;
        while (start < raw.size() && isBlank(raw.at(start)))
            ++start;
        const QByteArray line = raw.mid(start);
        if (!line.startsWith(key))
            continue;
        // The status column follows the name, the link quality follows it.
        const int first = line.indexOf(' ');
        const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second < 0)
            return -1;
        int pos = second + 1;
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        int end = pos;
        if (end < line.size() && (line.at(end) == '-' || line.at(end) == '+'))
            ++end;
        const int digits = end;
        while (end < line.size() && line.at(end) >= '0' && line.at(end) <= '9')
            ++end;
        if (end == digits)
            return -1;
        bool ok = false;
        const int quality = line.mid(pos, end - pos).toInt(&ok);
        return ok ? quality : -1;
    }
    return -1;
}

qint64 wirelessLevel(const QByteArray &procNetWireless, WirelessLevelResult *result)
{
    const QList<QByteArray> lines = linesOf(procNetWireless);
    if (lines.size() < 3) {
        if (result)
            *result = LevelNoInterface;
        return 0;
    }
    const QStringList columns = columnsKeepingEmpty(QString::fromLatin1(lines.at(2)));
    if (columns.size() < 6) {
        if (result)
            *result = LevelShortLine;
        return 0;
    }
    if (result)
        *result = LevelRead;
    bool ok = false;
    const double level = columns.at(4).toDouble(&ok);
    if (!ok || !(level > -1e18 && level < 1e18))
        return 0;
    return qint64(level);
}

std::array<quint64, 10> cpuCounters(const QByteArray &procStat)
{
    std::array<quint64, 10> counters{};
    const int end = procStat.indexOf('\n');
    const QByteArray line = end < 0 ? procStat : procStat.left(end);
    size_t found = 0;
    int pos = 0;
    while (found < counters.size() && pos < line.size()) {
        if (line.at(pos) < '0' || line.at(pos) > '9') {
            ++pos;
            continue;
        }
        int stop = pos;
        while (stop < line.size() && line.at(stop) >= '0' && line.at(stop) <= '9')
            ++stop;
        counters[found++] = unsignedOrZero(line.mid(pos, stop - pos));
        pos = stop;
    }
    return counters;
}

std::array<quint64, 4> cpuTotals(const QByteArray &procStat)
{
    std::array<quint64, 4> totals{};
    for (const QByteArray &line : linesOf(procStat)) {
        const QList<QByteArray> parts = wordsOf(line);
        if (parts.size() < 5 || parts.first() != "cpu")
            continue;
        for (int i = 0; i < 4; ++i)
            totals[size_t(i)] = unsignedOrZero(parts.at(i + 1));
        break;
    }
    return totals;
}

bool memoryInfo(const QByteArray &procMeminfo, MemoryInfo *info)
{
    bool haveTotal = false;
    bool haveFree = false;
    bool haveCached = false;
    MemoryInfo read;
    for (const QByteArray &line : linesOf(procMeminfo)) {
        const QList<QByteArray> parts = wordsOf(line);
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const qint64 value = parts.at(1).toLongLong(&ok);
        if (parts.first() == "MemTotal:") {
            read.total = ok ? value : 0;
            haveTotal = true;
        } else if (parts.first() == "MemFree:") {
            read.free = ok ? value : 0;
            haveFree = true;
        } else if (parts.first() == "Cached:") {
            read.cached = ok ? value : 0;
            haveCached = true;
        }
        if (haveTotal && haveFree && haveCached) {
            if (info)
                *info = read;
            return true;
        }
    }
    return false;
}

} // namespace OrvLinuxKernelText
