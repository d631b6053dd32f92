#include "orvlircconfig.h"
#include "orvrcukeytables.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QPair>

namespace {

const char loadSignature[] = "void OrvBrcmParserThread::loadConfiguration()";

// Hexadecimal with an optional 0x prefix; anything else reads as 0.
quint64 parseHex(QString text)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 16);
    return ok ? value : 0;
}

struct ReadingState
{
    QString name;
    int rcuType = OrvRcuKeyTables::DefaultRemoteType;
    quint32 toggleBitMask = 0;
    bool insideCodes = false;
    bool preDataSet = false;
    quint64 preData = 0;
};

} // namespace

quint32 OrvLircConfig::reverseBits(quint32 value)
{
    quint32 result = 0;
    for (int i = 0; i < 32; ++i) {
        result = (result << 1) | (value & 1u);
        value >>= 1;
    }
    return result;
}

quint32 OrvLircConfig::hardwareCode(quint64 code, quint64 preData, int rcuType)
{
    const quint32 value = quint32(code & 0xFFFFu) | (quint32(preData & 0xFFFFu) << 16);
    return rcuType == OrvRcuKeyTables::PlainOrderRemoteType ? value : reverseBits(value);
}

RCUMap OrvLircConfig::parse(QIODevice *device)
{
    RCUMap remotes;
    ReadingState state;
    // Per remote and hardware code, the code and pre_data as written: only
    // the low 16 bits of each reach the hardware code, so different buttons
    // can meet on one code.
    QHash<QString, QHash<quint32, QPair<quint64, quint64>>> written;

    while (device && !device->atEnd()) {
        QByteArray raw = device->readLine().simplified();
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        const QString line = QString::fromLatin1(raw);
        if (line.isEmpty())
            continue;

        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("begin remote"), Qt::CaseInsensitive) || line.startsWith(QLatin1String("end remote"))) {
            state = ReadingState();
            continue;
        }
        if (line.startsWith(QLatin1String("begin codes"))) {
            state.insideCodes = true;
            continue;
        }
        if (line.startsWith(QLatin1String("end codes"))) {
            state.insideCodes = false;
            continue;
        }

        const QStringList words = line.split(QLatin1Char(' '));
        const QString field0 = words.at(0).toLower();
        const QString field1 = words.value(1);

        if (!state.insideCodes) {
            if (field0 == QLatin1String("name")) {
                state.name = field1;
                state.rcuType = OrvRcuKeyTables::parseRCU(field1);
                qDebug() << loadSignature << "Found RCU:" << state.name;
            } else if (line.startsWith(QLatin1String("pre_data"), Qt::CaseInsensitive)) {
                state.preData = parseHex(field1);
                state.preDataSet = true;
            } else if (line.startsWith(QLatin1String("toggle_bit_mask"), Qt::CaseInsensitive)) {
                state.toggleBitMask = quint32(parseHex(field1));
            } else if (line.startsWith(QLatin1String("toggle_bit"), Qt::CaseInsensitive)) {
                // LIRC counts toggle_bit from 1; 0 means the remote has no toggle bit.
                const int bit = field1.toInt();
                state.toggleBitMask = bit == 0 ? 0u : (1u << (bit & 31));
            }
            continue;
        }

        if (!state.preDataSet) {
            qWarning() << loadSignature << "Cannot assign code to key" << field0 << "because RCU pre_data is not defined";
            continue;
        }
        if (state.name.isEmpty()) {
            qWarning() << loadSignature << "Cannot assign code to key" << field0 << "because RCU name is not defined";
            continue;
        }

        RCUEntry &entry = remotes[state.name];
        entry.name = state.name;
        entry.rcuType = state.rcuType;
        entry.toggleBitMask = state.toggleBitMask;

        const quint64 writtenCode = parseHex(field1);
        const quint32 code = hardwareCode(writtenCode, state.preData, state.rcuType);
        const int key = OrvRcuKeyTables::parseKey(field0);
        if (key == Qt::Key_unknown) {
            qWarning() << "unknown key" << field0;
            continue;
        }
        // The same code written again is a correction: the later line wins.
        // Another code that only meets this one after truncation must not
        // silently take the button's place (HOME over POWER).
        const QPair<quint64, quint64> source(writtenCode, state.preData);
        QHash<quint32, QPair<quint64, quint64>> &sources = written[state.name];
        const auto earlier = sources.constFind(code);
        if (earlier != sources.cend() && earlier.value() != source) {
            qWarning() << loadSignature << "Key" << field0 << "of RCU" << state.name << "has the same code"
                       << QString::number(code, 16) << "as" << entry.keys.value(code).keyName << "- ignored";
            continue;
        }
        sources.insert(code, source);
        entry.keys.insert(code, KeyMapEntry{field0, key});
    }
    return remotes;
}

RCUMap OrvLircConfig::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << loadSignature << "Error: failed to open lircd.conf. No RCU supported !!!";
        return RCUMap();
    }
    return parse(&file);
}
