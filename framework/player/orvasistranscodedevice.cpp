#include "player/orvasistranscodedevice.h"

OrvAsIsTranscodeDevice::OrvAsIsTranscodeDevice(QIODevice *source, QObject *parent) : OrvTranscodeDevice(source, parent)
{ }

bool OrvAsIsTranscodeDevice::isSequential() const
{
    return source() ? source()->isSequential() : true;
}

bool OrvAsIsTranscodeDevice::open(OpenMode mode)
{
    if (!openSource(mode))
        return false;
    // Unbuffered: position and end are the source's, not a copy's.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void OrvAsIsTranscodeDevice::close()
{
    if (source())
        source()->close();
    QIODevice::close();
}

qint64 OrvAsIsTranscodeDevice::pos() const
{
    return source() ? source()->pos() : 0;
}

qint64 OrvAsIsTranscodeDevice::size() const
{
    return source() ? source()->size() : 0;
}

bool OrvAsIsTranscodeDevice::seek(qint64 position)
{
    return source() && source()->seek(position) && QIODevice::seek(position);
}

bool OrvAsIsTranscodeDevice::atEnd() const
{
    return !source() || source()->atEnd();
}

qint64 OrvAsIsTranscodeDevice::readData(char *data, qint64 maxSize)
{
    return source() ? source()->read(data, maxSize) : -1;
}

qint64 OrvAsIsTranscodeDevice::writeData(const char *data, qint64 size)
{
    return source() ? source()->write(data, size) : -1;
}

#include "moc_orvasistranscodedevice.cpp"
