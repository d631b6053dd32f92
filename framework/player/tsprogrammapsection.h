#ifndef TSPROGRAMMAPSECTION_H
#define TSPROGRAMMAPSECTION_H

#include "orvframework_export.h"

#include <QtCore/QMap>
#include <QtCore/QVector>

#include <cstdint>

// One entry of a per-stream index; no code fills these yet.
struct PMTIndexData
{
    qint64 pts = 0;
    qint64 offset = 0;
};

// One elementary stream of a program map section.
struct ORVFRAMEWORK_EXPORT PMTStreamInfo
{
    enum {
        DescriptorAreaSize = 128
    };

    PMTStreamInfo();
    PMTStreamInfo(int streamType, int pid);

    bool hasLanguage() const { return lang[0] != 0; }

    int stream_type;
    int elementary_PID;
    // Bytes of m_descriptorBuffer written verbatim into ES_info.
    int m_esInfoLen;
    int m_pmtPid; // -1 when read from a section
    uint8_t m_descriptorBuffer[DescriptorAreaSize];
    char lang[4]; // ISO 639 code, zero-terminated
    bool isSecondary;
    QVector<QMap<qint64, PMTIndexData>> m_index;
    int m_codecIndex;
};

// The program map section (PMT) of one program, one section with version 0.
class ORVFRAMEWORK_EXPORT TS_program_map_section
{
public:
    TS_program_map_section();

    // Reads a PMT payload that starts with its pointer_field. False for a
    // wrong table_id or syntax bits, a section longer than the buffer, or
    // streams that do not end exactly at the CRC; the CRC is not checked.
    // What was read before a failure stays in the object.
    bool deserialize(const uint8_t *buffer, int length);
    // True when the buffer holds a whole PMT section.
    static bool isFullBuff(const uint8_t *buffer, int length);
    // Writes pointer_field, section and CRC; returns the bytes written.
    // Throws BitStreamException when the buffer is too small.
    int serialize(uint8_t *buffer, int size) const;

    int video_pid;
    int video_type;
    int audio_pid;
    int audio_type;
    int sub_pid;
    int pcr_pid;
    int casPID;
    int casID;
    int program_number;
    // elementary_PID -> stream.
    QMap<int, PMTStreamInfo> pidList;
};

#endif // TSPROGRAMMAPSECTION_H
