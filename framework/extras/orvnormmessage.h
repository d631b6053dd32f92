#ifndef ORVNORMMESSAGE_H
#define ORVNORMMESSAGE_H

#include "extras/orvnormheader.h"
#include "extras/orvnormpayload.h"

// A whole NORM message: the header's bytes followed by the payload's.
class ORVFRAMEWORK_EXPORT OrvNormMessage
{
public:
    OrvNormMessage(const OrvNormHeader &header, const OrvNormPayload &payload) : m_data(header.data() + payload.data()) { }

    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

#endif // ORVNORMMESSAGE_H
