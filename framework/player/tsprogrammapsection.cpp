#include "player/tsprogrammapsection.h"

#include "core/orvlogmessage.h"
#include "player/bitstreamreader.h"
#include "player/bitstreamwriter.h"
#include "player/tscrc.h"

#include <algorithm>
#include <cstring>

namespace {

enum {
    PmtTableId = 2,
    CaDescriptorTag = 0x09,
    LanguageDescriptorTag = 0x0A
};

// Registration descriptor "HDMV" and the 0x88 descriptor every written PMT
// carries.
const uint8_t programDescriptors[12] = {0x05, 0x04, 0x48, 0x44, 0x4D, 0x56, 0x88, 0x04, 0x0F, 0xFF, 0xFC, 0xFC};

bool isVideoType(int type)
{
    return type == 0x01 || type == 0x02 || type == 0x10 || type == 0x1B || type == 0xEA;
}

bool isAudioType(int type)
{
    return type == 0x03 || type == 0x04 || type == 0x0F || type == 0x81 || type == 0x82 || type == 0x84;
}

int esInfoLength(const PMTStreamInfo &info)
{
    const int descriptors = std::clamp(info.m_esInfoLen, 0, int(PMTStreamInfo::DescriptorAreaSize));
    return descriptors + (info.hasLanguage() ? 6 : 0);
}

} // namespace

PMTStreamInfo::PMTStreamInfo() : PMTStreamInfo(0, 0)
{ }

PMTStreamInfo::PMTStreamInfo(int streamType, int pid)
    : stream_type(streamType)
    , elementary_PID(pid)
    , m_esInfoLen(0)
    , m_pmtPid(-1)
    , isSecondary(false)
    , m_codecIndex(0)
{
    std::memset(m_descriptorBuffer, 0, sizeof m_descriptorBuffer);
    std::memset(lang, 0, sizeof lang);
}

TS_program_map_section::TS_program_map_section()
    : video_pid(0)
    , video_type(-1)
    , audio_pid(0)
    , audio_type(-1)
    , sub_pid(0)
    , pcr_pid(0)
    , casPID(0)
    , casID(0)
    , program_number(0)
{ }

bool TS_program_map_section::isFullBuff(const uint8_t *buffer, int length)
{
    if (!buffer || length < 1)
        return false;
    const int start = 1 + buffer[0];
    if (start >= length)
        return false;
    try {
        BitStreamReader reader;
        reader.setBuffer(const_cast<uint8_t *>(buffer) + start, const_cast<uint8_t *>(buffer) + length);
        if (reader.getBits(8) != PmtTableId || reader.getBits(2) != 2)
            return false;
        reader.skipBits(2);
        const int sectionLength = int(reader.getBits(12));
        return start + 3 + sectionLength <= length;
    } catch (const BitStreamException &) {
        return false;
    }
}

bool TS_program_map_section::deserialize(const uint8_t *buffer, int length)
{
    if (!buffer || length < 1)
        return false;
    const int start = 1 + buffer[0];
    if (start >= length)
        return false;
    uint8_t *section = const_cast<uint8_t *>(buffer) + start;
    uint8_t *end = const_cast<uint8_t *>(buffer) + length;
    try {
        BitStreamReader reader;
        reader.setBuffer(section, end);
        if (reader.getBits(8) != PmtTableId || reader.getBits(2) != 2)
            return false;
        reader.skipBits(2);
        const int sectionLength = int(reader.getBits(12));
        const int crcPos = 3 + sectionLength - 4;
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "section_length (deserialize):" << sectionLength;
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "CRC OFFSET (deserialize):" << crcPos;

        program_number = int(reader.getBits(16));
        reader.skipBits(8);  // reserved, version_number, current_next_indicator
        reader.skipBits(16); // section_number, last_section_number
        reader.skipBits(3);
        pcr_pid = int(reader.getBits(13));
        video_pid = pcr_pid;
        reader.skipBits(4);
        const int programInfoLength = int(reader.getBits(12));

        // Program descriptors: only a CA descriptor is of interest.
        int walked = 0;
        while (walked + 2 <= programInfoLength) {
            const int tag = int(reader.getBits(8));
            const int len = int(reader.getBits(8));
            walked += 2;
            if (walked + len > programInfoLength) {
                reader.skipBits(unsigned(programInfoLength - walked) * 8u);
                walked = programInfoLength;
                break;
            }
            if (tag == CaDescriptorTag && len >= 4) {
                casID = int(reader.getBits(16));
                reader.skipBits(3);
                casPID = int(reader.getBits(13));
                reader.skipBits(unsigned(len - 4) * 8u);
            } else {
                reader.skipBits(unsigned(len) * 8u);
            }
            walked += len;
        }
        reader.skipBits(unsigned(programInfoLength - walked) * 8u);

        while (int(reader.getBitsCount() / 8) < crcPos) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Common)
                << "curPos" << QString::number(reader.getBitsCount() / 8, 16) << "crcPos" << QString::number(crcPos, 16);
            const int streamType = int(reader.getBits(8));
            reader.skipBits(3);
            const int pid = int(reader.getBits(13));
            reader.skipBits(4);
            const int infoLength = int(reader.getBits(12));
            if (streamType == 0) {
                sub_pid = pid;
            } else if (isVideoType(streamType)) {
                video_pid = pid;
                video_type = streamType;
            } else if (isAudioType(streamType)) {
                audio_pid = pid;
                audio_type = streamType;
            }
            PMTStreamInfo info(streamType, pid);
            int used = 0;
            while (used + 2 <= infoLength) {
                const int tag = int(reader.getBits(8));
                const int len = int(reader.getBits(8));
                used += 2;
                if (used + len > infoLength)
                    break;
                if (tag == LanguageDescriptorTag && len >= 3 && !info.hasLanguage()) {
                    for (int i = 0; i < 3; ++i)
                        info.lang[i] = char(reader.getBits(8));
                    reader.skipBits(unsigned(len - 3) * 8u);
                } else {
                    reader.skipBits(unsigned(len) * 8u);
                }
                used += len;
            }
            reader.skipBits(unsigned(infoLength - used) * 8u);
            pidList.insert(pid, info);
        }
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "PIDLIST size" << int(pidList.size());
        return reader.getBitsCount() == unsigned(crcPos) * 8u;
    } catch (const BitStreamException &) {
        return false;
    }
}

int TS_program_map_section::serialize(uint8_t *buffer, int size) const
{
    struct Entry
    {
        int type;
        int pid;
        const PMTStreamInfo *info;
    };
    QVector<Entry> entries;
    if (video_pid != 0)
        entries.append({video_type, video_pid, nullptr});
    if (audio_pid != 0)
        entries.append({audio_type, audio_pid, nullptr});
    if (sub_pid != 0)
        entries.append({0, sub_pid, nullptr});
    for (auto it = pidList.cbegin(); it != pidList.cend(); ++it)
        entries.append({it->stream_type, it.key(), &it.value()});

    int sectionLength = 25;
    for (const Entry &entry : entries)
        sectionLength += 5 + (entry.info ? esInfoLength(*entry.info) : 0);

    BitStreamWriter writer;
    writer.setBuffer(buffer, buffer + size);
    writer.putBits(8, 0); // pointer_field
    writer.putBits(8, PmtTableId);
    writer.putBit(1);
    writer.putBit(0);
    writer.putBits(2, 3);
    writer.putBits(12, unsigned(sectionLength));
    writer.putBits(16, unsigned(program_number));
    writer.putBits(2, 3);
    writer.putBits(5, 0);
    writer.putBit(1);
    writer.putBits(8, 0);
    writer.putBits(8, 0);
    writer.putBits(3, 7);
    writer.putBits(13, unsigned(pcr_pid));
    writer.putBits(4, 15);
    writer.putBits(12, sizeof programDescriptors);
    for (uint8_t byte : programDescriptors)
        writer.putBits(8, byte);
    for (const Entry &entry : entries) {
        writer.putBits(8, unsigned(entry.type));
        writer.putBits(3, 7);
        writer.putBits(13, unsigned(entry.pid));
        writer.putBits(4, 15);
        if (!entry.info) {
            writer.putBits(12, 0);
            continue;
        }
        const PMTStreamInfo &info = *entry.info;
        writer.putBits(12, unsigned(esInfoLength(info)));
        const int descriptors = std::clamp(info.m_esInfoLen, 0, int(PMTStreamInfo::DescriptorAreaSize));
        for (int i = 0; i < descriptors; ++i)
            writer.putBits(8, info.m_descriptorBuffer[i]);
        if (info.hasLanguage()) {
            writer.putBits(8, LanguageDescriptorTag);
            writer.putBits(8, 4);
            for (int i = 0; i < 3; ++i)
                writer.putBits(8, uint8_t(info.lang[i]));
            writer.putBits(8, 0); // audio_type
        }
    }
    const int sectionBytes = 3 + sectionLength - 4;
    writer.flushBits();
    writer.putBits(32, CalculateCRC(buffer + 1, sectionBytes));
    writer.flushBits();
    return 1 + sectionBytes + 4;
}
