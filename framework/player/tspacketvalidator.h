#ifndef TSPACKETVALIDATOR_H
#define TSPACKETVALIDATOR_H

#include "orvframework_export.h"

#include <QtCore/QtGlobal>

// Prints what one 188-byte transport-stream packet of the audio transcoders
// holds (PAT, PMT on 0x0010, audio with PCR on 0x1100) as debug lines. A
// debugging aid: it changes nothing and reads no byte past the packet,
// whatever its fields claim.
class ORVFRAMEWORK_EXPORT TSPacketValidator
{
public:
    TSPacketValidator() = default;

    // packet: 188 bytes.
    void validatePacket(const char *packet);

private:
    qint64 m_prevPCR = 0;
};

#endif // TSPACKETVALIDATOR_H
