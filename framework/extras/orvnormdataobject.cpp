#include "extras/orvnormdataobject.h"

#include "extras/orvnormfileinfo.h"
#include "extras/orvnormpayload.h"

#include <cmath>
#include <limits>

OrvNormDataObject::OrvNormDataObject(quint32 maxBlockLength, quint32 symbolSize)
    : m_infoPayload(new OrvNormPayload(OrvNormFileInfo::toByteArray(QString(), 0, 0, false)))
    , m_maxBlockLength(maxBlockLength)
    , m_symbolSize(symbolSize)
{ }

OrvNormDataObject::~OrvNormDataObject() = default;

void OrvNormDataObject::setData(const QByteArray &data, OrvNormPayload *infoPayload)
{
    m_infoPayload.reset(infoPayload);
    m_data = data;
    m_length = quint32(data.size());
    if (m_symbolSize > 0)
        m_data.append(int(m_symbolSize - m_length % m_symbolSize), PaddingByte);
}

quint32 OrvNormDataObject::symbolsTotal() const
{
    return m_symbolSize ? quint32(std::ceil(double(m_length) / double(m_symbolSize))) : 0;
}

quint32 OrvNormDataObject::blocksTotal() const
{
    return m_maxBlockLength ? quint32(std::ceil(double(symbolsTotal()) / double(m_maxBlockLength))) : 0;
}

double OrvNormDataObject::avgBlockSize() const
{
    const quint32 blocks = blocksTotal();
    return blocks ? double(symbolsTotal()) / double(blocks) : 0.0;
}

quint32 OrvNormDataObject::largeBlockSize() const
{
    return quint32(std::ceil(avgBlockSize()));
}

quint32 OrvNormDataObject::smallBlockSize() const
{
    return quint32(std::floor(avgBlockSize()));
}

double OrvNormDataObject::fractionSize() const
{
    return avgBlockSize() - smallBlockSize();
}

quint32 OrvNormDataObject::largeBlockNumber() const
{
    return quint32(std::floor(fractionSize() * blocksTotal() + 0.5));
}

quint32 OrvNormDataObject::smallBlockNumber() const
{
    return blocksTotal() - largeBlockNumber();
}

qint64 OrvNormDataObject::finalSize() const
{
    if (symbolsTotal() == 0)
        return 0;
    return qint64(m_length)
           - (qint64(largeBlockNumber()) * largeBlockSize() + qint64(smallBlockNumber()) * smallBlockSize() - 1)
                 * qint64(m_symbolSize);
}

const OrvNormPayload *OrvNormDataObject::infoPayload() const
{
    return m_infoPayload.get();
}

const QByteArray &OrvNormDataObject::data() const
{
    return m_data;
}

quint32 OrvNormDataObject::length() const
{
    return m_length;
}

quint32 OrvNormDataObject::maxBlockLength() const
{
    return m_maxBlockLength;
}

quint32 OrvNormDataObject::symbolSize() const
{
    return m_symbolSize;
}

OrvNormDataObject *OrvNormDataObject::createFromByteArray(const QByteArray &data, const QString &name, quint64 tag, bool compress,
                                                          quint32 maxBlockLength, quint32 symbolSize)
{
    if (symbolSize == 0 || maxBlockLength == 0 || maxBlockLength > MaxBlockLength)
        return nullptr;
    const QByteArray sent = compress ? qCompress(data) : data;
    // The padded data must still fit a byte array.
    if (qint64(sent.size()) + symbolSize > qint64(std::numeric_limits<int>::max()))
        return nullptr;
    auto *object = new OrvNormDataObject(maxBlockLength, symbolSize);
    object->setData(sent, new OrvNormPayload(OrvNormFileInfo::toByteArray(name, sent.size(), tag, compress)));
    return object;
}
