#ifndef ORVHTTPCHUNKEDBODYREADER_H
#define ORVHTTPCHUNKEDBODYREADER_H

#include "orvhttpbodyreader.h"

// A body in chunked transfer coding: size lines (extensions ignored), data,
// the last chunk and trailer lines up to the empty line.
class ORVFRAMEWORK_EXPORT OrvHttpChunkedBodyReader : public OrvHttpBodyReader
{
public:
    enum {
        // Larger chunk sizes are refused as malformed.
        MaxChunkSize = 0x7FFFFFFF,
        // A size or trailer line longer than this never ends.
        MaxLineLength = 8192
    };

    qint64 feed() override;
    // True once the last chunk and its trailer have arrived.
    bool isFinished() const override { return m_finished && !m_inTrailer; }

private:
    bool readSizeLine();
    bool fail();

    bool m_inChunk = false;
    bool m_finished = false;
    int m_chunkLeft = 0;
    bool m_awaitingDataEnd = false;
    bool m_inTrailer = false;
};

#endif // ORVHTTPCHUNKEDBODYREADER_H
