#ifndef ORVLINUXKERNELTEXT_H
#define ORVLINUXKERNELTEXT_H

#include "core/orvstb.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

#include <array>

// Readers of the kernel's text files. Each is a pure function over the text
// the caller read, so any input can be handed in; malformed text gives the
// neutral answer of the reader, never a crash.
namespace OrvLinuxKernelText {

// The first line of a sysfs attribute, trimmed.
QString attributeValue(const QByteArray &text);

// Interface names of /proc/net/dev in file order. A line after the two
// header lines without ":" makes the whole file unreadable (ok false, empty
// list).
QStringList interfaceList(const QByteArray &procNetDev, bool *ok);

// The counters of one interface from /proc/net/dev: the line whose first
// word is exactly the name followed by ":", with 16 counters. Counters above
// 32 bits wrap, as the kernel's own 32-bit counters do.
bool interfaceCounters(const QByteArray &procNetDev, const QString &iface, OrvStb::NetworkInterfaceStats *stats);

// The gateway of the interface's default route (mask 0) in /proc/net/route.
// A null address when there is none; when a header column is missing, its
// name goes to missingColumn.
QHostAddress defaultGateway(const QByteArray &procNetRoute, const QString &iface, QString *missingColumn);

// The "nameserver" entries of resolv.conf in file order; an entry that is no
// address gives a null address.
QList<QHostAddress> nameServers(const QByteArray &resolvConf);

// True when /proc/net/wireless has a line for this interface.
bool isListedAsWireless(const QByteArray &procNetWireless, const QString &iface);

// The link-quality column of the interface in /proc/net/wireless; -1 when
// there is no line for it or the column is not a number.
int wirelessQuality(const QByteArray &procNetWireless, const QString &iface);

enum WirelessLevelResult {
    LevelRead = 0,
    LevelNoInterface = 1, // nothing after the two header lines
    LevelShortLine = 2    // fewer than six columns
};
// The signal level of the first wireless interface, truncated to an integer.
qint64 wirelessLevel(const QByteArray &procNetWireless, WirelessLevelResult *result);

// Every run of digits in the first line of /proc/stat, up to ten, as
// user, nice, system, idle, iowait, irq, softirq, steal, guest, guest_nice.
std::array<quint64, 10> cpuCounters(const QByteArray &procStat);

// user, nice, system and idle of the "cpu" line of /proc/stat; all 0 when
// there is no such line.
std::array<quint64, 4> cpuTotals(const QByteArray &procStat);

struct MemoryInfo
{
    qint64 total = 0;
    qint64 free = 0;
    qint64 cached = 0;
};
// MemTotal, MemFree and Cached of /proc/meminfo in kB; false when one of
// them is missing.
bool memoryInfo(const QByteArray &procMeminfo, MemoryInfo *info);

} // namespace OrvLinuxKernelText

#endif // ORVLINUXKERNELTEXT_H
