#ifndef ORVLIRCCONFIG_H
#define ORVLIRCCONFIG_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QString>

class QIODevice;

struct KeyMapEntry
{
    QString keyName; // LIRC button name, lower case
    int qtKey = 0;
};

struct RCUEntry
{
    QString name;
    int rcuType = 0;
    quint32 toggleBitMask = 0;        // bits that flip on every new press; 0 for none
    QHash<quint32, KeyMapEntry> keys; // hardware code -> key
};

// Remotes by name, in QString order: the order in which codes are looked up.
using RCUMap = QMap<QString, RCUEntry>;

// Reader of the subset of lircd.conf that the remote-control plug-in uses: remote
// names, pre_data, toggle bits and the codes of known button names.
class OrvLircConfig
{
public:
    static constexpr const char *DefaultPath = "/etc/lircd.conf";

    // Reads every remote block of the device; bad lines are logged and skipped.
    static RCUMap parse(QIODevice *device);
    // Reads the file; a file that cannot be opened is logged and gives no remotes.
    static RCUMap load(const QString &path);

    // The 32-bit code the infra-red driver reports for a button: low 16 bits of
    // pre_data over the low 16 bits of the code, bit-reversed unless the remote
    // type keeps the plain order.
    static quint32 hardwareCode(quint64 code, quint64 preData, int rcuType);
    static quint32 reverseBits(quint32 value);
};

#endif // ORVLIRCCONFIG_H
