#ifndef ORVNORMDATAITERATOR_H
#define ORVNORMDATAITERATOR_H

#include "orvframework_export.h"

#include "extras/orvnormsymbol.h"

class OrvNormDataObject;

// Walks the symbols of a data object in order, with the block number, block
// size and symbol id each one is sent under.
class ORVFRAMEWORK_EXPORT OrvNormDataIterator
{
public:
    explicit OrvNormDataIterator(const OrvNormDataObject *object, quint32 index = 0);

    quint32 index() const;
    bool atEnd() const;
    void next();

    qint64 dataOffset() const;
    QByteArray symbolData() const;
    quint32 largeBlockAreaSize() const;
    quint32 smallBlockAreaSize() const;
    int blockArea() const;
    quint32 blockNumber() const;
    quint32 blockSize() const;
    quint32 symbolId() const;
    OrvNormSymbol currentItem() const;

private:
    const OrvNormDataObject *m_object;
    quint32 m_index;
};

#endif // ORVNORMDATAITERATOR_H
