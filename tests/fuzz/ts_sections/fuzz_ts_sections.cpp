// Fuzz target for the PAT and PMT readers: whatever the payload, they answer
// true or false without reading outside it, and a PAT they accept is
// written back and read again unchanged.
#include "player/tsprogramassociationsection.h"
#include "player/tsprogrammapsection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact copy, so that a read past the input is a read past the heap
    // block.
    const std::vector<uint8_t> payload(data, data + size);
    const int length = int(size > 100000 ? 100000 : size);
    const uint8_t *bytes = payload.empty() ? nullptr : payload.data();

    TS_program_map_section pmt;
    (void)pmt.deserialize(bytes, length);
    (void)TS_program_map_section::isFullBuff(bytes, length);

    TS_program_association_section pat;
    if (pat.deserialize(bytes, length)) {
        std::vector<uint8_t> written(1 + 3 + 4096 + 4);
        const int count = pat.serialize(written.data(), int(written.size()));
        TS_program_association_section back;
        if (!back.deserialize(written.data(), count) || back.programs != pat.programs
            || back.transport_stream_id != pat.transport_stream_id)
            std::abort();
    }
    return 0;
}
