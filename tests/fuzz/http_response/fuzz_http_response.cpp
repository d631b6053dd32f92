// Fuzz target for HTTP answers: the header part goes through the response
// parser, the rest through both body readers, received in pieces whose size
// the first byte picks, with a small device buffer drained between feeds.
// Every call must end, and no reader may move more than it was given or
// fill the buffer past its limit.
#include "network/orvhttpchunkedbodyreader.h"
#include "network/orvhttpplainbodyreader.h"
#include "network/orvhttpresponseparser.h"
#include "network/orvhttpring.h"

#include <QtCore/QByteArray>
#include <QtCore/QRecursiveMutex>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void run(OrvHttpBodyReader &reader, const QByteArray &body, int piece, qint64 limit)
{
    OrvHttpRing ring(4096);
    QByteArray buffer;
    QByteArray delivered;
    QRecursiveMutex mutex;
    reader.setBuffer(&buffer, limit);
    reader.setSocketReader(&ring);
    reader.setMutex(&mutex);
    qint64 at = 0;
    for (int rounds = 0; rounds < 100000; ++rounds) {
        if (at < body.size())
            at += ring.write(body.constData() + at, int(qMin<qint64>(piece, body.size() - at)));
        const qint64 moved = reader.feed();
        if (buffer.size() > limit || moved > limit)
            std::abort();
        delivered += buffer;
        buffer.clear();
        if (moved < 0 || reader.isFinished() || (at >= body.size() && moved == 0))
            break;
    }
    if (reader.totalFed() != delivered.size() || delivered.size() > body.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + (data[0] & 0x3F);
    const qint64 limit = 1 + (data[0] >> 6) * 100;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype end = input.indexOf("\r\n\r\n");
    const QByteArray head = end < 0 ? input : input.left(end + 2);
    const QByteArray body = end < 0 ? QByteArray() : input.mid(end + 4);

    OrvHttpResponseHeader header;
    if (OrvHttpResponseParser::parse(head, &header)) {
        if (header.statusCode() < 100 || header.statusCode() > 999)
            std::abort();
        const qint64 length = OrvHttpResponseParser::parseLength(header.value("Content-Length"));
        if (OrvHttpResponseParser::contentRangeStart(header.value("Content-Range")) < -1 || length < -1)
            std::abort();
        OrvHttpPlainBodyReader plain;
        plain.setContentLength(length);
        run(plain, body, piece, limit);
    }
    OrvHttpChunkedBodyReader chunked;
    run(chunked, end < 0 ? input : body, piece, limit);
    return 0;
}
