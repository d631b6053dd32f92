#ifndef ORVNORMINFOHEADER_H
#define ORVNORMINFOHEADER_H

#include "extras/orvnormheader.h"

// A NORM_INFO header: the common header alone.
class ORVFRAMEWORK_EXPORT OrvNormInfoHeader : public OrvNormHeader
{
public:
    explicit OrvNormInfoHeader(quint32 sourceId = 0, quint16 instanceId = 0);
    static OrvNormInfoHeader fromByteArray(const QByteArray &bytes);
};

#endif // ORVNORMINFOHEADER_H
