#ifndef ORVNORMSYMBOL_H
#define ORVNORMSYMBOL_H

#include "extras/orvnormpayload.h"

// One encoding symbol with its place in the object.
class ORVFRAMEWORK_EXPORT OrvNormSymbol : public OrvNormPayload
{
public:
    OrvNormSymbol(const QByteArray &bytes = QByteArray(), quint32 blockNumber = 0, quint16 blockSize = 0, quint16 symbolId = 0)
        : OrvNormPayload(bytes)
        , m_blockNumber(blockNumber)
        , m_blockSize(blockSize)
        , m_symbolId(symbolId)
    { }

    quint32 blockNumber() const { return m_blockNumber; }
    quint16 blockSize() const { return m_blockSize; }
    quint16 symbolId() const { return m_symbolId; }

private:
    quint32 m_blockNumber;
    quint16 m_blockSize;
    quint16 m_symbolId;
};

#endif // ORVNORMSYMBOL_H
