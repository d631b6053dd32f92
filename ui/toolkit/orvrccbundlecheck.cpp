#include "toolkit/orvrccbundlecheck.h"

#include <QtCore/QSet>
#include <QtCore/QVector>

namespace OrvRccBundleCheck {

namespace {

// Node flags of the tree.
constexpr quint16 Directory = 0x02;

quint32 read32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 read16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// Whether [offset, offset + length) lies within size, without overflow.
bool within(quint64 offset, quint64 length, quint64 size)
{
    return offset <= size && length <= size - offset;
}

} // namespace

bool isValid(const QByteArray &data, QString *reason)
{
    const quint64 size = quint64(data.size());
    if (qint64(size) > MaxBundleSize)
        return fail(reason, QStringLiteral("bundle larger than %1 bytes").arg(MaxBundleSize));
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (size < 20 || data.left(4) != "qres")
        return fail(reason, QStringLiteral("not a resource bundle"));
    const quint32 version = read32(bytes + 4);
    if (version < 1 || version > 3)
        return fail(reason, QStringLiteral("unknown bundle version %1").arg(version));
    if (version >= 3 && size < 24)
        return fail(reason, QStringLiteral("truncated header"));
    const quint64 tree = read32(bytes + 8);
    const quint64 dataBlock = read32(bytes + 12);
    const quint64 names = read32(bytes + 16);
    const quint64 nodeSize = version >= 2 ? 22 : 14;
    if (tree >= size || dataBlock > size || names > size)
        return fail(reason, QStringLiteral("header offsets outside the bundle"));

    const quint64 nodeCount = (size - tree) / nodeSize;
    if (nodeCount == 0)
        return fail(reason, QStringLiteral("empty tree"));
    auto nodeAt = [&](quint64 index) { return bytes + tree + index * nodeSize; };
    auto checkName = [&](const uchar *node) {
        const quint64 offset = names + read32(node);
        if (!within(offset, 6, size))
            return false;
        const quint64 length = read16(bytes + offset);
        return within(offset + 6, length * 2, size);
    };

    // The root must be a directory; walk every node once.
    if (!(read16(nodeAt(0) + 4) & Directory))
        return fail(reason, QStringLiteral("tree root is not a directory"));
    QVector<quint64> pending{0};
    QSet<quint64> seen{0};
    while (!pending.isEmpty()) {
        const quint64 index = pending.takeLast();
        const uchar *node = nodeAt(index);
        const quint16 flags = read16(node + 4);
        if (index != 0 && !checkName(node))
            return fail(reason, QStringLiteral("name outside the bundle"));
        if (flags & Directory) {
            const quint64 count = read32(node + 6);
            const quint64 first = read32(node + 10);
            if (first > nodeCount || count > nodeCount - first)
                return fail(reason, QStringLiteral("directory entries outside the tree"));
            for (quint64 child = first; child < first + count; ++child) {
                if (seen.contains(child))
                    return fail(reason, QStringLiteral("tree has a loop"));
                seen.insert(child);
                pending.append(child);
            }
        } else {
            const quint64 offset = dataBlock + read32(node + 10);
            if (!within(offset, 4, size))
                return fail(reason, QStringLiteral("data outside the bundle"));
            const quint64 length = read32(bytes + offset);
            if (!within(offset + 4, length, size))
                return fail(reason, QStringLiteral("data outside the bundle"));
        }
    }
    return true;
}

} // namespace OrvRccBundleCheck
