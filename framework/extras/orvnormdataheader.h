#ifndef ORVNORMDATAHEADER_H
#define ORVNORMDATAHEADER_H

#include "extras/orvnormheader.h"

// A NORM_DATA header: the common header and the FEC payload id of FEC
// Encoding ID 129 (block number, block length, symbol id).
class ORVFRAMEWORK_EXPORT OrvNormDataHeader : public OrvNormHeader
{
public:
    static constexpr int Size = 24;

    explicit OrvNormDataHeader(quint32 sourceId = 0, quint16 instanceId = 0);

    void setSourceBlockNumber(quint32 number);
    void setSourceBlockLen(quint16 length);
    void setEncodingSymbolId(quint16 id);
    quint32 sourceBlockNumber() const;
    quint16 sourceBlockLen() const;
    quint16 encodingSymbolId() const;

    QByteArray data() const override;
    static OrvNormDataHeader fromByteArray(const QByteArray &bytes);

private:
    QByteArray m_payloadId;
};

#endif // ORVNORMDATAHEADER_H
