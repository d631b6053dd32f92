#include "player/tsprogramassociationsection.h"

#include "player/bitstreamreader.h"
#include "player/bitstreamwriter.h"
#include "player/tscrc.h"

TS_program_association_section::TS_program_association_section() : transport_stream_id(1), network_PID(-1)
{ }

bool TS_program_association_section::deserialize(const uint8_t *buffer, int length)
{
    network_PID = -1;
    if (!buffer || length < 1)
        return false;
    const int start = 1 + buffer[0];
    if (start >= length)
        return false;
    try {
        BitStreamReader reader;
        uint8_t *begin = const_cast<uint8_t *>(buffer) + start;
        reader.setBuffer(begin, const_cast<uint8_t *>(buffer) + length);
        if (reader.getBits(8) != 0 || reader.getBits(2) != 2)
            return false;
        reader.skipBits(2);
        const int sectionLength = int(reader.getBits(12));
        // Entries run from here to the CRC, counted from the section start.
        const int crcPos = 3 + sectionLength - 4;
        transport_stream_id = int(reader.getBits(16));
        reader.skipBits(8);  // reserved, version_number, current_next_indicator
        reader.skipBits(16); // section_number, last_section_number
        programs.clear();
        while (int(reader.getBitsCount() / 8) < crcPos) {
            const int number = int(reader.getBits(16));
            reader.skipBits(3);
            const int pid = int(reader.getBits(13));
            if (number == 0)
                network_PID = pid;
            else
                programs.insert(pid, number);
        }
        return reader.getBitsCount() == unsigned(crcPos) * 8u;
    } catch (const BitStreamException &) {
        return false;
    }
}

int TS_program_association_section::serialize(uint8_t *buffer, int size) const
{
    const int sectionLength = 9 + 4 * int(programs.size());
    BitStreamWriter writer;
    writer.setBuffer(buffer, buffer + size);
    writer.putBits(8, 0); // pointer_field
    writer.putBits(8, 0); // table_id
    writer.putBit(1);
    writer.putBit(0);
    writer.putBits(2, 3);
    writer.putBits(12, unsigned(sectionLength));
    writer.putBits(16, unsigned(transport_stream_id));
    writer.putBits(2, 3);
    writer.putBits(5, 0);
    writer.putBit(1);
    writer.putBits(8, 0);
    writer.putBits(8, 0);
    for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
        writer.putBits(16, unsigned(it.value()));
        writer.putBits(3, 7);
        writer.putBits(13, unsigned(it.key()));
    }
    const int sectionBytes = 3 + sectionLength - 4;
    writer.flushBits();
    const uint32_t crc = CalculateCRC(buffer + 1, sectionBytes);
    writer.putBits(32, crc);
    writer.flushBits();
    return 1 + sectionBytes + 4;
}
