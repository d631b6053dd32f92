#ifndef TSENCODER_H
#define TSENCODER_H

#include "orvframework_export.h"
#include "player/tsprogrammapsection.h"

#include <QtCore/QVector>

#include <cstdint>
#include <limits>

// One scrambled region of a buffer: offset, length and the
// transport_scrambling_control its packets carry.
struct ScrambledData
{
    int offset = 0;
    int length = 0;
    int scramblingControl = 0;
};

// Scrambled regions of a buffer, in offset order. Offsets are taken relative
// to baseOffset; current is the first entry not yet passed.
struct ScrambledInfo
{
    int current = 0;
    QVector<ScrambledData> entries;
    int baseOffset = 0;
};

// Cuts buffers of PES packets into 188-byte transport-stream packets of one
// program, one packet per encode() call. PAT and PMT go in front of a buffer
// on request; PCRs are extrapolated from the PES time stamps, one every
// 25 ms of data, with a clock factor corrected against each PTS met.
class ORVFRAMEWORK_EXPORT TSEncoder
{
public:
    enum TSEncodeType {
        Video = 0,
        Audio = 1,
        Subtitles = 2,
        Pcr = 3,
        Pat = 4, // counter slot only
        Pmt = 5, // counter slot only
        Null = 6,
        Cas = 7
    };

    enum {
        PacketSize = 188,
        PmtPid = 0x0010
    };

    TSEncoder();

    // A changed value is stored and the PMT rebuilt; an equal PID keeps the
    // old stream type.
    void setVideoPid(unsigned short pid, unsigned short streamType);
    void setAudioPid(unsigned short pid, unsigned short streamType);
    void setCASPid(unsigned short pid, unsigned short caSystemId);
    void setPCRPid(unsigned short pid);
    void setSubPid(unsigned short pid);
    void setProgramNumber(unsigned short number);

    // The buffer stays the caller's until encode() answers 0.
    void setBuffer(uint8_t *data, unsigned length, TSEncodeType type, ScrambledInfo *scrambled, bool insertTables,
                   bool wholeBuffer);
    // Writes the next packet; 1 when written, 0 when the buffer is used up.
    int encode(uint8_t *destination);

    // Starts a new clock: the next PES with a PTS gives the first PCR.
    void resetPCR();
    void setMaxPCR(long long maxPcr);
    int getRestBufferLen() const { return m_remaining; }
    qint64 getFirstPCR() const { return m_firstPts; }
    double clockFactor() const { return m_clockFactor; }
    void setScrambledInfoOffset(unsigned offset);

    const TS_program_map_section &programMap() const { return m_pmt; }

    // The first PES start code (00 00 01, stream_id above 0xB8) whose
    // stream_id byte lies in [from, end), never looking before begin; end
    // when there is none.
    static uint8_t *ff_find_next_pes(uint8_t *from, uint8_t *end, const uint8_t *begin);

private:
    void buildPMT();
    int pidOfType(TSEncodeType type) const;
    void updateClockFromPes(const uint8_t *pes);
    int scrambledLimit(int *control);

    qint64 m_previousPts = 0;
    uint8_t *m_bufferEnd = nullptr;
    ScrambledInfo *m_scrambled = nullptr;
    bool m_patSent = true;
    bool m_pmtSent = true;
    int m_encodedInBuffer = 0;
    qint64 m_maxPcr = std::numeric_limits<qint64>::max();
    qint64 m_totalEncoded = 0;
    double m_clockFactor = 1.0;
    qint64 m_bytesSincePcr = 0;
    double m_ticksPerByte = 0;
    unsigned m_pcrInterval = 0;
    qint64 m_lastPcr = -1;
    qint64 m_firstPts = -1;
    uint8_t *m_bufferStart = nullptr;
    uint8_t *m_read = nullptr;
    uint8_t *m_pesEnd = nullptr;
    int m_remaining = 0;
    int m_bufferLength = 0;
    uint16_t m_pid = 0;
    bool m_wholeBuffer = false;
    TSEncodeType m_type = Audio;
    int m_counters[8] = {};
    TS_program_map_section m_pmt;
    uint8_t m_pmtPacket[PacketSize] = {};
};

#endif // TSENCODER_H
