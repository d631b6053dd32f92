#ifndef ORVDATAGRAMSINK_H
#define ORVDATAGRAMSINK_H

#include "orvframework_export.h"

// Where the multicast pacer's datagrams go: the streamer's UDP socket, or a
// recorder in tests.
class ORVFRAMEWORK_EXPORT OrvDatagramSink
{
public:
    virtual ~OrvDatagramSink();
    virtual void sendDatagram(const char *data, int size) = 0;
};

#endif // ORVDATAGRAMSINK_H
