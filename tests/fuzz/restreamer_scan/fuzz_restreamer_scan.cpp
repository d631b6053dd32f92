// Fuzz target for the re-streamer's pacing: the input is a transport
// stream read in pieces (their size from the first byte) by the pacer under
// a fake clock that always stands at the next send time. The stream must
// end, and the datagrams must hold the input's whole packets in order.
#include "player/orvdatagramsink.h"
#include "player/orvmonotonicclock.h"
#include "player/orvmulticaststreampacer.h"

#include "steppeddevice.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class Clock : public OrvMonotonicClock
{
public:
    qint64 microseconds() const override { return now; }
    qint64 now = 1000000;
};

class Sink : public OrvDatagramSink
{
public:
    void sendDatagram(const char *data, int size) override
    {
        if (size <= 0 || size % 188 != 0 || size > 43 * 188)
            std::abort();
        sent.append(data, size);
    }
    QByteArray sent;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + data[0] * 64;
    const QByteArray ts(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    SteppedDevice source;
    source.open(QIODevice::ReadOnly);
    Clock clock;
    Sink sink;
    OrvMulticastStreamPacer pacer(&source);
    qsizetype fed = 0;
    int result = OrvMulticastStreamPacer::NoData;
    for (int turn = 0; turn < 1000000 && result != OrvMulticastStreamPacer::EndOfStream; ++turn) {
        qint64 next = 0;
        result = pacer.processQuant(&next, clock, sink);
        if (result == OrvMulticastStreamPacer::Sent) {
            clock.now = std::max(clock.now, next);
        } else if (result == OrvMulticastStreamPacer::NoData) {
            if (fed >= ts.size())
                source.finish();
            source.append(ts.mid(fed, piece));
            fed += piece;
            clock.now += 5000;
        }
    }
    if (result != OrvMulticastStreamPacer::EndOfStream)
        std::abort();
    if (sink.sent != ts.left(ts.size() / 188 * 188))
        std::abort();
    return 0;
}
