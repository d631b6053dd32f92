#include "core/orvzlibbuffer.h"

#include <QtCore/QDebug>

#include <zlib.h>

namespace {
enum State {
    Failed = 0,
    Inflating = 1,
    Finished = 2,
    NotStarted = 3
};
} // namespace

class OrvZlibBufferPrivate
{
public:
    QByteArray data;
    quint64 offset = 0;
    int state = NotStarted;
    int readPercent = 0;
    z_stream stream{};
};

OrvZlibBuffer::OrvZlibBuffer(const QByteArray &data, quint64 offset, QObject *parent)
    : QIODevice(parent)
    , d(new OrvZlibBufferPrivate)
{
    d->data = data;
    d->offset = offset;
    if (data.isNull()) {
        qWarning() << "OrvZlibBuffer::OrvZlibBuffer(const QByteArray&, quint64, QObject*)"
                   << "Data is null";
        d->state = Failed;
    } else if (offset > quint64(data.size())) {
        qWarning() << "OrvZlibBuffer::OrvZlibBuffer(const QByteArray&, quint64, QObject*)"
                   << "offset beyond the data" << offset << data.size();
        d->state = Failed;
    } else {
        d->state = NotStarted;
    }
}

OrvZlibBuffer::~OrvZlibBuffer()
{
    if (d->state == Inflating)
        inflateEnd(&d->stream);
}

int OrvZlibBuffer::readPersent() const
{
    return d->readPercent;
}

bool OrvZlibBuffer::isSequential() const
{
    return false;
}

bool OrvZlibBuffer::isWritable() const
{
    return false;
}

void OrvZlibBuffer::internalReset()
{
    if (d->state == Inflating)
        inflateEnd(&d->stream);
    d->stream = z_stream{};
    // An offset beyond the data would give a negative input length.
    if (d->offset > quint64(d->data.size())) {
        qWarning() << "void OrvZlibBuffer::internalReset()"
                   << "offset beyond the data";
        d->state = Failed;
        return;
    }
    d->stream.next_in = reinterpret_cast<Bytef *>(d->data.data()) + d->offset;
    d->stream.avail_in = uInt(quint64(d->data.size()) - d->offset);
    if (inflateInit2(&d->stream, 47) == Z_OK) {
        d->state = Inflating;
    } else {
        qWarning() << "void OrvZlibBuffer::internalReset()"
                   << "Failed to init zlib inflate";
        d->state = Failed;
    }
}

bool OrvZlibBuffer::seek(qint64 position)
{
    if (position != 0) {
        qCritical() << "Only zerro seek is supported for zlib buffer!!!";
        return false;
    }
    internalReset();
    return QIODevice::seek(0);
}

qint64 OrvZlibBuffer::readData(char *data, qint64 maxLength)
{
    if (d->state == NotStarted)
        internalReset();
    if (d->state == Failed || d->state == Finished)
        return -1;
    const quint64 consumed = d->stream.total_in;
    const quint64 total = consumed + d->stream.avail_in;
    d->readPercent = total ? int(consumed * 100 / total) : 0;

    const uInt room = uInt(qMin<qint64>(maxLength, qint64(0x7fffffff)));
    d->stream.next_out = reinterpret_cast<Bytef *>(data);
    d->stream.avail_out = room;
    const int result = inflate(&d->stream, Z_NO_FLUSH);
    const qint64 delivered = qint64(room - d->stream.avail_out);
    switch (result) {
    case Z_STREAM_END:
        inflateEnd(&d->stream);
        d->state = Finished;
        return delivered;
    case Z_NEED_DICT:
    case Z_STREAM_ERROR:
    case Z_DATA_ERROR:
    case Z_MEM_ERROR:
        inflateEnd(&d->stream);
        d->state = Failed;
        return -1;
    default:
        if (d->stream.avail_in > 0)
            return delivered;
        if (delivered > 0)
            return delivered; // the rest may still come from zlib's window
        qWarning() << "virtual qint64 OrvZlibBuffer::readData(char*, qint64)"
                   << "buffer contains partial archive";
        inflateEnd(&d->stream);
        d->state = Failed;
        return -1;
    }
}

qint64 OrvZlibBuffer::writeData(const char *, qint64)
{
    return -1;
}

#include "moc_orvzlibbuffer.cpp"
