#include "extras/orvnormfileinfo.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

namespace {
// The wire format of the info payload; later data-stream versions may encode
// long strings differently.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_15;
} // namespace

OrvNormFileInfo::OrvNormFileInfo(const QString &fileName, qint64 fileSize, quint64 fileTag, bool isCompressed)
    : name(fileName)
    , size(fileSize)
    , tag(fileTag)
    , compressed(isCompressed)
{ }

bool OrvNormFileInfo::fromByteArray(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(StreamVersion);
    QString readName;
    qint64 readSize = 0;
    quint64 readTag = 0;
    bool readCompressed = false;
    stream >> readName >> readSize >> readTag >> readCompressed;
    if (stream.status() != QDataStream::Ok || readSize < 0)
        return false;
    name = readName;
    size = readSize;
    tag = readTag;
    compressed = readCompressed;
    return true;
}

QByteArray OrvNormFileInfo::toByteArray(const QString &name, qint64 size, quint64 tag, bool compressed)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << name << size << tag << compressed;
    return bytes;
}

QByteArray OrvNormFileInfo::toByteArray() const
{
    return toByteArray(name, size, tag, compressed);
}
