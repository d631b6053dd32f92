#include "extras/orvnormdataiterator.h"

#include "extras/orvnormdataobject.h"

OrvNormDataIterator::OrvNormDataIterator(const OrvNormDataObject *object, quint32 index) : m_object(object), m_index(index)
{ }

quint32 OrvNormDataIterator::index() const
{
    return m_index;
}

bool OrvNormDataIterator::atEnd() const
{
    return m_index >= m_object->symbolsTotal();
}

void OrvNormDataIterator::next()
{
    ++m_index;
}

qint64 OrvNormDataIterator::dataOffset() const
{
    return qint64(m_index) * m_object->symbolSize();
}

QByteArray OrvNormDataIterator::symbolData() const
{
    return m_object->data().mid(int(dataOffset()), int(m_object->symbolSize()));
}

quint32 OrvNormDataIterator::largeBlockAreaSize() const
{
    return m_object->largeBlockNumber() * m_object->largeBlockSize();
}

quint32 OrvNormDataIterator::smallBlockAreaSize() const
{
    return m_object->smallBlockNumber() * m_object->smallBlockSize();
}

int OrvNormDataIterator::blockArea() const
{
    return m_index < largeBlockAreaSize() ? 0 : 1;
}

quint32 OrvNormDataIterator::blockNumber() const
{
    if (blockArea() == 0)
        return m_index / m_object->largeBlockSize();
    const quint32 small = m_object->smallBlockSize();
    return small ? (m_index - largeBlockAreaSize()) / small + m_object->largeBlockNumber() : 0;
}

quint32 OrvNormDataIterator::blockSize() const
{
    return blockArea() == 0 ? m_object->largeBlockSize() : m_object->smallBlockSize();
}

quint32 OrvNormDataIterator::symbolId() const
{
    const quint32 size = blockSize();
    const quint32 start = blockArea() == 0 ? 0 : largeBlockAreaSize();
    return size ? (m_index - start) % size : 0;
}

OrvNormSymbol OrvNormDataIterator::currentItem() const
{
    return OrvNormSymbol(symbolData(), blockNumber(), quint16(blockSize()), quint16(symbolId()));
}
