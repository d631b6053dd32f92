#include "storage/orvmassstorageparsers.h"

#include "core/orvlogmessage.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <limits>

using Base = OrvMassStorageManagerBase;

namespace {

// Mount tables escape blanks, tabs, newlines and backslashes as \ooo.
QString decodeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = digits.size() == 3;
            for (char c : digits)
                ok = ok && c >= '0' && c <= '7';
            if (ok) {
                out.append(char(digits.toInt(nullptr, 8) & 0xff));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromUtf8(out);
}

bool hostNumberAt(const QString &text, int from, int host)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)$"));
    if (from > text.size())
        return false;
    const QRegularExpressionMatch m = number.match(text, from);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const int value = m.captured(1).toInt(&ok);
    return ok && value == host;
}

// The number at a column of a parted line; false when the line has none there.
bool numberAt(const QString &line, int column, const QString &suffix, qint64 *value)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (column < 0 || column > line.size())
        return false;
    const QStringList pieces = line.mid(column).split(blank, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return false;
    QString text = pieces.first().simplified();
    if (!suffix.isEmpty())
        text = text.split(suffix, Qt::KeepEmptyParts).first();
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    *value = ok && number <= qulonglong(std::numeric_limits<qint64>::max()) ? qint64(number) : 0;
    return true;
}

int trailingNumber(const QByteArray &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QList<OrvMassStorageParsers::MountEntry> OrvMassStorageParsers::parseMounts(const QByteArray &table)
{
    QList<MountEntry> entries;
    const QList<QByteArray> lines = table.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 4)
            continue;
        entries.append({decodeMountField(fields.at(0)), decodeMountField(fields.at(1)), decodeMountField(fields.at(2)),
                        decodeMountField(fields.at(3))});
    }
    return entries;
}

Base::MountOption OrvMassStorageParsers::mountOption(const QList<MountEntry> &entries, const QString &source)
{
    for (const MountEntry &entry : entries) {
        if (entry.source != source)
            continue;
        const QStringList options = entry.options.split(QLatin1Char(','));
        if (options.contains(QLatin1String("rw")))
            return Base::MountReadWrite;
        if (options.contains(QLatin1String("ro")))
            return Base::MountReadOnly;
        return Base::MountNone;
    }
    return Base::MountNone;
}

QString OrvMassStorageParsers::mountPoint(const QList<MountEntry> &entries, const QString &source)
{
    for (const MountEntry &entry : entries) {
        if (entry.source == source)
            return entry.directory;
    }
    return QLatin1String("");
}

bool OrvMassStorageParsers::usbStorageNamesHost(const QByteArray &text, int host)
{
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // The number follows the nine-character host label.
        if (!parts.isEmpty() && hostNumberAt(parts.first(), 9, host))
            return true;
    }
    return false;
}

bool OrvMassStorageParsers::scsiListsHost(const QByteArray &text, int host)
{
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (!line.startsWith(QLatin1String("Host:")))
            continue;
        const QStringList parts = line.split(blank, Qt::SkipEmptyParts);
        if (parts.size() > 1 && hostNumberAt(parts.at(1), 4, host))
            return true;
    }
    return false;
}

Base::LabelType OrvMassStorageParsers::labelType(const QByteArray &table)
{
    if (table == "gpt")
        return Base::LabelGpt;
    if (table == "dos")
        return Base::LabelMsdos;
    if (table == "mac")
        return Base::LabelMac;
    if (table == "sun")
        return Base::LabelSun;
    if (table == "freebsd" || table == "netbsd" || table == "openbsd")
        return Base::LabelBsd;
    return Base::LabelInvalid;
}

Base::FileSystemType OrvMassStorageParsers::fileSystemType(const QByteArray &type)
{
    if (type == "vfat")
        return Base::FileSystemFat32;
    if (type == "hfsplus")
        return Base::FileSystemHfsPlus;
    if (type == "ntfs")
        return Base::FileSystemNtfs;
    if (type == "iso9660")
        return Base::FileSystemIso9660;
    if (type == "udf")
        return Base::FileSystemUdf;
    if (type == "ext2")
        return Base::FileSystemExt2;
    if (type.startsWith("ext"))
        return Base::FileSystemExt3;
    return Base::FileSystemNone;
}

Base::PartitionSystemType OrvMassStorageParsers::dosPartitionType(int typeByte)
{
    switch (typeByte) {
    case 0x01:
    case 0x04:
    case 0x06:
    case 0x07:
    case 0x0B:
    case 0x0C:
    case 0x0E:
    case 0x41:
    case 0x83:
    case 0xA8:
    case 0xAF: return Base::PartitionSystemData;
    case 0x42:
    case 0x82:
    case 0xC3: return Base::PartitionSystemSwap;
    case 0x86:
    case 0x87:
    case 0x8B:
    case 0x8C:
    case 0x8E:
    case 0xFD: return Base::PartitionSystemRaid;
    case 0x11:
    case 0x14:
    case 0x16:
    case 0x17:
    case 0x1B:
    case 0x1C:
    case 0x1E:
    case 0x27:
    case 0x8D:
    case 0x90:
    case 0x92:
    case 0x93:
    case 0x97:
    case 0x98:
    case 0x9A:
    case 0xBB:
    case 0xBC:
    case 0xC2:
    case 0xFE: return Base::PartitionSystemHidden;
    case 0x05:
    case 0x0F:
    case 0x85:
    case 0x91:
    case 0x9B: return Base::PartitionSystemExtended;
    case 0x12:
    case 0x84:
    case 0xA0:
    case 0xA1:
    case 0xEE:
    case 0xEF: return Base::PartitionSystemService;
    case 0x00: return Base::PartitionSystemEmpty;
    default:
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Unknown partition type:" << typeByte;
        return Base::PartitionSystemUnknown;
    }
}

Base::PartitionSystemType OrvMassStorageParsers::gptPartitionType(const QByteArray &guid)
{
    struct Row
    {
        const char *guid;
        Base::PartitionSystemType type;
    };
    static const Row rows[] = {
        {"EBD0A0A2-B9E5-4433-87C0-68B6B72699C7", Base::PartitionSystemData},
        {"0FC63DAF-8483-4772-8E79-3D69D8477DE4", Base::PartitionSystemData},
        {"933AC7E1-2EB4-4F13-B844-0E14E2AEF915", Base::PartitionSystemData},
        {"48465300-0000-11AA-AA11-00306543ECAC", Base::PartitionSystemData},
        {"55465300-0000-11AA-AA11-00306543ECAC", Base::PartitionSystemData},
        {"516E7CB4-6ECF-11D6-8FF8-00022D09712B", Base::PartitionSystemData},
        {"516E7CB6-6ECF-11D6-8FF8-00022D09712B", Base::PartitionSystemData},
        {"024DEE41-33E7-11D3-9D69-0008C781F39F", Base::PartitionSystemService},
        {"C12A7328-F81F-11D2-BA4B-00A0C93EC93B", Base::PartitionSystemService},
        {"21686148-6449-6E6F-744E-656564454649", Base::PartitionSystemService},
        {"D3BFE2DE-3DAF-11DF-BA40-E3A556D89593", Base::PartitionSystemService},
        {"E3C9E316-0B5C-4DB8-817D-F92DF00215AE", Base::PartitionSystemService},
        {"DE94BBA4-06D1-4D40-A16A-BFD50179D6AC", Base::PartitionSystemService},
        {"426F6F74-0000-11AA-AA11-00306543ECAC", Base::PartitionSystemService},
        {"4C616265-6C00-11AA-AA11-00306543ECAC", Base::PartitionSystemService},
        {"5265636F-7665-11AA-AA11-00306543ECAC", Base::PartitionSystemService},
        {"53746F72-6167-11AA-AA11-00306543ECAC", Base::PartitionSystemService},
        {"0657FD6D-A4AB-43C4-84E5-0933C84B4F4F", Base::PartitionSystemSwap},
        {"516E7CB5-6ECF-11D6-8FF8-00022D09712B", Base::PartitionSystemSwap},
        {"5808C8AA-7E8F-42E0-85D2-E1E90434CFB3", Base::PartitionSystemRaid},
        {"AF9B60A0-1431-4F62-BC68-3311714A69AD", Base::PartitionSystemRaid},
        {"37AFFC90-EF7D-4E96-91C3-2D7AE055B174", Base::PartitionSystemRaid},
        {"A19D880F-05FC-4D3B-A006-743F0F84911E", Base::PartitionSystemRaid},
        {"E6D6D379-F507-44C2-A23C-238F2A3DF928", Base::PartitionSystemRaid},
        {"6A898CC3-1DD2-11B2-99A6-080020736631", Base::PartitionSystemRaid},
        {"516E7CBA-6ECF-11D6-8FF8-00022D09712B", Base::PartitionSystemRaid},
        {"516E7CB8-6ECF-11D6-8FF8-00022D09712B", Base::PartitionSystemRaid},
        {"52414944-0000-11AA-AA11-00306543ECAC", Base::PartitionSystemRaid},
        {"52414944-5F4F-11AA-AA11-00306543ECAC", Base::PartitionSystemRaid},
        {"00000000-0000-0000-0000-000000000000", Base::PartitionSystemEmpty},
    };
    for (const Row &row : rows) {
        if (qstricmp(row.guid, guid.constData()) == 0)
            return row.type;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Unknown partition GUID:" << QString::fromLatin1(guid);
    return Base::PartitionSystemUnknown;
}

QString OrvMassStorageParsers::partedUnitWord(int unit)
{
    switch (unit) {
    case Base::UnitBytes: return QStringLiteral("b");
    case Base::UnitMegabytes: return QStringLiteral("mb");
    case Base::UnitSectors: return QStringLiteral("s");
    default: return QString();
    }
}

QString OrvMassStorageParsers::partedUnitSuffix(int unit)
{
    switch (unit) {
    case Base::UnitBytes: return QStringLiteral("B");
    case Base::UnitMegabytes: return QStringLiteral("MB");
    case Base::UnitSectors: return QStringLiteral("s");
    default: return QString();
    }
}

QMap<qint64, qint64> OrvMassStorageParsers::partedFreeSpace(const QString &output, int unit)
{
    const QString suffix = partedUnitSuffix(unit);
    const bool known = !partedUnitWord(unit).isEmpty();
    QMap<qint64, qint64> regions;
    int startColumn = 0;
    int sizeColumn = 0;
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("Number")) && line.contains(QLatin1String("Start"))) {
            startColumn = int(line.indexOf(QLatin1String("Start")));
            sizeColumn = int(line.indexOf(QLatin1String("Size")));
            continue;
        }
        if (!line.contains(QLatin1String("Free Space")))
            continue;
        qint64 start = 0;
        qint64 size = 0;
        if (!numberAt(line, startColumn, suffix, &start) || !numberAt(line, sizeColumn, suffix, &size))
            continue;
        if (!known)
            start = size = 0;
        regions.insert(start, size);
    }
    return regions;
}

qint64 OrvMassStorageParsers::partedPartitionColumn(const QString &output, int partition, int unit, const QString &columnWord)
{
    static const QRegularExpression partitionLine(QStringLiteral("^\\s+\\d\\s+"));
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    const QString suffix = partedUnitSuffix(unit);
    const bool known = !partedUnitWord(unit).isEmpty();
    qint64 result = -1;
    int column = 0;
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("Number")) && line.contains(columnWord)) {
            column = int(line.indexOf(columnWord));
            continue;
        }
        if (!partitionLine.match(line).hasMatch())
            continue;
        const QStringList pieces = line.split(blank, Qt::SkipEmptyParts);
        bool ok = false;
        const uint number = pieces.isEmpty() ? 0 : pieces.first().toUInt(&ok);
        if (!ok || int(number) != partition)
            continue;
        qint64 value = 0;
        if (numberAt(line, column, suffix, &value))
            result = known ? value : 0;
    }
    return result;
}

QString OrvMassStorageParsers::partedModel(const QString &output)
{
    QString model;
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("Model: ")))
            continue;
        const QStringList pieces = line.split(QStringLiteral("Model: "), Qt::SkipEmptyParts);
        model = pieces.isEmpty() ? QString() : pieces.first();
    }
    return model;
}

bool OrvMassStorageParsers::mke2fsProgress(const QByteArray &input, int *stage, float *progress)
{
    if (*stage < 4 && input.contains("Writing superblocks and filesystem accounting information"))
        *stage = 4;
    if (*stage < 3 && input.contains("Creating journal"))
        *stage = 3;
    if (*stage < 2 && input.contains("Writing inode tables"))
        *stage = 2;
    if (*stage == 0 && input.contains("Allocating group tables"))
        *stage = 1;

    int current = 0;
    int total = 0;
    // mke2fs ends its phase lines with a newline; "done" still ends the chunk.
    if (input.trimmed().endsWith("done")) {
        current = total = 1;
    } else {
        QByteArray chunk = input;
        while (!chunk.isEmpty() && !chunk.endsWith('\b'))
            chunk.chop(1);
        while (chunk.endsWith('\b'))
            chunk.chop(1);
        const int slash = int(chunk.lastIndexOf('/'));
        if (slash > 0) {
            total = trailingNumber(chunk.mid(slash + 1));
            chunk.truncate(slash);
            const int backspace = int(chunk.lastIndexOf('\b'));
            if (total > 0 && backspace >= 0)
                current = trailingNumber(chunk.mid(backspace + 1));
        }
    }
    float value = 0;
    if (*stage > 0) {
        value = float(*stage - 1) * 0.25f;
        if (total > 0)
            value += float(current) / float(total) * 0.25f;
    }
    if (value > *progress) {
        *progress = value;
        return true;
    }
    return false;
}

bool OrvMassStorageParsers::fsckProgress(const QByteArray &chunk, float *progress)
{
    // e2fsck adds the file-system label when there is one, so anything may
    // follow the three numbers.
    static const QRegularExpression line(QRegularExpression::anchoredPattern(QStringLiteral("(\\d) (\\d+) (\\d+)(?: .*)?")));
    static const int table[] = {0, 70, 90, 92, 95, 100};
    const int passes = 5;
    const QStringList lines = QString::fromUtf8(chunk).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QRegularExpressionMatch last;
    for (const QString &text : lines) {
        QRegularExpressionMatch m = line.match(text.trimmed());
        if (m.hasMatch())
            last = m;
    }
    if (!last.hasMatch())
        return false;
    const int pass = last.captured(1).toInt();
    const double current = last.captured(2).toDouble();
    const double maximum = last.captured(3).toDouble();
    double percent = 0;
    if (pass < 1)
        percent = 0;
    else if (pass > passes || maximum <= 0)
        percent = 100;
    else
        percent = current / maximum * (table[pass] - table[pass - 1]) + table[pass - 1];
    *progress = float(qBound(0.0, percent, 100.0) / 100.0);
    return true;
}
