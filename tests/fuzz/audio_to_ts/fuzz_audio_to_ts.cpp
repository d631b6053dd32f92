// Fuzz target for the MP3 and ADTS transcoders: whatever the source bytes,
// reads end, the stream ends, and what comes out is whole TS packets.
#include "player/orvaactotstranscodedevice.h"
#include "player/orvmp3totstranscodedevice.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void transcode(OrvMpegAudioToTsTranscodeDevice &device, int chunk)
{
    if (!device.open(QIODevice::ReadOnly))
        std::abort();
    QByteArray buffer(chunk, '\0');
    qint64 total = 0;
    // Each read of a finite source either delivers bytes or ends it.
    for (int reads = 0; !device.atEnd(); ++reads) {
        const qint64 count = device.read(buffer.data(), chunk);
        if (count < 0 || (count == 0 && !device.atEnd()) || reads > 10000000)
            std::abort();
        for (qint64 i = 0; i < count; ++i) {
            if ((total + i) % 188 == 0 && buffer[int(i)] != 0x47)
                std::abort();
        }
        total += count;
    }
    if (total % 188 != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    // The first byte picks an odd read size so packets get split.
    const int chunk = input.isEmpty() ? 188 : 1 + uchar(input[0]) * 3;
    {
        QBuffer source;
        source.setData(input);
        OrvMp3ToTsTranscodeDevice device(&source);
        transcode(device, chunk);
    }
    {
        QBuffer source;
        source.setData(input);
        OrvAacToTsTranscodeDevice device(&source);
        transcode(device, chunk);
    }
    return 0;
}
