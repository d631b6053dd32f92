#ifndef ORVNORMDATAOBJECT_H
#define ORVNORMDATAOBJECT_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

class OrvNormPayload;

// One file prepared for sending over NORM: its info payload, and its bytes
// padded to whole symbols and divided into source blocks the way RFC 5052
// partitions them (large blocks first).
class ORVFRAMEWORK_EXPORT OrvNormDataObject
{
public:
    // Block lengths travel in a 16-bit field.
    static constexpr quint32 MaxBlockLength = 65535;
    static constexpr char PaddingByte = 0x02;

    OrvNormDataObject(quint32 maxBlockLength, quint32 symbolSize);
    ~OrvNormDataObject();
    OrvNormDataObject(const OrvNormDataObject &) = delete;
    OrvNormDataObject &operator=(const OrvNormDataObject &) = delete;

    // Takes ownership of the info payload.
    void setData(const QByteArray &data, OrvNormPayload *infoPayload);

    quint32 symbolsTotal() const;
    quint32 blocksTotal() const;
    double avgBlockSize() const;
    quint32 largeBlockSize() const;
    quint32 smallBlockSize() const;
    double fractionSize() const;
    quint32 largeBlockNumber() const;
    quint32 smallBlockNumber() const;
    qint64 finalSize() const;

    const OrvNormPayload *infoPayload() const;
    const QByteArray &data() const;
    quint32 length() const;
    quint32 maxBlockLength() const;
    quint32 symbolSize() const;

    // Null when the symbol size or the block length is 0, the block length
    // does not fit its 16-bit field, or the data is too long to count.
    static OrvNormDataObject *createFromByteArray(const QByteArray &data, const QString &name, quint64 tag, bool compress,
                                                  quint32 maxBlockLength, quint32 symbolSize);

private:
    std::unique_ptr<OrvNormPayload> m_infoPayload;
    QByteArray m_data;
    quint32 m_length = 0;
    quint32 m_maxBlockLength;
    quint32 m_symbolSize;
};

#endif // ORVNORMDATAOBJECT_H
