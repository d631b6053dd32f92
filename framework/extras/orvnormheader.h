#ifndef ORVNORMHEADER_H
#define ORVNORMHEADER_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>

// The 16-byte common header of a NORM message in this system's own layout:
// little-endian fields, and version/type and backoff/gsize in the opposite
// nibbles to RFC 5740, so an RFC 5740 peer is not understood.
class ORVFRAMEWORK_EXPORT OrvNormHeader
{
public:
    static constexpr int Size = 16;
    static constexpr quint8 FecId = 129;
    enum Type {
        NormInfo = 1,
        NormData = 2
    };

    explicit OrvNormHeader(quint32 sourceId = 0, quint16 instanceId = 0);
    virtual ~OrvNormHeader();

    void setVersion(quint8 version);
    void setType(quint8 type);
    void setHdrLen(quint8 words);
    void setSequence(quint16 sequence);
    void setSourceId(quint32 id);
    void setInstanceId(quint16 id);
    void setGrtt(quint8 grtt);
    void setBackoff(quint8 backoff);
    void setGsize(quint8 gsize);
    void setFlags(quint8 flags);
    void setFecId(quint8 id);
    void setObjectTransportId(quint16 id);

    quint8 version() const;
    quint8 type() const;
    quint8 hdrLen() const;
    quint16 sequence() const;
    quint32 sourceId() const;
    quint16 instanceId() const;
    quint8 fecId() const;
    quint16 objectTransportId() const;

    virtual QByteArray data() const;
    // Short input is padded with zeros, so reading a field never runs past it.
    static OrvNormHeader fromByteArray(const QByteArray &bytes);

protected:
    QByteArray m_header;
};

#endif // ORVNORMHEADER_H
