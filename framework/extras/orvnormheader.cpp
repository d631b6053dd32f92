#include "extras/orvnormheader.h"
#include "extras/orvnormdataheader.h"
#include "extras/orvnorminfoheader.h"
#include "extras/orvnormpayload.h"

#include <QtCore/QtEndian>

namespace {

template<typename T> T readLe(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

template<typename T> void writeLe(QByteArray &bytes, int at, T value)
{
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray padded(const QByteArray &bytes, int size)
{
    QByteArray result = bytes.left(size);
    if (result.size() < size)
        result.append(size - result.size(), '\0');
    return result;
}

} // namespace

OrvNormPayload::~OrvNormPayload() = default;

OrvNormHeader::OrvNormHeader(quint32 sourceId, quint16 instanceId) : m_header(Size, '\0')
{
    setVersion(1);
    setHdrLen(4);
    setSourceId(sourceId);
    setInstanceId(instanceId);
    setFecId(FecId);
}

OrvNormHeader::~OrvNormHeader() = default;

void OrvNormHeader::setVersion(quint8 version)
{
    m_header[0] = char((quint8(m_header.at(0)) & 0xF0) | (version & 0x0F));
}

void OrvNormHeader::setType(quint8 type)
{
    m_header[0] = char((quint8(m_header.at(0)) & 0x0F) | ((type & 0x0F) << 4));
}

void OrvNormHeader::setHdrLen(quint8 words)
{
    m_header[1] = char(words);
}

void OrvNormHeader::setSequence(quint16 sequence)
{
    writeLe(m_header, 2, sequence);
}

void OrvNormHeader::setSourceId(quint32 id)
{
    writeLe(m_header, 4, id);
}

void OrvNormHeader::setInstanceId(quint16 id)
{
    writeLe(m_header, 8, id);
}

void OrvNormHeader::setGrtt(quint8 grtt)
{
    m_header[10] = char(grtt);
}

void OrvNormHeader::setBackoff(quint8 backoff)
{
    m_header[11] = char((quint8(m_header.at(11)) & 0xF0) | (backoff & 0x0F));
}

void OrvNormHeader::setGsize(quint8 gsize)
{
    m_header[11] = char((quint8(m_header.at(11)) & 0x0F) | ((gsize & 0x0F) << 4));
}

void OrvNormHeader::setFlags(quint8 flags)
{
    m_header[12] = char(flags);
}

void OrvNormHeader::setFecId(quint8 id)
{
    m_header[13] = char(id);
}

void OrvNormHeader::setObjectTransportId(quint16 id)
{
    writeLe(m_header, 14, id);
}

quint8 OrvNormHeader::version() const
{
    return quint8(m_header.at(0)) & 0x0F;
}

quint8 OrvNormHeader::type() const
{
    return quint8(m_header.at(0)) >> 4;
}

quint8 OrvNormHeader::hdrLen() const
{
    return quint8(m_header.at(1));
}

quint16 OrvNormHeader::sequence() const
{
    return readLe<quint16>(m_header, 2);
}

quint32 OrvNormHeader::sourceId() const
{
    return readLe<quint32>(m_header, 4);
}

quint16 OrvNormHeader::instanceId() const
{
    return readLe<quint16>(m_header, 8);
}

quint8 OrvNormHeader::fecId() const
{
    return quint8(m_header.at(13));
}

quint16 OrvNormHeader::objectTransportId() const
{
    return readLe<quint16>(m_header, 14);
}

QByteArray OrvNormHeader::data() const
{
    return m_header;
}

OrvNormHeader OrvNormHeader::fromByteArray(const QByteArray &bytes)
{
    OrvNormHeader header;
    header.m_header = padded(bytes, Size);
    return header;
}

OrvNormDataHeader::OrvNormDataHeader(quint32 sourceId, quint16 instanceId)
    : OrvNormHeader(sourceId, instanceId)
    , m_payloadId(8, '\0')
{
    setType(NormData);
    setHdrLen(6);
    setFecId(FecId);
}

void OrvNormDataHeader::setSourceBlockNumber(quint32 number)
{
    writeLe(m_payloadId, 0, number);
}

void OrvNormDataHeader::setSourceBlockLen(quint16 length)
{
    writeLe(m_payloadId, 4, length);
}

void OrvNormDataHeader::setEncodingSymbolId(quint16 id)
{
    writeLe(m_payloadId, 6, id);
}

quint32 OrvNormDataHeader::sourceBlockNumber() const
{
    return readLe<quint32>(m_payloadId, 0);
}

quint16 OrvNormDataHeader::sourceBlockLen() const
{
    return readLe<quint16>(m_payloadId, 4);
}

quint16 OrvNormDataHeader::encodingSymbolId() const
{
    return readLe<quint16>(m_payloadId, 6);
}

QByteArray OrvNormDataHeader::data() const
{
    return m_header + m_payloadId;
}

OrvNormDataHeader OrvNormDataHeader::fromByteArray(const QByteArray &bytes)
{
    OrvNormDataHeader header;
    header.m_header = padded(bytes, OrvNormHeader::Size);
    header.m_payloadId = bytes.size() >= Size ? bytes.right(8) : padded(bytes.mid(OrvNormHeader::Size), 8);
    return header;
}

OrvNormInfoHeader::OrvNormInfoHeader(quint32 sourceId, quint16 instanceId) : OrvNormHeader(sourceId, instanceId)
{
    setType(NormInfo);
}

OrvNormInfoHeader OrvNormInfoHeader::fromByteArray(const QByteArray &bytes)
{
    OrvNormInfoHeader header;
    header.m_header = padded(bytes, OrvNormHeader::Size);
    return header;
}
